// The left page of the SVOL book: the stand header and, per stand group, its
// storeys with their species and the group's own text.

#include "programs/Folivar15/book/KnihaBunky.h"
#include "programs/Folivar15/book_svol/UvybsvolStrana.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/U_ZobrazText.h"

using namespace platform::canvas;

namespace {

/// Between columns of the left page: 0 is A, 1 … 15 are c1 … c15, 16 is R.
constexpr TNadpisSVOL NadpisyPopisu[] = {
    {"Skup.", 0, 1, 7},     {"Etáž", 0, 1, 8},      {"Plocha", 1, 2, 7},     {"ha", 1, 2, 8},
    {"Věk", 2, 3, 7},       {"Zkm", 3, 4, 7},       {"Les.", 4, 5, 7},       {"typ", 4, 5, 8},
    {"Hosp.", 5, 6, 7},     {"soub.", 5, 6, 8},     {"Dř.", 6, 7, 7},        {"Zast.", 7, 8, 7},
    {"Pl.etáže", 8, 9, 7},  {"dřeviny", 8, 9, 8},   {"Střední", 9, 11, 7},   {"výš.m.", 9, 10, 8},
    {"tl.cm.", 10, 11, 8},  {"Bon.", 11, 12, 7},    {"Gen.", 12, 13, 7},     {"klas.", 12, 13, 8},
    {"Zásoba m.", 13, 15, 7}, {"na 1ha", 13, 14, 8}, {"celk.", 14, 15, 8},   {"Pozn.", 15, 16, 8},
};

} // namespace

