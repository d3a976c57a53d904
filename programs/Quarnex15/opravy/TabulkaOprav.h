#pragma once

#include <QString>

#include <span>

class TOddeleni;
class THlaseniOprav;
class TPrevodKatastru;

/// What the corrections of a run share: its report, the cadastral
/// conversion tables (nil: not opened) and the unit's edition flag.
struct TKontextOprav
{
    THlaseniOprav &Hlaseni;
    const TPrevodKatastru *Katastry = nullptr;
    bool ProSLPZelvory = false;
};

/// One correction of a compartment under the caption of its check box.
struct TOpravaOddeleni
{
    const char *Popis;
    void (*Proved)(TOddeleni &, TKontextOprav &);
};

/// The corrections of designations, texts, management sets, MZD,
/// categories, special statuses and codes, in the order a run applies them.
[[nodiscard]] std::span<const TOpravaOddeleni> OpravyOznaceniAKodu();

/// The corrections of stocks, shares, entry colours, interventions and
/// thinning volumes, in the order a run applies them.
[[nodiscard]] std::span<const TOpravaOddeleni> OpravyZasobAZasahu();
