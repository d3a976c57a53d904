#pragma once

#include <QString>

#include <array>

#include "programs/Quarnex15/davky/KrokyUprav.h"

// The checklist "Typy úprav" without its window: a box per option and the
// storage switch, the two boxes that exclude each other, and what closing
// writes back. The window shows it; tests click it directly.

/// The storage switch's box ("Ukládat odkorněná data"), not an option.
inline constexpr const char *BoxUlOdkor = "Ch_UlOdkor";

class TSpOpravy
{
public:
    /// Shows the current options and the storage switch.
    TSpOpravy();

    /// A box's state by its option.
    [[nodiscard]] bool Zaskrtnuto(int Volba) const { return mBoxy[Volba]; }
    [[nodiscard]] bool UlOdkor() const { return mUlOdkor; }
    /// A click on an option's box: its option follows at once; ticking one
    /// of "Doplň pouze ORP" and "Doplň 6-ti míst. KÚ a ORP" while the other
    /// is ticked says so and unticks the other.
    void Klikni(int Volba, bool Stav);
    void KlikniUlOdkor(bool Stav);

    /// "Spustit úpravy" (true) or "Zrušit" and the close box (false): every
    /// option takes its box's state either way.
    void Zavri(bool Spustit);
    [[nodiscard]] bool Spustit() const { return mSpustit; }

    /// A box's hint.
    [[nodiscard]] static QString Napoveda(const TKrokUprav &Krok);

private:
    std::array<bool, PocetVolebUprav> mBoxy{};
    bool mUlOdkor = false;
    bool mSpustit = false;
};
