#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>

// Small comparisons and conversions shared by the forest base files.

class TElement;

/// Whether `text` begins with `prefix`, answered as QString::startsWith
/// answers it, compared in place: every element a set takes and every
/// rename after a designation asks it.
[[nodiscard]] inline bool ZacinaNa(const QString &text, const QString &prefix)
{
    if (text.isNull())
        return prefix.isNull();
    if (text.isEmpty())
        return prefix.isEmpty();
    return prefix.size() <= text.size() && std::equal(prefix.cbegin(), prefix.cend(), text.cbegin());
}
/// Whether a value holds nothing but blanks (or nothing): such a value is
/// left out where a set's values are joined into one text.
[[nodiscard]] inline bool JenMezery(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}
/// Values are equal when both texts, trimmed and upper-cased, are identical.
[[nodiscard]] bool StejneHodnoty(const QString &a, const QString &b);
/// The property as a number for sums and maxima: an empty text counts 0, a
/// text that is no number counts 0 and is reported to the protocol (code 8)
/// instead of aborting the whole computation.
[[nodiscard]] double CisloVlastnosti(TElement *element, const QString &prop);
/// Raises std::logic_error naming the class and the property unless the
/// element publishes a property of that name. Outputs that read their cells
/// by name check each name, so that a name the class lacks is a fault found
/// at once, not an empty cell or a 0.
void OverVlastnost(const TElement &element, const QString &prop);
/// A property the element publishes (checked as above) as its text, its
/// integer (0 for a text that is no number) or its Boolean.
[[nodiscard]] QString TextVlastnosti(TElement &element, const QString &prop);
[[nodiscard]] qint32 CelaVlastnost(TElement &element, const QString &prop);
[[nodiscard]] bool LogickaVlastnost(TElement &element, const QString &prop);
/// The sort key of a text value: without diacritics, trimmed, as
/// Windows-1250 bytes (compared bytewise).
[[nodiscard]] QByteArray KlicRazeni(const QString &value);
