// The classification of the stands and their sums.

#include "programs/Rendal13/vypocet/Klasifikace.h"

#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/vypocet/Odhady.h"
#include "programs/Rendal13/vypocet/StavVypoctu.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>

namespace {

using K = TZaznamKategorie;
using B = TBlokUkazatelu;
using M = TStranaStupnu;
using D = TZaznamDreviny;

// CtiDrevinu compares the raw species code with this bound: 39 counts as a conifer, 40 and above
// as a broadleaf.
constexpr int PrvniListnata = 40;
constexpr int MladsiNez = 41; // tending below this age counts as early tending

// What a stand contributes to all its groups.
struct TPorostVypoctu
{
    QString kategorie;
    int trida = 1; // category class 1 to 3
    bool vyberny = false;
    K::Slot vlastnictvi = K::PlochaPravnicke;
};

// Codes 1 and 2 share one slot. A code with no case, including 0, falls into PlochaPravnicke, so
// each stand gets exactly one ownership slot.
K::Slot SlotVlastnictvi(int majDruh)
{
    switch (majDruh) {
    case 1:
    case 2:
        return K::PlochaStatni;
    case 4:
        return K::PlochaObecni;
    case 7:
        return K::PlochaFyzicke;
    default:
        return K::PlochaPravnicke;
    }
}

QString HlavniKategorie(TPorost &porost, bool pravidlo31c)
{
    // The cut to three characters comes before the comparison below, so longer text that starts
    // with "100" also ends up as "10", while "32e" stays as it is.
    const QString kategorie = UrciHlavniKategorii(porost, pravidlo31c).trimmed().left(3);
    return kategorie == u"100" ? QStringLiteral("10") : kategorie;
}

int TridaZKategorie(const QString &kategorie)
{
    // An empty category gives a null character, which is not a digit and so leads to class 1. The
    // clamp handles the other digits: "32e" gives 3, "0" gives 1 and "7" gives 3.
    const QChar prvni = kategorie.isEmpty() ? QChar() : kategorie.front();
    return std::clamp(prvni.isDigit() ? prvni.digitValue() : 1, 1, 3);
}

// Both phases and the sums classify a stand through this function, so the averages and the totals
// rest on the same category, class and ownership.
TPorostVypoctu KlasifikujPorost(TPorost &porost, const TNastaveniVypoctu &nastaveni)
{
    TPorostVypoctu p;
    p.kategorie = HlavniKategorie(porost, nastaveni.pravidlo31c);
    p.trida = TridaZKategorie(p.kategorie);
    p.vyberny = Text(porost, "Vyb_Les").startsWith(u'A');
    p.vlastnictvi = SlotVlastnictvi(Cele(porost, "MAJ_DRUH"));
    return p;
}

// The special protection status of a stand group: each later rule wins.
int ZvlastniStatut(TPorostniSkupina &skupina)
{
    // Zero means that no rule below matched. A group with NP_Z_KOD 1 and a nonzero PR_KOD goes
    // from 2 to 11.
    int t = 0;
    if (Cele(skupina, "NP_Z_KOD") == 1)
        t = 2;
    if (Cele(skupina, "CHKO_Z_KOD") == 1)
        t = 6;
    // The codes are joined just to see whether there is at least one; their values play no part in
    // the result.
    if (!skupina.SpojeneKody(TLesniPlosnyPrvek::TDruhKodu::NPR, QStringLiteral(",")).trimmed().isEmpty())
        t = 10;
    if (Cele(skupina, "PR_KOD") != 0)
        t = 11;
    return t;
}

// Under pravidlo31c status 10 alone counts. Otherwise each nonzero value that ZvlastniStatut can
// return counts, so a new status there must be added here too.
bool VeZvlastnimStatutu(int t, bool pravidlo31c)
{
    return pravidlo31c ? t == 10 : (t == 2 || t == 6 || t == 10 || t == 11);
}

// The category group and felling budget of a stand group; with the budget
// taken from the management sets, each storey may change them for the
// storeys after it.
struct TZarazeni
{
    SkupinaKategorii m = SkupinaKategorii::Hospodarsky;
    bool deduktivni = true;
    int t = 0;
};

// Sets the starting state of a group from the stand's class, then lets the special status and the
// 32e setting override it. UpravDleHS may change the result later, storey by storey.
TZarazeni ZaradSkupinu(TPorostniSkupina &skupina, const TPorostVypoctu &p, const TNastaveniVypoctu &nastaveni)
{
    TZarazeni z;
    z.m = p.trida == 2 ? SkupinaKategorii::Ochranny
                       : p.trida == 3 ? SkupinaKategorii::ZvlastniUrceni : SkupinaKategorii::Hospodarsky;
    z.t = ZvlastniStatut(skupina);
    // Class 2 is left out, so a protected status does not move such a stand from Ochranny to Zony.
    if (p.trida != 2 && VeZvlastnimStatutu(z.t, nastaveni.pravidlo31c)) {
        z.deduktivni = false;
        z.m = SkupinaKategorii::Zony;
    }
    if (p.trida == 2)
        z.deduktivni = false;
    // This runs last and needs no special status: with the setting on, a "32e" stand, which is
    // class 3, ends in Zony and is inductive.
    if (nastaveni.etat32eInduktivni && p.kategorie == u"32e") {
        z.deduktivni = false;
        z.m = SkupinaKategorii::Zony;
    }
    return z;
}

// Changes z in place, and the change carries over to the next storey. A group that starts as
// Ochranny moves to ZvlastniUrceni on a storey whose value is not "I"; a following "I" storey then
// moves it to Zony, not back to Ochranny. The order of storeys therefore matters.
void UpravDleHS(TZarazeni &z, TEtaz &etaz, const TPorostVypoctu &p, const TNastaveniVypoctu &nastaveni)
{
    if (!nastaveni.odvozZHS)
        return;
    if (ODVOZ_TEZzHS(etaz).trimmed() != u"I") {
        z.deduktivni = true;
        if (z.m == SkupinaKategorii::Ochranny || z.m == SkupinaKategorii::Zony)
            z.m = SkupinaKategorii::ZvlastniUrceni;
    } else {
        z.deduktivni = false;
        if (z.m == SkupinaKategorii::Hospodarsky || z.m == SkupinaKategorii::ZvlastniUrceni)
            z.m = SkupinaKategorii::Zony;
    }
    // Standing after both branches, this overrides the budget they chose but keeps the category
    // group they set.
    if (p.vyberny)
        z.deduktivni = false;
}

OdvozEtatu Odvoz(bool deduktivni)
{
    return deduktivni ? OdvozEtatu::Deduktivni : OdvozEtatu::Induktivni;
}

// Adds up the ZAKM of all storeys, so storeys with 7 and 3 give 10. It is a plain sum, not
// weighted by area.
double ZakmeneniSkupiny(TPorostniSkupina &skupina)
{
    double z = 0;
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
        z += Cele(*etaz, "ZAKM");
    return z;
}

template <class F> void ProPorosty(TOddeleni &oddeleni, F &&zpracuj)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            zpracuj(*dilec, *porost);
}

