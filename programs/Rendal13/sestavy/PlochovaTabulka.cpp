// The area table report, its left and right page, and its summary.

#include "programs/Rendal13/sestavy/PlochovaTabulka.h"

#include "programs/Rendal13/sestavy/KresbaPloTab.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"

#include <vector>

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::canvas::TSestCanvas;

namespace {

// The last line on which a table row may start. At 1.5 lines a row, the area table, starting at
// 19.5, has (75 - 19.5) / 1.5 + 1 = 38 places, and the summary, starting at 12, has 43. The page
// number stands 4 lines lower.
constexpr double PosledniRadek = 75;

// ---- Pagination ---------------------------------------------------------

QString Katastr(const ReportRows &r, int i)
{
    return r.value(i, u"Katastr").toString().trimmed();
}

} // namespace

// Paginates without a canvas by adding up the same steps that TKresbaPloTab makes when it draws,
// so a change in the height or number of drawn rows has to be made in both places. The left and
// the right page are both built from this result, which keeps their rows level with each other.
QList<TStrankaSkupin> StrankyPloTab(const ReportRows &r)
{
    // Lives outside the lambda, so it carries over from page to page: a compartment that runs on
    // to the next page is not charged for a second category row there.
    bool prvniVOddeleni = true;
    const auto radek = [&](int &i, double &y, int &prenos) {
        if (prvniVOddeleni) {
            prvniVOddeleni = false;
            y += KrokRadku; // the category row
        }
        y += KrokRadku;
        ++i;
        // The sum row is taken in the same step as the last stand row before it, so a page break
        // can't fall between the two. The row count is tested first because i may already be past
        // the last row.
        if (i < r.rowCount() && JeSoucetPloTab(r, i)) {
            ++i;
            // If the stand row took the last place, its sum no longer fits and both move on. Say
            // row 40 stands at 75 and row 41 is its sum: y is 76.5 and i becomes 42, so this page
            // ends with row 42 - 1 - 2 = 39, and the next one counts from 19.5 + 2 * 1.5 = 22.5.
            if (y <= PosledniRadek)
                y += KrokRadku;
            else
                prenos = 2; // the last stand row and the sum row
            prvniVOddeleni = true;
        }
    };
    QList<TStrankaSkupin> stranky = StrankySPrenosem(r.rowCount(), 19.5, PosledniRadek, radek);
    // Has to follow the pagination. After a carry a page's Zacatek is still the row where the loop
    // stood, 42 in the example above, although its own rows begin at 40, and drawing starts from
    // Zacatek. TOdd is the value that tells the groups apart.
    UrciZacatkySkupin(stranky, [&](int k) { return r.value(k, u"TOdd"); }, r.rowCount());
    return stranky;
}

// Works like StrankyPloTab, but a group is a run of equal `Katastr` values and ends with a line
// and a gap in place of a sum row. There are no category rows, so each row costs one step and the
// end of a group one more.
QList<TStrankaSkupin> StrankyPloTabSum(const ReportRows &r)
{
    const auto radek = [&](int &i, double &y, int &prenos) {
        const QString katastr = Katastr(r, i);
        y += KrokRadku;
        ++i;
        // Past the last row there is nothing to compare with, so the end of the table is tested
        // first and closes the last group too.
        if (i == r.rowCount() || Katastr(r, i) != katastr) {
            if (y <= PosledniRadek)
                y += KrokRadku; // the closing line and its gap
            else
                prenos = 3;
        }
    };
    QList<TStrankaSkupin> stranky = StrankySPrenosem(r.rowCount(), 12, PosledniRadek, radek);
    // The key is trimmed just as in the pagination above; otherwise values differing only in outer
    // spaces would be one group there and two here.
    UrciZacatkySkupin(stranky, [&](int k) { return QVariant(Katastr(r, k)); }, r.rowCount());
    return stranky;
}

