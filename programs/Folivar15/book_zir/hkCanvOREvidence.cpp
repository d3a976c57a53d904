#include "programs/Folivar15/book_zir/hkCanvOREvidence.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/text/Rounding.h"

#include <algorithm>

using namespace platform::canvas;

namespace {

const QString Titul = QStringLiteral("Lesní hospodářská evidence:");

/// A records centimetre in device units.
int w(int sirka, double v)
{
    return CmNaSirku(sirka, v * 21.0 / 24.1);
}

/// Draws lines and outlines of the records pages with their pens.
class TPero
{
public:
    explicit TPero(Canvas &platno) : mPlatno(platno) {}
    void operator()(int sirka, PenStyle styl = PenStyle::Solid) { mPlatno.setPen(Pen{clBlack, sirka, styl}); }
    void Cara(int x1, int y1, int x2, int y2)
    {
        mPlatno.moveTo(x1, y1);
        mPlatno.lineTo(x2, y2);
    }
    void Obdelnik(int x1, int y1, int x2, int y2)
    {
        mPlatno.polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
    }

private:
    Canvas &mPlatno;
};

} // namespace

// ---- the DAZ records page ----

TSloupceEvidence SpoctiSloupceEvidence(int x0, int xR, int sirka, bool oploceni)
{
    // Widths of the columns left of b1 … b11 in records centimetres.
    static constexpr double Sirky[11][2] = {{0.9, 0.9}, {0.6, 0.6}, {0.6, 0.6}, {0.6, 0.6}, {6.4, 6.0}, {0.8, 0.8},
                                            {1.3, 1.3}, {0.9, 0.9}, {0.7, 0.7}, {0.6, 0.6}, {3.6, 3.4}};
    TSloupceEvidence s;
    s.b[0] = x0;
    for (int k = 1; k <= 11; ++k)
        s.b[k] = s.b[k - 1] + w(sirka, Sirky[k - 1][oploceni ? 1 : 0]);
    // Regeneration, underplanting, cleaning and enclosures share one width.
    s.u = w(sirka, oploceni ? 0.85 : 0.9);
    for (int k = 12; k <= 17; ++k)
        s.b[k] = s.b[k - 1] + s.u;
    s.b[18] = oploceni ? s.b[17] + s.u : s.b[17];
    s.b[19] = xR;
    return s;
}

