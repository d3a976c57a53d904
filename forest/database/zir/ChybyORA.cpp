/*
 * Appends each failed insert to a Windows-1250 text log. The whole record is built in memory
 * first, as lines joined by CR LF, then encoded and appended in one write. The file is opened anew
 * for each record, so the object holds only its path.
 */
#include "forest/database/zir/ChybyORA.h"

#include "platform/text/CodePage.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

constexpr int Cp1250 = 1250;

QByteArray VeWindows1250(const QString &Text)
{
    QString text;
    text.reserve(Text.size());
    // Each UTF-16 unit is tested alone, so one that cannot be encoded costs only itself.
    for (const QChar znak : Text)
        text.append(platform::text::canEncode(Cp1250, QStringView(&znak, 1)) ? znak : QChar(u'?'));
    return platform::text::encode(Cp1250, text);
}

QString Hodnota(const QVariant &Hodnota)
{
    return Hodnota.isNull() ? QStringLiteral("NULL") : u'\'' + Hodnota.toString() + u'\'';
}

} // namespace

TChybyORA::TChybyORA(const QString &Slozka)
    : mSoubor(QDir(Slozka).filePath(QStringLiteral("ChybyORA.TXT")))
{
}

void TChybyORA::Zapis(const QString &Tabulka, const QStringList &Sloupce, const QVariantList &Hodnoty,
                      const QString &Chyba) const
{
    QStringList radky{QString(), QStringLiteral("****"),
                      QStringLiteral("INSERT INTO %1 (%2)").arg(Tabulka, Sloupce.join(QStringLiteral(", "))),
                      QStringLiteral("VALUES (%1)").arg(QStringList(Sloupce.size(), QStringLiteral("?")).join(u','))};
    // A value list shorter than the columns logs NULL for the rest, as value(i) then gives an
    // invalid variant.
    for (qsizetype i = 0; i < Sloupce.size(); ++i)
        radky.append(QStringLiteral("  %1 = %2").arg(Sloupce[i], Hodnota(Hodnoty.value(i))));
    radky.append(Chyba);
    QFile log(mSoubor);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)
        || log.write(VeWindows1250(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0)
        throw std::runtime_error(QStringLiteral("Nelze zapsat do souboru %1.").arg(mSoubor).toStdString());
}