namespace {

// ---- Drawing ------------------------------------------------------------

struct TPloTab
{
    bool leva = true;
    bool vymery = false;
    QString kodLHC, nazevLHC, platnost;
    // Edges of the columns in inches, so column b lies between c[b] and c[b + 1]. The left page
    // has 13 edges for 12 columns, the right one 10 edges for 9.
    std::vector<double> c; // c[1] to c[N]; c[0] unused
    QList<TStrankaSkupin> stranky;

    // The number of edges, not of columns: the unused c[0] is taken off. Without any edges set it
    // gives -1, and loops from 1 to N() do nothing.
    [[nodiscard]] int N() const { return int(c.size()) - 1; }
    [[nodiscard]] QString Slovo(bool velke = false) const
    {
        return vymery ? (velke ? QStringLiteral("Výměra") : QStringLiteral("výměra"))
                      : (velke ? QStringLiteral("Plocha") : QStringLiteral("plocha"));
    }
    // Picks the field name for the chosen kind of area, so one drawing routine serves both. With
    // `vymery` set, Plocha("PloBe", "VymeraBe") reads VymeraBe, otherwise PloBe.
    [[nodiscard]] QString Plocha(const char *plocha, const char *vymera) const
    {
        return QString::fromLatin1(vymery ? vymera : plocha);
    }
};

void HlavickaPloTab(const TPloTab &t, TSestCanvas &s, Canvas &c)
{
    ZacniHlavicku(s, c);
    TPero p(s, c);
    const std::vector<double> &k = t.c;
    const int n = t.N();
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    p.Text(1.0, 5.5, QStringLiteral("Tabulka 8"));
    c.setFont({QStringLiteral("Arial"), 18, FontStyle::Bold});
    p.Text(2.8, 5, QStringLiteral("Plochová tabulka"));
    c.setFont({QStringLiteral("Arial"), 12, FontStyle::Italic});
    p.Text(5.0, 5.5, t.leva ? QStringLiteral("- levá strana") : QStringLiteral("- pravá strana"));
    c.setFont({QStringLiteral("Arial"), 10});
    p.Text(1.0, 8, t.kodLHC);
    c.setFont({QStringLiteral("Arial"), 12, FontStyle::Bold});
    p.Text(1.5, 8, t.nazevLHC);
    c.setFont({QStringLiteral("Arial"), 10});
    p.Text(6.0, 8, QStringLiteral("Platnost:"));
    p.Text(6.7, 8, t.platnost);
    // The width is kept so that the thin pen set here does not stay on the canvas after the
    // header.
    const int pero = c.pen().width;
    c.setPenWidth(s.Mira().Palce(Pero03));
    c.setFont({QStringLiteral("Arial"), 8});
    const auto stred = [&](int sloupec) { return (k[sloupec] + k[sloupec + 1]) / 2; };
    // Column numbers run on across the two pages: the left one shows 1 to 12, the right one 13 to
    // 21.
    for (int sloupec = 1; sloupec < n; ++sloupec)
        TextNaStredInt(c, p.X(stred(sloupec)), p.Y(18.1), t.leva ? sloupec : sloupec + 12, 2);
    c.setFont({QStringLiteral("Arial"), 10});
    // The header splits the space between edges 3 and 6 into equal thirds, while the rows below
    // use the uneven edges 4 and 5. With 2.4 and 3.1 the dividers fall at about 2.63 and 2.87, not
    // at 2.7 and 2.9.
    const double tretina1 = (2 * k[3] + k[6]) / 3, tretina2 = (k[3] + 2 * k[6]) / 3;
    if (t.leva) {
        p.NaStred((k[1] + k[2]) / 2, 13, QStringLiteral("Katastr"));
        p.NaStred((k[2] + k[3]) / 2, 13, QStringLiteral("Vlastník"));
        p.NaStred((k[3] + k[6]) / 2, 9.5, QStringLiteral("Označení"));
        const double x = (k[8] + k[9]) / 2;
        p.NaStred(x, 9.5, QStringLiteral("Pozemky určené k plnění funkcí lesa"));
        p.NaStred(x, 11.5, QStringLiteral("Porostní půda - ") + t.Slovo());
        p.NaStred(x, 14, QStringLiteral("Kategorie a subkategorie"));
        p.NaStred(x, 15.5, QStringLiteral("(překryvy)"));
        // Moves the turned text by 0.03 inch so that it does not sit on the vertical line at x.
        const auto otoceny = [&](double x, const QString &text) {
            TextOtoceny(c, p.X(x + 0.03), p.Y(17.3), 900, text);
        };
        otoceny(k[3], QStringLiteral("Oddělení"));
        otoceny(tretina1, QStringLiteral("Dílec"));
        otoceny(tretina2, QStringLiteral("Porost"));
    } else {
        p.NaStred(k[5], 9.5, QStringLiteral("Pozemky určené k plnění funkcí lesa"));
        c.setFont({QStringLiteral("Arial"), 8});
        // Column 4 is left out because its caption is drawn below in two larger lines over the
        // full height of the cell.
        const std::pair<int, QString> popisy[] = {
            {1, QStringLiteral("označení")}, {2, t.Slovo()},  {3, QStringLiteral("poznámka")},
            {5, QStringLiteral("označení")}, {6, t.Slovo()},  {7, QStringLiteral("kultura")},
            {8, QStringLiteral("poznámka")}, {9, QStringLiteral("ostatní")}};
        for (const auto &[sloupec, text] : popisy)
            p.NaStred(stred(sloupec), 16.6, text);
        c.setFont({QStringLiteral("Arial"), 10});
        p.NaStred(k[3], 13, QStringLiteral("Bezlesí"));
        p.NaStred(k[8], 13, QStringLiteral("Jiné pozemky"));
        p.NaStred((k[4] + k[5]) / 2, 13, t.Slovo(true));
        p.NaStred((k[4] + k[5]) / 2, 15, QStringLiteral("porostu"));
    }
    CisloStrankyPloTab(s, c, t.leva ? 1.0 : 6.5, PosledniRadek + 4);

    // Top of the row with the column numbers. Its bottom, 17.9 + 1.5 = 19.4, is exactly 0.1 above
    // the first body row at 19.5, where that row's vertical lines begin, so header and body join
    // without a gap.
    constexpr double r = 17.9;
    // On the left page edges 4 and 5 get no line, here or in the body rows; the numbers between
    // edges 3 and 6 stand in one open cell.
    for (int b = 1; b <= n; ++b)
        if (!t.leva || (b != 4 && b != 5))
            p.Svisla(k[b], r, r + KrokRadku);
    for (const double y : {r, r + KrokRadku, 9.4})
        p.Vodorovna(y, k[1], k[n]);
    if (t.leva) {
        for (const int b : {1, 2, 3, 6, 13})
            p.Svisla(k[b], 9.4, r);
        p.Vodorovna(10.9, k[3], k[6]);
        p.Svisla(tretina1, 10.9, r);
        p.Svisla(tretina2, 10.9, r);
        p.Vodorovna(10.9, k[6], k[13]);
        p.Vodorovna(13.4, k[6], k[13]);
    } else {
        p.Vodorovna(10.9, k[1], k[10]);
        // The lines start at different heights to follow the merged captions: the outer edges at
        // the top, 4 and 5 under the common title, the rest only at 16.4, above the small
        // captions.
        for (int b = 1; b <= n; ++b)
            p.Svisla(k[b], b == 1 || b == 10 ? 9.4 : b == 4 || b == 5 ? 10.9 : r - KrokRadku, r);
        // The line is interrupted between edges 4 and 5, as the caption of column 4 is not
        // divided.
        p.Vodorovna(r - KrokRadku, k[1], k[4]);
        p.Vodorovna(r - KrokRadku, k[5], k[10]);
    }
    c.setPenWidth(pero);
}

// The rows of one page of the area table.
class TKresbaPloTab
{
public:
    TKresbaPloTab(const TPloTab &t, TSestCanvas &s, Canvas &c) : t(t), c(c), r(s.Radky()), p(s, c) {}