void TiskStrankyEvidence(Canvas &platno, TPorost &porost, const TVolbyTiskuZIR &volby, const TRozmeryEvidence &rozmery)
{
    const std::array<int, 20> &b = rozmery.sloupce.b;
    const int x0 = rozmery.x0;
    const int xR = rozmery.xR;
    const int top = rozmery.top;
    const int bottom = rozmery.bottom;
    const int normalni = 9;
    const auto pismo = [&](int size, bool tucne) {
        platno.setFont(Font(volby.pismo, size, tucne ? FontStyles(FontStyle::Bold) : FontStyles()));
    };
    TPero pero(platno);

    const int B = w(rozmery.sirka, 3.7);
    const int Bx = rozmery.pravaStrana ? xR - B : x0;
    const int xTitul = rozmery.pravaStrana ? x0 : xR - B;
    int c = rozmery.c;
    int r = rozmery.r;
    pismo(normalni, true);
    platno.textOut(xTitul, top + c + r, Titul);

    bool zhustene = volby.Zhusteny_Tisk;
    if (volby.ridceAleEvidenciZhustene && !zhustene) {
        c = int(platform::text::roundHalfEven(c * 0.66));
        r /= 2;
        zhustene = true;
    }
    const int e = top + (zhustene ? r / 2 : r);

    // Designation boxes: compartment, sub-compartment and/or stand.
    struct TBox
    {
        int x1, x2;
        QString popisek;
        QString hodnota;
    };
    TDilec *dilec = porost.OwnerDilec();
    TOddeleni *oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    const QString odd = oddeleni ? QString::number(oddeleni->ODD()) : QString();
    const QString dil = dilec ? dilec->DIL() : QString();
    QList<TBox> boxy;
    if (volby.I_Dilec_I_Porost) {
        const int t = B / 10;
        boxy = {{Bx, Bx + 3 * t, QStringLiteral("Odd."), odd},
                {Bx + 4 * t, Bx + 6 * t, QStringLiteral("Díl."), dil},
                {Bx + 7 * t, Bx + B, QStringLiteral("Por."), porost.POR()}};
    } else {
        const int f = B / 5;
        boxy = {{Bx, Bx + 2 * f, QStringLiteral("Oddělení"), odd},
                volby.Misto_Dilce_Porost ? TBox{Bx + 3 * f, Bx + B, QStringLiteral("Porost"), porost.POR()}
                                         : TBox{Bx + 3 * f, Bx + B, QStringLiteral("Dílec"), dil}};
    }
    if (!volby.Tisk_VEvidenciZIR_DilecPorost) {
        for (const TBox &box : boxy)
            TextNaStred(platno, box.x1, box.x2, e, box.popisek);
        for (const TBox &box : boxy)
            TextNaStred(platno, box.x1, box.x2, e + c, box.hodnota);
    }

    // Headings.
    TextNaStred(platno, b[4], b[5], e + 3 * c, QStringLiteral("Těžby"));
    TextNaStred(platno, b[10], b[16], e + 3 * c, QStringLiteral("Zalesnění"));
    pismo(normalni, false);
    TextNaStred(platno, b[4], b[5], e + 4 * c, QStringLiteral("Dřevina"));
    TextNaStred(platno, b[10], b[11], e + 4 * c, QStringLiteral("Dřevina"));
    TextNaStred(platno, b[11], b[14], e + 4 * c, QStringLiteral("Umělá obnova"));
    TextNaStred(platno, b[18], b[19], top + r + 6 * c, QStringLiteral("Poznámka"));

    // Turned headings, starting at their y and running upwards.
    const int B8 = top + 8 * c;
    NatocPismo(&platno, 90);
    const auto svisle = [&](int x1, int x2, int y, const char *text) {
        SvislyTextNaStred(platno, x1, x2, y, QString::fromUtf8(text));
    };
    // These columns have no line at B8: their headings run into the units row.
    svisle(b[0], b[1], B8 + r, "Por.skupina");
    svisle(b[1], b[2], B8 + r, "Etáž");
    svisle(b[2], b[3], B8 + r, "Rok");
    svisle(b[3], b[4], B8 + r, "Druh těžby");
    svisle(b[7], b[8], B8 + r, "Por.skupina");
    svisle(b[8], b[9], B8 + r, "Etáž");
    svisle(b[9], b[10], B8 + r, "Rok");
    const int yH = B8 - r;
    svisle(b[5], b[6], yH, "Celkem");
    const int tretina = (b[7] - b[6]) / 3;
    svisle(b[6], b[6] + tretina, yH, "   Těžební  ");
    svisle(b[6], b[7], yH, "(probírková)");
    svisle(b[7] - tretina, b[7], yH, "   plocha   ");
    svisle(b[11], b[12], yH, "První");
    if (zhustene) {
        const int pul = (b[13] - b[12]) / 2;
        svisle(b[12], b[13] - pul, yH, "Opako-");
        svisle(b[12] + pul, b[13], yH, " vané");
    } else {
        svisle(b[12], b[13], yH, "Opakované");
    }
    svisle(b[13], b[14], yH, "Celkem");
    const int pul = (b[15] - b[14]) / 2;
    svisle(b[14], b[15] - pul, yH, "Přirozená");
    svisle(b[14] + pul, b[15], yH, " obnova");
    svisle(b[15], b[16], yH, "Podsadba");
    svisle(b[16], b[17], yH, "Prořezávka");
    const bool oploceni = b[18] != b[17];
    if (oploceni)
        svisle(b[17], b[18], yH, "Oplocenky");

    // Units.
    pismo(rozmery.malePismo, false);
    const int yJ = B8 + r;
    TextNaStred(platno, b[4], b[5], yJ, QStringLiteral("m3 hroubí bez kůry na dvě desetinná místa"));
    TextNaStred(platno, b[6], b[7], yJ, QStringLiteral("ha"));
    TextNaStred(platno, b[10], b[11], yJ, QStringLiteral("Sem. v kg, saz. v 1000 ks"));
    TextNaStred(platno, b[11], b[16], yJ, QStringLiteral("ha"));
    TextNaStred(platno, b[16], b[17], yJ, QStringLiteral("ha"));
    if (oploceni)
        TextNaStred(platno, b[17], b[18], yJ, QStringLiteral("m"));

    // Lines. With DveMezery everything that runs to the bottom leaves two
    // blank bands, rows 20 and 31; no piece runs past the bottom.
    const auto kDolu = [&](int start, const auto &kresli) {
        QList<std::pair<int, int>> kusy{{start, bottom}};
        if (volby.DveMezery)
            kusy = {{start, top + 20 * c}, {top + 21 * c, top + 31 * c}, {top + 32 * c, bottom}};
        for (const auto &[od, po] : kusy) {
            const int konec = std::min(po, bottom);
            if (od < konec)
                kresli(od, konec);
        }
    };
    const auto svislaKDolu = [&](int x, int start) {
        kDolu(start, [&](int od, int po) { pero.Cara(x, od, x, po); });
    };
    pero(3);
    for (const TBox &box : boxy)
        pero.Obdelnik(box.x1, top + c, box.x2, top + 2 * c);
    kDolu(top + 3 * c, [&](int od, int po) { pero.Obdelnik(x0, od, xR, po); });
    pero(2);
    for (int k : {1, 2, 3, 6, 8, 9})
        svislaKDolu(b[k], top + 3 * c);
    pero(3);
    for (int k : {4, 5, 10})
        svislaKDolu(b[k], top + 3 * c);
    svislaKDolu(b[11], top + 4 * c);
    pero(4);
    for (int k : {7, 16, 17})
        svislaKDolu(b[k], top + 3 * c);
    if (oploceni)
        svislaKDolu(b[18], top + 3 * c);

    pero(1);
    const auto dvojdilna = [&](int x, int start) {
        pero.Cara(x, start, x, B8);
        svislaKDolu(x, top + 9 * c);
    };
    const int tezby = (b[5] - b[4]) / 7;
    for (int k = 1; k <= 6; ++k)
        dvojdilna(b[4] + k * tezby, top + 5 * c);
    const int zalesneni = (b[11] - b[10]) / 4;
    for (int k = 1; k <= 3; ++k)
        dvojdilna(b[10] + k * zalesneni, top + 5 * c);
    dvojdilna(b[12], top + 5 * c);
    dvojdilna(b[13], top + 5 * c);
    dvojdilna(b[14], top + 4 * c);
    dvojdilna(b[15], top + 4 * c);
    pero.Cara(b[4], top + 5 * c, b[5], top + 5 * c);
    pero.Cara(b[10], top + 5 * c, b[14], top + 5 * c);
    pero.Cara(b[4], B8, b[7], B8);
    pero.Cara(b[10], B8, b[18], B8);
    pero(3);
    pero.Cara(b[4], top + 4 * c, b[5], top + 4 * c);
    pero.Cara(b[10], top + 4 * c, b[16], top + 4 * c);
    pero.Cara(x0, top + 9 * c, xR, top + 9 * c);
    pero(1, PenStyle::Dot);
    for (int y = top + 10 * c; c > 0 && y + c < bottom; y += c)
        pero.Cara(x0, y, xR, y);
    pero(1);
}

