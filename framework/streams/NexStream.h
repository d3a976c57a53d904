#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// The tagged values of the NEX0 stream: a one-byte tag, then the value's
// bytes, little-endian. The writer builds the stream in memory; the reader
// checks every tag and length against the bytes that are there and raises
// EBadStream naming the file and the position instead of reading garbage.

/// Tags of the stream's values.
namespace NexTag {
constexpr quint8 EndList = 0;
constexpr quint8 BeginList = 1;
constexpr quint8 Int8 = 2;
constexpr quint8 Int16 = 3;
constexpr quint8 Int32 = 4;
constexpr quint8 Extended = 5;
constexpr quint8 String = 6;
constexpr quint8 LString = 12;
constexpr quint8 WString = 18;
constexpr quint8 Utf8String = 20;
} // namespace NexTag

/// Limits against hostile files: inline references nest and ownership
/// chains grow only this deep, so that neither reading nor freeing a loaded
/// tree overruns the stack.
constexpr int MaxInlineNesting = 64;
constexpr int MaxStoredTreeHeight = 1000;

/// A stored element file that cannot be read.
class EBadStream : public std::runtime_error
{
public:
    explicit EBadStream(const QString &text) : std::runtime_error(text.toStdString()) {}
};

/// A stored element file without a usable name.
class EBadStreamName : public std::runtime_error
{
public:
    explicit EBadStreamName(const QString &text) : std::runtime_error(text.toStdString()) {}
};

class TNexWriter
{
public:
    /// The shortest of the three integer tags that holds the value.
    void WriteInteger(qint32 value);
    void WriteFloat(double value);
    /// Pure 7-bit text with tag 6 (up to 255 bytes) or 12; any other with tag 20 (UTF-8).
    void WriteText(const QString &value);
    void WriteChar(QChar value);
    void WriteBeginList() { mBytes.append(char(NexTag::BeginList)); }
    void WriteEndList() { mBytes.append(char(NexTag::EndList)); }
    void WriteRaw(const QByteArray &bytes) { mBytes.append(bytes); }

    [[nodiscard]] const QByteArray &Bytes() const { return mBytes; }

private:
    void WriteLength(quint32 length);

    QByteArray mBytes;
};

class TNexReader
{
public:
    /// `sourceName` names the file in error messages.
    TNexReader(const QByteArray &bytes, const QString &sourceName);

    [[nodiscard]] qint64 Position() const { return mPos; }
    [[nodiscard]] qint64 Size() const { return mBytes.size(); }
    [[nodiscard]] bool AtEnd() const { return mPos >= mBytes.size(); }

    [[nodiscard]] QByteArray ReadRaw(qint64 count);
    /// The next tag without taking it.
    [[nodiscard]] quint8 PeekTag() const;
    [[nodiscard]] bool NextIsEndList() const { return PeekTag() == NexTag::EndList; }
    void ReadBeginList() { Expect(NexTag::BeginList); }
    void ReadEndList() { Expect(NexTag::EndList); }
    /// Any of the three integer tags.
    [[nodiscard]] qint32 ReadInteger();
    /// A float, or an integer in its place.
    [[nodiscard]] double ReadFloat();
    /// Tags 6 and 12 (Windows-1250), 18 (UTF-16LE) and 20 (UTF-8).
    [[nodiscard]] QString ReadText();
    /// A text of at most one character; the empty one gives character 0.
    [[nodiscard]] QChar ReadChar();

    /// Raises EBadStream naming the file and the current position.
    [[noreturn]] void Fail(const QString &what) const;

private:
    void Expect(quint8 tag);
    [[nodiscard]] quint8 TakeTag();
    [[nodiscard]] const char *Take(qint64 count);
    [[nodiscard]] quint32 TakeUInt32();

    QByteArray mBytes;
    QString mSourceName;
    qint64 mPos = 0;
};

/// Writes a stored element file beside the old one and renames it over it
/// only when complete; raises std::runtime_error naming the file when that
/// fails, the previous file being left as it was.
void WriteStreamFile(const QString &fileName, const QByteArray &bytes);
