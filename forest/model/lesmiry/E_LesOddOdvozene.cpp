/*
 * Computes the derived figures of species lines, storeys, damage rows, afforestation rows and area
 * elements from their stored fields and the yield tables, and writes back those that can be set.
 * Stored fields are reached through one accessor struct whose functions return references, so a
 * call may stand on the left of an assignment. Where a total is split among rows, each share is
 * rounded first and the largest row then takes the difference. Sums over composite elements
 * descend the tree and build each level from the subtotals of its children.
 */
#include "forest/model/lesmiry/E_LesOddOdvozene.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "framework/elements/E_ClassProperty.h"
#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/model/tabulky/UObjemULT.h"
#include "forest/model/tabulky/VynosoveTabulky.h"
#include "platform/text/Rounding.h"
#include "platform/ui/SessionState.h"

#include <QVarLengthArray>

#include <array>
#include <stdexcept>
#include <utility>

using platform::text::roundHalfEven;
using platform::text::roundHalfEvenToInt32;
using platform::text::roundToHundredths;

// The stored fields the derived values read; the classes name this struct
// their friend so the values need no public accessor per field.
struct TOdvozeneHodnoty
{
// Each use makes one static function returning a reference to the member with the prefix m, so
// O::ZAST(d) both reads and writes mZAST without any check or change notice.
#define ODVOZENE_POLE(Cls, Pole)                                                                   \
    static auto &Pole(Cls &x) { return x.m##Pole; }
    ODVOZENE_POLE(TDrevina, ZAST)
    ODVOZENE_POLE(TDrevina, TLOUSTKA)
    ODVOZENE_POLE(TDrevina, VYSKA)
    ODVOZENE_POLE(TDrevina, BON_A)
    ODVOZENE_POLE(TDrevina, BON_R)
    ODVOZENE_POLE(TDrevina, PROC_SOUS)
    ODVOZENE_POLE(TDrevina, PLOCHA_DREVINY)
    ODVOZENE_POLE(TEtaz, HS)
    ODVOZENE_POLE(TEtaz, VEK)
    ODVOZENE_POLE(TEtaz, ZAKM)
    ODVOZENE_POLE(TEtaz, OBMYTI)
    ODVOZENE_POLE(TEtaz, OBN_DOBA)
    ODVOZENE_POLE(TEtaz, ETAZ_PP)
    ODVOZENE_POLE(TEtaz, ETAZ_PS)
    ODVOZENE_POLE(TEtaz, PRO_P)
    ODVOZENE_POLE(TEtaz, TV_P)
    ODVOZENE_POLE(TZalesneni, ZAL_P)
    ODVOZENE_POLE(TZalesneni, ZAL_DR_P)
    ODVOZENE_POLE(TPoskozeni, POSKOZ_R)
    ODVOZENE_POLE(TLesniPlosnyPrvek, Plocha)
    ODVOZENE_POLE(TLesniPlosnyPrvek, Plocha0)
    ODVOZENE_POLE(TLesniPlosnyPrvek, Vymera)
    ODVOZENE_POLE(TLesniPlosnyPrvek, PouzivatPlochuJakoVymeru)
    ODVOZENE_POLE(TLesniPlosnyPrvek, KU_KOD)
    ODVOZENE_POLE(TRadekPole, ProPlocha)
    ODVOZENE_POLE(TLesniSlozenyPrvek, PocetKatastru)
#undef ODVOZENE_POLE
    // The stock values as their properties give them (through the bark
    // switch), without finding the property by its name per species line.
    static qint32 ZAS_TAB_HA(TDrevina &d) { return TZasobaPresKuru{&TDrevina::mZAS_TAB_HA}(d); }
    static qint32 DR_ZAS_CEL(TDrevina &d) { return TZasobaPresKuru{&TDrevina::mDR_ZAS_CEL}(d); }
    static qint32 DR_TO(TDrevina &d) { return TZasobaPresKuru{&TDrevina::mDR_TO}(d); }
};
using O = TOdvozeneHodnoty;

// The tables belong to the session state; callers get a reference to that one object, not a copy.
TTabulkyULT &TabulkyULTBehu()
{
    return platform::ui::SessionState::instance().slot<TTabulkyULT>();
}

namespace {

/// The first element with the greatest value (the last of equals when `posledni`); nil for none.
template <class E, class F> E *SMaximem(const QList<E *> &prvky, F hodnota, bool posledni = false)
{
    // The strict comparison keeps the first of equal values; with `posledni` each later equal
    // replaces it. For 40, 40, 20 the result is row 1, or row 2 with `posledni`. An empty list
    // gives nullptr, so callers either test the result or rule out an empty list first.
    E *best = nullptr;
    for (E *prvek : prvky) {
        if (!best || hodnota(*prvek) > hodnota(*best) || (posledni && hodnota(*prvek) == hodnota(*best)))
            best = prvek;
    }
    return best;
}

/// The storey's stored integer (0 for a species outside a storey).
template <class F> auto ZEtaze(TDrevina &d, F pole) -> std::decay_t<decltype(pole(std::declval<TEtaz &>()))>
{
    // The accessors return references, so the return type is decayed to a plain value; that lets
    // the 0 for a missing storey be returned too.
    TEtaz *etaz = d.OwnerEtaz();
    return etaz ? pole(*etaz) : 0;
}

/// Gives one point from the line with the largest share to each line whose
/// share is 0, as long as the giving line keeps at least one point.
template <class E, class F> void DoplnNuly(const QList<E *> &prvky, F podil)
{
    // The giver is chosen once and stays the giver. Shares 98, 0, 2, 0 become 96, 1, 2, 1, so the
    // sum is kept. If the giver falls to 1, the remaining zeros stay, and when all shares are 0
    // nothing changes.
    E *darce = SMaximem(prvky, [&](E &x) { return podil(x); }, true);
    if (!darce)
        return;
    for (E *prvek : prvky) {
        if (prvek != darce && podil(*prvek) == 0 && podil(*darce) > 1) {
            podil(*prvek) = 1;
            podil(*darce) -= 1;
        }
    }
}

// Admissible absolute site indices of species groups 0 to 12.
constexpr std::array<std::pair<int, int>, 13> RozsahBON_A = {{{14, 38}, {12, 34}, {14, 40}, {18, 40}, {12, 34},
                                                               {16, 38}, {18, 34}, {12, 30}, {16, 30}, {16, 30},
                                                               {10, 22}, {10, 24}, {26, 40}}};

// Species codes of this trimmed length or longer take no part in the BON_RVyhl conversion: reading
// gives 0 and setting leaves BON_A at 0.
constexpr int DelkaKoduBezVyhlasky = 5;

TCisHsMN *SeznamHS(TEtaz &e)
{
    // The container may be missing or of another class, so its type is tested before the static
    // cast. Callers must expect nullptr.
    TOwnerEntity *kontejner = e.GetciselNexorOwnEnt();
    if (!kontejner || !kontejner->InheritsFrom(TCiselNexor::StaticClass()))
        return nullptr;
    return static_cast<TCiselNexor *>(kontejner)->CisHsMN();
}

/// The storey's management set in the code-list container, made its current row.
TElement *NajdiHS(TEtaz &e)
{
    TCisHsMN *seznam = SeznamHS(e);
    if (!seznam)
        return nullptr;
    TElement *radek = seznam->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"), QString::number(O::HS(e)));
    // Looking up also moves the list's current row, so even the plain queries that call this
    // change state that other users of the list can see.
    seznam->SetAktualniPrvek(radek);
    return radek;
}

} // namespace

// ---- species line ----

double StihlKoef(TDrevina &d)
{
    // A height of 24 with a diameter of 20 gives 1.2. Without a diameter the result is 1.0, which
    // also avoids dividing by zero.
    return O::TLOUSTKA(d) > 0 ? double(O::VYSKA(d)) / O::TLOUSTKA(d) : 1.0;
}

double RedukovanaPlochaDrDleZasoby(TDrevina &d)
{
    return RedukovanaPlochaDrDleZasoby(d, d.OwnerEtaz());
}

double RedukovanaPlochaDrDleZasoby(TDrevina &d, TEtaz *etaz)
{
    // Must live to the end of the body, so that both stocks below are read under the same bark
    // setting; otherwise their ratio would compare unlike values.
    const TZasobySKurou sKurou;
    const qint32 tabulkova = O::ZAS_TAB_HA(d);
    // The table stock is a whole number, so this means zero or less. The area then comes from the
    // share alone: a storey area of 2.0 and a share of 30 give 0.6. Otherwise a stock of 120
    // against 300 in the table gives 0.4.
    if (tabulkova <= 0.1)
        return (etaz ? O::ETAZ_PP(*etaz) : 0.0) * O::ZAST(d) / 100.0;
    return double(O::DR_ZAS_CEL(d)) / tabulkova;
}

double RedukovanaPlochaDrevT0(TDrevina &d)
{
    const TZasobySKurou sKurou;
    const qint32 tabulkova = O::ZAS_TAB_HA(d);
    // There is no fallback by share here: without a table stock the area is 0.
    if (tabulkova <= 0.1)
        return 0.0;
    return double(O::DR_TO(d)) / tabulkova;
}

qint32 ZastoupenizRedukPl(TDrevina &d)
{
    // The storey's area reduced by its stocking. With ZAKM 8 and ETAZ_PS 2.0 it is 1.6, and a line
    // with a reduced area of 0.8 gets a share of 50. A line outside a storey gives 0 and leaves at
    // the test below.
    const double r = ZEtaze(d, [](TEtaz &e) { return O::ZAKM(e) * O::ETAZ_PS(e) / 10.0; });
    if (r <= 0.0001)
        return 0;
    return roundHalfEvenToInt32(RedukovanaPlochaDrDleZasoby(d) * 100.0 / r);
}

qint32 DR_ZAS_CELzeZASTaZAKM(TDrevina &d)
{
    TEtaz *etaz = d.OwnerEtaz();
    if (!etaz)
        return 0;
    // Goes the opposite way from the stock-based area: a table stock of 300, share 50, stocking 8
    // and area 2.0 give 300 * 0.5 * 0.8 * 2.0 = 240.
    return roundHalfEvenToInt32(O::ZAS_TAB_HA(d) * (O::ZAST(d) / 100.0)
                      * (O::ZAKM(*etaz) / 10.0) * O::ETAZ_PS(*etaz));
}

qint32 SpocteneDR_TO(TDrevina &d)
{
    return SpocteneDR_TOzProcenta(ZEtaze(d, [](TEtaz &e) { return PROC_HS(e); }),
                         O::DR_ZAS_CEL(d));
}

qint32 SpocteneDR_TOzProcenta(qint32 procentoHS, qint32 zasoba)
{
    // The product is formed in double, so a large stock times the percentage cannot overflow 32
    // bits.
    return roundHalfEvenToInt32(procentoHS * double(zasoba) / 100.0);
}

qint32 OBJ_SOUS(TDrevina &d)
{
    return roundHalfEvenToInt32(O::DR_ZAS_CEL(d) * double(O::PROC_SOUS(d)) / 100.0);
}

void SetOBJ_SOUS(TDrevina &d, qint32 value)
{
    // Only the percentage is stored, so the volume may not read back exactly: 100 out of 300 is
    // kept as 33 and OBJ_SOUS then gives 99. With no total stock the percentage becomes 0.
    const qint32 celkem = O::DR_ZAS_CEL(d);
    O::PROC_SOUS(d) = celkem == 0 ? 0 : roundHalfEvenToInt32(double(value) / celkem * 100.0);
}

double HMOT(TDrevina &d)
{
    return HMOT(d, d.OwnerEtaz());
}

double HMOT(TDrevina &d, TEtaz *etaz)
{
    int status = 0;
    const int vek = etaz ? O::VEK(*etaz) : 0;
    const double objem = TabulkyULTBehu().ObjemStromuULT(d.DR_ZKR(), vek, status, O::VYSKA(d), O::TLOUSTKA(d));
    // The table reports failure through `status`, not through the volume, so it must be tested
    // before the volume is used.
    if (status == -1)
        return 0.0;
    // Rounding comes before the bark is taken off, so the volume without bark is derived from the
    // value in hundredths that is otherwise returned.
    const double hmot = roundToHundredths(objem);
    return PrepinaceModelu().ZasobyBezKury ? ObjemBezKuryPresne(d.DR_ZKR(), hmot) : hmot;
}

qint32 VypoctenaTabulkovaZasoba(TDrevina &d)
{
    return roundHalfEvenToInt32(ObjemAZasobaZTabulek(d.DR_ZKR(), O::TLOUSTKA(d), O::VYSKA(d)).S);
}

double HMOT_vratTab1(TDrevina &d)
{
    return ObjemAZasobaZTabulek(d.DR_ZKR(), O::TLOUSTKA(d), O::VYSKA(d)).V;
}

bool JeJehlicnatyKod(const QString &kod)
{
    // Groups 0 to 3 and 12 count as conifers. Every other group, whatever its number, counts as
    // broadleaved in the sums that use this test.
    const int skupina = SkupinaDreviny(kod.trimmed());
    return skupina < 4 || skupina == 12;
}

bool DrevinaVCiselniku(TLesniPrvek &prvek, const QString &kod)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(prvek.GetCiselnik());
    // With no code list to search there is nothing to refuse a code by, so it passes.
    if (!ciselnik)
        return true;
    return tciselnik::NajdiVTabulce(ciselnik->Tabulka(TCiselnikTab::tb_DrevCis), QStringLiteral("CKOD"),
                                    kod.trimmed(), false, false);
}

