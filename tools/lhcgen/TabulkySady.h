#pragma once

#include "platform/data/FieldDef.h"

#include <QList>
#include <QVariantList>

#include <array>

// The content of a generated suite folder beside the stand tables: the code
// lists, the management-set tables, dez.ini and the management-set sets.
// Values the format description gives are used as given; the rest are
// invented and plausible.

namespace lhcgen {

/// One table with its rows, values in column order (a null value leaves
/// the column empty).
struct TTabulkaSady
{
    const char *Soubor;
    /// Columns as "NAME T[width];...", T one of A, S, I, N; nullptr: the
    /// table catalogue's columns and key.
    const char *Pole = nullptr;
    int Klic = 0;
    QList<QVariantList> Radky;
};

/// A forest type of the sample: its code and name, and the target management
/// set that the forest-type table gives it in every region of the sample (two
/// digits: the altitude zone and the soil series).
struct TLesniTypVzorku
{
    const char *Kod;
    const char *Nazev;
    int CilovyHS;
};
inline constexpr std::array<TLesniTypVzorku, 5> LesniTypyVzorku{{
    {"4K9", "kyselá bučina", 43},
    {"4K1", "kyselá bučina s třtinou", 43},
    {"5S1", "svěží jedlová bučina", 45},
    {"3B2", "bohatá dubová bučina", 25},
    {"5O1", "jedlová bučina", 47},
}};
/// The forest regions of the sample's stands.
inline constexpr std::array<const char *, 4> OblastiVzorku{"16", "10", "17", "30"};

/// Columns written as in TTabulkaSady::Pole.
[[nodiscard]] platform::data::FieldDefs PoleZTextu(const char *Pole);

/// Every code list the stand database module opens and the code-list holder
/// reads, for CISELNIK.
[[nodiscard]] QList<TTabulkaSady> Ciselniky();
/// Rows of the management-set tables (the empty templates give the files)
/// and the tables the templates lack.
[[nodiscard]] QList<TTabulkaSady> TabulkySpravy();
/// dez.ini: section, key, value.
[[nodiscard]] QList<std::array<const char *, 3>> NastaveniDez();
/// The five management-set sets of the code-list container, stored in the
/// management-set folder.
void UlozSadyDez(const QString &Slozka);

} // namespace lhcgen
