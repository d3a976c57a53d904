#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Header.h"
#include "platform/paradox/format/Value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform::paradox {

class ParadoxFile;

/// A Paradox index tree: the primary index .PX of a keyed table, or the
/// .Ynn/.YGn tree over a secondary index's .Xnn/.XGn file. Each entry holds
/// the first key of the block it points to; level-1 entries point to blocks
/// of the indexed file, higher ones to blocks of the tree itself.
class IndexTree
{
public:
    struct Entry
    {
        QList<Value> key;
        int block = 0;  ///< block number in the indexed file or in the tree
        int count = 0;  ///< records under that block
        int hint = 0;   ///< third stored number, kept for writers
        int level = 0;  ///< 1 when `block` is a block of the indexed file
    };

    /// Reads the tree file; key texts decode with `codePage`. Throws TableError.
    IndexTree(const QString &path, int codePage);
    /// The tree from its bytes read already (`path` names them in errors).
    IndexTree(const QString &path, QByteArray bytes, int codePage);
    ~IndexTree();
    IndexTree(IndexTree &&) noexcept;
    IndexTree &operator=(IndexTree &&) noexcept;

    [[nodiscard]] const QString &path() const;
    [[nodiscard]] const Header &header() const;
    [[nodiscard]] const QList<Field> &keyFields() const;

    /// Every entry in stored order (by tree block, then within the block).
    [[nodiscard]] QList<Entry> entries() const;

    /// Blocks of the indexed file in key order.
    [[nodiscard]] QList<int> dataBlocks() const;

    /// The block of the indexed file where a key belongs: the one whose first
    /// key is the last not above it. `compareToKey(entryKey)` returns the
    /// entry key's order against the searched key. 0 for an empty tree.
    [[nodiscard]] int findDataBlock(const std::function<int(const QList<Value> &)> &compareToKey) const;

private:
    [[nodiscard]] const QList<Entry> &blockEntries(int number, int level) const;
    [[nodiscard]] QList<Entry> decodeBlock(int number) const;

    std::unique_ptr<ParadoxFile> mFile;
    int mCodePage = 0;
    // Decoded blocks, so that repeated searches decode each block once.
    mutable QHash<int, QList<Entry>> mDecoded;
    mutable std::optional<QList<int>> mDataBlocks;
};

} // namespace platform::paradox
