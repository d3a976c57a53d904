// The stand list reports.

#include "programs/Rendal13/sestavy/SeznamyPorostu.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"
#include "programs/Rendal13/sestavy/SloupceSeznamu.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/Record.h"

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::ReportRow;
using platform::canvas::TSestCanvas;

namespace {


// The thin rule below the headings, from 1 inch.
void Cara(TSestCanvas &s, Canvas &c, double radek, int po)
{
    ::Cara(s, c, Pero03, radek, s.Mira().XPalce(1.0), po);
}

// Lists every field the report must find in its table: the given extra ones first, then those of
// the columns. PozadujPole names the first one missing, so a lacking header field is reported
// before a lacking column.
QStringList PoleSloupcu(std::span<const TSloupecSeznamu> sloupce, QStringList dalsi)
{
    for (const TSloupecSeznamu &s : sloupce)
        dalsi << QString::fromLatin1(s.Pole);
    return dalsi;
}

// ---- Phenotype classes -----------------------------------------------------

const QString GenKl = QStringLiteral("TBGenKL.DB");
constexpr double Osm = 0.8; // the share of a heading's width after which its values end
// One table serves the headings, the values and the check of the fields, so a column added here
// reaches all three. The values end by the width of their heading: under a heading 50 units wide,
// a column with Osm ends 40 units after its position. Genkl is a left-aligned text moved on by
// 0.1, so it starts at 5.8 inches.
const TSloupecSeznamu SloupceGenKl[] = {
    {1.0, "L.úřad", "Okres"},
    {1.5, "Majetek", "Majetek"},
    {2.1, "Les.obl.", "LesObl"},
    {2.7, "Odd", "Odd", "4", TZarovnani::Vpravo},
    {3.0, "Díl", "Dil"},
    {3.3, "Por.", "Por"},
    {3.7, "Skup.", "Skup"},
    {4.3, "St. označení", "StareOzn"},
    {5.3, "Dřev", "Drev"},
    {5.7, "Fenot.tř.", "Genkl", nullptr, TZarovnani::Vlevo, 1, nullptr, 0.1},
    {6.4, "Věk", "Vek", "3", TZarovnani::Vpravo, Osm},
    {6.8, "Pl. skup", "Plocha", "10.2", TZarovnani::Vpravo, Osm},
    {7.4, "Pl. dřev", "PlDrev", "10.2", TZarovnani::Vpravo, Osm},
    {8.0, "LVS", "LVS", "3", TZarovnani::Vpravo, Osm},
    {8.5, "LT", "LT"},
    {9.0, "HS", "HospSoub", "4", TZarovnani::Vpravo},
    {9.5, "Zásoba", "ZasobaDrev", "10.0", TZarovnani::Vpravo, Osm},
    {10.3, "OT", "ObnTez", "10.0", TZarovnani::Vpravo, Osm},
};

// Draws the unit line while the font of ZacniHlavicku still holds, then the title in 14 bold, and
// sets Arial 8 last for the headings. TeloGenKl sets no font of its own.
void HlavickaGenKl(TSestCanvas &s, Canvas &c)
{
    ZacniHlavicku(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    RadekLHC(s, c, 6.5);
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    c.textOut(m.XPalce(4.25), m.YPalce(1.15), QStringLiteral("Fenotypově hodnotné porosty"));
    c.setFont({QStringLiteral("Arial"), 8});
    KresliNadpisy(c, m, SloupceGenKl, m.YPalce(1.6));
    Cara(s, c, 13, m.XPalce(10.7));
}

void TeloGenKl(TSestCanvas &s, Canvas &c)
{
    double y = 15;
    while (!s.JeKonecRadku()) {
        KresliHodnoty(c, s.Mira(), SloupceGenKl, s.AktualniRadek(), s.Mira().YRadky(y));
        s.DalsiRadek();
        if (y + 1.5 > 50)
            break;
        y += 1.5;
    }
    // Checked after the loop for both ways out of it: when the last row also fills the page, the
    // data end here and no empty page follows.
    if (s.JeKonecRadku())
        s.NastavKonecDat();
}

// ---- Soil-improving species and felling deviations -------------------------

// A list of a record on a line and its note below: the first line, the
// page's last line, what the note begins with, where the note stands and
// the fields whose change starts a page.
struct TSeznamPoznamek
{
    double prvniRadek;
    // When empty, nothing is drawn before the note.
    QString uvod;
    double xPoznamky;
    // The texts of these fields are compared between neighbouring rows only, so a value that comes
    // back later starts another page.
    QStringList stranky;
};

// The common top of both lists with notes. It leaves Arial 14 bold underlined set, which the
// callers use for their title lines, so they must set the font again before drawing headings.
void HlavickaUradu(TSestCanvas &s, Canvas &c)
{
    ZacniHlavicku(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    RadekLHC(s, c, 3.5);
    c.textOut(m.XPalce(5.5), m.YRadky(6), QStringLiteral("Lesní úřad:"));
    // The page's first row can speak for the whole page, because TeloPoznamek breaks the page when
    // Okr_nazev changes.
    c.textOut(m.XPalce(6.3), m.YRadky(6), TextNaZacatku(s, u"Okr_nazev"));
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold | FontStyle::Underline});
}

void TeloPoznamek(const TSeznamPoznamek &p, std::span<const TSloupecSeznamu> sloupce, TSestCanvas &s, Canvas &c)
{
    const platform::canvas::TOMira &m = s.Mira();
    // Reads the row that is current at the time of the call, so the same call gives the old key
    // before DalsiRadek and the new one after it.
    const auto klic = [&] {
        QStringList hodnoty;
        for (const QString &pole : p.stranky)
            hodnoty << s.AktualniRadek().text(pole);
        return hodnoty;
    };
    double y = p.prvniRadek;
    while (!s.JeKonecRadku()) {
        const ReportRow r = s.AktualniRadek();
        KresliHodnoty(c, m, sloupce, r, m.YRadky(y));
        c.setFontSize(8);
        if (!p.uvod.isEmpty())
            c.textOut(m.XPalce(1.0), m.YRadky(y + 1.5), p.uvod);
        c.textOut(m.XPalce(p.xPoznamky), m.YRadky(y + 1.5), r.text(u"Poznamka"));
        // Back to the size of the headings: KresliHodnoty aligns the next record by heading widths
        // measured in the current font, and at size 8 its values would end too far left.
        c.setFontSize(10);
        // Has to be taken before the move to the next row, or the comparison below would set the
        // new row against itself.
        const QStringList byl = klic();
        s.DalsiRadek();
        // Leaves before klic is called again, as there is no further row to compare with.
        if (s.JeKonecRadku())
            break;
        y += 3;
        // On either break the row that did not go on this page is already current, so the next
        // page starts with it and its header shows that row's authority.
        if (y > 74 || klic() != byl)
            break;
    }
    if (s.JeKonecRadku())
        s.NastavKonecDat();
}

// Both lists, the exceeded share and the share not kept, come from this one table; SestavaMelDr
// picks the rows.
const QString MelDr = QStringLiteral("TBMelDr1.DB");
const TSloupecSeznamu SloupceMelDr[] = {
    {1.0, "Odd", "Odd", "4", TZarovnani::Vpravo},
    {1.4, "Díl", "Dil"},
    {1.8, "Por", "Por"},
    {2.2, "Skup", "Skup"},
    {3.3, "Etáž", "Etaz"},
    {4.0, "plocha etáže", "ETAZ_PS", "7.2", TZarovnani::Vpravo},
    {5.0, "HS", "HS", "4", TZarovnani::Vpravo},
    {5.5, "LT", "LT"},
    {5.9, "% dle vyhl", "MZDDleHS", "3", TZarovnani::Vpravo, 2.0 / 3},
    {6.7, "% dle LHP", "MZD", "3", TZarovnani::Vpravo, 2.0 / 3},
};
// The second heading line above the first.
const TSloupecSeznamu NadpisyMelDr[] = {
    {2.2, "Označení", ""}, {4.0, "Skutečná", ""}, {5.9, "Meliorační a zpevňující dřev.", ""}};

// The two title lines use the font left by HlavickaUradu; the headings need the plain Arial 10 set
// after them.
void HlavickaMelDr(bool prekrocen, TSestCanvas &s, Canvas &c)
{
    HlavickaUradu(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    c.textOut(m.XPalce(1.3), m.YRadky(7.5),
              prekrocen ? QStringLiteral("Seznam jednotek rozdělení lesa ve kterých byl překročen podíl")
                        : QStringLiteral("Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"));
    c.textOut(m.XPalce(1.6), m.YRadky(9.5), QStringLiteral("mel. a zpev. dřevin dle přílohy č.3 vyhlášky č.83/1996 Sb."));
    c.setFont({QStringLiteral("Arial"), 10});
    KresliNadpisy(c, m, SloupceMelDr, m.YRadky(14.5));
    // Only the positions and headings of this table are used. It is not passed to PoleSloupcu or
    // KresliHodnoty, so its field names are not looked up.
    KresliNadpisy(c, m, NadpisyMelDr, m.YRadky(13.3));
    // The rule ends where the last heading ends, measured in the font just set. The last entry of
    // the table must therefore stay the rightmost column.
    const TSloupecSeznamu &posledni = SloupceMelDr[std::size(SloupceMelDr) - 1];
    Cara(s, c, 16, m.XPalce(posledni.X) + c.textWidth(QString::fromUtf8(posledni.Nadpis)));
}

const QString DuvTO = QStringLiteral("TBDuvTO.DB");
const QString DuvTON = QStringLiteral("TBDuvTO_N.DB");
// The values under Věk and důvod are aligned by the widths of "Vek" and "duvod", not of the
// headings, so rewording those two headings does not move their values.
const TSloupecSeznamu SloupceDuvTO[] = {
    {1.0, "Odd", "Odd", "4", TZarovnani::Vpravo},
    {1.4, "Díl", "Dil"},
    {1.8, "Por", "Por"},
    {2.2, "Skup", "Skup"},
    {3.2, "Etáž", "Etaz"},
    {4.2, "HS", "HS", "4", TZarovnani::Vpravo},
    {5.0, "Věk", "VEK", "4", TZarovnani::Vpravo, 1, "Vek"},
    {5.6, "důvod", "DuvTO", "4", TZarovnani::Vpravo, 1, "duvod"},
    {6.4, "pl.těž.mýt", "PlochTO", "7.2", TZarovnani::Vpravo},
};

// The paragraph in the title is read from the page's first row and holds for the whole page, since
// a change of Paragraf also starts a page.
void HlavickaDuvTO(bool neumistene, TSestCanvas &s, Canvas &c)
{
    HlavickaUradu(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    c.textOut(m.XPalce(1.6), m.YRadky(7.5), QStringLiteral("Mýtní těžby vyžadující povolení orgánu státní správy lesů"));
    c.textOut(m.XPalce(2.0), m.YRadky(9.5),
              QStringLiteral("podle ") + TextNaZacatku(s, u"Paragraf").trimmed() + QStringLiteral(" lesního zákona"));
    c.setFont({QStringLiteral("Arial"), 10});
    if (neumistene)
        c.textOut(m.XPalce(3.0), m.YRadky(11.5), QStringLiteral("(včetně neumístěných těžeb)"));
    KresliNadpisy(c, m, SloupceDuvTO, m.YRadky(13.5));
    const TSloupecSeznamu &posledni = SloupceDuvTO[std::size(SloupceDuvTO) - 1];
    Cara(s, c, 15, m.XPalce(posledni.X) + c.textWidth(QString::fromUtf8(posledni.Nadpis)));
}

// Sorting by okres first keeps the rows of one authority together, as the page breaks need.
// RadkyDotazu sorts before PozadujPole checks, so a table without one of these fields ends with
// the database's error instead of the message about a missing field.
const QList<platform::data::OrderBy> PoradiUradu = {{QStringLiteral("okres")}, {QStringLiteral("odd")},
                                                   {QStringLiteral("dil")},   {QStringLiteral("por")},
                                                   {QStringLiteral("skup")},  {QStringLiteral("etaz")}};
// Fields read outside the columns: by the header lines and by the note under each record.
const QStringList PoleUradu = {QStringLiteral("LHC_NAZ"), QStringLiteral("Platnost"), QStringLiteral("Okr_nazev"),
                               QStringLiteral("Poznamka")};

} // namespace

// Reads the whole table in its own order, checks the fields and paginates. The check must precede
// the move, which hands the rows over to the report.
std::unique_ptr<TSestCanvas> SestavaGenKl(RendalContext &kontext)
{
    platform::canvas::ReportRows radky = RadkyDotazu(kontext, GenKl, {}, {});
    PozadujPole(radky, GenKl, PoleSloupcu(SloupceGenKl, {QStringLiteral("LHC_NAZ"), QStringLiteral("Platnost")}));
    auto sestava = std::make_unique<TSestCanvas>(QStringLiteral("SCGenKl"), std::move(radky), true, HlavickaGenKl,
                                                 TeloGenKl);
    sestava->Strankuj();
    return sestava;
}

// The last argument replaces the message of whatever failure SestavaGenKl ends with and asks for a
// new computation.
QWidget *NahledGenKl(RendalContext &kontext)
{
    return OtevriSestavu(kontext, QStringLiteral("SCGenKl"), GenKl, QStringLiteral("LHP - Fenotypové třídy"),
                         [&kontext] { return SestavaGenKl(kontext); }, false,
                         QStringLiteral("Sestava vyžaduje nové položky. \nJe nutno znovu provést výpočet."));
}

// Both variants share the table, columns and body; they differ in the filter, the titles, what the
// note begins with and the report name.
std::unique_ptr<TSestCanvas> SestavaMelDr(RendalContext &kontext, bool prekrocen)
{
    const auto kde = [prekrocen](const platform::data::Record &r) {
        // The plan's share goes first and the decree's second. A row whose deviation is 0 gets
        // into neither list.
        const int odchylka = OdchylkaMZD(r.value(u"MZD").toDouble(), r.value(u"MZDDleHS").toDouble());
        return prekrocen ? odchylka > 0 : odchylka < 0;
    };
    platform::canvas::ReportRows radky = RadkyDotazu(kontext, MelDr, kde, PoradiUradu);
    PozadujPole(radky, MelDr, PoleSloupcu(SloupceMelDr, PoleUradu));
    const TSeznamPoznamek seznam{17.5, prekrocen ? QStringLiteral("Důvod překročení:") : QStringLiteral("Důvod nedodržení:"),
                                 2.0, {QStringLiteral("Okr_nazev")}};
    // The report calls the header and the body after this function has returned, so `prekrocen`
    // and `seznam` are captured by value.
    auto sestava = std::make_unique<TSestCanvas>(
        prekrocen ? QStringLiteral("SCMelDrP") : QStringLiteral("SCMelDrN"), std::move(radky), false,
        [prekrocen](TSestCanvas &s, Canvas &c) { HlavickaMelDr(prekrocen, s, c); },
        [seznam](TSestCanvas &s, Canvas &c) { TeloPoznamek(seznam, SloupceMelDr, s, c); });
    sestava->Strankuj();
    return sestava;
}

// The variants have names of their own, so both previews can be open side by side, while asking
// again for one already open leaves it as it is.
QWidget *NahledMelDr(RendalContext &kontext, bool prekrocen)
{
    return OtevriSestavu(kontext, prekrocen ? QStringLiteral("SCMelDrP") : QStringLiteral("SCMelDrN"), MelDr,
                         QStringLiteral("LHP - Meliorační dřeviny ")
                             + (prekrocen ? QStringLiteral("s překročeným podílem")
                                          : QStringLiteral("s nedodrženým podílem")),
                         [&kontext, prekrocen] { return SestavaMelDr(kontext, prekrocen); });
}

// The variant chooses the table; the columns, order and page breaks are the same for both.
std::unique_ptr<TSestCanvas> SestavaDuvTO(RendalContext &kontext, bool neumistene)
{
    const QString tabulka = neumistene ? DuvTON : DuvTO;
    platform::canvas::ReportRows radky = RadkyDotazu(kontext, tabulka, {}, PoradiUradu);
    // Paragraf is no column, but the title and the page key read it, so it is required here too.
    PozadujPole(radky, tabulka, PoleSloupcu(SloupceDuvTO, PoleUradu + QStringList{QStringLiteral("Paragraf")}));
    // Nothing is drawn before the note, which therefore starts at 1 inch. A new page comes with a
    // change of the authority or of the paragraph.
    const TSeznamPoznamek seznam{16.5, {}, 1.0, {QStringLiteral("Okr_nazev"), QStringLiteral("Paragraf")}};
    auto sestava = std::make_unique<TSestCanvas>(
        neumistene ? QStringLiteral("SCDuvTON") : QStringLiteral("SCDuvTO"), std::move(radky), false,
        [neumistene](TSestCanvas &s, Canvas &c) { HlavickaDuvTO(neumistene, s, c); },
        [seznam](TSestCanvas &s, Canvas &c) { TeloPoznamek(seznam, SloupceDuvTO, s, c); });
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledDuvTO(RendalContext &kontext, bool neumistene)
{
    // The report is checked for the table it lists: the unplaced fellings
    // have a table of their own.
    return OtevriSestavu(kontext, neumistene ? QStringLiteral("SCDuvTON") : QStringLiteral("SCDuvTO"),
                         neumistene ? DuvTON : DuvTO,
                         QStringLiteral("LHP - Odchylky těžby obnovní")
                             + (neumistene ? QStringLiteral(" včetně neum. těžeb") : QString()),
                         [&kontext, neumistene] { return SestavaDuvTO(kontext, neumistene); });
}
