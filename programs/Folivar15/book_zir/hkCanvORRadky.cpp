#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"
#include "programs/Folivar15/book_zir/hkCanvORPodminky.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/U_ZobrazText.h"

#include <algorithm>

// The rows of the species table: the storey's own cells, the species, damage
// and afforestation cells, the ruling of a row, and the totals of a storey
// and of a stand group. Each writer works at the current row; on a skipped
// page it only takes part in the page-break checks.

using namespace platform::canvas;
using namespace podminky;

namespace {

using T = TSloupceTabulky;

/// The cells of a selection forest right-aligned at a column's left edge:
/// the basal area, the stock of each diameter class and the selection
/// felling, as the species, the storey and the stand group give them.
struct TVyberovaBunka
{
    const char *drevina;
    const char *etaz;
    const char *skupina;
    int T::*konec;
};

constexpr TVyberovaBunka VyberoveBunky[] = {
    {"VYCETNI_ZAKLADNA", "Etaz_VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNACelkem", &T::BonA},
    {"TL8_16", "Etaz_TL8_16", "TL8_16Celkem", &T::Tlt1},
    {"TL16_24", "Etaz_TL16_24", "TL16_24Celkem", &T::Tlt2},
    {"TL24_36", "Etaz_TL24_36", "TL24_36Celkem", &T::Tlt3},
    {"TL36_52", "Etaz_TL36_52", "TL36_52Celkem", &T::Tlt4},
    {"TL52_72", "Etaz_TL52_72", "TL52_72Celkem", &T::Tlt5},
    {"TL72_plus", "Etaz_TL72_plus", "TL72_plusCelkem", &T::Vyb},
    {"TVyb", "Etaz_TVyb", "TVybCelkem", &T::Zal},
};

/// The number of stems, centred over the diameter and height columns.
constexpr TVyberovaBunka PocetKmenu{"POCET_KMENU", "Etaz_POCET_KMENU", "POCET_KMENUCelkem", nullptr};

/// The ruling of a table row: which columns get a thick or a thin line.
struct TSvisla
{
    quint32 podminka;
    int T::*x;
};

constexpr TSvisla SilneVRadku[] = {
    {Vzdy, &T::Left},  {Gen, &T::Fen},     {Vzdy, &T::Posk},  {Vzdy, &T::Imise}, {Vzdy, &T::ZasHa},
    {Kvalita, &T::Kval}, {Vzdy, &T::Tv},   {NeVyber, &T::To}, {NeVyber, &T::Pro}, {Vyber, &T::Vyb},
    {Vzdy, &T::Zal},   {Vzdy, &T::Right},
};

constexpr TSvisla TenkeVRadku[] = {
    {Vzdy, &T::Dr},   {Vzdy, &T::Zast},  {Vzdy, &T::Tl},     {NeVyber, &T::Vys}, {Vzdy, &T::Obj},
    {Vzdy, &T::BonA}, {Vzdy, &T::BonR},  {Zeru1, &T::Jehl},  {Gen, &T::GenPuv},  {Gen, &T::GenObl},
    {Gen, &T::Klon},  {NeGen, &T::Fen},
};

/// The cells of the current row: values bold in the normal size, each
/// written at the row's text top; the element's properties as cell texts.
class TBunky
{
public:
    TBunky(TStrankyPorostu &strana, TElement &prvek)
        : mStrana(strana), s(strana.Stav()), v(strana.Volby()), tx(s.tx), i(s.i), r1(strana.cmX(0.05)),
          mPrvek(prvek), mPlatno(strana.Platno()), yt(strana.TextRadku(s.yRadku))
    {
        mStrana.Pismo(s.normalniPismo, true);
        mPlatno.setBrushColor(clWhite);
    }

