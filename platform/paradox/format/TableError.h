#pragma once

#include <QString>

#include <stdexcept>

namespace platform::paradox {

/// A Paradox file that cannot be read: missing, truncated, damaged or of an
/// unknown kind. The message names the file and, where it helps, the offset.
class TableError : public std::runtime_error
{
public:
    TableError(const QString &path, const QString &problem, qint64 offset = -1);

    [[nodiscard]] const QString &path() const { return mPath; }
    /// What is wrong, without the file and offset.
    [[nodiscard]] const QString &problem() const { return mProblem; }
    [[nodiscard]] qint64 offset() const { return mOffset; }

private:
    QString mPath;
    QString mProblem;
    qint64 mOffset;
};

} // namespace platform::paradox
