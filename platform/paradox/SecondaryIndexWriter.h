#pragma once

#include "platform/paradox/FieldType.h"
#include "platform/paradox/RegeneratedFile.h"

#include <QList>
#include <QString>

#include <memory>

namespace platform::paradox {

/// Rebuilds one secondary index of a keyed table: its data file (.Xnn or
/// .XGn: the indexed fields, the primary key and the record's block number,
/// in the order of the index's language driver) and its tree (.Ynn/.YGn).
/// Only the counts, links and blocks of their headers change.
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
    /// The writes that bring both files up to date; call written() once applied.
    [[nodiscard]] QList<FileChange> update(const QList<Source> &records);
    void written();

    /// Whether two versions of a table record differ in a field the index holds.
    [[nodiscard]] bool differs(const char *a, const char *b) const;

    [[nodiscard]] const QString &dataPath() const { return mData.path(); }
    [[nodiscard]] const QString &treePath() const { return mTree.path(); }

private:
    struct Layout;
    RegeneratedFile mData;
    RegeneratedFile mTree;
    std::unique_ptr<Layout> mLayout;
};

/// The secondary index data files (.Xnn, .XGn) beside a table.
[[nodiscard]] QStringList secondaryIndexFiles(const QString &tablePath);

} // namespace platform::paradox
