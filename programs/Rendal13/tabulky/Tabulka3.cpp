/*
 * Draws the species table as pages A to D and hands them to a preview window or to the printer.
 * For one page KresliTabulku3 builds a TList3, whose Kresli opens the sheet, draws the heading and
 * walks the data rows, asking Strankuj for room before each row it draws. PocetDrevin sizes the
 * preview pictures and tells RadekZakladu which rows come last, so its row filter has to match the
 * one in Kresli. Printing passes a callback that starts a new printer page, while the preview
 * passes none and gets one tall picture.
 */
#include "programs/Rendal13/tabulky/Tabulka3.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/stranky/OknoTabulky.h"
#include "programs/Rendal13/tabulky/NahledTabulky.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"

using platform::canvas::Canvas;
using platform::canvas::ReportRow;

namespace {

using P = TPeroTabulky;
using S = TStranaTabulky3;

// A page of table 3 being drawn: its measure, the rows on the current
// printed page and the paging.
class TList3
{
public:
    // Keeps references to the canvas, the data and the callback, so it must not outlive the call
    // that made it. mK is built from mMira, which therefore has to stay declared ahead of it.
    TList3(Canvas &canvas, const TUdajeTabulky &udaje, S strana, const TNovaStrana &novaStrana)
        : mCanvas(canvas), mUdaje(udaje), mStrana(strana), mNovaStrana(novaStrana), mK(canvas, mMira)
    {
    }

    void Kresli();

private:
    [[nodiscard]] bool Plochy() const { return mStrana == S::A || mStrana == S::B; }
    // Used as a number: with 9 * P3b() added, columns 1 to 9 stand for 1 to 9 on page A and for 10
    // to 18 on page B, where 18 is the total. It also makes page B one unit wider.
    [[nodiscard]] int P3b() const { return mStrana == S::B ? 1 : 0; }
    [[nodiscard]] double Pravy() const { return Plochy() ? 77 + P3b() : 64; }
    // Top edge of row k, counted from 1, at two units per row: row 1 starts at 10.5, the lower
    // edge of the heading, and row 2 at 12.5.
    [[nodiscard]] double Y(int k) const { return 2 * k + 8.5; }

    void Zacni();
    void Hlavicka();
    void HlavickaPloch();
    void HlavickaZakladu();
    void Stitek(int strana);
    [[nodiscard]] bool VejdeSe(int k);
    void Strankuj();
    void UzavriList();
    void NazevDreviny(const ReportRow &radek);
    void RadekPloch(const ReportRow &radek);
    void RadekZakladu(const ReportRow &radek, double plocha, int j, int n, double holina);

