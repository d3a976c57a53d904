#include "programs/Sardek15/checks/KontrolyOdvozenych.h"

#include "programs/Sardek15/checks/OdvozeneHodnoty.h"
#include "programs/Sardek15/checks/ZpravyKontrol.h"

#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOdd.h"

#include <deque>

namespace {

using U = TUrovenKontroly;

/// Number 10: the management set the data-entry logic derives for the
/// storey, with the reason of a failed derivation when it gives one.
void HSDleDez(TKontext &k)
{
    static const QString ZapisChybu = QStringLiteral("ZAPIS CHYBU");
    TEtaz &etaz = *k.Etaz;
    const QString ulozeny = k.Text(etaz, "HS");
    QString vypocteny;
    {
        // The derivation may sort the stand's categories first; it walks
        // through them, the species and their damage rows, and may make
        // sets of codes in the stand group.
        const TZalohaPrvku porost(k, *k.Porost), skupina(k, *k.Skupina), zaloha(k, etaz, {"HS"});
        // In place, a few to a block: one allocation per species cost more than its backup.
        std::deque<TZalohaPrvku> dreviny;
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()))
            dreviny.emplace_back(k, *drevina);
        k.Nastav(etaz, "ChybaHSDleDez", ZapisChybu);
        ProvedOdvozeni(k, "VypoctiHospSoub");
        vypocteny = k.Text(etaz, "HS");
    }
    if (vypocteny == ulozeny)
        return;
    // A derivation that failed without saying why (no management-set
    // tables) leaves an empty reason: the standard message says more.
    const QString duvod = k.Text(etaz, "ChybaHSDleDez");
    k.Zapis(10, 4, duvod != ZapisChybu && !duvod.isEmpty() ? duvod : Zprava(10, ' ', {ulozeny, vypocteny}));
}

/// Number 108: the terrain group the data-entry logic derives from the terrain type.
void TerenniSkupinaDleTypu(TKontext &k)
{
    const QString ulozena = k.Text(*k.Skupina, "Terenni_skupina");
    QString vypoctena;
    {
        const TZalohaPrvku zaloha(k, *k.Skupina, {"Terenni_skupina"});
        ProvedOdvozeni(k, "DoplnTerenniSkupinu");
        vypoctena = k.Text(*k.Skupina, "Terenni_skupina");
    }
    if (vypoctena != ulozena)
        k.Zapis(108, 3, Zprava(108, ' ', {ulozena, vypoctena}));
}

/// Number 127: the nature protection the per-stand tables give every stand
/// group and non-stocked land of the stand. The derivation may also add
/// notes to the element and the stand.
void OchranaDleKategPor(TKontext &k)
{
    for (const TPlochaPorostu &p : PlochyPorostu(k, *k.Porost, false)) {
        const QString ulozena = p.Prvek->OCHR_PRIR();
        QString odvozena;
        {
            // OCHR_PRIR first: its codes go back before the sets of codes
            // the derivation made are freed.
            const TZalohaPrvku prvek(k, *p.Prvek, {"OCHR_PRIR", "PSK_TEXT"});
            const TZalohaPrvku porost(k, *k.Porost, {"POR_TEXT_Vse"});
            TKategorieLesOdd::DoplnOchrPrirDleKategPor(*p.Prvek, false);
            odvozena = p.Prvek->OCHR_PRIR();
        }
        if (odvozena != ulozena)
            k.Zapis(127, 2, Zprava(127, p.Varianta, {p.Cislo, ulozena, odvozena}));
    }
}

const TKontrola Kontroly[] = {
    {10, U::Etaz, &HSDleDez},
    {108, U::Skupina, &TerenniSkupinaDleTypu},
    {127, U::Porost, &OchranaDleKategPor},
};

} // namespace

std::span<const TKontrola> KontrolyOdvozenych()
{
    return Kontroly;
}
