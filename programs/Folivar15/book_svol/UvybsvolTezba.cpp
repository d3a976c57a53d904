// The right page of the SVOL book: per storey of the stand groups of the
// facing left page, the planned fellings by species, the urgency, the
// thinning and cleaning areas and the afforestation, above empty ruled rows.

#include "programs/Folivar15/book/KnihaBunky.h"
#include "programs/Folivar15/book_svol/UvybsvolStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"

#include <algorithm>

using namespace platform::canvas;

namespace {

/// Between columns of the right page: 0 is Q, 1 … 20 are q1 … q20, 21 is QR.
constexpr int QRp = 21;

// Each entry gives the text, the two column indices it is centred between, the header row and, for
// a species, its place in dreviny. {"", 3, 4, 7, 0} therefore puts the first chosen species, SM by
// default, between q3 and q4 on row 7. Pairs such as "Ost." and "jehl." are one heading broken
// over rows 7 and 8. The indices must agree with the rules drawn in HlavickaTezbySVOL and with the
// cells filled in TezbaEtazeSVOL.
constexpr TNadpisSVOL NadpisyTezby[] = {
    {"Těžba(m3 b.k.)", 1, 9, 5}, {"Nal.", 9, 10, 5},   {"Plocha(ha)", 10, 12, 5}, {"Zalesnění(ha)", 12, QRp, 5},
    {"Rok", 0, 1, 6},            {"Celkem", 1, 3, 6},  {"dle dřevin", 3, 9, 6},   {"Celkem", 12, 14, 6},
    {"dle dřevin", 14, 20, 6},   {"%", 20, QRp, 6},    {"Druh", 1, 2, 7},         {"objem", 2, 3, 7},
    {"", 3, 4, 7, 0},            {"", 4, 5, 7, 1},     {"Ost.", 5, 6, 7},         {"jehl.", 5, 6, 8},
    {"", 6, 7, 7, 2},            {"", 7, 8, 7, 3},     {"Ost.", 8, 9, 7},         {"list.", 8, 9, 8},
    {"Příč.", 9, 10, 7},         {"nah.", 9, 10, 8},   {"Prob.", 10, 11, 7},      {"Proř.", 11, 12, 7},
    {"Druh", 12, 13, 7},         {"Ploch.", 13, 14, 7}, {"", 14, 15, 7, 0},       {"", 15, 16, 7, 1},
    {"Ost.", 16, 17, 7},         {"jehl.", 16, 17, 8}, {"", 17, 18, 7, 2},        {"", 18, 19, 7, 3},
    {"Ost.", 19, 20, 7},         {"list.", 19, 20, 8}, {"mel.", 20, QRp, 7},      {"dřev.", 20, QRp, 8},
};

/// The line of the set named S, or S followed by one blank (a code stored
/// with its blank); nullptr when there is neither. It becomes the set's
/// current line.
TElement *RadekDleJmena(TLesniMnozina &mnozina, const QString &jmeno)
{
    mnozina.SetJmenoAktualnihoPrvku(jmeno);
    if (!mnozina.AktualniPrvek())
        mnozina.SetJmenoAktualnihoPrvku(jmeno + u' ');
    return mnozina.AktualniPrvek();
}

} // namespace