qint32 BON_R(TDrevina &d)
{
    // Recomputed on each call from species, age and BON_A; a line outside a storey is taken with
    // age 0.
    return RelativniBonita(d.DR_ZKR(), ZEtaze(d, [](TEtaz &e) { return O::VEK(e); }), O::BON_A(d));
}

void SetBON_R(TDrevina &d, qint32 value)
{
    O::BON_R(d) = value;
}

qint32 BON_RVyhl(TDrevina &d)
{
    const int skupina = SkupinaDreviny(d.DR_ZKR());
    const qint32 bonA = O::BON_A(d);
    // These cases have no conversion and give 0: a group of 13 or more, an absolute index outside
    // 10 to 50, or a long species code.
    if (skupina >= 13 || bonA < 10 || bonA > 50 || d.DR_ZKR().trimmed().size() >= DelkaKoduBezVyhlasky)
        return 0;
    return roundHalfEvenToInt32(RelBonitaDleVyhlasky(skupina, bonA));
}

void SetBON_RVyhl(TDrevina &d, qint32 value)
{
    qint32 &bonA = O::BON_A(d);
    // Cleared before the tests, so a refused value leaves 0 and not the earlier index.
    bonA = 0;
    if (value < 0 || value > 9 || d.DR_ZKR().trimmed().size() >= DelkaKoduBezVyhlasky)
        return;
    bonA = roundHalfEvenToInt32(AbsBonitaDleVyhlasky(SkupinaDreviny(d.DR_ZKR()), value));
}

