#include "platform/paradox/reading/Table.h"
#include "tools/tabledump/TableDump.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

TEST(TableDump, MatchesTheExpectedText)
{
    const QList<std::pair<const char *, const char *>> cases{
        {"paradoxdriver/fields/date7.db", "date7.txt"},
        {"paradoxdriver/encrypt/encrypted.db", "encrypted.txt"},
    };
    for (const auto &[table, expected] : cases) {
        SCOPED_TRACE(table);
        QString text;
        QTextStream out(&text);
        tabledump::dumpRecords(platform::paradox::Table(QStringLiteral(SUITE_CORPUS_DIR "/paradox/") + QLatin1String(table)), out);
        out.flush();
        QFile file(QStringLiteral(SUITE_SOURCE_DIR "/platform/paradox/tests/data/") + QLatin1String(expected));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(text, QString::fromUtf8(file.readAll()));
    }
}

TEST(TableDump, EscapesTextAndPrintsNumbersShortest)
{
    QString text;
    QTextStream out(&text);
    tabledump::dumpRecords(platform::paradox::Table(QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/fields/bcd.db")), out);
    out.flush();
    EXPECT_EQ(text, QStringLiteral("#\tA:#:2\tB:#:0\tC:#:32\n1.23\t1\t0.123\n-1.23\t-1\t-0.123\n0\t\\N\t0.9999\n"));

    text.clear();
    tabledump::dumpRecords(platform::paradox::Table(QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/fields/memo.db")), out);
    out.flush();
    EXPECT_TRUE(text.endsWith(QStringLiteral("2\t01234567890\\n\n")));
}
