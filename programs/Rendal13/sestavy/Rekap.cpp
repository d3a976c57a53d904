// The recapitulation report of the management book.

#include "programs/Rendal13/sestavy/Rekap.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"

#include <algorithm>
#include <array>

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::ReportRows;
using platform::canvas::TSestCanvas;

namespace {

constexpr double PrvniRadek = 16.5;
constexpr double KrokRadku = 1.5;
constexpr double PlnaStranka = 50;
// Left and right ends of the rules in inches; the sum texts also start at the left one.
constexpr double Levy = 1.0;
constexpr double Pravy = 10.8;

// A value column: its heading at 8 points (measured when `mereny`, else
// ending at `konecNadpisu`), and where its values end: the heading's width
// after x, or x itself.
struct TSloupecRekap
{
    double x;
    const char *nadpis;
    double radekNadpisu;
    bool mereny;
    double konecNadpisu;
    const char *pole;
    const char *format;
};

constexpr double Merene = 0; // a measured heading starts at x
// The order here is also the order in THodnoty and in the measured widths, which are matched by
// index alone. A heading may end elsewhere than its values: "z delimitace" ends at 9.7, its
// numbers at 9.6.
const TSloupecRekap Sloupce[] = {
    {2.3, "Plocha", 13, true, Merene, "Plocha", "7.2"},     {3.0, "Zásoba", 13, true, Merene, "Zasoba", "9.0"},
    {3.8, "objem", 13.5, true, Merene, "ObjTV", "9.0"},     {4.4, "plocha", 13.5, true, Merene, "PloTV", "7.2"},
    {5.2, "objem", 13.5, true, Merene, "ObjTO", "9.0"},     {5.8, "plocha", 13.5, true, Merene, "PloTO", "7.2"},
    {6.4, "Prořezávka", 13, true, Merene, "ProRez", "7.2"}, {7.8, "holin", 13.5, false, 7.8, "Zal1", "7.2"},
    {8.4, "vylepšení", 13.5, false, 8.4, "Zal2", "7.2"},    {9.0, "z těžby", 13.5, false, 9.0, "Zal3", "7.2"},
    {9.6, "z delimitace", 13.5, false, 9.7, "Zal4", "7.2"}, {10.2, "podsadby", 13.5, false, 10.3, "Zal5", "7.2"},
    {10.8, "doplnění", 13.5, false, 10.8, "Zal6", "7.2"}};
constexpr int Hodnot = int(std::size(Sloupce));
using THodnoty = std::array<double, Hodnot>;

// The designation columns: compartment, sub-compartment, stand.
struct TOznaceni
{
    double x;
    const char *nadpis;
};
constexpr TOznaceni Oddeleni{1.0, "Oddělení"}, Dilec{1.5, "Dílec"}, Porost{1.7, "Porost"};

// State shared by the callbacks of one report: pages and totals are fixed when it is built, the
// widths are filled in by the header.
struct TRekapSestavy
{
    QString platnost;
    QList<TStrankaSkupin> stranky;
    // Sums over the whole table, not over a page, so the last page can print them without going
    // through the earlier rows.
    THodnoty celkem{};
    // Widths of the headings as the header measured them.
    int sirkaOddeleni = 0, sirkaDilce = 0, sirkaPorostu = 0;
    // Stays 0 for headings that are not measured; their values end at x itself.
    std::array<int, Hodnot> sirky{};
};

qint64 Odd(const ReportRows &r, int i)
{
    return r.value(i, u"ODD").toLongLong();
}

THodnoty HodnotyRadku(const ReportRows &r, int i)
{
    THodnoty h{};
    // Values are read by field name, so the order of columns in the table does not matter.
    for (int k = 0; k < Hodnot; ++k)
        h[k] = platform::canvas::ReportRow(r, i).number(QString::fromUtf8(Sloupce[k].pole));
    return h;
}

// Takes the state as changeable because it stores the heading widths there. It must run before
// Telo, which would otherwise align the values to widths of 0.
void Hlavicka(TRekapSestavy &t, TSestCanvas &s, Canvas &c)
{
    ZacniHlavicku(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    const auto text = [&](double x, double radek, const QString &t) { c.textOut(m.XPalce(x), m.YRadky(radek), t); };
    const ReportRows &r = s.Radky();
    // On a page with only the grand total the current row lies past the end, so the unit name is
    // taken from the last row.
    const int radek = std::min(s.Radek(), r.rowCount() - 1);
    text(Levy, 6, r.value(radek, u"LHCNaz").toString());
    text(9.0, 6, QStringLiteral("Platnost:"));
    text(9.7, 6, t.platnost);
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    text(3.5, 7.5, QStringLiteral("Rekapitulace hospodářské knihy"));
    // The headings have to be measured in the font they are drawn in; widths taken at 10 points
    // would shift the columns.
    c.setFont({QStringLiteral("Arial"), 8});
    const auto merenyNadpis = [&](const TOznaceni &o) {
        const QString n = QString::fromUtf8(o.nadpis);
        text(o.x, 13, n);
        return c.textWidth(n);
    };
    t.sirkaOddeleni = merenyNadpis(Oddeleni);
    t.sirkaDilce = merenyNadpis(Dilec);
    t.sirkaPorostu = merenyNadpis(Porost);
    for (int k = 0; k < Hodnot; ++k) {
        const TSloupecRekap &sl = Sloupce[k];
        const QString n = QString::fromUtf8(sl.nadpis);
        // A measured heading starts at x and its width sets where the values end; the others are
        // aligned right to a fixed end, and their width is not needed.
        if (sl.mereny) {
            text(sl.x, sl.radekNadpisu, n);
            t.sirky[k] = c.textWidth(n);
        } else {
            TextVpravoStr(c, m.XPalce(sl.konecNadpisu), m.YRadky(sl.radekNadpisu), n);
        }
    }
    text(3.8, 12.5, QStringLiteral("Těžba výchovná"));
    text(5.2, 12.5, QStringLiteral("Těžba obnovní"));
    text(7.8, 12.5, QStringLiteral("Zalesnění"));
    const int pero = c.pen().width;
    c.setPenWidth(m.Palce(Pero03));
    c.moveTo(m.XPalce(Levy), m.YRadky(15));
    c.lineTo(m.XPalce(Pravy), m.YRadky(15));
    c.setPenWidth(pero);
    // The body sets no font size of its own and relies on the 10 points left here.
    c.setFont({QStringLiteral("Arial"), 10});
}

// The drawing of one page: rows, compartment sums and the grand total.
class TKresbaRekap final : public TKresbaSkupin
{
public:
    // One object serves one page only: the position, the row count and the compartment's sums
    // start afresh with it.
    TKresbaRekap(const TRekapSestavy &t, TSestCanvas &s, Canvas &c) : t(t), s(s), c(c), m(s.Mira()), r(s.Radky()) {}

private:
    [[nodiscard]] QVariant Skupina(int radek) const override { return QVariant(Odd(r, radek)); }
    // Writes a set of values at the current line, for rows, compartment sums and the grand total
    // alike, so all three share the same column edges.
    void Hodnoty(const THodnoty &h)
    {
        for (int k = 0; k < Hodnot; ++k) {
            const TSloupecRekap &sl = Sloupce[k];
            TextVpravoReal(c, m.XPalce(sl.x) + (sl.mereny ? t.sirky[k] : 0), m.YRadky(y), h[k], sl.format);
        }
    }
    // An omitted row was printed on an earlier page. It draws nothing and takes no space here, but
    // its values still enter the compartment's sum.
    void Radek(int i, const TStrankaSkupin &p, bool vynechat) override
    {
        const THodnoty h = HodnotyRadku(r, i);
        if (!vynechat) {
            const int radek = m.YRadky(y);
            // The compartment number is printed at its first row and repeated at the first row of
            // a page where the compartment continues; other rows leave it blank.
            if (pocetRadku == 0 || i == p.PrvniVlastni)
                TextVpravoStr(c, m.XPalce(Oddeleni.x) + t.sirkaOddeleni, radek, QString::number(Odd(r, i)));
            c.textOut(m.XPalce(Dilec.x) + t.sirkaDilce / 2, radek, r.value(i, u"DIL").toString());
            c.textOut(m.XPalce(Porost.x) + t.sirkaPorostu / 2, radek, r.value(i, u"POR").toString());
            Hodnoty(h);
            y += KrokRadku;
        }
        // Outside the condition on purpose of the sum: a compartment split over two pages would
        // otherwise show only the part on the last one.
        for (int k = 0; k < Hodnot; ++k)
            oddeleni[k] += h[k];
        ++pocetRadku;
    }
    // Leaves the pen at the new width, so the caller has to restore it.
    void Cara(double pero)
    {
        c.setPenWidth(m.Palce(pero));
        c.moveTo(m.XPalce(Levy), m.YRadky(y));
        c.lineTo(m.XPalce(Pravy), m.YRadky(y));
    }
    // The sum block takes two steps: the text lies between a thin rule above and a thick one a
    // step lower, and a further step separates the next compartment. StrankySkupin counts the same
    // two steps.
    void SoucetSkupiny(int posledni, bool vynechat) override
    {
        const qint64 odd = Odd(r, posledni);
        if (!vynechat) {
            c.textOut(m.XPalce(Levy), m.YRadky(y), QStringLiteral("Oddělení: %1").arg(odd));
            Hodnoty(oddeleni);
            const int pero = c.pen().width;
            Cara(Pero03);
            y += KrokRadku;
            Cara(Pero06);
            c.setPenWidth(pero);
            y += KrokRadku;
        }
        // Cleared whether or not the sum was drawn, so the next compartment prints its number and
        // adds up from zero.
        pocetRadku = 0;
        oddeleni = {};
    }
    void Celkem() override
    {
        y += KrokRadku;
        c.setFontStyle(FontStyle::Bold);
        c.textOut(m.XPalce(Levy), m.YRadky(y), QStringLiteral("Celkem"));
        Hodnoty(t.celkem);
        c.setFontStyle({});
    }

    const TRekapSestavy &t;
    TSestCanvas &s;
    Canvas &c;
    const platform::canvas::TOMira &m;
    const ReportRows &r;
    double y = PrvniRadek;
    int pocetRadku = 0;
    THodnoty oddeleni{};
};

void Telo(const TRekapSestavy &t, TSestCanvas &s, Canvas &c)
{
    // A new drawer is made for each page; Stranka then calls back into it for the rows, the sums
    // and the total.
    KresliStrankuSkupin(s, t.stranky, [&](int index) { TKresbaRekap(t, s, c).Stranka(t.stranky, index, s.Radky().rowCount()); });
}

} // namespace

QList<TStrankaSkupin> StrankyRekap(const ReportRows &radky)
{
    // The same start and step as the drawing uses; if only one side changed, the planned page
    // breaks would no longer match the printed rows.
    return StrankySkupin(radky, [&](int i) { return QVariant(Odd(radky, i)); },
                         {PrvniRadek, KrokRadku, PlnaStranka});
}

std::unique_ptr<TSestCanvas> SestavaRekap(RendalContext &kontext)
{
    auto t = std::make_shared<TRekapSestavy>();
    const THlavickaVypoctu hlavicka = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A6);
    // Besides the report's own text, this sets the validity in the shared context.
    kontext.PlatnostOd = hlavicka.Od;
    kontext.PlatnostDo = hlavicka.Do;
    t->platnost = hlavicka.Od + u'-' + hlavicka.Do;
    ReportRows radky = RadkyPracovniTabulky(kontext, QStringLiteral("TREKAP.DB"));
    // The designation fields are required only when there are rows; an empty table passes without
    // them.
    for (const char *pole : {"ODD", "DIL", "POR"})
        if (radky.rowCount() > 0 && !radky.hasField(QString::fromLatin1(pole)))
            throw std::runtime_error(QStringLiteral("Tabulka TREKAP.DB nemá pole %1.").arg(QString::fromLatin1(pole)).toStdString());
    t->stranky = StrankyRekap(radky);
    // The totals are added up here, before the rows are moved into the report below.
    for (int i = 0; i < radky.rowCount(); ++i) {
        const THodnoty h = HodnotyRadku(radky, i);
        for (int k = 0; k < Hodnot; ++k)
            t->celkem[k] += h[k];
    }
    auto sestava = std::make_unique<TSestCanvas>(
        QStringLiteral("SCRekap"), std::move(radky), true, [t](TSestCanvas &s, Canvas &c) { Hlavicka(*t, s, c); },
        [t](TSestCanvas &s, Canvas &c) { Telo(*t, s, c); });
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledRekap(RendalContext &kontext)
{
    return OtevriSestavu(kontext, QStringLiteral("SCRekap"), QStringLiteral("TREKAP.DB"),
                         QStringLiteral("LHP - Rekapitulace HK"), [&kontext] { return SestavaRekap(kontext); });
}
