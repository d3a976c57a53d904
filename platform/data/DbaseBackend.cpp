/*
 * Maps dBase field kinds to FieldDef and back, and serves a table's rows by slot from decoded
 * records. Reads go through record(), which decodes a slot on first use and keeps the result in
 * mRecords; isDeleted() and row() both take their answer from there. Changes go to mTable first
 * and then clear or add the slot's entry, so mRecords has to keep one entry per slot. empty() and
 * restructure() both end in rewrite(), which replaces the table and drops what was decoded.
 */
#include "platform/data/DbaseBackend.h"

#include "platform/data/DataError.h"
#include "platform/dbase/Table.h"
#include "platform/text/CodePage.h"

#include <cstring>

namespace platform::data {

namespace {

FieldDef fieldDef(const dbase::Field &field)
{
    switch (field.type) {
    case 'N':
        // The decimals alone decide the kind: N 11,0 comes out as an Integer of size 11, N 20,6 as
        // a Float.
        return {field.name, field.decimals == 0 ? FieldType::Integer : FieldType::Float, field.length,
                field.decimals};
    case 'F':
        return {field.name, FieldType::Float, field.length, field.decimals};
    case 'L':
        return {field.name, FieldType::Boolean, 0, 0};
    case 'D':
        return {field.name, FieldType::Date, 0, 0};
    case 'M':
        return {field.name, FieldType::Memo, 0, 0};
    default:
        return {field.name, FieldType::String, field.length, 0};
    }
}

dbase::Field dbaseField(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::String:
        return {field.name, 'C', field.size, 0};
    case FieldType::Integer:
        // Without a width the field gets 11 characters, enough for -2147483648 with its sign.
        return {field.name, 'N', field.size > 0 ? field.size : 11, 0};
    case FieldType::Float:
        // The default of 20 with 6 decimals leaves 13 characters before the point, a minus sign
        // included.
        return field.size > 0 ? dbase::Field{field.name, 'N', field.size, field.decimals}
                              : dbase::Field{field.name, 'N', 20, 6};
    case FieldType::Boolean:
        return {field.name, 'L', 1, 0};
    case FieldType::Date:
        return {field.name, 'D', 8, 0};
    case FieldType::Memo:
        return {field.name, 'M', 10, 0};
    // Time, DateTime and Bytes end here. The fields are converted before Table::create() is
    // called, so the throw comes before a table is written.
    default:
        throw DataError(QStringLiteral("field %1: a dBase table has no field of this kind").arg(field.name));
    }
}

FieldDefs fieldDefs(const dbase::Table &table)
{
    FieldDefs defs;
    for (const dbase::Field &field : table.fields())
        defs.append(fieldDef(field));
    return defs;
}

QList<dbase::Field> dbaseFields(const FieldDefs &fields)
{
    QList<dbase::Field> result;
    for (const FieldDef &field : fields)
        result.append(dbaseField(field));
    return result;
}

} // namespace

// mFields is filled from *mTable, so mTable must stay declared before it in the class. mRecords
// starts with an empty entry for each slot: nothing is decoded yet.
DbaseBackend::DbaseBackend(std::unique_ptr<dbase::Table> table)
    : mTable(std::move(table))
    , mFields(fieldDefs(*mTable))
    , mRecords(size_t(mTable->recordCount()))
{
}

DbaseBackend::DbaseBackend(const QString &path, bool writable)
    : DbaseBackend(std::make_unique<dbase::Table>(
          dbase::Table::open(path, writable ? dbase::Table::Mode::ReadWrite : dbase::Table::Mode::ReadOnly)))
{
}

std::unique_ptr<DbaseBackend> DbaseBackend::create(const QString &path, const FieldDefs &fields,
                                                   const dbase::CreateOptions &options)
{
    auto table = std::make_unique<dbase::Table>(dbase::Table::create(path, dbaseFields(fields), {}, options));
    // The constructor that takes a table is private, so make_unique could not call it.
    return std::unique_ptr<DbaseBackend>(new DbaseBackend(std::move(table)));
}

