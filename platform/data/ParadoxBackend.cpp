#include "platform/data/ParadoxBackend.h"

#include "platform/data/DataError.h"
#include "platform/paradox/LanguageDriver.h"
#include "platform/paradox/Table.h"

namespace platform::data {

namespace {

using paradox::FieldType;

FieldDef fieldDef(const paradox::Field &field)
{
    switch (field.type) {
    case FieldType::Alpha:
        return {field.name, data::FieldType::String, field.size, 0};
    case FieldType::Date:
        return {field.name, data::FieldType::Date, 0, 0};
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoIncrement:
        return {field.name, data::FieldType::Integer, 0, 0};
    case FieldType::Currency:
    case FieldType::Number:
        return {field.name, data::FieldType::Float, 0, 0};
    case FieldType::Bcd:
        return {field.name, data::FieldType::Float, 0, field.decimals};
    case FieldType::Logical:
        return {field.name, data::FieldType::Boolean, 0, 0};
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        return {field.name, data::FieldType::Memo, 0, 0};
    case FieldType::Time:
        return {field.name, data::FieldType::Time, 0, 0};
    case FieldType::Timestamp:
        return {field.name, data::FieldType::DateTime, 0, 0};
    default:
        return {field.name, data::FieldType::Bytes, 0, 0};
    }
}

QVariant toVariant(const paradox::Value &value)
{
    return std::visit(
        [](const auto &stored) -> QVariant {
            if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, std::monostate>)
                return {};
            else
                return QVariant::fromValue(stored);
        },
        value.storage());
}

} // namespace

ParadoxBackend::ParadoxBackend(const QString &path)
    : mTable(std::make_unique<paradox::Table>(path))
{
    for (const paradox::Field &field : mTable->fields())
        mFields.append(fieldDef(field));
}

ParadoxBackend::~ParadoxBackend() = default;

QString ParadoxBackend::path() const
{
    return mTable->path();
}

int ParadoxBackend::slotCount() const
{
    return int(mTable->recordCount());
}

QVariantList ParadoxBackend::row(int slot) const
{
    QVariantList values;
    const QList<paradox::Value> record = mTable->record(slot);
    values.reserve(record.size());
    for (const paradox::Value &value : record)
        values.append(toVariant(value));
    return values;
}

int ParadoxBackend::primaryKeyFieldCount() const
{
    return mTable->isKeyed() ? mTable->header().keyFieldCount : 0;
}

int ParadoxBackend::compareText(QStringView a, QStringView b) const
{
    const paradox::LanguageDriver *driver = mTable->languageDriver();
    return paradox::compareText(driver ? driver->collation : paradox::Collation::Ascii, mTable->codePage(), a,
                                b);
}

QString ParadoxBackend::readOnlyReason() const
{
    return QStringLiteral("writing Paradox tables is not available yet");
}

void ParadoxBackend::refuseWrite() const
{
    throw DataError(QStringLiteral("%1: %2").arg(path(), readOnlyReason()));
}

int ParadoxBackend::append(const QVariantList &)
{
    refuseWrite();
}

void ParadoxBackend::update(int, const QVariantList &)
{
    refuseWrite();
}

void ParadoxBackend::remove(int)
{
    refuseWrite();
}

void ParadoxBackend::empty()
{
    refuseWrite();
}

void ParadoxBackend::addField(const FieldDef &)
{
    refuseWrite();
}

} // namespace platform::data