// ---- the records page by municipalities ----

void TStrankyPorostu::TiskEvidenceDleObci()
{
    Prechod(TPrechod::EvidenceObce);
    if (mBeh.preskocit)
        return;
    Canvas &platno = Platno();
    const int T = mStav.T;
    const int h = mStav.h;
    const int bottom = mStav.bottom;
    const int radky = mStav.radkyZahlavi;
    const int yt = T + (mVolby.Zhusteny_Tisk ? h / 10 : h / 5);

    // c0 … c16 and cR: designation, carried out, unit, year, eleven species, total, note.
    std::array<int, 17> c{};
    c[0] = mStav.hx.Left;
    c[1] = c[0] + cmX(1.6);
    c[2] = c[1] + cmX(3.3);
    c[3] = c[2] + cmX(1.4);
    c[4] = c[3] + cmX(1.4);
    for (int k = 5; k <= 15; ++k)
        c[k] = c[k - 1] + cmX(0.8);
    c[16] = c[15] + cmX(1.7);
    const int cR = Na(22.3);

    Pismo(9, true);
    TextNaStred(platno, c[0], cR, yt, Titul);
    const int yHlavicky = yt + int(platform::text::roundHalfEven(1.5 * h));
    const std::pair<int, const char *> Sloupce[] = {{0, "Ozn."},  {1, "Provedeno"}, {2, "Jedn."},
                                                    {3, "Rok"},   {15, "Celkem"}};
    for (const auto &[k, text] : Sloupce)
        TextNaStred(platno, c[k], c[k + 1], yHlavicky, QString::fromUtf8(text));
    TextNaStred(platno, c[16], cR, yHlavicky, QStringLiteral("Poznámka"));
    TextNaStred(platno, c[4], c[15], yt + h, QStringLiteral("Dřevina"));
    const std::pair<int, const char *> Dreviny[] = {{4, "SM"}, {5, "BO"}, {6, "JD"}, {7, "MD"}, {10, "DB"}, {11, "BK"}};
    for (const auto &[k, text] : Dreviny)
        TextNaStred(platno, c[k], c[k + 1], yt + radky * h, QString::fromLatin1(text));

    TPero pero(platno);
    pero(3);
    pero.Obdelnik(c[0], T, cR, bottom);
    pero.Cara(c[0], T + h, cR, T + h);
    pero.Cara(c[4], T + radky * h, c[15], T + radky * h);
    pero.Cara(c[0], T + (radky + 1) * h, cR, T + (radky + 1) * h);
    for (int k : {1, 2, 3, 4, 15, 16})
        pero.Cara(c[k], T + h, c[k], bottom);
    pero.Cara(c[10], T + radky * h, c[10], bottom);
    pero(1);
    for (int k : {5, 6, 7, 8, 9, 11, 12, 13, 14})
        pero.Cara(c[k], T + radky * h, c[k], bottom);
    pero(1, PenStyle::Dot);
    for (int y = T + 4 * h; h > 0 && y + h < bottom; y += h)
        pero.Cara(c[0], y, cR, y);
    pero(1);
}
