#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/reading/Table.h"
#include "platform/paradox/format/TableError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

using namespace platform::paradox;

namespace {

QByteArray corpusBytes(const char *relative)
{
    QFile file(QStringLiteral(SUITE_CORPUS_DIR "/paradox/") + QLatin1String(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void put16(QByteArray &bytes, qsizetype at, quint16 value) { qToLittleEndian(value, bytes.data() + at); }

void readEverything(const QString &path)
{
    const Table table(path);
    for (qint64 i = 0; i < table.recordCount(); ++i)
        (void)table.record(i);
    (void)table.keyOrder();
}

} // namespace

TEST(ParadoxCorruption, DamagedFilesGiveAnErrorNamingTheFile)
{
    // AREACODE.DB: 2048-byte header, 4 blocks of 2048 bytes, 135 records.
    struct Case
    {
        const char *name;
        std::function<void(QByteArray &)> damage;
    };
    const QList<Case> cases{
        {"empty file", [](QByteArray &b) { b.clear(); }},
        {"cut inside the header", [](QByteArray &b) { b.truncate(100); }},
        {"cut after the header", [](QByteArray &b) { b.truncate(2048); }},
        {"cut inside the last block", [](QByteArray &b) { b.truncate(2048 + 3 * 2048 + 20); }},
        {"record count raised", [](QByteArray &b) { qToLittleEndian<quint32>(136, b.data() + 0x06); }},
        {"record count huge", [](QByteArray &b) { qToLittleEndian<quint32>(0x7FFFFFFF, b.data() + 0x06); }},
        {"block count raised", [](QByteArray &b) { put16(b, 0x0C, 0xFFFF); }},
        {"first block out of range", [](QByteArray &b) { put16(b, 0x0E, 200); }},
        {"block link out of range", [](QByteArray &b) { put16(b, 2048, 999); }},
        {"block links in a loop", [](QByteArray &b) { put16(b, 2048 + 2048, 1); }},
        {"block record bytes huge", [](QByteArray &b) { put16(b, 2048 + 4, 0x7FF0); }},
        {"record size zero", [](QByteArray &b) { put16(b, 0x00, 0); }},
        {"record size changed", [](QByteArray &b) { put16(b, 0x00, 57); }},
        {"header size beyond the file", [](QByteArray &b) { put16(b, 0x02, 0xFFFF); }},
        {"field count huge", [](QByteArray &b) { put16(b, 0x21, 0x7FFF); }},
        {"field count zero", [](QByteArray &b) { put16(b, 0x21, 0); }},
        {"key count above field count", [](QByteArray &b) { put16(b, 0x23, 9); }},
        {"unknown field type", [](QByteArray &b) { b[0x78] = char(0x33); }},
        {"block size code zero", [](QByteArray &b) { b[0x05] = 0; }},
        {"unknown version", [](QByteArray &b) { b[0x39] = 99; }},
        {"unknown file type", [](QByteArray &b) { b[0x04] = 42; }},
        {"index tree instead of table", [](QByteArray &b) { b[0x04] = 1; }},
    };
    const QByteArray original = corpusBytes("paradoxdriver/db/AREACODE.DB");
    ASSERT_FALSE(original.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("AREACODE.DB"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = original;
        c.damage(bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            readEverything(path);
            ADD_FAILURE() << "no error";
        } catch (const TableError &error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_NE(QString::fromUtf8(error.what()).indexOf(path), -1);
        }
    }
}

TEST(ParadoxCorruption, MissingFileIsAnError)
{
    EXPECT_THROW(Table(QStringLiteral("/nonexistent/NOTHERE.DB")), TableError);
}

TEST(ParadoxCorruption, HeaderAloneGivesTheLayoutAndRefusesBlocks)
{
    const QByteArray original = corpusBytes("paradoxdriver/db/AREACODE.DB");
    ASSERT_FALSE(original.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AREACODE.DB"));
    const auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write(original);
    const Table whole(path);
    const ParadoxFile header = ParadoxFile::readHeader(path);
    EXPECT_EQ(header.header().recordCount, 135);
    EXPECT_EQ(header.header().raw, whole.header().raw);
    ASSERT_EQ(header.fields().size(), whole.fields().size());
    for (qsizetype i = 0; i < whole.fields().size(); ++i)
        EXPECT_EQ(header.fields()[i].name, whole.fields()[i].name);
    EXPECT_THROW((void)header.block(1), TableError);
    EXPECT_THROW((void)header.chain(), TableError);

    // The records are not read: a file cut after its header still shows its
    // layout; a damaged header is refused as a whole read refuses it.
    write(original.left(2048));
    EXPECT_EQ(ParadoxFile::readHeader(path).fields().size(), whole.fields().size());
    for (const QByteArray &damaged : {QByteArray(), original.left(100), original.left(0x58)}) {
        write(damaged);
        EXPECT_THROW((void)ParadoxFile::readHeader(path), TableError);
    }
    EXPECT_THROW((void)ParadoxFile::readHeader(dir.filePath(QStringLiteral("NOTHERE.DB"))), TableError);
}
