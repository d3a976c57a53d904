#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Old-plan record files for tests: records built field by field, their
// text files and the description records beside them.

/// A record of 160 characters: blanks, with each given field (number ->
/// bytes) written at its place, cut to its width.
[[nodiscard]] QByteArray StaraVeta(const QMap<int, QByteArray> &Pole);

/// Writes the lines, each ended by CR LF, into the file.
void ZapisRadky(const QString &Soubor, const QList<QByteArray> &Radky);

/// A description record of 801 bytes holding the lines (at most nine, each
/// Windows-1250, at most 88 bytes).
[[nodiscard]] QByteArray ZaznamPopisu(const QStringList &Radky);