void SetBON_A(TDrevina &d, qint32 value)
{
    // Values 1 to 9 are taken as relative and converted; 0 and anything else is stored as given.
    // So 26 is stored as 26, while 3 is replaced by the absolute index found for the species.
    if (value >= 1 && value <= 9)
        SetBON_RVyhl(d, value);
    else
        O::BON_A(d) = value;
}

bool JeBON_AvPoradku(TDrevina &d)
{
    const qint32 bonA = O::BON_A(d);
    // Absolute indices must be even. For group 0 the range is 14 to 38, so 36 passes, 37 fails
    // here and 40 fails on the range.
    if (bonA % 2 != 0)
        return false;
    // All groups from 13 up are treated as one without a range, where only 0 is right; this also
    // keeps the table index within 0 to 12.
    const int skupina = qMin(SkupinaDreviny(d.DR_ZKR()), 13);
    if (skupina == 13)
        return bonA == 0;
    const auto [nejnizsi, nejvyssi] = RozsahBON_A[std::size_t(skupina)];
    return bonA >= nejnizsi && bonA <= nejvyssi;
}

// ---- storey ----

qint32 SoucetDrevin(TEtaz &e, const QString &prop)
{
    // The sum of the set's rule, SumaProperty, without asking every line
    // by name whether it has the property: a class answers for all its lines,
    // and the lines of a storey are mostly of one.
    TDrevinaMN &mn = *e.DrevinaMN();
    QVarLengthArray<std::pair<TElement *, const TPropInfo *>, 16> radky;
    const TElementClass *trida = nullptr;
    const TPropInfo *vlastnost = nullptr;
    for (int i = 0; i < mn.GetCount(); ++i) {
        TElement *radek = mn.GetElement(i);
        if (!radek)
            continue;
        // The property is looked up only when the class differs from that of the previous line. A
        // class without the property leaves `vlastnost` null, and its lines add nothing.
        if (&radek->ClassType() != trida) {
            trida = &radek->ClassType();
            const int index = trida->IndexOfProperty(prop);
            vlastnost = index < 0 ? nullptr : &trida->Property(index);
        }
        if (vlastnost)
            radky.append({radek, vlastnost});
    }
    double soucet = 0.0;
    for (const auto &[radek, info] : radky) {
        // A whole number read as its number, as CisloVlastnosti reads it,
        // without finding the property by name again; any other, or a
        // failed read, through CisloVlastnosti itself.
        if (info->Kind == TTypeKind::tkInteger && info->HasRead()) {
            try {
                soucet += info->ReadOrd(*radek);
                continue;
            } catch (const std::exception &) {
            }
        }
        soucet += CisloVlastnosti(radek, prop);
    }
    // Rounded once at the end, so fractions of single lines are not lost on the way.
    return roundHalfEvenToInt32(soucet);
}

