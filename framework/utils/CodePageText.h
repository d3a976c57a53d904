#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Code pages of old DOS text files, told apart by the bytes of the 38 Czech
// and Slovak letters with diacritics. These routines work on the file's bytes.

/// The code page of a text: 1250 (Windows), 852 (Latin 2), 1 (Kamenický),
/// 2 when no byte above 128 was seen, 3 when the bytes fit several code pages
/// or none.
[[nodiscard]] int DetectCodePage(QByteArrayView Text);

/// Whether every byte above 128 is a Latin-2 letter of the table.
[[nodiscard]] bool IsLatin2Text(QByteArrayView Text);

/// The Latin-2 letters of the table turned into their Windows-1250 bytes;
/// every other byte stays.
[[nodiscard]] QByteArray Latin2ToWin1250(QByteArray Text);

/// The n-th item (from 1) of a list separated by ";"; empty when there is none.
[[nodiscard]] QString GetSemicolonItem(const QString &Text, int n);
