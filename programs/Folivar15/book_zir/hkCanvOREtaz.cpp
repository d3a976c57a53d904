#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"

#include <initializer_list>

// A storey: its framed row with the designation, area, property code, model
// felling percentage, rotation and regeneration period and the share of
// soil-improving species; then its species table (the header only under the
// first storey after a stand header), one row per species with its damage
// and the afforestation beside it, an empty ruled row and the totals.

using namespace platform::canvas;

namespace {

/// A label at a cell's left edge.
struct TPopisekBunky
{
    int x;
    TPopisek popisek;
};

/// The framed storey row at the page's running y.
class TRadekEtaze
{
public:
    TRadekEtaze(TStrankyPorostu &strana, TEtaz &etaz, bool vice)
        : mStrana(strana), s(strana.Stav()), v(strana.Volby()), mEtaz(etaz), mSkupina(etaz.OwnerPorostniSkupina()),
          mPlatno(strana.Platno()), mVice(vice), y(s.dalsiY), yS(strana.TextRadku(y))
    {
    }

    void Kresli();

private:
    void Popisky(std::initializer_list<TPopisekBunky> popisky);
    void Popisky();
    void Hodnoty();
    void Cary();
    /// A value right-aligned at the right edge of its cell.
    void Hodnota(int xPravy, const QString &text) { TextVpravo(mPlatno, xPravy - s.i, yS, text); }
    [[nodiscard]] QString ZeSkupiny(const char *vlastnost) const
    {
        return mSkupina ? TextVlastnosti(*mSkupina, QLatin1String(vlastnost)) : QString();
    }
    /// The regeneration-felling percentage where the felling leaves the stand.
    [[nodiscard]] QString ProcentoTezby() const;
    [[nodiscard]] QString Obmyti() const
    {
        return TextVlastnosti(mEtaz, QStringLiteral("OBMYTI")) + u'/' +
               TextVlastnosti(mEtaz, QStringLiteral("OBN_DOBA"));
    }