    Canvas &mCanvas;
    const TUdajeTabulky &mUdaje;
    S mStrana;
    const TNovaStrana &mNovaStrana;
    TMiraStranky mMira;
    TKresleniTabulky mK;
    // Includes the row being drawn: Kresli raises it before calling the row methods, which take
    // their height from it.
    int mNaListu = 0;
    int mList = 1;
};

void TList3::Zacni()
{
    const QRect plocha = mCanvas.clipRect();
    mCanvas.fillRect(plocha.left(), plocha.top(), plocha.right() + 1, plocha.bottom() + 1);
    ZacniStranku(mCanvas, mMira, 0.75, 1.0);
    // Has to follow ZacniStranku, which works on the same measure. ListyTabulky3 applies the same
    // 0.8 to the height of the picture.
    if (mUdaje.Podrobne)
        mMira.JednotkaRadku *= 0.8;
}

void TList3::Hlavicka()
{
    const bool de = mUdaje.Nemecky;
    // Indexed by the enum value, so TStranaTabulky3 must keep the order A, B, C, D.
    static const QString pismena[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                      QStringLiteral("d")};
    QString nazev;
    if (Plochy())
        nazev = de ? QStringLiteral("Bestandesfläche nach den Holzarten und Altesstufen")
                   : QStringLiteral("Porostní plocha podle dřevin a věkových stupňů");
    else
        nazev = de ? QStringLiteral("Bestandesfläche nach den Holzarten") : QStringLiteral("Základní údaje podle dřevin");
    NadpisTabulky(mK, mUdaje, 0.5, 0, QStringLiteral("3") + pismena[int(mStrana)], nazev);
    if (mUdaje.Hlavicka.VybernyLes && !de) {
        PismoArial(mCanvas, 12, true);
        mK.Text(60, 2, mStrana == S::D ? QStringLiteral("výběrný les") : QStringLiteral("pasečný les"));
    }
    if (Plochy())
        HlavickaPloch();
    else
        HlavickaZakladu();
}

void TList3::HlavickaPloch()
{
    const bool de = mUdaje.Nemecky;
    const int p = P3b();
    mK.Cara(0, 4.5, 14.5, 10.5);
    PismoArial(mCanvas, 10, true);
    mK.Text(0.5, 9, de ? QStringLiteral("Holzart") : QStringLiteral("Dřevina"));
    mK.Text(5.5, 4.8, de ? QStringLiteral("Altes-") : QStringLiteral("Věkový"));
    mK.Text(6.5, 6, de ? QStringLiteral("stufe") : QStringLiteral("stupeň"));
    for (int i = 1; i <= 9; ++i) {
        if (i + 9 * p < 18) {
            mK.Text(7 * i + 8.5, 6, FormatInt(i + 9 * p, 4));
        } else if (de) {
            PismoArial(mCanvas, 8, true);
            mK.Text(7 * i + 7, 6, QStringLiteral("Zusammen"));
            PismoArial(mCanvas, 10, true);
        } else {
            mK.Text(7 * i + 7.5, 6, QStringLiteral("Celkem"));
        }
    }
    mK.Text(45.5, 9, QStringLiteral("ha"));
    // Starts at 0 for the left edge of the first column. The shift moves just the right edge of
    // the total, so on page B the lines run 14, 21 and so on to 70, then 78.
    for (int i = 0; i <= 9; ++i) {
        const int s = i + 9 * p >= 18 ? 1 : 0;
        mK.Cara(7 * i + 14 + s, 4.5, 7 * i + 14 + s, 8.5);
    }
    mK.Cara(14, 8.5, 14, 10.5);
    mK.Cara(14, 8.5, 77 + p, 8.5);
    mK.Pero(P::Pero2);
    // Open at the bottom, as the rows continue the sides and UzavriList draws the closing line.
    mK.Lomena({{0, 10.5}, {0, 4.5}, {77.0 + p, 4.5}, {77.0 + p, 10.5}});
    mK.Pero(P::Normalni);
}

void TList3::HlavickaZakladu()
{
    const bool de = mUdaje.Nemecky;
    PismoArial(mCanvas, 8);
    const std::pair<double, const char *> cisla[] = {{18.5, "1"}, {29.5, "2"}, {39.5, "3"}, {49.5, "4"}, {59.5, "5"}};
    for (const auto &[x, cislo] : cisla)
        mK.Text(x, 9, QString::fromLatin1(cislo));
    PismoArial(mCanvas, 10, true);
    mK.Text(2.5, 7, de ? QStringLiteral("Holzart") : QStringLiteral("Dřevina"));
    mK.Text(15.5, 5, de ? QStringLiteral("Bonität") : QStringLiteral("bonita"));
    mK.Text(32.5, 5, de ? QStringLiteral("Vorrat") : QStringLiteral("zásoba"));
    mK.Text(52.5, 5, de ? QStringLiteral("Fläche") : QStringLiteral("plocha"));
    if (de)
        mK.Text(24.5, 7, QStringLiteral("m3 rindenlos"));
    else
        mK.Text(26.5, 7, QStringLiteral("m3 b.k."));
    mK.Text(39.5, 7, QStringLiteral("%"));
    mK.Text(48.5, 7, QStringLiteral("ha"));
    mK.Text(59.5, 7, QStringLiteral("%"));
    mK.Pero(P::Pero2);
    mK.Lomena({{0, 10.5}, {0, 4.5}, {64, 4.5}, {64, 10.5}});
    mK.Pero(P::Tluste04);
    mK.Cara(36, 6.5, 36, 10.5);
    mK.Lomena({{14, 10.5}, {14, 4.5}, {36, 4.5}});
    mK.Pero(P::Normalni);
    for (const double y : {6.5, 8.5})
        mK.Cara(14, y, 64, y);
    for (const double x : {14, 24, 44})
        mK.Cara(x, 4.5, x, 10.5);
    mK.Cara(56, 6.5, 56, 10.5);
}

void TList3::Stitek(int strana)
{
    PismoArial(mCanvas, 10);
    mK.Text(65.5, 2, QStringLiteral("List %1").arg(strana));
}

void TList3::UzavriList()
{
    // Lower edge of the last row: after 5 rows Y(5) is 18.5 and the line lies at 20.5. Without
    // rows it falls on the heading's lower edge, 10.5.
    const double y = Y(mNaListu) + 2;
    mK.Pero(P::Pero2);
    mK.Cara(0, y, Pravy(), y);
    if (!Plochy()) {
        mK.Pero(P::Tluste04);
        mK.Cara(14, y, 36, y);
    }
    mK.Pero(P::Normalni);
}

// Whether row k ends above the sheet's bottom margin of half an inch: the
// rows per page of Rendal.ini (38 by default) are more than an A4 sheet
// holds in the measuring font.
bool TList3::VejdeSe(int k)
{
    return mMira.YRadky(Y(k) + 2) <= mCanvas.clipRect().height() - qRound(0.5 * mMira.PPI);
}

// A full printed page closes and the next one starts with the heading and
// its label; the area pages label none with selection forest, whose heading
// names the forest instead.
void TList3::Strankuj()
{
    // Runs before the row is counted, so mNaListu + 1 is the row to come. With a limit of 38, and
    // if the sheet holds them, the break comes when row 39 is due; a table of exactly 38 rows
    // leaves no empty page behind it.
    if (!mNovaStrana || (mNaListu < mUdaje.Hlavicka.RadkuNaStranceA3 && VejdeSe(mNaListu + 1)))
        return;
    const bool stitky = !Plochy() || !mUdaje.Hlavicka.VybernyLes;
    // The closing line and the label belong to the page being left, so both come before the
    // callback; UzavriList also needs mNaListu before it is reset.
    UzavriList();
    // The first page gets its number once a second one turns out to be needed; a table that fits
    // one page stays unlabelled.
    if (mList == 1 && stitky)
        Stitek(1);
    mNovaStrana();
    Zacni();
    Hlavicka();
    ++mList;
    if (stitky)
        Stitek(mList);
    mNaListu = 0;
}

void TList3::NazevDreviny(const ReportRow &radek)
{
    if (mUdaje.Podrobne)
        PismoArial(mCanvas, 8);
    else
        PismoArial(mCanvas, 10, true);
    mK.Text(0.5, Y(mNaListu) + 0.5, radek.text(u"Drevina").trimmed());
}

void TList3::RadekPloch(const ReportRow &radek)
{
    const int p = P3b();
    const double y = Y(mNaListu);
    mK.Pero(P::Normalni);
    mK.Cara(0, y, 77 + p, y);
    if (!mUdaje.Podrobne) {
        PismoArial(mCanvas, 8);
        mK.Text(11.5, y + 0.5, FormatInt(int(radek.number(u"CDr")), 2));
        mK.Cara(11, y, 11, y + 2);
    }
    NazevDreviny(radek);
    mK.Cara(14, y, 14, y + 2);
    PismoArial(mCanvas, 10, true);
    for (int i = 1; i <= 9; ++i) {
        const int a = i + 9 * p;
        const int s = a >= 18 ? 1 : 0;
        // The fields run from VS01 to VS17, the degree padded to two digits, so degree 7 reads
        // VS07; column 18 reads Celk.
        const double hodnota =
            radek.number(a >= 18 ? QStringLiteral("Celk") : QStringLiteral("VS%1").arg(a, 2, 10, QLatin1Char('0')));
        if (hodnota > 0)
            mK.TextVpravo(7 * i + 13.5 + s, y + 0.5, FormatReal(hodnota, "9.2"));
        mK.Cara(7 * i + 14 + s, y, 7 * i + 14 + s, y + 2);
    }
    mK.Pero(P::Pero2);
    mK.Cara(0, y, 0, y + 2);
    mK.Cara(77 + p, y, 77 + p, y + 2);
    mK.Pero(P::Normalni);
}

// j numbers the drawn rows from 1 and runs on across printed pages, n is how many will be drawn,
// and holina comes from the first data row, not from `radek`.
void TList3::RadekZakladu(const ReportRow &radek, double plocha, int j, int n, double holina)
{
    const bool d = mStrana == S::D;
    const double y = Y(mNaListu);
    const int cdr = int(radek.number(u"CDr"));
    PismoArial(mCanvas, 8);
    mK.Pero(P::Normalni);
    mK.Cara(0, y, 64, y);
    mK.Pero(P::Pero2);
    mK.Cara(0, y, 0, y + 2);
    mK.Cara(64, y, 64, y + 2);
    mK.Pero(P::Tluste04);
    mK.Cara(14, y, 14, y + 2);
    mK.Cara(36, y, 36, y + 2);
    mK.Pero(P::Normalni);
    mK.Cara(14, y, 14, y + 2);
    // Code 99 is the clear-cut row: its label and area run across the columns, so the inner lines
    // are left out.
    if (cdr != 99)
        for (const double x : {24, 44, 56})
            mK.Cara(x, y, x, y + 2);
    if (!mUdaje.Podrobne) {
        mK.Cara(11, y, 11, y + 2);
        mK.Text(11.5, y + 0.5, FormatInt(cdr, 2));
    }
    // The last drawn row shows no name and values, the one before it no
    // site class.
    if (j < n) {
        NazevDreviny(radek);
        PismoArial(mCanvas, 10, true);
        const double bonita = radek.number(d ? u"Bonita_vyb" : u"Bonita");
        // With n = 12 the site class stops after row 10, the name and the values after row 11, and
        // row 12 shows none of them.
        if (j < n - 1 && bonita > 0)
            mK.TextVpravo(21.5, y + 0.5, FormatReal(bonita, "6.2"));
        const double zasoba = radek.number(d ? u"Zasoba_vyb" : u"Zasoba");
        if (zasoba > 0) {
            mK.TextVpravo(33.5, y + 0.5, FormatReal(zasoba, "10.0"));
            mK.TextVpravo(42.5, y + 0.5, FormatReal(radek.number(d ? u"ZasProc_vyb" : u"ZasProc"), "7.2"));
        }
        mK.TextVpravo(53.5, y + 0.5, FormatReal(plocha, "10.2"));
        mK.TextVpravo(62.5, y + 0.5, FormatReal(radek.number(d ? u"PloProc_vyb" : u"PloProc"), "7.2"));
    }
    if (cdr == 99) {
        if (mUdaje.Podrobne)
            PismoArial(mCanvas, 8);
        mK.Text(0.5, y + 0.5, mUdaje.Nemecky ? QStringLiteral("Blösse[ha]") : QStringLiteral("Holina[ha]"));
        PismoArial(mCanvas, 10, true);
        mK.Text(20.5, y + 0.5, FormatReal(holina, "9.2"));
    }
}

void TList3::Kresli()
{
    Zacni();
    Hlavicka();
    const platform::canvas::ReportRows &radky = mUdaje.Radky;
    if (Plochy())
        PismoArial(mCanvas, 10, true);
    const bool d = mStrana == S::D;
    const TPocetDrevin pocet = PocetDrevin(mUdaje);
    // Page D draws every row after the first, the other pages those with a stand area. n follows
    // the same rule, so the last row drawn has j equal to n.
    const int n = d ? pocet.Vsech : pocet.SPlochou;
    // Row 0 carries the clear-cut area and is not drawn, hence the loop from 1. Without data the
    // page is just the heading and its closing line.
    const double holina = radky.rowCount() > 0 ? ReportRow(radky, 0).number(d ? u"Holina_vyb" : u"Holina") : 0;
    int j = 0;
    for (int i = 1; i < radky.rowCount(); ++i) {
        const ReportRow radek(radky, i);
        const double plocha = radek.number(!Plochy() && d ? u"Plocha_vyb" : u"Celk");
        if (plocha <= 0 && !d)
            continue;
        Strankuj();
        // Comes after Strankuj, which may have reset the count: the row then becomes row 1 of the
        // new page.
        ++mNaListu;
        if (Plochy())
            RadekPloch(radek);
        else
            RadekZakladu(radek, plocha, ++j, n, holina);
    }
    UzavriList();
    NastavPismoMiry(mCanvas);
}

} // namespace

