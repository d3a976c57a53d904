// The list-mode commands of the SVOL book's selection form: rows of the list
// handed to the list of designations instead of the book's pages, and the
// list by the renumbering overlay P0444, one job per new compartment.

#include "programs/Folivar15/book_svol/Uvybsvol.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"
#include "programs/Folivar15/book_svol/UvybsvolPrekryv.h"

using namespace platform::canvas;

void TVybSVOL::ButRadTiskVypisClick()
{
    mDotazPrekryvu = nullptr;
    mRezimVypisu = true;
    mNovyVypis = true;
    Prikaz([this] { return TiskniRadek(); });
}

void TVybSVOL::ButZapiClick()
{
    mRezimVypisu = true;
    mNovyVypis = true;
    OdRadku();
}

void TVybSVOL::ButZobrVypClick()
{
    mDotazPrekryvu = nullptr;
    mNovyVypis = true;
    mRezimVypisu = true;
    ZobrazRadek();
}

bool TVybSVOL::NajdiOddeleniVDotazu(qint32 odd)
{
    for (Seznam()->first(); !Seznam()->eof(); Seznam()->next())
        if (Seznam()->asInteger(u"ODD") == odd)
            return true;
    return false;
}

void TVybSVOL::Button4Click()
{
    const std::optional<QStringList> bunky = ZadejLHC ? ZadejLHC() : std::nullopt;
    if (!bunky)
        return;
    const QList<qint32> lhc = PodminkaLHC(*bunky);
    const QString soubor = VyhledejSouborVAdresari(Celek->DejOvr98().AdresarDat(),
                                                   QStringLiteral("Vyber soubor prekryvu P0444.DBF"),
                                                   QStringLiteral("*.dbf"), 0, true);
    if (soubor.isEmpty() || soubor == NicSeNevybralo)
        return;
    SpustPrikaz(mBezi, [this] { Zmeneno(); }, [&] { VypisDlePrekryvu(soubor, lhc); });
    mDotazPrekryvu = nullptr;
    mDrzene = nullptr;
}

void TVybSVOL::VypisDlePrekryvu(const QString &soubor, const QList<qint32> &lhc)
{
    const TPrekryvP0444 prekryv(soubor, lhc);
    ButOddClick();
    if (!Seznam())
        return;
    mRezimVypisu = true;
    mNovyVypis = true;
    mVypisVytisten = false;
    mDrzene = nullptr;
    ZacniTiskKnihy(TPrinterOrientation::poPortrait);
    const QList<QVariant> nova = prekryv.NovaOddeleni();
    for (qsizetype i = 0; i < nova.size(); ++i) {
        bool vypsano = false;
        const QString nove = nova[i].toString();
        if (TextNaCislo(nove) <= 0)
            continue;
        for (const QVariant &stare : prekryv.StaraOddeleni(nova[i])) {
            const qint32 odd = TextNaCislo(stare.toString());
            if (odd <= 0 || !NajdiOddeleniVDotazu(odd))
                continue;
            const std::unique_ptr<platform::data::Table> radky = prekryv.Radky(nova[i], stare);
            mDotazPrekryvu = radky.get();
            SetText(TPoleSVOL::Edinfo, QStringLiteral("%1 , %2 , %3").arg(i + 1).arg(nove).arg(odd));
            (void)TiskniRadek();
            mDotazPrekryvu = nullptr;
            vypsano = true;
        }
        // The next new compartment is a job of its own, begun by the list
        // with its first stand, so that one whose groups all miss makes none.
        if (vypsano && i + 1 < nova.size() && mVypisVytisten) {
            mVypisVytisten = false;
            PrinterF().EndDoc();
            mRezimVypisu = true;
            mNovyVypis = true;
        }
    }
    if (PrinterF().Printing())
        PrinterF().EndDoc();
    mDrzene = nullptr;
    platform::ui::interaction().message(QStringLiteral(" hotovo "));
}