// A species line with the values its sums read.
struct TDrevinaVypoctu
{
    QString zkratka;
    int cislo = 0; // species number clamped to 0 to 99
    bool listnata = false;
    double zast = 0, u = 0, v = 0, zasoba = 0, to = 0, tv = 0, tvyb = 0;
    int bonitaA = 0, bonitaR = 0;
};

// Turns the species share in percent into areas: with pp = 2.5 and a share of 40, u is 1.0. The v
// value is the same share of ps.
TDrevinaVypoctu CtiDrevinu(TDrevina &d, double pp, double ps)
{
    TDrevinaVypoctu r;
    r.zkratka = d.DR_ZKR().trimmed();
    const int kod = Cele(d, "DR_KOD");
    // Codes above 99 are gathered under number 98 and negative ones under 0, so the number can
    // serve as a record offset. Code 120 becomes 98, while 99 stays 99.
    r.cislo = kod > 99 ? 98 : std::max(kod, 0);
    r.listnata = kod >= PrvniListnata;
    r.zast = Cele(d, "ZAST");
    r.u = pp * r.zast / 100;
    r.v = ps * r.zast / 100;
    r.zasoba = Cele(d, "DR_ZAS_CEL");
    r.to = Cele(d, "DR_TO");
    r.tv = Cele(d, "DR_TV");
    r.tvyb = Cele(d, "TVyb");
    r.bonitaA = Cele(d, "BON_A");
    r.bonitaR = Cele(d, "BON_R");
    return r;
}

// The second phase inside one stand.
class TSouctyPorostu
{
public:
    // The object writes straight into the accumulators of stav through references, so stav and the
    // forest elements must outlive it.
    TSouctyPorostu(TStavVypoctu &stav, TOddeleni &oddeleni, TDilec &dilec, TPorost &porost)
        : s(stav), a(stav.Akumulatory), n(stav.Nastaveni), mOddeleni(oddeleni), mDilec(dilec), mPorost(porost),
          p(KlasifikujPorost(porost, stav.Nastaveni)), mKategorie(a.kategorie[IndexKategorie(p.kategorie)])
    {
    }

