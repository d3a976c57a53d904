// libFuzzer target: index files beside an intact table. The first input
// byte picks the table (the customer table of the corpus with its
// single-field secondary index, or the area codes with their composite one)
// and the index file (.PX, the index data file or its tree); the rest of the
// input becomes that file. Reading the table in key order, searching it,
// reading the secondary index and opening the table for writing, with one
// change committed, must give values or a TableError, never a crash.

#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/reading/SecondaryIndex.h"
#include "platform/paradox/reading/Table.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using namespace platform::paradox;

struct Family
{
    const char *name;
    const char *index; // extension of the secondary index data file
};

constexpr Family kFamilies[] = {{"CUSTOMER", "X06"}, {"AREACODES", "XG0"}};

/// The files of both tables as the corpus holds them, read once.
const QHash<QString, QByteArray> &pristine()
{
    static const QHash<QString, QByteArray> files = [] {
        QHash<QString, QByteArray> result;
        const QDir corpus(QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/db"));
        for (const Family &family : kFamilies)
            for (const QString &name : corpus.entryList({QLatin1String(family.name) + QStringLiteral(".*")}, QDir::Files)) {
                QFile file(corpus.filePath(name));
                if (file.open(QIODevice::ReadOnly))
                    result.insert(name, file.readAll());
            }
        return result;
    }();
    return files;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void exercise(const QString &table, const QString &index)
{
    try {
        const Table t(table);
        const QList<qint64> order = t.keyOrder();
        for (qint64 position : order)
            (void)t.record(position);
        if (t.recordCount() > 0) {
            const QList<Value> last = t.record(t.recordCount() - 1);
            (void)t.findNearest(last.mid(0, t.header().keyFieldCount));
            (void)t.findKey(last.mid(0, 1));
        }
    } catch (const TableError &) {
    }
    try {
        const SecondaryIndex secondary(index);
        for (qint64 i = 0; i < secondary.entries().recordCount(); ++i)
            (void)secondary.entries().record(i);
        if (secondary.tree()) {
            (void)secondary.tree()->entries();
            (void)secondary.tree()->dataBlocks();
        }
    } catch (const TableError &) {
    }
    try {
        TableWriter writer(table);
        if (writer.recordCount() > 0) {
            QList<Value> row = writer.record(0);
            writer.update(0, row);
            writer.remove(writer.recordCount() - 1);
        }
        writer.commit();
    } catch (const TableError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir dir;
    const Family &family = kFamilies[data[0] & 1];
    const QString table = dir.filePath(QLatin1String(family.name) + QStringLiteral(".DB"));
    const QString index = dir.filePath(QLatin1String(family.name) + QLatin1Char('.') + QLatin1String(family.index));
    QString tree = index;
    tree[tree.size() - 3] = QLatin1Char('Y');
    const QString fuzzed = QStringList{dir.filePath(QLatin1String(family.name) + QStringLiteral(".PX")), index, tree}[(data[0] >> 1) % 3];

    for (auto it = pristine().cbegin(); it != pristine().cend(); ++it)
        if (it.key().startsWith(QLatin1String(family.name) + QLatin1Char('.')))
            writeFile(dir.filePath(it.key()), it.value());
    writeFile(fuzzed, QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    exercise(table, index);
    return 0;
}
