// The computed columns of the flat stand row: colour numbers, owner-record
// columns, validity tests, damage sums and the other columns that do more
// than pass one element property.
#include "forest/model/prezcele/LHCPrezCeleVypocty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/RozhraniLHEvidence.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"
#include "platform/ui/SessionState.h"

#include <QRegularExpression>

#include <array>
#include <stdexcept>

TPrepinaceRadku &PrepinaceRadku()
{
    return platform::ui::SessionState::instance().slot<TPrepinaceRadku>();
}

namespace {

using T = TLHCPrezCele;
using enum TUrovenRadku;

// ---- element properties by name ----

const TPropInfo &Vlastnost(TElement &e, QStringView jmeno)
{
    const int index = e.ClassType().IndexOfProperty(jmeno);
    if (index < 0)
        throw std::logic_error("třída " + e.ClassType().ClassName().toStdString() + " nemá vlastnost " +
                               jmeno.toString().toStdString());
    return e.ClassType().Property(index);
}

QString Text(TElement *e, QStringView jmeno)
{
    return e ? Vlastnost(*e, jmeno).ReadText(*e) : QString();
}

qint32 Cislo(TElement *e, QStringView jmeno)
{
    return e ? Vlastnost(*e, jmeno).ReadOrd(*e) : 0;
}

template <class E> E *Vzdy(T &r, TUrovenRadku uroven)
{
    return static_cast<E *>(PrvekProZapis(r, uroven));
}

template <class E> E *KdyzJe(T &r, TUrovenRadku uroven)
{
    return static_cast<E *>(PrvekProCteni(r, uroven, true));
}

bool JeModra(TElement *e, QStringView bunka)
{
    auto *prvek = dynamic_cast<TObecnyLesniPrvek *>(e);
    return prvek && BarvaProperty(prvek, bunka.toString()) == clAqua;
}

// ---- colour numbers ----

struct TBarevnySloupec
{
    const char *Jmeno;
    TUrovenRadku Uroven;
    const char *Bunka;
};

// Species cells are read on the line reached by the always walk, unguarded.
constexpr TBarevnySloupec BarevneSloupce[] = {
    {"MAJ_KOD_BAR", Porost, "MAJ_KOD"},
    {"HOSP_ZP_BAR", PorostniSkupina, "HOSP_ZP"},
    {"ETAZ_PS_BAR", Etaz, "ETAZ_PS"},
    {"MZDs_BAR", Etaz, "MZDs"},
    {"ZAST_BAR", Drevina, "ZAST"},
    {"BON_A_BAR", Drevina, "BON_A"},
    {"DR_ZAS_HA_BAR", Drevina, "DR_ZAS_HA"},
    {"DR_ZAS_CEL_BAR", Drevina, "DR_ZAS_CEL"},
    {"POCET_KMENU_BAR", Drevina, "POCET_KMENU"},
    {"VYCETNI_ZAKLADNA_BAR", Drevina, "VYCETNI_ZAKLADNA"},
};

qint32 CisloBarvy(TElement *e, const char *bunka)
{
    auto *prvek = dynamic_cast<TObecnyLesniPrvek *>(e);
    return prvek ? BarvaNaCislo(BarvaProperty(prvek, QString::fromLatin1(bunka))) : -1;
}

void Barvy(TPropertyBuilder<T> &p)
{
    for (const TBarevnySloupec &s : BarevneSloupce)
        p.Integer(s.Jmeno, [s](T &r) { return CisloBarvy(PrvekProZapis(r, s.Uroven), s.Bunka); });
    p.Integer("ZAL_P_st_BAR", [](T &r) {
        TElement *zal = KdyzJe<TElement>(r, Zalesneni);
        return zal ? CisloBarvy(zal, "ZAL_P_st") : -1;
    });
    p.Integer("AlesponJednoZAL_P_st_BAR", [](T &r) {
        TEtaz *etaz = Vzdy<TEtaz>(r, Etaz);
        if (etaz)
            for (TZalesneni *z : PrvkyMnoziny<TZalesneni>(etaz->ZalesneniMN()))
                if (JeModra(z, u"ZAL_P_st"))
                    return 5;
        return 0;
    });
}

// ---- stand: owner name pieces, owner record, statuses ----

/// Owner records cut their names into fields of 255 characters.
constexpr int DelkaCastiJmena = 255;

QString CastJmena(T &r, int k)
{
    return Text(Vzdy<TElement>(r, Porost), u"MAJ_NAZ").mid(DelkaCastiJmena * k, DelkaCastiJmena);
}

struct TSloupecMajitele
{
    const char *Jmeno;
    TTypSloupce Typ;
};

constexpr TTypSloupce I = TTypSloupce::Integer, F = TTypSloupce::Float, S = TTypSloupce::Text;

constexpr TSloupecMajitele SloupceMajitele[] = {
    {"LV_C", S},          {"PARCIS_C", S},       {"PARPOD_C", S},       {"PARDIL_C", S},
    {"PARVYM_C", S},      {"DRUH_POZ_C", S},     {"PUPFL_C", S},        {"TEZB_VYP_C", I},
    {"TEZB_MAX_C", I},    {"LesniPoz_C", F},     {"JinePoz_C", F},      {"RodneCis_C", S},
    {"JmePrijm_C", S},    {"ICO_C", S},          {"ObchodJm_C", S},     {"Zastupce_C", S},
    {"PSC_C", I},         {"AdrObec_C", S},      {"AdrUlice_C", S},     {"AdrCDomu_C", S},
    {"Obec_C", S},        {"OSTATNI_C", S},      {"KOD_C", I},          {"DOPLKOD_C", I},
    {"CISJEDN_C", S},     {"DATVYDANI_C", S},    {"UZIVATEL_C", S},     {"ZADATEL_C", S},
    {"CISORG_C", S},      {"ODB_SPR_C", S},      {"NAJDATE_C", S},      {"NAJPLAT_C", S},
    {"CJ_ROZHOD_C", S},   {"NAHRADA_C", S},      {"POZN_C", S},         {"UZIV_C", S},
    {"DOHODA_C", S},      {"CjOU_C", S},         {"LES_URAD_nazev_C", S}, {"JmePrijmZpln_C", S},
    {"PSCZpln_C", S},     {"EMailZpln_C", S},    {"ObecZpln_C", S},     {"TelefonZpln_C", S},
    {"UliceZpln_C", S},   {"CDomuZpln_C", S},    {"FaxZpln_C", S},      {"VPred_C", S},
    {"DnePred_C", S},     {"PrilohyPred_C", S},  {"ZastOU_C", S},       {"TEZB_VYCH_C", I},
    {"ZAS_CEL_C", I},     {"PSC_txt_C", S},
};

/// The owner record of the current stand in the unit's owners set; nil when none.
Tmajetky *Majitel(T &r)
{
    TLHC *lhc = r.LHC();
    auto *porost = Vzdy<TPorost>(r, Porost);
    if (!lhc || !porost)
        return nullptr;
    auto *nexor = dynamic_cast<TCiselNexor *>(lhc->GetciselNexorOwnEnt());
    TmajetkyMN *majetky = nexor ? nexor->MajetkyMN() : nullptr;
    if (!majetky)
        return nullptr;
    return majetky->NajdiMajitele(QString::number(Cislo(porost, u"MAJ_DRUH")), Text(porost, u"MAJ_KOD"));
}

void Porosty(TPropertyBuilder<T> &p)
{
    p.String("MAJ_NAZ1", [](T &r) { return CastJmena(r, 0); });
    p.String("MAJ_NAZ2", [](T &r) { return CastJmena(r, 1); });
    p.String("MAJ_NAZ3", [](T &r) { return CastJmena(r, 2); });
    for (const TSloupecMajitele &s : SloupceMajitele) {
        const QString jmeno = QString::fromLatin1(s.Jmeno);
        switch (s.Typ) {
        case TTypSloupce::Integer:
            p.Integer(s.Jmeno, [jmeno](T &r) { return Cislo(Majitel(r), jmeno); });
            break;
        case TTypSloupce::Float:
            p.Float(s.Jmeno, [jmeno](T &r) {
                Tmajetky *m = Majitel(r);
                return m ? Vlastnost(*m, jmeno).ReadFloat(*m) : 0.0;
            });
            break;
        default: p.String(s.Jmeno, [jmeno](T &r) { return Text(Majitel(r), jmeno); }); break;
        }
    }
    p.String(
        "KategorieVcetnePrekryvu",
        [](T &r) {
            auto *porost = Vzdy<TPorost>(r, Porost);
            return porost ? Text(porost->Kategorie1MN(), u"KategorieVcetnePrekryvu") : QString();
        },
        [](T &r, const QString &v) {
            if (auto *porost = Vzdy<TPorost>(r, Porost)) {
                TElement *kategorie = porost->Kategorie1MN();
                Vlastnost(*kategorie, u"NovaKategorieVcetnePrekryvu").WriteText(*kategorie, v);
                OznacZapsany(porost);
            }
        });
    p.Integer("Vyberny_LES", [](T &r) { return Text(Vzdy<TElement>(r, Porost), u"Vyb_Les") == u"A" ? 1 : 0; });
    static const auto statuty = [] {
        std::array<QByteArray, 62> jmena;
        for (int n = 1; n <= 62; ++n)
            jmena[n - 1] = "ExistujeZVL_ST_" + QByteArray::number(n);
        return jmena;
    }();
    for (int n = 1; n <= 62; ++n)
        p.Boolean(statuty[n - 1].constData(), [n](T &r) {
            auto *porost = Vzdy<TPorost>(r, Porost);
            return porost && porost->MaZvlSt(QString::number(n));
        });
}

// ---- stand group and storey ----

/// The stock cell each way of finding a storey's stock (M_Z_ZASOBY) rests on.
QString BunkaZpusobuZasoby(qint32 zpusob)
{
    switch (zpusob) {
    case 1: return QStringLiteral("DR_ZAS_CEL");
    case 2:
    case 6: return QStringLiteral("DR_ZAS_HA");
    case 3: return QStringLiteral("VYCETNI_ZAKLADNA");
    case 4: return QStringLiteral("ZAST");
    case 5: return QStringLiteral("POCET_KMENU");
    default: return {};
    }
}

void SkupinyAEtaze(TPropertyBuilder<T> &p)
{
    p.String("PSK_CELEOZNACENI", [](T &r) {
        auto *skupina = Vzdy<TElement>(r, PorostniSkupina);
        if (!skupina)
            return QString();
        QString text = Text(Vzdy<TElement>(r, Dilec), u"CeleOznaceni") + Text(skupina, u"PSK");
        return text.mid(4).remove(u' ');
    });
    p.Integer("SediBarvaZasob_a_M_Z_ZASOBY", [](T &r) {
        auto *etaz = Vzdy<TEtaz>(r, Etaz);
        const QString bunka = BunkaZpusobuZasoby(Cislo(etaz, u"M_Z_ZASOBY"));
        if (!etaz || bunka.isEmpty())
            return 1;
        for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()))
            if (!JeModra(d, bunka))
                return 0;
        return 1;
    });
    p.Integer("MusiBytMZDi", [](T &r) { return Cislo(Vzdy<TElement>(r, Etaz), u"MusiBytMZD") != 0 ? 1 : 0; });
    p.Integer("MusiBytDTOi", [](T &r) {
        TElement *etaz = Vzdy<TElement>(r, Etaz);
        return Cislo(etaz, u"MusiBytDTO") != 0 && Cislo(etaz, u"HS_JdeDoSestavDTO") != 0 ? 1 : 0;
    });
}

