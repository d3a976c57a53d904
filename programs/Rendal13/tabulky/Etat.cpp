/*
 * Draws the page of table 7, the figures for setting the total felling, with Czech or German
 * texts. KresliEtat loads the report rows into a block of seven rows, sets up the rotated page and
 * its scale, and then draws the captions, the values, the averages and, if asked for, the lines on
 * the selection forest. Captions and figures are drawn by separate functions that share nothing
 * but their coordinates, so a line or column moved in one has to be moved in the other.
 * UmistenaTVCelkem reads one figure from the same block without drawing.
 */
#include "programs/Rendal13/tabulky/Etat.h"

#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/stranky/RamecTabulky.h"
#include "programs/Rendal13/tabulky/OtoceniStranky.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"

#include "platform/canvas/Canvas.h"

using platform::canvas::Canvas;
using platform::canvas::Font;
using platform::canvas::FontStyle;

namespace {

// The value indexes of a row.
enum THodnota {
    Plocha,
    PrumObm,
    PrumObnD,
    PloMyt,
    ZasMyt,
    PloMytV,
    ZasMytV,
    TVzProcVEt,
    TVzProcEt,
    TVUmis,
    TOZProc,
    TOUmis,
    NPasHa,
    NPasHaV,
    VybPlocha,
    VybZasoba,
    VybTvyb,
};

// Entry j names the field stored at index j of a block row, so the order must match THodnota
// exactly: ZasMytV is 6 there and stands seventh here. A new value has to be added to both at the
// same place.
constexpr const char16_t *PoleEtatu[] = {u"PLocha",     u"PrumObm",   u"PrumObnD", u"PloMyt",  u"ZasMyt",
                                         u"PloMytV",    u"ZasMytV",   u"TVzProcVEt", u"TVzProcEt", u"TVUmis",
                                         u"TOZProc",    u"TOUmis",    u"NPasHa",   u"NPasHaV", u"VybPlocha",
                                         u"VybZasoba",  u"VybTvyb"};

// Rows 0 to 2 of the block fill the upper part of the page and rows 3 to 5 the lower; this is the
// last of the upper ones, the total that gets the bounds and averages.
constexpr int RadekCelkem = 2;

void Pismo(Canvas &canvas, int velikost, platform::canvas::FontStyles styl)
{
    canvas.setFont(Font(QStringLiteral("Arial"), velikost, styl));
}

const platform::canvas::FontStyles TucnaKurziva = FontStyle::Bold | FontStyle::Italic;

QString Popisek(const TUdajeStranek &u, const char16_t *cesky, const char16_t *nemecky)
{
    return QString::fromUtf16(u.Nemecky ? nemecky : cesky);
}

void Hlavicka(TKresleniTabulky &k, const TUdajeStranek &u)
{
    Canvas &c = k.Platno();
    Pismo(c, 10, {});
    k.Text(90, 0, u.Platnost());
    Pismo(c, 12, FontStyle::Bold);
    k.Text(0, 0, Popisek(u, u"Tabulka: 7", u"Tabelle: 7"));
    k.Text(0, 2, Popisek(u, u"Údaje potřebné pro stanovení etátu celkové těžby",
                         u"Brauchbare Angaben für die Hiebsatzbestimmung der gesamten Nutzung"));
    k.Text(20, 0, u.Vypocet.Nazev);

    Pismo(c, 10, TucnaKurziva);
    const auto popisek = [&](int i) {
        static constexpr std::pair<const char16_t *, const char16_t *> popisky[] = {
            {u"Les hospodářský", u"Wirtschaftswald"},
            {u"Les zvl. určení", u"Wald mit der Wohlfahrtwir-"},
            {u"Celkem", u"Gesamt"},
            {u" mimo §8 odst.12", u" ausser §8 abs.12"},
            {u" mimo §8 odst.12", u" kungen ausser §8 abs.12"},
            {u"Dolní mez", u"Niedergrenze"},
            {u"Horní mez", u"Ordergrenze"},
            {u"Les Ochranný", u"Schutzwald"},
            {u" NP a CHKO (§8 odst.12)", u" kungen - nur §8 odst.12"},
            {u"NPR, PR a 1.zóny", u"Wald mit der Wohlfahrktwir-"},
            {u"Celkem", u"Gesamt"}};
        // Entry 8 gets a longer Czech text when the 32e subcategory is marked; the German text
        // stays the same.
        if (i == 8 && u.Etat32e && !u.Nemecky)
            return QStringLiteral(" NP a CHKO (§8 odst.12), subkateg. 32e");
        return Popisek(u, popisky[i].first, popisky[i].second);
    };
    if (u.DeduktivniEtat) {
        k.Text(0, 10, QStringLiteral("Deduktivní etát"));
        k.Text(2, 12, popisek(0));
        k.Text(2, 14, QStringLiteral("Les ochranný"));
        k.Text(2, 15, QStringLiteral("   a zvl. určení"));
        k.Text(2, 16, popisek(2));
        k.Text(2, 18, popisek(5));
        k.Text(2, 20, popisek(6));
        k.Text(0, 24, QStringLiteral("Induktivní etát"));
        k.Text(2, 26, popisek(7));
        k.Text(2, 28, QStringLiteral("Les zvl. určení"));
        k.Text(2, 29, QStringLiteral("   a hospodářský"));
        k.Text(2, 30, popisek(10));
    } else {
        const std::pair<int, double> radky[] = {{0, 12}, {3, 13}, {1, 14}, {4, 15}, {2, 16}, {5, 18},
                                                {6, 20}, {7, 26}, {9, 28}, {8, 29}, {10, 30}};
        for (const auto &[i, radek] : radky)
            k.Text(0, radek, popisek(i));
    }

    struct THlava
    {
        const char16_t *cesky;
        const char16_t *nemecky;
        double x;
        double y;
    };
    static constexpr THlava hlavy[] = {
        {u"Plocha", u"Fläche", 29, 8},          {u"Těžba předm.", u"Vornutzung", 45, 8},
        {u"umíst.", u"angeführte", 39, 9},      {u"dle %", u"nach %", 49, 9},
        {u"umíst.", u"angeführte", 59, 9},      {u"dle %", u"nach %", 69, 9},
        {u"Těžba dle", u"Nutzung", 82, 8},      {u"norm.pas.", u"nach normal.", 82, 9},
        {u"plocha", u"Fläche", 92, 9},          {u"zásoba", u"Vorrat", 102, 9},
        {u"Mýtní porosty", u"Bestände im Abtriebsalter", 103, 8}};
    // Apart from the group headings at 45 and 103, the x values are those of the columns in
    // Hodnoty, so that a heading stands over its figures.
    for (const THlava &h : hlavy)
        k.TextVpravo(h.x, h.y, Popisek(u, h.cesky, h.nemecky));
    k.Text(57, 8, Popisek(u, u"Těžba mýtní", u"Endnutzung"));
    if (u.Nemecky)
        k.TextVpravo(82, 10, QStringLiteral("Schlagfläche"));
}

// Mean stock of the mature stands: of the commercial and special-purpose
// forest, else of the total when that has mature stands.
double PrumernaZasobaMytnich(const TBlokEtatu &b)
{
    // Stock divided by area: 3000 over an area of 12 gives 250. Without an area the result is 0
    // instead of a division by zero, and that 0 is what sends the search on to row 6.
    const auto podil = [&](int radek) { return b[radek][PloMytV] > 0 ? b[radek][ZasMytV] / b[radek][PloMytV] : 0.0; };
    double u = podil(RadekCelkem);
    if (u == 0 && b[6][PloMytV] > 0)
        u = podil(6);
    return u;
}

void Hodnoty(TKresleniTabulky &k, const TBlokEtatu &b, double u)
{
    struct TSloupec
    {
        double x;
        int hodnota;
        const char *format;
        bool jenHospodarsky;
        // The lower and upper bound of the total on the next two lines; 0 none.
        double dolni;
        double horni;
    };
    // The last two numbers are factors applied to the total. A TVUmis total of 1000 is repeated as
    // 1000 and 1200, a TOZProc total of 1000 as 900 and 1100.
    static constexpr TSloupec sloupce[] = {
        {29, Plocha, "9.2", false, 0, 0},     {39, TVUmis, "9.0", false, 1, 1.2}, {49, TVzProcVEt, "9.0", false, 1, 1.2},
        {59, TOUmis, "9.0", false, 0, 0},     {69, TOZProc, "9.0", true, 0.9, 1.1}, {82, NPasHaV, "9.0", true, 0.8, 1.2},
        {92, PloMytV, "9.2", true, 0, 0},     {102, ZasMytV, "9.0", true, 0, 0}};
    // Indexed by block row; row 6 has no line here.
    static constexpr double radky[] = {12, 14, 16, 26, 28, 30};
    Pismo(k.Platno(), 10, FontStyle::Bold);
    for (int p = 0; p < 6; ++p)
        for (const TSloupec &s : sloupce) {
            if (s.jenHospodarsky && p > RadekCelkem)
                continue;
            // NPasHaV is an area, and times the mean stock it becomes a volume: 2.5 with a mean
            // stock of 240 prints 600. The plain area is printed among the averages below.
            const double hodnota = b[p][s.hodnota] * (s.hodnota == NPasHaV ? u : 1);
            k.TextVpravo(s.x, radky[p], FormatReal(hodnota, s.format));
            if (p == RadekCelkem && s.dolni > 0) {
                k.TextVpravo(s.x, radky[p] + 2, FormatReal(hodnota * s.dolni, s.format));
                k.TextVpravo(s.x, radky[p] + 4, FormatReal(hodnota * s.horni, s.format));
            }
        }
    const std::pair<double, QString> prumery[] = {{32, FormatReal(b[RadekCelkem][PrumObm], "9.2")},
                                                  {33, FormatReal(b[RadekCelkem][PrumObnD], "9.2")},
                                                  {35, FormatReal(u, "9.0")},
                                                  {36, FormatReal(b[RadekCelkem][NPasHaV], "9.2")}};
    for (const auto &[radek, text] : prumery)
        k.TextVpravo(83, radek, text);
}

void Prumery(TKresleniTabulky &k, const TUdajeStranek &u)
{
    Pismo(k.Platno(), 10, TucnaKurziva);
    k.Text(35, 32, Popisek(u, u"Průměrné obmýtí", u"Durchschnittl. Umtriebsalter"));
    k.Text(35, 33, Popisek(u, u"Průměrná obnovní doba", u"Durchschnittl. Verjüngzeit"));
    k.Text(35, 35, Popisek(u, u"Průměrná zásoba mýtních porostů", u"Durchschnittl. Vorrat der umtriebsreifen Beständen"));
    k.Text(35, 36, Popisek(u, u"Plocha z normální paseky", u"Entstandene Fläche von der normal. Schlagfläche"));
}

void VybernyLes(TKresleniTabulky &k, const TBlokEtatu &b)
{
    Pismo(k.Platno(), 10, TucnaKurziva);
    k.TextVpravo(29, 38, QStringLiteral("Plocha"));
    k.TextVpravo(39, 38, QStringLiteral("Zásoba"));
    k.TextVpravo(56, 38, QStringLiteral("Těžba umístěná"));
    k.Text(0, 40, QStringLiteral("Výběrný les"));
    // The three figures come from row 6 alone, not from the total in row 2.
    k.TextVpravo(29, 40, FormatReal(b[6][VybPlocha], "9.2"));
    k.TextVpravo(39, 40, FormatReal(b[6][VybZasoba], "9.0"));
    k.TextVpravo(49, 40, FormatReal(b[6][VybTvyb], "9.0"));
}

} // namespace

