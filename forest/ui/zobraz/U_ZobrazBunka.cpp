/*
 * Decides whether typed text may go into a cell, records a hand entry in the colour of the
 * element's property, and paints the mark corner. TextOdmitnut judges a whole text, DelkaVycerpana
 * a key before it is added; both take 0 as no length limit. The colour functions ignore a null
 * element.
 */
#include "forest/ui/zobraz/U_ZobrazBunka.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/utils/Conversions.h"
#include "platform/canvas/Canvas.h"
#include "platform/text/Rounding.h"

#include <QRect>

#include <algorithm>

using platform::canvas::Canvas;

bool TextOdmitnut(const QString &text, int delka, int pocetZnaku, QChar typPolozky, int desMista)
{
    if (pocetZnaku < 0 || (pocetZnaku > 0 && pocetZnaku < delka))
        return true;
    if (typPolozky == TypCelaCisla) {
        // An empty text passes, since all_of holds for no characters, so a cell can be cleared.
        const QString t = TrimText(text);
        return !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    }
    if (typPolozky == TypPismena)
        return !JenPismenaMezeryPomlcky(text);
    if (typPolozky == TypDesetinnehoCisla) {
        if (!IsFloatStr(text))
            return true;
        qsizetype carka = text.indexOf(u',');
        if (carka < 0)
            carka = text.indexOf(u'.');
        // With "12,345" the comma is at 2 and the length is 6, so three decimals are counted and a
        // desMista of 2 refuses them.
        return desMista > 0 && carka >= 0 && text.size() - carka - 1 > desMista;
    }
    return false;
}

bool DelkaVycerpana(int delkaTextu, int delkaVyberu, int pocetZnaku)
{
    return pocetZnaku > 0 && delkaTextu - delkaVyberu >= pocetZnaku;
}

void OznacRucniZadani(TObecnyLesniPrvek *prvek, const QString &vlastnost)
{
    if (!prvek)
        return;
    NastavBarvuProperty(prvek, vlastnost, clAqua);
    prvek->SetBylEditovan(true);
}

void PrepniBarvuZadani(TObecnyLesniPrvek *prvek, const QString &vlastnost)
{
    if (!prvek)
        return;
    NastavBarvuProperty(prvek, vlastnost, JeModraBarva(BarvaProperty(prvek, vlastnost)) ? clYellow : clAqua);
    prvek->SetBylEditovan(true);
}

void KresliZnacku(Canvas &canvas, const QRect &bunka, qint32 znacka)
{
    using platform::text::roundHalfEvenToInt32;
    // Left plus width is used because QRect::right() is one pixel less. A 100 by 20 cell at 0,0
    // gives the corners (100,0), (80,4), (80,16) and (100,20).
    const int vpravo = bunka.left() + bunka.width();
    const int dole = bunka.top() + bunka.height();
    const int x80 = bunka.left() + roundHalfEvenToInt32(0.8 * bunka.width());
    const int y20 = bunka.top() + roundHalfEvenToInt32(0.2 * bunka.height());
    const int y80 = bunka.top() + roundHalfEvenToInt32(0.8 * bunka.height());
    canvas.setPen(platform::canvas::Pen{clRed});
    canvas.setBrushColor(clRed);
    canvas.polygon({{vpravo, bunka.top()}, {x80, y20}, {x80, y80}, {vpravo, dole}});
    canvas.setFont(platform::canvas::Font(QStringLiteral("Small Fonts"), 7));
    canvas.textOut(x80, y20, QString::number(znacka));
}
