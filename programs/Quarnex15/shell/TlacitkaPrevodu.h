#pragma once

#include <span>

/// One button of the conversion window: its component name, its caption as
/// it stands (blanks included) and whether the window shows it.
struct TTlacitkoPrevodu
{
    const char *Jmeno;
    const char *Popisek;
    bool Viditelne;
};

/// Every button of the window: the shown ones in their order, then the
/// hidden ones, which nothing makes visible.
[[nodiscard]] std::span<const TTlacitkoPrevodu> TlacitkaPrevodu();
