/*
 * Draws a landscape field form and, in the filled variant, writes table rows into it. The builders
 * give a TSestCanvas a page-head and a page-body callback: the head sets up the measure, draws the
 * whole empty form and adds the stand's data, then the body writes up to three rows over it and
 * moves the report on. Both callbacks share the measure, whose origin moves block by block, the
 * canvas font and the report's current row. The head must come first on a page, because the body
 * relies on the measure it prepared.
 */
#include "programs/Hunvald/sestavy/Formular.h"

#include "programs/Hunvald/vypocet/HunvaldDB.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/text/CzechFormat.h"

#include <QRegularExpression>

#include <cmath>
#include <span>

namespace {

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::ReportRow;
using platform::canvas::TOMira;
using platform::canvas::TSestCanvas;

// Must equal the X1 of the first column in both survey tables.
constexpr double X0 = 2.2;
// Heads of 0.51 plus seven rows of 0.16 give 1.63, which is 0.01 more than DalsiBlok, so the
// vertical lines of adjoining blocks overlap rather than leave a gap.
constexpr double VyskaBloku = 1.63;
// Blocks start at 1.5, 3.12 and 4.74. The closing line in Kresli is a literal 1.5 + 3 * 1.62 =
// 6.36 and has to follow any change here.
constexpr double PrvniBlok = 1.5;
constexpr double DalsiBlok = 1.62;

/// A column of the survey part: its edges, its label and the second and
/// third lines under it; `deleni` splits the column below its head.
struct TSloupec
{
    double X1, X2;
    const char *Popisek;
    const char *Druhy = nullptr;
    double YDruhy = 0.18;
    const char *Treti = nullptr;
    // 0 means no split.
    double Deleni = 0;
};

// Each X1 repeats the X2 before it, since KresliBlok draws a column's right edge only. The last X2
// must equal XmaxFormulare, and the fifth column must end where "Dř." begins.
const TSloupec SloupceNormalni[] = {
    {2.2, 2.7, "Skupina"},
    {2.7, 3.1, "LT"},
    {3.1, 3.5, "TT"},
    {3.5, 3.9, "Věk"},
    {3.9, 4.3, "Zakm."},
    {4.3, 4.55, "Dř."},
    {4.55, 4.8, "%"},
    {4.8, 5.3, "Tl./výška", nullptr, 0.18, nullptr, 5.05},
    {5.3, 5.55, "Gen."},
    {5.55, 5.85, "%", "souší"},
    {5.85, 6.55, "Poškození", "Druh  %", 0.18, nullptr, 6.2},
    {6.55, 6.85, "Imise"},
    {6.85, 7.55, "Proř. 1x  2x", "nal.  0   1"},
    {7.55, 8.25, "TV  1x  2x", "nal.  0   1", 0.18, "Pl.   %   m3"},
    {8.25, 9.35, "TOzp. 1 2 3 4 5 6 7", "nal.  0     1", 0.18, "Pl.    %    m3"},
    {9.35, 10.15, "Zal. 1   2   3", "Dř.     %"},
    {10.15, 10.55, "MZD", "%"},
};

const TSloupec SloupceBSL[] = {
    {2.2, 2.7, "Skupina"},
    {2.7, 3.1, "LT"},
    {3.1, 3.5, "TT"},
    {3.5, 4.3, "Plocha strom.", "vrstvy", 0.14},
    {4.3, 5.1, "Zásoba strom.", "vrstvy", 0.14},
    {5.1, 5.35, "Dř."},
    {5.35, 5.6, "%"},
    {5.6, 5.95, "Gen."},
    {5.95, 6.25, "Imise"},
    {6.25, 6.95, "Proř. 1x  2x", "nal.  0   1"},
    {6.95, 7.65, "TV  1x  2x", "nal.  0   1", 0.18, "Pl.   %   m3"},
    {7.65, 8.75, "TOzp. 1 2 3 4 5 6 7", "nal.  0     1", 0.18, "Pl.    %    m3"},
    {8.75, 9.55, "Zal. 1   2   3", "Dř.     %"},
    {9.55, 9.95, "MZD", "%"},
};

/// The left edge of the species column "Dř.".
double HranaDreviny(bool bsl)
{
    // Must match the X1 of "Dř." in both tables: the survey rows start here, and PSK_TEXT has to
    // end before it.
    return bsl ? 5.1 : 4.3;
}

/// The drawing calls of the form in inches from the origin of the measure.
class TKresba
{
public:
    // Canvas and measure are held by reference, so moving the origin of the measure shifts what is
    // drawn next. The pen widths are fixed here from the resolution: 600 pixels per inch give 6
    // and 12.
    TKresba(Canvas &canvas, TOMira &mira)
        : mCanvas(canvas), mMira(mira), mTenke(int(std::lround(canvas.pixelsPerInch() * 0.01))),
          mSilne(int(std::lround(canvas.pixelsPerInch() * 0.02)))
    {
    }