// RozmeryStranySVOL has to run first, because it sets m.T for the current page and the column
// positions that the drawing below starts from. The header is nine rows high: labels and values in
// rows 0 to 2, the stand's text from row 3, column headings in rows 7 and 8. Labels go out in one
// pass and values in a second, as the two use different fonts.
void TStrankySVOL::HlavickaPopisuSVOL()
{
    RozmeryStranySVOL();
    Canvas &p = Platno();
    TDilec &dilec = *mPorost.OwnerDilec();
    TOddeleni &oddeleni = *dilec.OwnerOddeleni();
    const bool sDilcem = ZobrazitDilec();
    const bool sPorostem = ZobrazitPorost();
    const int B1 = m.B[1], B2 = m.B[2], B4 = m.B[4];

    Pismo(Popisky, false);
    p.textOut(m.A + m.e, Radek(0), QStringLiteral("Oddělení:"));
    if (sDilcem)
        p.textOut(m.A + m.e, Radek(1), QStringLiteral("Dílec:"));
    if (sPorostem)
        p.textOut(m.A + m.e, Radek(2), QStringLiteral("Porost:"));
    p.textOut(B1 + m.e, Radek(0), QStringLiteral("Plocha"));
    if (sDilcem)
        p.textOut(B1 + m.e, Radek(1), QStringLiteral("Plocha"));
    if (sPorostem)
        p.textOut(B1 + m.e, Radek(2), QStringLiteral("Plocha"));
    const QString kategorie = QStringLiteral("Kategorie:");
    p.textOut(B2 + m.e, Radek(2), kategorie);
    p.textOut(B4 + m.e, Radek(0), QStringLiteral("Vlastník"));
    p.textOut(B4 + m.e, Radek(1), QStringLiteral("Pásmo ohrož."));
    p.textOut(B4 + m.e, Radek(2), QStringLiteral("Lesní oblast"));
    const QString popis = QStringLiteral("Popis porostu:");
    p.textOut(m.A + m.e, Radek(3), popis);
    // Measured in the label font, before the values change it.
    const int K = B2 + p.textWidth(kategorie) + 2 * m.e;
    const int D = m.A + p.textWidth(popis) + 2 * m.e;

    Pismo(Oznaceni, true);
    TextVpravo(p, B1 - 4 * m.e, Radek(0), TextVlastnosti(oddeleni, QStringLiteral("ODD")));
    if (sDilcem)
        TextVpravo(p, B1 - 4 * m.e, Radek(1), TextVlastnosti(dilec, QStringLiteral("DIL")));
    if (sPorostem)
        TextVpravo(p, B1 - 4 * m.e, Radek(2), TextVlastnosti(mPorost, QStringLiteral("POR")));
    Pismo(Popisky, true);
    TextVpravo(p, B2 - m.e, Radek(0), Pevne(POR_P(oddeleni), 7));
    if (sDilcem)
        TextVpravo(p, B2 - m.e, Radek(1), Pevne(POR_P(dilec), 7));
    if (sPorostem)
        TextVpravo(p, B2 - m.e, Radek(2), Pevne(RealneCislo(mPorost, QStringLiteral("POR_P")), 7));
    p.textOut(K, Radek(2), TextVlastnosti(*mPorost.Kategorie1MN(), QStringLiteral("KategorieVcetnePrekryvu")));
    TextVpravo(p, m.R - m.e, Radek(0), TextVlastnosti(mPorost, QStringLiteral("MAJ_KOD")));
    TextVpravo(p, m.R - m.e, Radek(1), TextVlastnosti(mPorost, QStringLiteral("PAS_OHR")));
    TextVpravo(p, m.R - m.e, Radek(2), TextVlastnosti(mPorost, QStringLiteral("LES_OBL")));
    Pismo(Popisky, false);
    // An empty POR_TEXT has no first entry to take, hence the test. Wrapped lines start at D as
    // well, so they stay clear of the label.
    if (!mPorost.POR_TEXT().isEmpty())
        ZalomenyText(mPorost.POR_TEXT().first(), D, m.R - D - m.e, m.T, 3);

    // The headings address 17 edges, but the column chain ends at c15. The widths add up to 16.3
    // cm of the 18 cm between A and R, so adding R as edge 16 leaves about 1.7 cm for the last
    // column.
    std::array<int, 17> sloupce{};
    std::copy(m.c.begin(), m.c.end(), sloupce.begin());
    sloupce[16] = m.R;
    Nadpisy(NadpisyPopisu, sloupce);

    // Takes a row number, not centimetres: inside this method it hides the member y(cm). It gives
    // the row's upper edge, where the rules lie.
    const auto y = [this](int r) { return m.T + r * m.h; };
    Pero(1, false);
    // The outline is drawn in two strokes and leaves the top open between B2 and B4. The rule
    // under row 0 has the same gap, so that field stays blank down to row 2.
    p.moveTo(m.A, y(9));
    p.lineTo(m.A, y(0));
    p.lineTo(B2, y(0));
    p.moveTo(B4, y(0));
    p.lineTo(m.R, y(0));
    p.lineTo(m.R, y(9));
    Cara(p, m.A, y(1), B2, y(1));
    Cara(p, B4, y(1), m.R, y(1));
    for (int r : {2, 3, 7, 9})
        Cara(p, m.A, y(r), m.R, y(r));
    // Row 8 gets an upper rule only below headings that sit over a column or pair of columns as a
    // group, such as c9 to c11 with its two subcolumns.
    for (const auto &[od, po] : {std::pair{8, 9}, {9, 11}, {13, 15}})
        Cara(p, m.c[size_t(od)], y(8), m.c[size_t(po)], y(8));
    for (int xB : {B1, B2, B4})
        Cara(p, xB, y(0), xB, y(3));
    Cara(p, m.B[3], y(2), m.B[3], y(3));
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12})
        Cara(p, m.c[size_t(i)], y(7), m.c[size_t(i)], y(9));
    // These two edges split a heading that spans both neighbours, so they start one row lower than
    // the others and do not cut through its text.
    for (int i : {10, 14})
        Cara(p, m.c[size_t(i)], y(8), m.c[size_t(i)], y(9));
    Pero(3, false);
    for (int i : {13, 15})
        Cara(p, m.c[size_t(i)], y(7), m.c[size_t(i)], y(9));
    Pero(1, false);
    // The body starts right under the header; PopisSkupinySVOL draws at m.v and moves it down.
    m.v = y(9);
}