TPocetDrevin PocetDrevin(const TUdajeTabulky &udaje)
{
    // Skips row 0 as Kresli does. With 13 data rows, 9 of the last 12 having an area, Vsech is 12
    // and SPlochou 9.
    TPocetDrevin pocet{0, 0};
    for (int i = 1; i < udaje.Radky.rowCount(); ++i) {
        ++pocet.Vsech;
        if (ReportRow(udaje.Radky, i).number(u"Celk") > 0)
            ++pocet.SPlochou;
    }
    pocet.SPlochou = std::max(pocet.SPlochou, 1);
    pocet.Vsech = std::max(pocet.Vsech, 1);
    return pocet;
}

void KresliTabulku3(Canvas &canvas, const TUdajeTabulky &udaje, TStranaTabulky3 strana, const TNovaStrana &novaStrana)
{
    TList3(canvas, udaje, strana, novaStrana).Kresli();
}

namespace {

QList<TListNahledu> ListyTabulky3(const TUdajeTabulky &udaje)
{
    // The picture grows with the rows, as the preview does not break.
    const double radek = 13 * (udaje.Podrobne ? 0.8 : 1.0);
    const TPocetDrevin pocet = PocetDrevin(udaje);
    // Two units per row and 12 for the heading and the closing line, plus three quarters of an
    // inch: 10 rows take 32 * 13 = 416 pixels before that addition, 333 in the detailed list.
    const auto velikost = [&](int n) {
        return QSize(qRound(8.25 * PpiNahledu), qRound((2 * n + 12) * radek) + qRound(0.75 * PpiNahledu));
    };
    // The drawing function holds its own copy of the data, as it can be called after this function
    // has returned.
    const auto list = [&](const QString &popisek, S strana, int n) {
        return TListNahledu{popisek, velikost(n), [udaje, strana](Canvas &c) { KresliTabulku3(c, udaje, strana); }};
    };
    // Kept in enum order, since the print function casts the page number it receives to
    // TStranaTabulky3.
    QList<TListNahledu> listy{list(QStringLiteral("Porostní plocha - str. 1"), S::A, pocet.SPlochou),
                              list(QStringLiteral("Porostní plocha - str. 2"), S::B, pocet.SPlochou),
                              list(QStringLiteral("Bonita a zásoba"), S::C, pocet.SPlochou)};
    if (udaje.Hlavicka.VybernyLes)
        listy.append(list(QStringLiteral("Výběrný les"), S::D, pocet.Vsech));
    return listy;
}

void TiskListu(Canvas &canvas, const TUdajeTabulky &udaje, S strana)
{
    NastavPismoMiry(canvas);
    KresliTabulku3(canvas, udaje, strana, [] { platform::canvas::Printer().NewPage(); });
}

} // namespace

