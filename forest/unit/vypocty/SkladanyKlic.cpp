#include "forest/unit/vypocty/SkladanyKlic.h"

#include <array>

TSkladanyKlic &TSkladanyKlic::Zacni()
{
    mText.resize(0);
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Text(QStringView text)
{
    mText.append(text);
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Znak(QChar znak)
{
    mText.append(znak);
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Zleva(QStringView text, qsizetype delka, QChar znak)
{
    for (qsizetype i = text.size(); i < delka; ++i)
        mText.append(znak);
    mText.append(text);
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Zprava(QStringView text, qsizetype delka, QChar znak)
{
    mText.append(text);
    for (qsizetype i = text.size(); i < delka; ++i)
        mText.append(znak);
    return *this;
}

TSkladanyKlic &TSkladanyKlic::Cislo(qint64 cislo, qsizetype delka, QChar znak)
{
    // Written from the end: 19 digits and a sign hold any qint64.
    std::array<char16_t, 20> znaky{};
    auto konec = znaky.end();
    auto zacatek = konec;
    // Negated digit by digit, so that the lowest qint64 needs no positive twin.
    qint64 zbytek = cislo;
    do {
        const qint64 cislice = zbytek % 10;
        *--zacatek = char16_t(u'0' + (cislice < 0 ? -cislice : cislice));
        zbytek /= 10;
    } while (zbytek != 0);
    if (cislo < 0)
        *--zacatek = u'-';
    return Zleva(QStringView(zacatek, konec), delka, znak);
}
