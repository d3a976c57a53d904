#include "programs/Rendal13/stranky/RamecTabulky.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/stranky/RCanvas.h"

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

TKresleniTabulky::TKresleniTabulky(TRCanvas &otocene, platform::canvas::Canvas &canvas, const TMiraStranky &mira)
    : mOtocene(&otocene), mPlatno(canvas), mMira(mira)
{
}

void TKresleniTabulky::Text(double x, double y, const QString &text)
{
    if (mOtocene)
        mOtocene->TextOut(mMira.XZnaky(x), mMira.YRadky(y), text);
    else
        mPlatno.textOut(mMira.XZnaky(x), mMira.YRadky(y), text);
}

void TKresleniTabulky::TextVpravo(double x, double y, const QString &text)
{
    const int vlevo = mMira.XZnaky(x) - mPlatno.textWidth(text);
    if (mOtocene)
        mOtocene->TextOut(vlevo, mMira.YRadky(y), text);
    else
        mPlatno.textOut(vlevo, mMira.YRadky(y), text);
}

void TKresleniTabulky::TextOtoceny(double x, double y, const QString &text)
{
    if (mOtocene) {
        mOtocene->TextOutNatoceny(mMira.XZnaky(x), mMira.YRadky(y), 900, text);
        return;
    }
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
    Lomena({{x1, y1}, {x2, y2}});
}

void TKresleniTabulky::Lomena(const QList<QPointF> &body)
{
    QList<QPointF> zarizeni;
    for (const QPointF &bod : body)
        zarizeni.append(QPointF(mMira.XZnaky(bod.x()), mMira.YRadky(bod.y())));
    if (mOtocene) {
        mOtocene->MoveTo(zarizeni.front().x(), zarizeni.front().y());
        for (qsizetype i = 1; i < zarizeni.size(); ++i)
            mOtocene->LineTo(zarizeni.at(i).x(), zarizeni.at(i).y());
        return;
    }
    mPlatno.moveTo(int(zarizeni.front().x()), int(zarizeni.front().y()));
    for (qsizetype i = 1; i < zarizeni.size(); ++i)
        mPlatno.lineTo(int(zarizeni.at(i).x()), int(zarizeni.at(i).y()));
}
