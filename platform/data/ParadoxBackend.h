#pragma once

#include "platform/data/TableBackend.h"

#include <memory>

namespace platform::paradox {
class Table;
}

namespace platform::data {

/// A Paradox table through our Paradox engine. Keys order by the collation
/// of the table's language driver, as the primary index does. The engine
/// reads only for now: every change is refused with a clear error.
class ParadoxBackend : public TableBackend
{
public:
    /// Opens the table; throws paradox::TableError.
    explicit ParadoxBackend(const QString &path);
    ~ParadoxBackend() override;

    [[nodiscard]] QString path() const override;
    [[nodiscard]] const FieldDefs &fields() const override { return mFields; }
    [[nodiscard]] int slotCount() const override;
    [[nodiscard]] bool isDeleted(int) const override { return false; }
    [[nodiscard]] QVariantList row(int slot) const override;
    [[nodiscard]] int primaryKeyFieldCount() const override;
    [[nodiscard]] int compareText(QStringView a, QStringView b) const override;

    [[nodiscard]] bool isWritable() const override { return false; }
    [[nodiscard]] QString readOnlyReason() const override;
    int append(const QVariantList &values) override;
    void update(int slot, const QVariantList &values) override;
    void remove(int slot) override;
    void empty() override;
    void addField(const FieldDef &field) override;

private:
    [[noreturn]] void refuseWrite() const;

    std::unique_ptr<paradox::Table> mTable;
    FieldDefs mFields;
};

} // namespace platform::data
