#include "forest/model/rutiny/LesRutiny.h"

#include "platform/text/CodePage.h"
#include "platform/text/CzechLetters.h"

#include <QHash>

#include <array>

namespace {

using platform::text::ConversionLetter;
using platform::text::ConversionLetters;

using Prevod = std::array<unsigned char, 256>;

// A byte map that replaces each byte of the `od` column by the byte of the
// `na` column in the same row; the first occurrence in `od` decides.
Prevod prevod(unsigned char ConversionLetter::*od, unsigned char ConversionLetter::*na)
{
    Prevod map{};
    std::array<bool, 256> obsazeno{};
    for (int b = 0; b < 256; ++b)
        map[b] = static_cast<unsigned char>(b);
    for (const ConversionLetter &letter : ConversionLetters) {
        const unsigned char zdroj = letter.*od;
        if (!obsazeno[zdroj]) {
            obsazeno[zdroj] = true;
            map[zdroj] = letter.*na;
        }
    }
    return map;
}

QByteArray preved(QByteArray bytes, const Prevod &map)
{
    for (char &c : bytes)
        c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    return bytes;
}

const Prevod &zCp1250Na852()
{
    static const Prevod map = prevod(&ConversionLetter::win1250, &ConversionLetter::cp852);
    return map;
}

QByteArray naCp1250(const QString &text)
{
    return platform::text::encode(platform::text::Cp1250, text);
}

QString zCp1250(const QByteArray &bytes)
{
    return platform::text::decode(platform::text::Cp1250, bytes);
}

} // namespace

QString BezDiakritiky(const QString &Text)
{
    static const QHash<QChar, QChar> zaklady = [] {
        QHash<QChar, QChar> map;
        for (const ConversionLetter &letter : ConversionLetters) {
            const char byte = static_cast<char>(letter.win1250);
            const QString pismeno = zCp1250(QByteArray(&byte, 1));
            if (!map.contains(pismeno.at(0)))
                map.insert(pismeno.at(0), QChar::fromLatin1(letter.baseLetter));
        }
        return map;
    }();
    QString result = Text;
    for (QChar &c : result)
        c = zaklady.value(c, c);
    return result;
}

QByteArray Cp1250NaLatin2(const QString &Text)
{
    return preved(naCp1250(Text), zCp1250Na852());
}

QByteArray Cp1250NaLatin2ProFST(const QString &Text)
{
    // The separators of the data-standard files become blanks.
    static const Prevod map = [] {
        Prevod m = zCp1250Na852();
        m['@'] = ' ';
        m['&'] = ' ';
        return m;
    }();
    return preved(naCp1250(Text), map);
}

QString Latin2NaCp1250(const QByteArray &Text)
{
    static const Prevod map = prevod(&ConversionLetter::cp852, &ConversionLetter::win1250);
    return zCp1250(preved(Text, map));
}

QString DbfTextNaCp1250(const QByteArray &Text)
{
    static const Prevod map = prevod(&ConversionLetter::dbf, &ConversionLetter::win1250);
    return zCp1250(preved(Text, map));
}
