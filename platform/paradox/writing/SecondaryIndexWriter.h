#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/writing/RegeneratedFile.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace platform::paradox {

class BlockChain;

/// Keeps one secondary index of a keyed table current: its data file (.Xnn
/// or .XGn: the indexed fields, the primary key and the block that holds the
/// record, in the order of the index's language driver) and its tree
/// (.Ynn/.YGn). Entries move one by one as records change, enter and leave
/// blocks, so a save writes only the index blocks they touch; only the
/// counts, links and blocks of the headers change.
class SecondaryIndexWriter
{
public:
    /// A table record as the index needs it.
    struct Source
    {
        const char *record = nullptr;
        int block = 0;
    };

    /// Opens the index data file at `path` of the table with these fields
    /// and primary key. Throws TableError.
    SecondaryIndexWriter(const QString &path, const QList<Field> &tableFields, int keyFieldCount);
    ~SecondaryIndexWriter();

    /// The index data and tree files for these records, each as whole bytes.
    [[nodiscard]] std::pair<QByteArray, QByteArray> build(const QList<Source> &records) const;

    /// Takes the table's records as they stand: an index file that holds
    /// exactly their entries is kept as it is and changed entry by entry from
    /// then on; any other is rebuilt with the next update().
    void attach(const BlockChain &table);
    /// A record entering (+1) or leaving (-1) a block of the table. Many
    /// changes at once (a bulk load) sort the index anew instead.
    void track(const char *record, int block, int delta);
    /// Whether update() has anything to write.
    [[nodiscard]] bool hasChanges() const { return mRebuild || !mPending.isEmpty(); }
    /// The writes that bring both files up to date with the tracked changes;
    /// call written() once applied.
    [[nodiscard]] QList<FileChange> update(const BlockChain &table);
    void written();

    [[nodiscard]] const QString &dataPath() const;
    [[nodiscard]] const QString &treePath() const { return mTree.path(); }

private:
    struct Layout;
    struct State;
    [[nodiscard]] QByteArray entryOf(const char *record, int block) const;
    [[nodiscard]] QByteArray sortedEntries(const QList<Source> &records) const;
    [[nodiscard]] qint64 search(const QByteArray &sortKey, bool after) const;
    [[nodiscard]] bool applyPending();

    RegeneratedFile mTree;
    std::unique_ptr<Layout> mLayout;
    std::unique_ptr<State> mState;
    QHash<QByteArray, int> mPending; ///< entries to add (> 0) or remove (< 0)
    bool mRebuild = true;
};

/// The secondary index data files (.Xnn, .XGn) beside a table.
[[nodiscard]] QStringList secondaryIndexFiles(const QString &tablePath);

} // namespace platform::paradox
