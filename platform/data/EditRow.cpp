/*
 * Holds a row's fields as variants and hands them back as QVariants. reset() or assign() gives the
 * row its size; held() then picks the variant's alternative by the type of an incoming QVariant,
 * and value() turns it back.
 */
#include "platform/data/EditRow.h"

namespace platform::data {

void EditRow::reset(qsizetype count)
{
    mFields.resize(size_t(count));
    // Resizing leaves the fields already there as they were, so each is cleared here.
    for (Field &field : mFields)
        field = std::monostate();
}

void EditRow::assign(const QVariantList &values)
{
    mFields.resize(size_t(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        mFields[size_t(i)] = held(values[i]);
}

EditRow::Field EditRow::held(const QVariant &value)
{
    // value() gives back a QVariant of the kind that was set, a null text
    // (not NULL) included.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return std::monostate();
    case QMetaType::LongLong:
        return *static_cast<const qint64 *>(value.constData());
    case QMetaType::Double:
        return *static_cast<const double *>(value.constData());
    case QMetaType::QString:
        return *static_cast<const QString *>(value.constData());
    // An int lands here too and stays an int, not widened to qint64.
    default:
        return value;
    }
}

QVariant EditRow::value(int field) const
{
    // Only this read checks the range; at() and the setters need a valid index.
    if (field < 0 || field >= size())
        return {};
    return std::visit(
        [](const auto &held) -> QVariant {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, QVariant>)
                return held;
            else
                return QVariant(held);
        },
        mFields[size_t(field)]);
}

QVariantList EditRow::values() const
{
    QVariantList values;
    values.reserve(size());
    for (int i = 0; i < size(); ++i)
        values.append(value(i));
    return values;
}

} // namespace platform::data
