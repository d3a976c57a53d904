#pragma once

#include "platform/paradox/writing/TableWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace platform::paradox::tests {

/// A temporary data folder with helpers for stand-like tables and copies of
/// the real tables (which are never written in place).
class WriterFixture : public ::testing::Test
{
public:
    QTemporaryDir temporary;
    QDir dir{temporary.path()};

    /// A keyed Czech table with every field type the stand tables use (the
    /// memos short enough for the record).
    QString createStandTable(const QString &name)
    {
        const QString path = dir.filePath(name);
        TableWriter::create(path, {{{QStringLiteral("Kod"), FieldType::Alpha, 20, 0},
                                    {QStringLiteral("Nazev"), FieldType::Alpha, 40, 0},
                                    {QStringLiteral("Plocha"), FieldType::Number, 8, 0},
                                    {QStringLiteral("Pocet"), FieldType::Short, 2, 0},
                                    {QStringLiteral("Cislo"), FieldType::Long, 4, 0},
                                    {QStringLiteral("Datum"), FieldType::Date, 4, 0},
                                    {QStringLiteral("Platny"), FieldType::Logical, 1, 0},
                                    {QStringLiteral("Castka"), FieldType::Currency, 8, 0},
                                    {QStringLiteral("Zmena"), FieldType::Timestamp, 8, 0},
                                    {QStringLiteral("Poznamka"), FieldType::Memo, 50, 0}},
                                   1});
        return path;
    }

    /// Rows for the stand table; with `nulls` some fields are empty.
    static QList<QList<Value>> standRows(bool nulls = true)
    {
        const QStringList keys{QStringLiteral("hrad"),  QStringLiteral("chata"), QStringLiteral("čáp"),
                               QStringLiteral("cibule"), QStringLiteral("Žďár"), QStringLiteral("řeka"),
                               QStringLiteral("zámek"), QStringLiteral("Chrudim"), QStringLiteral("ide")};
        QList<QList<Value>> rows;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const bool empty = nulls && i % 3 == 1;
            rows.append(QList<Value>{Value(keys[i]), empty ? Value() : Value(QStringLiteral("Porost „%1“ – smrk ztepilý").arg(i)),
                         empty ? Value() : Value(12.5 * double(i) - 3.25), Value(qint64(i * 100 - 300)),
                         Value(qint64(i) * 1000000 - 2), empty ? Value() : Value(QDate(1998, 3, int(i) + 1)),
                         Value(i % 2 == 0), Value(double(i) * 0.01 + 1.5),
                         empty ? Value() : Value(QDateTime(QDate(2001, 12, 31), QTime(23, 59, int(i)), QTimeZone::utc())),
                         empty ? Value() : Value(QStringLiteral("Žluťoučký kůň č. %1").arg(i))});
        }
        return rows;
    }

    /// A writable copy of a real table and its companion files.
    QString copyCorpusTable(const QString &relative)
    {
        const QFileInfo source(QStringLiteral(SUITE_CORPUS_DIR "/paradox/") + relative);
        const QString base = source.completeBaseName() + QLatin1Char('.');
        for (const QString &name : source.dir().entryList(QDir::Files)) {
            if (!name.startsWith(base, Qt::CaseInsensitive))
                continue;
            const QString target = dir.filePath(name);
            QFile::remove(target);
            EXPECT_TRUE(QFile::copy(source.dir().filePath(name), target));
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
        return dir.filePath(source.fileName());
    }

    /// An empty table with a secondary index and a memo: the corpus's
    /// customer table (key: an auto-increment number; index: the city, under
    /// an international driver; a memo with a 100-byte leader), its index
    /// files copied beside it (the writer brings them up to date).
    QString createIndexedTable(const QString &name)
    {
        const QString source = QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/db/CUSTOMER.");
        const QString path = dir.filePath(name + QStringLiteral(".DB"));
        TableWriter::createFromTemplate(path, source + QStringLiteral("DB"));
        for (const QString &extension : {QStringLiteral("X06"), QStringLiteral("Y06")}) {
            const QString target = dir.filePath(name + QLatin1Char('.') + extension);
            EXPECT_TRUE(QFile::copy(source + extension, target));
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
        return path;
    }

    /// A row of the indexed table.
    static QList<Value> customer(qint64 key, const QString &city, const Value &comments = Value())
    {
        return {Value(key), Value(QStringLiteral("Jan")), Value(QStringLiteral("Novák %1").arg(key)), Value(),
                Value(), Value(city), Value(QStringLiteral("CA")), Value(), comments, Value(QDate(2001, 1, 1).addDays(key))};
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

} // namespace platform::paradox::tests
