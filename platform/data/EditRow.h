#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <variant>
#include <vector>

namespace platform::data {

/// The row a cursor inserts or edits, each field held in the kind it was
/// fitted to: whole and real numbers and texts as they are, any other value
/// as a QVariant, NULL as nothing. Its room stays from row to row, so that a
/// long run of new rows allocates nothing per row for it; a storage takes
/// the fields as they are held (TableBackend::appendRow).
class EditRow
{
public:
    using Field = std::variant<std::monostate, qint64, double, QString, QVariant>;

    [[nodiscard]] qsizetype size() const { return qsizetype(mFields.size()); }
    /// `count` fields, all NULL.
    void reset(qsizetype count);
    /// The fields of a stored row, as its values hold them.
    void assign(const QVariantList &values);
    /// Another cursor added fields: they come NULL.
    void resize(qsizetype count) { mFields.resize(size_t(count)); }

    [[nodiscard]] const Field &at(int field) const { return mFields[size_t(field)]; }
    void set(int field, const QVariant &value) { mFields[size_t(field)] = held(value); }
    void setWhole(int field, qint64 value) { mFields[size_t(field)] = value; }
    void setReal(int field, double value) { mFields[size_t(field)] = value; }
    void setText(int field, const QString &text) { mFields[size_t(field)] = text; }

    /// A field as a QVariant, as it was set; NULL past the fields.
    [[nodiscard]] QVariant value(int field) const;
    [[nodiscard]] QVariantList values() const;

private:
    [[nodiscard]] static Field held(const QVariant &value);

    std::vector<Field> mFields;
};

} // namespace platform::data