// Each storey takes one row of its own plus its species rows, filled up to mr. The total must
// equal VyskaSkupinySVOL, by which VyplnStranu decides whether the group still fits the page. With
// mr = 2 and storeys of 3 and 1 species, that is (1 + 3) + (1 + 2) = 7 rows.
void TStrankySVOL::PopisSkupinySVOL(TPorostniSkupina &skupina)
{
    Canvas &p = Platno();
    const auto &c = m.c;
    const int mr = mVolby.minPocetRadku;
    // Sorting comes before the list is taken, since the list's order decides which storey is drawn
    // first and so carries the group's text.
    skupina.EtazMN()->SeradPodleRetezce(QStringLiteral("ETAZ"), false);
    const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina.EtazMN());
    const int n = int(etaze.size());
    for (int i = 0; i < n; ++i) {
        TEtaz &etaz = *etaze[i];
        const int t = m.v + m.b;
        Pismo(Popisky, true);
        // With several storeys the group's mark is repeated one row below each storey's own row,
        // so that every block shows its group.
        if (n > 1)
            p.textOut(m.A + 2 * m.e, t + m.h, TextVlastnosti(skupina, QStringLiteral("PSK")));
        TextNaStred(p, m.A, c[1], t, TextVlastnosti(etaz, QStringLiteral("ETAZ")));
        TextVpravo(p, c[2] - 2 * m.e, t, Pevne(RealneCislo(skupina, QStringLiteral("Plocha")), 5));
        TextNaStred(p, c[2], c[3], t, TextVlastnosti(etaz, QStringLiteral("VEK")));
        TextNaStred(p, c[3], c[4], t, TextVlastnosti(etaz, QStringLiteral("ZAKM")));
        TextNaStred(p, c[4], c[5], t, TextVlastnosti(skupina, QStringLiteral("LT")));
        TextNaStred(p, c[5], c[6], t, TextVlastnosti(etaz, QStringLiteral("HS")));
        TextVpravo(p, c[9] - 2 * m.e, t, Pevne(RealneCislo(etaz, QStringLiteral("ETAZ_PS")), 5));
        // A stock of zero leaves the cell blank instead of printing 0.
        if (RealneCislo(etaz, QStringLiteral("Etaz_ZAS_HA")) > 0)
            TextVpravo(p, c[14] - 2 * m.e, t, CeleCislo(etaz, QStringLiteral("Etaz_ZAS_HA")));
        if (RealneCislo(etaz, QStringLiteral("Etaz_ZAS_CELK")) > 0)
            TextVpravo(p, c[15] - 2 * m.e, t, CeleCislo(etaz, QStringLiteral("Etaz_ZAS_CELK")));
        // Written once per group, while m.v is still at the top of the first storey, from which
        // TextSkupiny counts its rows.
        if (i == 0)
            TextSkupiny(skupina, n);
        CaryEtazePopisuSVOL();
        CaryRadkuPopisuSVOL(true);
        // The thick rule goes over the storey's upper edge after the row's thin lines; the thin
        // solid pen is then restored for what follows.
        Pero(3, false);
        Cara(p, m.A, m.v, m.R, m.v);
        Pero(1, false);
        m.v += m.h;

        // The line between description and plan falls under row mr div 2
        // of the block, a species row or a filler alike.
        const auto predelPlanu = [&](int radek) {
            // With mr = 6 the row with radek = 2 gets the line. Its lower edge lies four rows
            // below the storey's top, the same mr / 2 + 1 rows that TextSkupiny uses for predel.
            // With mr below 2 no row matches and no line is drawn.
            if (mVolby.planHospodareni && radek + 1 == mr / 2)
                Cara(p, m.A, m.v + m.h, c[6], m.v + m.h);
        };
        TDrevinaMN &dreviny = *etaz.DrevinaMN();
        // Handled for the whole set before the first row is drawn, because RadekDrevinySVOL prints
        // PLOCHA_DREVINY of each species.
        RozpocitejPlochyDrevin(dreviny);
        const QList<TDrevina *> radky = PrvkyMnoziny<TDrevina>(&dreviny);
        int radek = 0;
        for (TDrevina *drevina : radky) {
            RadekDrevinySVOL(*drevina);
            CaryRadkuPopisuSVOL(false);
            // Must precede the step of m.v, as the line is placed at the lower edge of the row
            // just drawn.
            predelPlanu(radek++);
            m.v += m.h;
        }
        // Empty ruled rows bring a short storey up to mr: 2 species with mr = 5 get 3 of them. A
        // storey with mr species or more gets none.
        for (; radek < mr; ++radek) {
            CaryRadkuPopisuSVOL(false);
            predelPlanu(radek);
            m.v += m.h;
        }
        Cara(p, m.A, m.v, m.R, m.v);
    }
}