    TStrankyPorostu &mStrana;
    TStavStranky &s;
    const TVolbyTiskuZIR &v;
    TEtaz &mEtaz;
    TPorostniSkupina *mSkupina;
    Canvas &mPlatno;
    bool mVice;
    int y;
    int yS;
};

void TRadekEtaze::Kresli()
{
    mStrana.Pismo(s.malePismo, false);
    mPlatno.setBrushColor(clWhite);
    Popisky();
    mStrana.Pismo(s.normalniPismo, true);
    Hodnoty();
    Cary();
}

void TRadekEtaze::Popisky(std::initializer_list<TPopisekBunky> popisky)
{
    for (const TPopisekBunky &p : popisky)
        KresliPopisek(mPlatno, p.x + s.i, yS, s.h, p.popisek);
}

QString TRadekEtaze::ProcentoTezby() const
{
    if (s.vyberovyLes)
        return {};
    const qint32 procento = CelaVlastnost(mEtaz, QStringLiteral("PROC_HS"));
    if (procento <= 0 || TextVlastnosti(mEtaz, QStringLiteral("ODVOZ_TEZ")) != QLatin1String("D"))
        return {};
    return QString::number(procento) + u'%';
}

void TRadekEtaze::Popisky()
{
    const TSloupceEtaze &sy = s.sy;
    const TSloupceTabulky &tx = s.tx;
    const int jazyk = v.Jazyk <= 2 ? v.Jazyk : 0;
    const bool obmyti = v.Tisk_Obmyti_Obnovni_Dobu;
    if (mVice) {
        const TPopisky etaz{{{"Etáž:"}, {"Bestandesschicht:"}, {"Storey:"}}};
        const TPopisky plocha{{{"Skut.plocha etáže:"}, {"wirkliche Bestandes-", "schichtfläche"},
                               {"real storey", "area:"}}};
        Popisky({{sy.Left, etaz[size_t(jazyk)]}, {sy.PlochaL, plocha[size_t(jazyk)]}});
    }
    if (s.zeru1) {
        // The Zeru1 edition labels its storey row in Czech whatever the language.
        if (v.tisknoutPOT_VLAST)
            Popisky({{sy.KodL, {"Kód majetku:"}}});
        if (obmyti)
            Popisky({{sy.Mid, {"Str.vrst.:"}},
                     {sy.StrVrsR, {"Model.těž.%:"}},
                     {sy.ObmR, {"Obmýtí / Obn.doba:"}},
                     {sy.MelR, {"% mel. a zpevň.dřev:"}}});
        else
            Popisky({{sy.Mid, {"Stromová vrstva:"}},
                     {tx.TvHa, {"Model.těž.procento:"}},
                     {tx.ProP, {"Podíl mel. a zpevň. dřevin:"}}});
        return;
    }
    switch (jazyk) {
    case 1:
        Popisky({{sy.KodL, {"Eigentumscode:"}}, {sy.ModelL, {"Modellenutzungs%:"}}, {sy.MelL, {"MFB-Anteil:"}}});
        return;
    case 2:
        Popisky({{sy.KodL, {"Property code:"}}, {sy.ModelL, {"Model cutting %:"}}});
        if (obmyti)
            Popisky({{sy.ObmL, {"Rotation/regeneration", "period:"}}});
        Popisky({{sy.MelL, {"% soil improv.spec.:"}}});
        return;
    default:
        break;
    }
    if (s.jelmensko && !mVice)
        Popisky({{sy.Left, {"Typ managementu:"}}});
    if (s.hoval && !mVice)
        Popisky({{sy.Left, {"Botan.lok.:"}}, {tx.Vys, {"Face:"}}, {tx.BonA, {"Segm. vývoje:"}}});
    if (v.tisknoutPOT_VLAST)
        Popisky({{sy.KodL, {"Kód majetku:"}}});
    if (s.vyberovyLes)
        Popisky({{sy.ModelL, {"CBP decenální:"}}});
    else if (obmyti)
        Popisky({{sy.ModelL, {"Model.těž.%:"}}, {sy.ObmL, {"Obmýtí / Obn.doba:"}}});
    else
        Popisky({{sy.ModelL, {"Model.těž.procento:"}}});
    Popisky({{sy.MelL, {obmyti ? "% mel. a zpevň.dřevin:" : "Podíl mel. a zpevň. dřevin:"}}});
}

void TRadekEtaze::Hodnoty()
{
    const TSloupceEtaze &sy = s.sy;
    const TSloupceTabulky &tx = s.tx;
    const bool obmyti = v.Tisk_Obmyti_Obnovni_Dobu;
    if (mVice) {
        Hodnota(sy.EtazR, mEtaz.ETAZ());
        Hodnota(sy.KodL, Pevne(RealneCislo(mEtaz, QStringLiteral("ETAZ_PS")), 6));
    }
    if (s.zeru1) {
        if (v.tisknoutPOT_VLAST)
            Hodnota(sy.Mid, ZeSkupiny("POT_VLAST"));
        const QString vrstva = TextVlastnosti(mEtaz, QStringLiteral("STR_VRS"));
        if (obmyti) {
            Hodnota(sy.StrVrsR, vrstva);
            Hodnota(sy.ObmR, ProcentoTezby());
            Hodnota(sy.MelR, Obmyti());
        } else {
            Hodnota(tx.TvHa, vrstva);
            Hodnota(tx.ProP, ProcentoTezby());
        }
    } else {
        if (s.jelmensko && !mVice) {
            mStrana.Pismo(s.malePismo, false);
            Hodnota(sy.KodL, ZeSkupiny("TypManag_Nazev"));
            mStrana.Pismo(s.normalniPismo, true);
        }
        if (s.hoval && !mVice) {
            Hodnota(tx.Vys, ZeSkupiny("BotanLok"));
            Hodnota(tx.BonA, ZeSkupiny("Face"));
        }
        if (v.tisknoutPOT_VLAST)
            Hodnota(sy.ModelL, ZeSkupiny("POT_VLAST"));
        if (s.vyberovyLes) {
            TPorost *porost = mEtaz.OwnerPorost();
            Hodnota(sy.MelL, porost ? TextVlastnosti(*porost, QStringLiteral("BezPrir")) : QString());
        } else {
            Hodnota(obmyti ? sy.ObmL : sy.MelL, ProcentoTezby());
            if (obmyti)
                Hodnota(sy.MelL, Obmyti());
        }
    }
    const QString mzd = TextVlastnosti(mEtaz, QStringLiteral("MZDs"));
    if (!BezMezer(mzd).isEmpty())
        Hodnota(sy.Right, mzd + u'%');
}

void TRadekEtaze::Cary()
{
    const TSloupceEtaze &sy = s.sy;
    const TSloupceTabulky &tx = s.tx;
    const int dole = y + s.h;
    const auto svisle = [&](std::initializer_list<int> xs) {
        for (int x : xs)
            Cara(mPlatno, x, y, x, dole);
    };
    mPlatno.setPen(Pen{clBlack, s.tloustkaSilneCary, PenStyle::Solid});
    mPlatno.polyline({{sy.Left, dole}, {sy.Left, y}, {sy.Right, y}, {sy.Right, dole}, {sy.Left, dole}});
    mPlatno.setPen(Pen{clBlack, 1, PenStyle::Solid});
    if (mVice && !s.jelmensko)
        svisle({sy.EtazR, sy.PlochaL});
    if ((s.hoval || s.jelmensko) && !mVice) {
        svisle({tx.Left});
        if (!s.jelmensko)
            svisle({tx.Vys, tx.BonA});
    }
    svisle({sy.KodL});
    if (s.zeru1 && v.Tisk_Obmyti_Obnovni_Dobu)
        svisle({sy.Mid, sy.StrVrsR, sy.ObmR, sy.MelR});
    else if (s.zeru1)
        svisle({sy.Mid, tx.TvHa, tx.ProP});
    else if (!s.vyberovyLes && v.Tisk_Obmyti_Obnovni_Dobu)
        svisle({sy.ModelL, sy.ObmL, sy.MelL});
    else
        svisle({sy.ModelL, sy.MelL});
    svisle({sy.Right});
}

} // namespace

