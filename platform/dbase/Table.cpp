#include "platform/dbase/Table.h"

#include "platform/dbase/DbaseError.h"
#include "platform/dbase/DbfHeader.h"
#include "platform/dbase/FieldCodec.h"
#include "platform/dbase/MemoFile.h"
#include "platform/text/CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>
#include <vector>

namespace platform::dbase {

namespace {

constexpr char DeletedMark = '*';
constexpr char ActiveMark = ' ';
constexpr char EndOfFile = 0x1A;

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Today's local date. QDate::currentDate reads the time zone files again at
// every call, and a table stamps its header at every write.
QDate today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef Q_OS_WIN
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<MemoFile::Kind> memoKindOf(quint8 version)
{
    if (version == VersionDBase3Memo)
        return MemoFile::Kind::DBase3;
    if (version == VersionDBase4Memo)
        return MemoFile::Kind::DBase4;
    return std::nullopt;
}

// The .dbt beside a table, found without regard to case; for a new table the
// extension follows the case of the table's own.
QString memoPathOf(const QString &tablePath)
{
    const QFileInfo info(tablePath);
    const QString wanted = info.completeBaseName() + QStringLiteral(".dbt");
    const QStringList matches = info.dir().entryList({wanted}, QDir::Files | QDir::Hidden);
    for (const QString &match : matches) {
        if (match.compare(wanted, Qt::CaseInsensitive) == 0)
            return info.dir().filePath(match);
    }
    const bool upper = info.suffix() == info.suffix().toUpper();
    return info.dir().filePath(info.completeBaseName() + (upper ? QStringLiteral(".DBT") : QStringLiteral(".dbt")));
}

bool hasMemoFields(const QList<Field> &fields)
{
    return std::any_of(fields.cbegin(), fields.cend(), [](const Field &f) { return f.type == 'M'; });
}

/// The memo texts a record still has to store, by field.
using PendingMemos = QList<std::pair<int, QByteArray>>;

// A record ready to be written: its bytes with memo pointers still blank, and
// the memo texts that have to be stored for it.
struct PendingRecord
{
    QByteArray bytes;
    PendingMemos memos;
};

// Stores the pending memos and points the record's bytes at them.
void storeMemos(char *record, PendingMemos &memos, MemoFile &memo, const DbfHeader &header)
{
    for (const auto &[field, text] : std::as_const(memos)) {
        const QByteArray pointer = encodeMemoPointer(header.fields[field], memo.append(text));
        std::copy_n(pointer.constData(), pointer.size(), record + header.offsets[field]);
    }
    memos.clear();
}

void storeMemos(PendingRecord &record, MemoFile &memo, const DbfHeader &header)
{
    storeMemos(record.bytes.data(), record.memos, memo, header);
}

// Reserves a new temporary name beside `target`; the file is removed unless
// renamed into place.
std::unique_ptr<QTemporaryFile> temporaryBeside(const QString &target)
{
    auto file = std::make_unique<QTemporaryFile>(target + QStringLiteral(".XXXXXX"));
    if (!file->open())
        throw DbaseError(QStringLiteral("%1: no temporary file can be made beside it: %2")
                             .arg(nativePath(target), file->errorString()));
    file->close();
    return file;
}

void renameFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    if (error)
        throw DbaseError(QStringLiteral("%1: cannot be replaced: %2")
                             .arg(nativePath(to), QString::fromStdString(error.message())));
}

// Writes a whole table under temporary names in its folder and renames the
// files into place. The old memo file is set aside until the new table is in
// place, so that a failed rename can put the old pair back together.
void writeWholeTable(const QString &path, QByteArray headerBytes, const DbfHeader &header,
                     QList<PendingRecord> records)
{
    const std::optional<MemoFile::Kind> memoKind = memoKindOf(header.version);
    const QString memoPath = memoPathOf(path);

    std::unique_ptr<QTemporaryFile> memoTemp;
    if (memoKind) {
        memoTemp = temporaryBeside(memoPath);
        MemoFile::createEmpty(memoTemp->fileName(), *memoKind);
        MemoFile memo(memoTemp->fileName(), *memoKind, true);
        for (PendingRecord &record : records)
            storeMemos(record, memo, header);
    }

    headerBytes.replace(HeaderStampOffset, 7, headerStamp(today(), quint32(records.size())));
    QByteArray bytes = std::move(headerBytes);
    bytes.reserve(bytes.size() + qsizetype(records.size()) * header.recordLength + 1);
    for (const PendingRecord &record : std::as_const(records))
        bytes += record.bytes;
    bytes += EndOfFile;

    std::unique_ptr<QTemporaryFile> tableTemp = temporaryBeside(path);
    QFile out(tableTemp->fileName());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
        throw DbaseError(QStringLiteral("%1: cannot be written: %2").arg(nativePath(path), out.errorString()));
    out.close();

    // The old memo file goes to a temporary name that is removed at the end.
    std::unique_ptr<QTemporaryFile> oldMemo;
    if (QFile::exists(memoPath)) {
        oldMemo = temporaryBeside(memoPath);
        renameFile(memoPath, oldMemo->fileName());
    }
    try {
        if (memoTemp) {
            renameFile(memoTemp->fileName(), memoPath);
            memoTemp->setAutoRemove(false);
        }
        renameFile(tableTemp->fileName(), path);
        tableTemp->setAutoRemove(false);
    } catch (const DbaseError &) {
        if (oldMemo) {
            std::error_code ignored;
            std::filesystem::rename(oldMemo->fileName().toStdString(), memoPath.toStdString(), ignored);
            oldMemo->setAutoRemove(ignored.value() != 0);
        }
        throw;
    }
}

} // namespace