    void Pismo(int body, bool tucne = false)
    {
        mCanvas.setFontName(QStringLiteral("Arial"));
        mCanvas.setFontSize(body);
        mCanvas.setFontStyle(tucne ? platform::canvas::FontStyles(FontStyle::Bold) : platform::canvas::FontStyles());
    }
    void Tenke() { mCanvas.setPenWidth(mTenke); }
    void Silne() { mCanvas.setPenWidth(mSilne); }

    void Cara(double x1, double y1, double x2, double y2)
    {
        mCanvas.moveTo(X(x1), Y(y1));
        mCanvas.lineTo(X(x2), Y(y2));
    }
    void Obdelnik(double x1, double y1, double x2, double y2)
    {
        mCanvas.frameRect(X(x1), Y(y1), X(x2), Y(y2));
    }
    void Text(double x, double y, const QString &text) { mCanvas.textOut(X(x), Y(y), text); }
    void Text(double x, double y, const char *text) { Text(x, y, QString::fromUtf8(text)); }
    /// Right-aligned so that it ends at x.
    void Vpravo(double x, double y, const QString &text)
    {
        platform::canvas::TextVpravo(mCanvas, X(x), Y(y), text);
    }
    /// Trimmed and centred on x.
    void NaStred(double x, double y, const QString &text) { Mezi(x, x, y, text.trimmed()); }
    void NaStred(double x, double y, const char *text) { NaStred(x, y, QString::fromUtf8(text)); }
    // The text is not trimmed here. NaStred trims it and passes x1 = x2, so padding added by Cele
    // does not push a centred number aside.
    void Mezi(double x1, double x2, double y, const QString &text)
    {
        platform::canvas::TextNaStred(mCanvas, X(x1), X(x2), Y(y), text);
    }
    /// The lines of a text from y downwards, stopping before the first
    /// line whose bottom would pass `konec`.
    void Odstavec(double x, double y, double sirka, double konec, const QString &text)
    {
        // Lines are broken and measured in the font set at the moment of the call, so the caller
        // has to choose the font first.
        int shora = Y(y);
        for (const QString &radek : RozdelText(mCanvas, text, mMira.Palce(sirka))) {
            const int vyska = mCanvas.textHeight(radek);
            if (shora + vyska > Y(konec))
                break;
            mCanvas.textOut(X(x), shora, radek);
            shora += vyska;
        }
    }

    [[nodiscard]] Canvas &Platno() { return mCanvas; }
    [[nodiscard]] TOMira &Mira() { return mMira; }

private:
    [[nodiscard]] int X(double x) const { return mMira.XPalce(x); }
    [[nodiscard]] int Y(double y) const { return mMira.YPalce(y); }