// Expects m.v at the top of the first storey's row. The mark PSK is put before the text only when
// the group has more than one storey.
void TStrankySVOL::TextSkupiny(TPorostniSkupina &skupina, int pocetEtazi)
{
    Canvas &p = Platno();
    Pismo(Popisky, false);
    const QString psk = TextVlastnosti(skupina, QStringLiteral("PSK"));
    const QString text = TextVlastnosti(skupina, QStringLiteral("PSK_TEXT"));
    if (!mVolby.planHospodareni) {
        // Wrapping starts at row 2, below the storey's row and the row that may hold the group's
        // mark.
        ZalomenyText(pocetEtazi <= 1 ? text : psk + QStringLiteral("  ") + text, m.A + m.e,
                     m.c[6] - m.A - 2 * m.e, m.v, 2);
        return;
    }
    const int mr = mVolby.minPocetRadku;
    // The last '@' separates description from plan, so "a@b@c" gives "a@b" and "c". Without one
    // the whole text is description and no plan is written.
    const qsizetype zavinac = text.lastIndexOf(u'@');
    const QString popis = zavinac < 0 ? text : text.left(zavinac);
    const int predel = m.v + (mr / 2 + 1) * m.h + m.b;
    VypisTextPrizpusobeny(p, m.A + m.e, m.c[6] - m.e,
                          (pocetEtazi <= 1 ? QString() : psk + QStringLiteral("  ")) + QStringLiteral("Popis: ") +
                              popis,
                          0, false, predel, m.v + m.h + m.b);
    // The plan's room ends after mr + 1 rows, the least height of a storey's block, so it does not
    // count on further species rows.
    if (zavinac >= 0)
        VypisTextPrizpusobeny(p, m.A + m.e, m.c[6] - m.e, QStringLiteral("Plán: ") + text.mid(zavinac + 1), 0,
                              false, m.v + (mr + 1) * m.h + m.b, predel);
}

// Writes the texts of one row at m.v only; the caller draws the rules and moves m.v.
void TStrankySVOL::RadekDrevinySVOL(TDrevina &drevina)
{
    Canvas &p = Platno();
    const auto &c = m.c;
    const int t = m.v + m.b;
    Pismo(Popisky, true);
    TextNaStred(p, c[6], c[7], t, TextVlastnosti(drevina, QStringLiteral("DR_ZKR")));
    TextNaStred(p, c[7], c[8], t, TextVlastnosti(drevina, QStringLiteral("ZAST")));
    TextVpravo(p, c[9] - 2 * m.e, t, Pevne(RealneCislo(drevina, QStringLiteral("PLOCHA_DREVINY")), 5));
    TextNaStred(p, c[9], c[10], t, TextVlastnosti(drevina, QStringLiteral("VYSKA")));
    TextNaStred(p, c[10], c[11], t, TextVlastnosti(drevina, QStringLiteral("TLOUSTKA")));
    TextNaStred(p, c[11], c[12], t, TextVlastnosti(drevina, QStringLiteral("BON_A")));
    TextNaStred(p, c[12], c[13], t, TextVlastnosti(drevina, QStringLiteral("GEN_KLAS")));
    // The total stock only beside a stock per hectare.
    if (RealneCislo(drevina, QStringLiteral("DR_ZAS_HA")) > 0) {
        TextVpravo(p, c[14] - 2 * m.e, t, CeleCislo(drevina, QStringLiteral("DR_ZAS_HA")));
        TextVpravo(p, c[15] - 2 * m.e, t, CeleCislo(drevina, QStringLiteral("DR_ZAS_CEL")));
    }
}

// Columns c1 to c5 are ruled on the storey's row alone, which keeps the space from A to c6 below
// it free for the group's text. The pen is used as it stands, thin and solid.
void TStrankySVOL::CaryEtazePopisuSVOL()
{
    Canvas &p = Platno();
    for (size_t i = 1; i <= 5; ++i)
        Cara(p, m.c[i], m.v, m.c[i], m.v + m.h);
    Cara(p, m.A, m.v + m.h, m.c[6], m.v + m.h);
}

// Rules one row at m.v without moving it. Species columns are solid on the storey's row and dotted
// on the rows below.
void TStrankySVOL::CaryRadkuPopisuSVOL(bool radekEtaze)
{
    Canvas &p = Platno();
    const int dolni = m.v + m.h;
    Pero(1, false);
    Cara(p, m.A, m.v, m.A, dolni);
    Pero(1, !radekEtaze);
    for (size_t i = 6; i <= 12; ++i)
        Cara(p, m.c[i], m.v, m.c[i], dolni);
    Pero(3, false);
    for (size_t i : {13, 15})
        Cara(p, m.c[i], m.v, m.c[i], dolni);
    Pero(1, true);
    Cara(p, m.c[14], m.v, m.c[14], dolni);
    Cara(p, m.R, m.v, m.R, dolni);
    // Starts at c6 so that no row rule crosses the group's text on the left.
    Cara(p, m.c[6], dolni, m.R, dolni);
    // CaryEtazePopisuSVOL, the plan line and the closing rule of a storey set no pen and rely on
    // this one.
    Pero(1, false);
}