qint32 ZastoupeniDrevinZal(TEtaz &e)
{
    TZalesneniMN *mn = e.ZalesneniMN();
    return mn ? ProcentoZalesneni(*mn) : 0;
}

namespace {

/// The sum of a species value over the storey's lines.
double SoucetPresDreviny(TEtaz &e, double (*hodnota)(TDrevina &))
{
    double soucet = 0.0;
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(e.DrevinaMN()))
        soucet += hodnota(*d);
    return soucet;
}

} // namespace

double RedukovanaPlochaEtDleZasoby(TEtaz &e)
{
    // The parameter type of SoucetPresDreviny selects the overload with one argument, so each line
    // reads its own storey.
    return SoucetPresDreviny(e, &RedukovanaPlochaDrDleZasoby);
}

double RedukovanaPlochaT0(TEtaz &e)
{
    return SoucetPresDreviny(e, &RedukovanaPlochaDrevT0);
}

qint32 VekovyStupen(TEtaz &e)
{
    // Ages 1 to 10 give 1, age 11 gives 2 and age 0 gives 0.
    return (O::VEK(e) + 9) / 10;
}

double PocitaneZakmeneniFlo(TEtaz &e)
{
    // Guards the division for a storey with practically no area. Otherwise a reduced area of 1.6
    // on 2.0 gives a stocking of 8.
    if (O::ETAZ_PS(e) < 0.005)
        return 0.0;
    return RedukovanaPlochaEtDleZasoby(e) / O::ETAZ_PS(e) * 10.0;
}

qint32 PocitaneZakmeneniInt(TEtaz &e)
{
    return roundHalfEvenToInt32(PocitaneZakmeneniFlo(e));
}

