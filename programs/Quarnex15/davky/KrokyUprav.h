#pragma once

#include <QString>

#include <array>
#include <span>
#include <vector>

class TOddeleni;
struct TKontextOprav;
struct TOpravaOddeleni;

// The batch corrections a planner ticks on the checklist "Typy úprav", and
// the fixed order a run applies them to each compartment. The order is
// data: one row per step, option 23 on two of them.

/// The number of options (check boxes without the storage switch).
inline constexpr int PocetVolebUprav = 78;

/// The ticks of the checklist for the rest of the program's run; every one
/// off at start. The run itself may switch option 33 off.
struct TVolbyUprav
{
    std::array<bool, PocetVolebUprav> Volby{};
};

/// The options of this run (the session's slot).
[[nodiscard]] TVolbyUprav &VolbyUprav();

/// One step of a compartment: its option, the check box and its caption,
/// the progress text shown before it (empty: none).
struct TKrokUprav
{
    int Volba;
    const char *Box;
    const char *Popis;
    const char *Prubeh;
};

/// The 79 steps in the order of the run.
[[nodiscard]] std::span<const TKrokUprav> PoradiUprav();

/// The steps of the run that loads the GIS areas first: the same without
/// the second step of option 23, option 38 before 14 and 64 before 77, and
/// three progress texts of its own.
[[nodiscard]] std::span<const TKrokUprav> PoradiUpravSPlochami();

/// The step of the lowest number for the option (each option has one).
[[nodiscard]] const TKrokUprav &KrokVolby(int Volba);

/// The correction a step calls, found by its caption.
[[nodiscard]] const TOpravaOddeleni &OpravaKroku(const TKrokUprav &Krok);
