#pragma once

#include <QString>

#include <vector>

struct TJednotkaLHC;
struct TZaznamHS;

/// "Jamolt.xlsx" in the output folder (created when missing): the overview
/// sheet "Seznam HS" with a row per entry, and a sheet per entry by age
/// class for all species, conifers and broadleaves. Sheet names are unique
/// within 31 characters. Written whole or not at all; throws
/// std::runtime_error "Nepodařilo se uložení do souboru <path>".
void ZapisSesit(const std::vector<TZaznamHS> &seznam, const TJednotkaLHC &lhc, const QString &vystup);

/// The sheet names of the entries, in order: "HS" and the HS, "Kat" and the
/// category of a one-character aggregate, "Celkem" for the grand total; a
/// name already taken gets the entry's category, then a number.
[[nodiscard]] QStringList NazvyListu(const std::vector<TZaznamHS> &seznam);
