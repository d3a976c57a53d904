#pragma once

#include <QString>
#include <QStringList>

class TLesniPrvek;

// The forest categories as the output tables show and count them.

/// The 17 captions of tables 1, 2 and 4 and of the workbooks, Czech or
/// German: index 0 category 10, 1 to 3 categories 21a to 21c, 4 their
/// subtotal, 5 to 7 categories 31a to 31c, 8 to 15 categories 32a to 32h,
/// 16 the subtotal of 31a to 32h.
[[nodiscard]] QStringList NaplnNazvyKategorii(bool nemecky);

/// The governing category of a stand from its category codes in order
/// (trimmed and lower-cased here): the first, unless a code of group 2
/// comes, which governs at once; with the 31c rule 31c replaces 31a or 31b.
/// Empty without codes.
[[nodiscard]] QString UrciHlavniKategorii(const QStringList &kody, bool pravidlo31c);
/// The same over the category records of a stand.
[[nodiscard]] QString UrciHlavniKategorii(TLesniPrvek &porost, bool pravidlo31c);
