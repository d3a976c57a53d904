#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// The key under which lists of compartments hold a number: its decimal
/// left-padded with blanks to 3 characters (" 12"); longer numbers as they
/// are ("1000").
[[nodiscard]] QString KlicOddeleni(qint32 Cislo);

/// The compartment list of a unit: each number once, ordered by number,
/// each entry its KlicOddeleni, so that "1000" follows " 999".
class TSeznamOddeleni
{
public:
    /// Adds the number unless the list holds it.
    void Pridej(qint32 Cislo);
    [[nodiscard]] bool Obsahuje(qint32 Cislo) const;
    [[nodiscard]] int Pocet() const { return int(mCisla.size()); }
    [[nodiscard]] bool JePrazdny() const { return mCisla.empty(); }
    [[nodiscard]] qint32 Cislo(int Index) const { return mCisla.at(size_t(Index)); }
    /// The entry at that position (KlicOddeleni of its number).
    [[nodiscard]] QString Polozka(int Index) const { return KlicOddeleni(Cislo(Index)); }
    /// The entries in order, as pickers show them.
    [[nodiscard]] QStringList Polozky() const;

private:
    std::vector<qint32> mCisla;
};
