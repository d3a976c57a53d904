// The workbook commands of the DAZ book's selection form: each makes a new
// workbook from its layout's template, saves the copy as "XLS/zzz.xls" of the
// data folder, hands the stands of the list to the layout as a print run
// would, ends the layout and saves the filled workbook, which then opens on
// the desktop.

#include "programs/Folivar15/book_zir/Uvybtisk.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/ui/kursor/Stopky.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/office/ExcelZapis.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>

using platform::ui::interaction;
namespace o = platform::office;

namespace {

/// A page-height edit as a number; 400.5 for a text that is no number.
double VyskaStrany(const QString &text)
{
    bool cislo = false;
    const double vyska = text.trimmed().replace(u',', u'.').toDouble(&cislo);
    return cislo ? vyska : 400.5;
}

} // namespace

void TVybTisk::Button5Click()
{
    DoSesitu(TRozvrhSesitu::Obecny, true);
}

void TVybTisk::Button8Click()
{
    DoSesitu(TRozvrhSesitu::Obecny, false);
}

void TVybTisk::ButXLSTARVIKClick()
{
    DoSesitu(TRozvrhSesitu::Tarvik, false);
}

void TVybTisk::ButXLSTARVIK2Click()
{
    DoSesitu(TRozvrhSesitu::Tarvik2008, false);
}

void TVybTisk::ButXLSHorvaleClick()
{
    DoSesitu(TRozvrhSesitu::Horvale, false);
}

void TVybTisk::ButXLSZelvoryClick()
{
    DoSesitu(TRozvrhSesitu::Zelvory, false);
}

void TVybTisk::ButXLSMeravinClick()
{
    DoSesitu(TRozvrhSesitu::Meravin, false);
}

bool TVybTisk::MaSesit(TRozvrhSesitu rozvrh) const
{
    return Sesity && Sesity(rozvrh, mEvidence == TEvidence::Tarvik) != nullptr;
}

TTiskDoSesitu TVybTisk::TiskDoSesitu() const
{
    TTiskDoSesitu tisk;
    tisk.jenStrana = mJenStrana;
    tisk.odStrany = mOdStrany;
    tisk.doStrany = mDoStrany;
    tisk.rezimStran = mRezimStran;
    tisk.evidenceTarvik = mEvidence == TEvidence::Tarvik;
    const bool zelvory = mRozvrhSesitu == TRozvrhSesitu::Zelvory || mRozvrhSesitu == TRozvrhSesitu::Meravin;
    tisk.vyskaStrany = VyskaStrany(Text(zelvory ? TPoleVyberu::EdVyskaStrankyZelvory : TPoleVyberu::EdVyskaStrankyVmm));
    return tisk;
}

void TVybTisk::DoSesitu(TRozvrhSesitu rozvrh, bool jedenRadek)
{
    Spust([&] {
        const bool evidenceTarvik = mEvidence == TEvidence::Tarvik;
        // The inventory layouts need the park edition's records.
        if (rozvrh == TRozvrhSesitu::Zelvory && !evidenceTarvik) {
            interaction().message(QStringLiteral("Zelvory bez evidence neumím."));
            return;
        }
        if (rozvrh == TRozvrhSesitu::Meravin && !evidenceTarvik) {
            interaction().message(QStringLiteral("Meravin bez evidence neumím."));
            return;
        }
        if (!PlatnaCisla(!jedenRadek))
            return;
        // The row-range book is timed from here to its last stand.
        const bool stopky = rozvrh == TRozvrhSesitu::Obecny && !jedenRadek;
        if (!jedenRadek)
            mSeznamStranek.reset();
        if (stopky)
            StartStopek();
        const std::unique_ptr<TSesitKnihy> sesit = Sesity ? Sesity(rozvrh, evidenceTarvik) : nullptr;
        if (!sesit)
            return;
        mRozvrhSesitu = rozvrh;
        const QString data = ZajistiCelek().DejOvr98().AdresarDat();
        QString slozka = platform::text::PathResolver::entryPath(data, QStringLiteral("XLS"));
        (void)QDir().mkpath(slozka);
        if (!o::otevriExcelASablonu(QDir(SablonyKnih).filePath(sesit->Sablona()), true))
            return;
        // An older book is replaced by the template's fresh copy.
        const QString zzz = QDir(slozka).filePath(QStringLiteral("zzz.xlsx"));
        (void)QFile::remove(zzz);
        const auto uloz = [&zzz] {
            try {
                o::ulozSesitJako(zzz);
                return true;
            } catch (const std::exception &) {
                interaction().message(QStringLiteral("Nepodařilo se uložení do souboru ** ") + zzz);
                o::zavriVsechnySesity();
                return false;
            }
        };
        if (!uloz())
            return;
        const TTiskDoSesitu tisk = TiskDoSesitu();
        sesit->Zacni(tisk);
        mSesit = sesit.get();
        TVysledekRadku vysledek = TVysledekRadku::Hotovo;
        if (jedenRadek) {
            // The row names one stand, written from the first page number.
            PrectiPrvniStranu();
            if (!Seznam() || Seznam()->eof() || !MaSloupceNahledu(*Seznam()))
                vysledek = TVysledekRadku::ChybiODD;
            else if (const TCilRadku cil = NajdiRadek(*Seznam(), ZajistiCelek()); cil.porost) {
                qint32 strana = mPrvniStrana;
                sesit->ZapisPorost(*cil.porost, strana, VolbyTisku(), tisk);
            }
        } else {
            vysledek = TiskniRadky(Text(TPoleVyberu::Edit3).trimmed().toInt(), TVystupTisku::Sesit, false);
        }
        mSesit = nullptr;
        // A table without ODD ends the command as it stands.
        if (vysledek == TVysledekRadku::ChybiODD)
            return;
        if (stopky) {
            mUplynulyCas = ZobrazUplynulyCas();
            Zmeneno();
        }
        // The progress line's texts around the end, as the editions' users know them.
        const bool hlasit = rozvrh == TRozvrhSesitu::Tarvik2008 || rozvrh == TRozvrhSesitu::Horvale;
        if (hlasit)
            SetText(TPoleVyberu::EditInfo, QStringLiteral("cau pred Smazanim"));
        sesit->Ukonci(tisk);
        if (hlasit)
            SetText(TPoleVyberu::EditInfo, rozvrh == TRozvrhSesitu::Horvale ? QStringLiteral("cau hotovo")
                                                                             : QStringLiteral("za Smazanim"));
        (void)uloz();
    });
    mSesit = nullptr;
}
