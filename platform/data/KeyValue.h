#pragma once

#include <QString>
#include <QVarLengthArray>
#include <QVariant>

#include <variant>

namespace platform::data {

class TableBackend;

/// One value of an index key, held in the form keys are ordered by, so that
/// a search compares it without asking a QVariant its kind: a blank (NULL or
/// an empty text, which the file formats store alike), a qint64, a double, a
/// text, or any other value as it came.
class KeyValue
{
public:
    KeyValue() = default;
    explicit KeyValue(const QVariant &value);
    explicit KeyValue(qint64 whole)
        : mValue(whole)
    {
    }
    explicit KeyValue(double real)
        : mValue(real)
    {
    }
    /// A text; an empty one is a blank.
    explicit KeyValue(QString text);

    [[nodiscard]] bool isBlank() const { return mValue.index() == Blank; }
    [[nodiscard]] const qint64 *whole() const { return std::get_if<qint64>(&mValue); }
    [[nodiscard]] const double *real() const { return std::get_if<double>(&mValue); }
    [[nodiscard]] const QString *text() const { return std::get_if<QString>(&mValue); }
    [[nodiscard]] QVariant toVariant() const;
    /// Makes a blank value a number in place (see StoredRecord::keyInto).
    void setWhole(qint64 whole) { mValue.emplace<qint64>(whole); }
    void setReal(double real) { mValue.emplace<double>(real); }

    /// Orders two values of one field as compareValues orders them. Two
    /// numbers of one kind, most keys, are ordered here at once.
    [[nodiscard]] int compare(const KeyValue &other, const TableBackend &backend) const
    {
        if (const double *x = std::get_if<double>(&mValue))
            if (const double *y = std::get_if<double>(&other.mValue))
                return (*x > *y) - (*x < *y);
        if (const qint64 *x = std::get_if<qint64>(&mValue))
            if (const qint64 *y = std::get_if<qint64>(&other.mValue))
                return (*x > *y) - (*x < *y);
        return compareApart(other, backend);
    }
    /// The same kind and value (texts letter for letter). Numbers, most link
    /// keys, are told here at once.
    [[nodiscard]] bool sameAs(const KeyValue &other) const
    {
        if (const double *x = std::get_if<double>(&mValue))
            if (const double *y = std::get_if<double>(&other.mValue))
                return *x == *y;
        if (const qint64 *x = std::get_if<qint64>(&mValue))
            if (const qint64 *y = std::get_if<qint64>(&other.mValue))
                return *x == *y;
        return sameApart(other);
    }
    /// Takes `other`'s value: a number over a number of its kind, as a
    /// cursor's key mostly is from row to row, without the general
    /// assignment of the variant, which is made apart so that a copy of keys
    /// of numbers keeps nothing on the stack.
    void assign(const KeyValue &other)
    {
        if (qint64 *x = std::get_if<qint64>(&mValue))
            if (const qint64 *y = std::get_if<qint64>(&other.mValue)) {
                *x = *y;
                return;
            }
        if (double *x = std::get_if<double>(&mValue))
            if (const double *y = std::get_if<double>(&other.mValue)) {
                *x = *y;
                return;
            }
        assignApart(other);
    }

private:
    void assignApart(const KeyValue &other);
    [[nodiscard]] int compareApart(const KeyValue &other, const TableBackend &backend) const;
    [[nodiscard]] bool sameApart(const KeyValue &other) const;

    enum Kind { Blank, Whole, Real, Text, Other };
    std::variant<std::monostate, qint64, double, QString, QVariant> mValue;
};

/// A key or key prefix: values of the leading index fields.
using IndexKey = QVarLengthArray<KeyValue, 4>;

} // namespace platform::data
