#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"
#include "programs/Folivar15/book_zir/hkCanvORPodminky.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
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

/// The diameter classes of a selection forest: the species' and the
/// storey's stock, the column at whose left edge the class ends.
struct TTrida
{
    const char *drevina;
    const char *etaz;
    const char *skupina;
    int T::*konec;
};

constexpr TTrida Tridy[] = {
    {"TL8_16", "Etaz_TL8_16", "TL8_16Celkem", &T::Tlt1},
    {"TL16_24", "Etaz_TL16_24", "TL16_24Celkem", &T::Tlt2},
    {"TL24_36", "Etaz_TL24_36", "TL24_36Celkem", &T::Tlt3},
    {"TL36_52", "Etaz_TL36_52", "TL36_52Celkem", &T::Tlt4},
    {"TL52_72", "Etaz_TL52_72", "TL52_72Celkem", &T::Tlt5},
    {"TL72_plus", "Etaz_TL72_plus", "TL72_plusCelkem", &T::Vyb},
};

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
/// written at the row's text top.
class TBunky
{
public:
    explicit TBunky(TStrankyPorostu &strana)
        : mStrana(strana), s(strana.Stav()), v(strana.Volby()), tx(s.tx), mPlatno(strana.Platno()),
          yt(strana.TextRadku(s.yRadku)), r1(strana.cmX(0.05))
    {
        mStrana.Pismo(s.normalniPismo, true);
        mPlatno.setBrushColor(clWhite);
    }

    void Vpravo(int x, const QString &text) { TextVpravo(mPlatno, x, yt, text); }
    void NaStred(int x1, int x2, const QString &text) { TextNaStred(mPlatno, x1, x2, yt, text); }
    /// A label of the small size, centred; two lines above and below the text line.
    void Popisek(const TPopisky &popisky);
    /// A species in its cell: the code, or in German the German name, which
    /// is set smaller and fitted into the cell when longer than 4 characters.
    void Drevina(int x1, int x2, const QString &zkratka, const QString &nemecky);
    /// A text fitted into the cell by shrinking its font, from the text top down.
    void Prizpusobeny(int x1, int x2, const QString &text);
    /// Urgency, with the number of times when Tisk_Nasobnost.
    [[nodiscard]] QString Nalehavost(TEtaz &etaz, const char *nalehavost, const char *pocet) const;
    /// An area fixed (5, 2), times the number of interventions when Tisk_Nasobnost_Zasahu.
    [[nodiscard]] QString PlochaZasahu(TEtaz &etaz, const char *plocha, const char *pocet) const;