TBlokEtatu NactiBlokEtatu(const TUdajeStranek &udaje)
{
    // Zeroed first, so rows the report does not have count as 0. With fewer than seven rows, row 6
    // stays 0 as a whole.
    TBlokEtatu blok{};
    for (int i = 0; i < udaje.RadkyEtatu.rowCount(); ++i) {
        const platform::canvas::ReportRow radek(udaje.RadkyEtatu, i);
        // Rows from the seventh on share index 6 and overwrite one another, so the last one
        // remains: of nine rows, 0 to 5 keep their places and the ninth ends up in row 6.
        for (int j = 0; j < int(std::size(PoleEtatu)); ++j)
            blok[std::min(i, 6)][j] = radek.number(PoleEtatu[j]);
    }
    return blok;
}

// Gives 0 when the report has fewer than seven rows. The block is read anew on each call.
double UmistenaTVCelkem(const TUdajeStranek &udaje)
{
    return NactiBlokEtatu(udaje)[6][TVUmis];
}

void KresliEtat(Canvas &canvas, const TUdajeStranek &udaje, double uhel)
{
    const TBlokEtatu blok = NactiBlokEtatu(udaje);
    // The font is set before NastavMiru, which receives the canvas in that state; the scale has to
    // be ready before anything is drawn through k.
    NastavPismoMiry(canvas);
    TRCanvas otocene = OtocenaStranka(canvas, uhel);
    TMiraStranky mira;
    mira.NastavMiru(canvas);
    PeroTenke(canvas);
    TKresleniTabulky k(otocene, canvas, mira);
    Hlavicka(k, udaje);
    // Computed once from the block and passed on, as both a column and an average in Hodnoty need
    // it.
    const double u = PrumernaZasobaMytnich(blok);
    Hodnoty(k, blok, u);
    Prumery(k, udaje);
    if (udaje.VybernyLes)
        VybernyLes(k, blok);
}
