/*
 * Keeps the rows in a vector indexed by slot, where an empty optional marks a deleted row.
 * remove() leaves the slot in place, so the other rows keep their numbers until empty() clears
 * them all.
 */
#include "platform/data/MemoryBackend.h"

namespace platform::data {

MemoryBackend::MemoryBackend(QString name, FieldDefs fields, int primaryKeyFieldCount, TextOrder textOrder)
    : mName(std::move(name))
    , mFields(std::move(fields))
    , mPrimaryKeyFieldCount(primaryKeyFieldCount)
    , mTextOrder(std::move(textOrder))
{
}

int MemoryBackend::slotCount() const
{
    return int(mRows.size());
}

bool MemoryBackend::isDeleted(int slot) const
{
    return !mRows.at(size_t(slot)).has_value();
}

QVariantList MemoryBackend::row(int slot) const
{
    // A deleted slot gives an empty list; a slot out of range throws.
    return mRows.at(size_t(slot)).value_or(QVariantList());
}

int MemoryBackend::compareText(QStringView a, QStringView b) const
{
    return mTextOrder ? mTextOrder(a, b) : TableBackend::compareText(a, b);
}

int MemoryBackend::append(QVariantList &&values)
{
    mRows.emplace_back(std::move(values));
    return int(mRows.size()) - 1;
}

bool MemoryBackend::update(int slot, const QVariantList &values)
{
    mRows.at(size_t(slot)) = values;
    return true;
}

void MemoryBackend::remove(int slot)
{
    mRows.at(size_t(slot)).reset();
}

void MemoryBackend::empty()
{
    mRows.clear();
}

// Added fields come as invalid QVariants, and surplus values are cut from the end. Deleted slots
// stay as they are, so no row moves.
bool MemoryBackend::restructure(const FieldDefs &fields)
{
    for (std::optional<QVariantList> &row : mRows)
        if (row)
            row->resize(fields.size());
    mFields = fields;
    return true;
}

} // namespace platform::data
