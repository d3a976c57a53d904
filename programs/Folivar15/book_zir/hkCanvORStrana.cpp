#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/Printers_f.h"
#include "platform/text/Rounding.h"

#include <QCoreApplication>

#include <algorithm>

using namespace platform::canvas;
using platform::text::roundHalfEven;

namespace {

/// A to-page of 0 sets no limit.
constexpr qint32 kPosledniStrana = 32000;

qint32 HorniMez(const TVolbyTiskuZIR &volby)
{
    return volby.doStrany != 0 ? volby.doStrany : kPosledniStrana;
}

bool VRozsahu(const TVolbyTiskuZIR &volby, qint32 n)
{
    return n <= HorniMez(volby) && (volby.odStrany == 0 || n >= volby.odStrany);
}

int Zaokrouhli(double x)
{
    return int(roundHalfEven(x));
}

/// Ends the printer page and lets pending window messages run; nothing in a preview.
void UkonciStranuTiskarny(const TVolbyTiskuZIR &volby)
{
    if (!volby.naTiskarnu || volby.nahled)
        return;
    PrinterF().NewPage();
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

/// Header rows of a stand: its special statuses count one row per 30
/// characters of their short names begun.
int RadkyZahlavi(TPorost &porost)
{
    int n = 0;
    for (TZvlSt *status : porost.ZvlStMN()->Statuty())
        n += int(TextVlastnosti(*status, QStringLiteral("ZVL_STATUT_nazevZkr")).size()) / 30 + 1;
    return std::max(2, n == 2 ? 3 : 3 * n / 4 + 1);
}

} // namespace

TStrankyPorostu::TStrankyPorostu(TPorost &porost, TBehTiskuZIR &beh, const TVolbyTiskuZIR &volby)
    : mPorost(porost), mBeh(beh), mVolby(volby)
{
}

// ---- the grid ----

Canvas &TStrankyPorostu::Platno()
{
    return mBeh.preskocit ? mBeh.MericiPlatno(*mVolby.platno) : *mVolby.platno;
}

void TStrankyPorostu::Pismo(int size, bool tucne)
{
    Platno().setFont(Font(mVolby.pismo, size, tucne ? FontStyles(FontStyle::Bold) : FontStyles()));
}

int TStrankyPorostu::cmX(double v) const
{
    return CmNaSirku(mStav.W, v);
}

int TStrankyPorostu::Na(double v, double d) const
{
    return mStav.x0 + cmX(v) - (d != 0 ? cmX(d) : 0);
}

int TStrankyPorostu::TextRadku(int y) const
{
    return y + (mVolby.Zhusteny_Tisk ? mStav.h / 10 : mStav.h / 5);
}

int TStrankyPorostu::HorniOkraj() const
{
    return Zaokrouhli(mStav.h * mVolby.odsazeniRadkuOdHornihoOkraje);
}

void TStrankyPorostu::SpoctiSloupce()
{
    // The header's cells: on a left page the designation and the area stand
    // at the left end of the block, on a right page at its right end.
    struct TPoloha
    {
        double v;
        double d;
    };
    struct TSloupec
    {
        int TSloupceZahlavi::*x;
        TPoloha leva;
        TPoloha prava;
    };
    static constexpr TSloupec Sloupce[] = {
        {&TSloupceZahlavi::Left, {1.2, 0}, {1.2, 0}},      {&TSloupceZahlavi::OznL, {1.2, 0}, {22.3, 1.9}},
        {&TSloupceZahlavi::OznR, {3.1, 0}, {22.3, 0}},     {&TSloupceZahlavi::PlochaL, {3.1, 0}, {22.3, 3.9}},
        {&TSloupceZahlavi::PlochaR, {5.1, 0}, {22.3, 1.9}}, {&TSloupceZahlavi::KatL, {5.1, 0}, {1.2, 0}},
        {&TSloupceZahlavi::KatR, {8.7, 0}, {3.8, 0}},      {&TSloupceZahlavi::LhcL, {12.6, 0}, {8.7, 0}},
        {&TSloupceZahlavi::PlatL, {14.8, 0}, {10.9, 0}},   {&TSloupceZahlavi::StranaR, {22.3, 0}, {22.3, 3.9}},
        {&TSloupceZahlavi::Right, {22.3, 0}, {22.3, 0}},
    };
    // The organisational-unit cell is wider with the section or district.
    struct TSloupecUseku
    {
        int TSloupceZahlavi::*x;
        double leva, levaSUsekem, prava, pravaSUsekem;
    };
    static constexpr TSloupecUseku SloupceUseku[] = {
        {&TSloupceZahlavi::RevirL, 19.05, 18.55, 15.15, 14.65},
        {&TSloupceZahlavi::StranaL, 19.8, 20.8, 15.9, 16.9},
    };
    const bool prava = mStav.pravaStrana;
    const bool sUsekem = mVolby.Tisk_Useku || mVolby.mistoUsekuRevir;
    mStav.x0 = cmX(prava ? 1.4 : 0.1);
    TSloupceZahlavi &hx = mStav.hx;
    for (const TSloupec &sloupec : Sloupce) {
        const TPoloha &poloha = prava ? sloupec.prava : sloupec.leva;
        hx.*sloupec.x = Na(poloha.v, poloha.d);
    }
    for (const TSloupecUseku &sloupec : SloupceUseku)
        hx.*sloupec.x = Na(prava ? (sUsekem ? sloupec.pravaSUsekem : sloupec.prava)
                                 : (sUsekem ? sloupec.levaSUsekem : sloupec.leva));
    SpoctiSloupceTabulky();
    mStav.evidence = SpoctiSloupceEvidence(hx.Left, hx.Right, mStav.W, mVolby.EvidOploc);
}

// ---- pages ----

void TStrankyPorostu::NovaStrana(qint32 n)
{
    const quint8 rezim = mVolby.rezimStran;
    if ((rezim == 2 || rezim == 3) && n == 0)
        TitulniStrana();
    switch (rezim) {
    case 0:
        mBeh.preskocit = false;
        mStav.pravaStrana = false;
        break;
    case 1:
        mBeh.preskocit = n % 2 != 0;
        mStav.pravaStrana = false;
        break;
    case 2:
        mBeh.preskocit = n % 2 == 0;
        mStav.pravaStrana = true;
        break;
    case 3:
        mBeh.preskocit = false;
        mStav.pravaStrana = n % 2 != 0;
        break;
    case 4:
        mBeh.preskocit = false;
        mStav.pravaStrana = true;
        break;
    default:
        break;
    }
    if (mVolby.Tisknout_jen_stranu > 0)
        mBeh.preskocit = n != mVolby.Tisknout_jen_stranu;
    if (TSeznamStranek *seznam = mVolby.seznamStranek) {
        if (seznam->JenVytvoritSeznam()) {
            mBeh.preskocit = true;
        } else if (seznam->ObsahujeCislo(n)) {
            mBeh.preskocit = false;
            seznam->SetNaposledTistenaStrana(n);
        } else {
            mBeh.preskocit = true;
        }
    }
    // Pages outside the range are laid out and counted, not output.
    if (!VRozsahu(mVolby, n))
        mBeh.preskocit = true;
    SpoctiSloupce();
}

void TStrankyPorostu::TitulniStrana()
{
    if (!mVolby.naTiskarnu || mVolby.nahled || mVolby.Tisknout_jen_stranu > 0 || mVolby.seznamStranek ||
        !VRozsahu(mVolby, 0))
        return;
    mBeh.preskocit = false;
    Canvas &platno = Platno();
    Pismo(2 * mStav.velkePismo, true);
    const QString titul = mVolby.Jazyk == 2 ? QStringLiteral("Management book") : QStringLiteral("Hospodářská kniha");
    TextNaStred(platno, 0, PrinterF().GetPageWidth(), (PrinterF().GetPageHeight() - platno.textHeight(titul)) / 2,
                titul);
    KonecStrany();
}

void TStrankyPorostu::KonecStrany()
{
    if (!mBeh.preskocit)
        UkonciStranuTiskarny(mVolby);
}

void TStrankyPorostu::Prechod(TPrechod prechod)
{
    // Whether the place begins the next page itself (a records page) or
    // leaves it to the stand header. The page being ended decides whether a
    // printer page ends: a page that was not output has no sheet to end.
    struct TMisto
    {
        TPrechod prechod;
        bool zacinaStranu;
    };
    static constexpr TMisto Mista[] = {
        {TPrechod::NovyPorost, false},  {TPrechod::ZlomStrany, false}, {TPrechod::KontrolaKonceStrany, false},
        {TPrechod::ZlomEtaze, false},   {TPrechod::EvidenceZIR, true}, {TPrechod::EvidenceObce, true},
    };
    const TMisto &misto = *std::find_if(std::begin(Mista), std::end(Mista),
                                        [prechod](const TMisto &m) { return m.prechod == prechod; });
    KonecStrany();
    if (misto.zacinaStranu)
        NovaStrana(++mBeh.P);
}

void TStrankyPorostu::ZaznamyPredZlomem()
{
    if (mVolby.Evidence_ZIR)
        TiskEvidenceZIR();
    if (mVolby.Evidence_Obce)
        TiskEvidenceDleObci();
}

void TStrankyPorostu::ZlomStrany()
{
    ZaznamyPredZlomem();
    Prechod(TPrechod::ZlomStrany);
    mBeh.y = 0;
    mStav.y0 = 0;
    mStav.T = HorniOkraj();
    TiskZahlavi(false, false);
}

bool TStrankyPorostu::KontrolaKonceStrany(int y)
{
    if (y <= mStav.bottom)
        return false;
    ZaznamyPredZlomem();
    Prechod(TPrechod::KontrolaKonceStrany);
    TiskZahlavi(false, false);
    TiskHlavickyTabulky(mStav.dalsiY);
    return true;
}

void TStrankyPorostu::TiskEvidenceZIR()
{
    Prechod(TPrechod::EvidenceZIR);
    if (mBeh.preskocit)
        return;
    TRozmeryEvidence rozmery;
    rozmery.sirka = mStav.W;
    rozmery.x0 = mStav.hx.Left;
    rozmery.xR = mStav.hx.Right;
    rozmery.pravaStrana = mStav.pravaStrana;
    rozmery.c = mStav.h;
    rozmery.r = mStav.i;
    rozmery.top = mStav.T;
    rozmery.bottom = mStav.bottom;
    rozmery.malePismo = mStav.malePismo;
    rozmery.sloupce = mStav.evidence;
    TiskStrankyEvidence(Platno(), mPorost, mVolby, rozmery);
}

void TStrankyPorostu::UzaviraciCara(int y)
{
    Canvas &platno = Platno();
    platno.setPen(Pen{clBlack, mStav.tloustkaSilneCary, PenStyle::Solid});
    platno.moveTo(mStav.tx.Left, y);
    platno.lineTo(mStav.hx.Right, y);
    Pismo(mStav.znackovePismo, false);
    TextVpravo(platno, mStav.hx.Right, y, QStringLiteral("Kvelmar 13"));
}

// ---- one stand ----

void TStrankyPorostu::TiskPorostu()
{
    // A stand beyond the last page is left out; one before the first page is
    // laid out and counted without output (NovaStrana), so that the pages
    // after it keep their numbers.
    if (mBeh.P > HorniMez(mVolby))
        return;
    --mBeh.P;
    const bool zhustene = mVolby.Zhusteny_Tisk;
    mStav.malePismo = zhustene ? 6 : 7;
    mStav.normalniPismo = 9;
    mStav.velkePismo = zhustene ? 11 : 12;
    mStav.skupinovePismo = zhustene ? 7 : 9;
    mStav.znackovePismo = 3;
    mStav.tloustkaSilneCary = mVolby.TloustkaSilneCary != 0 ? mVolby.TloustkaSilneCary : (zhustene ? 2 : 3);
    mStav.barvaZahlavi = mVolby.barvaZahlavi;
    mStav.W = mVolby.sirkaStranky - 2;
    mStav.H = mVolby.vyskaStranky - 22;
    if (mVolby.naTiskarnu)
        mStav.bottom = mBeh.y > 0 ? mStav.H : Zaokrouhli(0.9 * mStav.H);
    else
        mStav.bottom = mVolby.vyskaObrazovky;
    mStav.y0 = mBeh.y;
    mStav.h = CmNaVysku(mStav.H, zhustene ? 0.4 : 0.6);
    mStav.vyberovyLes = TextVlastnosti(mPorost, QStringLiteral("Vyb_Les")) == QLatin1String("A");
    TLHC *lhc = mPorost.OwnerLHC();
    mStav.zeru1 = lhc && LogickaVlastnost(*lhc, QStringLiteral("VerzeProZeru1"));
    mStav.hoval = lhc && LogickaVlastnost(*lhc, QStringLiteral("VerzeProHoval"));
    mStav.jelmensko = lhc && LogickaVlastnost(*lhc, QStringLiteral("VerzeProJelmensko"));
    OdstranZvlStNeprotistene(mPorost);
    mStav.radkyZahlavi = RadkyZahlavi(mPorost);
    mStav.T = HorniOkraj() + mStav.y0;
    mStav.i = mStav.h / 4;
    SpoctiSloupce();

    TPorostniSkupinaMN *skupiny = mPorost.PorostniSkupinaMN();
    const QList<TPorostniSkupina *> seznam = PrvkyMnoziny<TPorostniSkupina>(skupiny);
    if (mStav.y0 > 0) {
        TiskZahlavi(true, true);
        const bool novaStrana =
            mStav.zbyva < 1 ||
            (!seznam.isEmpty() && mStav.zbyva - 2 * mStav.h < VyskaPorostniSkupiny(*seznam.first()));
        if (novaStrana) {
            Prechod(TPrechod::NovyPorost);
            mBeh.y = 0;
            mStav.y0 = 0;
            mStav.T = HorniOkraj();
            mStav.i = mStav.h / 4;
            SpoctiSloupce();
        } else {
            // The header lands on the current page's number again.
            --mBeh.P;
        }
    }
    TiskZahlavi(true, false);
    for (TPorostniSkupina *skupina : seznam) {
        if (mStav.zbyva < VyskaPorostniSkupiny(*skupina) && !mStav.cerstveZahlavi) {
            UzaviraciCara(mStav.dalsiY);
            ZlomStrany();
        }
        TiskPorostniSkupiny(*skupina);
    }
    UzaviraciCara(mStav.dalsiY);
    ZaznamyPredZlomem();
    ++mBeh.P;
    mBeh.y = mStav.bottom - mStav.zbyva - mStav.h;
}

// ---- the entries ----

void TiskPorostu(TPorost &porost, TBehTiskuZIR &beh, const TVolbyTiskuZIR &volby)
{
    TStrankyPorostu(porost, beh, volby).TiskPorostu();
}

void TiskPorostuVyberStran(TPorost &porost, TBehTiskuZIR &beh, const TVolbyTiskuZIR &volby)
{
    TSeznamStranek *seznam = volby.seznamStranek;
    const bool seznamPlati = seznam && !seznam->JenVytvoritSeznam();
    bool vystup = volby.Tisknout_jen_stranu == 0 || beh.P == volby.Tisknout_jen_stranu;
    if (seznamPlati)
        vystup = vystup && seznam->ObsahujeCislo(beh.P);
    // A stand beyond the last page is not laid out, so the flag of the page
    // before it must not end a sheet. One that begins before the first page
    // is laid out with those pages skipped: its last page's flag decides.
    if (volby.doStrany != 0 && beh.P > volby.doStrany)
        vystup = false;
    TiskPorostu(porost, beh, volby);
    bool ukonceno = false;
    if (vystup && !beh.preskocit) {
        UkonciStranuTiskarny(volby);
        ukonceno = true;
    }
    if (seznamPlati && beh.P - 1 == seznam->NaposledTistenaStrana() && !ukonceno)
        UkonciStranuTiskarny(volby);
}
