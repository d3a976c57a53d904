/*
 * Builds a text record of a refused statement and appends it to a log file. Zapis assembles the
 * lines, TextHodnoty renders the bound values and Kodovane turns the joined text into bytes. The
 * file is opened afresh for each record and closed when the call ends, so just its path is kept
 * between calls.
 */
#include "forest/database/idc/ChybyORA.h"

#include "platform/data/DataError.h"
#include "platform/text/CodePage.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

/// A value as the record shows it: NULL, a quoted text, a number or a date.
QString TextHodnoty(const QVariant &Hodnota)
{
    if (Hodnota.isNull())
        return QStringLiteral("NULL");
    if (Hodnota.typeId() == QMetaType::QString)
        return u'\'' + Hodnota.toString() + u'\'';
    if (Hodnota.typeId() == QMetaType::QDate)
        return Hodnota.toDate().toString(Qt::ISODate);
    return Hodnota.toString();
}

/// The text in Windows-1250, a character it lacks written as \u{hex}.
QByteArray Kodovane(const QString &Text)
{
    if (platform::text::canEncode(platform::text::Cp1250, Text))
        return platform::text::encode(platform::text::Cp1250, Text);
    QString nahradni;
    for (const char32_t c : Text.toUcs4()) {
        const QString znak = QString::fromUcs4(&c, 1);
        nahradni += platform::text::canEncode(platform::text::Cp1250, znak)
                        ? znak
                        : QStringLiteral("\\u{%1}").arg(quint32(c), 0, 16);
    }
    return platform::text::encode(platform::text::Cp1250, nahradni);
}

} // namespace

TChybyORA::TChybyORA(const QString &Slozka)
    : mSoubor(QDir(Slozka).filePath(QStringLiteral("ChybyORA.TXT")))
{
}

void TChybyORA::Zapis(const QString &Prikaz, const QVariantList &Hodnoty, const QString &Chyba)
{
    // The empty first item makes the joined text start with a line break, which sets the record
    // apart from the one before.
    QStringList radky{QString(), QStringLiteral("****")};
    radky += Prikaz.split(u'\n');
    for (qsizetype i = 0; i < Hodnoty.size(); ++i)
        radky.append(QStringLiteral(":%1 = %2").arg(i + 1).arg(TextHodnoty(Hodnoty[i])));
    radky.append(Chyba);
    QFile soubor(mSoubor);
    if (!soubor.open(QIODevice::Append | QIODevice::Text)
        || soubor.write(Kodovane(radky.join(u'\n') + u'\n')) < 0)
        throw platform::data::DataError(QStringLiteral("%1: %2").arg(mSoubor, soubor.errorString()));
}
