#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Header.h"
#include "platform/paradox/format/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

namespace platform::paradox {

struct LanguageDriver;
struct TableSnapshot;

/// A Paradox table (.DB, or the .Xnn/.XGn data file of a secondary index)
/// opened read-only. Records are addressed by their position in physical
/// order: the order of the data-block chain, records in block order.
class Table
{
public:
    /// Opens and checks the file. Text decodes with the header's code page;
    /// 3.x headers name none, so `fallbackCodePage` applies there. The
    /// table, its primary index and memo file are read at once, as they stand
    /// between commits of our writers (see readTableFiles()). Throws TableError.
    explicit Table(const QString &path, int fallbackCodePage = 437);
    /// The table from files read already: the .PX and .MB among the snapshot's
    /// companions. The bytes are taken over: a snapshot moved in is not copied.
    Table(TableSnapshot snapshot, int fallbackCodePage);
    ~Table();
    Table(Table &&) noexcept;
    Table &operator=(Table &&) noexcept;

    [[nodiscard]] const QString &path() const;
    [[nodiscard]] const Header &header() const;
    [[nodiscard]] const QList<Field> &fields() const;
    /// Index of the field with this name (ignoring case), or -1.
    [[nodiscard]] int fieldIndex(QStringView name) const;
    [[nodiscard]] qint64 recordCount() const;
    /// The code page the table's text is decoded with.
    [[nodiscard]] int codePage() const;
    /// The language driver the header names; nullptr when unknown.
    [[nodiscard]] const LanguageDriver *languageDriver() const;

    /// A record's values. Stored bytes that are no value of their field (a
    /// date out of range) read as NULL; see warnings().
    [[nodiscard]] QList<Value> record(qint64 position) const;
    [[nodiscard]] Value value(qint64 position, int field) const;
    /// Values read so far that could not be read and were taken as NULL: one
    /// message for the first of them, naming record and field.
    [[nodiscard]] const QStringList &warnings() const;
    /// The stored bytes of a record (memo fields as leader and pointer).
    [[nodiscard]] QByteArrayView rawRecord(qint64 position) const;
    /// Where each record's stored bytes begin, by position, for as long as
    /// the table lives: a caller that binds every row takes them without a
    /// call per row.
    [[nodiscard]] std::span<const char *const> records() const;
    /// Where a field's stored bytes begin in a record, for the typed reads of
    /// FieldCodec.h.
    [[nodiscard]] const char *fieldBytes(qint64 position, int field) const;

    [[nodiscard]] bool isKeyed() const;
    /// Positions of all records in key order, through the primary index.
    [[nodiscard]] QList<qint64> keyOrder() const;
    /// The record whose key equals `key` (the leading key fields may be given
    /// alone), searched through the primary index.
    [[nodiscard]] std::optional<qint64> findKey(const QList<Value> &key) const;
    /// The first record in key order whose key is at or after `key`.
    [[nodiscard]] std::optional<qint64> findNearest(const QList<Value> &key) const;
    /// Orders two keys (or key prefixes) as the table's language driver does.
    [[nodiscard]] int compareKeys(const QList<Value> &a, const QList<Value> &b) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform::paradox
