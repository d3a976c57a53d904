#include "programs/Sardek15/checks/BehKontrol.h"

#include "programs/Sardek15/checks/kontroly2/KontrolyGIS.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

namespace {

/// The compartment in hand, let go however its walk ends.
class TOddeleniVRuce
{
public:
    TOddeleniVRuce(TLHC &lhc, std::unique_ptr<TOddeleni> oddeleni)
        : mMnozina(*lhc.OddeleniMN()), mOddeleni(oddeleni.get())
    {
        mMnozina.SetNextElement(oddeleni.release());
    }
    ~TOddeleniVRuce() { mMnozina.FreeElement(mOddeleni); }
    TOddeleniVRuce(const TOddeleniVRuce &) = delete;
    TOddeleniVRuce &operator=(const TOddeleniVRuce &) = delete;

    [[nodiscard]] TOddeleni &Oddeleni() const { return *mOddeleni; }

private:
    TOddeleniMN &mMnozina;
    TOddeleni *mOddeleni;
};

} // namespace

TKonecBehu KontrolujCelek(TLesniCelek &celek, std::unique_ptr<TTabulkaChyb> &tabulka, const TOknoBehu &okno,
                          const TKatalogKontrol &katalog)
{
    okno.Stav(QStringLiteral("připravuji lhc"));
    TOvr98 &modul = celek.DejOvr98();
    okno.Stav(QStringLiteral("načítám číselníky"));
    // The header, the module's option byte and its code-list tables.
    celek.PripojZdroj98();
    celek.NastavDruhZdroje(DruhZdrojeZorvan98);
    okno.Stav(QStringLiteral("načítám DEZ"));
    celek.CiselNexor().NactiDezCiselniky(celek.DEZNazev(), true);
    NactiCiselnikyDB98(celek.CiselNexor(), modul);
    tabulka.reset();
    tabulka = std::make_unique<TTabulkaChyb>(modul.AdresarDat());

    TStavBehu stav;
    QSet<QString> cislaOddeleni;
    platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    oddeleni.first();
    while (!oddeleni.eof() && !okno.Preruseno()) {
        cislaOddeleni.insert(BezMezer(oddeleni.asString(u"ODD")));
        okno.Stav(QStringLiteral("Nact xx ") + oddeleni.asString(u"ODD"));
        const TOddeleniVRuce vRuce(celek.LHC(), NactiOddeleniCele_DB98(modul, celek.RezimNacitani() != 0));
        platform::ui::interaction().processEvents();
        okno.Stav(QStringLiteral("Kont xx ") + QString::number(vRuce.Oddeleni().ODD()));
        try {
            KontrolujOddeleni(vRuce.Oddeleni(), *tabulka, okno.SestavMnozinu(), stav, katalog);
        } catch (...) {
            // The rows found before the error stay.
            tabulka->Uloz();
            throw;
        }
        tabulka->Uloz();
        platform::ui::interaction().processEvents();
        okno.Stav(QString());
    }
    if (okno.Preruseno()) {
        okno.Stav(QStringLiteral("Kontroly přerušeny"));
        return TKonecBehu::Preruseno;
    }
    if (okno.SestavMnozinu().Obsahuje(116)) {
        KontrolujOddeleniP0110(stav, cislaOddeleni, *tabulka);
        tabulka->Uloz();
    }
    okno.Stav(QStringLiteral("Kontroly provedeny"));
    return TKonecBehu::Provedeno;
}
