// The area table report, version A.

#include "programs/Rendal13/sestavy/PlochovaTabulka.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/sestavy/KresbaPloTab.h"

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::canvas::TSestCanvas;

namespace {

// Both are in text lines: the body starts at the first, and the second is the limit handed to the
// pagination. The page number hangs on it too, four lines lower.
constexpr double PrvniRadek = 19.5;
constexpr double PosledniRadek = 50;
// c1 to c17; c[0] unused.
constexpr double C[] = {0, 1.0, 1.7, 2.4, 2.7, 2.9, 3.1, 3.5, 4.0, 4.5, 5.0, 6.6, 7.1, 7.6, 8.1, 8.6, 10.1, 10.6};
// Index of the right outer boundary, so there are N - 1 = 16 columns and column k lies between
// C[k] and C[k + 1].
constexpr int N = 17;

// The last row of a block: the next is a sum row or of another compartment.
bool PosledniVBloku(const ReportRows &r, int i)
{
    // The last row of the table closes its block as well, and the test keeps the reads of row i +
    // 1 below within the table.
    if (i + 1 >= r.rowCount())
        return true;
    // Since a sum row ahead ends the block, the compartment's rows get a separator before their
    // sum. Compartments are compared as numbers, so an empty Odd counts as 0.
    return JeSoucetPloTab(r, i + 1) || r.value(i + 1, u"Odd").toLongLong() != r.value(i, u"Odd").toLongLong();
}

// What the header and the body of one report share. Both drawing callbacks hold it through the
// same shared pointer, so it lives as long as they do.
struct TPloTabSirka
{
    bool vymery = false;
    QString kodLHC, nazevLHC, platnost;
    QList<TStrankaSkupin> stranky;

