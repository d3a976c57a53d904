#include "forest/unit/vypocty/SkladanyKlic.h"

#include <algorithm>
#include <iterator>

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
    // The digits are written once, from the end, into a buffer on the stack
    // (the lowest qint64 has 19 digits and its sign), then copied behind the
    // padding. Negated digit by digit, so that the lowest qint64 needs no
    // positive twin; a number of 0 or more takes the cheaper unsigned steps.
    char16_t cislice[20];
    char16_t *const konec = std::end(cislice);
    char16_t *misto = konec;
    if (cislo >= 0) {
        auto zbytek = quint64(cislo);
        do {
            *--misto = char16_t(u'0' + zbytek % 10);
            zbytek /= 10;
        } while (zbytek != 0);
    } else {
        qint64 zbytek = cislo;
        do {
            *--misto = char16_t(u'0' - zbytek % 10);
            zbytek /= 10;
        } while (zbytek != 0);
        *--misto = u'-';
    }
    const qsizetype znaku = konec - misto;
    const qsizetype vyplne = std::max<qsizetype>(delka - znaku, 0);
    std::copy(misto, konec, std::fill_n(Pridej(vyplne + znaku), vyplne, znak));
    return *this;
}
