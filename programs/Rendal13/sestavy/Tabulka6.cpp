// The table 6 report.

#include "programs/Rendal13/sestavy/Tabulka6.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"

#include <QFileInfo>

#include <array>

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::TSestCanvas;

namespace {

const QString NazevSestavy = QStringLiteral("SCRendal6");
const QString Tabulka6 = QStringLiteral("TABULKA6.DB");

// Index 0 only fills the place so that the indexes match the column numbers. Column 9 has no
// values; it is the right edge of the table.
constexpr std::array<double, 10> C = {0, 0.5, 2.3, 3.2, 3.9, 4.6, 5.3, 6.0, 6.7, 7.4}; // c1 to c9
constexpr double Odsazeni = 0.05; // rules stand this far left of a column
constexpr double PrvniRadek = 18;
constexpr double KrokRadku = 1.5;
constexpr double KonecStranky = 74;
// The order is that of columns 3 to 8. The row values and the sums use the same index, so a change
// here must go along with the headings in Hlavicka.
const char *const Plochy[] = {"Porostni_v", "Bezlesi_v", "Jine_poz_v", "Porostni", "Bezlesi", "Jine_poz"};

// What the pages need besides the rows, filled once before pagination and then only read by the
// header and the body.
struct TTabulka6
{
    QString nazevLHC;
    QString platnost;
    std::array<double, 6> soucty{};
};

// Rules of a page: each stands w device units above its line (w the thick
// pen's width), or 2w below it.
class TCary
{
public:
    // Keeps references to the measure and the canvas, so it is made anew in each drawing call. Its
    // methods leave the pen width changed; Hlavicka and Telo save the width first and give it back
    // at the end.
    TCary(TSestCanvas &s, Canvas &c) : m(s.Mira()), mCanvas(c), w(m.Palce(Pero09)) {}

    void Tluste() { mCanvas.setPenWidth(w); }
    void Tenke() { mCanvas.setPenWidth(m.Palce(Pero03)); }
    [[nodiscard]] int Y(double radek, bool podCarou = false) const
    {
        // With w of 9 and a line at 1000, the rule stands at 991, or at 1018 when below the line.
        return podCarou ? m.YRadky(radek) + 2 * w : m.YRadky(radek) - w;
    }
    void Vodorovna(double radek, int od, int po, bool podCarou = false)
    {
        mCanvas.moveTo(m.XPalce(C[od] - Odsazeni), Y(radek, podCarou));
        mCanvas.lineTo(m.XPalce(C[po] - Odsazeni), Y(radek, podCarou));
    }
    void Svisla(int sloupec, double od, double po, bool podCarou = false)
    {
        mCanvas.moveTo(m.XPalce(C[sloupec] - Odsazeni), Y(od, podCarou));
        mCanvas.lineTo(m.XPalce(C[sloupec] - Odsazeni), Y(po, podCarou));
    }
    // The verticals of a row: thick at c1 and c6.
    void SvisleRadku(double y, bool tlusteDelici)
    {
        // Sets the pen for each vertical. The ninth is thin in both cases, so the thin pen is left
        // set.
        for (int k = 1; k <= 9; ++k) {
            (tlusteDelici && (k == 1 || k == 6)) ? Tluste() : Tenke();
            Svisla(k, y, y + KrokRadku);
        }
    }

private:
    const platform::canvas::TOMira &m;
    Canvas &mCanvas;
    int w;
};

void Hlavicka(const TTabulka6 &t, TSestCanvas &s, Canvas &c)
{
    ZacniHlavicku(s, c);
    platform::canvas::TOMira &m = s.Mira();
    // ZacniHlavicku takes the measure from the canvas, so the margins are set after it and before
    // anything is placed.
    m.NastavOkraje(0, 0.3);
    // Inside this helper `t` is the text to draw, not the data of the report.
    const auto text = [&](double x, double radek, const QString &t) { c.textOut(m.XPalce(x), m.YRadky(radek), t); };
    c.setFont({QStringLiteral("Arial"), 12, FontStyle::Bold});
    text(0.5, 6, QStringLiteral("Tabulka 6"));
    text(0.5, 9, t.nazevLHC);
    c.setFontSize(10);
    text(5.9, 9, QStringLiteral("Platnost:"));
    text(6.7, 9, t.platnost);
    const int pero = c.pen().width;
    TCary cary(s, c);
    cary.Tluste();
    cary.Vodorovna(12, 1, 6);
    cary.Tenke();
    cary.Vodorovna(12, 6, 9);
    cary.Vodorovna(13.5, 1, 9);
    cary.Vodorovna(14.5, 3, 9, true);
    cary.Vodorovna(18, 1, 9);
    cary.Tluste();
    cary.Svisla(1, 12, 18);
    cary.Svisla(6, 13.5, 18);
    cary.Tenke();
    cary.Svisla(2, 13.5, 18);
    cary.Svisla(3, 13.5, 18);
    cary.Svisla(9, 12, 18);
    for (const int k : {4, 5, 7, 8}) {
        const int x = m.XPalce(C[k] - Odsazeni);
        c.moveTo(x, cary.Y(14.5, true));
        c.lineTo(x, cary.Y(18, true));
    }
    text(2.8, 12, QStringLiteral("Výčet zaujatých katastrálních území"));
    text(C[4], 13.5, QStringLiteral("Výměra"));
    text(C[7], 13.5, QStringLiteral("Plocha"));
    text(1.2, 15, QStringLiteral("Název"));
    text(2.7, 15, QStringLiteral("Kód"));
    // The same three headings are drawn twice, from column 3 and from column 6.
    for (const int prvni : {3, 6}) {
        text(C[prvni], 15, QStringLiteral("porostní"));
        text(C[prvni], 16.2, QStringLiteral("půda"));
        text(C[prvni + 1], 15.5, QStringLiteral("bezlesí"));
        text(C[prvni + 2], 15, QStringLiteral("jiné"));
        text(C[prvni + 2], 16.2, QStringLiteral("pozemky"));
    }
    c.setPenWidth(pero);
}

// Each value ends 0.1 inch before the next column, which is 0.05 before its rule: the first one
// ends at 3.8 inches, with the rule at 3.85.
void Hodnoty(TSestCanvas &s, Canvas &c, double y, const std::array<double, 6> &plochy)
{
    const platform::canvas::TOMira &m = s.Mira();
    for (int i = 0; i < 6; ++i)
        TextVpravoReal(c, m.XPalce(C[4 + i] - 0.1), m.YRadky(y), plochy[i], "7.2");
}

void Telo(const TTabulka6 &t, TSestCanvas &s, Canvas &c)
{
    const platform::canvas::TOMira &m = s.Mira();
    const int pero = c.pen().width;
    TCary cary(s, c);
    double y = PrvniRadek;
    while (!s.JeKonecRadku()) {
        const platform::canvas::ReportRow r = s.AktualniRadek();
        cary.SvisleRadku(y, true);
        cary.Tenke();
        cary.Vodorovna(y + KrokRadku, 1, 9);
        c.textOut(m.XPalce(C[1]), m.YRadky(y), r.text(u"Nazev"));
        c.textOut(m.XPalce(C[2]), m.YRadky(y), r.text(u"Kod"));
        std::array<double, 6> plochy{};
        for (int i = 0; i < 6; ++i)
            plochy[i] = r.number(QString::fromLatin1(Plochy[i]));
        Hodnoty(s, c, y, plochy);
        s.DalsiRadek();
        y += KrokRadku;
        if (y > KonecStranky)
            break;
    }
    if (s.JeKonecRadku() && y + KrokRadku < KonecStranky) {
        cary.Tluste();
        cary.Vodorovna(y, 1, 6);
        cary.Tenke();
        cary.Vodorovna(y + KrokRadku, 1, 9);
        cary.SvisleRadku(y, false);
        c.textOut(m.XPalce(C[1]), m.YRadky(y), QStringLiteral("Celkem"));
        Hodnoty(s, c, y, t.soucty);
        s.NastavKonecDat();
    }
    c.setPenWidth(pero);
}

} // namespace