// Computes the grid afresh, draws the designation box, the headings and their rules, and leaves
// m.v at the bottom of header row 8. TezbaSkupinySVOL starts drawing at that height, so the header
// has to come first on every right page.
void TStrankySVOL::HlavickaTezbySVOL()
{
    RozmeryStranySVOL();
    Canvas &p = Platno();
    const auto sloupec = [this](int i) { return i == QRp ? m.QR : m.q[size_t(i)]; };
    TDilec &dilec = *mPorost.OwnerDilec();
    TOddeleni &oddeleni = *dilec.OwnerOddeleni();
    const bool sDilcem = ZobrazitDilec();
    const bool sPorostem = ZobrazitPorost();

    Pismo(Popisky, false);
    p.textOut(m.QB + m.e, Radek(0), QStringLiteral("Oddělení:"));
    if (sDilcem)
        p.textOut(m.QB + m.e, Radek(1), QStringLiteral("Dílec:"));
    if (sPorostem)
        p.textOut(m.QB + m.e, Radek(2), QStringLiteral("Porost:"));
    Pismo(Oznaceni, true);
    TextVpravo(p, m.QR - 4 * m.e, Radek(0), TextVlastnosti(oddeleni, QStringLiteral("ODD")));
    if (sDilcem)
        TextVpravo(p, m.QR - 4 * m.e, Radek(1), TextVlastnosti(dilec, QStringLiteral("DIL")));
    if (sPorostem)
        TextVpravo(p, m.QR - 4 * m.e, Radek(2), TextVlastnosti(mPorost, QStringLiteral("POR")));
    // QR is appended behind q0 … q20 so that the heading table can name the right edge by index 21
    // like any other column.
    std::array<int, QRp + 1> sloupce{};
    std::copy(m.q.begin(), m.q.end(), sloupce.begin());
    sloupce[QRp] = m.QR;
    Nadpisy(NadpisyTezby, sloupce);

    const auto y = [this](int r) { return m.T + r * m.h; };
    Pero(1, false);
    p.moveTo(m.QB, y(3));
    p.lineTo(m.QB, y(0));
    p.lineTo(m.QR, y(0));
    p.lineTo(m.QR, y(3));
    p.polyline({{m.Q, y(3)}, {m.QR, y(3)}, {m.QR, y(5)}, {m.Q, y(5)}, {m.Q, y(3)}});
    // A vertical rule starts at the row where its heading splits. "Těžba" spans columns 1 to 9 on
    // row 5, so nothing is drawn inside it there; rule 3 starts at row 6, between "Celkem" and
    // "dle dřevin", and rule 2 at row 7, between "Druh" and "objem".
    for (int i : {0, 1, 9, 10, 12, QRp})
        Cara(p, sloupec(i), y(5), sloupec(i), y(9));
    for (int i : {3, 11, 14, 20})
        Cara(p, sloupec(i), y(6), sloupec(i), y(9));
    for (int i : {2, 4, 5, 6, 7, 8, 13, 15, 16, 17, 18, 19})
        Cara(p, sloupec(i), y(7), sloupec(i), y(9));
    // The horizontal rules leave gaps where a heading runs over several rows: none crosses the
    // "Rok" column between rows 5 and 9, and none parts "%" from "mel." and "dřev." below it.
    Cara(p, m.q[1], y(6), m.q[9], y(6));
    Cara(p, m.q[10], y(6), m.QR, y(6));
    Cara(p, m.q[1], y(7), m.q[10], y(7));
    Cara(p, m.q[12], y(7), m.q[20], y(7));
    Cara(p, m.Q, y(9), m.QR, y(9));
    m.v = y(9);
}

// Each storey takes one row of values and then max(species lines, minPocetRadku) empty ruled rows:
// with the minimum at 6, three species give 1 + 6 rows and eight give 1 + 8. This is the count
// VyskaSkupinySVOL promises for either page, so a change here has to be made there and on the left
// page too.
void TStrankySVOL::TezbaSkupinySVOL(TPorostniSkupina &skupina)
{
    Canvas &p = Platno();
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN())) {
        // Writes at m.v without moving it, so it must run before the row is advanced.
        TezbaEtazeSVOL(*etaz);
        Pero(3, false);
        Cara(p, m.Q, m.v, m.QR, m.v);
        Pero(1, false);
        CaryRadkuTezbySVOL(true);
        m.v += m.h;
        const int zaznamy = std::max(int(etaz->DrevinaMN()->GetCount()), mVolby.minPocetRadku);
        for (int r = 0; r < zaznamy; ++r) {
            CaryRadkuTezbySVOL(false);
            m.v += m.h;
        }
    }
}

