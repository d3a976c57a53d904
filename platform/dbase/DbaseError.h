#pragma once

#include <QString>

#include <stdexcept>

namespace platform::dbase {

/// Any failure of the dBase engine: a damaged or truncated file, a value that
/// does not fit its field, an I/O error. The message names the file and, where
/// it applies, the record and the field.
class DbaseError : public std::runtime_error
{
public:
    explicit DbaseError(const QString &message)
        : std::runtime_error(message.toStdString())
        , mMessage(message)
    {
    }

    [[nodiscard]] const QString &message() const { return mMessage; }

private:
    QString mMessage;
};

} // namespace platform::dbase