    Canvas &mCanvas;
    TOMira &mMira;
    int mTenke;
    int mSilne;
};

void KresliHlavuFormulare(TKresba &k, bool bsl)
{
    const double xmax = XmaxFormulare(bsl);
    k.Pismo(10, true);
    k.Text(0.2, 0, "LHC");
    k.Pismo(9);
    k.Text(0.05, 0.22, "Odd");
    k.Text(0.7, 0.22, "Díl");
    k.Text(1.2, 0.22, "Por");
    k.Text(0.05, 0.4, "Plocha dílce:");
    k.Tenke();
    k.Obdelnik(0, 0.2, 1.75, 0.55);
    k.Cara(0, 0.2, 0, 1.5);
    k.Cara(0, 1.5, 1.75, 1.5);
    k.Silne();
    k.Cara(1.75, 0.2, xmax, 0.2);
    k.Cara(1.75, 0.55, xmax, 0.55);
    k.Cara(1.75, 0.2, 1.75, 0.55);
    k.Pismo(9, true);
    k.Tenke();
    for (const double x : {3.0, 4.3, 5.4, 6.3, 7.3, 8.2})
        k.Cara(x, 0.2, x, 0.55);
    struct TPopisek
    {
        double X;
        const char *Text;
    };
    const TPopisek popisky[] = {{1.8, "Oddělení"}, {3.05, "Dílec"},  {4.35, "Porost"},     {5.45, "Kategorie"},
                                {6.35, bsl ? "TVL" : "Les.oblast"}, {7.35, "Pásmo"}, {8.25, "Zvl.status"}};
    for (const TPopisek &p : popisky)
        k.Text(p.X, 0.22, p.Text);
    k.Silne();
    k.Cara(xmax, 0.2, xmax, 0.55);
    k.Tenke();
    // In the BSL variant the stand's text runs across the whole sheet, so the label and the
    // divider at 1.75 are left out.
    if (!bsl) {
        k.Text(1.8, 0.57, "Text k porostu");
        k.Cara(1.75, 0.55, 1.75, 1.5);
    }
    k.Cara(xmax, 0.55, xmax, 1.5);
}

/// One block at the origin of the measure.
void KresliBlok(TKresba &k, bool bsl)
{
    const double xmax = XmaxFormulare(bsl);
    k.Tenke();
    k.Pismo(8);
    // The plan's data.
    for (const double y : {0.0, 0.35})
        k.Cara(0, y, X0, y);
    // These lines run from 0.51 to 1.47; the bottom of the block at 1.63 is closed by the next
    // block's top line or by the closing line of the form.
    for (int i = 1; i <= 7; ++i)
        k.Cara(0, 0.35 + 0.16 * i, X0, 0.35 + 0.16 * i);
    for (const double x : {0.0, X0, 0.85})
        k.Cara(x, 0, x, VyskaBloku);
    // These edges stop at 0.35 because the row below, with area and stock per hectare, is divided
    // at 0.85 alone.
    for (const double x : {0.4, 0.65, 1.15, 1.67})
        k.Cara(x, 0, x, 0.35);
    for (const double x : {0.2, 0.4, 0.65, 1.15, 1.67, 1.85})
        k.Cara(x, 0.51, x, VyskaBloku);
    // Starts below the head, since "Pošk." covers two values, POSKOZ_D_ and POSKOZ_R_.
    k.Cara(2.02, 0.67, 2.02, VyskaBloku);
    struct TPopisek
    {
        double X, Y;
        const char *Text;
    };
    const TPopisek naStred[] = {
        {0.2, 0.02, "Sk."},   {0.52, 0.02, "Věk"},  {0.75, 0.02, "LT"},         {1.0, 0.02, "Zakm"},
        {1.42, 0.02, "Celk.zás."}, {1.9, 0.02, "TT"}, {0.1, 0.52, "Dř."},        {0.3, 0.52, "%"},
        {0.52, 0.52, "Tl."},  {0.75, 0.52, "V"},    {1.0, 0.52, "Bon."},        {1.42, 0.52, "Skut.zás."},
        {1.77, 0.52, "Ex."},  {2.05, 0.52, "Pošk."},
    };
    for (const TPopisek &p : naStred)
        k.NaStred(p.X, p.Y, p.Text);
    k.Text(0.05, 0.36, "Plocha");
    k.Text(1.0, 0.36, "Zás/ha");
    // The new survey.
    int poradi = 0;
    // The tables differ in length, so both are wrapped in spans to give the conditional a single
    // type.
    for (const TSloupec &s : bsl ? std::span<const TSloupec>(SloupceBSL) : std::span<const TSloupec>(SloupceNormalni)) {
        k.Mezi(s.X1, s.X2, 0.02, QString::fromUtf8(s.Popisek));
        if (s.Druhy)
            k.Mezi(s.X1, s.X2, s.YDruhy, QString::fromUtf8(s.Druhy));
        if (s.Treti)
            k.Mezi(s.X1, s.X2, 0.34, QString::fromUtf8(s.Treti));
        // The first four edges stop under the heads, which leaves one open field below the first
        // five columns for PSK_TEXT. The fifth edge, at 4.3 or 5.1, closes that field at full
        // height.
        k.Cara(s.X2, 0, s.X2, poradi++ < 4 ? 0.51 : VyskaBloku);
        if (s.Deleni > 0)
            k.Cara(s.Deleni, 0.51, s.Deleni, VyskaBloku);
    }
    k.Silne();
    k.Obdelnik(X0, 0, xmax, 0.51);
    k.Tenke();
    for (int i = 1; i <= 7; ++i)
        k.Cara(HranaDreviny(bsl), 0.51 + 0.16 * i, xmax, 0.51 + 0.16 * i);
    if (!bsl) {
        k.Pismo(8, true);
        k.Text(2.3, 1.25, "DTO:");
        k.Text(2.3, 1.4, "NMD:");
    }
}

void Kresli(TKresba &k, bool bsl)
{
    KresliHlavuFormulare(k, bsl);
    TOMira &mira = k.Mira();
    // The head above is drawn with the origin the caller left, which therefore has to be at the
    // margin.
    mira.NastavPocatek(0, PrvniBlok);
    for (int blok = 0; blok < 3; ++blok) {
        KresliBlok(k, bsl);
        mira.PosunPocatek(0, DalsiBlok);
    }
    mira.NastavPocatek(0, 0);
    k.Tenke();
    k.Cara(0, 6.36, XmaxFormulare(bsl), 6.36);
}

/// A whole number padded to `sirka` characters (printf's %nd).
QString Cele(const ReportRow &radek, const char *pole, int sirka)
{
    // Halves round away from zero, and a number longer than `sirka` is kept whole: 12.5 at width 3
    // becomes " 13".
    return QString::number(qint64(std::llround(radek.number(QString::fromLatin1(pole))))).rightJustified(sirka);
}

/// A number with `mist` decimals padded to `sirka` characters (%n.mf).
QString Realne(double cislo, int sirka, int mist)
{
    return platform::text::formatNumber(cislo, mist).rightJustified(sirka);
}

QString Pole(const ReportRow &radek, const QString &pole)
{
    return radek.text(pole);
}

/// One form line in the block at the origin of the measure.
void KresliRadek(TKresba &k, const ReportRow &radek, bool bsl)
{
    Canvas &canvas = k.Platno();
    // KresliBloky sets 9 before its first block and a drawn row leaves 8 behind, so designation
    // and age are in 9 in the first drawn row and in 8 in those after it.
    const int velikost = canvas.font().size;
    k.Pismo(8);
    // The text ends at 1.25, where the normal variant has its "DTO:" label.
    k.Odstavec(X0 + 0.05, 0.52, HranaDreviny(bsl) - X0 - 0.1, 1.25, Pole(radek, QStringLiteral("PSK_TEXT")));
    canvas.setFontSize(velikost);
    // The designation and the age keep the size in force when the block began.
    k.NaStred(0.2, 0.18, Pole(radek, QStringLiteral("PSK")));
    k.NaStred(0.53, 0.18, Cele(radek, "VEK", 3));
    canvas.setFontSize(8);
    k.NaStred(0.76, 0.18, Pole(radek, QStringLiteral("LT")));
    canvas.setFontSize(9);
    k.NaStred(1.0, 0.18, Cele(radek, "ZAKM", 2));
    const double zasoba = radek.number(u"ZASOBA");
    k.Vpravo(1.6, 0.18, Realne(zasoba, 7, 0));
    k.NaStred(1.9, 0.18, Cele(radek, "TT", 2));
    canvas.setFontSize(8);
    const double plocha = radek.number(u"PSK_P");
    k.Vpravo(0.75, 0.36, Realne(plocha, 7, 2));
    // A zero area yields 0 instead of a division by zero; a stock of 120 on 0.8 gives 150.
    k.NaStred(1.9, 0.36, Realne(plocha > 0 ? zasoba / plocha : 0, 7, 2));
    // Slot n has a fixed row: n = 1 is written at 0.68, just under the line at 0.67, and n = 6 at
    // 1.48, the last row inside the block. A slot without a species leaves its row blank and the
    // later ones stay in place.
    for (int n = 1; n <= PocetSlotu; ++n) {
        const auto slot = [n](const char *pole) { return QString::fromLatin1(pole) + QString::number(n); };
        const QString drevina = Pole(radek, slot("DR_ZKR_")).trimmed();
        if (drevina.isEmpty())
            continue;
        const double y = 0.52 + 0.16 * n;
        // The temporary byte array lives until the full expression ends, so the pointer stays
        // valid throughout the call of Cele.
        const auto cele = [&](const char *pole, int sirka) {
            return Cele(radek, slot(pole).toLatin1().constData(), sirka);
        };
        k.NaStred(0.1, y, drevina);
        k.Vpravo(0.36, y, cele("ZAST_", 3));
        k.NaStred(0.51, y, cele("TLOUSTKA_", 3));
        k.NaStred(0.75, y, cele("VYSKA_", 3));
        k.NaStred(1.0, y, cele("BON_A_", 3));
        k.Vpravo(1.6, y, cele("DR_ZAS_CEL_", 7));
        k.NaStred(1.75, y, Pole(radek, slot("EXHALACE_")));
        k.NaStred(1.93, y, cele("POSKOZ_D_", 3));
        k.NaStred(2.1, y, cele("POSKOZ_R_", 3));
    }
}

/// The measure of a page: the canvas's resolution, margins of 0.4 in.
void NastavMiru(TOMira &mira, Canvas &canvas)
{
    // Starting from a new measure drops an origin left by earlier drawing.
    mira = TOMira();
    mira.NastavPodleCanvasu(canvas);
    mira.NastavOkraje(0.4, 0.4);
}

} // namespace