qint32 NejmensiTabulkovaZasoba(TEtaz &e)
{
    constexpr qint32 BezTabulky = 9999;
    // The start value means that no line was seen, and an empty storey then gives 0. A single line
    // without a table stock also brings the result to 0.
    qint32 nejmensi = BezTabulky;
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(e.DrevinaMN()))
        nejmensi = qMin(nejmensi, O::ZAS_TAB_HA(*d));
    return nejmensi == BezTabulky ? 0 : nejmensi;
}

qint32 PROC_HS(TEtaz &e)
{
    return ProcentoTODleObmytiAObnovy(O::VEK(e), O::OBMYTI(e), O::OBN_DOBA(e));
}

qint32 DruhVykonu(TEtaz &e)
{
    // The order of tests decides: final felling wins only when its sum is strictly greater. After
    // that TV_P 1.50 with PRO_P 0.50 gives 11, while equal areas of 0.50 give 12. The limit 0.005
    // hides rounding noise in areas.
    if (SoucetDrevin(e, QStringLiteral("DR_TV")) < SoucetDrevin(e, QStringLiteral("DR_TO")))
        return 10;
    if (O::TV_P(e) - O::PRO_P(e) > 0.005)
        return 11;
    if (O::PRO_P(e) > 0.005)
        return 12;
    return 0;
}

bool HSPozadujeMZD(TEtaz &e)
{
    TElement *radek = NajdiHS(e);
    // Only a found row with exactly "N" gives false; a missing list, a missing row or any other
    // text gives true.
    return !(radek && BezMezer(radek->GetPropertyAsString(QStringLiteral("PovolenaTezbaPod80DleObmyti"))) ==
                          QLatin1String("N"));
}

QString ODVOZ_TEZzHS(TEtaz &e)
{
    TElement *radek = NajdiHS(e);
    // "D" is the default when the management set cannot be found.
    return radek ? radek->GetPropertyAsString(QStringLiteral("ODVOZ_TEZ")) : QStringLiteral("D");
}

// ---- species lines of a storey ----

namespace {

qint32 SoucetDleDruhu(TDrevinaMN &mn, const QString &prop, bool jehlicnate)
{
    double soucet = 0.0;
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(mn)) {
        if (JeJehlicnatyKod(d->DR_ZKR()) == jehlicnate)
            soucet += d->GetPropertyAsInteger(prop);
    }
    return roundHalfEvenToInt32(soucet);
}

} // namespace

// These four split on the same test, so each line falls into exactly one of the conifer and
// broadleaved sums.
qint32 TV_jehlicnata(TDrevinaMN &mn) { return SoucetDleDruhu(mn, QStringLiteral("DR_TV"), true); }
qint32 TO_jehlicnata(TDrevinaMN &mn) { return SoucetDleDruhu(mn, QStringLiteral("DR_TO"), true); }
qint32 TV_listnata(TDrevinaMN &mn) { return SoucetDleDruhu(mn, QStringLiteral("DR_TV"), false); }
qint32 TO_listnata(TDrevinaMN &mn) { return SoucetDleDruhu(mn, QStringLiteral("DR_TO"), false); }

namespace {

/// Spreads each line's storey area (`plochaEtaze` of the line) by share.
template <class F> void Rozpocitej(TDrevinaMN &mn, F plochaEtaze)
{
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(mn);
    if (dreviny.isEmpty())
        return;
    double soucet = 0.0;
    for (TDrevina *d : dreviny) {
        // Area times percent is rounded to a whole number and divided by 100, which leaves
        // hundredths. An area of 1.25 with shares 50 and 50 gives 62.5, rounded to even as 62, so
        // 0.62 for each line.
        O::PLOCHA_DREVINY(*d) = roundHalfEven(plochaEtaze(*d) * O::ZAST(*d)) / 100.0;
        soucet += O::PLOCHA_DREVINY(*d);
    }
    TDrevina *nejvetsi = SMaximem(dreviny, [](TDrevina &d) { return O::PLOCHA_DREVINY(d); });
    // The first of the largest lines takes the difference. In the example above the sum is 1.24,
    // so it becomes 0.63 and the storey's 1.25 is met.
    O::PLOCHA_DREVINY(*nejvetsi) += plochaEtaze(*nejvetsi) - soucet;
}

} // namespace

void RozpocitejPlochyDrevin(TDrevinaMN &mn)
{
    // A set may gather lines of several storeys: each line's own is read.
    Rozpocitej(mn, [](TDrevina &d) { return ZEtaze(d, [](TEtaz &e) { return O::ETAZ_PP(e); }); });
}

void RozpocitejPlochyDrevin(TDrevinaMN &mn, TEtaz *etaz)
{
    // The given storey serves all lines, so their owners are not asked; with no storey all areas
    // become 0.
    const double plochaEtaze = etaz ? O::ETAZ_PP(*etaz) : 0.0;
    Rozpocitej(mn, [plochaEtaze](TDrevina &) { return plochaEtaze; });
}