    TStrankyPorostu &mStrana;
    TStavStranky &s;
    const TVolbyTiskuZIR &v;
    const TSloupceTabulky &tx;
    Canvas &mPlatno;
    int yt;
    int r1;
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

void TBunky::Prizpusobeny(int x1, int x2, const QString &text)
{
    VypisTextPrizpusobeny(mPlatno, x1, x2, text, 2, true, yt + s.h - s.h / 10, yt);
}

QString TBunky::Nalehavost(TEtaz &etaz, const char *nalehavost, const char *pocet) const
{
    const QString text = etaz.GetPropertyAsString(QLatin1String(nalehavost));
    return v.Tisk_Nasobnost ? text + u' ' + CeleCislo(etaz, QLatin1String(pocet)) : text;
}

QString TBunky::PlochaZasahu(TEtaz &etaz, const char *plocha, const char *pocet) const
{
    const double p = RealneCislo(etaz, QLatin1String(plocha));
    return Pevne(v.Tisk_Nasobnost_Zasahu ? p * etaz.GetPropertyAsInteger(QLatin1String(pocet)) : p, 5);
}

/// Above this an area counts as a felling or a cleaning.
constexpr double kNejmensiPlocha = 0.001;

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

void TStrankyPorostu::ZacatekRadku()
{
    if (mStav.radekZkontrolovan)
        return;
    KontrolaKonceStrany(mStav.yRadku);
    // Once a row: a table header that reaches below the bottom gives its
    // row a page, not an endless run of them.
    mStav.radekZkontrolovan = true;
}

void TStrankyPorostu::TiskRadkuEtaze(TEtaz &etaz)
{
    ZacatekRadku();
    if (!Kreslit())
        return;
    TBunky b(*this);
    const T &tx = mStav.tx;
    b.Vpravo(tx.Vek - b.r1, CeleCislo(etaz, QStringLiteral("HS")));
    if (!mStav.vyberovyLes) {
        b.Vpravo(tx.Zakm - b.r1, CeleCislo(etaz, QStringLiteral("VEK")));
        if (!PrvkyMnoziny<TDrevina>(etaz.DrevinaMN()).isEmpty())
            b.Vpravo(tx.Dr - b.r1, CeleCislo(etaz, QStringLiteral("ZAKM")));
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
    ZacatekRadku();
    if (!Kreslit())
        return;
    TBunky b(*this);
    const T &tx = mStav.tx;
    const int i = mStav.i;
    const bool vyber = mStav.vyberovyLes;
    const auto cele = [&d](const char *vlastnost) { return CeleCislo(d, QLatin1String(vlastnost)); };
    const auto bezNuly = [&d](const char *vlastnost) { return CeleBezNuly(d, QLatin1String(vlastnost)); };
    const auto text = [&d](const char *vlastnost) { return d.GetPropertyAsString(QLatin1String(vlastnost)); };

    b.Drevina(tx.Dr, tx.Zast, text("DR_ZKR"), text("Zkratka_nebo_Nazev_nemecky"));
    b.Vpravo(tx.Tl - i, cele("ZAST"));
    if (vyber) {
        b.NaStred(tx.Tl, tx.Obj, bezNuly("POCET_KMENU"));
    } else {
        b.NaStred(tx.Tl, tx.Vys, bezNuly("TLOUSTKA"));
        b.NaStred(tx.Vys, tx.Obj, bezNuly("VYSKA"));
    }
    b.NaStred(tx.BonA, tx.BonR, cele("BON_A"));
    b.NaStred(tx.BonR, tx.Jehl, text("BON_R_XML"));
    if (mVolby.GenPuvod) {
        b.NaStred(tx.Fen, tx.GenPuv, text("GEN_KLAS"));
        b.NaStred(tx.GenPuv, tx.GenObl, bezNuly("GEN_PUVOD"));
        b.Prizpusobeny(tx.GenObl, tx.Klon, text("GEN_PUVOD_OBLAST_ZKR"));
        b.Prizpusobeny(tx.Klon, tx.Posk, bezNuly("RS_KLON"));
    } else {
        b.NaStred(tx.Fen, tx.Posk, text("GEN_KLAS"));
    }
    // The needle years stand in their own column (between the relative site
    // index and the phenotype), not across its line.
    if (mStav.zeru1)
        b.NaStred(tx.Jehl, tx.Fen, cele("ROCNIKY_JEHLIC"));
    QString imise = PrazdnyProNulu(text("IMISE"));
    if (imise.isEmpty() && mVolby.Tisk_0_v_Imisich)
        imise = QStringLiteral("0");
    b.NaStred(tx.Imise, tx.Kval, imise);
    if (mVolby.Tisk_Kvality_Dreviny_Misto_Sousi)
        b.NaStred(tx.Kval, tx.ZasHa, text("DR_KVAL"));
    b.Vpravo(tx.Souse - i, bezNuly("DR_ZAS_HA"));
    if (!mVolby.Tisk_Kvality_Dreviny_Misto_Sousi) {
        if (mStav.hoval)
            b.Vpravo(tx.ZasCel - i, bezNuly("PROC_SOUS"));
        else if (mVolby.mistoSousiRedPlDreviny)
            b.Vpravo(tx.ZasCel - i, Pevne(RealneCislo(d, QStringLiteral("PLOCHA_DREVINY")), 6));
        else
            b.Vpravo(tx.ZasCel - i, bezNuly("OBJ_SOUS"));
    }
    b.Vpravo(tx.Tv - i, bezNuly("DR_ZAS_CEL"));
    if (vyber) {
        b.Vpravo(tx.BonA - b.r1, CeleBezNuly(Zaokrouhlene(RealneCislo(d, QStringLiteral("VYCETNI_ZAKLADNA")))));
        for (const TTrida &trida : Tridy)
            b.Vpravo(tx.*trida.konec - b.r1, bezNuly(trida.drevina));
        b.Vpravo(tx.Zal - b.r1, bezNuly("TVyb"));
    } else {
        b.Vpravo(tx.BonA - b.r1, PrazdnyProNulu(Pevne(RealneCislo(d, QStringLiteral("HMOT")), 5)));
        b.Vpravo(tx.To - b.r1, bezNuly("DR_TV"));
        if (mVolby.probirkuPoHA)
            b.Vpravo(tx.TvObj - i, bezNuly("N_ObjemHaTV"));
        b.Vpravo(tx.Pro - b.r1, bezNuly("DR_TO"));
    }
}

void TStrankyPorostu::TiskPoskozeni(TPoskozeni &poskozeni)
{
    ZacatekRadku();
    if (!Kreslit())
        return;
    TBunky b(*this);
    const T &tx = mStav.tx;
    b.NaStred(tx.Posk, tx.PoskProc, CeleCislo(poskozeni, QStringLiteral("POSKOZ_D")));
    b.NaStred(tx.PoskProc, tx.Imise, CeleCislo(poskozeni, QStringLiteral("POSKOZ_R")));
}

void TStrankyPorostu::TiskZalesneni(TZalesneni &z)
{
    ZacatekRadku();
    if (!Kreslit())
        return;
    TBunky b(*this);
    const T &tx = mStav.tx;
    b.Drevina(tx.ZalDr, tx.ZalZast, z.GetPropertyAsString(QStringLiteral("ZAL_DR")),
              z.GetPropertyAsString(QStringLiteral("ZAL_DR_zkratka_nebo_nazev_nemecky")));
    b.Vpravo(tx.ZalP - mStav.i, CeleCislo(z, QStringLiteral("ZAL_DR_P")));
    if (mVolby.Tisk_Plocha_dreviny_k_zalesneni)
        b.Vpravo(tx.Right - mStav.i, Pevne(RealneCislo(z, QStringLiteral("ZAL_P")), 5));
}

void TStrankyPorostu::TiskMrizkyRadku()
{
    ZacatekRadku();
    if (!Kreslit())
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
    ZacatekRadku();
    if (!Kreslit())
        return;
    TBunky b(*this);
    const T &tx = mStav.tx;
    const int i = mStav.i;
    const int r1 = b.r1;
    const auto bezNuly = [&etaz](const char *vlastnost) { return CeleBezNuly(etaz, QLatin1String(vlastnost)); };

    b.Popisek(vice ? TPopisky{{{"Etáž celkem:"}, {"Bestandesschicht", "insgesamt"}, {"Storey total:"}}}
                   : TPopisky{{{"Por.sk.celkem:"}, {"Bestandesgruppe", "insgesamt"}, {"Part of a stand total:"}}});
    b.Vpravo(tx.Tl - i, bezNuly("ZastoupeniDrevin"));
    b.Vpravo(tx.Souse - i, bezNuly("Etaz_ZAS_HA"));
    if (mStav.vyberovyLes) {
        b.NaStred(tx.Tl, tx.Obj, bezNuly("Etaz_POCET_KMENU"));
        b.Vpravo(tx.BonA - r1, CeleBezNuly(Zaokrouhlene(RealneCislo(etaz, QStringLiteral("Etaz_VYCETNI_ZAKLADNA")))));
        b.Vpravo(tx.Zal - r1, bezNuly("Etaz_TVyb"));
        for (const TTrida &trida : Tridy)
            b.Vpravo(tx.*trida.konec - r1, bezNuly(trida.etaz));
    }
    b.Vpravo(tx.ZasCel - i, mStav.hoval ? CeleBezNuly(Zaokrouhlene(etaz.DrevinaMN()->SumaProperty(QStringLiteral("PROC_SOUS"))))
                                        : bezNuly("Etaz_OBJ_SOUS"));
    b.Vpravo(tx.Tv - i, bezNuly("Etaz_ZAS_CELK"));

    if (RealneCislo(etaz, QStringLiteral("PRO_P")) > kNejmensiPlocha) {
        b.NaStred(tx.Pro, tx.ProP, b.Nalehavost(etaz, "PRO_NAL", "PRO_POC"));
        b.Vpravo(tx.Zal - i, b.PlochaZasahu(etaz, "PRO_P", "PRO_POC"));
    }
    if (RealneCislo(etaz, QStringLiteral("TV_P")) > kNejmensiPlocha) {
        b.NaStred(tx.Tv, tx.TvP, b.Nalehavost(etaz, "TV_NAL", "TV_POC"));
        b.Vpravo(tx.TvHa - i, b.PlochaZasahu(etaz, "TV_P", "TV_POC"));
        if (mVolby.probirkuPoHA)
            b.Vpravo(tx.TvObj - i, bezNuly("EtazN_ObjemHaTV"));
        b.Vpravo(tx.To - i, bezNuly("Etaz_TV"));
    }
    const double obnovni = RealneCislo(etaz, QStringLiteral("TO_P"));
    if (obnovni > kNejmensiPlocha)
        b.Vpravo(tx.ToObj - i, Pevne(obnovni, 5));
    if (etaz.GetPropertyAsInteger(QStringLiteral("Etaz_TO")) > 0)
        b.Vpravo(tx.Pro - i, CeleCislo(etaz, QStringLiteral("Etaz_TO")));

    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN());
    if (!zalesneni.isEmpty()) {
        TZalesneniMN &mn = *etaz.ZalesneniMN();
        b.NaStred(tx.Zal, tx.ZalDr, zalesneni.first()->GetPropertyAsString(QStringLiteral("ZAL_DRUH")));
        b.Vpravo(tx.ZalP - i, CeleCislo(mn, QStringLiteral("ProcentoZalesneni")));
        b.Vpravo(tx.Right - i, Pevne(RealneCislo(mn, QStringLiteral("PlochaZalesneni")), 5));
    }
}

void TStrankyPorostu::TiskSouctuPorostniSkupiny(TPorostniSkupina &skupina)
{
    ZacatekRadku();
    if (!Kreslit())
        return;
    TBunky b(*this);
    const T &tx = mStav.tx;
    const int i = mStav.i;
    const int r1 = b.r1;
    const auto bezNuly = [&skupina](const char *vlastnost) {
        return CeleBezNuly(Zaokrouhlene(RealneCislo(skupina, QLatin1String(vlastnost))));
    };

    b.Popisek(TPopisky{{{"Por.sk.celkem:"}, {"Bestandesgruppe", "insgesamt"}, {"Part of a stand total:"}}});
    b.Vpravo(tx.Souse - i, bezNuly("HektarovaZasobaCelkem"));
    if (mStav.vyberovyLes) {
        b.NaStred(tx.Tl, tx.Obj, bezNuly("POCET_KMENUCelkem"));
        b.Vpravo(tx.BonA - r1, bezNuly("VYCETNI_ZAKLADNACelkem"));
        b.Vpravo(tx.Zal - r1, bezNuly("TVybCelkem"));
        for (const TTrida &trida : Tridy)
            b.Vpravo(tx.*trida.konec - r1, bezNuly(trida.skupina));
    }
    if (mStav.hoval) {
        // Each storey's total of the dead-wood shares rounded, then added.
        qint64 souse = 0;
        for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
            souse += Zaokrouhlene(etaz->DrevinaMN()->SumaProperty(QStringLiteral("PROC_SOUS")));
        b.Vpravo(tx.ZasCel - i, CeleBezNuly(souse));
    } else {
        b.Vpravo(tx.ZasCel - i, bezNuly("SouseCelkem"));
    }
    b.Vpravo(tx.Tv - i, bezNuly("ZasobaCelkem"));
}
