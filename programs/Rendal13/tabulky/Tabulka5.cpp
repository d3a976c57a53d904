/*
 * Draws table 5 as a fixed form of two grids, the upper one by category and forest form, the lower
 * one for selection management by category. KresliTabulku5 first sorts the data rows into a matrix
 * with Matice, then draws the lines, the captions and the values, and last the heavy frames over
 * the thin lines. Lines, captions and values each carry their own coordinates on the same two-unit
 * row grid, so moving a row or a column means changing all of them. The order of the data rows
 * does not affect the layout.
 */
#include "programs/Rendal13/tabulky/Tabulka45.h"

#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/tabulky/StrankyTabulek.h"

#include "platform/canvas/Canvas.h"

#include <array>

using platform::canvas::Canvas;

namespace {

using P = TPeroTabulky;

// Stand area and the stocks of conifers, broadleaves and in total.
using THodnoty = std::array<double, 4>;
// By category 1 to 4 (4 the total) and forest form 0 to 4: 0 the selection
// management, 1 high forest, 2 coppice, 3 coppice with standards, 4 all forms.
using TMatice = std::array<std::array<THodnoty, 5>, 5>;

TMatice Matice(const platform::canvas::ReportRows &radky)
{
    // Starts at zero, and Hodnoty prints no zeros, so a combination without a data row stays blank
    // in the form.
    TMatice m{};
    static const QStringList tvary{"Vys", "Niz", "Str", "Cel"};
    for (int i = 0; i < radky.rowCount(); ++i) {
        const platform::canvas::ReportRow radek(radky, i);
        const QString kateg = radek.text(u"Kategorie").trimmed();
        // "C" in either letter case is the total and goes to index 4; other texts are read as a
        // number.
        int c = kateg.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0 ? 4 : CeleCislo(kateg, 1);
        // A category outside the form counts as commercial forest, as a text does.
        if (c < 1 || c > 4)
            c = 1;
        // An unlisted form gives -1 + 1 = 0, the slot of the selection management, while "Vys"
        // gives 1 and "Str" 3. The match is exact, letter case included. A second row with the
        // same category and form replaces the first.
        const qsizetype f = tvary.indexOf(radek.text(u"Tvar_Zp").trimmed(), 0) + 1;
        m[c][f] = {radek.number(u"Por_Plo"), radek.number(u"Zas_Jehl"), radek.number(u"Zas_List"),
                   radek.number(u"Zas_Cel")};
    }
    return m;
}

void Hodnoty(TKresleniTabulky &k, const THodnoty &h, double y)
{
    PismoArial(k.Platno(), 10, true);
    // Right edges of the numbers, each 2.5 units left of its column line at 42.5, 54.5, 66.5 and
    // 78.5. The order matches THodnoty, the area with two decimals and the stocks with none.
    const std::pair<double, const char *> sloupce[] = {{40, "10.2"}, {52, "10.0"}, {64, "10.0"}, {76, "10.0"}};
    for (int i = 0; i < 4; ++i)
        if (h[i] > 0)
            k.TextVpravo(sloupce[i].first, y, FormatReal(h[i], sloupce[i].second));
}

struct TText
{
    double x;
    double y;
    const char16_t *text;
};

void Texty(TKresleniTabulky &k, std::initializer_list<TText> texty)
{
    // Each text must end in a zero character, as no length is passed; the u"" literals used here
    // do.
    for (const TText &t : texty)
        k.Text(t.x, t.y, QString::fromUtf16(t.text));
}

void Cary(TKresleniTabulky &k)
{
    k.Pero(P::Normalni);
    k.Cara(7.5, 5.5, 78.5, 5.5);
    k.Cara(30.5, 8.5, 78.5, 8.5);
    k.Cara(42.5, 10.5, 78.5, 10.5);
    k.Cara(30.5, 12.5, 78.5, 12.5);
    k.Cara(30.5, 14.5, 78.5, 14.5);
    k.Cara(7.5, 16.5, 78.5, 16.5);
    for (int i = 1; i <= 12; ++i)
        k.Cara(i % 3 == 0 ? 7.5 : 14.5, 2 * i + 16.5, 78.5, 2 * i + 16.5);
    // These two lines break off between 12.5 and 14.5, where the unit of volume spans the three
    // stock columns, and go on below from 14.5.
    k.Cara(54.5, 10.5, 54.5, 12.5);
    k.Cara(66.5, 10.5, 66.5, 12.5);
    for (const double x : {7.5, 14.5, 30.5})
        k.Cara(x, 5.5, x, 40.5);
    // The column of row numbers ends at 34.5, because the three total rows below it are not
    // numbered.
    k.Cara(27.5, 16.5, 27.5, 34.5);
    k.Cara(42.5, 8.5, 42.5, 40.5);
    k.Cara(54.5, 14.5, 54.5, 40.5);
    k.Cara(66.5, 14.5, 66.5, 40.5);
    k.Cara(78.5, 5.5, 78.5, 40.5);

    k.Cara(7.5, 42.5, 78.5, 42.5);
    k.Cara(30.5, 44.5, 78.5, 44.5);
    k.Cara(42.5, 46.5, 78.5, 46.5);
    k.Cara(30.5, 48.5, 78.5, 48.5);
    k.Cara(30.5, 50.5, 78.5, 50.5);
    k.Cara(7.5, 52.5, 78.5, 52.5);
    for (int i = 1; i <= 4; ++i)
        k.Cara(7.5, 2 * i + 52.5, 78.5, 2 * i + 52.5);
    k.Cara(54.5, 46.5, 54.5, 48.5);
    k.Cara(66.5, 46.5, 66.5, 48.5);
    k.Cara(7.5, 42.5, 7.5, 60.5);
    k.Cara(30.5, 42.5, 30.5, 60.5);
    // Ends one row above the grid's lower edge for the same reason: the total row has no number.
    k.Cara(27.5, 52.5, 27.5, 58.5);
    k.Cara(42.5, 44.5, 42.5, 60.5);
    k.Cara(54.5, 50.5, 54.5, 60.5);
    k.Cara(66.5, 50.5, 66.5, 60.5);
    k.Cara(78.5, 42.5, 78.5, 60.5);
}

void HorniPopisky(TKresleniTabulky &k, bool de)
{
    Canvas &c = k.Platno();
    PismoArial(c, 10, true);
    if (de) {
        k.TextOtoceny(10, 14, QStringLiteral("Waldkategorie"));
        k.TextOtoceny(9, 22, QStringLiteral("Wirtschafts-"));
        k.TextOtoceny(11, 20, QStringLiteral("wälder"));
        k.TextOtoceny(9, 28, QStringLiteral("Schutz-"));
        k.TextOtoceny(11, 28, QStringLiteral("wälder"));
        // The third category needs three lines in its cell, hence the smaller font, which is set
        // back for the total.
        PismoArial(c, 8, true);
        k.TextOtoceny(8, 34, QStringLiteral("Wälder mit der"));
        k.TextOtoceny(10, 34, QStringLiteral("Wohlfahrts-"));
        k.TextOtoceny(12, 34, QStringLiteral("wirkungen"));
        PismoArial(c, 10, true);
        k.TextOtoceny(11, 39, QStringLiteral("Gesamt"));
        Texty(k, {{18, 10, u"Waldform"}, {56, 9, u"Vorrat"}, {32, 9, u"Bestandes-"}, {34, 10, u"fläche"},
                  {44, 11, u"Nadelb.arten"}, {56, 11, u"Laubb.arten"}, {70, 11, u"Gesamt"}, {36, 13, u"ha"},
                  {54, 13, u"m3 rindenlos"}});
    } else {
        k.TextOtoceny(10, 14, QStringLiteral("Kategorie lesa"));
        k.TextOtoceny(9, 22, QStringLiteral("lesy"));
        k.TextOtoceny(11, 22.5, QStringLiteral("hospodářské"));
        k.TextOtoceny(9, 28, QStringLiteral("lesy"));
        k.TextOtoceny(11, 28, QStringLiteral("ochranné"));
        k.TextOtoceny(9, 34, QStringLiteral("lesy zvlášt-"));
        k.TextOtoceny(11, 34, QStringLiteral("ního určení"));
        k.TextOtoceny(11, 39, QStringLiteral("Celkem"));
        Texty(k, {{19, 8, u"Tvar"}, {19, 10, u"lesa"}, {32, 6, u"Hospodářský způsob holosečný, násečný a podrostní"},
                  {56, 9, u"Zásoba"}, {33, 9, u"Porostní"}, {34, 10, u"plocha"}, {47, 11, u"jehl."},
                  {59, 11, u"list."}, {70, 11, u"celkem"}, {36, 13, u"ha"}, {56, 13, u"m3 b. k."}});
    }
    // Four blocks of three rows, the fourth being the total. Block b starts at 6 * b + 17, so its
    // rows lie at 17, 19 and 21 for b = 0 and at 35, 37 and 39 for b = 3.
    for (int b = 0; b <= 3; ++b) {
        k.Text(de ? 17 : 18, 6 * b + 17, de ? QStringLiteral("Hochwald") : QStringLiteral("vysoký"));
        k.Text(de ? 17 : 18, 6 * b + 19, de ? QStringLiteral("Niederwald") : QStringLiteral("nízký"));
        k.Text(de ? 17 : 18, 6 * b + 21, de ? QStringLiteral("Mittelwald") : QStringLiteral("střední"));
    }
    PismoArial(c, 8);
    Texty(k, {{36, 15, u"1"}, {48, 15, u"2"}, {60, 15, u"3"}});
    for (int r = 1; r <= 9; ++r)
        k.Text(29, 2 * r + 15, QString::number(r));
}

void DolniPopisky(TKresleniTabulky &k, bool de)
{
    Canvas &c = k.Platno();
    PismoArial(c, 10, true);
    if (de) {
        Texty(k, {{12, 46, u"Waldkategorie"}, {40, 43, u"Plenterbetriebsform"}, {56, 45, u"Vorrat"},
                  {33, 45, u"Bestandes-"}, {34, 46, u"fläche"}, {44, 47, u"Nadelb.arten"}, {56, 47, u"Laubb.arten"},
                  {70, 47, u"Gesamt"}, {36, 49, u"ha"}, {56, 49, u"m3 rindenlos"}, {8, 53, u"Wirtschaftswälder"},
                  {8, 55, u"Schutzwälder"}});
        PismoArial(c, 8, true);
        Texty(k, {{8, 56.5, u"Wälder mit der "}, {8, 57.4, u"Wohlf.wirkungen"}});
        PismoArial(c, 10, true);
        k.Text(8, 59, QStringLiteral("Gesamt"));
    } else {
        Texty(k, {{12, 46, u"Kategorie lesa"}, {40, 43, u"Hospodářský způsob výběrný"}, {56, 45, u"Zásoba"},
                  {33, 45, u"Porostní"}, {34, 46, u"plocha"}, {47, 47, u"jehl."}, {59, 47, u"list."},
                  {70, 47, u"celkem"}, {36, 49, u"ha"}, {56, 49, u"m3 b. k."}, {8, 53, u"Lesy hospodářské"},
                  {8, 55, u"Lesy ochranné"}, {8, 57, u"Lesy zvláštního určení"}, {8, 59, u"Celkem"}});
    }
    PismoArial(c, 8);
    // The numbering carries on from the upper grid, which uses columns 1 to 3 and rows 1 to 9.
    Texty(k, {{36, 51, u"4"}, {48, 51, u"5"}, {60, 51, u"6"}, {28, 53, u"10"}, {28, 55, u"11"}, {28, 57, u"12"}});
}

} // namespace

