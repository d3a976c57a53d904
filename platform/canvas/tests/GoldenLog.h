#pragma once

// Comparing a recorded canvas log with its golden file, line by line, so that
// a failure names the first line that differs. With SUITE_WRITE_GOLDEN set in
// the environment the file is written instead.

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::canvas::tests {

inline void compareWithGolden(const QString &log, const QString &path)
{
    QFile file(path);
    if (qEnvironmentVariableIsSet("SUITE_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(log.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList actual = log.split(u'\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString a = i < expected.size() ? expected[i] : QStringLiteral("<none>");
        const QString b = i < actual.size() ? actual[i] : QStringLiteral("<none>");
        ASSERT_EQ(b.toStdString(), a.toStdString()) << path.toStdString() << " line " << i + 1;
    }
}

} // namespace platform::canvas::tests
