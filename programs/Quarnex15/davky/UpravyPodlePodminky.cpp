/*
 * Edits a whole stand database in one of two ways: it replaces a piece of text, or it sets a
 * property where a condition holds. ProcNelzeUpravit decides first whether the input names exactly
 * one of these, and a refusal is thrown before any data is loaded. The chosen edit then becomes
 * the step that PrevodMezi98 applies to each compartment.
 */
#include "programs/Quarnex15/davky/UpravyPodlePodminky.h"

#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/expressions/E_Operators.h"

#include <memory>

namespace {

[[nodiscard]] bool Prazdny(const QString &Text)
{
    return Text.trimmed().isEmpty();
}

[[nodiscard]] bool Nahrazuje(const TPodminenaUprava &Uprava)
{
    return !Prazdny(Uprava.Nahrazovany);
}

} // namespace

QString ProcNelzeUpravit(const TPodminenaUprava &Uprava)
{
    // Each test counts as 0 or 1, so the sum is 0 to 3. A condition and a property without a value
    // give 2, which is refused as incomplete.
    const int vyplnenych = !Prazdny(Uprava.Podminka) + !Prazdny(Uprava.Vlastnost) + !Prazdny(Uprava.Hodnota);
    if (Nahrazuje(Uprava))
        return vyplnenych ? QStringLiteral("Doplnění podmínek neproběhlo. Pokud vyplníte políčko \"Nahrazovnaný text\" nesmí "
                                          "být vyplněno nic z rámečku \"Úprava podle podmímek\" .")
                          : QString();
    if (vyplnenych == 3)
        return {};
    if (vyplnenych > 0)
        return QStringLiteral("Doplnění podmínek neproběhlo. Nebyly vyplněny všechny údaje.");
    // Here no fill field is filled and Nahrazuje was false, so a text that is not empty can hold
    // only blanks.
    if (!Uprava.Nahrazovany.isEmpty())
        return QStringLiteral("Doplnění podmínek neproběhlo. Nahrazovaný text obsahuje jen mezery.");
    return QStringLiteral("Doplnění podmínek neproběhlo. Není zadána podmínka ani nahrazovaný text.");
}

void UpravyPodlePodminky(TRamecPrevodu &Ramec, const TPodminenaUprava &Uprava, const TOtazkaZalohy &Zaloha)
{
    if (const QString proc = ProcNelzeUpravit(Uprava); !proc.isEmpty())
        throw EPrevodZastaven(proc);
    // Compiled here so that a faulty condition ends the run before the target is touched.
    const std::unique_ptr<TCondition> kontrola(PrelozPodminku(Uprava.Podminka));
    Ramec.Celek().SetRezimNacitani(0);

    TPrevodMezi98 prevod;
    prevod.Nacteno = QStringLiteral("Pro podminky načteno oddělení ");
    prevod.Ukladam = QStringLiteral("Ukládám po podmínkách oddělení ");
    // Both steps refer to the caller's Uprava, which stays alive because the walk ends before this
    // function returns.
    if (Nahrazuje(Uprava))
        prevod.Krok = [&Uprava](TOddeleni &Oddeleni) {
            NahradVTextech(Oddeleni, Uprava.Nahrazovany, Uprava.CimNahradit);
        };
    else
        prevod.Krok = [&Uprava](TOddeleni &Oddeleni) {
            // A fresh object for each compartment, bound to that compartment's LHC. It gets the
            // condition as text; the one compiled above serves only as a check.
            TLHCPrezCele radek;
            radek.SetLHC(Oddeleni.OwnerLHC());
            radek.NastavVlastnostDlePodminky(Uprava.Podminka, Uprava.Vlastnost, Uprava.Hodnota);
        };
    prevod.DotazNaZalohu = Zaloha;
    PrevodMezi98(Ramec, prevod);
}