// Besides making the report, it stores the validity dates of the computed unit in the context.
std::unique_ptr<TSestCanvas> SestavaTabulky6(RendalContext &kontext)
{
    auto t = std::make_shared<TTabulka6>();
    const THlavickaVypoctu hlavicka = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A6);
    t->nazevLHC = hlavicka.Nazev;
    kontext.PlatnostOd = hlavicka.Od;
    kontext.PlatnostDo = hlavicka.Do;
    t->platnost = hlavicka.Od + u'-' + hlavicka.Do;
    platform::canvas::ReportRows radky = RadkyPracovniTabulky(kontext, Tabulka6, QStringLiteral("Kod"));
    // Summed over all rows before they are moved into the report, so the total does not depend on
    // how the pages break.
    for (int r = 0; r < radky.rowCount(); ++r)
        for (int i = 0; i < 6; ++i)
            t->soucty[i] += platform::canvas::ReportRow(radky, r).number(QString::fromLatin1(Plochy[i]));
    // Both callbacks hold the shared data, which thus live as long as the report does.
    auto sestava = std::make_unique<TSestCanvas>(
        NazevSestavy, std::move(radky), false, [t](TSestCanvas &s, Canvas &c) { Hlavicka(*t, s, c); },
        [t](TSestCanvas &s, Canvas &c) { Telo(*t, s, c); });
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledTabulky6(RendalContext &kontext)
{
    return OtevriSestavu(kontext, NazevSestavy, Tabulka6, QStringLiteral("LHP - Tabulka 6"),
                         [&kontext] { return SestavaTabulky6(kontext); });
}

// Prints without a preview. False means that the work table does not exist and nothing was
// printed.
bool TiskTabulky6(RendalContext &kontext)
{
    if (!QFileInfo::exists(kontext.PracovniSoubor(Tabulka6)))
        return false;
    const std::unique_ptr<TSestCanvas> sestava = SestavaTabulky6(kontext);
    platform::canvas::TPrinter &tiskarna = platform::canvas::Printer();
    Canvas &canvas = tiskarna.GetCanvas();
    // Without rows there is no page to print, so page 1 is made directly at the printer's
    // resolution and its recording is replayed onto the printer's canvas.
    if (sestava->PocetStranek() == 0) // the header and a total of zeros
        sestava->Stranka(1, canvas.pixelsPerInch())->recording().replay(0, canvas);
    else
        (void)sestava->Vykresli(1, sestava->PocetStranek(), canvas, [] {}, [&tiskarna] { tiskarna.NewPage(); });
    return true;
}
