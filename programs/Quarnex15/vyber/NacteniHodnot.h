#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TOddeleni;
class TRamecPrevodu;
class TUzivatelskaTabulka;

// Values of a table the user chooses written into the elements its rows
// name, on the way of a copy of the stand database into another folder.

/// The element class a row of a value table addresses.
enum class TUrovenHodnot : std::uint8_t {
    Porost,
    Skupina,
    Etaz,
    Drevina,
    Poskozeni,
    Zalesneni,
    JinyPozemek,
    Ostatni,
    Bezlesi,
};

/// One value column of the plan and the level whose class has the property.
struct TPneni
{
    QString Sloupec;
    TUrovenHodnot Uroven;
};

/// The level from the key columns the table has; EPrevodZastaven with the
/// message of the rule broken. A table with ZALESNENI is an afforestation
/// table when it also has SKUPINA and ETAZ, and refused with DREVINA or
/// POSKOZENI.
[[nodiscard]] TUrovenHodnot UrovenTabulky(const TUzivatelskaTabulka &Tabulka);

/// Every value column, in table order, with the first class of the level's
/// chain that publishes it; each column that no class has is told once
/// ("Sloupec <name> nebude načten.") and left out. No limit on their number.
[[nodiscard]] QList<TPneni> PlanSloupcu(const TUzivatelskaTabulka &Tabulka, TUrovenHodnot Uroven);

/// Writes the cells of the compartment's rows (ordered by DILEC, POROST)
/// into the properties the plan names, each through the property's own
/// write accessor; a row whose element is not found is passed by.
void NactiHodnotyDoOddeleni(TOddeleni &Oddeleni, const TUzivatelskaTabulka &Tabulka, const QList<TPneni> &Plan);

/// The value table's choice: the file last chosen (vqv.ini [DATABASE]
/// SouborNacteniHodnot) placing the chooser, a confirmed choice written
/// back; empty when cancelled.
[[nodiscard]] QString VyberSouborHodnot();

/// "Načtení hodnot z tabulky" with the table at `Soubor`: the table read
/// once, its level and plan settled before the target is asked for, then
/// each source compartment sorted (species by share, placeholder groups
/// removed), given its values and saved into the target.
void NactiHodnotyZTabulky(TRamecPrevodu &Ramec, const QString &Soubor);
