/*
 * Builds the exception text once, at construction, and keeps path, problem and offset apart for
 * callers that want them singly.
 */
#include "platform/paradox/format/TableError.h"

namespace platform::paradox {

namespace {

std::string composeMessage(const QString &path, const QString &problem, qint64 offset)
{
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the path stays as
    // it is.
    QString text = QStringLiteral("%1: %2").arg(path, problem);
    // Offset 0 is a real position and is printed; a negative one, such as the default -1, is left
    // out.
    if (offset >= 0)
        text += QStringLiteral(" (offset %1)").arg(offset);
    return text.toStdString();
}

} // namespace

TableError::TableError(const QString &path, const QString &problem, qint64 offset)
    : std::runtime_error(composeMessage(path, problem, offset))
    , mPath(path)
    , mProblem(problem)
    , mOffset(offset)
{
}

} // namespace platform::paradox
