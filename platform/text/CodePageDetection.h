#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace platform::text {

// Telling the code pages of old DOS text files apart by the bytes of the 38
// Czech and Slovak letters with diacritics (DetectionLetters). These work on
// the file's bytes, before any decoding.

/// Results of detectCodePage besides 1250 and 852.
inline constexpr int DetectedKamenicky = 1;
inline constexpr int DetectedUndecided = 2;
inline constexpr int DetectedSeveral = 3;

/// The code page of a text: 1250 (Windows), 852 (Latin 2), 1 (Kamenický),
/// 2 when no byte above 128 was seen, 3 when the bytes fit several code pages
/// or none.
[[nodiscard]] int detectCodePage(QByteArrayView text);
/// Whether every byte above 128 is a Latin-2 letter of the table.
[[nodiscard]] bool isLatin2Text(QByteArrayView text);
/// The Latin-2 letters of the table turned into their Windows-1250 bytes;
/// every other byte stays.
[[nodiscard]] QByteArray latin2ToWin1250(QByteArray text);

} // namespace platform::text
