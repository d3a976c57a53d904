#pragma once

#include <QString>

#include <stdexcept>

namespace platform::data {

/// Any failure of the table layer: a missing table or field, a value that does
/// not fit its field, an operation the table's state or kind does not allow.
/// Errors of the engines below keep their own types.
class DataError : public std::runtime_error
{
public:
    explicit DataError(const QString &message)
        : std::runtime_error(message.toStdString())
        , mMessage(message)
    {
    }

    [[nodiscard]] const QString &message() const { return mMessage; }

private:
    QString mMessage;
};

} // namespace platform::data