    // Adds the whole stand to the shared sums. A second call on the same object would count
    // everything twice.
    void Pridej()
    {
        const QString oblast = mPorost.LES_OBL();
        const QString nazevOblasti = Text(mPorost, "LES_OBL_nazev");
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(mPorost.PorostniSkupinaMN())) {
            // The first phase skips the same groups, so the density averages and these sums cover
            // the same set.
            if (JeNeu(*skupina))
                continue;
            const double plocha = skupina->Plocha();
            mKategorie[K::Plocha] += plocha;
            mKategorie[p.vlastnictvi] += plocha;
            s.Urady.addplo(QString::number(skupina->LES_URAD()), Text(*skupina, "LES_URAD_Nazev"), plocha);
            s.Oblasti.addplo(oblast, nazevOblasti, plocha);
            PridejSkupinu(*skupina, plocha);
        }
        // Land in TBezlesi and TJinyPozemek has its area added directly to the total record,
        // whereas group areas above go to the record of the stand's category.
        TZaznamKategorie &celkem = a.kategorie[IndexKategorieCelkem];
        const auto pridejPlochu = [&](TLesniPlosnyPrvek *prvek) {
            celkem[K::PlochaNelesni] += prvek->Plocha();
            celkem[p.vlastnictvi] += prvek->Plocha();
        };
        for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(mPorost.BezlesiMN()))
            pridejPlochu(bezlesi);
        for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(mPorost.JinyPozemekMN()))
            pridejPlochu(jiny);
    }

