#include "programs/Volmark/prumerka/MantaxZprava.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int Hlavicka = 4;
constexpr int KodOznaceni = 7;
constexpr int KodVysky = 8;
constexpr int KodRozsireny = 6;
constexpr int RozsirenyPosun = 600;

int Delka(QByteArrayView zprava)
{
    return zprava.size() < Hlavicka ? -1
                                    : static_cast<unsigned char>(zprava[2]) * 256 + static_cast<unsigned char>(zprava[3]);
}

/// A whole number after leading blanks, or 0: a line break in a group
/// makes it unreadable.
int CisloSkupiny(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    const QString cislo = text.mid(i);
    const qsizetype znamenko = cislo.startsWith(QLatin1Char('-')) ? 1 : 0;
    const bool cislice = cislo.size() > znamenko
                      && std::all_of(cislo.begin() + znamenko, cislo.end(),
                                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return cislice ? cislo.toInt() : 0;
}

/// An identification value in tens, rounded half to even.
int Desitky(const QString &pole)
{
    return static_cast<int>(platform::text::roundHalfEvenToInt(pole.toInt() / 10.0));
}

} // namespace

std::vector<TZaznamMantax> ZaznamyZpravy(QByteArrayView zprava)
{
    std::vector<TZaznamMantax> zaznamy;
    const qsizetype konec = std::min<qsizetype>(zprava.size(), Hlavicka + std::max(0, Delka(zprava)));
    for (qsizetype i = Hlavicka; i + 1 < konec; i += 2) {
        const auto a = static_cast<unsigned char>(zprava[i]);
        const auto b = static_cast<unsigned char>(zprava[i + 1]);
        zaznamy.push_back({a / 16, (a % 16) * 256 + b});
    }
    return zaznamy;
}

QString VypisZaznamu(const std::vector<TZaznamMantax> &zaznamy)
{
    QString vypis;
    for (const TZaznamMantax &z : zaznamy)
        vypis += QString::number(z.Kod) + QStringLiteral("%1").arg(z.Hodnota, 3, 10, QLatin1Char('0'));
    return vypis;
}

QStringList DekodujZpravu(QByteArrayView zprava, bool zahrnVysky)
{
    const std::vector<TZaznamMantax> zaznamy = ZaznamyZpravy(zprava);
    QStringList vystup{QStringLiteral("$A ")};
    int j = 0;
    QString pole[4];
    bool prvni = true;
    int rozsireny = 0;
    for (std::size_t i = 0; i < zaznamy.size(); ++i) {
        const TZaznamMantax &z = zaznamy[i];
        if (z.Kod == KodOznaceni) {
            ++j;
            if (j <= 4)
                pole[j - 1] = QString::number(z.Hodnota);
            if (j == 3 && pole[0] == QLatin1String("0") && pole[1] == QLatin1String("0")
                && pole[2] == QLatin1String("0"))
                j = 0;
            continue;
        }
        if (j > 0) {
            if (!prvni)
                vystup << QStringLiteral("$9 ") << QStringLiteral("$A ");
            rozsireny = 0;
            prvni = false;
            if (j >= 2) {
                const int r = Desitky(pole[1]);
                pole[1] = r >= 1 && r <= 26 ? QString(QChar(u'A' + r - 1)) : QStringLiteral("A");
            }
            if (j >= 3)
                pole[2] = QString::number(Desitky(pole[2]));
            vystup << QStringLiteral("$B ") + pole[0] + QLatin1Char(' ') + pole[1] + QLatin1Char(' ') + pole[2]
                          + QLatin1Char(' ')
                   << QStringLiteral("$d ");
            if (j > 3)
                vystup << QStringLiteral("$p ") + pole[3];
            j = 0;
        }
        if (z.Kod == KodVysky || (z.Kod == KodRozsireny && z.Hodnota == 0))
            continue;
        if (z.Kod == KodRozsireny && i > 0 && zaznamy[i - 1] == TZaznamMantax{KodRozsireny, 0}) {
            rozsireny = z.Hodnota + RozsirenyPosun;
            continue;
        }
        const int drevina = z.Kod == KodRozsireny && rozsireny > 0 ? rozsireny : z.Kod;
        const QString t = QString::number(drevina) + QLatin1Char(' ')
                        + QString::number(z.Hodnota / 10.0, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        if (i + 1 < zaznamy.size() && zaznamy[i + 1].Kod == KodVysky) {
            if (zahrnVysky)
                vystup << QStringLiteral("$1 ") + t;
            vystup << QStringLiteral("$2 ") + t + QLatin1Char(' ') + QString::number(zaznamy[i + 1].Hodnota);
        } else {
            vystup << QStringLiteral("$1 ") + t;
        }
    }
    vystup << QStringLiteral("$9 ");
    return vystup;
}

std::vector<TZaznamMantax> ZaznamyTreelistu(const QStringList &radky)
{
    QString text;
    for (const QString &r : radky)
        text += r + QStringLiteral("\r\n");
    std::vector<TZaznamMantax> zaznamy;
    for (qsizetype i = 0; i + 4 <= text.size(); i += 4)
        zaznamy.push_back({CisloSkupiny(text.mid(i, 1)), CisloSkupiny(text.mid(i + 1, 3))});
    return zaznamy;
}

QByteArray ZpravaZeZaznamu(const std::vector<TZaznamMantax> &zaznamy)
{
    const std::size_t delka = 2 * zaznamy.size();
    if (delka > 0xffff)
        throw std::invalid_argument("Záznamů je víc, než se vejde do zprávy průměrky.");
    QByteArray zprava;
    zprava.append(char(2)).append(char(68)).append(char(delka / 256)).append(char(delka % 256));
    for (const TZaznamMantax &z : zaznamy) {
        if (z.Kod < 0 || z.Kod > 15 || z.Hodnota < 0 || z.Hodnota > 4095)
            throw std::invalid_argument(QStringLiteral("Záznam %1 %2 se nevejde do zprávy průměrky.")
                                            .arg(z.Kod)
                                            .arg(z.Hodnota)
                                            .toStdString());
        zprava.append(char(z.Kod * 16 + z.Hodnota / 256)).append(char(z.Hodnota % 256));
    }
    return zprava;
}

QString NactenoBajtu(qsizetype pocet, bool zeSouboru)
{
    const QString n = QString::number(pocet);
    const QString kde = zeSouboru ? QStringLiteral(" ze souboru") : QStringLiteral(" z průměrky");
    if (pocet == 1)
        return QStringLiteral("Načten ") + n + QStringLiteral(" byte") + kde;
    if (pocet >= 2 && pocet <= 4)
        return QStringLiteral("Načteny ") + n + QStringLiteral(" byty") + kde;
    return QStringLiteral("Načteno ") + n + QStringLiteral(" bytů") + kde;
}

bool TPrijemMantax::Prijmi(QByteArrayView shluk)
{
    if (mShluku == 0)
        mBuffer.clear();
    mBuffer.append(shluk);
    ++mShluku;
    const int delka = Delka(mBuffer);
    if (delka < 0 || mBuffer.size() < Hlavicka + delka)
        return false;
    mShluku = 0;
    return true;
}