    void Vpravo(int x, const QString &text) { TextVpravo(mPlatno, x, yt, text); }
    void NaStred(int x1, int x2, const QString &text) { TextNaStred(mPlatno, x1, x2, yt, text); }
    [[nodiscard]] QString Cele(const char *vlastnost) const { return CeleCislo(mPrvek, QLatin1String(vlastnost)); }
    [[nodiscard]] QString BezNuly(const char *vlastnost) const
    {
        return CeleBezNuly(mPrvek, QLatin1String(vlastnost));
    }
    [[nodiscard]] QString Text(const char *vlastnost) const
    {
        return TextVlastnosti(mPrvek, QLatin1String(vlastnost));
    }
    [[nodiscard]] double Realne(const char *vlastnost) const { return RealneCislo(mPrvek, QLatin1String(vlastnost)); }
    /// A real rounded to an integer, empty for 0.
    [[nodiscard]] QString ZaokrouhlenyBezNuly(const char *vlastnost) const
    {
        return CeleBezNuly(Zaokrouhlene(Realne(vlastnost)));
    }
    /// A label of the small size, centred; two lines above and below the text line.
    void Popisek(const TPopisky &popisky);
    /// A species in its cell: the code, or in German the German name, which
    /// is set smaller and fitted into the cell when longer than 4 characters.
    void Drevina(int x1, int x2, const QString &zkratka, const QString &nemecky);
    /// The cells of a selection forest from the species, the storey or the
    /// group's properties (integers, empty for 0).
    void VyberovyLes(const char *TVyberovaBunka::*uroven);
    /// A text fitted into the cell by shrinking its font, from the text top down.
    void Prizpusobeny(int x1, int x2, const QString &text);
    /// Urgency, with the number of times when Tisk_Nasobnost.
    [[nodiscard]] QString Nalehavost(const char *nalehavost, const char *pocet) const;
    /// An area fixed (5, 2), times the number of interventions when Tisk_Nasobnost_Zasahu.
    [[nodiscard]] QString PlochaZasahu(const char *plocha, const char *pocet) const;

    TStrankyPorostu &mStrana;
    TStavStranky &s;
    const TVolbyTiskuZIR &v;
    const TSloupceTabulky &tx;
    /// The text inset, and the narrow one (0.05 cm).
    int i;
    int r1;

private:
    TElement &mPrvek;
    Canvas &mPlatno;
    int yt;
};

void TBunky::Popisek(const TPopisky &popisky)
{
    mStrana.Pismo(s.malePismo, false);
    const TPopisek &popisek = popisky[size_t(v.Jazyk <= 2 ? v.Jazyk : 0)];
    const auto radek = [&](const char *text, int y) {
        if (text && *text)
            TextNaStred(mPlatno, tx.Left, tx.Dr, y, QString::fromUtf8(text));
    };
    if (!popisek.radek2) {
        radek(popisek.radek1, yt);
    } else {
        radek(popisek.radek1, yt - int(Zaokrouhlene(0.17 * s.h)));
        radek(popisek.radek2, yt + int(Zaokrouhlene(0.29 * s.h)));
    }
    mStrana.Pismo(s.normalniPismo, true);
}

void TBunky::Drevina(int x1, int x2, const QString &zkratka, const QString &nemecky)
{
    if (v.Jazyk != 1) {
        NaStred(x1, x2, zkratka);
        return;
    }
    if (nemecky.size() <= 4) {
        NaStred(x1, x2, nemecky);
        return;
    }
    mStrana.Pismo(s.malePismo, true);
    VypisTextPrizpusobeny(mPlatno, x1, x2, nemecky, 2, true, s.yRadku + s.h - s.h / 10, s.yRadku + s.h / 15);
    mStrana.Pismo(s.normalniPismo, true);
}

void TBunky::VyberovyLes(const char *TVyberovaBunka::*uroven)
{
    NaStred(tx.Tl, tx.Obj, ZaokrouhlenyBezNuly(PocetKmenu.*uroven));
    for (const TVyberovaBunka &bunka : VyberoveBunky)
        Vpravo(tx.*bunka.konec - r1, ZaokrouhlenyBezNuly(bunka.*uroven));
}

void TBunky::Prizpusobeny(int x1, int x2, const QString &text)
{
    VypisTextPrizpusobeny(mPlatno, x1, x2, text, 2, true, yt + s.h - s.h / 10, yt);
}

QString TBunky::Nalehavost(const char *nalehavost, const char *pocet) const
{
    return v.Tisk_Nasobnost ? Text(nalehavost) + u' ' + Cele(pocet) : Text(nalehavost);
}

QString TBunky::PlochaZasahu(const char *plocha, const char *pocet) const
{
    const double p = Realne(plocha);
    return Pevne(v.Tisk_Nasobnost_Zasahu ? p * CelaVlastnost(mPrvek, QLatin1String(pocet)) : p, 5);
}

/// Above this an area counts as a felling or a cleaning.
constexpr double kNejmensiPlocha = 0.001;

/// The park edition's dead wood of a storey: its species' shares added and rounded.
qint64 SouseEtazeDleHoval(TEtaz &etaz)
{
    double souse = 0.0;
    for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()))
        souse += RealneCislo(*drevina, QStringLiteral("PROC_SOUS"));
    return Zaokrouhlene(souse);
}

} // namespace

