#pragma once

#include <QString>

// Species groups, growth-model classes, bark factors and site classes.
// Species groups are 0 to 14: 0 SM, 1 BO, 2 MD, 3 JD, 4 DB, 5 BK, 6 JS, 7 BR,
// 8 OL, 9 TP, 10 HB, 11 AK, 12 DG, 13 KR, 14 species not in the tables.
// Pure functions over built-in tables.

/// The species group of a species code (its first three characters, through
/// the alias table); 14 for a code that is not listed.
[[nodiscard]] int SkupinaDreviny(const QString &Kod);
/// The three-character code of a group ("SM ", "XXX"); empty above 14.
[[nodiscard]] QString KodSkupinyDreviny(int Skupina);
/// The growth-model class 0 to 4 of a species code (no alias step); 4 when
/// the code is not listed.
[[nodiscard]] int SkupinaRustovehoModelu(const QString &Kod);
/// The species group a growth-model class stands for: 0, 1, 5, 4, 14.
[[nodiscard]] int SkupinaZRustovehoModelu(int Trida);
/// Whether the species is a conifer (groups 0 to 3 and 12).
[[nodiscard]] bool JeJehlicnan(const QString &Kod);

/// The share of a volume over bark that is left under bark.
[[nodiscard]] double FaktorKury(const QString &Kod);
/// A volume over bark as a volume under bark, to whole units.
[[nodiscard]] int ObjemBezKury(int Objem, const QString &Kod);
/// A volume under bark as a volume over bark, to whole units.
[[nodiscard]] int ObjemSKurou(int Objem, const QString &Kod);
/// ObjemBezKury without rounding.
[[nodiscard]] double ObjemBezKuryPresne(const QString &Kod, double Objem);

/// The relative site class of the decree (1 to 9) of an absolute site index;
/// 0 for groups 13 and 14, which have none.
[[nodiscard]] double RelBonitaDleVyhlasky(int Skupina, double AbsBonita);
/// The absolute site index of a relative site class of the decree; 0 for
/// groups 13 and 14.
[[nodiscard]] double AbsBonitaDleVyhlasky(int Skupina, double RelBonita);
/// The site class 1 to 9 from the static site-class table; 0 when the site
/// index lies outside the table.
[[nodiscard]] int RelativniBonita(const QString &Kod, int Vek, int AbsBonita);

/// The management-set group of a management-set number: its tens and
/// hundreds without the thousands (245 -> 24, 1305 -> 30).
[[nodiscard]] int CHSzHS(int HS);
/// The target management-set number of a management-set number.
[[nodiscard]] int CilovyHSzHS(int HS);