void DoplnNuloveZastoupeni(TDrevinaMN &mn)
{
    // The lambda returns a reference because DoplnNuly also writes through it.
    DoplnNuly(PrvkyMnoziny<TDrevina>(mn), [](TDrevina &d) -> qint32 & { return O::ZAST(d); });
}

// ---- damage ----

qint32 POSKOZ_R10(TPoskozeni &p)
{
    // Rounds half to even and never returns 0: 34 gives 3, 25 gives 2, and both 3 and 0 give 1. A
    // value written by SetPOSKOZ_R10 is stored in whole tens.
    const qint32 r10 = roundHalfEvenToInt32(O::POSKOZ_R(p) / 10.0);
    return r10 == 0 ? 1 : r10;
}

void SetPOSKOZ_R10(TPoskozeni &p, qint32 value)
{
    O::POSKOZ_R(p) = value * 10;
}

void OdstranDuplicitniPoskozeni(TPoskozeniMN &mn)
{
    const QList<TPoskozeni *> radky = PrvkyMnoziny<TPoskozeni>(mn);
    // Going from the end keeps the first row of each kind. Rows before i are still alive when
    // compared, because only rows from i on have been freed.
    for (qsizetype i = radky.size() - 1; i > 0; --i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (radky[j]->POSKOZ_D() == radky[i]->POSKOZ_D()) {
                mn.FreeElement(radky[i]);
                // Row i no longer exists after the call above, so it must not be compared again.
                break;
            }
        }
    }
}

// ---- afforestation ----

namespace {

double SoucetPloch(const QList<TZalesneni *> &radky)
{
    double soucet = 0.0;
    for (TZalesneni *z : radky)
        soucet += O::ZAL_P(*z);
    return soucet;
}

qint32 SoucetProcent(const QList<TZalesneni *> &radky)
{
    qint32 soucet = 0;
    for (TZalesneni *z : radky)
        soucet += O::ZAL_DR_P(*z);
    return soucet;
}

double PlochaDleDruhu(TZalesneniMN &mn, bool jehlicnate)
{
    double soucet = 0.0;
    for (TZalesneni *z : PrvkyMnoziny<TZalesneni>(mn)) {
        if (JeJehlicnatyKod(z->ZAL_DR()) == jehlicnate)
            soucet += O::ZAL_P(*z);
    }
    return soucet;
}

const auto PodleProcenta = [](TZalesneni &z) { return O::ZAL_DR_P(z); };
const auto PodlePlochy = [](TZalesneni &z) { return O::ZAL_P(z); };

} // namespace

double PlochaZalesneni(TZalesneniMN &mn)
{
    return SoucetPloch(PrvkyMnoziny<TZalesneni>(mn));
}

void SetPlochaZalesneni(TZalesneniMN &mn, double value)
{
    const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(mn);
    if (radky.isEmpty())
        return;
    // The total is rounded first so that the rows, all in hundredths, can add up to it. A total of
    // 1.00 with percentages 33, 33, 33 gives 0.33 each, and the first row then takes 0.34.
    const double celkem = roundToHundredths(value);
    for (TZalesneni *z : radky) {
        const double nova = roundToHundredths(celkem * O::ZAL_DR_P(*z) / 100.0);
        // A row is marked as edited only when its area differs at three decimals, so setting the
        // same total again marks nothing.
        if (!ShodaNaDesetinnaMista(O::ZAL_P(*z), nova, 3))
            z->SetBylEditovan(true);
        O::ZAL_P(*z) = nova;
    }
    TZalesneni *nejvetsi = SMaximem(radky, PodleProcenta);
    // The sum includes this row's own area, so it is added back to leave what the other rows do
    // not cover.
    const double nova = roundToHundredths(O::ZAL_P(*nejvetsi) + celkem - SoucetPloch(radky));
    if (!ShodaNaDesetinnaMista(O::ZAL_P(*nejvetsi), nova, 3))
        nejvetsi->SetBylEditovan(true);
    O::ZAL_P(*nejvetsi) = nova;
}

qint32 ProcentoZalesneni(TZalesneniMN &mn)
{
    return SoucetProcent(PrvkyMnoziny<TZalesneni>(mn));
}

double Pl_Jehlicnata(TZalesneniMN &mn) { return PlochaDleDruhu(mn, true); }
double Pl_Listnata(TZalesneniMN &mn) { return PlochaDleDruhu(mn, false); }

void DoplnNuloveProcento(TZalesneniMN &mn)
{
    DoplnNuly(PrvkyMnoziny<TZalesneni>(mn), [](TZalesneni &z) -> qint32 & { return O::ZAL_DR_P(z); });
}

void DopoctiZAL_DR_PzPloch(TZalesneniMN &mn)
{
    const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(mn);
    const double soucet = SoucetPloch(radky);
    // Without a usable sum the percentages stay as they are. An empty list ends here too, so the
    // largest row below always exists.
    if (soucet <= 0.001 || ShodaNaDesetinnaMista(soucet, 0.0, 3))
        return;
    for (TZalesneni *z : radky)
        O::ZAL_DR_P(*z) = roundHalfEvenToInt32(O::ZAL_P(*z) / soucet * 100.0);
    TZalesneni *nejvetsi = SMaximem(radky, PodleProcenta);
    // Three equal areas give 33 each; the first row takes the missing 1 and the total is 100.
    O::ZAL_DR_P(*nejvetsi) += 100 - SoucetProcent(radky);
}

