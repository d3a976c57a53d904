#include "platform/paradox/reading/SecondaryIndex.h"

#include "platform/paradox/format/TableError.h"
#include "platform/paradox/reading/TableSnapshot.h"

#include <QDir>
#include <QFileInfo>

namespace platform::paradox {

namespace {

/// The tree file's extension beside an index data file: .X06 -> .Y06, .XG0 -> .YG0.
QString treeExtension(const QString &dataPath)
{
    QString extension = QFileInfo(dataPath).suffix();
    if (!extension.isEmpty())
        extension[0] = QLatin1Char('Y');
    return extension;
}

} // namespace

SecondaryIndex::SecondaryIndex(const QString &path, int fallbackCodePage)
    : SecondaryIndex(readTableFiles(path, [&](const QByteArray &) { return QStringList{treeExtension(path)}; }), fallbackCodePage)
{
}

SecondaryIndex::SecondaryIndex(const TableSnapshot &files, int fallbackCodePage)
    : mEntries(TableSnapshot{files.main, {}}, fallbackCodePage)
{
    const QString &path = files.main.path;
    const FileKind kind = mEntries.header().kind;
    if (kind == FileKind::KeyedTable || kind == FileKind::Table)
        throw TableError(path, QStringLiteral("a table, not a secondary index"));
    if (indexedFields().isEmpty())
        throw TableError(path, QStringLiteral("secondary index without indexed fields"), 0x15);
    const auto tree = files.companions.constFind(treeExtension(path).toUpper());
    if (tree != files.companions.cend())
        mTree = std::make_unique<IndexTree>(tree->path, tree->bytes, mEntries.codePage());
}

SecondaryIndex::~SecondaryIndex() = default;

bool SecondaryIndex::isComposite() const
{
    const FileKind kind = mEntries.header().kind;
    return kind == FileKind::CompositeData || kind == FileKind::MaintainedCompositeData;
}

QStringList SecondaryIndex::indexedFields() const
{
    // A composite index counts its fields in the header; a single-field one
    // stores the table's field number there instead.
    const int count = isComposite() ? mEntries.header().indexFieldNumber : 1;
    QStringList names;
    for (int i = 0; i < count && i < mEntries.fields().size(); ++i)
        names.append(mEntries.fields()[i].name);
    return names;
}

} // namespace platform::paradox