    void Stranka(const TStrankaSkupin &s)
    {
        const int n = r.rowCount();
        int pocetRadku = 0;
        // Runs from the start of the group, not from the page's first own row. The rows before
        // PrvniVlastni draw nothing and leave y alone, but they pass through the same steps, so a
        // continued compartment has its category row behind it and does not get it again.
        for (int i = s.Zacatek; i <= s.PosledniVlastni && i < n;) {
            vynechat = i < s.PrvniVlastni;
            // Zero means that a category row is due, at the start and after each sum row. Only
            // zero or not zero matters.
            if (pocetRadku == 0) {
                pocetRadku = 1;
                Kategorie(i);
            }
            ++pocetRadku;
            Radek(i++);
            // The sum row is not checked against the page's limits and uses `vynechat` of the
            // stand row before it. That holds because StrankyPloTab keeps these two rows on the
            // same page.
            if (i < n && JeSoucetPloTab(r, i)) {
                Soucet(i++);
                pocetRadku = 0;
            }
        }
    }

private:
    [[nodiscard]] double K(int b) const { return t.c[b]; }
    [[nodiscard]] bool Ruled(int b) const { return !t.leva || (b != 4 && b != 5); }
    void SvisleRadku()
    {
        // Each piece reaches from 0.1 above the row to 1.4 below its start, which is where the
        // next row's piece begins, so the lines look unbroken down the page.
        for (int b = 1; b <= t.N(); ++b)
            if (Ruled(b))
                p.Svisla(K(b), y - 0.1, y + 1.4);
    }
    void Plochy(const ReportRow &radek)
    {
        // Value i ends 0.1 inch before the right edge of its column: the first at edge 7, the
        // seventh at edge 13. Zero areas stay blank through TPero::Cislo.
        for (int i = 1; i <= 7; ++i)
            p.Cislo(K(i + 6) - 0.1, y, radek.number(t.Plocha("Plo", "Vymera") + QString::number(i)), "7.2");
    }
    // The right page draws only the empty ruled row. It still has to move y, or its stands would
    // sit one line higher than the same stands on the left page.
    void Kategorie(int i)
    {
        if (vynechat)
            return;
        const ReportRow radek(r, i);
        if (t.leva) {
            p.NaStred((K(1) + K(6)) / 2, y, QStringLiteral("Kategorie a subkategorie"));
            for (int k = 1; k <= 7; ++k)
                p.NaStred((K(k + 5) + K(k + 6)) / 2, y, radek.text(QStringLiteral("Kat%1").arg(k)));
        }
        // Edges 2 to 5 are skipped on the left page because the caption there spans everything
        // from edge 1 to edge 6.
        for (int b = 1; b <= t.N(); ++b)
            if (!t.leva || b < 2 || b > 5)
                p.Svisla(K(b), y - 0.1, y + 1.4);
        p.Vodorovna(y + 1.4, K(1), K(t.N()));
        y += KrokRadku;
    }
    void Radek(int i)
    {
        if (vynechat)
            return;
        const ReportRow radek(r, i);
        if (t.leva) {
            p.Vpravo(K(2) - 0.1, y, radek.text(u"Katastr"));
            p.Vpravo(K(3) - 0.1, y, radek.text(u"Vlastnik"));
            p.Vpravo(K(4), y, radek.text(u"Odd"));
            p.Vpravo(K(5), y, radek.text(u"Dil"));
            p.Vpravo(K(6) - 0.1, y, radek.text(u"Por"));
            Plochy(radek);
        } else {
            p.Kod(K(2) - 0.1, y, int(radek.number(u"KodBe")));
            p.Cislo(K(3) - 0.1, y, radek.number(t.Plocha("PloBe", "VymeraBe")), "7.2");
            // The notes are printed in 8 points; the size must go back to 10 before the next
            // number, since the rest of the row and the following rows rely on it.
            c.setFontSize(8);
            p.Text(K(3) + 0.05, y, radek.text(u"PozBe"));
            p.Text(K(8) + 0.05, y, radek.text(u"PozJOP"));
            c.setFontSize(10);
            p.Cislo(K(5) - 0.1, y, radek.number(t.Plocha("CelPlo", "CelVymera")), "7.2");
            p.Kod(K(6) - 0.1, y, int(radek.number(u"KodJOP")));
            p.Cislo(K(7) - 0.1, y, radek.number(t.Plocha("PloJOP", "VymeraJOP")), "7.2");
            p.Kod(K(8) - 0.1, y, int(radek.number(u"KultJOP")));
            p.Text(K(9) + 0.1, y, radek.text(u"KodOP"));
        }
        SvisleRadku();
        y += KrokRadku;
    }
    // Shares the field names with the stand rows, as the sums are stored in the table and not
    // added up here. The right page shows just the three areas, without codes or notes, and lines
    // above and below set the row apart.
    void Soucet(int i)
    {
        if (vynechat)
            return;
        const ReportRow radek(r, i);
        if (t.leva) {
            p.NaStred((K(1) + K(2)) / 2, y, radek.text(u"Katastr"));
            p.NaStred((K(2) + K(3)) / 2, y, radek.text(u"Vlastnik"));
            p.Vpravo(K(4), y, radek.text(u"Odd"));
            Plochy(radek);
        } else {
            p.Cislo(K(3) - 0.1, y, radek.number(t.Plocha("PloBe", "VymeraBe")), "7.2");
            p.Cislo(K(5) - 0.1, y, radek.number(t.Plocha("CelPlo", "CelVymera")), "7.2");
            p.Cislo(K(7) - 0.1, y, radek.number(t.Plocha("PloJOP", "VymeraJOP")), "7.2");
        }
        SvisleRadku();
        p.Vodorovna(y - 0.1, K(1), K(t.N()));
        p.Vodorovna(y + 1.4, K(1), K(t.N()));
        y += KrokRadku;
    }