// Both closings read the storey's area as ZAL_P_ZORVAN, which without a
// stored area is the lines' sum. A share or area never goes negative: when the
// other lines hold more than the total, the line keeps its value.

void DoplnProcentaZalesneni(TEtaz &e)
{
    const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(e.ZalesneniMN());
    // Percentages are closed only once the areas already make up the storey's area to three
    // decimals.
    if (radky.isEmpty() || !ShodaNaDesetinnaMista(SoucetPloch(radky), ZAL_P_ZORVAN(e), 3))
        return;
    TZalesneni *nejvetsi = SMaximem(radky, PodleProcenta);
    // Percentages 60 and 30 turn the 60 into 70. With 60, 60, 60 the result would be -20, and the
    // row is left alone.
    const qint32 novy = O::ZAL_DR_P(*nejvetsi) + 100 - SoucetProcent(radky);
    if (novy < 0)
        return;
    O::ZAL_DR_P(*nejvetsi) = novy;
    nejvetsi->SetBylEditovan(true);
}

void DoplnPlochyZalesneni(TEtaz &e)
{
    const QList<TZalesneni *> radky = PrvkyMnoziny<TZalesneni>(e.ZalesneniMN());
    // The counterpart of DoplnProcentaZalesneni: areas are closed only once the percentages make
    // exactly 100.
    if (radky.isEmpty() || SoucetProcent(radky) != 100)
        return;
    TZalesneni *nejvetsi = SMaximem(radky, PodlePlochy);
    // The row largest by area, not by percentage, takes the rest: with a total of 2.00 and rows
    // 0.90 and 0.60, the first becomes 1.40.
    const double nova = ZAL_P_ZORVAN(e) - SoucetPloch(radky) + O::ZAL_P(*nejvetsi);
    if (nova == O::ZAL_P(*nejvetsi) || nova < 0.0)
        return;
    O::ZAL_P(*nejvetsi) = nova;
    nejvetsi->SetBylEditovan(true);
}

// ---- areas ----

double PSK_PzEtaz_PP(TPorostniSkupina &s)
{
    double soucet = 0.0;
    for (TEtaz *e : PrvkyMnoziny<TEtaz>(s.EtazMN()))
        soucet += O::ETAZ_PP(*e);
    return soucet;
}

namespace {

/// The sums below `p`, areas or acreages (`vymera`); a composite child's
/// from `pamet` where given (areas only).
TPlochyPodstromu SectiPlochy(TLesniSlozenyPrvek &p, bool vymera, TPametPloch *pamet)
{
    TPlochyPodstromu s;
    ProDetiASady(p, [&](TElement &prvek) {
        if (prvek.InheritsFrom(TLesniSlozenyPrvek::StaticClass())) {
            auto &slozeny = static_cast<TLesniSlozenyPrvek &>(prvek);
            // The cache holds areas only, so it must not be passed together with `vymera`; the
            // callers below keep to this.
            const TPlochyPodstromu d = pamet ? pamet->Plochy(slozeny) : SectiPlochy(slozeny, vymera, nullptr);
            // The stands' area is rounded to hundredths before each addition.
            s.Porostu = roundToHundredths(s.Porostu);
            s.Porostu += d.Porostu;
            s.LesniPudy += d.LesniPudy;
            s.Bezlesi += d.Bezlesi;
            s.Ostatni += d.Ostatni;
            return;
        }
        const bool skupina = prvek.InheritsFrom(TPorostniSkupina::StaticClass());
        const bool bezlesi = prvek.InheritsFrom(TBezlesi::StaticClass());
        if (skupina) {
            s.Porostu = roundToHundredths(s.Porostu);
            s.Porostu += vymera ? O::Vymera(static_cast<TPorostniSkupina &>(prvek))
                                : static_cast<TPorostniSkupina &>(prvek).Plocha();
        }
        // Stand groups, TBezlesi and TJinyPozemek all count as forest land, TOstatni does not.
        // Areas 3.0, 0.5, 0.2 and 0.1 in that order give LesniPudy 3.7, Porostu 3.0, Bezlesi 0.5
        // and Ostatni 0.1.
        if (skupina || bezlesi || prvek.InheritsFrom(TJinyPozemek::StaticClass())) {
            auto &plosny = static_cast<TLesniPlosnyPrvek &>(prvek);
            s.LesniPudy += vymera ? O::Vymera(plosny) : plosny.Plocha();
        }
        if (bezlesi)
            s.Bezlesi += static_cast<TBezlesi &>(prvek).Plocha();
        if (prvek.InheritsFrom(TOstatni::StaticClass()))
            s.Ostatni += static_cast<TOstatni &>(prvek).Plocha();
    });
    return s;
}

QString SDesetinnouTeckou(double x, int mist)
{
    // QString::number ignores the locale, so the separator is always a point. The value is rounded
    // to hundredths before formatting, so 1.234 with four places gives 1.2300.
    return QString::number(roundToHundredths(x), 'f', mist);
}

} // namespace

