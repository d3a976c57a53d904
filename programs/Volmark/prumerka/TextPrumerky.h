#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The lines of a text exported by a caliper or field computer, from its
// bytes: UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped),
// else the code page the Czech letters point to (852 or Windows-1250).
// Lines end with CR LF, LF or CR; a DOS end-of-file mark ends the text.

[[nodiscard]] QStringList RadkyTextu(QByteArrayView bajty);

/// "Soubor\r<name>\rnebyl nalezen !": a chosen file that cannot be read.
[[nodiscard]] QString SouborNenalezen(const QString &soubor);