void TStrankyPorostu::TiskEtaze(TEtaz &etaz, bool cerstve, bool vice)
{
    const int h = mStav.h;
    // A storey that does not fit with one line more starts a page, unless
    // it is the first under a stand header.
    if (mStav.bottom < (PocetRadkuEtaze(etaz) + 1) * h + mStav.dalsiY && !cerstve) {
        cerstve = true;
        ZaznamyPredZlomem();
        Prechod(TPrechod::ZlomEtaze);
        TiskZahlavi(false, false);
    }
    const int yH = mStav.dalsiY + h;
    if (Kreslit())
        TRadekEtaze(*this, etaz, vice).Kresli();
    if (cerstve) {
        TiskHlavickyTabulky(yH);
    } else {
        mStav.yRadku = yH;
        mStav.radekZkontrolovan = false;
    }
    TiskRadkuEtaze(etaz);
    RozpocitejPlochyDrevin(*etaz.DrevinaMN());

    // One row per species and further one per damage entry beyond its
    // first; the afforestation entries stand beside them in turn, and those
    // left over get rows of their own.
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN());
    const auto zalesneniVRadku = [&](qsizetype a) {
        if (a < zalesneni.size())
            TiskZalesneni(*zalesneni[a]);
    };
    qsizetype a = 0;
    for (qsizetype j = 0; j < dreviny.size() || a < zalesneni.size(); ++j) {
        if (j < dreviny.size()) {
            TDrevina &drevina = *dreviny[j];
            const QList<TPoskozeni *> poskozeni = PrvkyMnoziny<TPoskozeni>(drevina.PoskozeniMN());
            TiskDreviny(drevina);
            if (!poskozeni.isEmpty())
                TiskPoskozeni(*poskozeni.first());
            zalesneniVRadku(a++);
            TiskMrizkyRadku();
            for (qsizetype d = 1; d < poskozeni.size(); ++d) {
                DalsiRadek();
                TiskPoskozeni(*poskozeni[d]);
                zalesneniVRadku(a++);
                TiskMrizkyRadku();
            }
        } else {
            zalesneniVRadku(a++);
            TiskMrizkyRadku();
        }
        DalsiRadek();
    }
    TiskMrizkyRadku();
    DalsiRadek();
    TiskSouctuEtaze(etaz, vice);
    TiskMrizkyRadku();
    DalsiRadek();
    mStav.dalsiY = mStav.yRadku;
}