DbaseBackend::~DbaseBackend() = default;

QString DbaseBackend::path() const
{
    return mTable->path();
}

int DbaseBackend::slotCount() const
{
    return mTable->recordCount();
}

const dbase::Record &DbaseBackend::record(int slot) const
{
    // at() throws for a slot out of range; a negative one becomes a huge size_t and throws too.
    // The reference returned lasts only until the slot is reset or mRecords is resized or
    // refilled.
    std::optional<dbase::Record> &cached = mRecords.at(size_t(slot));
    if (!cached) {
        cached = mTable->record(slot);
        showWarnings(mTable->warnings());
    }
    return *cached;
}

bool DbaseBackend::isDeleted(int slot) const
{
    return record(slot).deleted;
}

// A deleted row still gives its values here, so a caller that wants live rows asks isDeleted()
// first, as restructure() does.
QVariantList DbaseBackend::row(int slot) const
{
    return record(slot).values;
}

int DbaseBackend::compareText(QStringView a, QStringView b) const
{
    const int codePage = mTable->codePage();
    // A searched text may hold a character the code page lacks; it then
    // orders by its characters, which cannot match a stored key anyway.
    if (!text::canEncode(codePage, a) || !text::canEncode(codePage, b))
        return a.compare(b);
    const QByteArray x = text::encode(codePage, a);
    const QByteArray y = text::encode(codePage, b);
    // memcmp takes bytes as unsigned, so codes above 127 come after ASCII. When the common length
    // is equal the shorter text goes first: for "AB" and "ABC" the result is 0 - 1 = -1.
    const int order = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
    return order != 0 ? order : int(x.size() > y.size()) - int(x.size() < y.size());
}

bool DbaseBackend::isWritable() const
{
    return mTable->isWritable();
}

QString DbaseBackend::readOnlyReason() const
{
    const QString reason = mTable->readOnlyReason();
    return reason.isEmpty() ? TableBackend::readOnlyReason() : reason;
}

int DbaseBackend::append(QVariantList &&values)
{
    const int slot = mTable->append(values);
    // The new entry is left empty, so the first read decodes the row as the table stored it, not
    // as it was given.
    mRecords.resize(size_t(slot) + 1);
    return slot;
}

bool DbaseBackend::update(int slot, const QVariantList &values)
{
    mTable->update(slot, values);
    mRecords.at(size_t(slot)).reset();
    return true;
}

void DbaseBackend::remove(int slot)
{
    mTable->setDeleted(slot, true);
    mRecords.at(size_t(slot)).reset();
}

// The path, driver and memo layout are taken from the old table before it is replaced. empty()
// passes mFields itself as `fields`, so mFields may change only after the table has been created
// from it.
void DbaseBackend::rewrite(const FieldDefs &fields, const QList<QVariantList> &rows)
{
    dbase::CreateOptions options;
    options.languageDriver = mTable->languageDriver();
    options.dBase4Memo = mTable->version() == dbase::VersionDBase4Memo;
    const QString path = mTable->path();
    *mTable = dbase::Table::create(path, dbaseFields(fields), rows, options);
    // Read back from the new table, since defaults may have been filled in: an Integer of size 0
    // returns with size 11.
    mFields = fieldDefs(*mTable);
    mRecords.assign(size_t(mTable->recordCount()), std::nullopt);
}

void DbaseBackend::empty()
{
    rewrite(mFields, {});
}

bool DbaseBackend::restructure(const FieldDefs &fields)
{
    // The live rows are all gathered in memory first, because rewrite() replaces the table they
    // are read from.
    QList<QVariantList> rows;
    for (int slot = 0; slot < slotCount(); ++slot)
        if (!isDeleted(slot)) {
            QVariantList values = row(slot);
            // Fields match by position: going from 3 to 5 fields adds two NULLs at the end, going
            // to 2 cuts the last value off.
            values.resize(fields.size());
            rows.append(values);
        }
    rewrite(fields, rows); // deleted rows are left out: slots move
    return false;
}

} // namespace platform::data