// ---- species and damage lines ----

/// The cells of a species line tested for how its stock was entered, in order.
constexpr const char16_t *BunkyZasoby[] = {u"ZAST", u"DR_ZAS_HA", u"DR_ZAS_CEL", u"POCET_KMENU", u"VYCETNI_ZAKLADNA"};

/// The stock cells each way of entering a line's stock (TZpZadZas) tests
/// for a conflict: every stock cell except the way's own basis.
QList<QStringView> BunkyKonfliktu(qint32 zpusob)
{
    QList<QStringView> bunky;
    const qint32 zaklad = zpusob == 5 ? 0 : zpusob;
    for (int k = 0; k < int(std::size(BunkyZasoby)); ++k)
        if (k != zaklad)
            bunky.append(BunkyZasoby[k]);
    return bunky;
}

/// Whether the current line's stock is entered in two conflicting ways.
/// The way is read as the cell colours give it, without the stored text;
/// the stored text is put back so that the read changes nothing.
qint32 KonfliktBarevVZasobach(T &r)
{
    auto *etaz = Vzdy<TEtaz>(r, Etaz);
    if (!etaz || PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()).isEmpty())
        return 0;
    TDrevina *drevina = r.LHC()->AktualniDrevinaVzdyN();
    const TPropInfo &text = Vlastnost(*drevina, u"ZPZADZAS");
    const QString ulozeny = text.ReadText(*drevina);
    text.WriteText(*drevina, QString());
    const qint32 zpusob = Cislo(drevina, u"ZpZadZasT");
    text.WriteText(*drevina, ulozeny);
    if (zpusob > 5)
        return 0;
    for (QStringView bunka : BunkyKonfliktu(zpusob))
        if (JeModra(drevina, bunka))
            return 1;
    return 0;
}

