// The tending to age 40 report.

#include "programs/Rendal13/sestavy/Vychova.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"

#include <array>

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::canvas::TSestCanvas;

namespace {

// Lists TABVYCHO.DB by compartment, with a total under each compartment and a grand total at the
// end. SestavaVychovy reads the rows, works out the page list and the grand total into one shared
// TVychova, and hands the rows to the canvas. For a page, Hlavicka measures the heading widths
// into that shared state, and TKresbaVychovy places values by them, so the header has to run
// before the rows are drawn. The base TKresbaSkupin drives the drawing through the overridden
// Radek, SoucetSkupiny and Celkem.
const QString Tabulka = QStringLiteral("TABVYCHO.DB");
constexpr double PrvniRadek = 16.5;
constexpr double KrokRadku = 1.5;
constexpr double PlnaStranka = 74;

// A column: its x, its heading lines at 8 points (the second line below the
// first, or one line at 13.5) and the text whose width it keeps.
struct TSloupecVychovy
{
    double x;
    const char *nadpis;
    const char *nadpis2;
    const char *mereny;
};
// The order is fixed by index: Radek draws the five designations in columns 0 to 4, Hodnoty the
// three areas in 5 to 7, and columns 8 and 9 take Naleh and PocZas.
const TSloupecVychovy Sloupce[] = {
    {1.0, "Oddělení", nullptr, "Oddělení"},    {1.5, "Dílec", nullptr, "Dílec"},
    {1.9, "Porost", nullptr, "Porost"},        {2.3, "Porostní", "skupina", "Porostní"},
    {3.2, "Etáž", nullptr, "Etáž"},            {4.0, "Plocha", "por.skup.", "Plocha."},
    {4.8, "Plocha", "probírky", "Plocha"},     {5.6, "Plocha", "prořezávky", "Plocha"},
    {6.4, "Naléhavost", nullptr, "Naléhavost"}, {7.0, "Počet", "zásahů", "zásahů"},
};
constexpr int Sloupcu = int(std::size(Sloupce));
// The designation, each drawn in its column.
const char *const Oznaceni[] = {"Oddel", "Dilec", "Porost", "PorSk", "Etaz"};
const char *const Plochy[] = {"PloPor", "Probir", "Prorez"};
using TPlochy = std::array<double, 3>;

struct TVychova
{
    QList<TStrankaSkupin> stranky;
    TPlochy celkem{};
    std::array<int, Sloupcu> sirky{}; // the headings' widths as the header measured them
};

// The grouping key comes from POddel, since the printed Oddel may be blank on a row. Blank or
// non-numeric text gives 0, so such neighbouring rows form one group.
qint64 Oddeleni(const ReportRows &r, int i)
{
    return ReportRow(r, i).text(u"POddel").trimmed().toLongLong();
}

TPlochy PlochyRadku(const ReportRows &r, int i)
{
    TPlochy h{};
    for (int k = 0; k < 3; ++k)
        h[k] = ReportRow(r, i).number(QString::fromLatin1(Plochy[k]));
    return h;
}

void Hlavicka(TVychova &t, TSestCanvas &s, Canvas &c)
{
    ZacniHlavicku(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    const auto text = [&](double x, double radek, const QString &t) { c.textOut(m.XPalce(x), m.YRadky(radek), t); };
    RadekLHC(s, c, 5.0);
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    text(2.5, 7.5, QStringLiteral("Minimální plošný rozsah výchovy do 40 let"));
    c.setFont({QStringLiteral("Arial"), 8});
    for (int k = 0; k < Sloupcu; ++k) {
        const TSloupecVychovy &sl = Sloupce[k];
        text(sl.x, sl.nadpis2 ? 13 : 13.5, QString::fromUtf8(sl.nadpis));
        if (sl.nadpis2)
            text(sl.x, 14, QString::fromUtf8(sl.nadpis2));
        // Measured while the 8 point font is set. The values are drawn at 10 points but still
        // align to these widths, so measuring after the font change below would shift the columns.
        t.sirky[k] = c.textWidth(QString::fromUtf8(sl.mereny));
    }
    Cara(s, c, Pero03, 15, m.XPalce(Sloupce[0].x), m.XPalce(Sloupce[Sloupcu - 1].x) + t.sirky[Sloupcu - 1]);
    c.setFont({QStringLiteral("Arial"), 10});
}

// The drawing of one page: rows, compartment totals and the grand total.
class TKresbaVychovy final : public TKresbaSkupin
{
public:
    TKresbaVychovy(const TVychova &t, TSestCanvas &s, Canvas &c) : t(t), c(c), m(s.Mira()), r(s.Radky()) {}

private:
    // The same key as in StrankyVychovy, so that the groups drawn match the groups the pages were
    // cut by.
    [[nodiscard]] QVariant Skupina(int radek) const override { return QVariant(Oddeleni(r, radek)); }
    [[nodiscard]] int X(int sloupec) const { return m.XPalce(Sloupce[sloupec].x); }
    void Hodnoty(const TPlochy &h)
    {
        for (int k = 0; k < 3; ++k)
            TextVpravoReal(c, X(5 + k) + t.sirky[5 + k], m.YRadky(y), h[k], "7.2");
    }
    // With vynechat set the row is not drawn and y stays, yet its designation and areas are still
    // taken in. That is how a page continuing a compartment knows its carried designation and its
    // full total.
    void Radek(int i, const TStrankaSkupin &p, bool vynechat) override
    {
        const ReportRow radek(r, i);
        // The first row of a compartment drops what the previous one carried. Skipped rows count
        // too, so the carry survives up to the first drawn row.
        if (pocetRadku == 0)
            nesene = {};
        std::array<QString, 5> vlastni;
        for (int k = 0; k < 5; ++k) {
            vlastni[k] = radek.text(QString::fromLatin1(Oznaceni[k])).trimmed();
            if (!vlastni[k].isEmpty())
                nesene[k] = vlastni[k];
        }
        const TPlochy h = PlochyRadku(r, i);
        if (!vynechat) {
            // If one row holds 12, A, 1 and the next only Porost 2, the second prints just 2, but
            // as the page's first own row it prints 12, A, 2.
            const std::array<QString, 5> &oznaceni = i == p.PrvniVlastni ? nesene : vlastni;
            const int yy = m.YRadky(y);
            TextVpravoStr(c, X(0) + t.sirky[0], yy, oznaceni[0]);
            c.textOut(X(1) + t.sirky[1] / 2, yy, oznaceni[1]);
            c.textOut(X(2) + t.sirky[2] / 2, yy, oznaceni[2]);
            c.textOut(X(3), yy, oznaceni[3]);
            c.textOut(X(4), yy, oznaceni[4]);
            Hodnoty(h);
            TextNaStredInt(c, X(8) + t.sirky[8] / 2, yy, radek.value(u"Naleh").toInt(), 1);
            TextNaStredInt(c, X(9) + t.sirky[9] / 2, yy, radek.value(u"PocZas").toInt(), 1);
            y += KrokRadku;
        }
        for (int k = 0; k < 3; ++k)
            oddeleni[k] += h[k];
        ++pocetRadku;
    }
    // Leaves the pen at the given width; SoucetSkupiny saves the old width and puts it back after
    // its two rules.
    void Cara(double pero)
    {
        c.setPenWidth(m.Palce(pero));
        c.moveTo(X(0), m.YRadky(y));
        c.lineTo(X(Sloupcu - 1) + t.sirky[Sloupcu - 1], m.YRadky(y));
    }
    void SoucetSkupiny(int posledni, bool vynechat) override
    {
        const qint64 odd = Oddeleni(r, posledni);
        if (!vynechat) {
            const QString popis = QStringLiteral("Celkem za oddělení: ");
            c.textOut(X(0), m.YRadky(y), popis);
            TextVpravoStr(c, X(0) + c.textWidth(QStringLiteral("999")) + c.textWidth(popis), m.YRadky(y),
                          QString::number(odd));
            Hodnoty(oddeleni);
            const int pero = c.pen().width;
            Cara(Pero03);
            y += 1.5;
            Cara(Pero06);
            c.setPenWidth(pero);
            y += KrokRadku;
        }
        // Done for an undrawn total as well, otherwise a compartment passed over would leak its
        // areas and designation into the next one.
        pocetRadku = 0;
        oddeleni = {};
    }
    // Uses the total summed over all rows in SestavaVychovy, as a drawing object sees just the
    // rows of its page.
    void Celkem() override
    {
        y += KrokRadku;
        c.setFontStyle(FontStyle::Bold);
        c.textOut(X(0), m.YRadky(y), QStringLiteral("Celkem"));
        Hodnoty(t.celkem);
        c.setFontStyle({});
    }

    const TVychova &t;
    Canvas &c;
    const platform::canvas::TOMira &m;
    const ReportRows &r;
    double y = PrvniRadek;
    int pocetRadku = 0;
    std::array<QString, 5> nesene;
    TPlochy oddeleni{};
};

} // namespace

QList<TStrankaSkupin> StrankyVychovy(const ReportRows &radky)
{
    return StrankySkupin(radky, [&](int i) { return QVariant(Oddeleni(radky, i)); },
                         {PrvniRadek, KrokRadku, PlnaStranka});
}

std::unique_ptr<TSestCanvas> SestavaVychovy(RendalContext &kontext)
{
    // Shared by both callbacks, which keep it alive after this function returns; the header writes
    // the widths into it and the body reads them.
    auto t = std::make_shared<TVychova>();
    ReportRows radky = RadkyPracovniTabulky(kontext, Tabulka);
    PozadujPole(radky, Tabulka, {QStringLiteral("POddel"), QStringLiteral("Naleh"), QStringLiteral("PocZas")});
    // The pages and the total must be computed before the rows are moved into the canvas below.
    t->stranky = StrankyVychovy(radky);
    for (int i = 0; i < radky.rowCount(); ++i) {
        const TPlochy h = PlochyRadku(radky, i);
        for (int k = 0; k < 3; ++k)
            t->celkem[k] += h[k];
    }
    auto sestava = std::make_unique<TSestCanvas>(
        QStringLiteral("SCVych"), std::move(radky), false, [t](TSestCanvas &s, Canvas &c) { Hlavicka(*t, s, c); },
        [t](TSestCanvas &s, Canvas &c) {
            // A new drawing object per page starts with y at the first line and with empty sums
            // and carry.
            KresliStrankuSkupin(s, t->stranky, [&](int index) { TKresbaVychovy(*t, s, c).Stranka(t->stranky, index, s.Radky().rowCount()); });
        });
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledVychova(RendalContext &kontext)
{
    return OtevriSestavu(kontext, QStringLiteral("SCVych"), Tabulka, QStringLiteral("LHP - Výchova do 40 let"),
                         [&kontext] { return SestavaVychovy(kontext); });
}
