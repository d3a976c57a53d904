#include "forest/unit/vypocty/SkladanyKlic.h"

#include <algorithm>

void TSkladanyKlic::Zvetsi(qsizetype delka)
{
    mZnaky.resize(std::max(size_t(delka), 2 * mZnaky.size()));
}

TSkladanyKlic &TSkladanyKlic::Text(QStringView text)
{
    std::copy(text.cbegin(), text.cend(), Pridej(text.size()));
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Znak(QChar znak)
{
    *Pridej(1) = znak;
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Zleva(QStringView text, qsizetype delka, QChar znak)
{
    const qsizetype vyplne = std::max<qsizetype>(delka - text.size(), 0);
    QChar *misto = Pridej(vyplne + text.size());
    std::copy(text.cbegin(), text.cend(), std::fill_n(misto, vyplne, znak));
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Zprava(QStringView text, qsizetype delka, QChar znak)
{
    const qsizetype vyplne = std::max<qsizetype>(delka - text.size(), 0);
    QChar *misto = Pridej(vyplne + text.size());
    std::fill_n(std::copy(text.cbegin(), text.cend(), misto), vyplne, znak);
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Cislo(qint64 cislo, qsizetype delka, QChar znak)
{
    // The characters are counted first and the digits written from the end
    // straight into their place behind the padding: nothing is put together
    // elsewhere and copied.
    qsizetype znaku = cislo < 0 ? 2 : 1;
    for (qint64 zbytek = cislo / 10; zbytek != 0; zbytek /= 10)
        ++znaku;
    const qsizetype vyplne = std::max<qsizetype>(delka - znaku, 0);
    QChar *const zacatek = std::fill_n(Pridej(vyplne + znaku), vyplne, znak);
    QChar *misto = zacatek + znaku;
    // Negated digit by digit, so that the lowest qint64 needs no positive twin.
    qint64 zbytek = cislo;
    do {
        const qint64 cislice = zbytek % 10;
        *--misto = QChar(char16_t(u'0' + (cislice < 0 ? -cislice : cislice)));
        zbytek /= 10;
    } while (zbytek != 0);
    if (cislo < 0)
        *zacatek = u'-';
    return *this;
}