    const TPloTab &t;
    Canvas &c;
    const ReportRows &r;
    TPero p;
    double y = 19.5;
    bool vynechat = false;
};

void TeloPloTab(const TPloTab &t, TSestCanvas &s, Canvas &c)
{
    const int pero = c.pen().width;
    c.setPenWidth(s.Mira().Palce(Pero03));
    // The index chooses the page in `stranky`, so the list must belong to the same rows that the
    // canvas holds.
    KresliStrankuSkupin(s, t.stranky, [&](int index) { TKresbaPloTab(t, s, c).Stranka(t.stranky.at(index)); });
    c.setPenWidth(pero);
}

// ---- The summary ----------------------------------------------------------

constexpr double S[] = {0, 1.0, 1.7, 3.0, 3.6, 4.2, 4.8, 5.5, 6.2, 6.8, 7.5}; // c1 to c10

// Leaves the font at 10 points regular and the pen as it was. The closing line at 11 stays one
// line above the first row, which TeloPloTabSum draws at 12.
void HlavickaPloTabSum(const TPloTab &t, TSestCanvas &s, Canvas &c)
{
    const int pero = c.pen().width;
    ZacniHlavicku(s, c);
    TPero p(s, c);
    c.setFont({QStringLiteral("Arial"), 12, FontStyle::Bold});
    p.Text(1.0, 3, QStringLiteral("Tabulka 9"));
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    p.Text(3.5, 7, QStringLiteral("Sumář plochové tabulky"));
    c.setFont({QStringLiteral("Arial"), 10});
    p.Text(1.0, 5, t.kodLHC);
    c.setFont({QStringLiteral("Arial"), 12, FontStyle::Bold});
    p.Text(1.5, 5, t.nazevLHC);
    c.setFont({QStringLiteral("Arial"), 10});
    p.Vpravo(S[10], 5, QStringLiteral("Platnost:  ") + t.platnost);
    CisloStrankyPloTab(s, c, 6.5, PosledniRadek + 4);
    c.setFont({QStringLiteral("Arial"), 8});
    p.Text(S[1], 9.5, QStringLiteral("Katastr"));
    p.Text(S[3], 9.5, QStringLiteral("Vlastník"));
    p.Text(S[4], 9.5, QStringLiteral("Kategorie"));
    p.Text(S[5], 9.5, QStringLiteral("Porostní plocha"));
    p.Vpravo(S[7], 9.5, QStringLiteral("Bezlesí"));
    p.Vpravo(S[8], 9.5, QStringLiteral("Celkem"));
    p.Vpravo(S[9] - 0.2, 8.6, QStringLiteral("Jiné"));
    p.Vpravo(S[9], 9.5, QStringLiteral("pozemky"));
    p.Vpravo(S[10] - 0.1, 8.6, QStringLiteral("Ostatní"));
    p.Vpravo(S[10], 9.5, QStringLiteral("pozemky"));
    c.setPenWidth(s.Mira().Palce(Pero06));
    p.Vodorovna(11, S[1], S[10]);
    c.setFont({QStringLiteral("Arial"), 10});
    c.setPenWidth(pero);
}

void TeloPloTabSum(const TPloTab &t, TSestCanvas &s, Canvas &c)
{
    const int pero = c.pen().width;
    c.setPenWidth(s.Mira().Palce(Pero03));
    KresliStrankuSkupin(s, t.stranky, [&](int index) {
        const TStrankaSkupin &stranka = t.stranky.at(index);
        const ReportRows &r = s.Radky();
        const int n = r.rowCount();
        TPero p(s, c);
        double y = 12;
        for (int i = stranka.Zacatek; i <= stranka.PosledniVlastni && i < n;) {
            if (i >= stranka.PrvniVlastni) {
                const ReportRow radek(r, i);
                c.setFontSize(8);
                p.NaStred((S[1] + S[2]) / 2, y, radek.text(u"Katastr"));
                p.Text(S[2], y, radek.text(u"Katastr_jmeno"));
                p.Text(S[3], y, radek.text(u"Vlastnik"));
                c.setFontSize(10);
                p.Text(S[4], y, radek.text(u"Kateg"));
                p.Cislo(S[6], y, radek.number(t.Plocha("PorPlo", "PorVymera")), "8.2");
                p.Cislo(S[7], y, radek.number(t.Plocha("Bezlesi", "BezlesiVymera")), "8.2");
                p.Cislo(S[8], y, radek.number(t.Plocha("Celkem", "CelkemVymera")), "8.2");
                p.Cislo(S[9], y, radek.number(t.Plocha("Jine", "JineVymera")), "8.2");
                p.Cislo(S[10] - 0.1, y, radek.number(t.Plocha("Ostatni", "OstatniVymera")), "8.2");
                y += KrokRadku;
            }
            const QString katastr = Katastr(r, i++);
            // i has already moved on, so this compares the row just handled with the next one. The
            // end of the table is tested first, which avoids reading past it.
            if (i == n || Katastr(r, i) != katastr) {
                p.Vodorovna(y, S[1], S[10]);
                // On a full page the line is still drawn but no gap follows, the same limit that
                // StrankyPloTabSum uses when it counts.
                if (y <= PosledniRadek)
                    y += KrokRadku;
            }
        }
    });
    c.setPenWidth(pero);
}

// The unit's heading comes from the PlT record in Rendal.ini, not from the unit loaded in the
// context, so the report names the unit its table was recorded for. Without a record the fields
// are empty and the validity is just "-".
std::shared_ptr<TPloTab> UdajePloTab(const RendalContext &kontext, bool leva, bool vymery)
{
    auto t = std::make_shared<TPloTab>();
    t->leva = leva;
    t->vymery = vymery;
    const THlavickaVypoctu h = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::PlT);
    t->kodLHC = h.Kod;
    t->nazevLHC = h.Nazev;
    t->platnost = h.Od + u'-' + h.Do;
    return t;
}

