#pragma once

#include "framework/utils/CharSet.h"

#include <QChar>
#include <QString>

// Token scanners of dotted property paths and the script command line.
// Positions are 1-based. Each scanner gives the token, the position after
// the delimiter found (two past the end when none was found) and that
// delimiter (NUL when none).

/// The characters from Start up to the next delimiter, untrimmed. An empty
/// text gives an empty token and leaves Next at Start.
void ScanTokenRaw(const QString &Text, const CharSet &Delimiters, int Start, QString &Token,
                  int &Next, QChar &Delimiter);

/// ScanTokenRaw with the token trimmed by TrimBlanks.
void ScanToken(const QString &Text, const CharSet &Delimiters, int Start, QString &Token,
               int &Next, QChar &Delimiter);

/// ScanToken where a part between two equal quote characters may hold
/// delimiters; the token keeps the quotes. An unclosed quote runs to the end
/// of the text.
void ScanTokenQuoted(const QString &Text, const CharSet &Delimiters, const CharSet &Quotes,
                     int Start, QString &Token, int &Next, QChar &Delimiter);

/// Splits "name = value" where the name may be quoted: Name is the first
/// token of ScanTokenQuoted up to "="; when that token ends at "=", Value is
/// the trimmed rest and the answer is true, otherwise Value is empty.
bool SplitAssignmentText(const QString &Text, QString &Name, QString &Value, const CharSet &Quotes);