struct Table::Impl
{
    QString path;
    Mode mode = Mode::ReadOnly;
    int codePage = DefaultCodePage;
    bool asciiAsIs = false; // keepsAscii(codePage)
    // The writer of rows of texts, set with the code page when the table opens.
    TextEncoder textEncoder{codePage, asciiAsIs};
    bool textFieldsOnly = false; // every field a text field ('C')
    DbfHeader header;
    QByteArray headerBytes;
    QFile file;
    std::optional<MemoFile::Kind> memoKind;
    std::unique_ptr<MemoFile> memo;
    QString readOnlyReason;
    QStringList warnings;
    // The records read last (recordBytes), from the file's byte recordBlockStart.
    static constexpr qint64 BlockBytes = 64 * 1024;
    QByteArray recordBlock;
    qint64 recordBlockStart = 0;
    // The text read last from each text field, with its bytes: a column
    // often holds one text row after row, read then without a new string.
    struct LastText
    {
        QByteArray bytes;
        QVariant value;
    };
    std::vector<LastText> lastTexts;
    // The end of an old table's records this one was made over
    // (recreateInPlace): what is left of them past the end mark goes when
    // the table closes.
    qint64 staleEnd = 0;

    Impl() = default;
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;
    ~Impl()
    {
        // A file left longer reads as the same table: nothing to tell when this fails.
        if (staleEnd > fileEnd() && file.isOpen() && file.flush())
            file.resize(fileEnd());
    }

    /// The new table's header for these fields, each checked. Throws naming the file.
    static std::unique_ptr<Impl> draft(const QString &path, const QList<Field> &fields, const CreateOptions &options);

    [[noreturn]] void fail(const QString &what) const
    {
        throw DbaseError(QStringLiteral("%1: %2").arg(nativePath(path), what));
    }

    // Rethrows a field's error with the file and record it belongs to.
    template<typename Function>
    auto inRecord(int index, Function &&function) const
    {
        try {
            return function();
        } catch (const DbaseError &error) {
            if (error.message().startsWith(nativePath(path)))
                throw;
            fail(QStringLiteral("record %1: %2").arg(index + 1).arg(error.message()));
        }
    }

    void checkIndex(int index) const
    {
        if (index < 0 || quint32(index) >= header.recordCount)
            fail(QStringLiteral("has no record %1").arg(index + 1));
    }

    // A table whose rows are written as texts alone.
    void checkTextFields() const
    {
        for (const Field &field : header.fields)
            if (field.type != 'C')
                fail(QStringLiteral("field %1 is not a text field").arg(field.name));
    }

    void checkWritable() const
    {
        if (!readOnlyReason.isEmpty())
            fail(QStringLiteral("is open for reading only: %1").arg(readOnlyReason));
        if (mode != Mode::ReadWrite)
            fail(QStringLiteral("is open for reading only"));
    }

    qint64 recordPosition(int index) const
    {
        return qint64(header.headerLength) + qint64(index) * header.recordLength;
    }

    qint64 fileEnd() const { return recordPosition(int(header.recordCount)) + 1; }

