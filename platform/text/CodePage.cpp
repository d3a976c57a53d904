#include "platform/text/CodePage.h"

#include "platform/text/CodePageTables.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace platform::text {

namespace {

std::string encodeErrorMessage(int codePage, qsizetype position, char32_t character)
{
    const QString hex = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    const QString shown = QChar::isPrint(character) ? QString::fromUcs4(&character, 1) : hex;
    return QStringLiteral("Znak „%1“ (%2) na %3. místě textu nelze zapsat v kódové stránce %4.")
        .arg(shown, hex)
        .arg(position + 1)
        .arg(codePage)
        .toStdString();
}

char32_t codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1]);
    return c.unicode();
}

qsizetype codePointLength(QStringView text, qsizetype i)
{
    return codePointAt(text, i) > 0xFFFF ? 2 : 1;
}

// The byte of every BMP character in an own table, 0 for a character the
// code page lacks (no upper-half byte is 0): text fields are encoded one by
// one, a great many of them when a table is written, so each letter is one
// look-up. Built once per process for all own code pages.
using DirectTable = std::array<unsigned char, 0x10000>;

const DirectTable &directTable(int codePage)
{
    static const std::map<int, std::unique_ptr<DirectTable>> tables = [] {
        std::map<int, std::unique_ptr<DirectTable>> result;
        for (const int page : detail::ownCodePages()) {
            const detail::UpperHalf &upper = *detail::ownUpperHalf(page);
            auto direct = std::make_unique<DirectTable>();
            direct->fill(0);
            // A character listed twice goes to its first byte.
            for (std::size_t i = 0; i < upper.size(); ++i) {
                unsigned char &byte = (*direct)[upper[i]];
                if (byte == 0)
                    byte = static_cast<unsigned char>(0x80 + i);
            }
            result.emplace(page, std::move(direct));
        }
        return result;
    }();
    return *tables.at(codePage);
}

// The name under which Qt's converters (ICU) know a code page we carry no
// table for; empty when they do not know it. Looked up once per code page.
QByteArray systemConverterName(int codePage)
{
    static std::mutex mutex;
    static QHash<int, QByteArray> known;
    const std::lock_guard lock(mutex);
    const auto it = known.constFind(codePage);
    if (it != known.constEnd())
        return *it;
    QByteArray found;
    for (const char *prefix : {"windows-", "cp", "ibm-"}) {
        const QByteArray name = prefix + QByteArray::number(codePage);
        if (QStringDecoder(name.constData()).isValid()) {
            found = name;
            break;
        }
    }
    known.insert(codePage, found);
    return found;
}

QByteArray requireSystemConverter(int codePage)
{
    QByteArray name = systemConverterName(codePage);
    if (name.isEmpty())
        throw UnsupportedCodePage(codePage);
    return name;
}

QByteArray encodeSystem(const QByteArray &name, QStringView text, qsizetype *failedAt)
{
    QStringEncoder encoder(name.constData(), QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder(text);
    if (!encoder.hasError())
        return bytes;
    // Find the offending character one code point at a time.
    for (qsizetype i = 0; i < text.size(); i += codePointLength(text, i)) {
        QStringEncoder single(name.constData(), QStringEncoder::Flag::Stateless);
        (void)single(text.mid(i, codePointLength(text, i)));
        if (single.hasError()) {
            *failedAt = i;
            return {};
        }
    }
    // Only the whole text fails (a converter with state): blame its start.
    *failedAt = 0;
    return {};
}

// Encodes the text of an own code page into `out`, writing at most
// `capacity` bytes; returns the bytes the whole text takes, or -1 with
// failedAt set to the index of a character the code page lacks.
qsizetype encodeOwnInto(const DirectTable &direct, QStringView text, char *out, qsizetype capacity,
                        qsizetype *failedAt)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++size) {
        const char16_t unit = text[i].unicode();
        char byte = static_cast<char>(unit);
        if (unit >= 0x80) {
            // A surrogate (paired or not) is never in an own table.
            byte = static_cast<char>(direct[unit]);
            if (byte == 0) {
                *failedAt = i;
                return -1;
            }
        }
        if (size < capacity)
            out[size] = byte;
    }
    return size;
}

// Encodes the text; on a character the code page lacks sets failedAt to its
// index and returns nothing.
QByteArray encodeOrFail(int codePage, QStringView text, qsizetype *failedAt)
{
    *failedAt = -1;
    if (!detail::ownUpperHalf(codePage))
        return encodeSystem(requireSystemConverter(codePage), text, failedAt);
    // One byte per UTF-16 unit at most.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const qsizetype size = encodeOwnInto(directTable(codePage), text, bytes.data(), bytes.size(), failedAt);
    if (size < 0)
        return {};
    bytes.truncate(size);
    return bytes;
}

} // namespace

EncodeError::EncodeError(int codePage, qsizetype position, char32_t character)
    : std::runtime_error(encodeErrorMessage(codePage, position, character))
    , mCodePage(codePage)
    , mPosition(position)
    , mCharacter(character)
{
}

UnsupportedCodePage::UnsupportedCodePage(int codePage)
    : std::runtime_error(QStringLiteral("Kódová stránka %1 není podporována.").arg(codePage).toStdString())
{
}

bool isSupported(int codePage)
{
    return detail::ownUpperHalf(codePage) || !systemConverterName(codePage).isEmpty();
}

QString decode(int codePage, QByteArrayView bytes)
{
    const detail::UpperHalf *upper = detail::ownUpperHalf(codePage);
    if (!upper) {
        QStringDecoder decoder(requireSystemConverter(codePage).constData(), QStringDecoder::Flag::Stateless);
        return decoder(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte < 0x80 ? char16_t(byte) : (*upper)[byte - 0x80]);
    }
    return text;
}

QByteArray encode(int codePage, QStringView text)
{
    qsizetype failedAt = -1;
    QByteArray bytes = encodeOrFail(codePage, text, &failedAt);
    if (failedAt >= 0)
        throw EncodeError(codePage, failedAt, codePointAt(text, failedAt));
    return bytes;
}

qsizetype encodeInto(int codePage, QStringView text, char *out, qsizetype capacity)
{
    qsizetype failedAt = -1;
    qsizetype size = 0;
    if (detail::ownUpperHalf(codePage)) {
        size = encodeOwnInto(directTable(codePage), text, out, capacity, &failedAt);
    } else {
        const QByteArray bytes = encodeOrFail(codePage, text, &failedAt);
        size = bytes.size();
        std::copy_n(bytes.constData(), std::min(size, capacity), out);
    }
    if (failedAt >= 0)
        throw EncodeError(codePage, failedAt, codePointAt(text, failedAt));
    return size;
}

bool canEncode(int codePage, QStringView text)
{
    qsizetype failedAt = -1;
    (void)encodeOrFail(codePage, text, &failedAt);
    return failedAt < 0;
}

} // namespace platform::text
