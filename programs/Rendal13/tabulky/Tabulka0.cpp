/*
 * Draws the title page of the output tables from one TUdajeStranek, and opens its preview.
 * KresliTabulku0 takes the measure from the canvas, then draws three blocks from top to bottom:
 * the heading, the ownership box and the summary table. The heading is placed in inches, the other
 * two mostly in columns and lines, all turned into device units by the same TOMira. The two lower
 * blocks read their areas and stock from a single row, category "Cel", and share one basic pen
 * width. Each block sets its own fonts, so none relies on the font left by the one before.
 */
#include "programs/Rendal13/tabulky/Tabulka0.h"

#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/tabulky/NahledStranky.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/OMira.h"
#include "platform/text/Rounding.h"

#include <QPointF>

using platform::canvas::Canvas;
using platform::canvas::Font;
using platform::canvas::FontStyle;
using platform::canvas::TOMira;

namespace {

void Pismo(Canvas &canvas, int velikost, bool tucne = false)
{
    canvas.setFont(Font(QStringLiteral("Arial"), velikost, tucne ? FontStyle::Bold : platform::canvas::FontStyles()));
}

// Lines given in (column, line) pairs.
void Lomena(Canvas &canvas, const TOMira &mira, std::initializer_list<QPointF> body)
{
    // The points become one open polyline in device units; a closed box has to repeat its first
    // point at the end.
    QList<QPoint> zarizeni;
    for (const QPointF &bod : body)
        zarizeni.append(QPoint(mira.XZnaky(bod.x()), mira.YRadky(bod.y())));
    canvas.polyline(zarizeni);
}

// The line number comes first, then the two columns; Svisle takes the column first, then the two
// lines.
void Vodorovne(Canvas &canvas, const TOMira &mira, double radek, double od, double po)
{
    Lomena(canvas, mira, {{od, radek}, {po, radek}});
}

void Svisle(Canvas &canvas, const TOMira &mira, double sloupec, double od, double po)
{
    Lomena(canvas, mira, {{sloupec, od}, {sloupec, po}});
}

void Hlavicka(Canvas &canvas, const TOMira &mira, const TUdajeStranek &u)
{
    const auto text = [&](double x, double y, const QString &t) { canvas.textOut(mira.XPalce(x), mira.YPalce(y), t); };
    Pismo(canvas, 12, true);
    text(1, 1, QStringLiteral("Tabulka: 0"));
    Pismo(canvas, 10);
    text(1, 1.4, QStringLiteral("Název lesního hosp. celku:"));
    Pismo(canvas, 10, true);
    text(2.8, 1.4, u.Vypocet.Nazev);
    Pismo(canvas, 14, true);
    // German wins over Osnova, so a unit with both flags set gets the German title; the validity
    // caption below is chosen in the same order.
    text(3, 1.8, u.Nemecky  ? QStringLiteral("FORSTEINRICHTUNGSPLAN")
                 : u.Osnova ? QStringLiteral("LESNÍ HOSPODÁŘSKÁ OSNOVA")
                            : QStringLiteral("LESNÍ HOSPODÁŘSKÝ PLÁN"));
    Pismo(canvas, 10);
    text(1, 2.3, u.Nemecky  ? QStringLiteral("FEP-Gültigkeit:")
                 : u.Osnova ? QStringLiteral("Platnost LHO:")
                            : QStringLiteral("Platnost LHP:"));
    Pismo(canvas, 10, true);
    text(2, 2.3, u.Platnost());
    Pismo(canvas, 10);
    text(1, 2.5, QStringLiteral("Lesní úřad:"));

    // The offices and regions one 8-pt line (×1.2) apart, blank ones left out.
    Pismo(canvas, 8);
    // The line height is measured with the 8-point font just selected, so the font change has to
    // stay ahead of it.
    const int d = platform::text::roundHalfEvenToInt32(1.2 * canvas.textHeight(QStringLiteral("A")));
    // From here the position is kept in device units, because the step `d` is a font height and
    // not a part of an inch.
    int y = mira.YPalce(2.5);
    canvas.textOut(mira.XPalce(2), y, u.Tabulka1.LesUrad);
    for (const QString &urad : {u.Tabulka1.LesUrad1, u.Tabulka1.LesUrad2})
        if (!urad.trimmed().isEmpty()) {
            // `y` moves only for an office that is printed, so it always marks the last one and
            // the region label follows directly below without a gap.
            y += d;
            canvas.textOut(mira.XPalce(2), y, urad);
        }
    Pismo(canvas, 10);
    canvas.textOut(mira.XPalce(1), y + d, QStringLiteral("Lesní oblast:"));
    Pismo(canvas, 8);
    canvas.textOut(mira.XPalce(2), y + d, u.Tabulka1.LesObl);
    if (!u.Tabulka1.LesObl1.trimmed().isEmpty())
        canvas.textOut(mira.XPalce(2), y + 2 * d, u.Tabulka1.LesObl1);
}

void Vlastnictvi(Canvas &canvas, const TOMira &mira, const platform::canvas::ReportRow &cel, int zakladni)
{
    const auto text = [&](double x, double y, const QString &t) { canvas.textOut(mira.XZnaky(x), mira.YRadky(y), t); };
    Pismo(canvas, 10);
    text(55, 27, QStringLiteral("Výměra pozemků určených k plnění funkcí lesa"));
    canvas.textOut(mira.XPalce(1), mira.YRadky(29), QStringLiteral("Druh vlastnictví"));
    // Each pair holds the printed label and the field of the total row that supplies its area.
    const std::pair<const char16_t *, const char16_t *> druhy[] = {
        {u"stát", u"Stat"}, {u"obec", u"Obec"}, {u"jiná právnická osoba", u"Prav_os"}, {u"fyzická osoba", u"Fyz_os"}};
    double radek = 29;
    for (const auto &[popisek, pole] : druhy) {
        Pismo(canvas, 10);
        text(33, radek, QString::fromUtf16(popisek));
        text(76, radek, QStringLiteral("ha"));
        Pismo(canvas, 10, true);
        TextVpravoReal(canvas, mira.XZnaky(74), mira.YRadky(radek), cel.number(pole), "10.2");
        radek += 2;
    }
    PeroZakladni(canvas, zakladni);
    for (const double r : {28.5, 30.5, 32.5, 34.5})
        Vodorovne(canvas, mira, r, 54, 96);
    Svisle(canvas, mira, 75, 28.5, 36.5);
    // The frame is drawn after the thin rules with a pen three times as wide, so it covers their
    // ends.
    canvas.setPenWidth(3 * zakladni);
    Lomena(canvas, mira, {{54, 26.5}, {96, 26.5}, {96, 36.5}, {54, 36.5}, {54, 26.5}});
}

void Souhrn(Canvas &canvas, const TOMira &mira, const platform::canvas::ReportRow &cel, const TMaximalniTezby &tezby,
            int zakladni)
{
    Pismo(canvas, 10, true);
    const int y = mira.YRadky(51);
    // Each value is centred between its column's rules: the first column runs from 11 to 20.5, so
    // its centre is 15.75. Moving a rule below means moving the centre here too. The third and
    // fifth areas are sums of two fields.
    const std::pair<double, double> plochy[] = {
        {15.75, cel.number(u"LesniP")},
        {25.25, cel.number(u"Plocha")},
        {72.75, cel.number(u"Plo_Sku_Pro_40N") + cel.number(u"Plo_Sku_Pror_N")},
        {82.25, cel.number(u"Plo_Pror")},
        {91.5, cel.number(u"Zal_hol") + cel.number(u"Zal_tez")}};
    for (const auto &[sloupec, hodnota] : plochy)
        TextNaStredReal(canvas, mira.XZnaky(sloupec), y, hodnota, "10.2");
    TextNaStredReal(canvas, mira.XZnaky(34.75), y, cel.number(u"Zasoba"), "10.0");
    const std::pair<double, int> tezbyNaSloupcich[] = {{44.25, tezby.ETAT}, {53.75, tezby.ETAT_TO}, {63.25, tezby.ETAT_TV}};
    for (const auto &[sloupec, hodnota] : tezbyNaSloupcich)
        TextNaStredInt(canvas, mira.XZnaky(sloupec), y, hodnota, 10);

    PeroZakladni(canvas, zakladni);
    Vodorovne(canvas, mira, 44, 11, 30);
    Svisle(canvas, mira, 30, 40, 53);
    // The verticals stop at 48 and go on at 50, leaving the unit line between them undivided
    // except at 30 and 68. One "ha" thus serves columns 11 to 30, "m3 b.k." 30 to 68, and the
    // second "ha" 68 to 96.
    for (const double sloupec : {20.5, 58.5}) {
        Svisle(canvas, mira, sloupec, 44, 48);
        Svisle(canvas, mira, sloupec, 50, 53);
    }
    Vodorovne(canvas, mira, 48, 11, 96);
    Vodorovne(canvas, mira, 50, 11, 96);
    for (const double sloupec : {39.5, 77.5, 87.0}) {
        Svisle(canvas, mira, sloupec, 40, 48);
        Svisle(canvas, mira, sloupec, 50, 53);
    }
    Svisle(canvas, mira, 68, 42, 53);
    Svisle(canvas, mira, 96, 40, 53);
    Vodorovne(canvas, mira, 40, 68, 96);
    Vodorovne(canvas, mira, 53, 49, 96);
    Vodorovne(canvas, mira, 44, 49, 68);
    canvas.setPenWidth(3 * zakladni);
    Lomena(canvas, mira, {{49, 48}, {49, 42}, {68, 42}, {68, 40}, {11, 40}, {11, 53}, {49, 53}, {49, 50}});
    // Back to the basic width, otherwise the signature box at the foot would come out in the thick
    // pen.
    PeroZakladni(canvas, zakladni);

    // Czech in both languages.
    struct TPopisek
    {
        const char16_t *text;
        double x, y;
    };
    static constexpr TPopisek popisky[] = {
        {u"Pozemky určené", 12, 41}, {u"k plnění funkcí lesa", 12, 42}, {u"Celkem", 12, 45.4},
        {u"Z toho", 21, 44.3},       {u"porostní", 21, 45.4},           {u"půda", 21, 46.6},
        {u"Zásoba", 31, 43.5},       {u"ha", 20, 48.5},                 {u"m3 b.k.", 46, 48.5},
        {u"ha", 81, 48.5},           {u"Maximální celková výše těžeb", 41, 40.5},
        {u"z toho", 56, 42.5},       {u"mýtní", 52, 45.5},              {u"předmýtní", 59, 45.5},
        {u"Minimální", 69, 41},      {u"plošný", 69, 42},               {u"rozsah", 69, 43},
        {u"výchovy", 69, 44},        {u"do 40 let", 69, 45},            {u"Proře-", 79, 43},
        {u"závky", 79, 44},          {u"Zales-", 89, 43},               {u"nění", 89, 44}};
    Pismo(canvas, 10);
    for (const TPopisek &p : popisky)
        canvas.textOut(mira.XZnaky(p.x), mira.YRadky(p.y), QString::fromUtf16(p.text));

    Lomena(canvas, mira, {{56, 62}, {96, 62}, {96, 65}, {56, 65}, {56, 62}});
    Svisle(canvas, mira, 81, 62, 65);
    canvas.textOut(mira.XZnaky(65), mira.YRadky(60), QStringLiteral("Vyhotovil"));
    canvas.textOut(mira.XZnaky(85), mira.YRadky(60), QStringLiteral("dne"));
}

} // namespace

