#pragma once

#include "platform/data/TableBackend.h"

#include "platform/dbase/Table.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::data {

/// A dBase table (.dbf with its .dbt memo) through our dBase engine. Every
/// change is written to the file at once; a deleted row keeps its slot as a
/// record with the deleted mark. Rows are decoded once and kept: nothing else
/// writes the folder while we have it open. Texts order by their bytes in the
/// table's code page.
class DbaseBackend : public TableBackend
{
public:
    /// Opens an existing table; throws dbase::DbaseError.
    DbaseBackend(const QString &path, bool writable);
    /// Writes a new empty table with these fields, replacing any of that name.
    /// Throws DataError for a field dBase cannot hold.
    static std::unique_ptr<DbaseBackend> create(const QString &path, const FieldDefs &fields,
                                                const dbase::CreateOptions &options);
    ~DbaseBackend() override;

    [[nodiscard]] QString path() const override;
    [[nodiscard]] const FieldDefs &fields() const override { return mFields; }
    [[nodiscard]] int slotCount() const override;
    [[nodiscard]] bool isDeleted(int slot) const override;
    [[nodiscard]] QVariantList row(int slot) const override;
    [[nodiscard]] int compareText(QStringView a, QStringView b) const override;

    [[nodiscard]] bool isWritable() const override;
    [[nodiscard]] QString readOnlyReason() const override;
    int append(QVariantList &&values) override;
    bool update(int slot, const QVariantList &values) override;
    void remove(int slot) override;
    void empty() override;
    bool restructure(const FieldDefs &fields) override;

private:
    explicit DbaseBackend(std::unique_ptr<dbase::Table> table);
    /// Writes the table anew with these fields and rows, keeping its language
    /// driver and memo layout.
    void rewrite(const FieldDefs &fields, const QList<QVariantList> &rows);

    [[nodiscard]] const dbase::Record &record(int slot) const;

    std::unique_ptr<dbase::Table> mTable;
    FieldDefs mFields;
    mutable std::vector<std::optional<dbase::Record>> mRecords;
};

} // namespace platform::data