// Each name is used both for the canvas and for opening its preview, so sharing the constants
// keeps the two equal.
const QString NazevLeve = QStringLiteral("SCPloTabLeva");
const QString NazevPrave = QStringLiteral("SCPloTabPrava");

} // namespace

std::unique_ptr<TSestCanvas> SestavaPloTab(const RendalContext &kontext, bool leva, bool vymery)
{
    std::shared_ptr<TPloTab> t = UdajePloTab(kontext, leva, vymery);
    t->c = leva ? std::vector<double>{0, 1.0, 1.7, 2.4, 2.7, 2.9, 3.1, 3.7, 4.3, 4.9, 5.5, 6.1, 6.7, 7.3}
                : std::vector<double>{0, 1.0, 1.5, 2.0, 3.5, 4.0, 4.5, 5.0, 5.5, 7.0, 7.5};
    ReportRows radky = RadkyPracovniTabulky(kontext, QStringLiteral("TABPLOCH.DB"));
    // The pages must be worked out before the rows are moved into the canvas below; afterwards
    // `radky` no longer holds them.
    t->stranky = StrankyPloTab(radky);
    // Both callbacks hold a copy of the shared pointer, so the report's data lives as long as the
    // canvas keeps either of them.
    auto sestava = std::make_unique<TSestCanvas>(
        leva ? NazevLeve : NazevPrave, std::move(radky), false,
        [t](TSestCanvas &s, Canvas &c) { HlavickaPloTab(*t, s, c); },
        [t](TSestCanvas &s, Canvas &c) { TeloPloTab(*t, s, c); });
    sestava->Strankuj();
    return sestava;
}

