/*
 * Draws table 4 on a single page, a heading with a fixed frame and below it one table row per data
 * row. KresliTabulku4 sets up the measure, has Hlavicka draw the heading, then steps down the
 * sheet two units at a time, drawing the piece of frame that belongs to each row. The vertical
 * lines of the rows repeat the x positions used in Hlavicka, so a column has to be moved in both.
 */
#include "programs/Rendal13/tabulky/Tabulka45.h"

#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/tabulky/StrankyTabulek.h"

#include "platform/canvas/Canvas.h"

using platform::canvas::Canvas;

namespace {

using P = TPeroTabulky;

void Hlavicka(TKresleniTabulky &k, const TUdajeTabulky &u)
{
    Canvas &c = k.Platno();
    const bool de = u.Nemecky;
    NadpisTabulky(k, u, 5, 1, QStringLiteral("4"),
                  de ? QStringLiteral("Grundangaben nach den Waldkategorien und Umtriebszeit")
                     : QStringLiteral("Základní údaje dle kategorií lesa a obmýtí"));

    // The heavier pen frames everything but the total stock, 4.5 to 66.5. Its right side has gaps
    // at 5.5 to 7.5 and 9.5 to 11.5, where the stock caption and the unit span all three stock
    // columns.
    k.Pero(P::Tluste04);
    k.Lomena({{4.5, 13.5}, {4.5, 5.5}, {66.5, 5.5}});
    k.Cara(66.5, 7.5, 66.5, 9.5);
    k.Cara(66.5, 11.5, 66.5, 13.5);
    k.Pero(P::Normalni);
    k.Lomena({{66.5, 5.5}, {79.5, 5.5}, {79.5, 13.5}});
    k.Cara(4.5, 11.5, 79.5, 11.5);
    k.Cara(4.5, 13.5, 79.5, 13.5);
    for (const double x : {22.5, 27.5, 40.5})
        k.Cara(x, 5.5, x, 13.5);
    for (const double x : {53.5, 66.5}) {
        k.Cara(x, 7.5, x, 9.5);
        k.Cara(x, 11.5, x, 13.5);
    }
    k.Cara(40.5, 7.5, 79.5, 7.5);
    k.Cara(27.5, 9.5, 79.5, 9.5);
    k.Cara(7.5, 11.5, 7.5, 13.5);

    PismoArial(c, 10, true);
    if (de) {
        k.Text(9, 7, QStringLiteral("Waldkategorie"));
        k.TextOtoceny(24, 10, QStringLiteral("Umtrieb"));
        k.Text(29, 6.5, QStringLiteral("Bestandes-"));
        k.Text(31, 7.5, QStringLiteral("fläche"));
        k.Text(51, 6, QStringLiteral("Vorrat"));
        k.Text(42, 8, QStringLiteral("Nadelb.arten"));
        k.Text(55, 8, QStringLiteral("Laubb.arten"));
        k.Text(72, 8, QStringLiteral("Gesamt"));
        k.Text(57, 10, QStringLiteral("m3 rindenlos"));
    } else {
        k.Text(9, 7, QStringLiteral("Kategorie"));
        k.Text(11, 9, QStringLiteral("lesa"));
        k.TextOtoceny(24, 10, QStringLiteral("Obmýtí"));
        k.Text(30, 6.5, QStringLiteral("Porostní"));
        k.Text(31, 7.5, QStringLiteral("plocha"));
        k.Text(51, 6, QStringLiteral("Zásoba"));
        k.Text(44, 8, QStringLiteral("jehličnaté"));
        k.Text(58, 8, QStringLiteral("listnaté"));
        k.Text(72, 8, QStringLiteral("celkem"));
        k.Text(60, 10, QStringLiteral("m3 b.k."));
    }
    PismoArial(c, 8);
    const double cisla[] = {15, 25, 34, 47, 60, 73};
    for (int i = 0; i < 6; ++i)
        k.Text(cisla[i], 12, QString::number(i + 1));
    PismoArial(c, 10, true);
}

void Kategorie(TKresleniTabulky &k, const QString &kategorie, bool de, double y)
{
    // The long German name is set in two smaller lines around y and leaves here, before the lookup
    // below.
    if (kategorie == u"3" && de) {
        PismoArial(k.Platno(), 8, true);
        k.Text(8, y - 0.5, QStringLiteral("Wald mit der"));
        k.Text(8, y + 0.5, QStringLiteral("Wohlfahrtswirkungen"));
        PismoArial(k.Platno(), 10, true);
        return;
    }
    static const QStringList kody{"1", "2", "3", ""};
    static const QStringList cesky{"Les hospodářský", "Les ochranný", "Les zvl. určení", "  Celkem"};
    static const QStringList nemecky{"Wirtschaftswald", "Schutzwald", "", "  Gesamt"};
    // The three lists run in parallel: code 2 is at index 1 and gives "Les ochranný" or
    // "Schutzwald". A code not listed is printed as it is.
    const qsizetype i = kody.indexOf(kategorie);
    k.Text(8, y, i < 0 ? kategorie : (de ? nemecky : cesky).at(i));
}

} // namespace