qint32 PredchZadZasob(T &r)
{
    auto *etaz = Vzdy<TEtaz>(r, Etaz);
    const QList<TDrevina *> dreviny = etaz ? PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()) : QList<TDrevina *>();
    if (dreviny.isEmpty())
        return 0;
    const qsizetype i = dreviny.indexOf(r.LHC()->AktualniDrevinaVzdyN());
    if (i <= 0)
        return 0;
    for (int k = 0; k < int(std::size(BunkyZasoby)); ++k)
        if (JeModra(dreviny[i - 1], BunkyZasoby[k]))
            return k;
    return 0;
}

/// The species lines of the storey for the damage columns; empty (so the
/// column is 0) when the stand has no stand group or the storey no line.
QList<TDrevina *> DrevinyProPoskozeni(T &r)
{
    auto *porost = Vzdy<TPorost>(r, Porost);
    if (!porost || porost->PorostniSkupinaMN()->PocetPrvku() == 0)
        return {};
    auto *etaz = Vzdy<TEtaz>(r, Etaz);
    return etaz ? PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()) : QList<TDrevina *>();
}

/// The storey's extent of the damage kinds: sum of POSKOZ_R x ZAST / 100 over
/// every line and damage record of a listed kind, halves to even.
qint32 RozsahZaEtaz(T &r, std::initializer_list<qint32> druhy)
{
    double suma = 0;
    for (TDrevina *d : DrevinyProPoskozeni(r))
        for (TPoskozeni *p : PrvkyMnoziny<TPoskozeni>(d->PoskozeniMN()))
            if (std::find(druhy.begin(), druhy.end(), p->POSKOZ_D()) != druhy.end())
                suma += Cislo(p, u"POSKOZ_R") * Cislo(d, u"ZAST") / 100.0;
    return qint32(platform::text::roundHalfEvenToInt(suma));
}

