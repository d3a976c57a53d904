/*
 * Opens the source and target folders of a run, hands out their compartments and writes them into
 * a stand database. A source is attached to the unit first, a reader function then yields one
 * compartment per call until null, and UlozOddeliDo98 passes that reader to the frame's walk and
 * commits once the walk is through. Module creation is steered by shared flags, which SNastavenim
 * sets around a call. The questions here end a run by throwing EPrevodZastaven, so callers need no
 * result to check.
 */
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/ovr98/SlozkaDat98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/stare/Sp_ovr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

const QString RuzneAdresare =
    QStringLiteral("Zdrojový adresář musí být různý od adresáře do kterého se bude ukládat.");

namespace {

/// Runs `Udelej` with the creation flags of a source or target module; the
/// flags are left as a module made without a run expects them, and a
/// cancelled choice of the folder ends the run, not the program.
template <class F> auto SNastavenim(bool Zdroj, bool NovyAdresar, F Udelej)
{
    // The flags are shared by the whole program, so they are set right before the call; the guard
    // object resets two of them even when Udelej throws.
    TPromenneSp_ovr98 &promenne = PromenneSp_ovr98();
    promenne.NacistZeZdroje = Zdroj;
    promenne.NevyhledavatAdresar = false;
    promenne.NabidnoutNovyAdresar = NovyAdresar;
    struct TObnova
    {
        ~TObnova()
        {
            PromenneSp_ovr98().NacistZeZdroje = false;
            PromenneSp_ovr98().NabidnoutNovyAdresar = false;
        }
    } obnova;
    try {
        return Udelej();
    } catch (const EUkonceniAplikace &) {
        throw EPrevodZastaven();
    }
}

} // namespace

bool StejnaSlozka(const QString &A, const QString &B)
{
    // canonicalFilePath resolves links and "..", so different spellings of one folder compare
    // equal. Both folders must exist: for a missing path it returns an empty string, and two of
    // those are equal as well.
    return QFileInfo(A).canonicalFilePath() == QFileInfo(B).canonicalFilePath();
}

TOvr98 &PripojZdroj98(TLesniCelek &Celek)
{
    // The unit owns the new module, and the returned reference is good only until the unit lets it
    // go, which TRamecPrevodu::Spust does when the run ends.
    Celek.NastavOvr98(SNastavenim(true, false, [] { return new TOvr98(); }));
    TOvr98 &zdroj = Celek.DejOvr98();
    Celek.PripojZdroj98();
    Celek.CiselNexor().NactiDezCiselniky(Celek.DEZNazev(), true);
    NactiCiselnikyDB98(Celek.CiselNexor(), zdroj);
    return zdroj;
}

QString SlozkaCile98()
{
    return SNastavenim(false, true, [] { return SlozkaDatNovehoModulu(); });
}

QString SlozkaDat98BezDotazu()
{
    TPromenneSp_ovr98 &promenne = PromenneSp_ovr98();
    promenne.NacistZeZdroje = false;
    // This value outlasts the call; SNastavenim sets it back to false before it makes a module.
    promenne.NevyhledavatAdresar = true;
    return SlozkaDatNovehoModulu();
}

std::function<std::unique_ptr<TOddeleni>()> OddeleniModulu(TOvr98 &Modul, bool BezBarev)
{
    platform::data::Table &odd = Modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    odd.first();
    // The function keeps references to the module and its table, so both must outlive it. It does
    // not step the table itself: NactiOddeleniCele_DB98 has to leave it behind the rows it read,
    // or the walk would not end.
    return [&Modul, &odd, BezBarev]() -> std::unique_ptr<TOddeleni> {
        return odd.eof() ? nullptr : NactiOddeleniCele_DB98(Modul, BezBarev);
    };
}

