#pragma once

#include <QByteArray>
#include <QString>

// Small comparisons and conversions shared by the forest base files.

class TElement;

/// Values are equal when both texts, trimmed and upper-cased, are identical.
[[nodiscard]] bool StejneHodnoty(const QString &a, const QString &b);
/// The property as a number for sums and maxima: an empty text counts 0, a
/// text that is no number counts 0 and is reported to the protocol (code 8)
/// instead of aborting the whole computation.
[[nodiscard]] double CisloVlastnosti(TElement *element, const QString &prop);
/// The sort key of a text value: without diacritics, trimmed, as
/// Windows-1250 bytes (compared bytewise).
[[nodiscard]] QByteArray KlicRazeni(const QString &value);