double XmaxFormulare(bool bsl)
{
    // Must equal the last X2 of the matching column table.
    return bsl ? 9.95 : 10.55;
}

QStringList RozdelText(const Canvas &canvas, const QString &text, int sirka)
{
    static const QRegularExpression oddelovace(QStringLiteral("[ \\r\\n]"));
    // Empty parts are kept, as between the two characters of a CR LF pair, and skipped when the
    // lines are built.
    QStringList slova = text.split(oddelovace);
    static const QRegularExpression predlozka(QStringLiteral("^[KSVZksvz]$"));
    for (qsizetype i = 0; i + 1 < slova.size(); ++i)
        if (predlozka.match(slova.at(i)).hasMatch()) {
            // The joined pair moves into the later slot and the earlier one is emptied: "roste",
            // "v", "lese" becomes "roste", "", "v lese". A one-letter word at the very end has no
            // follower and stays alone.
            slova[i + 1] = slova.at(i) + u' ' + slova.at(i + 1);
            slova[i].clear();
        }
    QStringList radky;
    QString radek;
    for (const QString &slovo : std::as_const(slova)) {
        if (slovo.isEmpty())
            continue;
        // The first word of a line is taken without measuring, so a word wider than `sirka` gets a
        // line of its own and is not cut.
        if (radek.isEmpty())
            radek = slovo;
        else if (canvas.textWidth(radek + slovo) < sirka)
            radek += u' ' + slovo;
        else {
            radky.append(radek);
            radek = slovo;
        }
    }
    if (!radek.isEmpty())
        radky.append(radek);
    return radky;
}