int PocetRadkuEtaze(TEtaz &etaz)
{
    int radku = 0;
    for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()))
        radku += std::max(1, int(PrvkyMnoziny<TPoskozeni>(drevina->PoskozeniMN()).size()));
    return std::max(radku, int(PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN()).size()));
}

void TStrankyPorostu::DalsiRadek()
{
    mStav.yRadku += mStav.h;
    mStav.radekZkontrolovan = false;
}

bool TStrankyPorostu::ZacatekRadku()
{
    if (!mStav.radekZkontrolovan) {
        KontrolaKonceStrany(mStav.yRadku);
        // Once a row: a table header that reaches below the bottom gives its
        // row a page, not an endless run of them.
        mStav.radekZkontrolovan = true;
    }
    return Kreslit();
}

void TStrankyPorostu::TiskRadkuEtaze(TEtaz &etaz)
{
    if (!ZacatekRadku())
        return;
    TBunky b(*this, etaz);
    const T &tx = b.tx;
    b.Vpravo(tx.Vek - b.r1, b.Cele("HS"));
    if (!mStav.vyberovyLes) {
        b.Vpravo(tx.Zakm - b.r1, b.Cele("VEK"));
        if (!PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()).isEmpty())
            b.Vpravo(tx.Dr - b.r1, b.Cele("ZAKM"));
    }
    Canvas &platno = Platno();
    const int y = mStav.yRadku;
    platno.setPen(Pen{clBlack, 1, PenStyle::Solid});
    Cara(platno, tx.Vek, y, tx.Vek, y + mStav.h);
    Cara(platno, tx.Zakm, y, tx.Zakm, y + mStav.h);
    Cara(platno, tx.Left, y + mStav.h, tx.Dr, y + mStav.h);
}