private:
    // What the species lines of a storey share.
    struct TEtazVypoctu
    {
        TEtaz *etaz = nullptr;
        int obmyti = 0, obnovniDoba = 0, vek = 0, zakmeneni = 0;
        int stupen = 0;       // capped at 20
        int stupenMatice = 1; // clamped to 1..17
        double pp = 0, ps = 0;
        // Set in PridejEtaz for stands that are not selection forest; it stays false for the
        // others.
        bool obnova = false;
        QString hs;
    };

    // Sets the state of the current group before its storeys are visited. The storey and species
    // methods read these members, so they must not be called from anywhere that skips this step.
    void PridejSkupinu(TPorostniSkupina &skupina, double plocha)
    {
        mZarazeni = ZaradSkupinu(skupina, p, n);
        mSkupina = &skupina;
        mZakmeneniSkupiny = ZakmeneniSkupiny(skupina);
        // The whole group area is available once; the first storey that qualifies in PridejVychovu
        // uses it up.
        mMinimalniVychova = plocha;
        for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina.EtazMN()))
            PridejEtaz(*etaz);
    }

    // Looks the block up by the current category group, which UpravDleHS may change. Fetch it
    // after that call, and do not keep the reference for the next storey.
    [[nodiscard]] TBlokUkazatelu &Blok() { return a.Blok(mZarazeni.m); }

    // Guarantees a rotation of at least 1, because PridejEtaz divides by it. A zero or negative
    // value is reported with the full storey address and replaced by 100, so the run goes on.
    int Obmyti(TEtaz &etaz)
    {
        const int obmyti = Cele(etaz, "OBMYTI");
        if (obmyti >= 1)
            return obmyti;
        platform::ui::interaction().message(QStringLiteral("V etáži %1%2%3%4%5 je chybný údaj obmýtí = %6!!!  "
                                                           "Prozatím se použije 100.")
                                                .arg(mOddeleni.ODD())
                                                .arg(mDilec.DIL(), mPorost.POR(), mSkupina->PSK(), etaz.ETAZ())
                                                .arg(obmyti));
        return 100;
    }

    void PridejEtaz(TEtaz &etaz)
    {
        // This must come first: the block, the budget type and the estimates below all depend on
        // the group as adjusted for this storey.
        UpravDleHS(mZarazeni, etaz, p, n);
        TEtazVypoctu e;
        e.etaz = &etaz;
        e.obmyti = Obmyti(etaz);
        e.obnovniDoba = Cele(etaz, "OBN_DOBA");
        e.vek = Cele(etaz, "VEK");
        e.zakmeneni = Cele(etaz, "ZAKM");
        e.pp = Realne(etaz, "ETAZ_PP");
        e.ps = Realne(etaz, "ETAZ_PS");
        e.hs = Text(etaz, "HS").trimmed();
        // One age step is limited in two ways, for two tables of different length. A step of 23
        // becomes 20 for the block and 17 for the matrix; a step of 0 stays 0 in the block but
        // becomes 1 in the matrix.
        const int stupen = StupenZVeku(e.vek);
        e.stupen = std::min(stupen, B::NejvyssiStupen);
        e.stupenMatice = std::clamp(stupen, 1, M::NejvyssiStupen);
        const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());

        // A storey without species lines is counted as bare area here, and below it goes to the
        // bare slots of the matrix instead of an age step.
        if (dreviny.isEmpty()) {
            (p.vyberny ? a.drevin.holaVyberPP : a.drevin.holaPP) += e.pp;
            (p.vyberny ? a.drevin.holaVyberPS : a.drevin.holaPS) += e.ps;
        }
        TBlokUkazatelu &blok = Blok();
        if (p.vyberny) {
            blok[B::VyberPP] += e.pp;
            blok[B::VyberPS] += e.ps;
        } else {
            a.PridejObmyti(e.obmyti, e.obnovniDoba, e.ps, e.pp);
            TStranaStupnu &strana = a.matice[p.trida];
            if (dreviny.isEmpty()) {
                strana.s[M::HolaPP] += e.pp;
                strana.s[M::HolaPS] += e.ps;
            } else {
                strana(e.stupenMatice, M::PP) += e.pp;
                strana(e.stupenMatice, M::PS) += e.ps;
            }
            TPlochyAZasoby &trida = TridaObmyti(e.obmyti);
            trida.pp += e.pp;
            trida.ps += e.ps;
            // The step is added to the first slot, so the slots of one series must stay
            // consecutive in the enum, up to the highest step.
            blok[B::PlochaStupne + e.stupen] += e.pp;
            blok[B::PlochaSkutStupne + e.stupen] += e.ps;
            // Products with the area, so that dividing by the summed area gives a weighted mean:
            // rotation 100 on 2 and 120 on 1 add up to 320, a mean of about 106.7.
            blok[B::ObmytiKratPP] += e.obmyti * e.pp;
            blok[B::ObmytiKratPS] += e.obmyti * e.ps;
            blok[B::ObnovniDobaKratPP] += e.obnovniDoba * e.pp;
            blok[B::ObnovniDobaKratPS] += e.obnovniDoba * e.ps;
            // A storey is due for regeneration once its step reaches the step of the rotation less
            // half the regeneration period. With 100 and 30 the limit is age 85. Dividing by 2.0
            // keeps the half: 100 and 35 give 82.5, which rounds to the even 82.
            e.obnova = e.stupen >= StupenZVeku(static_cast<int>(
                                       platform::text::roundHalfEven(e.obmyti - e.obnovniDoba / 2.0)));
            if (e.obnova) {
                blok[B::ObnovaPP] += e.pp;
                blok[B::ObnovaPS] += e.ps;
            }
            // The share of the area that falls due in the plan period: area 20 with rotation 100
            // over 10 years gives 2.
            blok[B::NormalniPP] += e.pp / e.obmyti * n.rokyPlatnosti;
            blok[B::NormalniPS] += e.ps / e.obmyti * n.rokyPlatnosti;
        }
        // The species lines come after the block above because they read e.obnova, which is set
        // there.
        for (TDrevina *drevina : dreviny)
            PridejDrevinu(e, CtiDrevinu(*drevina, e.pp, e.ps));
        PridejVychovu(etaz, e);
    }

    TPlochyAZasoby &TridaObmyti(int obmyti)
    {
        // The key is the class digit and the rotation padded with spaces to three places, such as
        // "1 80" and "1120". The padding makes text order agree with numeric order for rotations
        // up to 999.
        return a.tridyObmyti[QString::number(p.trida) + QStringLiteral("%1").arg(obmyti, 3)];
    }

    // Thinning, cleaning and afforestation of a storey.
    void PridejVychovu(TEtaz &etaz, const TEtazVypoctu &e)
    {
        // Reads one operation as area, repeat count and urgency. A missing or zero count becomes
        // 1, so the area is still counted once; the weight is 1 just when the urgency text is "1".
        const auto zasah = [](TEtaz &et, const char *plocha, const char *pocet, const char *naleh) {
            struct
            {
                double plocha;
                int krat;
                int vaha;
            } z{Realne(et, plocha), std::max(Cele(et, pocet), 1), Text(et, naleh).trimmed() == u"1" ? 1 : 0};
            return z;
        };
        // Age 40 still counts as young, 41 does not.
        const bool mlada = !p.vyberny && e.vek < MladsiNez;
        if (const auto tv = zasah(etaz, "TV_P", "TV_POC", "TV_NAL_XML"); tv.plocha > 0) {
            // Fills four consecutive slots: area times count, area, area times weight, and urgent
            // area. Area 2 done 3 times and urgent adds 6, 2, 2 and 2. Both slot series passed in
            // must keep this order in the enum.
            const auto pridej = [&](K::Slot prvni) {
                mKategorie[prvni] += tv.plocha * tv.krat;
                mKategorie[K::Slot(prvni + 1)] += tv.plocha;
                mKategorie[K::Slot(prvni + 2)] += tv.plocha * tv.vaha;
                if (tv.vaha > 0)
                    mKategorie[K::Slot(prvni + 3)] += tv.plocha;
            };
            pridej(K::ProbirkaKrat);
            if (mlada) {
                pridej(K::ProbirkaDo40Krat);
                if (tv.krat > 1 || tv.vaha > 0) {
                    // A repeated or urgent operation books the area of the whole group, not that
                    // of the operation. Setting the rest to zero keeps a group with several such
                    // storeys from being counted again.
                    mKategorie[K::MinimalniProbirka] += mMinimalniVychova;
                    mMinimalniVychova = 0;
                }
            }
        }
        if (const auto pro = zasah(etaz, "PRO_P", "PRO_POC", "PRO_NAL_XML"); !p.vyberny && pro.plocha > 0) {
            mKategorie[K::ProrezavkaKrat] += pro.plocha * pro.krat;
            mKategorie[K::Prorezavka] += pro.plocha;
            mKategorie[K::ProrezavkaVaha] += pro.plocha * pro.vaha;
            if (pro.vaha > 0)
                mKategorie[K::ProrezavkaNalehava] += pro.plocha;
            if ((pro.krat > 1 || pro.vaha > 0) && e.vek < MladsiNez) {
                // Draws on the same remaining area as thinning. As thinning is handled first, a
                // group already booked there adds 0 here.
                mKategorie[K::MinimalniProrezavka] += mMinimalniVychova;
                mMinimalniVychova = 0;
            }
        }
        // Kinds other than "1" and "3" are left out of the sums.
        for (TZalesneni *zalesneni : PrvkyMnoziny<TZalesneni>(etaz.ZalesneniMN())) {
            const QString druh = Text(*zalesneni, "ZAL_DRUH").trimmed();
            if (druh == u"1")
                mKategorie[K::Zalesneni1] += Realne(*zalesneni, "ZAL_P");
            else if (druh == u"3")
                mKategorie[K::Zalesneni3] += Realne(*zalesneni, "ZAL_P");
        }
    }

    // Creates the record on first use, so an empty optional means that the species or group has
    // not occurred. The name given by the first caller stays; later names are ignored.
    TZaznamDreviny &Zaznam(int index, const QString &nazev)
    {
        std::optional<TZaznamDreviny> &zaznam = a.drevin.zaznamy[index];
        if (!zaznam)
            zaznam = TZaznamDreviny{nazev, {}};
        return *zaznam;
    }

    void PridejDoZaznamu(TZaznamDreviny &z, const TEtazVypoctu &e, const TDrevinaVypoctu &d) const
    {
        // The site class and stock slots exist twice with the same layout, the second set shifted
        // by PosunVyberu for selection stands. The offsets below are taken relative to this base,
        // so one piece of code serves both.
        int zaklad = D::BonitaAKratU;
        if (p.vyberny) {
            z.s[D::VyberPlocha] += d.u;
            z.s[D::VyberPlochaSkut] += d.v;
            zaklad += D::PosunVyberu;
        } else {
            z.s[D::PlochaStupne + e.stupenMatice] += d.u;
            z.s[D::PlochaSkutStupne + e.stupenMatice] += d.v;
        }
        // A site class of 0 or less means no value, and its area is left out too, so it cannot
        // pull the mean down. Class 3 on area 2 plus no class on area 5 gives 6 over 2, a mean of
        // 3.
        const auto bonita = [&](int prvni, int b) {
            if (b <= 0)
                return;
            z.s[prvni] += b * d.u;
            z.s[prvni + 1] += b * d.v;
            z.s[prvni + 2] += d.u;
            z.s[prvni + 3] += d.v;
        };
        bonita(zaklad, d.bonitaA);
        bonita(zaklad + (D::BonitaRKratU - D::BonitaAKratU), d.bonitaR);
        z.s[zaklad + (D::Zasoba - D::BonitaAKratU)] += d.zasoba;
    }

    // Books a species line up to twice, in its group record and in its detailed record, so the two
    // kinds of record must not be added together.
    void PridejDoZaznamuDrevin(const TEtazVypoctu &e, const TDrevinaVypoctu &d)
    {
        const TSeznamyDrevin &seznamy = *s.Drevin;
        const TRadekCiselnikuDrevin *radek = seznamy.Najdi(d.zkratka);
        const int g = seznamy.Skupina(d.zkratka, d.listnata);
        // Nezname lives in the shared state, so the user is told about an unknown abbreviation
        // once and not for each line that has it.
        if (!radek && !s.Nezname.contains(d.zkratka)) {
            s.Nezname.insert(d.zkratka);
            platform::ui::interaction().message(
                QStringLiteral("Dřevina %1 není v číselníku dřevin, její údaje se počítají ve skupině \"%2\".")
                    .arg(d.zkratka, seznamy.NazvySkupin().value(g - 1)));
        }
        // Groups are numbered from 1 and use the records up to PrvniPodrobna; detailed species
        // start one above it. A number of 0 is skipped below, because it would land on the last
        // group record.
        if (g > 0 && g < TUdajeDrevin::PrvniPodrobna + 1) {
            const QString nazev = seznamy.ZkratkySkupin().size() >= g ? seznamy.ZkratkySkupin().at(g - 1) : d.zkratka;
            PridejDoZaznamu(Zaznam(g, nazev), e, d);
        }
        if (d.cislo > 0)
            PridejDoZaznamu(Zaznam(TUdajeDrevin::PrvniPodrobna + d.cislo, radek ? radek->popis : d.zkratka), e, d);
    }

    // Adds one species line to each table. It relies on the storey values, the current category
    // group and e.obnova being final.
    void PridejDrevinu(const TEtazVypoctu &e, const TDrevinaVypoctu &d)
    {
        if (!p.vyberny) {
            TPlochyAZasoby &trida = TridaObmyti(e.obmyti);
            (d.listnata ? trida.zasobaListnatych : trida.zasobaJehlicnatych) += d.zasoba;
            trida.zasoba += d.zasoba;
        }
        PridejDoZaznamuDrevin(e, d);

        TBlokUkazatelu &blok = Blok();
        const bool hospodarska = mZarazeni.m == SkupinaKategorii::Hospodarsky
                                 || mZarazeni.m == SkupinaKategorii::ZvlastniUrceni;
        mKategorie[K::Zasoba] += d.zasoba;
        if (d.to > 0) {
            mKategorie[K::TezbaTO] += d.to;
            // Actual felling is used for these two category groups; for the others PridejOdhady
            // adds the estimate to the same slot. The two conditions must stay opposites, or a
            // line would be counted twice or not at all.
            if (hospodarska)
                mKategorie[K::TezbaObnovni] += d.to;
            blok[p.vyberny ? B::VyberTO : B::TezbaTO] += d.to;
        }
        if (d.tv > 0) {
            mKategorie[K::TezbaTV] += d.tv;
            blok[p.vyberny ? B::VyberTV : B::TezbaTV] += d.tv;
        }
        if (d.tvyb > 0)
            blok[B::TezbaTVyb] += d.tvyb;

        // Must stay ahead of the early return below, because selection stands contribute to some
        // of the estimates and to the thinning rows as well.
        PridejOdhady(e, d, hospodarska);

        if (p.vyberny) {
            blok[B::VyberZasoba] += d.zasoba;
            return;
        }
        blok[B::ZasobaStupne + e.stupen] += d.zasoba;
        if (e.obnova)
            blok[B::ObnovaZasoba] += d.zasoba;
        TStranaStupnu &strana = a.matice[p.trida];
        const int j = e.stupenMatice;
        // Broadleaf columns repeat the conifer ones at a fixed distance, so one offset selects the
        // right set.
        const int posun = d.listnata ? M::PosunListnatych : 0;
        // At age 0 neither the density products nor the areas are added, which keeps the two
        // consistent for a mean; stock and felling below are still counted.
        if (e.vek > 0) {
            strana(j, M::ZakmeneniKratU) += d.u * e.zakmeneni;
            strana(j, M::ZakmeneniKratV) += d.v * e.zakmeneni;
            strana(j, M::PlochaDreviny + posun) += d.u;
            strana(j, M::PlochaSkutDreviny + posun) += d.v;
        }
        strana(j, M::Zasoba + posun) += d.zasoba;
        strana(j, M::TezbaTO + posun) += d.to;
        strana(j, M::TezbaTV + posun) += d.tv;
        // The storey's TO_P is split by species share: a share of 60 of 1.5 adds 0.9.
        strana(j, M::PodilTO_P) += d.zast * Realne(*e.etaz, "TO_P") / 100;
    }

    void PridejOdhady(const TEtazVypoctu &e, const TDrevinaVypoctu &d, bool hospodarska)
    {
        const OdvozEtatu odvoz = Odvoz(mZarazeni.deduktivni);
        VstupOdhadu v;
        v.obmyti = e.obmyti;
        v.obnovniDoba = e.obnovniDoba;
        v.vek = e.vek;
        v.zakmeneniEtaze = e.zakmeneni;
        // The sum is made of whole numbers, so the cast loses no fraction.
        v.zakmeneniSkupiny = static_cast<int>(mZakmeneniSkupiny);
        v.zasoba = d.zasoba;
        v.cisloDreviny = d.cislo;
        v.bonitaA = d.bonitaA;
        v.rokyPlatnosti = n.rokyPlatnosti;
        // These averages come from what PrvniFazeOddeleni collected, so the first phase has to
        // finish for all sections before the second starts. The stand type, species number, budget
        // type and age step must be formed the same way in both phases to find the same entry.
        v.prumerSkupiny = s.PrumerneZakmeneni.PrumZakmSkupiny(e.hs, d.cislo, odvoz, e.stupen);
        v.prumerEtaze = s.PrumerneZakmeneni.PrumZakmEtaze(e.hs, d.cislo, odvoz, e.stupen);
        v.prumerEtazeSkut = s.PrumerneZakmeneni.PrumZakmEtazeSkut(e.hs, d.cislo, odvoz, e.stupen);
        const OdhadyDreviny o = SpocitejOdhady(v);

        if (!p.vyberny)
            mKategorie[K::OdhadObnovy] += o.obnova;
        // The counterpart of the actual felling added in PridejDrevinu for the other two category
        // groups.
        if (!hospodarska)
            mKategorie[K::TezbaObnovni] += o.obnova;
        mKategorie[K::OdhadT1] += o.t1;
        if (!p.vyberny) {
            mKategorie[K::OdhadT2] += o.t2;
            mKategorie[K::OdhadT3] += o.t3;
            mKategorie[K::OdhadT4] += o.t4;
            mKategorie[K::OdhadT5] += o.t5;
            TBlokUkazatelu &blok = Blok();
            blok[B::OdhadObnovy] += o.obnova;
            // In the block a line counts either as regeneration or as thinning, so a positive
            // regeneration estimate suppresses T1 to T5 here. The category record above receives
            // them in both cases.
            if (o.obnova <= 0) {
                blok[B::OdhadT1] += o.t1;
                blok[B::OdhadT2] += o.t2;
                blok[B::OdhadT3] += o.t3;
                blok[B::OdhadT4] += o.t4;
                blok[B::OdhadT5] += o.t5;
            }
        }
        if (s.RadkyProbirek)
            s.Probirky.push_back(RadekProbirek(e, d, v, o));
    }

    TRadekProbirek RadekProbirek(const TEtazVypoctu &e, const TDrevinaVypoctu &d, const VstupOdhadu &v,
                                 const OdhadyDreviny &o) const
    {
        // Indexed by the numeric value of SkupinaKategorii, so the order and number of names must
        // follow that enum.
        static const char *const SkupinyKategorii[] = {"HospL", "ZvUL", "SHosp", "OchL", "ZvUP", "SOchr", "Celk"};
        TRadekProbirek r;
        r.odd = mOddeleni.ODD();
        r.dil = mDilec.DIL();
        r.por = mPorost.POR();
        r.psk = mSkupina->PSK();
        r.etaz = e.etaz->ETAZ();
        r.kategorie = p.kategorie;
        r.zvlastniStatut = mZarazeni.t;
        r.skupinaKategorii = QString::fromLatin1(SkupinyKategorii[static_cast<int>(mZarazeni.m)]);
        r.odvozEtatu = mZarazeni.deduktivni ? QStringLiteral("Ded") : QStringLiteral("Ind");
        r.hs = e.hs;
        r.obmyti = e.obmyti;
        r.obnovniDoba = e.obnovniDoba;
        r.vek = e.vek;
        r.stupen = e.stupen;
        r.plochaPorostni = e.pp;
        r.zkratka = d.zkratka;
        r.skupinaProbirky = o.skupina;
        r.bonitaA = d.bonitaA;
        r.prumerEtaze = v.prumerEtaze;
        r.zakmeneniEtaze = e.zakmeneni;
        r.zakmeneniSkupiny = mZakmeneniSkupiny;
        r.zasoba = d.zasoba;
        r.obnova = o.obnova;
        r.probirka = o.t3;
        return r;
    }

    TStavVypoctu &s;
    TAkumulatory &a;
    const TNastaveniVypoctu &n;
    TOddeleni &mOddeleni;
    TDilec &mDilec;
    TPorost &mPorost;
    // Must stay declared before mKategorie: members are initialised in declaration order, and that
    // reference is chosen by p.kategorie.
    const TPorostVypoctu p;
    TZaznamKategorie &mKategorie;
    TZarazeni mZarazeni;
    // Null until PridejSkupinu sets it; Obmyti and RadekProbirek dereference it without a check.
    TPorostniSkupina *mSkupina = nullptr;
    double mZakmeneniSkupiny = 0;
    double mMinimalniVychova = 0; // the group area not yet counted for minimum tending
};

} // namespace

