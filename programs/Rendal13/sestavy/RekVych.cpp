// The tending areas report.

#include "programs/Rendal13/sestavy/RekVych.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"

using platform::canvas::Canvas;
using platform::canvas::FontStyle;
using platform::canvas::FontStyles;
using platform::canvas::ReportRow;
using platform::canvas::TSestCanvas;

namespace {

const QString Tabulka = QStringLiteral("TREKVYCH.DB");
// In inches: C1 is the left edge of the categories, C2 to C5 are the right edges of the four value
// columns.
constexpr double C1 = 1.0, C2 = 3.0, C3 = 4.0, C4 = 5.5, C5 = 7.0;
// Distance in lines from one block to the next; header and body both use it, so titles and rows
// shift together.
constexpr double RadkuBloku = 17;

// The blocks by their kind of tending; cleanings up to 40 years are not
// printed.
struct TBlok
{
    int kod;
    const char *titul;
};
constexpr TBlok Bloky[] = {{100, "Prořezávky"}, {200, "Probírky celkem"}, {240, "Probírky do 40 let"}};
// Rows with this code are in the table but have no block, and Telo passes over them.
constexpr int DoCtyricetiProrezavky = 140;

void Hlavicka(const QString &platnost, TSestCanvas &s, Canvas &c)
{
    ZacniHlavicku(s, c);
    const platform::canvas::TOMira &m = s.Mira();
    const auto text = [&](double x, double radek, const QString &t) { c.textOut(m.XPalce(x), m.YRadky(radek), t); };
    const auto vpravo = [&](double x, double radek, const char *t) {
        TextVpravoStr(c, m.XPalce(x), m.YRadky(radek), QString::fromUtf8(t));
    };
    c.setFont({QStringLiteral("Arial"), 10, FontStyle::Bold});
    text(C1, 6, TextNaZacatku(s, u"LHCNaz"));
    text(6.0, 6, QStringLiteral("Platnost:"));
    text(6.7, 6, platnost);
    c.setFont({QStringLiteral("Arial"), 14, FontStyle::Bold});
    for (int b = 0; b < 3; ++b)
        text(3.5, 10 + RadkuBloku * b, QString::fromUtf8(Bloky[b].titul));
    c.setFont({QStringLiteral("Arial"), 10, FontStyle::Italic});
    for (int b = 0; b < 3; ++b) {
        const double g = 13 + RadkuBloku * b;
        text(C1, g, QStringLiteral("Kategorie"));
        // Centred in intent over two columns: it ends at inch 3.5, midway between the right edges
        // of the two kinds of area named below it.
        vpravo((C2 + C3) / 2, g, "Plocha (ha)");
        vpravo(C2, g + 1, "násobná");
        vpravo(C3, g + 1, "manipulační");
        vpravo(C4, g, "násobnost");
        vpravo(C5, g - 1, "naléhavost 1");
        vpravo(C5, g, "manipulační");
        vpravo(C5, g + 1, "plocha (ha)");
        Cara(s, c, Pero06, g + 3, m.XPalce(C1), m.XPalce(C5));
    }
}

// Prints the whole table on one page, placing each row by its code and category instead of by its
// order.
void Telo(TSestCanvas &s, Canvas &c)
{
    const platform::canvas::TOMira &m = s.Mira();
    int b = 0;
    for (; !s.JeKonecRadku(); s.DalsiRadek()) {
        const ReportRow r = s.AktualniRadek();
        const int kod = r.value(u"KodVychovy").toInt();
        // The order in Bloky gives the block's index and thus its place; `b` changes only when the
        // code is found there.
        for (int k = 0; k < 3; ++k)
            if (Bloky[k].kod == kod)
                b = k;
        // The loop header still moves to the next row after this, so skipping cannot stall the
        // loop.
        if (kod == DoCtyricetiProrezavky)
            continue;
        // Category 0 marks the total, which the query sorts first in its block but which is
        // printed last.
        const int kategorie = r.value(u"Kategorie").toInt();
        const bool celkem = kategorie == 0;
        c.setFontStyle(celkem ? FontStyles(FontStyle::Bold) : FontStyles());
        const int y = m.YRadky(16 + RadkuBloku * b + 1.5 * (celkem ? 4 : kategorie));
        c.textOut(m.XPalce(C1), y, celkem ? QStringLiteral("Celkem") : QString::number(kategorie));
        const double manipulacni = r.number(u"Manipulacni");
        const double nasobna = r.number(u"Nasobna");
        TextVpravoReal(c, m.XPalce(C2), y, nasobna, "7.2");
        TextVpravoReal(c, m.XPalce(C3), y, manipulacni, "7.2");
        // Multiplicity is the multiple area over the actual one, 30 ha over 20 ha giving 1.50; a
        // zero area prints 0 instead of dividing by it.
        TextVpravoReal(c, m.XPalce(C4), y, manipulacni > 0 ? nasobna / manipulacni : 0, "7.2");
        TextVpravoReal(c, m.XPalce(C5), y, r.number(u"ManipulacniNalehava"), "7.2");
    }
    c.setFontStyle({});
    // Everything fits one page, so the end of data is set at once and no second page follows.
    s.NastavKonecDat();
}

} // namespace

std::unique_ptr<TSestCanvas> SestavaRekVych(RendalContext &kontext)
{
    const THlavickaVypoctu hlavicka = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A6);
    // A lasting effect beyond the report: the program's current validity is overwritten, even if
    // building the report fails further down.
    kontext.PlatnostOd = hlavicka.Od;
    kontext.PlatnostDo = hlavicka.Do;
    const QString platnost = hlavicka.Od + u'-' + hlavicka.Do;
    platform::canvas::ReportRows radky =
        RadkyDotazu(kontext, Tabulka, {}, {{QStringLiteral("KodVychovy")}, {QStringLiteral("Kategorie")}});
    // Checked before drawing, so that a missing column ends in an exception here, which
    // OtevriSestavu turns into a message.
    PozadujPole(radky, Tabulka,
                {QStringLiteral("Nasobna"), QStringLiteral("Manipulacni"), QStringLiteral("ManipulacniNalehava")});
    // The validity is copied into the callback, because the drawing outlives this function.
    auto sestava = std::make_unique<TSestCanvas>(
        QStringLiteral("SCRekVych"), std::move(radky), false,
        [platnost](TSestCanvas &s, Canvas &c) { Hlavicka(platnost, s, c); }, Telo);
    sestava->Strankuj();
    return sestava;
}

QWidget *NahledRekVych(RendalContext &kontext)
{
    return OtevriSestavu(kontext, QStringLiteral("SCRekVych"), Tabulka, QStringLiteral("LHP - Výchova - plochy"),
                         [&kontext] { return SestavaRekVych(kontext); });
}
