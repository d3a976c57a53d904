#include "platform/paradox/SecondaryIndex.h"

#include "platform/paradox/TableError.h"

#include <QDir>
#include <QFileInfo>

namespace platform::paradox {

namespace {

/// The tree file of an index data file: .X06 -> .Y06, .XG0 -> .YG0, in
/// whatever case the folder holds it.
QString treePath(const QString &dataPath)
{
    const QFileInfo info(dataPath);
    QString extension = info.suffix();
    if (extension.isEmpty())
        return {};
    extension[0] = extension[0].isUpper() ? QLatin1Char('Y') : QLatin1Char('y');
    const QString wanted = info.completeBaseName() + QLatin1Char('.') + extension;
    const QDir dir = info.absoluteDir();
    for (const QString &name : dir.entryList(QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

} // namespace

SecondaryIndex::SecondaryIndex(const QString &path, int fallbackCodePage)
    : mEntries(path, fallbackCodePage)
{
    const FileKind kind = mEntries.header().kind;
    if (kind == FileKind::KeyedTable || kind == FileKind::Table)
        throw TableError(path, QStringLiteral("a table, not a secondary index"));
    if (indexedFields().isEmpty())
        throw TableError(path, QStringLiteral("secondary index without indexed fields"), 0x15);
    const QString tree = treePath(path);
    if (!tree.isEmpty())
        mTree = std::make_unique<IndexTree>(tree, mEntries.codePage());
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
