#pragma once

#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/reading/Table.h"

#include <QStringList>

#include <memory>

namespace platform::paradox {

struct TableSnapshot;

/// A secondary index: its .Xnn/.XGn file, a table of the indexed fields, the
/// primary key (or record locator) and a block hint, stored in index order,
/// and its .Ynn/.YGn tree when present.
class SecondaryIndex
{
public:
    /// Opens the .Xnn or .XGn file named by `path`, with its tree, as they
    /// stand between commits of our writers. Throws TableError.
    explicit SecondaryIndex(const QString &path, int fallbackCodePage = 437);
    ~SecondaryIndex();

    [[nodiscard]] bool isComposite() const;
    /// Names of the table fields the index orders by, in their order.
    [[nodiscard]] QStringList indexedFields() const;
    /// The entries as a table, in their stored (index) order.
    [[nodiscard]] const Table &entries() const { return mEntries; }
    /// The tree over the entries; nullptr when the .Ynn/.YGn is missing.
    [[nodiscard]] const IndexTree *tree() const { return mTree.get(); }

private:
    SecondaryIndex(const TableSnapshot &files, int fallbackCodePage);

    Table mEntries;
    std::unique_ptr<IndexTree> mTree;
};

} // namespace platform::paradox