void TStrankyPorostu::TiskDreviny(TDrevina &d)
{
    if (!ZacatekRadku())
        return;
    TBunky b(*this, d);
    const T &tx = b.tx;
    const int i = b.i;
    b.Drevina(tx.Dr, tx.Zast, b.Text("DR_ZKR"), b.Text("Zkratka_nebo_Nazev_nemecky"));
    b.Vpravo(tx.Tl - i, b.Cele("ZAST"));
    if (!mStav.vyberovyLes) {
        b.NaStred(tx.Tl, tx.Vys, b.BezNuly("TLOUSTKA"));
        b.NaStred(tx.Vys, tx.Obj, b.BezNuly("VYSKA"));
    }
    b.NaStred(tx.BonA, tx.BonR, b.Cele("BON_A"));
    b.NaStred(tx.BonR, tx.Jehl, b.Text("BON_R_XML"));
    if (mVolby.GenPuvod) {
        b.NaStred(tx.Fen, tx.GenPuv, b.Text("GEN_KLAS"));
        b.NaStred(tx.GenPuv, tx.GenObl, b.BezNuly("GEN_PUVOD"));
        b.Prizpusobeny(tx.GenObl, tx.Klon, b.Text("GEN_PUVOD_OBLAST_ZKR"));
        b.Prizpusobeny(tx.Klon, tx.Posk, b.BezNuly("RS_KLON"));
    } else {
        b.NaStred(tx.Fen, tx.Posk, b.Text("GEN_KLAS"));
    }
    // The needle years stand in their own column (between the relative site
    // index and the phenotype), not across its line.
    if (mStav.zeru1)
        b.NaStred(tx.Jehl, tx.Fen, b.Cele("ROCNIKY_JEHLIC"));
    QString imise = PrazdnyProNulu(b.Text("IMISE"));
    if (imise.isEmpty() && mVolby.Tisk_0_v_Imisich)
        imise = QStringLiteral("0");
    b.NaStred(tx.Imise, tx.Kval, imise);
    if (mVolby.Tisk_Kvality_Dreviny_Misto_Sousi)
        b.NaStred(tx.Kval, tx.ZasHa, b.Text("DR_KVAL"));
    b.Vpravo(tx.Souse - i, b.BezNuly("DR_ZAS_HA"));
    if (!mVolby.Tisk_Kvality_Dreviny_Misto_Sousi) {
        if (mStav.hoval)
            b.Vpravo(tx.ZasCel - i, b.BezNuly("PROC_SOUS"));
        else if (mVolby.mistoSousiRedPlDreviny)
            b.Vpravo(tx.ZasCel - i, Pevne(b.Realne("PLOCHA_DREVINY"), 6));
        else
            b.Vpravo(tx.ZasCel - i, b.BezNuly("OBJ_SOUS"));
    }
    b.Vpravo(tx.Tv - i, b.BezNuly("DR_ZAS_CEL"));
    if (mStav.vyberovyLes) {
        b.VyberovyLes(&TVyberovaBunka::drevina);
    } else {
        b.Vpravo(tx.BonA - b.r1, PrazdnyProNulu(Pevne(b.Realne("HMOT"), 5)));
        b.Vpravo(tx.To - b.r1, b.BezNuly("DR_TV"));
        if (mVolby.probirkuPoHA)
            b.Vpravo(tx.TvObj - i, b.BezNuly("N_ObjemHaTV"));
        b.Vpravo(tx.Pro - b.r1, b.BezNuly("DR_TO"));
    }
}

void TStrankyPorostu::TiskPoskozeni(TPoskozeni &poskozeni)
{
    if (!ZacatekRadku())
        return;
    TBunky b(*this, poskozeni);
    b.NaStred(b.tx.Posk, b.tx.PoskProc, b.Cele("POSKOZ_D"));
    b.NaStred(b.tx.PoskProc, b.tx.Imise, b.Cele("POSKOZ_R"));
}

void TStrankyPorostu::TiskZalesneni(TZalesneni &z)
{
    if (!ZacatekRadku())
        return;
    TBunky b(*this, z);
    b.Drevina(b.tx.ZalDr, b.tx.ZalZast, b.Text("ZAL_DR"), b.Text("ZAL_DR_zkratka_nebo_nazev_nemecky"));
    b.Vpravo(b.tx.ZalP - b.i, b.Cele("ZAL_DR_P"));
    if (mVolby.Tisk_Plocha_dreviny_k_zalesneni)
        b.Vpravo(b.tx.Right - b.i, Pevne(b.Realne("ZAL_P"), 5));
}

void TStrankyPorostu::TiskMrizkyRadku()
{
    if (!ZacatekRadku())
        return;
    const quint32 plati = PodminkyStranky(mStav, mVolby);
    const T &tx = mStav.tx;
    const int y = mStav.yRadku;
    const int dole = y + mStav.h;
    Canvas &platno = Platno();
    platno.setPen(Pen{clBlack, mStav.tloustkaSilneCary, PenStyle::Solid});
    for (const TSvisla &c : SilneVRadku) {
        if (Splneno(c.podminka, plati))
            Cara(platno, tx.*c.x, y, tx.*c.x, dole);
    }
    platno.setPen(Pen{clBlack, 1, PenStyle::Dot});
    Cara(platno, tx.Dr, dole, tx.Right, dole);
    platno.setPen(Pen{clBlack, 1, PenStyle::Solid});
    for (const TSvisla &c : TenkeVRadku) {
        if (Splneno(c.podminka, plati))
            Cara(platno, tx.*c.x, y, tx.*c.x, dole);
    }
}

