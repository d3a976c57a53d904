#pragma once

#include <QtGlobal>

#include <optional>

namespace platform::dbase {

/// Language-driver bytes (header offset 29) that the suite writes itself.
inline constexpr quint8 LanguageDriverNone = 0x00;
inline constexpr quint8 LanguageDriverWindows1250 = 0xC8;
inline constexpr quint8 LanguageDriverCp852 = 0x64;
inline constexpr quint8 LanguageDriverAnsi = 0x57;

/// Code page that a table without a known language driver is read and
/// written in: the Windows page of the Czech installations the files come from.
inline constexpr int DefaultCodePage = 1250;

/// The code page a language-driver byte stands for, or nothing for 0x00 and
/// for bytes no dBase driver uses.
[[nodiscard]] std::optional<int> codePageOfLanguageDriver(quint8 languageDriver);

/// The byte the suite writes for a code page (the dBase IV/Windows one where a
/// page has several drivers), or nothing when no driver names that page.
[[nodiscard]] std::optional<quint8> languageDriverOfCodePage(int codePage);

} // namespace platform::dbase
