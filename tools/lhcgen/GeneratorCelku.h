#pragma once

#include <QString>

#include <functional>
#include <memory>

class TLHC;
class TOddeleni;

namespace platform::ui {
class Progress;
}

// Forest management units written as a planner's suite folder holds them,
// with the suite's own code: the settings file vqv.ini, the code lists
// CISELNIK, the empty templates PRAZDDATA\ZDROJ and PRAZDDATA\DEZ, and the
// data folder zuv\data\zdroj with its management-set folder DEZ beside it.
// The tables come from the table catalogue; the header is written with
// UlozLHC98 and the compartments, built as element trees, with
// UlozOddeleni_DB98. The same input gives the same bytes.

namespace lhcgen {

/// The data folder of a suite folder the generator wrote.
[[nodiscard]] QString SlozkaDat(const QString &Sada);
/// Its management-set folder.
[[nodiscard]] QString SlozkaDez(const QString &Sada);

/// What a unit holds: its header values and its compartments, built one at
/// a time (each is freed once written).
struct TObsahCelku
{
    std::function<void(TLHC &)> Hlavicka;
    int PocetOddeleni = 0;
    /// Compartment `Poradi` (from 0).
    std::function<std::unique_ptr<TOddeleni>(int Poradi)> Oddeleni;
    /// What else the suite folder holds (the side programs' samples).
    std::function<void(const QString &Sada)> Doplnek;
};

/// Writes the suite folder `Sada` (a folder that does not exist yet) with
/// the unit. Progress goes to `Prubeh` when given. Throws std::runtime_error
/// naming what failed, and when the suite's own code reported anything
/// while writing (a generated unit loads without a message).
void GenerujSadu(const QString &Sada, const TObsahCelku &Celek, platform::ui::Progress *Prubeh = nullptr);

/// The sample unit of testdata/sample: five compartments with an element of
/// every kind and Czech texts.
[[nodiscard]] TObsahCelku Vzorek();
/// The synthetic unit of `Oddeleni` compartments (50, 500, 2,000 in the
/// benchmarks), as LesOddSynteticke builds them.
[[nodiscard]] TObsahCelku SyntetickyCelek(int Oddeleni);

} // namespace lhcgen