    // The word for the measure in the column headings; it has to follow the same switch as Plocha,
    // or the headings would name the other measure.
    [[nodiscard]] QString Slovo() const { return vymery ? QStringLiteral("výměra") : QStringLiteral("plocha"); }
    // Picks the field to read from a pair: Plocha("Plo", "Vymera") gives "Vymera" when `vymery` is
    // set and "Plo" otherwise. Both names must be fields of the table.
    [[nodiscard]] QString Plocha(const char *plocha, const char *vymera) const
    {
        return QString::fromLatin1(vymery ? vymera : plocha);
    }
};

// The verticals of a row: every boundary but c4 and c5, the outer ones
// thick.
void SvisleRadku(TSestCanvas &s, Canvas &c, TPero &p, double od, double po)
{
    // c4 and c5 only align the compartment and sub-compartment numbers, so no line is ruled there.
    // The pen keeps its last width afterwards; callers that need the old one save and restore it.
    for (int b = 1; b <= N; ++b) {
        if (b == 4 || b == 5)
            continue;
        c.setPenWidth(s.Mira().Palce(b == 1 || b == N ? Pero06 : Pero03));
        p.Svisla(C[b], od, po);
    }
}

void Hlavicka(const TPloTabSirka &t, TSestCanvas &s, Canvas &c)
{
    // Has to come first, because it sets up the measure by which all the positions below are
    // converted.
    ZacniHlavicku(s, c);
    TPero p(s, c);
    const auto pero = [&](double sirka) { c.setPenWidth(s.Mira().Palce(sirka)); };
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    p.Text(1.0, 5, QStringLiteral("Tabulka 8 a"));
    c.setFont({QStringLiteral("Arial"), 18, FontStyle::Bold});
    p.Text(2.8, 5, QStringLiteral("Plochová tabulka"));
    c.setFont({QStringLiteral("Arial"), 10});
    p.Text(1.0, 7.5, t.kodLHC);
    c.setFont({QStringLiteral("Arial"), 12, FontStyle::Bold});
    p.Text(1.6, 7.4, t.nazevLHC);
    c.setFont({QStringLiteral("Arial"), 10});
    p.Vpravo(C[17], 5, QStringLiteral("Platnost:  ") + t.platnost);
    const int puvodni = c.pen().width;
    // Middle of a column, for example column 7 between 3.5 and 4.0 gives 3.75.
    const auto stred = [](int sloupec) { return (C[sloupec] + C[sloupec + 1]) / 2; };
    c.setFont({QStringLiteral("Arial"), 8});
    for (int k = 1; k <= 16; ++k)
        TextNaStredInt(c, p.X(stred(k)), p.Y(18.1), k, 2);
    c.setFont({QStringLiteral("Arial"), 10});
    // The designation box from 2.4 to 3.1 is cut into equal thirds for the rotated headings, at
    // about 2.63 and 2.87. These are not c4 and c5 (2.7 and 2.9), which serve the numbers in the
    // rows.
    const double tretina1 = (2 * C[3] + C[6]) / 3, tretina2 = (C[3] + 2 * C[6]) / 3;
    p.NaStred((C[1] + C[2]) / 2, 13, QStringLiteral("Katastr"));
    p.NaStred((C[2] + C[3]) / 2, 13, QStringLiteral("Vlastník"));
    p.NaStred((C[3] + C[6]) / 2, 9.5, QStringLiteral("Označení"));
    p.NaStred((C[6] + C[12]) / 2, 9.5, QStringLiteral("Pozemky určené k plnění funkcí lesa"));
    p.NaStred((C[6] + C[8]) / 2, 11.5, QStringLiteral("Porostní půda"));
    p.NaStred((C[6] + C[8]) / 2, 14, QStringLiteral("(překryvy)"));
    for (const auto &[x, text] : {std::pair{C[3], QStringLiteral("Oddělení")}, std::pair{tretina1, QStringLiteral("Dílec")},
                                  std::pair{tretina2, QStringLiteral("Porost")}})
        TextOtoceny(c, p.X(x + 0.03), p.Y(17.3), 900, text);
    CisloStrankyPloTab(s, c, C[1], PosledniRadek + 4);
    c.setFont({QStringLiteral("Arial"), 8});
    // Headings of the lowest line by column number. Column 11 is left out because its heading
    // takes two lines and is written separately below.
    const std::pair<int, QString> popisy[] = {
        {6, QStringLiteral("Kateg.")},    {7, t.Slovo()},  {8, QStringLiteral("označení")},
        {9, t.Slovo()},                   {10, QStringLiteral("poznámka")}, {12, QStringLiteral("označení")},
        {13, t.Slovo()},                  {14, QStringLiteral("kultura")},  {15, QStringLiteral("poznámka")},
        {16, QStringLiteral("ostatní")}};
    for (const auto &[sloupec, text] : popisy)
        p.NaStred(stred(sloupec), 16.6, text);
    c.setFont({QStringLiteral("Arial"), 10});
    p.NaStred((C[6] + C[11]) / 2, 13, QStringLiteral("Bezlesí"));
    p.NaStred((C[12] + C[17]) / 2, 13, QStringLiteral("Jiné pozemky"));
    p.NaStred((C[11] + C[12]) / 2, 12, t.Slovo());
    p.NaStred((C[11] + C[12]) / 2, 15, QStringLiteral("porostu"));

    constexpr double r = 17.9;
    SvisleRadku(s, c, p, r, r + KrokRadku);
    pero(Pero03);
    p.Vodorovna(r, C[1], C[17]);
    pero(Pero06);
    p.Vodorovna(r + KrokRadku, C[1], C[17]);
    p.Vodorovna(9.4, C[1], C[17]);
    p.Svisla(C[1], 9.4, r);
    p.Svisla(C[17], 9.4, r);
    pero(Pero03);
    for (const int b : {2, 3, 6})
        p.Svisla(C[b], 9.4, r);
    p.Vodorovna(10.9, C[3], C[6]);
    p.Svisla(tretina1, 10.9, r);
    p.Svisla(tretina2, 10.9, r);
    p.Vodorovna(10.9, C[6], C[17]);
    // The lower horizontal is broken between c11 and c12, where the two-line heading of column 11
    // would otherwise be crossed.
    p.Vodorovna(r - KrokRadku, C[6], C[11]);
    p.Vodorovna(r - KrokRadku, C[12], C[17]);
    for (int b = 7; b <= 16; ++b)
        p.Svisla(C[b], b == 8 || b == 11 || b == 12 ? 10.9 : r - KrokRadku, r);
    c.setPenWidth(puvodni);
}

// Draws one row at line y without moving y; the caller advances it. Numbers end slightly left of
// their right boundary, so that they do not touch the vertical.
void Radek(const TPloTabSirka &t, Canvas &c, TSestCanvas &s, TPero &p, int i, double y)
{
    const ReportRow radek(s.Radky(), i);
    p.Vpravo(C[2] - 0.1, y, radek.text(u"Katastr"));
    p.Vpravo(C[3] - 0.1, y, radek.text(u"Vlastnik"));
    p.Vpravo(C[4], y, radek.text(u"Odd"));
    p.Vpravo(C[5], y, radek.text(u"Dil"));
    p.Vpravo(C[6] - 0.1, y, radek.text(u"Por"));
    p.NaStred((C[6] + C[7]) / 2, y, radek.text(u"Kat"));
    p.Cislo(C[8] - 0.05, y, radek.number(t.Plocha("Plo", "Vymera")), "7.2");
    p.Kod(C[9] - 0.1, y, int(radek.number(u"KodBe")));
    p.Cislo(C[10] - 0.05, y, radek.number(t.Plocha("PloBe", "VymeraBe")), "7.2");
    p.Cislo(C[12] - 0.05, y, radek.number(t.Plocha("CelPlo", "CelVymera")), "7.2");
    p.Kod(C[13] - 0.1, y, int(radek.number(u"KodJOP")));
    p.Cislo(C[14] - 0.05, y, radek.number(t.Plocha("PloJOP", "VymeraJOP")), "7.2");
    p.Kod(C[15] - 0.1, y, int(radek.number(u"KultJOP")));
    p.Text(C[16] + 0.1, y, radek.text(u"KodOP"));
    // The notes are set smaller, and the size must return to 10 because the next row relies on it.
    c.setFontSize(8);
    p.Text(C[10] + 0.05, y, radek.text(u"PozBe"));
    p.Text(C[15] + 0.05, y, radek.text(u"PozJOP"));
    c.setFontSize(10);
    // The verticals reach from 0.1 above the row's y to 1.4 below it, a height of 1.5 lines.
    SvisleRadku(s, c, p, y - 0.1, y + 1.4);
}

void Telo(const TPloTabSirka &t, TSestCanvas &s, Canvas &c)
{
    // The rows and separators change the pen width many times, so it is saved once here and
    // restored after the page.
    const int puvodni = c.pen().width;
    KresliStrankuSkupin(s, t.stranky, [&](int index) {
        const TStrankaSkupin &stranka = t.stranky.at(index);
        const ReportRows &r = s.Radky();
        TPero p(s, c);
        double y = PrvniRadek;
        // Starts at the group start of the page, with no row skipped: this table has its sums as
        // rows of its own, and nothing needs to be added up from earlier pages.
        for (int i = stranka.Zacatek; i <= stranka.PosledniVlastni && i < r.rowCount(); ++i) {
            Radek(t, c, s, p, i, y);
            y += KrokRadku;
            // A block's end takes a second step for the empty separator row, closed by a thick
            // line. StrankyPloTabSirka must count the same steps, or the rows would run off the
            // page it planned.
            if (PosledniVBloku(r, i)) {
                const double oddelovac = y - 0.2;
                SvisleRadku(s, c, p, oddelovac, oddelovac + KrokRadku);
                c.setPenWidth(s.Mira().Palce(Pero06));
                p.Vodorovna(oddelovac + KrokRadku, C[1], C[17]);
                y += KrokRadku;
            }
        }
    });
    c.setPenWidth(puvodni);
}

} // namespace

