#include "programs/Rendal13/stranky/RamecTabulky.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/canvas/Canvas.h"
#include "platform/text/Rounding.h"

using platform::text::roundHalfEvenToInt32;

bool JeVypoctenaTabulka(const RendalContext &kontext, int tabulka, THlavickaSestavy &hlavicka)
{
    Q_ASSERT(tabulka >= 2 && tabulka <= 6);
    const auto rodina = static_cast<TRodinaVypoctu>(int(TRodinaVypoctu::A1) + tabulka - 1);
    const ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    hlavicka = THlavickaSestavy{};
    if (tabulka <= 4)
        hlavicka.VybernyLes = zaznam.VybernyLes();
    if (tabulka == 3)
        hlavicka.RadkuNaStranceA3 = zaznam.PocetRadkuNaStranceA3();
    return JeVypoctenaRodina(kontext, rodina, &hlavicka.Vypocet);
}

TKresleniTabulky::TKresleniTabulky(platform::canvas::Canvas &canvas, const TMiraStranky &mira)
    : mPlatno(canvas), mMira(mira)
{
}

void TKresleniTabulky::Text(double x, double y, const QString &text)
{
    mPlatno.textOut(mMira.XZnaky(x), mMira.YRadky(y), text);
}

void TKresleniTabulky::TextVpravo(double x, double y, const QString &text)
{
    mPlatno.textOut(mMira.XZnaky(x) - mPlatno.textWidth(text), mMira.YRadky(y), text);
}

void TKresleniTabulky::TextOtoceny(double x, double y, const QString &text)
{
    const int uhel = mPlatno.font().angle;
    mPlatno.setFontAngle(900);
    Text(x, y, text);
    mPlatno.setFontAngle(uhel);
}

void TKresleniTabulky::Pero(TPeroTabulky pero)
{
    int sirka = 2;
    switch (pero) {
    case TPeroTabulky::Normalni:
        sirka = roundHalfEvenToInt32(mMira.PPI / 125.0);
        break;
    case TPeroTabulky::Tluste02:
        sirka = roundHalfEvenToInt32(0.2 * mMira.JednotkaSloupce);
        break;
    case TPeroTabulky::Tluste04:
        sirka = roundHalfEvenToInt32(0.4 * mMira.JednotkaSloupce);
        break;
    case TPeroTabulky::Pero2:
        break;
    }
    mPlatno.setPenWidth(sirka);
}

void TKresleniTabulky::Cara(double x1, double y1, double x2, double y2)
{
    mPlatno.moveTo(mMira.XZnaky(x1), mMira.YRadky(y1));
    mPlatno.lineTo(mMira.XZnaky(x2), mMira.YRadky(y2));
}