    // The bytes of a record, valid until the next record is read or anything
    // is written. Records are read a block at a time: readers walk them in
    // order, and a seek and a read for each would be system calls.
    QByteArrayView recordBytes(int index)
    {
        checkIndex(index);
        const qint64 position = recordPosition(index);
        const qint64 length = header.recordLength;
        if (position < recordBlockStart || position + length > recordBlockStart + recordBlock.size()) {
            const qint64 records = std::min<qint64>(std::max<qint64>(BlockBytes / length, 1),
                                                    qint64(header.recordCount) - index);
            recordBlock.resize(records * length);
            const qint64 read = file.seek(position) ? file.read(recordBlock.data(), recordBlock.size()) : -1;
            recordBlock.resize(std::max<qint64>(read, 0));
            recordBlockStart = position;
            if (read < length)
                fail(QStringLiteral("record %1 cannot be read").arg(index + 1));
        }
        const QByteArrayView bytes = QByteArrayView(recordBlock).sliced(position - recordBlockStart, length);
        if (bytes[0] != DeletedMark && bytes[0] != ActiveMark)
            fail(QStringLiteral("record %1 is damaged (deleted mark 0x%2)")
                     .arg(index + 1)
                     .arg(uchar(bytes[0]), 2, 16, QLatin1Char('0')));
        return bytes;
    }

    QByteArray readRecord(int index)
    {
        return recordBytes(index).toByteArray();
    }

    void writeAt(qint64 position, QByteArrayView bytes)
    {
        recordBlock.clear();
        if (!file.seek(position) || file.write(bytes.data(), bytes.size()) != bytes.size())
            fail(QStringLiteral("cannot be written: %1").arg(file.errorString()));
    }

    void stampHeader()
    {
        header.lastUpdate = today();
        const QByteArray stamp = headerStamp(header.lastUpdate, header.recordCount);
        headerBytes.replace(HeaderStampOffset, stamp.size(), stamp);
        writeAt(HeaderStampOffset, stamp);
        if (!file.flush())
            fail(QStringLiteral("cannot be written: %1").arg(file.errorString()));
    }

    MemoFile &memoFile()
    {
        if (!memo)
            memo = std::make_unique<MemoFile>(memoPathOf(path), *memoKind, mode == Mode::ReadWrite);
        return *memo;
    }

    QByteArray memoBytes(int field, QByteArrayView record)
    {
        const std::optional<quint32> block = decodeMemoPointer(header.fields[field], fieldBytes(field, record));
        return block ? memoFile().read(*block) : QByteArray();
    }

    QByteArrayView fieldBytes(int field, QByteArrayView record) const
    {
        return record.sliced(header.offsets[field], header.fields[field].length);
    }

    QVariant text(int field, QByteArrayView raw)
    {
        if (lastTexts.empty())
            lastTexts.resize(size_t(header.fields.size()));
        LastText &last = lastTexts[size_t(field)];
        if (!last.bytes.isEmpty() && raw == last.bytes)
            return last.value;
        last.value = decodeField(header.fields[field], raw, codePage);
        // Its room kept for the next text of the field.
        last.bytes.resize(raw.size());
        std::memcpy(last.bytes.data(), raw.data(), size_t(raw.size()));
        return last.value;
    }

    QVariant decode(int index, int field, QByteArrayView record)
    {
        const Field &descriptor = header.fields[field];
        if (descriptor.length == 0)
            return {};
        if (descriptor.type == 'M')
            return platform::text::decode(codePage, memoBytes(field, record));
        const QByteArrayView raw = fieldBytes(field, record);
        try {
            return descriptor.type == 'C' ? text(field, raw) : decodeField(descriptor, raw, codePage);
        } catch (const UnreadableValue &error) {
            // Other programs write what cannot be read back (a number too
            // wide for its field as asterisks): the value is taken as empty,
            // and the first such value of the table is reported.
            if (warnings.isEmpty())
                warnings.append(QStringLiteral("%1: record %2: %3; values that cannot be read are taken as empty")
                                    .arg(nativePath(path))
                                    .arg(index + 1)
                                    .arg(error.message()));
            return {};
        }
    }

    // Writes the record of the values to `out` (room for a record), its memo
    // pointers blank, and adds its memo texts to `memos`.
    void encodeInto(const QVariantList &values, char *out, PendingMemos &memos) const
    {
        if (values.size() != header.fields.size())
            throw DbaseError(QStringLiteral("%1 values given for %2 fields").arg(values.size()).arg(header.fields.size()));
        out[0] = ActiveMark;
        for (int i = 0; i < values.size(); ++i) {
            const Field &field = header.fields[i];
            char *at = out + header.offsets[i];
            if (field.type != 'M') {
                encodeFieldInto(field, values[i], codePage, asciiAsIs, at);
                continue;
            }
            const QByteArray blank = encodeMemoPointer(field, std::nullopt);
            std::copy_n(blank.constData(), blank.size(), at);
            QByteArray text = encodeMemoText(field, values[i], codePage);
            if (text.isEmpty())
                continue;
            MemoFile::checkText(*memoKind, text, field.name);
            memos.append({i, std::move(text)});
        }
    }