TPlochyPodstromu PlochyPodstromu(TLesniSlozenyPrvek &p, TPametPloch *pamet) { return SectiPlochy(p, false, pamet); }
double POR_P(TLesniSlozenyPrvek &p) { return SectiPlochy(p, false, nullptr).Porostu; }
double POR_V(TLesniSlozenyPrvek &p) { return SectiPlochy(p, true, nullptr).Porostu; }
double PlochaPUPFL(TLesniSlozenyPrvek &p) { return SectiPlochy(p, false, nullptr).LesniPudy; }
double VymeraPUPFL(TLesniSlozenyPrvek &p) { return SectiPlochy(p, true, nullptr).LesniPudy; }
double PlochaBezlesi(TLesniSlozenyPrvek &p) { return SectiPlochy(p, false, nullptr).Bezlesi; }

double PlochaJinychPozemku(TLesniSlozenyPrvek &p)
{
    const TPlochyPodstromu s = SectiPlochy(p, false, nullptr);
    // Other land has no sum of its own and is what remains: 3.7 - (3.0 + 0.5) = 0.2 in the example
    // above.
    return s.LesniPudy - (s.Porostu + s.Bezlesi);
}

qint32 PocetPlosnychPrvku(TLesniSlozenyPrvek &p)
{
    // A stand counts its four sets directly; the higher levels add up the level below them until
    // they reach stands. A composite of any other class gives 0.
    if (p.InheritsFrom(TPorost::StaticClass())) {
        auto &porost = static_cast<TPorost &>(p);
        return qint32(PrvkyMnoziny<TPorostniSkupina>(porost.PorostniSkupinaMN()).size()
                      + PrvkyMnoziny<TBezlesi>(porost.BezlesiMN()).size()
                      + PrvkyMnoziny<TJinyPozemek>(porost.JinyPozemekMN()).size()
                      + PrvkyMnoziny<TOstatni>(porost.OstatniMN()).size());
    }
    qint32 pocet = 0;
    if (p.InheritsFrom(TDilec::StaticClass())) {
        for (TPorost *porost : PrvkyMnoziny<TPorost>(static_cast<TDilec &>(p).PorostMN()))
            pocet += PocetPlosnychPrvku(*porost);
    } else if (p.InheritsFrom(TOddeleni::StaticClass())) {
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(static_cast<TOddeleni &>(p).DilecMN()))
            pocet += PocetPlosnychPrvku(*dilec);
    } else if (p.InheritsFrom(TLHC::StaticClass())) {
        for (TOddeleni *oddeleni : PrvkyMnoziny<TOddeleni>(static_cast<TLHC &>(p).OddeleniMN()))
            pocet += PocetPlosnychPrvku(*oddeleni);
    }
    return pocet;
}

QString V_XML(TLesniPlosnyPrvek &p) { return SDesetinnouTeckou(O::Vymera(p), 4); }
QString P0_XML(TLesniPlosnyPrvek &p) { return SDesetinnouTeckou(O::Plocha0(p), 4); }
QString P_XML(TLesniPlosnyPrvek &p)
{
    // The flag selects which field is exported as the area, and the result has two decimals where
    // the other two exports have four.
    return SDesetinnouTeckou(O::PouzivatPlochuJakoVymeru(p) ? O::Vymera(p) : O::Plocha(p), 2);
}

namespace {

/// Row n (from 1) of the cadastre rows; a stand over more cadastres than the
/// fixed rows gets further rows instead of losing the extra areas.
TRadekPole *RadekKatastru(TFPole &pole, int n)
{
    if (n <= TFPole::PocetRadku)
        return pole.Radek(n);
    // Rows are appended until row n exists; n counts from 1 while GetElement counts from 0.
    while (pole.GetCount() < n)
        pole.SetNextElement(new TRadekPole);
    return static_cast<TRadekPole *>(pole.GetElement(n - 1));
}

} // namespace

qint32 PocetKatastruZeSkupin(TPorost &p)
{
    TFPole *pole = p.Pole();
    const QList<TRadekKatastru> radky = TabulkaKatastru(p);
    // A reference to the stored field, so the count is saved as well as returned; calling this
    // changes the stand.
    qint32 &pocet = O::PocetKatastru(p);
    pocet = qint32(radky.size());
    // Writes the code and area of rows 1 to `pocet`, adding rows where the fixed ones run out.
    // Rows after the count are not touched.
    for (int n = 1; n <= pocet; ++n) {
        TRadekPole *radek = RadekKatastru(*pole, n);
        radek->SetKlasifikator(radky.at(n - 1).kod);
        O::ProPlocha(*radek) = radky.at(n - 1).plocha;
    }
    return pocet;
}
