/*
 * Draws table 2, one portrait page per category, and serves it as a preview with a print action
 * and as part of a print job. A page consists of three bands of six columns, 22 lines apart,
 * holding age degrees 1 to 17 and the total, with a clear-cut row beneath. Rules and labels are
 * drawn band by band by shifting the measure, whereas values go in afterwards at positions worked
 * out for the whole page. Preview, printing from the preview and job printing each load the data
 * themselves and then use the same KresliTabulku2.
 */
#include "programs/Rendal13/tabulky/Tabulka2.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/stranky/OknoTabulky.h"
#include "programs/Rendal13/tabulky/NahledTabulky.h"
#include "programs/Rendal13/tabulky/StrankyTabulek.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"

#include <QList>

using platform::canvas::Canvas;

namespace {

using P = TPeroTabulky;

// Category 0 is the total and takes the last name, 1 to 3 take the first three; other numbers lie
// outside the lists and must not be passed.
QString NazevStrany(int kategorie, bool nemecky)
{
    static const QStringList cesky{"Les hospodářský", "Les ochranný", "Les zvláštního určení", "Celkem"};
    static const QStringList de{"Wirtschaftswald", "Schutzwald", "Wald mit der Wohlfahrtswirkungen", "gesamt"};
    return (nemecky ? de : cesky).at(kategorie == 0 ? 3 : kategorie - 1);
}

void Hlavicka(TKresleniTabulky &k, const TUdajeTabulky &u, int kategorie)
{
    const bool de = u.Nemecky;
    NadpisTabulky(k, u, 0.5, 0, QStringLiteral("2"),
                  de ? QStringLiteral("Grundangaben nach den Kategorien und Altesstufen")
                     : QStringLiteral("Základní údaje podle kategorií a věkových stupňů"));
    PismoArial(k.Platno(), de ? 10 : 12, true);
    k.TextVpravo(80, 2, NazevStrany(kategorie, de));
}

void Ramec(TKresleniTabulky &k)
{
    k.Pero(P::Tluste02);
    // The outline stays open at the bottom right: the clear-cut row from 69.5 to 71.5 reaches only
    // to column 35, and the last band's own rule closes the rest.
    k.Lomena({{35, 69.5}, {35, 71.5}, {0, 71.5}, {0, 3.5}, {80, 3.5}, {80, 69.5}});
    k.Pero(P::Normalni);
    k.Cara(23, 3.5, 23, 71.5);
    k.Cara(26, 3.5, 26, 71.5);
    k.Cara(20, 69.5, 20, 71.5);
}

bool Mezi(int r, std::initializer_list<int> hodnoty)
{
    return std::find(hodnoty.begin(), hodnoty.end(), r) != hodnoty.end();
}

// Lines are relative to the band, whose shift the caller has already put into the measure. Band 0
// draws no top rule because the frame supplies it.
void CaryPasu(TKresleniTabulky &k, int b)
{
    k.Pero(P::Normalni);
    k.Cara(20, 5.5, 20, 25.5);
    k.Cara(4, 5.5, 4, 21.5);
    if (b > 0) {
        k.Cara(0, 3.5, 80, 3.5);
        k.Pero(P::Tluste02);
        // Between the first two bands the thick rule crosses the full width; above the last band
        // it starts at column 36.
        k.Cara(b == 1 ? 0 : 36, 3.5, 80, 3.5);
    }
    for (int r = 0; r <= 10; ++r) {
        const double y = 2 * r + 5.5;
        k.Pero(P::Normalni);
        if (Mezi(r, {0, 4, 8}))
            k.Cara(0, y, 80, y);
        if (Mezi(r, {4, 8, 10}))
            k.Cara(20, 2 * r + 3.5, 23, 2 * r + 3.5);
        k.Pero(P::Tluste04);
        // The last band's total column ends at the clear-cut row.
        const bool konecCelkem = b == 2 && r == 10;
        const double x0 = konecCelkem ? 35 : 26;
        if (konecCelkem)
            k.Cara(26, 27.5, 35, 27.5);
        if (Mezi(r, {0, 1, 3, 5, 7, 8, 9, 10}))
            k.Cara(x0, y, 80, y);
        if (Mezi(r, {0, 3, 4, 7, 9})) {
            k.Cara(x0, y, x0, y + 2);
            k.Cara(80, y, 80, y + 2);
        }
        if (konecCelkem) {
            k.Cara(26, 25.5, 26, 27.5);
            k.Cara(35, 25.5, 35, 27.5);
        }
    }
    k.Pero(P::Normalni);
}

void PopiskyPasu(TKresleniTabulky &k, const TUdajeTabulky &u, int b)
{
    Canvas &c = k.Platno();
    const bool de = u.Nemecky;
    static const QStringList radkyCesky{"Zásoba", "Těžba obnovní", "Těžba výchovná", "Plocha porostní",
                                        "Zásoba", "Těžba obnovní", "Těžba výchovná", "Plocha porostní"};
    static const QStringList radkyDe{"Vorrat", "Verjüng.nutzung", "Erziehungnutzung",  "Bestandesfläche",
                                     "Vorrat", "Verjüng.nutzung", "Erziehungsnutzung", "Bestandesfläche"};
    PismoArial(c, 10, true);
    k.Text(1.5, 4, de ? QStringLiteral("   Altesstufe") : QStringLiteral("   Věkový stupeň"));
    k.TextOtoceny(1, 13, de ? QStringLiteral("  Nadelb.arten") : QStringLiteral("  jehličnaté"));
    k.TextOtoceny(1, 21, de ? QStringLiteral("  Laubb.arten") : QStringLiteral("  listnaté"));
    for (int r = 1; r <= 8; ++r)
        k.Text(4.5, 2 * r + 4, (de ? radkyDe : radkyCesky).at(r - 1));
    k.Text(0.5, 22, de ? QStringLiteral("Nutzungsfläche") : QStringLiteral("Plocha těžební"));
    k.Text(0.5, 24, de ? QStringLiteral("Bestockung") : QStringLiteral("Zakmenění"));
    PismoArial(c, 8);
    for (const double y : {12, 20, 22})
        k.Text(20.5, y, QStringLiteral("ha"));
    for (const double y : {11, 19})
        k.TextOtoceny(20.5, y, de ? QStringLiteral("m3 rindenlos") : QStringLiteral("m3 b.k."));
    // Row numbers run on through the bands, 1 to 10, 11 to 20 and 21 to 30, so the clear-cut row
    // gets 31.
    for (int r = 1; r <= 10; ++r)
        k.Text(23.5, 2 * r + 4, FormatInt(10 * b + r, 2));
    PismoArial(c, 10, true);
    for (int s = 1; s <= 6; ++s) {
        // The last cell would be degree 18; it carries the total instead, and Hodnoty uses 18 for
        // the total in the same way.
        if (b == 2 && s == 6)
            k.Text(de ? 71 : 73.5, 4, de ? QStringLiteral("gesamt") : QStringLiteral("Celkem"));
        else
            k.Text(9 * s + 23.5, 4, FormatInt(6 * b + s, 2));
    }
}

void Holina(TKresleniTabulky &k, const TUdajeTabulky &u)
{
    Canvas &c = k.Platno();
    PismoArial(c, 10, true);
    k.Text(0.5, 70, u.Nemecky ? QStringLiteral("Blösse") : QStringLiteral("Holina"));
    k.Text(20.5, 70, QStringLiteral("ha"));
    PismoArial(c, 8);
    k.Text(23.5, 70, QStringLiteral("31"));
    PismoArial(c, 10, true);
    if (u.Hlavicka.VybernyLes && !u.Nemecky)
        k.Text(37, 70, QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa"));
}

// The fields of an age degree's column, top down, and their formats.
constexpr std::pair<const char16_t *, const char *> PoleSloupce[] = {
    {u"Zas_Jehl", "9.0"}, {u"TO_Jehl", "9.0"}, {u"TV_Jehl", "9.0"}, {u"Plo_Por_Jehl", "9.2"},
    {u"ZAS_List", "9.0"}, {u"TO_List", "9.0"}, {u"TV_List", "9.0"}, {u"Plo_Por_List", "9.2"},
    {u"Plo_Tez", "9.2"},  {u"Zakm", "9.2"}};

void Hodnoty(TKresleniTabulky &k, const TUdajeTabulky &u, int kategorie)
{
    PismoArial(k.Platno(), 10, true);
    const platform::canvas::ReportRows &radky = u.Radky;
    for (int i = 0; i < radky.rowCount(); ++i) {
        const platform::canvas::ReportRow radek(radky, i);
        // Kateg text that is not a number reads as 0 and so counts as the total category.
        if (CeleCislo(radek.value(u"Kateg")) != kategorie)
            continue;
        const QString vek = radek.text(u"Vek_st").trimmed();
        const int n = vek.compare(QStringLiteral("Cel"), Qt::CaseInsensitive) == 0 ? 18 : CeleCislo(vek);
        // Degree 0 is the clear-cut land: it has only an area, read from Plo_Por_Jehl, and goes to
        // row 31 instead of a band.
        if (n == 0) {
            k.TextVpravo(34.5, 70, FormatReal(radek.number(u"Plo_Por_Jehl"), "9.2"));
            continue;
        }
        if (n < 0 || n > 18)
            continue;
        const int sloupec = n % 6 == 0 ? 6 : n % 6;
        const int pas = (n + 5) / 6 - 1;
        double y = 22 * pas + 6;
        // The fields follow the row labels from top to bottom, two lines apart, so their order has
        // to match PopiskyPasu. Two rows with the same category and degree would print over each
        // other.
        for (const auto &[pole, format] : PoleSloupce) {
            k.TextVpravo(9 * sloupec + 25.5, y, FormatReal(radek.number(pole), format));
            y += 2;
        }
    }
}

} // namespace

void KresliTabulku2(Canvas &canvas, const TUdajeTabulky &udaje, int kategorie)
{
    TMiraStranky mira;
    ZacniStranku(canvas, mira, 0.75, 1.0);
    TKresleniTabulky k(canvas, mira);
    Hlavicka(k, udaje, kategorie);
    Ramec(k);
    for (int b = 0; b < 3; ++b) {
        // The shift is in the measure's units, not in lines; it relies on `k` seeing changes made
        // to `mira` after it was built.
        mira.PosunRadku = 22 * b * mira.JednotkaRadku;
        CaryPasu(k, b);
        PopiskyPasu(k, udaje, b);
    }
    // Hodnoty adds the 22 lines per band itself and Holina uses page lines, so a shift left over
    // from the last band would displace both.
    mira.PosunRadku = 0;
    Holina(k, udaje);
    Hodnoty(k, udaje, kategorie);
    // Puts the measuring font back after the drawing has changed it.
    NastavPismoMiry(canvas);
}

namespace {

QList<TListNahledu> ListyTabulky2(const TUdajeTabulky &udaje)
{
    const QSize velikost(qRound(8.25 * PpiNahledu), 12 * PpiNahledu);
    QList<TListNahledu> listy;
    // Each sheet's drawing function keeps its own copy of the data, because it may run after the
    // caller's local `udaje` is gone.
    for (const int kategorie : KategorieTabulky2)
        listy.append({NazevStrany(kategorie, udaje.Nemecky), velikost,
                      [udaje, kategorie](Canvas &c) { KresliTabulku2(c, udaje, kategorie); }});
    return listy;
}

} // namespace

QWidget *NahledTabulky2(RendalContext &kontext)
{
    // Printing loads the data afresh, so it follows the table as it is then and not as previewed.
    // The context is held by reference and must outlive the window that keeps this function.
    const auto tisk = [&kontext](int strana) {
        TUdajeTabulky udaje;
        if (!NactiUdajeTabulky(kontext, 2, udaje)) {
            HlaskaChybiVypocet();
            return;
        }
        // The sheet number is held within 0 to 3, so a number out of range prints the nearest
        // sheet.
        const int kategorie = KategorieTabulky2[std::clamp(strana, 0, 3)];
        TiskniStranku([&](Canvas &c) { KresliTabulku2(c, udaje, kategorie); });
    };
    return OtevriOknoTabulky(
        kontext, 2, QStringLiteral("TFRendal2"),
        [tisk] {
            return new TFNahledTabulky(QStringLiteral("LHP -  Základní údaje podle kategorií a věkových stupňů"), tisk);
        },
        [&kontext](QWidget &okno, const THlavickaSestavy &) {
            TUdajeTabulky udaje;
            // When the check fails, the window is left without new sheets. The cast relies on the
            // factory above creating a TFNahledTabulky.
            if (NactiUdajeTabulky(kontext, 2, udaje))
                static_cast<TFNahledTabulky &>(okno).Zobraz(ListyTabulky2(udaje));
        });
}

bool TiskTabulky2(RendalContext &kontext)
{
    TUdajeTabulky udaje;
    // The data are checked before the printer is touched, so a false result leaves the job without
    // a page from this table.
    if (!NactiUdajeTabulky(kontext, 2, udaje))
        return false;
    platform::canvas::TPrinter &tiskarna = platform::canvas::Printer();
    for (const int kategorie : KategorieTabulky2) {
        // The first category goes on the page already open; only the later ones start a new page,
        // and none is ejected after the last.
        if (kategorie != KategorieTabulky2[0])
            tiskarna.NewPage();
        NastavPismoMiry(tiskarna.GetCanvas());
        KresliTabulku2(tiskarna.GetCanvas(), udaje, kategorie);
    }
    return true;
}
