#pragma once

#include "platform/data/Database.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Table.h"

#include <QTemporaryDir>

#include <memory>

namespace platform::data::test {

/// Which storage a case runs on.
enum class Kind { Memory, Dbase, Paradox };

[[nodiscard]] inline const char *kindName(Kind kind)
{
    return kind == Kind::Memory ? "memory" : kind == Kind::Dbase ? "dBase" : "Paradox";
}

/// A temporary folder with a database over it; the corpus files a test needs
/// are copied in, never used in place.
class Folder
{
public:
    Folder();
    [[nodiscard]] QString path() const { return mDir.path(); }
    [[nodiscard]] Database &database() { return *mDatabase; }
    /// Copies a corpus file (relative to the corpus folder) into the folder
    /// and returns its name there.
    QString copyCorpus(const QString &relative);

private:
    QTemporaryDir mDir;
    std::unique_ptr<Database> mDatabase;
};

/// A writable table of these fields holding these rows, in memory or as a
/// dBase or Paradox file in `folder`; a Paradox table is keyed on its first
/// `keyFieldCount` fields.
[[nodiscard]] std::unique_ptr<Table> makeTable(Kind kind, Folder &folder, const QString &name,
                                               const FieldDefs &fields, const QList<QVariantList> &rows,
                                               int keyFieldCount = 0);

/// Appends a row through the cursor and posts it.
void appendRow(Table &table, const QVariantList &values);

/// Every row the cursor shows, from first to last.
[[nodiscard]] QList<QVariantList> walk(Table &table);

} // namespace platform::data::test
