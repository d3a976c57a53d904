/*
 * Draws table 1 on a landscape page that can be turned onto a portrait sheet, and opens its
 * preview. KresliTabulku1 takes the measure from the plain canvas and draws through the turned
 * one: first the heads and fixed labels, then the category rows with their subtotals, then the
 * rules between rows, and last the maximum fellings and the frame. These steps share no table of
 * positions but the constants F, H and G plus literal coordinates, so a change to a row or column
 * has to be carried through all of them. The row data are found by category code, and the
 * subtotals are added up here while the rows are drawn.
 */
#include "programs/Rendal13/tabulky/Tabulka1.h"

#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/stranky/RamecTabulky.h"
#include "programs/Rendal13/tabulky/NahledStranky.h"
#include "programs/Rendal13/tabulky/OtoceniStranky.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"
#include "programs/Rendal13/vypocet/Akumulatory.h"

#include "platform/canvas/Canvas.h"

#include <array>

using platform::canvas::Canvas;
using platform::canvas::Font;
using platform::canvas::FontStyle;
using platform::canvas::FontStyles;

namespace {

// The category column ends at F, value columns are H wide; the value of
// column j stands right at j × H + F − 2.
constexpr double F = 21.5;
constexpr double H = 10;
// Printed row r stands on line G + 2r and its lower rule on G + 2r + 1.5: row 1 on 15 and 16.5,
// row 18 on 49 and 50.5.
constexpr double G = 13;

// Column 1 spans 21 to 31 and its values end at 29.5; column 10 spans 111 to 121 and ends at
// 119.5.
double XHodnoty(int j)
{
    return j * H + F - 2;
}

void Pismo(Canvas &canvas, int velikost, bool tucne = false)
{
    canvas.setFont(Font(QStringLiteral("Arial"), velikost, tucne ? FontStyle::Bold : FontStyles()));
}

// One piece of a column head in both languages. A null text means that the piece does not exist in
// that language, as where a head is split over two lines in only one of them.
struct THlavaSloupce
{
    const char16_t *cesky;
    const char16_t *nemecky;
    int velikost;
    int velikostNemecky;
    double x;
    double y;
    double xNemecky;
    double yNemecky;
};

// The column heads, regular; German positions where they differ.
constexpr THlavaSloupce HlavySloupcu[] = {
    {u"Porostní", u"Bestandes-", 10, 10, 22.5, 7, 22.5, 7},
    {u" plocha", u" fläche", 10, 10, 22.5, 9, 22.5, 9},
    {u"Zásoba", u"Vorrat", 10, 10, 32.5, 8, 32.5, 8},
    {u"  Celková výše těžeb ", u"  Gesamtnutzungshöhe", 10, 10, 41.5, 6, 41.5, 6},
    {u"z toho", u"davon", 10, 10, 58.5, 8, 58.5, 8},
    {u"Výchova", u"Erziehunsnutzung", 10, 10, 76.5, 6, 76.5, 6},
    {u"probírky", u"Durchforstungen", 10, 10, 73.5, 8, 73.5, 8},
    {u"      ha", u"      ha", 10, 8, 21.5, 11.8, 21.5, 11.8},
    {u"m3 b.k.", u"m3 rindenlos", 10, 8, 48.5, 11.8, 48.5, 11.8},
    {u"celkem", u"Gesamt", 8, 8, 72.5, 10, 72.5, 10},
    {u"mýtní", u"endnutzung", 8, 8, 52.5, 10, 52.5, 10},
    {u"předmýtní", u"Vornutzung", 8, 8, 62.5, 10, 62.5, 10},
    {u"naléhavé", u"Bis 40 Jahre", 8, 8, 82.5, 9.51, 82.5, 10},
    {u"do 40 let", nullptr, 8, 8, 82.5, 10.4, 0, 0},
    {u"ha", u"ha", 10, 8, 91.5, 11.8, 91.5, 11.8},
    {u"prořezávky", u"Durchreise-", 10, 10, 91.5, 9, 91.5, 8},
    {nullptr, u"   rungen", 10, 10, 0, 0, 91.5, 10},
    {u"Zalesnění", u"Aufforstung", 10, 10, 103.5, 6, 103.5, 6},
    {u"holiny", u"Blössen", 10, 10, 102.5, 9, 102.5, 9},
    {u"z těžby", u"von Nutzung", 10, 10, 112.5, 9, 111.5, 9},
};

// The order is the column order: entry j − 1 feeds column j, and FormatSloupce and the column
// heads count on it. The size also sets the number of sums kept in Radky.
constexpr std::array<const char16_t *, 10> PoleHodnot = {u"Plocha",   u"Zasoba",       u"Tez_Celk", u"Tez_Mytni",
                                                          u"Tez_Predmyt", u"Plo_Prob", u"Plo_Pro_40_N", u"Plo_Pror",
                                                          u"Zal_hol",  u"Zal_tez"};

// Columns 2 to 5 are volumes.
const char *FormatSloupce(int j)
{
    // Volumes are printed without decimals, the areas in the other columns with two.
    return j >= 2 && j <= 5 ? "9.0" : "9.2";
}

void Hlavicka(TKresleniTabulky &k, const TUdajeStranek &u)
{
    Canvas &c = k.Platno();
    const bool de = u.Nemecky;
    Pismo(c, 12, true);
    k.Text(0.5, 0, de ? QStringLiteral("Tabelle: 1") : QStringLiteral("Tabulka: 1"));
    k.Text(0.5, 2, de ? QStringLiteral("Grundangaben nach den Waldkategorien")
                      : QStringLiteral("Základní údaje podle kategorií lesa"));
    k.Text(20.5, 0, u.Vypocet.Nazev);
    Pismo(c, 10);
    k.Text(110.5, 2, u.Platnost());
    k.TextOtoceny(0.5, 12, QStringLiteral("Kategorie"));
    k.Text(6.5, 9, QStringLiteral("Subkategorie"));
    for (const THlavaSloupce &h : HlavySloupcu) {
        const char16_t *text = de ? h.nemecky : h.cesky;
        if (!text)
            continue;
        Pismo(c, de ? h.velikostNemecky : h.velikost);
        k.Text(de ? h.xNemecky : h.x, de ? h.yNemecky : h.y, QString::fromUtf16(text));
    }
    Pismo(c, 10, true);
    k.Text(1.5, 15, de ? QStringLiteral("Wirtschaftswald") : QStringLiteral("Les hospodářský"));
    k.TextOtoceny(0.5, 24, de ? QStringLiteral("Schutzwald") : QStringLiteral("Les ochranný"));
    if (de)
        k.TextOtoceny(0.5, 45, QStringLiteral("Wald mit der Wohlfahrtswirkungen"));
    else
        k.TextOtoceny(0.5, 39, QStringLiteral("Les zvláštního určení"));
    if (de)
        Pismo(c, 8, true);
    k.Text(0.5, 49, de ? QStringLiteral("Gesamt (angef. Nutz.)") : QStringLiteral("Celkem (těžba umíst.)"));
    Pismo(c, 8);
    for (int sloupec = 1; sloupec <= 10; ++sloupec)
        k.Text(26.5 + 10 * (sloupec - 1), 13.2, QString::number(sloupec));
}

void CisloRadku(TKresleniTabulky &k, int r)
{
    Pismo(k.Platno(), 8);
    k.Text(18.5, G + 2 * r, FormatInt(r, 2));
}

// Rounds 1 to 16 show categories 10, 21a to 21c, 31a to 32h and the total;
// the subtotal of 21a to 21c follows row 4, that of 31a to 32h row 16.
void Radky(TKresleniTabulky &k, const TUdajeStranek &u)
{
    Canvas &c = k.Platno();
    std::array<double, PoleHodnot.size()> soucty{};
    int r = 0;
    // `kolo` counts the categories read and `r` the rows printed; each subtotal puts `r` one
    // further ahead. Round 5 prints row 6, round 15 row 16, and round 16 row 18 after the subtotal
    // in row 17.
    for (int kolo = 1; kolo <= 16; ++kolo) {
        ++r;
        const platform::canvas::ReportRow radek(u.RadkyTabulky1,
                                                u.RadekKategorie(QString::fromLatin1(KodyKategorii[kolo])));
        if (kolo >= 2 && kolo <= 15) {
            Pismo(c, 10);
            // The names are indexed by printed row, subtotals included, while the codes are
            // indexed by round. The cut to 23 characters limits the name's length ahead of the row
            // number at 18.5.
            k.Text(3.5, G + 2 * r, u.NazvyKategorii.value(r - 1).left(23));
        }
        CisloRadku(k, r);
        const bool mezisoucet = kolo == 4 || kolo == 15;
        // CisloRadku leaves the 8-point font selected, so the bold font for the values has to be
        // set after it.
        Pismo(c, 10, true);
        for (int j = 1; j <= int(PoleHodnot.size()); ++j) {
            const double hodnota = radek.number(PoleHodnot[j - 1]);
            // The value is added before the subtotal is printed, so the last category of a group
            // counts in it. Values that are not positive are added too, though they are not
            // printed.
            soucty[j - 1] += hodnota;
            if (hodnota > 0)
                k.TextVpravo(XHodnoty(j), G + 2 * r, FormatReal(hodnota, FormatSloupce(j)));
            if (mezisoucet && soucty[j - 1] > 0)
                k.TextVpravo(XHodnoty(j), G + 2 * (r + 1), FormatReal(soucty[j - 1], FormatSloupce(j)));
        }
        // Clearing after round 1 keeps category 10 out of the first subtotal, and clearing after
        // round 4 starts the second one. The grand total comes from its own table row and not from
        // these sums.
        if (kolo == 1 || kolo == 4)
            soucty.fill(0);
        if (mezisoucet) {
            ++r;
            Pismo(c, 10, true);
            k.Text(3.5, G + 2 * r, u.NazvyKategorii.value(r - 1));
            CisloRadku(k, r);
        }
    }
}

enum class TPero { Tenke, Zakladni, Dvojite, Ctyrnasobne };

void Pero(Canvas &c, TPero pero, double zakladni, bool teckovane = false)
{
    switch (pero) {
    case TPero::Tenke:
        PeroTenke(c);
        break;
    case TPero::Zakladni:
        PeroZakladni(c, zakladni);
        break;
    case TPero::Dvojite:
        PeroDvojite(c, zakladni);
        break;
    case TPero::Ctyrnasobne:
        PeroCtyrnasobne(c, zakladni);
        break;
    }
    // The style is set on every call, so a dotted rule never carries over to the next pen.
    c.setPenStyle(teckovane ? platform::canvas::PenStyle::Dot : platform::canvas::PenStyle::Solid);
}

void CaryRadku(TKresleniTabulky &k, double zakladni)
{
    struct TCaraRadku
    {
        TPero pero;
        bool teckovane;
        double od;
        double po;
    };
    // Picks the rule under printed row r: double across the page after row 1, both subtotals and
    // the total, thin or dotted from column 3 at the inner group borders, and otherwise dotted
    // under the subcategory name and number only.
    const auto cara = [](int r) -> TCaraRadku {
        switch (r) {
        case 1:
        case 5:
        case 17:
        case 18:
            return {TPero::Dvojite, false, 0, 121};
        case 4:
        case 8:
        case 16:
            return {TPero::Tenke, false, 3, 121};
        case 11:
        case 14:
            return {TPero::Tenke, true, 3, 121};
        default:
            return {TPero::Tenke, true, 3, 21};
        }
    };
    for (int r = 1; r <= 18; ++r) {
        const TCaraRadku c = cara(r);
        Pero(k.Platno(), c.pero, zakladni, c.teckovane);
        k.Cara(c.od, G + 2 * r + 1.5, c.po, G + 2 * r + 1.5);
    }
    // Leaves a solid pen of basic width, since row 18's was double.
    Pero(k.Platno(), TPero::Zakladni, zakladni);
}

void MaximalniTezbyARamec(TKresleniTabulky &k, const TUdajeStranek &u, double zakladni)
{
    Canvas &c = k.Platno();
    Pismo(c, 10, true);
    const std::pair<int, int> tezby[] = {{3, u.Tezby.ETAT}, {4, u.Tezby.ETAT_TO}, {5, u.Tezby.ETAT_TV}};
    // The limits use the table's own columns 3 to 5, so they end at 49.5, 59.5 and 69.5 inside the
    // small box drawn below at 41 to 71.
    for (const auto &[sloupec, hodnota] : tezby)
        if (hodnota > 0)
            k.TextVpravo(XHodnoty(sloupec), 51.5, FormatReal(hodnota, "9.0"));
    k.Text(13.5, 51.5, u.Nemecky ? QStringLiteral("Maxim. Nutzungshöhe") : QStringLiteral("Maximální výše těžeb"));

    const auto dvojite = [&] { Pero(c, TPero::Dvojite, zakladni); };
    const auto tenke = [&] { Pero(c, TPero::Tenke, zakladni); };
    dvojite();
    k.Cara(0, 5.5, 121, 5.5);
    tenke();
    k.Cara(51, 7.5, 121, 7.5);
    k.Cara(51, 9.5, 91, 9.5);
    k.Cara(21, 11.5, 121, 11.5);
    k.Cara(21, 13, 121, 13);
    dvojite();
    k.Cara(0, 14.5, 121, 14.5);
    k.Cara(0, 5.5, 0, 50.5);
    tenke();
    k.Cara(3, 5.5, 3, 14.5);
    k.Cara(3, 16.5, 3, 48.5);
    k.Cara(18, 14.5, 18, 50.5);
    // The head's dividers: from which line each column's starts (none for 5).
    const std::pair<int, double> predely[] = {{2, 5.5}, {3, 7.5}, {4, 9.5}, {6, 9.5}, {7, 7.5}, {8, 5.5}, {9, 7.5}};
    // These dividers stop at 11.5, above the unit line. Columns 0, 1, 5 and 10 are missing here
    // because the next loop draws them in one piece from 5.5.
    for (const auto &[sloupec, od] : predely) {
        Pero(c, sloupec == 8 ? TPero::Dvojite : TPero::Tenke, zakladni);
        k.Cara(10 * sloupec + 21, od, 10 * sloupec + 21, 11.5);
    }
    // Columns 0, 1, 5 and 10 run unbroken and so bound the unit cells: "ha" from 21 to 31, "m3
    // b.k." from 31 to 71 and "ha" from 71 to 121. The others start again at 13, below the units.
    for (int sloupec = 0; sloupec <= 10; ++sloupec) {
        const bool celou = sloupec == 0 || sloupec == 1 || sloupec == 5 || sloupec == 10;
        const bool dvojita = sloupec == 0 || sloupec == 5 || sloupec == 8 || sloupec == 10;
        Pero(c, dvojita ? TPero::Dvojite : TPero::Tenke, zakladni);
        k.Cara(10 * sloupec + 21, celou ? 5.5 : 13, 10 * sloupec + 21, 50.5);
    }
    dvojite();
    k.Cara(11.5, 51, 71, 51);
    k.Cara(11.5, 53, 71, 53);
    k.Cara(11.5, 51, 11.5, 53);
    k.Cara(41, 51, 41, 53);
    tenke();
    k.Cara(51, 51, 51, 53);
    k.Cara(61, 51, 61, 53);
    dvojite();
    k.Cara(71, 51, 71, 53);
    Pero(c, TPero::Ctyrnasobne, zakladni);
    // The heavy outline around the first two value columns stays open between 11.5 and 13, where
    // the volume unit cell crosses column 41. It ends at 48.5, above the total row, and comes last
    // so that it lies over the thinner rules.
    k.Lomena({{41, 11.5}, {41, 5.5}, {0, 5.5}, {0, 48.5}, {41, 48.5}, {41, 13}});
}

} // namespace

void KresliTabulku1(Canvas &canvas, const TUdajeStranek &udaje, double uhel)
{
    // The measuring font has to be on the canvas before NastavMiru takes the measure from it.
    NastavPismoMiry(canvas);
    TRCanvas otocene = OtocenaStranka(canvas, uhel);
    TMiraStranky mira;
    mira.NastavMiru(canvas);
    const double zakladni = mira.XZnaky(0.1) - mira.XZnaky(0);
    PeroZakladni(canvas, zakladni);
    mira.NastavOkraje(1.0, 0.9);
    mira.JednotkaRadku *= 0.9;
    TKresleniTabulky k(otocene, canvas, mira);
    Hlavicka(k, udaje);
    Radky(k, udaje);
    CaryRadku(k, zakladni);
    MaximalniTezbyARamec(k, udaje, zakladni);
}

QWidget *NahledTabulky1(RendalContext &kontext, TLHC *lhc)
{
    return OtevriNahledStranky(kontext, lhc, QStringLiteral("TFRendal1"), TStranaNahledu::NaSirku, KresliTabulku1);
}
