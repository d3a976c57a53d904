#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace platform::text {

// Code pages go by their Windows numbers. Kamenický has none of its own and
// goes by the number the Czech Paradox language driver gives it.
inline constexpr int Cp1250 = 1250;
inline constexpr int Iso8859_2 = 28592;
inline constexpr int Cp852 = 852;
inline constexpr int Kamenicky = 867;
// Code pages of the Paradox and dBase files written by other software.
inline constexpr int Cp437 = 437;
inline constexpr int Cp850 = 850;
inline constexpr int Cp1252 = 1252;

/// A character that the target code page lacks. Never silently replaced.
class EncodeError : public std::runtime_error
{
public:
    EncodeError(int codePage, qsizetype position, char32_t character);
    [[nodiscard]] int codePage() const { return mCodePage; }
    /// Index of the offending character in the text (in UTF-16 units).
    [[nodiscard]] qsizetype position() const { return mPosition; }
    [[nodiscard]] char32_t character() const { return mCharacter; }

private:
    int mCodePage;
    qsizetype mPosition;
    char32_t mCharacter;
};

class UnsupportedCodePage : public std::runtime_error
{
public:
    explicit UnsupportedCodePage(int codePage);
};

/// Whether the code page has an own table or the system converters know it.
[[nodiscard]] bool isSupported(int codePage);

/// Bytes of a file in the given code page as text. Every byte decodes.
/// Throws UnsupportedCodePage for a code page isSupported() rejects.
[[nodiscard]] QString decode(int codePage, QByteArrayView bytes);

/// Text as bytes of the given code page; throws EncodeError on the first
/// character the code page lacks.
[[nodiscard]] QByteArray encode(int codePage, QStringView text);

/// The same bytes written to `out`, which has room for `capacity` of them,
/// with no buffer of its own: a table encodes its text fields straight into
/// the record. Returns the bytes the whole text takes; those past `capacity`
/// are counted, not written. Throws EncodeError as encode() does.
[[nodiscard]] qsizetype encodeInto(int codePage, QStringView text, char *out, qsizetype capacity);

/// Whether every character of the text exists in the code page.
[[nodiscard]] bool canEncode(int codePage, QStringView text);

} // namespace platform::text
