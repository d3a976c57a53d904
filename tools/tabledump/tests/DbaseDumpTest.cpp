/*
 * Writes a small dBase table to a temporary folder, marks one record deleted and compares the
 * whole dump with the expected text, covering the field line, each value format, escaping and
 * nulls.
 */
#include "platform/dbase/Table.h"
#include "tools/tabledump/TableDump.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using platform::dbase::Field;
using platform::dbase::Table;

TEST(TableDump, DbaseRecordsInTheCommonFormat)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("P0110.dbf"));
    const QList<Field> fields{{QStringLiteral("OWNER"), 'C', 20, 0}, {QStringLiteral("AREA"), 'N', 10, 2},
                              {QStringLiteral("CODE"), 'N', 4, 0}, {QStringLiteral("VALID"), 'L', 1, 0},
                              {QStringLiteral("SINCE"), 'D', 8, 0}};
    Table table = Table::create(path, fields,
                                {{QStringLiteral("Řeřicha\tŽluť"), 12.5, qint64(7), true, QDate(2012, 3, 5)},
                                 {QStringLiteral("gone"), 1.0, qint64(1), false, QDate(2000, 1, 1)},
                                 {QString(), QVariant(), QVariant(), QVariant(), QVariant()}});
    // Index 1 is the second row, whose text must be missing from the output.
    table.setDeleted(1, true);

    QString text;
    QTextStream out(&text);
    tabledump::dumpTable(path, out);
    out.flush();
    // The tab inside the name must appear escaped. In the last row the null text comes back as an
    // empty column, while the other four types give the null mark.
    EXPECT_EQ(text, QStringLiteral("#\tOWNER:C:20\tAREA:N:10\tCODE:N:4\tVALID:L:1\tSINCE:D:8\n"
                                   "Řeřicha\\tŽluť\t12.5\t7\ttrue\t2012-03-05\n"
                                   "\t\\N\t\\N\t\\N\t\\N\n"));
}