void TStrankyPorostu::TiskSouctuEtaze(TEtaz &etaz, bool vice)
{
    if (!ZacatekRadku())
        return;
    TBunky b(*this, etaz);
    const T &tx = b.tx;
    const int i = b.i;
    b.Popisek(vice ? TPopisky{{{"Etáž celkem:"}, {"Bestandesschicht", "insgesamt"}, {"Storey total:"}}}
                   : TPopisky{{{"Por.sk.celkem:"}, {"Bestandesgruppe", "insgesamt"}, {"Part of a stand total:"}}});
    b.Vpravo(tx.Tl - i, b.BezNuly("ZastoupeniDrevin"));
    b.Vpravo(tx.Souse - i, b.BezNuly("Etaz_ZAS_HA"));
    if (mStav.vyberovyLes)
        b.VyberovyLes(&TVyberovaBunka::etaz);
    b.Vpravo(tx.ZasCel - i, mStav.hoval ? CeleBezNuly(SouseEtazeDleHoval(etaz)) : b.BezNuly("Etaz_OBJ_SOUS"));
    b.Vpravo(tx.Tv - i, b.BezNuly("Etaz_ZAS_CELK"));

    if (b.Realne("PRO_P") > kNejmensiPlocha) {
        b.NaStred(tx.Pro, tx.ProP, b.Nalehavost("PRO_NAL", "PRO_POC"));
        b.Vpravo(tx.Zal - i, b.PlochaZasahu("PRO_P", "PRO_POC"));
    }
    if (b.Realne("TV_P") > kNejmensiPlocha) {
        b.NaStred(tx.Tv, tx.TvP, b.Nalehavost("TV_NAL", "TV_POC"));
        b.Vpravo(tx.TvHa - i, b.PlochaZasahu("TV_P", "TV_POC"));
        if (mVolby.probirkuPoHA)
            b.Vpravo(tx.TvObj - i, b.BezNuly("EtazN_ObjemHaTV"));
        b.Vpravo(tx.To - i, b.BezNuly("Etaz_TV"));
    }
    const double obnovni = b.Realne("TO_P");
    if (obnovni > kNejmensiPlocha)
        b.Vpravo(tx.ToObj - i, Pevne(obnovni, 5));
    if (CelaVlastnost(etaz, QStringLiteral("Etaz_TO")) > 0)
        b.Vpravo(tx.Pro - i, b.Cele("Etaz_TO"));

    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN());
    if (!zalesneni.isEmpty()) {
        TZalesneniMN &mn = *etaz.ZalesneniMN();
        b.NaStred(tx.Zal, tx.ZalDr, TextVlastnosti(*zalesneni.first(), QStringLiteral("ZAL_DRUH")));
        b.Vpravo(tx.ZalP - i, CeleCislo(mn, QStringLiteral("ProcentoZalesneni")));
        b.Vpravo(tx.Right - i, Pevne(RealneCislo(mn, QStringLiteral("PlochaZalesneni")), 5));
    }
}

void TStrankyPorostu::TiskSouctuPorostniSkupiny(TPorostniSkupina &skupina)
{
    if (!ZacatekRadku())
        return;
    TBunky b(*this, skupina);
    const T &tx = b.tx;
    b.Popisek(TPopisky{{{"Por.sk.celkem:"}, {"Bestandesgruppe", "insgesamt"}, {"Part of a stand total:"}}});
    b.Vpravo(tx.Souse - b.i, b.ZaokrouhlenyBezNuly("HektarovaZasobaCelkem"));
    if (mStav.vyberovyLes)
        b.VyberovyLes(&TVyberovaBunka::skupina);
    if (mStav.hoval) {
        // Each storey's total of the dead-wood shares rounded, then added.
        qint64 souse = 0;
        for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
            souse += SouseEtazeDleHoval(*etaz);
        b.Vpravo(tx.ZasCel - b.i, CeleBezNuly(souse));
    } else {
        b.Vpravo(tx.ZasCel - b.i, b.ZaokrouhlenyBezNuly("SouseCelkem"));
    }
    b.Vpravo(tx.Tv - b.i, b.ZaokrouhlenyBezNuly("ZasobaCelkem"));
}