void KresliFormular(Canvas &canvas, TOMira &mira, bool bsl)
{
    TKresba k(canvas, mira);
    Kresli(k, bsl);
}

void KresliHlavickuStrany(TSestCanvas &sestava, Canvas &canvas, bool bsl)
{
    TOMira &mira = sestava.Mira();
    // KresliBloky does not set the measure itself and uses what is prepared here.
    NastavMiru(mira, canvas);
    TKresba k(canvas, mira);
    Kresli(k, bsl);
    // Past the last row the sheet stays blank. Otherwise the row is read without moving on, so the
    // head shows the stand of the first of the page's three rows.
    if (sestava.JeKonecRadku())
        return;
    const ReportRow radek = sestava.AktualniRadek();
    k.Pismo(10, true);
    k.Text(0.8, 0, Pole(radek, QStringLiteral("LHCNaz")));
    k.Pismo(9);
    k.Vpravo(0.6, 0.22, Cele(radek, "ODD", 3));
    k.Text(1.0, 0.22, Pole(radek, QStringLiteral("DIL")));
    k.Text(1.5, 0.22, Pole(radek, QStringLiteral("POR")));
    k.Vpravo(1.4, 0.4, Realne(radek.number(u"DIL_P"), 8, 2));
    k.Pismo(8);
    // Stops at 1.5, where the first block begins.
    k.Odstavec(0.05, 0.6, bsl ? 9.95 : 1.6, 1.5, Pole(radek, QStringLiteral("POR_TEXT")));
}

