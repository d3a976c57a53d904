/*
 * Turns numbers and an element's named properties into cell texts, and draws the lines around
 * them. The integer texts build on one another: CeleBezNuly takes the decimal text and passes it
 * through PrazdnyProNulu.
 */
#include "programs/Folivar15/book/KnihaBunky.h"

#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/canvas/Canvas.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"

void Cara(platform::canvas::Canvas &platno, int x1, int y1, int x2, int y2)
{
    platno.moveTo(x1, y1);
    platno.lineTo(x2, y2);
}

QString CeleCislo(TElement &prvek, const QString &vlastnost)
{
    return QString::number(CelaVlastnost(prvek, vlastnost));
}

QString CeleBezNuly(TElement &prvek, const QString &vlastnost)
{
    return PrazdnyProNulu(CeleCislo(prvek, vlastnost));
}

QString CeleBezNuly(qint64 hodnota)
{
    return PrazdnyProNulu(QString::number(hodnota));
}

double RealneCislo(TElement &prvek, const QString &vlastnost)
{
    // The name is checked first, so an unknown property raises before any value is read.
    OverVlastnost(prvek, vlastnost);
    return CisloVlastnosti(&prvek, vlastnost);
}

QString Pevne(double hodnota, int presnost)
{
    return platform::text::formatFixed(hodnota, 2, presnost);
}

qint64 Zaokrouhlene(double hodnota)
{
    return platform::text::roundHalfEvenToInt(hodnota);
}