std::unique_ptr<TSestCanvas> SestavaPloTabSum(const RendalContext &kontext, bool vymery)
{
    // The summary has one page layout, so the side passed here has no effect. The column edges
    // stay unset as well, since its drawing uses the fixed positions in S.
    std::shared_ptr<TPloTab> t = UdajePloTab(kontext, true, vymery);
    ReportRows radky = RadkyPracovniTabulky(kontext, QStringLiteral("TABPLOSU.DB"));
    t->stranky = StrankyPloTabSum(radky);
    auto sestava = std::make_unique<TSestCanvas>(
        QStringLiteral("SCPloTabSum"), std::move(radky), false,
        [t](TSestCanvas &s, Canvas &c) { HlavickaPloTabSum(*t, s, c); },
        [t](TSestCanvas &s, Canvas &c) { TeloPloTabSum(*t, s, c); });
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledPloTab(RendalContext &kontext, bool leva)
{
    // The choice is read once and captured by value, so changing PlochovaVymery later does not
    // alter what this preview builds. The context itself is captured by reference and must stay
    // alive as long as the lambda may be called.
    const bool vymery = kontext.PlochovaVymery;
    return OtevriSestavu(
        kontext, leva ? NazevLeve : NazevPrave, QStringLiteral("TABPLOCH.DB"),
        leva ? QStringLiteral("LHP - Plochová tabulka - levá strana") : QStringLiteral("LHP - Plochová tabulka - pravá strana"),
        [&kontext, leva, vymery] { return SestavaPloTab(kontext, leva, vymery); }, true);
}

QWidget *NahledPloTabSum(RendalContext &kontext)
{
    // Fixed at opening in the same way as in NahledPloTab, so the summary keeps one kind of area
    // throughout.
    const bool vymery = kontext.PlochovaVymery;
    return OtevriSestavu(
        kontext, QStringLiteral("SCPloTabSum"), QStringLiteral("TABPLOSU.DB"), QStringLiteral("LHP - Plochová tabulka - sumář"),
        [&kontext, vymery] { return SestavaPloTabSum(kontext, vymery); }, true);
}