qint32 RozsahDruhuZaEtaz(T &r)
{
    const QList<TDrevina *> dreviny = DrevinyProPoskozeni(r);
    if (dreviny.isEmpty())
        return 0;
    auto *poskozeni = KdyzJe<TPoskozeni>(r, Poskozeni);
    if (!poskozeni)
        return 0;
    const qint32 druh = poskozeni->POSKOZ_D();
    const qsizetype i = dreviny.indexOf(r.LHC()->AktualniDrevinaVzdy());
    // A kind already carried by an earlier line was reported there.
    for (qsizetype j = 0; j < i; ++j)
        for (TPoskozeni *p : PrvkyMnoziny<TPoskozeni>(dreviny[j]->PoskozeniMN()))
            if (p->POSKOZ_D() == druh)
                return 0;
    double suma = 0;
    for (TDrevina *d : dreviny)
        for (TPoskozeni *p : PrvkyMnoziny<TPoskozeni>(d->PoskozeniMN()))
            if (p->POSKOZ_D() == druh)
                suma += (Cislo(p, u"POSKOZ_R") / 100.0) * (Cislo(d, u"ZAST") / 100.0);
    return qint32(platform::text::roundHalfEvenToInt(100.0 * suma));
}

void DrevinyAPoskozeni(TPropertyBuilder<T> &p)
{
    p.Integer("PredchZadZasob", &PredchZadZasob);
    p.Integer("KonfliktBarevVZasobach", &KonfliktBarevVZasobach);
    p.Integer("POSKOZ_D", [](T &r) { return Cislo(KdyzJe<TElement>(r, Poskozeni), u"POSKOZ_D"); });
    p.Integer("POSKOZ_R26", [](T &r) {
        if (DrevinyProPoskozeni(r).isEmpty())
            return 0;
        qint32 rozsah = 0;
        auto *drevina = r.LHC()->AktualniDrevinaVzdy();
        for (TPoskozeni *p : PrvkyMnoziny<TPoskozeni>(drevina->PoskozeniMN()))
            if (p->POSKOZ_D() == 26)
                rozsah = Cislo(p, u"POSKOZ_R");
        return rozsah;
    });
    p.Integer("POSKOZ_R26ZaEtaz", [](T &r) { return RozsahZaEtaz(r, {26}); });
    p.Integer("POSKOZ_R26_17ZaEtaz", [](T &r) { return RozsahZaEtaz(r, {26, 17}); });
    p.Integer("POSKOZ_RZaEtaz", &RozsahDruhuZaEtaz);
}

