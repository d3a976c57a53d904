#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable test failures: texts as UTF-8, a list as its lines joined.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    PrintTo(lines.join(QStringLiteral("⏎")), os);
}