QWidget *NahledTabulky3(RendalContext &kontext, bool podrobne)
{
    // An open window is drawn again from the list asked for now, and prints it.
    static const char *const Podrobne = "Podrobne";
    const QString typ = QStringLiteral("TFRendal3");
    // Reads the kind of list from the window at print time. The function is created with the
    // window, and a later call may switch the list shown, so a captured `podrobne` could be out of
    // date.
    const auto tisk = [&kontext, typ](int strana) {
        const QObject *okno = kontext.Formular(typ);
        TUdajeTabulky udaje;
        if (!NactiUdajeTabulky(kontext, 3, udaje, okno && okno->property(Podrobne).toBool())) {
            HlaskaChybiVypocet();
            return;
        }
        // A page number outside 0 to 3 prints page A.
        const S list = strana < 0 || strana > 3 ? S::A : static_cast<S>(strana);
        TiskniStranku([&](Canvas &c) { TiskListu(c, udaje, list); });
    };
    return OtevriOknoTabulky(
        kontext, 3, typ,
        [tisk] { return new TFNahledTabulky(QStringLiteral("LHP - Základní údaje podle dřevin"), tisk); },
        [&kontext, podrobne](QWidget &okno, const THlavickaSestavy &) {
            okno.setProperty(Podrobne, podrobne);
            TUdajeTabulky udaje;
            if (NactiUdajeTabulky(kontext, 3, udaje, podrobne))
                static_cast<TFNahledTabulky &>(okno).Zobraz(ListyTabulky3(udaje));
        });
}

bool TiskTabulky3(RendalContext &kontext, bool podrobne)
{
    TUdajeTabulky udaje;
    if (!NactiUdajeTabulky(kontext, 3, udaje, podrobne))
        return false;
    platform::canvas::TPrinter &tiskarna = platform::canvas::Printer();
    // The job already has a page open, so NewPage comes between the pages and not before A. Long
    // tables add further pages through TiskListu.
    for (const S strana : {S::A, S::B, S::C}) {
        if (strana != S::A)
            tiskarna.NewPage();
        TiskListu(tiskarna.GetCanvas(), udaje, strana);
    }
    return true;
}
