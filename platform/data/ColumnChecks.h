#pragma once

#include <QString>

namespace platform::data {

// Checks of a value against the column it is to be written into, made
// before any table of a commit changes, so that a refused value names its
// column in the system's own words.

/// A text for a column of the Czech ANSI code page: one with a character
/// the code page lacks, or wider than `width` characters (a memo: `width`
/// below 0), throws DataError.
void checkText(const QString &text, int width, const char *column);

/// A number for a short integer column: one outside its range throws
/// DataError.
void checkSmallint(long long number, const char *column);

} // namespace platform::data