// Collects the stand densities from which the second phase later reads its averages. Apart from
// the VybernyLes flag it changes nothing else in the state.
void PrvniFazeOddeleni(TOddeleni &oddeleni, TStavVypoctu &stav)
{
    const TNastaveniVypoctu &n = stav.Nastaveni;
    ProPorosty(oddeleni, [&](TDilec &, TPorost &porost) {
        const TPorostVypoctu p = KlasifikujPorost(porost, n);
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN())) {
            if (JeNeu(*skupina))
                continue;
            // The flag stays set once found, and a selection stand whose groups are all skipped
            // does not set it.
            stav.VybernyLes = stav.VybernyLes || p.vyberny;
            // One value per group, kept across its storeys, because UpravDleHS builds on what the
            // previous storey left.
            TZarazeni z = ZaradSkupinu(*skupina, p, n);
            if (p.vyberny)
                z.deduktivni = false;
            const double zakmeneniSkupiny = ZakmeneniSkupiny(*skupina);
            for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                UpravDleHS(z, *etaz, p, n);
                const double pp = Realne(*etaz, "ETAZ_PP");
                const double ps = Realne(*etaz, "ETAZ_PS");
                const int zakmeneni = Cele(*etaz, "ZAKM");
                const QString hs = Text(*etaz, "HS").trimmed();
                // Limits the step to the last index of the averages table, so very old storeys
                // share its final step.
                const int stupen = std::min(StupenZVeku(Cele(*etaz, "VEK")), THSDrevPrIntVek::kStupnu - 1);
                for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                    const TDrevinaVypoctu d = CtiDrevinu(*drevina, pp, ps);
                    stav.PrumerneZakmeneni.PridejZakmeneni(hs, d.cislo, zakmeneni, zakmeneniSkupiny, d.v, d.u,
                                                           Odvoz(z.deduktivni), stupen);
                }
            }
        }
    });
}

void DruhaFazeOddeleni(TOddeleni &oddeleni, TStavVypoctu &stav)
{
    // A fresh object for each stand, so no group state passes from one stand to the next; the sums
    // survive in stav.
    ProPorosty(oddeleni, [&](TDilec &dilec, TPorost &porost) { TSouctyPorostu(stav, oddeleni, dilec, porost).Pridej(); });
}

int TridaKategorie(TPorost &porost, bool pravidlo31c)
{
    return TridaZKategorie(HlavniKategorie(porost, pravidlo31c));
}

QString Text(TElement &e, const char *jmeno)
{
    return e.GetPropertyAsString(QString::fromLatin1(jmeno));
}

int Cele(TElement &e, const char *jmeno)
{
    return e.GetPropertyAsInteger(QString::fromLatin1(jmeno));
}

double Realne(TElement &e, const char *jmeno)
{
    return Text(e, jmeno).replace(u',', u'.').toDouble();
}

bool JeNeu(TPorostniSkupina &skupina)
{
    // Ignores case and surrounding spaces, so " NEU " matches too. Both phases use this test to
    // leave a group out.
    return skupina.PSK().trimmed().compare(u"Neu", Qt::CaseInsensitive) == 0;
}
