#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TManualy225;
struct TManual225;
struct TTlStupne;

// Reading the tagged stand list of a caliper or field computer into a
// notebook, with the caliper's species mapped to the program's: the species
// found are listed, preassigned from section "KodyDrevin" of VOLMARK.INI (or
// to themselves when they are program codes), and a tree is read only under
// the code its species was given, so no tree is ever dropped unseen.

/// One row of the species grid.
struct TPrirazeniDreviny
{
    QString Prumerka;  ///< the caliper's species, at most 10 characters
    QString Zkratka;   ///< the program's species code; empty when unassigned

    bool operator==(const TPrirazeniDreviny &) const = default;
};

inline const QString PrazdnyDatovySoubor = QStringLiteral("Prázdný datový soubor !");
inline const QString NeprirazeneDreviny = QStringLiteral(" Nejsou přiřazeny všechny dřeviny !");
inline const QString SecistDuplicitni =
    QStringLiteral(" Duplicita drevin. \r  Mají se duplicitní dřeviny sečíst?");

/// The species of the "$1" lines in their first order; `jedenPorost`: only
/// up to the first "$9".
[[nodiscard]] QStringList DrevinyPrumerky(const QStringList &znacky, bool jedenPorost);

/// The grid of the species: each given the code "KodyDrevin" stores for it,
/// or itself when it is a program code; nothing is preassigned when the
/// settings file does not exist.
[[nodiscard]] std::vector<TPrirazeniDreviny> PriradDreviny(const QStringList &dreviny,
                                                           const QString &souborNastaveni);

/// "Uložit kódy dřev.": every row with both cells filled into "KodyDrevin".
void UlozKodyDrevin(const std::vector<TPrirazeniDreviny> &radky, const QString &souborNastaveni);

/// The check of the grid before converting (OK): the message that stops
/// it ("Prázdný datový soubor !", " Nejsou přiřazeny všechny dřeviny !"),
/// or empty. `duplicitni` tells whether two species share a code (the user
/// is asked whether to sum them).
[[nodiscard]] QString KontrolaPrirazeni(const std::vector<TPrirazeniDreviny> &radky, bool &duplicitni);

/// An empty record of a species code in the class layout, with its table
/// and curve groups.
[[nodiscard]] TManual225 NovyZaznamDreviny(const QString &zkratka, const TTlStupne &stupne);

/// Reads the tagged lines up to the first "$9" into the stand list: "$A"
/// name, "$B" designation text, "$d" date, "$p" area in hundredths of a
/// hectare, "$1" a tree counted in its class of the layout under its
/// species' code (a record appended for a new code), "$2" a height sample
/// (its height summed in VYSKA, the samples counted in VOLMARK, the pair
/// kept). The warnings: an area that is no whole number (1 ha taken), trees
/// below the first class.
[[nodiscard]] QStringList ZpracujData(const QStringList &znacky, const std::vector<TPrirazeniDreviny> &radky,
                                      const TTlStupne &stupne, TManualy225 &manualy);