// ---- validity columns (1 in order, 0 not) ----

/// A code-list name is in order when it is not empty and not the mark of a
/// code its list lacks (a leading asterisk).
bool NazevVPoradku(const QString &nazev)
{
    return !nazev.isEmpty() && !nazev.startsWith(u'*');
}

enum class TPravidlo : quint8 {
    Nazev,         ///< the name is in order
    NazevNeboNic,  ///< the name is empty, or does not begin with an asterisk
    Priznak,       ///< the element's own test
};

struct TSloupecPlatnosti
{
    const char *Jmeno;
    TUrovenRadku Uroven;
    const char *Vlastnost;
    TPravidlo Pravidlo = TPravidlo::Nazev;
};

constexpr TSloupecPlatnosti SloupcePlatnosti[] = {
    {"CisMAJ_KODvPoradku", Porost, "MAJ_NAZ"},
    {"CisMAJ_DRUHvPoradku", Porost, "MAJ_DR_NAZ"},
    {"CisHSvPoradku", Etaz, "HS_nazev", TPravidlo::NazevNeboNic},
    {"CisLES_URADvPoradku", PorostniSkupina, "LES_URAD_Nazev"},
    {"CisKU_KODvPoradku", PorostniSkupina, "KU_NAZ"},
    {"CisKVAL_PvPoradku", PorostniSkupina, "KVAL_P_nazev"},
    {"CisPAS_OHRvPoradku", Porost, "PAS_OHR_nazev"},
    {"CisOLHvPoradku", Porost, "OLH_nazev"},
    {"CisLES_OBLvPoradku", Porost, "LES_OBL_nazev"},
    {"CisSDR_PORvPoradku", Porost, "SDR_POR_nazev"},
    {"CisDRUH_POZvPoradku", Porost, "DRUH_POZ_nazev"},
    {"CisORG_UROVEN1vPoradku", Porost, "ORG_UROVEN1_nazev"},
    {"CisORG_UROVEN2vPoradku", Porost, "ORG_UROVEN2_nazev"},
    {"CisTER_TYPvPoradku", PorostniSkupina, "TER_TYP_Nazev"},
    {"CisHOSP_ZPvPoradku", PorostniSkupina, "HOSP_ZP_Nazev"},
    {"CisDANvPoradku", PorostniSkupina, "DAN_Nazev"},
    {"CisPOT_VLASTvPoradku", PorostniSkupina, "POT_VLAST_Nazev"},
    {"CisPLT_PSKvPoradku", PorostniSkupina, "PLT_nazev"},
    {"CisPLT_BZLvPoradku", Bezlesi, "PLT_nazev"},
    {"CisM_Z_ZASOBYvPoradku", Etaz, "M_Z_ZASOBY_nazev"},
    {"CisPRO_NALvPoradku", Etaz, "PRO_NAL_nazev"},
    {"CisTV_NALvPoradku", Etaz, "TV_NAL_nazev"},
    {"CisTO_NALvPoradku", Etaz, "TO_NAL_nazev"},
    {"CisZAL_DRUHvPoradku", Etaz, "ZAL_DRUH_nazev"},
    {"CisTO_ZPUSOBvPoradku", Etaz, "TO_ZPUSOB_nazev"},
    {"CisTO_DUVOD_nazevvPoradku", Etaz, "TO_DUVOD_nazev"},
    {"CisHOSP_TVvPoradku", Etaz, "HOSP_TV_nazev"},
    {"CisBZL_DRUHvPoradku", Bezlesi, "BZL_DRUHVPoradku", TPravidlo::Priznak},
    {"CisJP_DRUHvPoradku", JinyPozemek, "JP_DRUHVPoradku", TPravidlo::Priznak},
    {"CisOP_DRUHvPoradku", Ostatni, "OP_DRUHVPoradku", TPravidlo::Priznak},
    {"BON_AvPoradku", Drevina, "JeBON_AvPoradku", TPravidlo::Priznak},
};

