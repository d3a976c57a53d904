#include "programs/Volmark/prumerka/TextPrumerky.h"

#include "platform/text/CodePage.h"
#include "platform/text/CodePageDetection.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr char KonecSouboru = 0x1a;

QString Dekoduj(QByteArrayView bajty)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bajty);
    if (!utf8.hasError())
        return text;
    const int stranka = platform::text::detectCodePage(bajty) == 852 ? 852 : 1250;
    return platform::text::decode(stranka, bajty);
}

} // namespace

QStringList RadkyTextu(QByteArrayView bajty)
{
    const qsizetype konec = bajty.indexOf(KonecSouboru);
    if (konec >= 0)
        bajty = bajty.first(konec);
    static const QRegularExpression zlom(QStringLiteral("\r\n|\n|\r"));
    QStringList radky = Dekoduj(bajty).split(zlom);
    if (!radky.isEmpty() && radky.back().isEmpty())
        radky.removeLast();
    return radky;
}

QString SouborNenalezen(const QString &soubor)
{
    return QStringLiteral("Soubor\r") + soubor + QStringLiteral("\rnebyl nalezen !");
}