void KresliTabulku5(Canvas &canvas, const TUdajeTabulky &udaje)
{
    TMiraStranky mira;
    ZacniStranku(canvas, mira, 1.0, 0.75);
    TKresleniTabulky k(canvas, mira);
    const bool de = udaje.Nemecky;
    NadpisTabulky(k, udaje, 5, 1, QStringLiteral("5"),
                  de ? QStringLiteral("Grundangaben nach den Wirtschaftsformen, Kategorien und Waldformen")
                     : QStringLiteral("Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"));
    const TMatice m = Matice(udaje.Radky);
    Cary(k);
    HorniPopisky(k, de);
    // Puts the values on the lines captioned by HorniPopisky: category 1, form 1 gives 2 * 0 + 17
    // = 17, and the total with form 3 gives 2 * 11 + 17 = 39.
    for (int c = 1; c <= 4; ++c)
        for (int f = 1; f <= 3; ++f)
            Hodnoty(k, m[c][f], 2 * (3 * c + f - 4) + 17);
    DolniPopisky(k, de);
    // Form 0 fills the lower grid, with categories 1 to 4 at 53, 55, 57 and 59, level with the
    // captions of DolniPopisky.
    for (int c = 1; c <= 4; ++c)
        Hodnoty(k, m[c][0], 2 * (c - 1) + 53);
    // Drawn last so that the heavy pen covers the thin lines of Cary. Each outline takes in the
    // area, conifer and broadleaf columns without the total row and column, and stays open on the
    // right where the unit of volume crosses it, at 12.5 to 14.5 above and 48.5 to 50.5 below.
    k.Pero(P::Tluste04);
    k.Lomena({{66.5, 14.5}, {66.5, 34.5}, {30.5, 34.5}, {30.5, 8.5}, {66.5, 8.5}, {66.5, 12.5}});
    k.Lomena({{66.5, 50.5}, {66.5, 58.5}, {30.5, 58.5}, {30.5, 44.5}, {66.5, 44.5}, {66.5, 48.5}});
    k.Pero(P::Normalni);
    NastavPismoMiry(canvas);
}