    // The index the first of `rows` new records gets.
    int startAppend(qsizetype rows) const
    {
        checkWritable();
        if (quint64(header.recordCount) + quint64(rows) > 0xFFFFFFFFu)
            fail(QStringLiteral("is full"));
        return int(header.recordCount);
    }

    // Writes the records appended from `first`, `bytes` with room for the
    // end-of-file mark after them.
    void finishAppend(int first, QByteArray &bytes)
    {
        bytes.back() = EndOfFile;
        writeAt(recordPosition(first), bytes);
        header.recordCount += quint32((bytes.size() - 1) / header.recordLength);
        stampHeader();
    }

    PendingRecord encode(const QVariantList &values) const
    {
        PendingRecord record;
        record.bytes = QByteArray(header.recordLength, Qt::Uninitialized);
        encodeInto(values, record.bytes.data(), record.memos);
        return record;
    }
};

Table::Table(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{
}

Table::Table(Table &&other) noexcept = default;
Table &Table::operator=(Table &&other) noexcept = default;
Table::~Table() = default;

Table Table::open(const QString &path, Mode mode, std::optional<int> codePage)
{
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->mode = mode;
    impl->file.setFileName(path);
    if (!impl->file.open(mode == Mode::ReadWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly))
        impl->fail(QStringLiteral("cannot be opened: %1").arg(impl->file.errorString()));
    impl->header = readDbfHeader(impl->file, codePage, impl->codePage);
    impl->asciiAsIs = keepsAscii(impl->codePage);
    impl->textEncoder = TextEncoder(impl->codePage, impl->asciiAsIs);
    impl->textFieldsOnly = std::all_of(impl->header.fields.cbegin(), impl->header.fields.cend(),
                                       [](const Field &field) { return field.type == 'C'; });
    if (!impl->file.seek(0))
        impl->fail(QStringLiteral("cannot be read: %1").arg(impl->file.errorString()));
    impl->headerBytes = impl->file.read(impl->header.headerLength);
    impl->memoKind = memoKindOf(impl->header.version);
    if (hasMemoFields(impl->header.fields) && !QFile::exists(memoPathOf(path)))
        impl->fail(QStringLiteral("its memo file %1 is missing").arg(nativePath(memoPathOf(path))));
    if (mode == Mode::ReadWrite) {
        // What our writes cannot keep makes the table read-only, with the reason.
        const auto zeroWidth = std::find_if(impl->header.fields.cbegin(), impl->header.fields.cend(),
                                            [](const Field &field) { return field.length == 0; });
        if (impl->header.hasProductionIndex)
            impl->readOnlyReason = QStringLiteral("it has a dBase production index (.mdx), which is not kept");
        else if (zeroWidth != impl->header.fields.cend())
            impl->readOnlyReason = QStringLiteral("its field %1 has no width, which a rewritten table cannot keep")
                                       .arg(zeroWidth->name);
    }
    return Table(std::move(impl));
}

std::unique_ptr<Table::Impl> Table::Impl::draft(const QString &path, const QList<Field> &fields,
                                                const CreateOptions &options)
{
    const int codePage = resolveCodePage(options.languageDriver, std::nullopt);
    const auto fail = [&](const QString &what) {
        throw DbaseError(QStringLiteral("%1: %2").arg(nativePath(path), what));
    };
    if (options.languageDriver != LanguageDriverNone && !codePageOfLanguageDriver(options.languageDriver))
        fail(QStringLiteral("0x%1 is not a language driver").arg(options.languageDriver, 2, 16, QLatin1Char('0')));
    if (!platform::text::isSupported(codePage))
        fail(QStringLiteral("code page %1 is not supported").arg(codePage));
    if (fields.isEmpty())
        fail(QStringLiteral("a table needs at least one field"));

    auto draft = std::make_unique<Impl>();
    draft->path = path;
    draft->codePage = codePage;
    draft->asciiAsIs = keepsAscii(codePage);
    for (int i = 0; i < fields.size(); ++i) {
        try {
            checkNewField(fields[i], codePage);
        } catch (const DbaseError &error) {
            fail(error.message());
        }
        for (int j = 0; j < i; ++j) {
            if (fields[j].name.compare(fields[i].name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("field %1 is there twice").arg(fields[i].name));
        }
    }
    draft->header = newDbfHeader(fields, options.languageDriver, options.dBase4Memo);
    if (draft->header.recordLength > 0xFFFF - 1 || fields.size() > 255)
        fail(QStringLiteral("the fields are too many or too long for one record"));
    draft->memoKind = memoKindOf(draft->header.version);
    return draft;
}

Table Table::create(const QString &path, const QList<Field> &fields, const QList<QVariantList> &rows,
                    const CreateOptions &options)
{
    const std::unique_ptr<Impl> draft = Impl::draft(path, fields, options);
    // Every value is checked before anything is written.
    QList<PendingRecord> records;
    records.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        records.append(draft->inRecord(i, [&] { return draft->encode(rows[i]); }));

    writeWholeTable(path, dbfHeaderBytes(draft->header, draft->codePage), draft->header, std::move(records));
    return open(path, Mode::ReadWrite, draft->codePage);
}

Table Table::recreateInPlace(const QString &path, const QList<Field> &fields, const CreateOptions &options)
{
    const std::unique_ptr<Impl> draft = Impl::draft(path, fields, options);
    if (!draft->memoKind && QFileInfo(path).isFile()) {
        std::optional<Table> old;
        try {
            old = open(path, Mode::ReadWrite, draft->codePage);
        } catch (const DbaseError &) {
            // No table to write over: it is replaced as create() replaces it.
        }
        const QByteArray header = dbfHeaderBytes(draft->header, draft->codePage);
        const auto sameLayout = [&](const QByteArray &stored) {
            const qsizetype stampEnd = HeaderStampOffset + 7;
            return stored.size() == header.size() && stored.first(HeaderStampOffset) == header.first(HeaderStampOffset)
                   && stored.sliced(stampEnd) == header.sliced(stampEnd);
        };
        if (old && old->isWritable() && sameLayout(old->d->headerBytes)) {
            Impl &table = *old->d;
            const qint64 oldEnd = table.file.size();
            // One write of its count makes the old table the empty one.
            table.header.recordCount = 0;
            table.stampHeader();
            table.writeAt(table.recordPosition(0), QByteArrayView(&EndOfFile, 1));
            table.staleEnd = oldEnd;
            return std::move(*old);
        }
    }
    return create(path, fields, {}, options);
}

QString Table::path() const { return d->path; }
bool Table::isWritable() const { return d->mode == Mode::ReadWrite && d->readOnlyReason.isEmpty(); }
QString Table::readOnlyReason() const { return d->readOnlyReason; }
QStringList Table::warnings() const { return d->warnings; }
quint8 Table::version() const { return d->header.version; }
bool Table::hasMemoFile() const { return d->memoKind.has_value(); }
QDate Table::lastUpdate() const { return d->header.lastUpdate; }
int Table::recordCount() const { return int(d->header.recordCount); }
int Table::headerLength() const { return d->header.headerLength; }
int Table::recordLength() const { return d->header.recordLength; }
quint8 Table::languageDriver() const { return d->header.languageDriver; }
int Table::codePage() const { return d->codePage; }
const QList<Field> &Table::fields() const { return d->header.fields; }

int Table::fieldIndex(const QString &name) const
{
    const QList<Field> &fields = d->header.fields;
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Record Table::record(int index) const
{
    const QByteArrayView bytes = d->recordBytes(index);
    Record record;
    record.deleted = bytes[0] == DeletedMark;
    record.values.reserve(d->header.fields.size());
    d->inRecord(index, [&] {
        for (int field = 0; field < d->header.fields.size(); ++field)
            record.values.append(d->decode(index, field, bytes));
    });
    return record;
}

bool Table::isDeleted(int index) const
{
    return d->recordBytes(index)[0] == DeletedMark;
}

QVariant Table::value(int index, int field) const
{
    if (field < 0 || field >= d->header.fields.size())
        d->fail(QStringLiteral("has no field %1").arg(field + 1));
    const QByteArrayView bytes = d->recordBytes(index);
    return d->inRecord(index, [&] { return d->decode(index, field, bytes); });
}

int Table::append(const QVariantList &values)
{
    return appendRows({values});
}

int Table::appendRows(const QList<QVariantList> &rows)
{
    const int first = d->startAppend(rows.size());
    // Every row is encoded, in place in the bytes written, before any memo is stored.
    const qsizetype length = d->header.recordLength;
    QByteArray bytes(rows.size() * length + 1, Qt::Uninitialized);
    std::vector<std::pair<qsizetype, PendingMemos>> memos;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        PendingMemos ofRow;
        d->inRecord(first + int(i), [&] { d->encodeInto(rows[i], bytes.data() + i * length, ofRow); });
        if (!ofRow.isEmpty())
            memos.emplace_back(i, std::move(ofRow));
    }
    for (auto &[row, ofRow] : memos)
        storeMemos(bytes.data() + row * length, ofRow, d->memoFile(), d->header);
    d->finishAppend(first, bytes);
    return first;
}

void Table::encodeTextRecord(std::span<const QStringView> texts, int index, char *out) const
{
    const QList<Field> &fields = d->header.fields;
    if (fields.isEmpty() || texts.size() != size_t(fields.size()))
        d->fail(QStringLiteral("%1 texts given for rows of %2 fields").arg(texts.size()).arg(fields.size()));
    if (!d->textFieldsOnly)
        d->checkTextFields();
    // The blanks of every field in one step, then only the letters.
    out[0] = ActiveMark;
    std::fill_n(out + 1, d->header.recordLength - 1, ' ');
    d->inRecord(index, [&] { d->textEncoder.encodeOverBlanks({fields.constData(), size_t(fields.size())},
                                                                {d->header.offsets.constData(), size_t(fields.size())},
                                                                texts, out); });
}

int Table::appendRecords(QByteArray &records)
{
    const qsizetype length = d->header.recordLength;
    if (records.isEmpty() || (records.size() - 1) % length != 0)
        d->fail(QStringLiteral("%1 bytes are no records of %2 bytes and an end mark").arg(records.size()).arg(length));
    const int first = d->startAppend((records.size() - 1) / length);
    d->finishAppend(first, records);
    return first;
}

void Table::update(int index, const QVariantList &values)
{
    d->checkWritable();
    const QByteArray old = d->readRecord(index);
    PendingRecord record = d->inRecord(index, [&] { return d->encode(values); });
    record.bytes[0] = old[0];
    // An unchanged memo keeps its blocks instead of taking new ones.
    for (qsizetype i = record.memos.size() - 1; i >= 0; --i) {
        const int field = record.memos[i].first;
        const QByteArray stored = d->inRecord(index, [&] { return d->memoBytes(field, old); });
        if (stored == record.memos[i].second) {
            record.bytes.replace(d->header.offsets[field], d->header.fields[field].length, d->fieldBytes(field, old).toByteArray());
            record.memos.removeAt(i);
        }
    }
    if (!record.memos.isEmpty())
        storeMemos(record, d->memoFile(), d->header);
    d->writeAt(d->recordPosition(index), record.bytes);
    d->stampHeader();
}

void Table::setDeleted(int index, bool deleted)
{
    d->checkWritable();
    d->readRecord(index);
    d->writeAt(d->recordPosition(index), QByteArrayView(deleted ? "*" : " ", 1));
    d->stampHeader();
}

void Table::pack()
{
    d->checkWritable();
    QList<PendingRecord> kept;
    for (int index = 0; index < recordCount(); ++index) {
        PendingRecord record{d->readRecord(index), {}};
        if (record.bytes[0] == DeletedMark)
            continue;
        for (int field = 0; field < d->header.fields.size(); ++field) {
            if (d->header.fields[field].type != 'M')
                continue;
            QByteArray text = d->inRecord(index, [&] { return d->memoBytes(field, record.bytes); });
            const QByteArray blank = encodeMemoPointer(d->header.fields[field], std::nullopt);
            record.bytes.replace(d->header.offsets[field], blank.size(), blank);
            if (!text.isEmpty())
                record.memos.append({field, std::move(text)});
        }
        kept.append(std::move(record));
    }
    const std::optional<int> codePage = d->codePage;
    const QString path = d->path;
    // Close the files before they are replaced (Windows cannot rename over
    // an open file).
    d->memo.reset();
    d->file.close();
    try {
        writeWholeTable(path, d->headerBytes, d->header, std::move(kept));
    } catch (const DbaseError &) {
        *this = open(path, Mode::ReadWrite, codePage); // the old table is still in place
        throw;
    }
    *this = open(path, Mode::ReadWrite, codePage);
}

} // namespace platform::dbase