void KresliTabulku0(Canvas &canvas, const TUdajeStranek &udaje)
{
    Pismo(canvas, 10);
    TOMira mira;
    // The measure comes from the canvas with Arial 10 selected, so the font has to be set before
    // this call.
    mira.NastavPodleCanvasu(canvas);
    mira.NastavOkraje(-0.2, -0.2);
    Hlavicka(canvas, mira, udaje);
    // The row is looked up by its category code and not by position, so the order of rows in the
    // table does not matter.
    const int radekCelkem = udaje.RadekKategorie(QStringLiteral("Cel"));
    const platform::canvas::ReportRow cel(udaje.RadkyTabulky1, radekCelkem);
    // The basic pen width is a tenth of a column in device units; taking the difference of two
    // positions cancels the margin.
    const int zakladni = mira.XZnaky(0.1) - mira.XZnaky(0);
    Vlastnictvi(canvas, mira, cel, zakladni);
    Souhrn(canvas, mira, cel, udaje.Tezby, zakladni);
}

QWidget *NahledTabulky0(RendalContext &kontext, TLHC *lhc)
{
    // The third argument of the drawing callback is the page's angle; it is dropped because this
    // portrait page is drawn unturned.
    return OtevriNahledStranky(kontext, lhc, QStringLiteral("TFRendal0"), TStranaNahledu::NaVysku,
                               [](Canvas &canvas, const TUdajeStranek &udaje, double) { KresliTabulku0(canvas, udaje); });
}
