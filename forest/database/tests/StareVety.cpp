#include "forest/database/tests/StareVety.h"

#include "forest/database/stare/PopisyTLH.h"
#include "forest/database/stare/StaraVeta.h"
#include "platform/text/CodePage.h"

#include <QFile>

#include <stdexcept>

QByteArray StaraVeta(const QMap<int, QByteArray> &Pole)
{
    QByteArray veta(DelkaStareVety, ' ');
    for (auto i = Pole.cbegin(); i != Pole.cend(); ++i) {
        const TPoleStareVety pole = PoleStareVety(i.key());
        veta.replace(pole.Pozice - 1, pole.Sirka, i.value().leftJustified(pole.Sirka, ' ', true));
    }
    return veta;
}

void ZapisRadky(const QString &Soubor, const QList<QByteArray> &Radky)
{
    QFile soubor(Soubor);
    if (!soubor.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + Soubor.toStdString());
    for (const QByteArray &radek : Radky)
        soubor.write(radek + "\r\n");
}

QByteArray ZaznamPopisu(const QStringList &Radky)
{
    QByteArray zaznam(DelkaZaznamuPopisu, '\0');
    for (qsizetype i = 0; i < Radky.size(); ++i) {
        const QByteArray text = platform::text::encode(platform::text::Cp1250, Radky[i]);
        zaznam[i * 89] = char(text.size());
        zaznam.replace(i * 89 + 1, text.size(), text);
    }
    return zaznam;
}
