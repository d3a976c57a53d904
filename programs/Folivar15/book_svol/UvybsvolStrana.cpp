// The page flow of one stand in the SVOL book: the grid, the title page, the
// choice of page sides and the page breaks at whole stand groups.

#include "programs/Folivar15/book_svol/UvybsvolStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/Printers_f.h"
#include "platform/text/Rounding.h"

#include <QCoreApplication>

#include <algorithm>

using namespace platform::canvas;

namespace {

/// The widths of the table columns of the left and the right page, in cm.
constexpr std::array<double, 15> SirkyPopisu{1.5, 1.4, 0.9, 0.8, 0.9, 1.0, 0.8, 0.8,
                                             1.5, 1.0, 1.2, 0.9, 0.8, 1.3, 1.5};
constexpr std::array<double, 20> SirkyTezby{0.7, 0.9, 1.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.7,
                                            1.2, 1.2, 0.7, 1.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8};
/// The header columns B1 … B4 of the left page.
constexpr std::array<double, 4> SirkyZahlavi{2.9, 2.9, 4.4, 3.2};

} // namespace

TStrankySVOL::TStrankySVOL(TPorost &porost, TBehTiskuSVOL &beh, const TVolbyTiskuSVOL &volby)
    : mPorost(porost), mBeh(beh), mVolby(volby)
{
}

// ---- the grid ----

int TStrankySVOL::x(double cm) const
{
    return CmNaSirku(mVolby.sirka, cm);
}

int SvisleSVOL(int vyska, double cm)
{
    return int(platform::text::roundHalfEven(CmNaVysku(vyska, cm) * 0.96));
}

int TStrankySVOL::y(double cm) const
{
    return SvisleSVOL(mVolby.vyska, cm);
}

void TStrankySVOL::Pismo(int body, bool tucne) const
{
    Platno().setFont(Font(QStringLiteral("Arial CE"), body, tucne ? FontStyles(FontStyle::Bold) : FontStyles()));
}

void TStrankySVOL::Pero(int sirka, bool tecky) const
{
    Platno().setPen(Pen{clBlack, sirka, tecky ? PenStyle::Dot : PenStyle::Solid});
}

void TStrankySVOL::RozmeryStranySVOL()
{
    // Every column position is the one before plus its own rounded width.
    const auto retez = [this](auto &pozice, int od, const auto &sirky) {
        pozice[0] = od;
        for (size_t i = 0; i < sirky.size(); ++i)
            pozice[i + 1] = pozice[i] + x(sirky[i]);
    };
    m.A = x(0.1) + x(mVolby.dorvak ? 0.7 : 0.1);
    m.R = m.A + x(18);
    retez(m.B, m.A, SirkyZahlavi);
    retez(m.c, m.A, SirkyPopisu);
    m.Q = m.A + x(1.1);
    m.QB = m.Q + x(14.3);
    m.QR = m.Q + x(18);
    retez(m.q, m.Q, SirkyTezby);
    // The pages of a previewed stand follow one another down the picture.
    m.T = mVolby.naTiskarnu ? y(1.1) : y(0.1) + y(32) * mK;
    m.L = m.T + y(24.5);
    m.h = y(0.45);
    m.b = y(0.06);
    m.e = x(0.03);
    m.v = m.T + 9 * m.h;
}

// ---- pages ----

void TStrankySVOL::TitulniStranaSVOL()
{
    if (!mVolby.naTiskarnu || mVolby.jenStrana > 0 || mBeh.titulniStrana)
        return;
    mBeh.titulniStrana = true;
    Pismo(22, true);
    const QString titul = QStringLiteral("Hospodářská kniha");
    TPrinter &tiskarna = PrinterF();
    TextNaStred(Platno(), 0, tiskarna.GetPageWidth(), (tiskarna.GetPageHeight() - Platno().textHeight(titul)) / 2,
                titul);
    KonecStranySVOL();
}

void TStrankySVOL::KonecStranySVOL()
{
    if (mVolby.naTiskarnu) {
        PrinterF().NewPage();
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    ++mK;
}

int TStrankySVOL::VyskaSkupinySVOL(TPorostniSkupina &skupina) const
{
    int radky = 0;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
        radky += std::max(int(etaz->DrevinaMN()->GetCount()), mVolby.minPocetRadku) + 1;
    return radky;
}

int TStrankySVOL::VyplnStranu(int od, void (TStrankySVOL::*blok)(TPorostniSkupina &))
{
    const QList<TPorostniSkupina *> skupiny = PrvkyMnoziny<TPorostniSkupina>(mPorost.PorostniSkupinaMN());
    int j = od;
    while (j < skupiny.size()) {
        if (j > od && VyskaSkupinySVOL(*skupiny[j]) * m.h + m.v >= m.L)
            break;
        (this->*blok)(*skupiny[j]);
        ++j;
        // A group taller than an empty page stands alone on its page.
        if (m.v >= m.L)
            break;
    }
    return j;
}

void TStrankySVOL::TiskPorostuSVOL()
{
    if (mBeh.P == 0)
        TitulniStranaSVOL();
    mK = 0;
    const int pocet = int(mPorost.PorostniSkupinaMN()->GetCount());
    for (int i = 0; i < pocet;) {
        int j = i;
        if (mVolby.zpusobTisku != 1) {
            HlavickaPopisuSVOL();
            j = VyplnStranu(i, &TStrankySVOL::PopisSkupinySVOL);
            KonecStranySVOL();
        }
        if (mVolby.zpusobTisku != 0) {
            HlavickaTezbySVOL();
            j = VyplnStranu(i, &TStrankySVOL::TezbaSkupinySVOL);
            KonecStranySVOL();
        }
        i = j;
    }
    mBeh.P += mK;
}

void TStrankySVOL::Nadpisy(std::span<const TNadpisSVOL> nadpisy, std::span<const int> sloupce) const
{
    Pismo(Popisky, false);
    for (const TNadpisSVOL &n : nadpisy)
        TextNaStred(Platno(), sloupce[size_t(n.od)], sloupce[size_t(n.po)], Radek(n.radek),
                    n.drevina < 0 ? QString::fromUtf8(n.text) : mVolby.dreviny[size_t(n.drevina)]);
}

void TStrankySVOL::ZalomenyText(const QString &text, int xLevy, int sirka, int yTop, int radek) const
{
    // The piece is the longest start of the rest that ends before a blank
    // and fits; the rest keeps that blank at its start. A start without
    // such a blank (one word wider than the width) is drawn whole, so that
    // the wrapping always ends.
    Canvas &platno = Platno();
    QString zbytek = text;
    while (platno.textWidth(zbytek) > sirka) {
        const qsizetype vejde = platno.textFitLength(zbytek, sirka);
        qsizetype rez = zbytek.lastIndexOf(u' ', vejde);
        if (rez <= 0) {
            rez = zbytek.indexOf(u' ', 1);
            if (rez < 0)
                break;
        }
        platno.textOut(xLevy, yTop + radek * m.h + m.b, zbytek.left(rez));
        zbytek.remove(0, rez);
        ++radek;
    }
    if (!zbytek.isEmpty())
        platno.textOut(xLevy, yTop + radek * m.h + m.b, zbytek);
}

int VyskaNahleduSVOL(const TVolbyTiskuSVOL &volby, int stran)
{
    return SvisleSVOL(volby.vyska, 0.1) + SvisleSVOL(volby.vyska, 32) * stran;
}

void TiskPorostuSVOL(TPorost &porost, TBehTiskuSVOL &beh, const TVolbyTiskuSVOL &volby)
{
    TStrankySVOL(porost, beh, volby).TiskPorostuSVOL();
}
