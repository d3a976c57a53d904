#pragma once

#include "programs/Folivar15/book_zir/hkCanvOR.h"

#include <span>

// The options of the DAZ book's selection form as data: each one's key in
// DEZ.INI, its control, the caption beside it, its default, and the value of
// TVolbyTiskuZIR the page engine receives it as.

/// The edits of the form.
enum class TPoleVyberu : quint8 {
    Edit1,                 ///< first page number
    Edit2,                 ///< only page
    Edit3,                 ///< rows of the list a row-range command prints
    ETlSilCar,             ///< width of the thick lines
    EdTiskOdStr,           ///< from page
    EdTiskDoStr,           ///< to page
    EdOdsazOdZhora,        ///< top offset in rows
    EdVyskaStrankyVmm,     ///< page height of the workbook layouts
    EdVyskaStrankyZelvory, ///< page height of the Zelvory layouts
    EditInfo,              ///< the progress line
    Pocet
};

/// One check box of the form.
struct TVolbaKnihy
{
    const char *Klic;
    const char *Ovladac;
    const char *Popis;
    bool Vychozi;
    /// Where the page engine receives it; nullptr for the two switches of
    /// the element model, which are kept in section "ObecneParametry".
    bool TVolbyTiskuZIR::*Clen;
};

/// One edit whose text DEZ.INI keeps, in section "Hosp_Kniha".
struct TTextovaVolba
{
    const char *Klic;
    TPoleVyberu Pole;
    const char *Vychozi;
};

/// One edit of the form: its control, caption and the text it starts with.
struct TPoleFormulare
{
    TPoleVyberu Pole;
    const char *Ovladac;
    const char *Popis;
    const char *Vychozi;
};

/// One item of the page-mode list; the two park-edition modes have no key.
struct TRezimStran
{
    const char *Polozka;
    const char *Klic;
};

/// The page mode when no page-mode key reads true.
constexpr int ZadnyRezimStran = 99;

[[nodiscard]] std::span<const TVolbaKnihy> VolbyKnihy();
[[nodiscard]] std::span<const TTextovaVolba> TextoveVolby();
[[nodiscard]] std::span<const TPoleFormulare> PoleFormulare();
/// Modes 0 to 4 of every unit, then modes 5 and 6 of the park edition.
[[nodiscard]] std::span<const TRezimStran> RezimyStran();
/// The number of modes with a key.
constexpr int RezimuSKlicem = 5;

/// A stored Boolean: true when it begins with "A" or "T" (letter case counts).
[[nodiscard]] bool ZIniAno(const QString &hodnota);

/// The radio group "Hospodářská  evidence": which records page follows each
/// book page.
enum class TEvidence : quint8 { Nic, ZIR, Obce, Tarvik };
