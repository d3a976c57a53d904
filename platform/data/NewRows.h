#pragma once

#include <QStringView>
#include <QVariant>

namespace platform::data {

/// The rows of a table written whole (Database::replaceTableFrom): each row is
/// added and then filled field by field, by the fields' positions; a field
/// left unset is NULL. The typed setters take a value of the field's own
/// kind as it is; any other value is converted as a cursor converts it, and
/// one that does not fit throws DataError.
class NewRows
{
public:
    virtual ~NewRows() = default;

    /// Starts a new row.
    virtual void add() = 0;
    /// Keeps room for `rows` rows in all, for a writer that knows about how
    /// many it adds: a hint, more may still be added, and rows that keep no
    /// room of their own may pass it by.
    virtual void reserve(qsizetype /*rows*/) {}
    virtual void setText(int field, QStringView text) = 0;
    virtual void setInteger(int field, qint64 value) = 0;
    virtual void setFloat(int field, double value) = 0;
    virtual void setValue(int field, const QVariant &value) = 0;
};

} // namespace platform::data