bool Platny(T &r, const TSloupecPlatnosti &s)
{
    TElement *e = PrvekProZapis(r, s.Uroven);
    const QString jmeno = QString::fromLatin1(s.Vlastnost);
    switch (s.Pravidlo) {
    case TPravidlo::Nazev: return NazevVPoradku(Text(e, jmeno));
    case TPravidlo::NazevNeboNic: return !Text(e, jmeno).startsWith(u'*');
    case TPravidlo::Priznak: return Cislo(e, jmeno) != 0;
    }
    return false;
}

bool BezMezer(const QString &text, QStringView rovno)
{
    return QString(text).remove(u' ') == rovno;
}

/// The storey's line rule: no line, or one line without a code, or the
/// current line (first when none is current) passes its own test.
bool RadkyEtazeVPoradku(T &r, bool zalesneni, const char16_t *kod, const char16_t *test)
{
    auto *etaz = Vzdy<TEtaz>(r, Etaz);
    if (!etaz)
        return true;
    TLesniMnozina *set = zalesneni ? static_cast<TLesniMnozina *>(etaz->ZalesneniMN()) : etaz->DrevinaMN();
    const QList<TLesniPrvek *> radky = PrvkyMnoziny<TLesniPrvek>(set);
    if (radky.isEmpty())
        return true;
    if (radky.size() == 1 && BezMezer(Text(radky.first(), kod), u""))
        return true;
    TElement *aktualni = zalesneni ? static_cast<TElement *>(r.LHC()->AktualniZalesneniVzdyN())
                                   : r.LHC()->AktualniDrevinaVzdyN();
    return Cislo(aktualni, test) != 0;
}