QList<TStrankaSkupin> StrankyPloTabSirka(const ReportRows &r)
{
    // Nothing is carried: a block simply continues on the next page.
    return StrankySPrenosem(r.rowCount(), PrvniRadek, PosledniRadek, [&](int &i, double &y, int &) {
        // Mirrors the steps of Telo: a block of two rows takes three steps, two for the rows and
        // one for the separator.
        y += KrokRadku;
        if (PosledniVBloku(r, i))
            y += KrokRadku; // the separator
        ++i;
    });
}

std::unique_ptr<TSestCanvas> SestavaPloTabSirka(const RendalContext &kontext, bool vymery)
{
    auto t = std::make_shared<TPloTabSirka>();
    t->vymery = vymery;
    const THlavickaVypoctu h = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::PlT);
    t->kodLHC = h.Kod;
    t->nazevLHC = h.Nazev;
    t->platnost = h.Od + u'-' + h.Do;
    ReportRows radky = RadkyPracovniTabulky(kontext, QStringLiteral("TABPLOCHA.DB"));
    // The pages are computed before the rows are moved into the report; after the move `radky`
    // must not be read.
    t->stranky = StrankyPloTabSirka(radky);
    auto sestava = std::make_unique<TSestCanvas>(
        QStringLiteral("SCPloTabSirka"), std::move(radky), true,
        [t](TSestCanvas &s, Canvas &c) { Hlavicka(*t, s, c); }, [t](TSestCanvas &s, Canvas &c) { Telo(*t, s, c); });
    // Pagination comes last, as it needs the finished report with its rows and both callbacks.
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledPloTabSirka(RendalContext &kontext, bool vymery)
{
    // Areas and measures open under one preview name, so while one is registered the other is not
    // opened. The builder runs inside this call, which is why it may hold `kontext` by reference.
    return OtevriSestavu(kontext, QStringLiteral("SCPloTabSirka"), QStringLiteral("TABPLOCHA.DB"),
                         QStringLiteral("LHP - Plochová tabulka - verze A"),
                         [&kontext, vymery] { return SestavaPloTabSirka(kontext, vymery); });
}
