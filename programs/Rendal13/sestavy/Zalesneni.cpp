// The afforestation reports.

#include "programs/Rendal13/sestavy/Zalesneni.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"
#include "programs/Rendal13/sestavy/SloupceSeznamu.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/Record.h"

#include <QSet>

#include <array>

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::ReportRow;
using platform::canvas::TSestCanvas;

namespace {

// Draws two afforestation reports, one by species from TBZalDre.DB and one of planned
// afforestation from TBHolina.DB. The Sestava functions read and check the rows, add up the
// totals, and then move the rows into a canvas whose callbacks draw the header and the body. A
// body starts at the canvas's current row, advances it with DalsiRadek and returns when the page
// is full. It calls NastavKonecDat once the total is drawn or when there are no rows; returning
// without that call leaves the rest, be it rows or just the total, for a further page.
constexpr double PrvniRadek = 15;
constexpr double KrokRadku = 1.5;
constexpr double KonecStranky = 74;
constexpr double KonecCary = 7.4;
constexpr double NadpisyPalce = 1.6;

// ---- Afforestation by species ----------------------------------------------

constexpr double Ha = 0.8; // the share of a heading's width after which its values end
const TSloupecSeznamu SloupceZalDre[] = {
    {1.0, "Dřevina", "DREV"},
    {2.0, "Holina [ha]", "PlochHol", "7.2", TZarovnani::Vpravo, Ha},
    {3.0, "Vylepšení [ha]", "PlochVyl", "7.2", TZarovnani::Vpravo, Ha},
    {4.0, "Z těžby [ha]", "PlochTez", "7.2", TZarovnani::Vpravo, Ha},
    {5.0, "Celkem [ha]", "PlochCel", "7.2", TZarovnani::Vpravo, Ha},
};
// Kept out of SloupceZalDre so that KresliNadpisy does not draw its heading at the column's left
// edge; HlavickaZalDre shifts it to the right. Its values align by the width of "Celkem [ha]", not
// of "%".
const TSloupecSeznamu ProcentoZalDre{6.0, "%", "ProcPloCel", "7.1", TZarovnani::Vpravo, Ha, "Celkem [ha]"};
// The order sets the second index of TSoucty: 0 to 3 belong to columns 1 to 4 of SloupceZalDre,
// and 4 to the percentage column.
const char *const PlochyZalDre[] = {"PlochHol", "PlochVyl", "PlochTez", "PlochCel", "ProcPloCel"};

// Sums of all species, the conifers and the broadleaves.
enum { Vse, Jehlicnate, Listnate };
using TSoucty = std::array<std::array<double, 5>, 3>;

// The thin rule across the columns.
void Cara(TSestCanvas &s, Canvas &c, double radek)
{
    ::Cara(s, c, Pero03, radek, s.Mira().XPalce(1.0), s.Mira().XPalce(KonecCary));
}

// The page start shared by both reports: the unit and validity of the
// page's first row, the title, the headings and the rule below them.
void HlavickaZalesneni(TSestCanvas &s, Canvas &c, const QString &titul, std::span<const TSloupecSeznamu> sloupce)
{
    ZacniHlavicku(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    const auto text = [&](double x, double radek, const QString &t) { c.textOut(m.XPalce(x), m.YRadky(radek), t); };
    RadekLHC(s, c, 5.0);
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    text(2.5, 7.5, titul);
    // The body callbacks set no font before their rows, so they rely on this size staying in
    // force, and the heading widths are measured with it too.
    c.setFont({QStringLiteral("Arial"), 10});
    KresliNadpisy(c, m, sloupce, m.YPalce(NadpisyPalce));
    Cara(s, c, 13);
}

void HlavickaZalDre(TSestCanvas &s, Canvas &c)
{
    HlavickaZalesneni(s, c, QStringLiteral("Zalesnění po dřevinách"), SloupceZalDre);
    const platform::canvas::TOMira &m = s.Mira();
    // Measured after the shared header has set the 10 point font. At a width of 100 units the sign
    // would start 70 units right of the column's edge.
    const int sirka = c.textWidth(QString::fromUtf8(ProcentoZalDre.Mereny));
    c.textOut(m.XPalce(ProcentoZalDre.X) + int(std::nearbyint(0.7 * sirka)), m.YPalce(NadpisyPalce),
              QString::fromUtf8(ProcentoZalDre.Nadpis));
}

// The sums come in ready, because a page sees just its own rows, while the block at the end covers
// the whole table.
void TeloZalDre(const TSoucty &soucty, TSestCanvas &s, Canvas &c)
{
    const platform::canvas::TOMira &m = s.Mira();
    double y = PrvniRadek;
    while (!s.JeKonecRadku()) {
        KresliHodnoty(c, m, SloupceZalDre, s.AktualniRadek(), m.YRadky(y));
        KresliHodnotu(c, m, ProcentoZalDre, s.AktualniRadek(), m.YRadky(y));
        y += KrokRadku;
        s.DalsiRadek();
        if (y > KonecStranky)
            break;
    }
    // An empty table ends here without a total; otherwise a block of zeros would be drawn.
    if (s.Radky().rowCount() == 0) {
        s.NastavKonecDat();
        return;
    }
    // The total block takes three steps below its rule.
    if (!s.JeKonecRadku() || y + 3 * KrokRadku >= KonecStranky)
        return;
    // Reached with the rows used up and room left. After 36 rows y is 69 and the last line of the
    // block falls at 73.5, which fits. After 37 it would fall at 75, so the function has returned
    // above and the block opens the next page.
    Cara(s, c, y);
    y += KrokRadku;
    const auto soucet = [&](int x, double hodnota, const char *format) {
        TextVpravoReal(c, x, m.YRadky(y), hodnota, format);
    };
    c.textOut(m.XPalce(1.0), m.YRadky(y), QStringLiteral("Celkem"));
    for (int k = 0; k < 4; ++k)
        soucet(KonecSloupce(c, m, SloupceZalDre[k + 1]), soucty[Vse][k], "7.2");
    soucet(KonecSloupce(c, m, ProcentoZalDre), soucty[Vse][4], "7.1");
    y += KrokRadku;
    // The two groups show just their total area and percentage, indexes 3 and 4, with the name
    // placed at the column of index 3.
    for (const auto &[skupina, nazev] : {std::pair{Jehlicnate, "Jehličnaté"}, std::pair{Listnate, "Listnaté"}}) {
        c.textOut(m.XPalce(4.0), m.YRadky(y), QString::fromUtf8(nazev));
        soucet(KonecSloupce(c, m, SloupceZalDre[4]), soucty[skupina][3], "7.2");
        soucet(KonecSloupce(c, m, ProcentoZalDre), soucty[skupina][4], "7.1");
        y += KrokRadku;
    }
    s.NastavKonecDat();
}

// ---- Planned afforestation --------------------------------------------------

const TSloupecSeznamu SloupceZales[] = {
    {1.0, "Odd", "Odd", "4", TZarovnani::Vpravo},
    {1.4, "Díl", "Dil"},
    {1.8, "Por", "Por"},
    {2.1, "Skup", "Skup"},
    {2.8, "Staré ozn.", "StareOzn"},
    {3.5, "Druh zalesnění", "Zp_zal", "2", TZarovnani::NaStred},
    {4.6, "Plocha zalesnění", "PlochZal", "7.2", TZarovnani::Vpravo, 0.7},
    {5.9, "Dřevina", "Drev", nullptr, TZarovnani::NaStred, 1, "Drevina"},
    {6.6, "v %", "Procento", "4", TZarovnani::Vpravo},
    {7.2, "ha", "PlochDrev", "7.2", TZarovnani::Vpravo},
};
// Indexes into SloupceZales, so the two must keep the same order.
enum { Odd, Dil, Por, Skup, StareOzn, ZpZal, PlochZal, Drev, Procento, PlochDrev };

// nazev names the canvas and the preview, titulek is passed on as the preview's caption, and titul
// is printed in the page header. The numbers in zpusoby are compared with the field Zp_zal.
struct TDruhSestavy
{
    const char *nazev;
    const char *titulek;
    const char *titul;
    QSet<int> zpusoby; // every kind when empty
};
// Indexed by TDruhZalesneni, so the order must follow that enum. The three sets do not overlap; a
// row whose Zp_zal is in none of them appears in the first report alone.
const TDruhSestavy DruhySestavy[] = {
    {"SCZales", "LHP - Plánované zalesnění", "Plánované zalesnění", {}},
    {"SCZalesHol", "LHP - Zalesnění holin ", "Zalesnění holin", {1, 4, 6}},
    {"SCZalesVyl", "LHP - Plánované vylepšení", "Plánované vylepšení", {2}},
    {"SCZalesTez", "LHP - Zalesnění z umístěné těžby", "Zalesnění z umístěné těžby", {3, 5}},
};

// A filled Odd opens a stand group; the rows after it with a blank Odd belong to it.
bool JeSkupina(const ReportRow &r)
{
    return !r.text(u"Odd").trimmed().isEmpty();
}

// Relies on species rows directly following the row that opens their group. celkem is the total
// over all pages.
void TeloZales(double celkem, TSestCanvas &s, Canvas &c)
{
    const platform::canvas::TOMira &m = s.Mira();
    const int n = s.Radky().rowCount();
    double y = PrvniRadek;
    while (!s.JeKonecRadku()) {
        const ReportRow r = s.AktualniRadek();
        const int radek = m.YRadky(y);
        if (JeSkupina(r)) {
            for (const int k : {Odd, Dil, Por, Skup, PlochZal, ZpZal})
                KresliHodnotu(c, m, SloupceZales[k], r, radek);
            if (!r.text(u"StareOzn").isEmpty())
                KresliHodnotu(c, m, SloupceZales[StareOzn], r, radek);
        }
        // The line advances just for a row with a species. An opening row with an empty Drev
        // leaves y alone, so the first species row after it shares its line.
        if (!r.text(u"Drev").isEmpty()) {
            for (const int k : {Drev, Procento, PlochDrev})
                KresliHodnotu(c, m, SloupceZales[k], r, radek);
            y += KrokRadku;
        }
        s.DalsiRadek();
        // A stand group that would end below the page's last line starts the
        // next page.
        if (!s.JeKonecRadku() && JeSkupina(s.AktualniRadek())) {
            // Counts the rows of the coming group, its opening row included. At y 69 a group of
            // three reaches 73.5 and stays, while one of four reaches 75 and moves on. The page's
            // first group is not tested, so one longer than a page still gets drawn and is cut by
            // the check below.
            int radku = 1;
            while (s.Radek() + radku < n && !JeSkupina(ReportRow(s.Radky(), s.Radek() + radku)))
                ++radku;
            if (y + KrokRadku * radku > KonecStranky)
                break;
        }
        if (y > KonecStranky)
            break;
    }
    if (n == 0) {
        s.NastavKonecDat();
        return;
    }
    if (!s.JeKonecRadku() || y + KrokRadku >= KonecStranky)
        return;
    // The total needs one step below the rule: from y 72 it lands on 73.5 and fits, from 73.5 it
    // would land on 75 and goes to the next page.
    Cara(s, c, y);
    y += KrokRadku;
    c.setFont({QStringLiteral("Arial"), 10, FontStyle::Bold});
    c.textOut(m.XPalce(SloupceZales[StareOzn].X), m.YRadky(y), QStringLiteral("Celkem"));
    TextVpravoReal(c, KonecSloupce(c, m, SloupceZales[PlochZal]), m.YRadky(y), celkem, "7.2");
    c.setFont({QStringLiteral("Arial"), 10});
    s.NastavKonecDat();
}

// The reference points into a static table, so the row filter may capture it.
const TDruhSestavy &Druh(TDruhZalesneni druh)
{
    return DruhySestavy[int(druh)];
}

} // namespace

std::unique_ptr<TSestCanvas> SestavaZalDre(RendalContext &kontext)
{
    const QString tabulka = QStringLiteral("TBZalDre.DB");
    platform::canvas::ReportRows radky = RadkyPracovniTabulky(kontext, tabulka, QStringLiteral("Kod"));
    PozadujPole(radky, tabulka, {QStringLiteral("DREV"), QStringLiteral("Jehl"), QStringLiteral("LHC_NAZ"),
                                 QStringLiteral("Platnost"), QStringLiteral("PlochHol"), QStringLiteral("PlochVyl"),
                                 QStringLiteral("PlochTez"), QStringLiteral("PlochCel"), QStringLiteral("ProcPloCel")});
    // Shared with the body callback, which runs after this function has returned.
    auto soucty = std::make_shared<TSoucty>();
    for (int i = 0; i < radky.rowCount(); ++i) {
        const ReportRow r(radky, i);
        // A null Jehl reads as false and counts as broadleaved. The percentages are summed like
        // the areas, not recomputed from the totals.
        const int skupina = r.value(u"Jehl").toBool() ? Jehlicnate : Listnate;
        for (int k = 0; k < 5; ++k) {
            const double h = r.number(QString::fromLatin1(PlochyZalDre[k]));
            (*soucty)[Vse][k] += h;
            (*soucty)[skupina][k] += h;
        }
    }
    auto sestava = std::make_unique<TSestCanvas>(
        QStringLiteral("SCZalDre"), std::move(radky), false, HlavickaZalDre,
        [soucty](TSestCanvas &s, Canvas &c) { TeloZalDre(*soucty, s, c); });
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledZalDre(RendalContext &kontext)
{
    return OtevriSestavu(kontext, QStringLiteral("SCZalDre"), QStringLiteral("TBZalDre.DB"),
                         QStringLiteral("LHP - Zalesnění po dřevinách "), [&kontext] { return SestavaZalDre(kontext); });
}

std::unique_ptr<TSestCanvas> SestavaZales(RendalContext &kontext, TDruhZalesneni druh)
{
    const TDruhSestavy &d = Druh(druh);
    const QString tabulka = QStringLiteral("TBHolina.DB");
    platform::data::Table::Filter kde;
    // Without a set the filter stays empty. With one, a record is judged alone, so a species row
    // must carry a listed Zp_zal itself to stay with its group.
    if (!d.zpusoby.isEmpty())
        kde = [&d](const platform::data::Record &r) { return d.zpusoby.contains(r.value(u"Zp_zal").toInt()); };
    platform::canvas::ReportRows radky = RadkyDotazu(kontext, tabulka, kde, {});
    QStringList pole;
    for (const TSloupecSeznamu &s : SloupceZales)
        pole << QString::fromLatin1(s.Pole);
    PozadujPole(radky, tabulka, pole << QStringLiteral("LHC_NAZ") << QStringLiteral("Platnost"));
    // PlochZal is added from the opening rows alone, the same rows on which TeloZales prints it.
    // It must be summed before the rows are moved.
    double celkem = 0;
    for (int i = 0; i < radky.rowCount(); ++i)
        if (const ReportRow r(radky, i); JeSkupina(r))
            celkem += r.number(u"PlochZal");
    const QString titul = QString::fromUtf8(d.titul);
    auto sestava = std::make_unique<TSestCanvas>(
        QString::fromLatin1(d.nazev), std::move(radky), false,
        [titul](TSestCanvas &s, Canvas &c) { HlavickaZalesneni(s, c, titul, SloupceZales); },
        [celkem](TSestCanvas &s, Canvas &c) { TeloZales(celkem, s, c); });
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledZales(RendalContext &kontext, TDruhZalesneni druh)
{
    const TDruhSestavy &d = Druh(druh);
    // The lambda holds kontext by reference, so the context must outlive its use; druh is copied.
    return OtevriSestavu(kontext, QString::fromLatin1(d.nazev), QStringLiteral("TBHolina.DB"),
                         QString::fromUtf8(d.titulek), [&kontext, druh] { return SestavaZales(kontext, druh); });
}