void Platnosti(TPropertyBuilder<T> &p)
{
    for (const TSloupecPlatnosti &s : SloupcePlatnosti)
        p.Integer(s.Jmeno, [&s](T &r) { return Platny(r, s) ? 1 : 0; });
    p.Integer("CisIMISEvPoradku", [](T &r) {
        TElement *d = PrvekProZapis(r, Drevina);
        return BezMezer(Text(d, u"IMISE"), u"") || NazevVPoradku(Text(d, u"IMISE_nazev")) ? 1 : 0;
    });
    p.Integer("CisZVL_STATUTvPoradku", [](T &r) {
        auto *porost = Vzdy<TPorost>(r, Porost);
        if (!porost || porost->ZvlStMN()->PocetPrvku() == 0)
            return 1;
        TElement *status = r.LHC()->AktualniZvlStVzdy();
        return BezMezer(Text(status, u"ZVL_STATUT"), u"") || NazevVPoradku(Text(status, u"ZVL_STATUT_nazev")) ? 1 : 0;
    });
    p.Integer("CisPOSKOZ_DvPoradku", [](T &r) {
        auto *drevina = Vzdy<TDrevina>(r, Drevina);
        if (!drevina || drevina->PoskozeniMN()->PocetPrvku() == 0)
            return 1;
        TElement *poskozeni = r.LHC()->AktualniPoskozeniVzdy();
        return Cislo(poskozeni, u"POSKOZ_D") == 0 || NazevVPoradku(Text(poskozeni, u"POSKOZ_D_nazev")) ? 1 : 0;
    });
    p.Integer("OznSkupinyvPoradku", [](T &r) {
        return OznaceniSkupinyVPoradku(Text(Vzdy<TElement>(r, PorostniSkupina), u"PSK")) ? 1 : 0;
    });
    p.Integer("OznEtazevPoradku", [](T &r) {
        return OznaceniEtazeVPoradku(Text(Vzdy<TElement>(r, Etaz), u"ETAZ")) ? 1 : 0;
    });
    p.Integer("LTvPoradku", [](T &r) {
        static const QRegularExpression vzor(QStringLiteral("^[0-9][A-Z][0-9]$"));
        return vzor.match(Text(Vzdy<TElement>(r, PorostniSkupina), u"LT").remove(u' ')).hasMatch() ? 1 : 0;
    });
    p.Integer("HolinaAVek0vPoradku", [](T &r) {
        TElement *etaz = Vzdy<TElement>(r, Etaz);
        const qint32 vek = Cislo(etaz, u"VEK");
        return Text(etaz, u"ETAZ").startsWith(u" 0") ? (vek == 0 ? 1 : 0) : (vek > 0 ? 1 : 0);
    });
    p.Integer("Vek0aZakmvPoradku", [](T &r) {
        TElement *etaz = Vzdy<TElement>(r, Etaz);
        const qint32 vek = Cislo(etaz, u"VEK"), zakm = Cislo(etaz, u"ZAKM");
        return (zakm != 0 && vek > 0) || (zakm == 0 && vek == 0) ? 1 : 0;
    });
    p.Integer("DR_ZKRvPoradku",
              [](T &r) { return RadkyEtazeVPoradku(r, false, u"DR_ZKR", u"DR_ZKRvPoradku") ? 1 : 0; });
    p.Integer("VyskaAVekVPoradku", [](T &r) {
        auto *etaz = Vzdy<TEtaz>(r, Etaz);
        if (!etaz || PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()).isEmpty())
            return 1;
        return Cislo(r.LHC()->AktualniDrevinaVzdyN(), u"VyskaAVekVPoradku") != 0 ? 1 : 0;
    });
    p.Integer("ZAL_DRvPoradku", [](T &r) { return RadkyEtazeVPoradku(r, true, u"ZAL_DR", u"ZAL_DRvPoradku") ? 1 : 0; });
}

// ---- the unit's bark-beetle balance ----

/// Month `mesic` of the balance of the unit's evidence for RokKurovce;
/// zeros while the unit holds no evidence.
TStavKurovce MesicKurovce(T &r, int mesic)
{
    TLHC *lhc = r.LHC();
    auto *evidence = lhc ? dynamic_cast<TRozhraniLHEvidence *>(lhc->RadkyLHEvidence()) : nullptr;
    return evidence ? evidence->StavKurovce(PrepinaceRadku().RokKurovce, mesic) : TStavKurovce{};
}