void KresliBloky(TSestCanvas &sestava, Canvas &canvas, bool bsl)
{
    TOMira &mira = sestava.Mira();
    TKresba k(canvas, mira);
    canvas.setFontSize(9);
    mira.NastavPocatek(0, PrvniBlok);
    // A filler row uses up a block too, so a stand's rows must come in multiples of three for the
    // next stand to open a new page.
    for (int blok = 0; blok < 3 && !sestava.JeKonecRadku(); ++blok) {
        const ReportRow radek = sestava.AktualniRadek();
        if (!Pole(radek, QStringLiteral("PSK")).trimmed().isEmpty())
            KresliRadek(k, radek, bsl);
        sestava.DalsiRadek();
        mira.PosunPocatek(0, DalsiBlok);
    }
    mira.NastavPocatek(0, 0);
    // Checked after the rows are taken, so the page that uses the last row reports the end, even
    // when its three blocks are full.
    if (sestava.JeKonecRadku())
        sestava.NastavKonecDat();
}

platform::canvas::ReportRows RadkyFormulare(platform::data::Database &tabulky)
{
    const std::unique_ptr<platform::data::Table> tabulka = tabulky.openTable(SouborHunvald);
    // The same name list heads the rows and selects the columns, which keeps values and names in
    // step.
    QStringList pole;
    for (const platform::data::FieldDef &f : tabulka->fields())
        pole.append(f.name);
    return {pole, platform::data::select(*tabulka, pole, {}, {})};
}

std::unique_ptr<TSestCanvas> VyplnenyFormular(platform::canvas::ReportRows radky, bool bsl)
{
    // The callbacks copy `bsl` because the report outlives this call.
    auto sestava = std::make_unique<TSestCanvas>(
        NazevVyplnenehoFormulare, std::move(radky), true,
        [bsl](TSestCanvas &s, Canvas &c) { KresliHlavickuStrany(s, c, bsl); },
        [bsl](TSestCanvas &s, Canvas &c) { KresliBloky(s, c, bsl); });
    sestava->Strankuj();
    return sestava;
}

std::unique_ptr<TSestCanvas> PrazdnyFormular(bool bsl)
{
    // One row, so that the report has its one page.
    auto sestava = std::make_unique<TSestCanvas>(
        NazevPrazdnehoFormulare, platform::canvas::ReportRows({}, {QVariantList{}}), true,
        [bsl](TSestCanvas &s, Canvas &c) {
            // KresliHlavickuStrany would not do here: the single row counts as a current row, and
            // its fields would be looked up although it has none.
            NastavMiru(s.Mira(), c);
            KresliFormular(c, s.Mira(), bsl);
        },
        [](TSestCanvas &s, Canvas &) {
            // Nothing is drawn in the body; stepping past the row and reporting the end finishes
            // the report after one page.
            s.DalsiRadek();
            s.NastavKonecDat();
        });
    sestava->Strankuj();
    return sestava;
}
