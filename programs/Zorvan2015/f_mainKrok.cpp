#include "programs/Zorvan2015/f_mainKrok.h"

EChybaKonstrukce::EChybaKonstrukce(const QString &krok, const QString &pricina)
    : std::runtime_error(QStringLiteral("Pozor chyba toto číslo potřebuji=%1").arg(krok).toStdString()),
      mKrok(krok), mPricina(pricina)
{
}