struct THodnotaMesice
{
    const char *Jmeno;
    qint32 TStavKurovce::*Pole;
};

/// Each month's three columns, in the order the row declares them.
constexpr THodnotaMesice HodnotyMesice[] = {
    {"PrirustekKurovce", &TStavKurovce::Prirustek},
    {"UbytekKurovce", &TStavKurovce::Ubytek},
    {"KonStavKurovce", &TStavKurovce::KonecnyStav},
};

void Kurovec(TPropertyBuilder<T> &p)
{
    p.Integer("KonStavKurovce0", [](T &r) { return MesicKurovce(r, 0).KonecnyStav; });
    for (int mesic = 1; mesic <= 12; ++mesic)
        for (const THodnotaMesice &h : HodnotyMesice)
            p.Integer((h.Jmeno + QByteArray::number(mesic)).constData(),
                      [mesic, pole = h.Pole](T &r) { return MesicKurovce(r, mesic).*pole; });
}

// ---- state, switches and cross-level columns ----

void DalsiSloupce(TPropertyBuilder<T> &p)
{
    p.Integer("PosledniDrevina", [](T &r) {
        TLHC *lhc = r.LHC();
        TEtaz *etaz = lhc ? lhc->AktualniEtazKdyzJe() : nullptr;
        if (!etaz)
            return 0;
        TDrevinaMN *set = etaz->DrevinaMN();
        return set->PoradiAktualnihoPrvku() + 1 == set->GetCount() ? 1 : 0;
    });
    p.Integer("JeToHolina", [](T &r) {
        auto *etaz = Vzdy<TEtaz>(r, Etaz);
        return etaz && Cislo(etaz, u"VEK") == 0 && PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()).isEmpty() ? 1 : 0;
    });
    p.Integer("ProvadetDrevinaExit", [](T &) { return PrepinaceRadku().ProvadetDrevinaExitSwitch ? 1 : 0; });
    p.Integer("ZobrazovatPoskozeni", [](T &) { return PrepinaceRadku().ZobrazovatPoskozeniSwitch ? 1 : 0; });
    p.String("ZkrUznDr", [](T &r) {
        TEntity *set = r.UznanePorosty();
        if (!set)
            return QStringLiteral("nil");
        QStringList dreviny;
        for (int i = 0; i < set->GetCount(); ++i) {
            TElement *e = set->GetElement(i);
            if (e->ClassType().IndexOfProperty(u"Drevina") < 0)
                continue;
            const QString dr = Text(e, u"Drevina");
            if (!dreviny.contains(dr))
                dreviny.append(dr);
        }
        return dreviny.join(u',');
    });
    // The same key as the storey's own, by which its evidence rows are matched.
    p.String("OddDilPorPskEtMinus", [](T &r) {
        return OddDilPorPskEtMinus(Vzdy<TOddeleni>(r, Oddeleni), Vzdy<TDilec>(r, Dilec), Vzdy<TPorost>(r, Porost),
                                   Vzdy<TPorostniSkupina>(r, PorostniSkupina), Vzdy<TEtaz>(r, Etaz));
    });
}

} // namespace

bool OznaceniEtazeVPoradku(const QString &etaz)
{
    static const QRegularExpression vzor(QStringLiteral("^[ 0-9][0-9][ a-z]$"));
    return vzor.match(etaz).hasMatch();
}

bool OznaceniSkupinyVPoradku(const QString &psk)
{
    if (psk.isEmpty())
        return false;
    for (const QString &cast : psk.split(u'/'))
        if (!OznaceniEtazeVPoradku(cast))
            return false;
    return true;
}

void VypocteneSloupce(TPropertyBuilder<TLHCPrezCele> &p)
{
    Barvy(p);
    Porosty(p);
    SkupinyAEtaze(p);
    DrevinyAPoskozeni(p);
    Platnosti(p);
    DalsiSloupce(p);
    Kurovec(p);
}
