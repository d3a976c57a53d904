#pragma once

#include "platform/dbase/Field.h"
#include "platform/dbase/LanguageDriver.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <span>

namespace platform::dbase {

/// Header byte 0 of the kinds this engine writes.
inline constexpr quint8 VersionDBase3 = 0x03;
inline constexpr quint8 VersionDBase3Memo = 0x83;
inline constexpr quint8 VersionDBase4Memo = 0x8B;

/// One record as stored: its deleted mark and one value per field. An invalid
/// QVariant is NULL (a blank number, logical or date); text and memo fields
/// read as QString, N/F as qint64 when the field has no decimals and the value
/// is whole, else double; L as bool; D as QDate.
struct Record
{
    bool deleted = false;
    QVariantList values;
};

/// How a new table is laid out.
struct CreateOptions
{
    /// Written into the header; the text is encoded in the code page it names
    /// (DefaultCodePage for LanguageDriverNone).
    quint8 languageDriver = LanguageDriverWindows1250;
    /// Memo layout: dBase IV (0x8B, length-prefixed blocks) instead of
    /// dBase III (0x83, blocks ended by 0x1A 0x1A). Without memo fields both
    /// give a plain 0x03 table.
    bool dBase4Memo = false;
};

/// A dBase III/IV table (.dbf with its .dbt memo file). Records are read on
/// demand in physical order; changes of an open writable table are written in
/// place at once. Writing a whole table (create, pack) goes to temporary files
/// in the same folder that are then renamed over the old ones.
///
/// A value that does not fit its field (text too long, a character the code
/// page lacks, a number too wide) throws DbaseError and writes nothing.
/// Stored values that cannot be read come back as NULL (see warnings()).
class Table
{
public:
    enum class Mode { ReadOnly, ReadWrite };

    /// Opens an existing table. `codePage` overrides the one the language
    /// driver names (for files whose header carries none or a wrong one).
    /// A table our writes cannot keep as it is (a dBase production index, a
    /// field without width) opens read-only even for ReadWrite, with the
    /// reason in readOnlyReason().
    [[nodiscard]] static Table open(const QString &path, Mode mode = Mode::ReadOnly,
                                    std::optional<int> codePage = std::nullopt);

    /// Writes a new table holding `rows` (each a list of values in field
    /// order), replacing any table of that name, and opens it for writing.
    [[nodiscard]] static Table create(const QString &path, const QList<Field> &fields,
                                      const QList<QVariantList> &rows = {},
                                      const CreateOptions &options = {});

    /// An empty table as create() writes it, made over an old table of the
    /// same layout (its header the same but for the date and the count) in
    /// the old file instead of a new one: the pages of a large table are
    /// written again, not freed and then taken anew. The one write of the
    /// count makes the old table the empty one, so a failure leaves either;
    /// the old records' bytes past the end mark are written over by new
    /// records or cut off when the table closes. Any other file there, and
    /// a layout with memo fields, is replaced as create() replaces it.
    [[nodiscard]] static Table recreateInPlace(const QString &path, const QList<Field> &fields,
                                               const CreateOptions &options = {});

    Table(Table &&other) noexcept;
    Table &operator=(Table &&other) noexcept;
    ~Table();

    [[nodiscard]] QString path() const;
    [[nodiscard]] bool isWritable() const;
    /// Why a table opened for writing is read-only after all; empty otherwise.
    [[nodiscard]] QString readOnlyReason() const;
    /// Values read so far that could not be read (a number written as
    /// asterisks because it did not fit, a date that is none) and were taken
    /// as NULL: one message for the first of them, naming record and field.
    [[nodiscard]] QStringList warnings() const;

    [[nodiscard]] quint8 version() const;
    [[nodiscard]] bool hasMemoFile() const;
    [[nodiscard]] QDate lastUpdate() const;
    [[nodiscard]] int recordCount() const;
    [[nodiscard]] int headerLength() const;
    [[nodiscard]] int recordLength() const;
    [[nodiscard]] quint8 languageDriver() const;
    /// The code page the text of this table is read and written in.
    [[nodiscard]] int codePage() const;

    [[nodiscard]] const QList<Field> &fields() const;
    /// Index of the field of that name, compared without regard to case; -1
    /// when there is none.
    [[nodiscard]] int fieldIndex(const QString &name) const;

    [[nodiscard]] Record record(int index) const;
    [[nodiscard]] bool isDeleted(int index) const;
    [[nodiscard]] QVariant value(int index, int field) const;

    /// Adds a record at the end; returns its index.
    int append(const QVariantList &values);
    /// Adds the records at the end in one write; returns the index of the
    /// first. A value that does not fit writes none of them.
    int appendRows(const QList<QVariantList> &rows);
    /// Encodes the record of a table of text fields ('C') alone with `texts`
    /// (a text per field) into `out`, room for recordLength() bytes, for
    /// appendRecords, without a value list per row; `index` is the record an
    /// error names. Throws when a field is no text field, or a text is too
    /// long or has a letter the code page lacks.
    void encodeTextRecord(std::span<const QStringView> texts, int index, char *out) const;
    /// Adds the records encodeTextRecord made at the end in one write:
    /// `records` holds them one after another and a byte more, for the end
    /// of file mark. Returns the index of the first.
    int appendRecords(QByteArray &records);
    /// Replaces every value of a record (its deleted mark stays).
    void update(int index, const QVariantList &values);
    /// Sets or clears the deleted mark; the record stays until pack().
    void setDeleted(int index, bool deleted);
    /// Rewrites the table without its deleted records and with a compacted
    /// memo file.
    void pack();

private:
    struct Impl;
    explicit Table(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace platform::dbase
