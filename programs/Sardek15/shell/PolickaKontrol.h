#pragma once

#include <QRect>
#include <QString>

#include <span>

// The check boxes of the checks window and of the state-forest checks
// window, one table: the check number each carries, its component name,
// its caption without the number, and its window. The layout puts each by
// its number.

enum class TOknoPolicka { Hlavni, Daz };

struct TPolickoKontroly
{
    int Cislo;
    const char *Jmeno;
    const char *Popisek;
    TOknoPolicka Okno;
};

/// The 138 boxes: 127 of the checks window and 11 of the state-forest window.
[[nodiscard]] std::span<const TPolickoKontroly> PolickaKontrol();

/// The caption shown: the number, "." and the caption ("1.Označení dílce").
[[nodiscard]] QString TitulekPolicka(const TPolickoKontroly &policko);

/// The box's place in its window: four columns 230 pixels apart and rows
/// 20.4 pixels apart from 102 in the checks window, three columns 206
/// apart from row 2 in the state-forest window.
[[nodiscard]] QRect UmisteniPolicka(const TPolickoKontroly &policko);
