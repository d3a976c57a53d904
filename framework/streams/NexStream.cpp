/*
 * Encodes values into tagged little-endian bytes and decodes them again. The writer only appends
 * to one buffer, choosing a tag by the value's size or content. The reader keeps one position in
 * its own byte array: a read method peeks at the tag, steps over it and fetches the value through
 * Take, which checks the bounds and moves on. Values carry no names, so they must be read in the
 * order in which they were written. Errors leave as EBadStream through Fail; the last function
 * puts finished bytes on disk.
 */
#include "framework/streams/NexStream.h"

#include "framework/streams/Extended80.h"
#include "platform/text/CodePage.h"

#include <QSaveFile>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// An empty text counts as 7-bit, so WriteText stores it as tag 6 with length 0.
bool IsSevenBit(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

// ------------------------------------------------------------------ TNexWriter

void TNexWriter::WriteLength(quint32 length)
{
    char buffer[4];
    qToLittleEndian(length, buffer);
    mBytes.append(buffer, 4);
}

void TNexWriter::WriteInteger(qint32 value)
{
    // For example, 127 takes two bytes with its tag, 128 takes three (3, 0x80, 0x00) and 40000
    // takes five.
    if (value >= -128 && value <= 127) {
        mBytes.append(char(NexTag::Int8));
        mBytes.append(char(qint8(value)));
    } else if (value >= -32768 && value <= 32767) {
        char buffer[2];
        qToLittleEndian(qint16(value), buffer);
        mBytes.append(char(NexTag::Int16));
        mBytes.append(buffer, 2);
    } else {
        mBytes.append(char(NexTag::Int32));
        // The cast keeps the two's complement bits, so a negative value comes back unchanged from
        // ReadInteger.
        WriteLength(quint32(value));
    }
}

void TNexWriter::WriteFloat(double value)
{
    const TExtended80 bytes = DoubleToExtended(value);
    mBytes.append(char(NexTag::Extended));
    mBytes.append(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void TNexWriter::WriteText(const QString &value)
{
    if (IsSevenBit(value)) {
        // Below 0x80 Latin-1 and Windows-1250 agree, so ReadText's Windows-1250 decoding restores
        // the text. Each character gives one byte: 255 characters still fit tag 6, 256 need tag
        // 12.
        const QByteArray bytes = value.toLatin1();
        if (bytes.size() <= 255) {
            mBytes.append(char(NexTag::String));
            mBytes.append(char(quint8(bytes.size())));
        } else {
            mBytes.append(char(NexTag::LString));
            WriteLength(quint32(bytes.size()));
        }
        mBytes.append(bytes);
        return;
    }
    const QByteArray bytes = value.toUtf8();
    mBytes.append(char(NexTag::Utf8String));
    WriteLength(quint32(bytes.size()));
    mBytes.append(bytes);
}

void TNexWriter::WriteChar(QChar value)
{
    WriteText(QString(value));
}

// ------------------------------------------------------------------ TNexReader

TNexReader::TNexReader(const QByteArray &bytes, const QString &sourceName)
    : mBytes(bytes), mSourceName(sourceName)
{
}

// The position reported is where reading stands at the call. Callers that only peeked at a tag
// therefore report the tag itself.
void TNexReader::Fail(const QString &what) const
{
    throw EBadStream(QStringLiteral("Soubor %1 je poškozen (pozice %2): %3")
                         .arg(mSourceName)
                         .arg(mPos)
                         .arg(what));
}

const char *TNexReader::Take(qint64 count)
{
    // Comparing with the bytes left, instead of adding count to mPos, cannot overflow for a huge
    // stored length. On failure mPos has not moved.
    if (count < 0 || count > mBytes.size() - mPos)
        Fail(QStringLiteral("soubor končí předčasně"));
    const char *data = mBytes.constData() + mPos;
    mPos += count;
    // The pointer leads into mBytes and carries no terminator, so callers must keep to count
    // bytes.
    return data;
}

QByteArray TNexReader::ReadRaw(qint64 count)
{
    const char *data = Take(count);
    return QByteArray(data, qsizetype(count));
}

quint8 TNexReader::PeekTag() const
{
    // A list without its end tag stops here with an exception, so a loop on NextIsEndList cannot
    // run past the data.
    if (AtEnd())
        Fail(QStringLiteral("soubor končí předčasně"));
    return quint8(mBytes.at(qsizetype(mPos)));
}

quint8 TNexReader::TakeTag()
{
    return quint8(*Take(1));
}

quint32 TNexReader::TakeUInt32()
{
    return qFromLittleEndian<quint32>(Take(4));
}

void TNexReader::Expect(quint8 tag)
{
    const quint8 found = PeekTag();
    if (found != tag)
        Fail(QStringLiteral("očekávána značka %1, nalezena %2").arg(tag).arg(found));
    ++mPos;
}

qint32 TNexReader::ReadInteger()
{
    switch (PeekTag()) {
    case NexTag::Int8:
        ++mPos;
        // The cast to a signed type extends the sign: byte 0xFF gives -1, not 255.
        return qint8(*Take(1));
    case NexTag::Int16:
        ++mPos;
        return qFromLittleEndian<qint16>(Take(2));
    case NexTag::Int32:
        ++mPos;
        return qint32(TakeUInt32());
    default:
        Fail(QStringLiteral("očekáváno celé číslo, nalezena značka %1").arg(PeekTag()));
    }
}

double TNexReader::ReadFloat()
{
    // Any other tag goes to ReadInteger, which also rejects the tags that are not integers.
    if (PeekTag() != NexTag::Extended)
        return ReadInteger();
    ++mPos;
    TExtended80 bytes;
    std::memcpy(bytes.data(), Take(qint64(bytes.size())), bytes.size());
    return ExtendedToDouble(bytes);
}

QString TNexReader::ReadText()
{
    const quint8 tag = PeekTag();
    switch (tag) {
    case NexTag::String: {
        ++mPos;
        const quint8 length = quint8(*Take(1));
        return platform::text::decode(platform::text::Cp1250, QByteArrayView(Take(length), length));
    }
    case NexTag::LString: {
        ++mPos;
        const quint32 length = TakeUInt32();
        return platform::text::decode(platform::text::Cp1250,
                                      QByteArrayView(Take(length), qsizetype(length)));
    }
    case NexTag::WString: {
        ++mPos;
        const quint32 count = TakeUInt32();
        // Widened before doubling, as 0x80000000 * 2 would wrap to 0 in 32 bits. Take also runs
        // before the string is allocated, so a false count cannot request memory for data that is
        // not there.
        const char *data = Take(qint64(count) * 2);
        QString text(qsizetype(count), Qt::Uninitialized);
        for (quint32 i = 0; i < count; ++i)
            text[qsizetype(i)] = QChar(qFromLittleEndian<quint16>(data + 2 * qint64(i)));
        return text;
    }
    case NexTag::Utf8String: {
        ++mPos;
        const quint32 length = TakeUInt32();
        return QString::fromUtf8(Take(length), qsizetype(length));
    }
    default:
        Fail(QStringLiteral("očekáván text, nalezena značka %1").arg(tag));
    }
}

QChar TNexReader::ReadChar()
{
    const QString text = ReadText();
    // The size counts UTF-16 units, so a character stored as a surrogate pair is refused too.
    if (text.size() > 1)
        Fail(QStringLiteral("očekáván jeden znak"));
    return text.isEmpty() ? QChar() : text.at(0);
}

void WriteStreamFile(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    // The steps run in order and stop at the first failure. Without a commit, QSaveFile discards
    // its temporary file when it is destroyed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Soubor %1 nelze uložit: %2. Původní soubor zůstal beze změny.")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
}