// Fills the storey row only; a cell whose value is zero or missing mostly stays blank, so that the
// printed form can be completed by hand.
void TStrankySVOL::TezbaEtazeSVOL(TEtaz &etaz)
{
    Canvas &p = Platno();
    const auto &q = m.q;
    const int t = m.v + m.b;
    // The index names the right edge of the cell: vpravo(3, …) writes into the column between q2
    // and q3.
    const auto vpravo = [&](int sloupec, const QString &text) {
        TextVpravo(p, q[size_t(sloupec)] - 2 * m.e, t, text);
    };
    // The first operand is widened before the addition, so two large 32-bit volumes cannot
    // overflow.
    const auto soucet = [](TElement &prvek, const char *a, const char *b) {
        return qint64(CelaVlastnost(prvek, QLatin1String(a))) + CelaVlastnost(prvek, QLatin1String(b));
    };
    Pismo(Popisky, true);
    const qint32 druh = CelaVlastnost(etaz, QStringLiteral("DruhVykonu"));
    if (druh > 0)
        TextNaStred(p, q[1], q[2], t, QString::number(druh));
    if (const qint64 tezba = soucet(etaz, "Etaz_TV", "Etaz_TO"); tezba > 0)
        vpravo(3, QString::number(tezba));

    // The four species are taken from the conifer and broadleaf totals by
    // their place, whatever they name.
    TDrevinaMN &dreviny = *etaz.DrevinaMN();
    // Prints two chosen species and leaves the rest of the group total for "Ost.". With a conifer
    // total of 120, SM 70 and BO 30, the cells ending at q4, q5 and q6 show 70, 30 and 20. A
    // species without a line leaves its cell blank. If the chosen species add up to more than the
    // total, the remainder is negative and is not printed.
    const auto tezbaDrevin = [&](const char *tv, const char *to, size_t prvni, int sloupec) {
        qint64 zbytek = soucet(dreviny, tv, to);
        for (size_t i = prvni; i < prvni + 2; ++i) {
            TElement *radek = RadekDleJmena(dreviny, mVolby.dreviny[i]);
            if (!radek)
                continue;
            const qint64 objem = soucet(*radek, "DR_TO", "DR_TV");
            if (objem > 0) {
                vpravo(sloupec + int(i - prvni), QString::number(objem));
                zbytek -= objem;
            }
        }
        if (zbytek > 0)
            vpravo(sloupec + 2, QString::number(zbytek));
    };
    tezbaDrevin("TV_jehlicnata", "TO_jehlicnata", 0, 4);
    tezbaDrevin("TV_listnata", "TO_listnata", 2, 7);

    // The kind of operation decides which urgency is shown: 11 takes TV_NAL, 12 takes PRO_NAL, any
    // other kind leaves the cell blank. The property ending in i serves for the numeric test, the
    // other for the text.
    if (druh == 11 && CelaVlastnost(etaz, QStringLiteral("TV_NALi")) > 0)
        TextNaStred(p, q[9], q[10], t, TextVlastnosti(etaz, QStringLiteral("TV_NAL")));
    else if (druh == 12 && CelaVlastnost(etaz, QStringLiteral("PRO_NALi")) > 0)
        TextNaStred(p, q[9], q[10], t, TextVlastnosti(etaz, QStringLiteral("PRO_NAL")));
    for (const auto &[vlastnost, sloupec] : {std::pair{"TV_P", 11}, {"PRO_P", 12}})
        if (const double plocha = RealneCislo(etaz, QLatin1String(vlastnost)); plocha > 0.005)
            vpravo(sloupec, Pevne(plocha, 5));

    TZalesneniMN &zalesneni = *etaz.ZalesneniMN();
    // The total governs the whole block: at 0.005 or less neither the kind nor any species area is
    // printed.
    if (const double plocha = RealneCislo(zalesneni, QStringLiteral("PlochaZalesneni")); plocha > 0.005) {
        vpravo(14, Pevne(plocha, 5));
        if (TElement *prvni = zalesneni.GetCount() > 0 ? zalesneni.GetElement(0) : nullptr)
            TextNaStred(p, q[12], q[13], t, TextVlastnosti(*prvni, QStringLiteral("ZAL_DRUH")));
        // Works like tezbaDrevin, but a species line that is found is printed even when its area
        // is zero. The 0.005 limit on the remainder also hides rounding residue: in doubles 0.8 −
        // 0.5 − 0.3 leaves a tiny positive number, which would otherwise appear under "Ost.".
        const auto zalesneniDrevin = [&](const char *soucet, size_t prvni, int sloupec) {
            double zbytek = RealneCislo(zalesneni, QLatin1String(soucet));
            for (size_t i = prvni; i < prvni + 2; ++i) {
                TElement *radek = RadekDleJmena(zalesneni, mVolby.dreviny[i]);
                if (!radek)
                    continue;
                const double zal = RealneCislo(*radek, QStringLiteral("ZAL_P"));
                vpravo(sloupec + int(i - prvni), Pevne(zal, 5));
                zbytek -= zal;
            }
            if (zbytek > 0.005)
                vpravo(sloupec + 2, Pevne(zbytek, 5));
        };
        zalesneniDrevin("Pl_Jehlicnata", 0, 15);
        zalesneniDrevin("Pl_Listnata", 2, 18);
    }
    TextNaStred(p, q[20], m.QR, t, TextVlastnosti(etaz, QStringLiteral("MZDs")));
}

// Rules one row from m.v to m.v + m.h and leaves moving m.v to the caller. The borders between
// column groups are thick on every row; the remaining verticals and the bottom rule are solid
// under a storey row and dotted under the empty rows. The pen ends thin and solid for whatever is
// drawn next.
void TStrankySVOL::CaryRadkuTezbySVOL(bool radekEtaze)
{
    Canvas &p = Platno();
    const int dolni = m.v + m.h;
    const auto sloupec = [this](int i) { return i == QRp ? m.QR : m.q[size_t(i)]; };
    Pero(3, false);
    for (int i : {1, 3, 9, 10, 12, 14, 20})
        Cara(p, sloupec(i), m.v, sloupec(i), dolni);
    Pero(1, !radekEtaze);
    for (int i : {0, 2, 4, 5, 6, 7, 8, 11, 13, 15, 16, 17, 18, 19, QRp})
        Cara(p, sloupec(i), m.v, sloupec(i), dolni);
    Cara(p, m.Q, dolni, m.QR, dolni);
    Pero(1, false);
}