void KresliTabulku4(Canvas &canvas, const TUdajeTabulky &udaje)
{
    TMiraStranky mira;
    ZacniStranku(canvas, mira, 1.0, 0.75);
    TKresleniTabulky k(canvas, mira);
    Hlavicka(k, udaje);
    const platform::canvas::ReportRows &radky = udaje.Radky;
    // Starts unset, which differs from any text, so the first row always shows its category; after
    // that just a change of category does.
    std::optional<QString> kategorie;
    // Declared outside the loop because the closing note is placed by it. After 5 rows p is 6 and
    // the note stands at 24, just below the last row, which ends at 23.5.
    int p = 1;
    for (; p <= radky.rowCount(); ++p) {
        const platform::canvas::ReportRow radek(radky, p - 1);
        const double y = 2 * p + 12;
        k.Pero(P::Normalni);
        for (const double x : {7.5, 22.5, 27.5, 40.5, 53.5, 66.5})
            k.Cara(x, y - 0.5, x, y + 1.5);
        PismoArial(canvas, 8);
        k.Text(5, y, FormatInt(p, 2));
        PismoArial(canvas, 10, true);
        const QString kateg = radek.text(u"Kategorie").trimmed().left(1);
        if (kateg != kategorie) {
            kategorie = kateg;
            Kategorie(k, kateg, udaje.Nemecky, y);
        }
        const QString obmyti = radek.text(u"Obmyti").trimmed();
        // Total rows, marked "Cel" in any letter case, leave the rotation blank.
        if (obmyti.compare(QStringLiteral("Cel"), Qt::CaseInsensitive) != 0)
            k.TextVpravo(26, y, obmyti);
        k.TextVpravo(38, y, FormatReal(radek.number(u"Por_Plo"), "10.2"));
        k.TextVpravo(51, y, FormatReal(radek.number(u"Zas_Jehl"), "10.0"));
        k.TextVpravo(64, y, FormatReal(radek.number(u"Zas_List"), "10.0"));
        k.TextVpravo(77, y, FormatReal(radek.number(u"Zas_Cel"), "10.0"));
        // The last row, the grand total, is boxed off from the rows above.
        const bool posledni = p == radky.rowCount();
        // Above the last row the heavy sides continue those of the heading; the last row gets thin
        // sides and a heavy top line that closes the frame. That top lies where the previous row
        // drew its thin bottom line, so it has to be drawn later.
        k.Pero(posledni ? P::Normalni : P::Tluste04);
        k.Cara(4.5, y - 0.5, 4.5, y + 1.5);
        k.Cara(66.5, y - 0.5, 66.5, y + 1.5);
        k.Pero(P::Normalni);
        k.Cara(4.5, y + 1.5, 79.5, y + 1.5);
        k.Cara(79.5, y - 0.5, 79.5, y + 1.5);
        k.Pero(posledni ? P::Tluste04 : P::Normalni);
        k.Cara(4.5, y - 0.5, 66.5, y - 0.5);
        k.Pero(P::Normalni);
    }
    PismoArial(canvas, 10, true);
    if (udaje.Hlavicka.VybernyLes && !udaje.Nemecky)
        k.Text(4.5, 2 * p + 12, QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa"));
    NastavPismoMiry(canvas);
}