std::function<std::unique_ptr<TOddeleni>()> OddeleniOvr97(TOvr &Modul, platform::ui::Progress *Prubeh)
{
    Modul.PrvniOddeleni();
    return [&Modul, Prubeh]() -> std::unique_ptr<TOddeleni> {
        if (Modul.KonecOddeleni())
            return nullptr;
        // Unlike OddeleniModulu, this reader steps on by itself, and only after the read, which
        // needs the current row.
        std::unique_ptr<TOddeleni> odd = Modul.NactiOddeleni_db(Prubeh);
        Modul.DalsiOddeleni();
        return odd;
    };
}

void UlozOddeliDo98(TRamecPrevodu &Ramec, TOvr98 &Cil, const QString &Nacteno,
                    const std::function<std::unique_ptr<TOddeleni>()> &Dalsi,
                    const std::function<void(TOddeleni &)> &Krok,
                    const std::function<bool(TOddeleni &)> &Ulozit, const QString &Dovetek)
{
    TLesniCelek &celek = Ramec.Celek();
    const bool bezBarev = celek.RezimNacitani() != 0;
    platform::data::CommitGroup zapis(TabulkyDat98(Cil));
    TRezervaceBehu rezervace(Cil.CitacID());
    // An exception from the walk, a stop included, skips both the saving of the reservations and
    // the commit below.
    Ramec.ProjdiOddeleni(
        Nacteno, Dalsi,
        [&](TOddeleni &odd) {
            if (Krok)
                Krok(odd);
            // A compartment turned down by Ulozit answers true, so it is left out on purpose and
            // does not show up in Neulozena as a failed save.
            if (Ulozit && !Ulozit(odd))
                return true;
            return UlozOddeleni_DB98(odd, Cil, bezBarev, celek.EditPrubehu());
        },
        Dovetek);
    rezervace.Uloz();
    zapis.commit();
}

int PocetOddeleni(platform::data::Table &Odd)
{
    // Rows with ODD 0, 1 and 2 give 2. The table is left at its end, so a caller that reads on
    // must position it again.
    int pocet = 0;
    for (Odd.first(); !Odd.eof(); Odd.next())
        if (Odd.asInteger(u"ODD") != 0)
            ++pocet;
    return pocet;
}

void PotvrdVymazani(const QString &Slozka)
{
    platform::data::Database data(QStringLiteral("Cil"), Slozka, &RelaceOvr98(),
                                  platform::data::Database::Access::ReadOnly);
    const int pocet = PocetOddeleni(*data.openTable(QStringLiteral("ODDELENI.DB")));
    // An empty target has nothing to lose, so the question is skipped.
    if (pocet == 0)
        return;
    const platform::ui::Answer odpoved =
        TdotazF1(QStringLiteral("Dotaz na úplné vymazání zdroje"),
                 {QStringLiteral("Vymazat všechna data ze zdroje ?"),
                  QStringLiteral("Data obsahují %1 různých oddělení.").arg(pocet), Slozka},
                 false);
    if (!platform::ui::isYes(odpoved))
        throw EPrevodZastaven();
}

void PotvrdDoplneni97(TOvr97 &Ovr97, const QString &Slozka)
{
    const int pocet = PocetOddeleni(Ovr97.OtevriTabulku(TKomponentaOvr97::TB_ODD));
    // The order of the conditions matters: the question appears only when there are compartments
    // already, and an empty table passes silently.
    if (pocet > 0
        && !platform::ui::isYes(TdotazF1(
            QStringLiteral("Dotaz na doplnění dat"),
            {QStringLiteral("Tabulky zorvanu 97 v %1 už obsahují %2 oddělení.").arg(Slozka).arg(pocet),
             QStringLiteral("Přidat k nim převáděná oddělení ?")},
            false)))
        throw EPrevodZastaven();
}

QString ZpravaOCasti(const QString &Zprava, const QString &Slozka)
{
    // A stop without a text of its own gives only this sentence; otherwise it follows the
    // failure's text on a new line.
    const QString cast = QStringLiteral("Rozpracovaný převod zůstal v adresáři %1.").arg(Slozka);
    return Zprava.isEmpty() ? cast : Zprava + u'\n' + cast;
}
