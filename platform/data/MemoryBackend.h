#pragma once

#include "platform/data/TableBackend.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform::data {

/// Orders two texts: negative, zero or positive.
using TextOrder = std::function<int(QStringView, QStringView)>;

/// A table held in memory only, for tests of higher layers and for work
/// tables. Texts order by their UTF-16 code units unless a text order is given.
class MemoryBackend : public TableBackend
{
public:
    MemoryBackend(QString name, FieldDefs fields, int primaryKeyFieldCount = 0,
                  TextOrder textOrder = {});

    [[nodiscard]] QString path() const override { return mName; }
    [[nodiscard]] const FieldDefs &fields() const override { return mFields; }
    [[nodiscard]] int slotCount() const override;
    [[nodiscard]] bool isDeleted(int slot) const override;
    [[nodiscard]] QVariantList row(int slot) const override;
    [[nodiscard]] int primaryKeyFieldCount() const override { return mPrimaryKeyFieldCount; }
    [[nodiscard]] int compareText(QStringView a, QStringView b) const override;

    [[nodiscard]] bool isWritable() const override { return true; }
    int append(QVariantList &&values) override;
    bool update(int slot, const QVariantList &values) override;
    void remove(int slot) override;
    void empty() override;
    bool restructure(const FieldDefs &fields) override;

private:
    QString mName;
    FieldDefs mFields;
    int mPrimaryKeyFieldCount;
    TextOrder mTextOrder;
    std::vector<std::optional<QVariantList>> mRows;
};

} // namespace platform::data
