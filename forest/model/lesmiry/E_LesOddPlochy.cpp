// Areas of stand groups and storeys and the planned intervention areas that
// follow them.
#include "forest/model/lesmiry/E_LesOddPlochy.h"

#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

using namespace operace;
using platform::text::roundHalfEven;
using platform::text::roundHalfEvenToInt32;
using platform::text::roundToHundredths;

namespace operace {

// Walks compartment, parts, stands and groups in tree order. The pointers are borrowed from the
// model, so the list must not outlive a removal of groups.
QList<TPorostniSkupina *> SkupinyOddeleni(TOddeleni &o)
{
    QList<TPorostniSkupina *> skupiny;
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(o.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            skupiny += PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN());
    return skupiny;
}

// Stand groups come first, then non-forest land; other land and other plots follow only when asked
// for.
QList<TLesniPlosnyPrvek *> PlosnePrvkyPorostu(TPorost &p, bool iJineAOstatni)
{
    QList<TLesniPlosnyPrvek *> prvky;
    for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p.PorostniSkupinaMN()))
        prvky.append(s);
    for (TBezlesi *b : PrvkyMnoziny<TBezlesi>(p.BezlesiMN()))
        prvky.append(b);
    if (!iJineAOstatni)
        return prvky;
    for (TJinyPozemek *j : PrvkyMnoziny<TJinyPozemek>(p.JinyPozemekMN()))
        prvky.append(j);
    for (TOstatni *x : PrvkyMnoziny<TOstatni>(p.OstatniMN()))
        prvky.append(x);
    return prvky;
}

QList<TEtaz *> EtazeOddeleni(TOddeleni &o)
{
    QList<TEtaz *> etaze;
    for (TPorostniSkupina *s : SkupinyOddeleni(o))
        etaze += Etaze(*s);
    return etaze;
}

// The colour of a property is model state, not decoration: aqua marks a value that the
// recalculations below must keep as it stands.
bool JeModra(TObecnyLesniPrvek &prvek, const char *prop)
{
    return BarvaProperty(&prvek, QString::fromLatin1(prop)) == clAqua;
}

// Changing the colour changes later results, because the recalculations ask JeModra before they
// overwrite a value.
void Obarvi(TObecnyLesniPrvek &prvek, const char *prop, qint32 barva)
{
    NastavBarvuProperty(&prvek, QString::fromLatin1(prop), barva);
}

} // namespace operace

namespace {

// A storey without an afforestation set counts as area 0.
double PlochaZalesneniEtaze(TEtaz &e)
{
    TZalesneniMN *mn = e.ZalesneniMN();
    return mn ? PlochaZalesneni(*mn) : 0.0;
}

// Without an afforestation set the value is dropped silently; no set is created here.
void NastavPlochuZalesneni(TEtaz &e, double value)
{
    if (TZalesneniMN *mn = e.ZalesneniMN())
        SetPlochaZalesneni(*mn, value);
}

/// The storey's own area and share of the group area (step 1 of the spreading).
void RozpocitejPlochuEtaze(TEtaz &e, double a, bool viceEtazi)
{
    const bool modra = JeModra(e, "ETAZ_PS");
    // A single storey takes the whole group area, and its share is left alone.
    if (!viceEtazi) {
        if (!modra)
            O::ETAZ_PS(e) = a;
        return;
    }
    if (!modra) {
        // The share is in percent, so rounding the product and dividing by 100 gives hundredths:
        // 12.34 at 30 % is 370.2, rounded to 370, so 3.70.
        O::ETAZ_PS(e) = roundHalfEven(a * O::PODIL_ET(e)) / 100.0;
    } else if (a > 0.0) { // a group area of 0 leaves the share as it is
        // A blue area stays fixed and the share follows it instead: 3.70 of 12.34 is 29.98 %,
        // stored as 30. The share then loses its own blue, since it is now a computed value.
        O::PODIL_ET(e) = roundHalfEvenToInt32(O::ETAZ_PS(e) / a * 100.0);
        if (JeModra(e, "PODIL_ET"))
            Obarvi(e, "PODIL_ET", clYellow);
    }
}

/// A hand-typed felling area while some line's felling volume was typed as
/// a total: ask (unless answered for all) whether the area may follow.
void RozhodniOModrePlozeTO(TEtaz &e)
{
    if (!JeModra(e, "TO_P_ZORVAN"))
        return;
    // One line with "3" is enough to raise the question; the answer is then applied to all lines
    // of the storey.
    bool zpZad3 = false;
    for (TDrevina *d : Dreviny(e))
        zpZad3 = zpZad3 || O::ZpZadTO(*d).trimmed() == QLatin1String("3");
    if (!zpZad3)
        return;
    TPrepinaceModelu &prepinace = PrepinaceModelu();
    // The switches are shared by the whole model. After an answer "to all" the question is skipped
    // and the remembered choice is used for each later storey; a plain yes or no is stored too,
    // but the next storey asks again.
    if (!prepinace.ZmenitModrouPlochuTOVsem) {
        const platform::ui::Answer odpoved =
            TdotazF1(QStringLiteral("Dotaz na změnu těž.plochy."),
                     {QStringLiteral("V etáži ") + TNazvyLesOdd::CeleOznaceni(e)
                          + QStringLiteral(" je plocha TO modrá, ale zpZadTO je 3."),
                      QStringLiteral("Má se plocha to změnit?")},
                     true);
        prepinace.ZmenitModrouPlochuTO = platform::ui::isYes(odpoved);
        prepinace.ZmenitModrouPlochuTOVsem =
            odpoved == platform::ui::Answer::YesToAll || odpoved == platform::ui::Answer::NoToAll;
        platform::ui::interaction().processEvents();
    }
    TDrevinaMN *mn = e.DrevinaMN();
    // On yes the area loses its blue, all lines get "3" and the flag lets the caller rescale the
    // area. On no all lines get "2", their volumes turn blue, and the area stays as typed.
    if (prepinace.ZmenitModrouPlochuTO) {
        Obarvi(e, "TO_P_ZORVAN", clYellow);
        mn->NastavPropertuVsem(QStringLiteral("ZpZadTO"), QStringLiteral("3"));
        O::TO_PMenit(e) = true;
    } else {
        mn->NastavPropertuVsem(QStringLiteral("ZpZadTO"), QStringLiteral("2"));
        for (TDrevina *d : Dreviny(e))
            Obarvi(*d, "DR_TO", clAqua);
        O::TO_PMenit(e) = false;
    }
}

/// Steps 2 to 7 of the spreading for one storey: area a, old area s.
void RozpocitejZasahyEtaze(TEtaz &e, double a, double s)
{
    // Scales by new over old area: 3.00 planned on 10.00 becomes 3.60 on 12.00. The old area s
    // must not be zero; RozpocitejZmenuPlochy returns before this call when it is below 0.001.
    if (O::PRO_PMenit(e))
        O::PRO_P(e) = roundToHundredths(a * O::PRO_P(e) / s);
    if (O::TV_PMenit(e))
        O::TV_P(e) = roundToHundredths(a * O::TV_P(e) / s);
    // Must run before the question below: a line with a blue volume is moved to "2" here and so
    // can no longer trigger it with "3".
    for (TDrevina *d : Dreviny(e))
        if (JeModra(*d, "DR_TO"))
            O::ZpZadTO(*d) = QStringLiteral("2");
    RozhodniOModrePlozeTO(e);

    // Kept before the felling area is rewritten, because the afforestation step has to compare
    // against the old value.
    const double t = O::TO_P(e);
    if (O::TO_PMenit(e)) {
        // The share is derived only when none is held yet and is reused afterwards, so repeated
        // area changes do not pile up rounding errors. With 2.50 of 10.00 the share is 0.25, and a
        // new area of 12.00 gives 3.00.
        if (O::Podil_TO_P(e) < 0.0001)
            O::Podil_TO_P(e) = t / s;
        SetTO_P_ZORVAN(e, roundToHundredths(a * O::Podil_TO_P(e)));
    }
    if (O::PlochaZalesneniMenit(e)) {
        // Afforestation follows whatever it matched before. Equal to the old felling area, it
        // scales with the new one: 2.50 against 2.50 becomes 3.00 when the felling area does.
        // Equal to the whole old group area instead, it becomes the new group area. Otherwise it
        // keeps its size.
        double z = PlochaZalesneniEtaze(e);
        if (!ShodaNaDesetinnaMista(z, t, 4) || z <= 0.004) {
            if (ShodaNaDesetinnaMista(z, s, 4))
                z = a;
        } else if (t > 0.004) {
            z = roundToHundredths(z / t * O::TO_P(e));
        }
        // Called even when the total is unchanged, so the line areas are spread again from their
        // shares.
        SetZAL_P_ZORVAN(e, z);
    }
    // This area has no flag of its own; the colour alone decides whether it follows.
    if (!JeModra(e, "TBH_P_ZORVAN"))
        O::TBH_P(e) = roundToHundredths(a * O::TBH_P(e) / s);
}

/// The storeys whose property is above 0.001.
template <class F> QList<TEtaz *> EtazeSPlochou(TPorostniSkupina &s, F plocha)
{
    // The limit applies to each storey separately, whereas Soucet below adds up everything,
    // including areas under the limit.
    QList<TEtaz *> etaze;
    for (TEtaz *e : Etaze(s))
        if (plocha(*e) > 0.001)
            etaze.append(e);
    return etaze;
}

template <class F> double Soucet(TPorostniSkupina &s, F plocha)
{
    double soucet = 0.0;
    for (TEtaz *e : Etaze(s))
        soucet += plocha(*e);
    return soucet;
}

void Zprava(TPorostniSkupina &s, const QString &text)
{
    // The text is glued directly to the group's name, so each caller starts its text with a space.
    platform::ui::interaction().message(QStringLiteral(" Ve skupině ") + TNazvyLesOdd::CeleOznaceni(s) + text);
}

/// Loads a thinning or cleaning area into the one storey that has one;
/// otherwise reports why not and changes nothing. `nic` and `vice` are the
/// texts for no such storey and for more than one.
template <class F, class G>
void NactiDoJedineEtaze(TPorostniSkupina &s, F plocha, G zapis, const QString &nic, const QString &vice)
{
    // The sum is tested first, so a group without such an area gets its own message and not the
    // one about several storeys.
    if (Soucet(s, plocha) <= 0.001) {
        Zprava(s, nic);
        return;
    }
    const QList<TEtaz *> etaze = EtazeSPlochou(s, plocha);
    if (etaze.size() > 1) {
        Zprava(s, vice);
        return;
    }
    if (!etaze.isEmpty()) // tiny areas in several storeys can sum above the limit
        zapis(*etaze.first());
}

/// Which P0135 area a hatching code of the felling map stands for.
double *PlochaP0135(TPorostniSkupina &s)
{
    // Answers a pointer into the group's own field, so one mapping serves both reading and
    // writing. A code not listed gives null, which callers have to test.
    switch (O::SRAFA(s)) {
    case 1: case 31002: case 31003: case 31005: case 31020: case 31030: case 31050: case 31052:
    case 31053: case 31054: case 31102: case 31103: case 31105: case 31107: case 31202: case 31203:
    case 31205:
        return &O::TO_P_P0135(s);
    case 31004: case 31014: case 31041: case 31104: case 31110:
        return &O::PRO_P_P0135(s);
    case 31006: case 31106: case 31109:
        return &O::TV_P_P0135(s);
    case 31046:
        return &O::TV_PRO_P_P0135(s);
    case 31108: case 31320: case 31330: case 31350:
        return &O::PomRek_P_P0135(s);
    default:
        return nullptr;
    }
}

} // namespace

// ---- areal element ----

void NastavPlochuDleKVAL_P(TLesniPlosnyPrvek &p)
{
    // The old area must be saved before SetPlocha overwrites it: the spreading over the storeys
    // needs the ratio of new to old. A second call before that spreading would lose the original
    // value.
    O::StaraPlocha(p) = p.Plocha();
    const qint32 kval = O::KVAL_P(p);
    // KVAL_P chooses the source of the area: 0 and 1 take Vymera, other values take Plocha0.
    p.SetPlocha(ZaokrouhliNaRad(-2, kval == 0 || kval == 1 ? O::Vymera(p) : O::Plocha0(p)));
}

void SetKVAL_Vypocet(TLesniPlosnyPrvek &p, qint32 value)
{
    // Stored first, because the next call reads KVAL_P to choose the source.
    O::KVAL_P(p) = value;
    NastavPlochuDleKVAL_P(p);
}

// ---- stand group: the area and what follows it ----

void RozpocitejZmenuPlochy(TPorostniSkupina &s)
{
    // Expects Plocha to hold the new area already and StaraPlocha the one before it, as
    // NastavPlochuDleKVAL_P leaves them.
    const double a = s.Plocha();
    const double stara = O::StaraPlocha(s);
    // Without an old area there is no ratio to scale by, so the storeys stay untouched. The user
    // is told, unless that was switched off.
    if (stara < 0.001) {
        TPrepinaceModelu &prepinace = PrepinaceModelu();
        if (!prepinace.OznamovatNulovouPlochu)
            return;
        const platform::ui::Answer odpoved =
            TdotazF1(QStringLiteral("Oznámení nulové plochy."),
                     {QStringLiteral("U skupiny ") + TNazvyLesOdd::CeleOznaceni(s)
                          + QStringLiteral(" je plocha skupiny rovna 0. Pravděpodobně chyba v P0110."),
                      QStringLiteral("Má se tento fakt oznamovat i u dalších porostních skupin ?")},
                     false);
        // Anything but yes silences the notice for later groups too, as the switch is shared.
        prepinace.OznamovatNulovouPlochu = odpoved == platform::ui::Answer::Yes;
        platform::ui::interaction().processEvents();
        return;
    }
    const QList<TEtaz *> etaze = Etaze(s);
    for (TEtaz *e : etaze) {
        // The number of storeys decides whether the storey takes the whole area or its share.
        RozpocitejPlochuEtaze(*e, a, etaze.size() > 1);
        RozpocitejZasahyEtaze(*e, a, stara);
    }
}

void ZmenaPlochySPrepoctemZasob(TPorostniSkupina &s)
{
    // The order matters: the stocks are recomputed once the storeys have their new areas, and
    // ETAZ_PP is derived last. When the old area was zero the first call changes no storey, but
    // the two later steps still run.
    RozpocitejZmenuPlochy(s);
    for (TEtaz *e : Etaze(s))
        PrepocitejZasobu(*e);
    RozpocitejETAZ_PP(s);
}

void ZmenaPlochyBezPrepoctuZasob(TPorostniSkupina &s)
{
    // For callers that want the stocks kept as stored: areas and interventions change, volumes are
    // not recomputed here.
    RozpocitejZmenuPlochy(s);
    RozpocitejETAZ_PP(s);
}

void NastavPriznakyMenitDleBarev(TPorostniSkupina &s)
{
    // Blue values are held and all others may follow the group area. NastavPriznakyMenit sets the
    // same flags by comparing areas instead, so whichever of the two runs last decides.
    for (TEtaz *e : Etaze(s)) {
        O::ETAZ_PSMenit(*e) = !JeModra(*e, "ETAZ_PS");
        O::PRO_PMenit(*e) = !JeModra(*e, "PRO_P");
        O::TV_PMenit(*e) = !JeModra(*e, "TV_P_ZORVAN");
        O::TO_PMenit(*e) = !JeModra(*e, "TO_P_ZORVAN");
        O::PlochaZalesneniMenit(*e) = !JeModra(*e, "ZAL_P_ZORVAN");
    }
}

QList<double> SpocteneETAZ_PP(TPorostniSkupina &s)
{
    const double a = s.Plocha();
    const QList<TEtaz *> etaze = Etaze(s);
    // Clearings and side-by-side storeys keep their own area.
    QList<bool> mimo;
    mimo.reserve(etaze.size());
    // b collects the areas that stay fixed, w the stocking-weighted areas of the remaining
    // storeys, which share what is left of the group area.
    double b = 0.0, w = 0.0;
    for (TEtaz *e : etaze) {
        mimo.append(JeHolina(*e) || O::EtVedle(*e) == QLatin1String("A"));
        if (mimo.back())
            b += O::ETAZ_PS(*e);
        else
            w += O::ZAKM(*e) * O::ETAZ_PS(*e);
    }
    QList<double> plochy;
    plochy.reserve(etaze.size());
    double soucet = 0.0;
    qsizetype nejvetsi = -1;
    for (qsizetype i = 0; i < etaze.size(); ++i) {
        TEtaz &e = *etaze[i];
        // With a group of 10.00, a clearing of 2.00 and two storeys of 8.00 stocked 7 and 2, w is
        // 72: the storeys get 8 * 8 * 7 / 72 = 6.22 and 1.78. When w is near zero there is nothing
        // to weight by, and the storeys keep ETAZ_PS, which also avoids the division.
        plochy.append(mimo[i] || w < 0.001 ? O::ETAZ_PS(e) : roundToHundredths(O::ETAZ_PS(e) * (a - b) * O::ZAKM(e) / w));
        soucet += plochy.back();
        if (nejvetsi < 0 || plochy.back() > plochy[nejvetsi])
            nejvetsi = i;
    }
    // Makes the parts add up to the group area. Three equally stocked storeys on 10.00 get 3.33
    // each, 9.99 together, so the largest takes the missing 0.01; among equals that is the first.
    // The largest may also be a clearing or a side-by-side storey. A group without storeys gives
    // an empty list.
    if (nejvetsi >= 0)
        plochy[nejvetsi] += a - soucet;
    return plochy;
}

void RozpocitejETAZ_PP(TPorostniSkupina &s)
{
    // The areas are matched to storeys by position, so both lists must come from Etaze in the same
    // order, with no storey added or removed in between.
    const QList<double> plochy = SpocteneETAZ_PP(s);
    const QList<TEtaz *> etaze = Etaze(s);
    for (qsizetype i = 0; i < etaze.size(); ++i)
        O::ETAZ_PP(*etaze[i]) = plochy[i];
    OznacVseEditovane(s);
}

namespace {

void SetPSK_KVAL(TPorostniSkupina &s, qint32 value, bool sPrepoctem)
{
    // Remembered because the next steps overwrite the area. If the chosen source turns out to be
    // empty, the group gets this area back and the spreading below is skipped; KVAL_P keeps the
    // new value.
    const double puvodni = s.Plocha();
    O::KVAL_P(s) = value;
    NastavPlochuDleKVAL_P(s);
    if (s.Plocha() < 0.001)
        SetPSK_P(s, puvodni);
    else if (sPrepoctem)
        ZmenaPlochySPrepoctemZasob(s);
    else
        ZmenaPlochyBezPrepoctuZasob(s);
}

} // namespace

// Changes the source of the area and recomputes the stocks.
void SetPSK_KVAL_Vypocet(TPorostniSkupina &s, qint32 value) { SetPSK_KVAL(s, value, true); }

// Changes the source of the area but leaves the stocks as stored.
void SetPSK_KVAL_BezVypoctu(TPorostniSkupina &s, qint32 value) { SetPSK_KVAL(s, value, false); }

qint32 CelZakmZEtazi(TPorostniSkupina &s)
{
    // ZAKM is summed as double and rounded once at the end, so any fractions are not lost storey
    // by storey.
    return roundHalfEvenToInt32(Soucet(s, [](TEtaz &e) { return double(O::ZAKM(e)); }));
}

// ---- stand group: intervention areas ----

double Skup_TO_P(TPorostniSkupina &s) { return Soucet(s, O::TO_P); }
// Plain sums over the storeys: a storey's area counts in full, so the total may exceed the group
// area when storeys overlap.
double Skup_TV_P(TPorostniSkupina &s) { return Soucet(s, O::TV_P); }
double Skup_PRO_P(TPorostniSkupina &s) { return Soucet(s, O::PRO_P); }
double Skup_TV_PRO_P(TPorostniSkupina &s)
{
    // Both areas of a storey are added: thinning on 2.00 and cleaning on 1.00 give 3.00.
    return Soucet(s, [](TEtaz &e) { return O::TV_P(e) + O::PRO_P(e); });
}
// Storeys are not consulted, so the answer is 0 for every group; the matching setter only reports.
double Skup_PomRek_DomVyst(TPorostniSkupina &) { return 0.0; }

void SetSkup_TO_P(TPorostniSkupina &s, double value)
{
    const QList<TEtaz *> etaze = Etaze(s);
    // No felling planned yet: the area goes to the oldest storey, the first one among equal ages.
    // A group without storeys is left unchanged.
    if (Skup_TO_P(s) <= 0.001) {
        TEtaz *nejstarsi = nullptr;
        for (TEtaz *e : etaze)
            if (!nejstarsi || O::VEK(*e) > O::VEK(*nejstarsi))
                nejstarsi = e;
        if (nejstarsi) {
            O::TO_P(*nejstarsi) = value;
            // The volumes depend on the area, so they are recomputed after it is written.
            PrepocitejTezbu(*nejstarsi);
        }
        return;
    }
    const QList<TEtaz *> sTezbou = EtazeSPlochou(s, O::TO_P);
    // Starts at 1, so a group with a single felling storey gets no message. Each further storey
    // receives the full value, not a part of it, and the first one is written after the loop.
    for (qsizetype i = 1; i < sTezbou.size(); ++i) {
        Zprava(s, QStringLiteral(" je mytní těžba ve více etážích. Bude načtena do všech etáží, kde je nenulová plocha TO."));
        O::TO_P(*sTezbou[i]) = value;
        PrepocitejTezbu(*sTezbou[i]);
    }
    if (!sTezbou.isEmpty()) {
        // Goes through the setter that takes matching afforestation along; the storeys in the loop
        // above get the felling area alone.
        SetTO_P_ZAL(*sTezbou.first(), value);
        PrepocitejTezbu(*sTezbou.first());
    }
}

void SetSkup_TV_P(TPorostniSkupina &s, double value)
{
    // Writes only when a single storey has a thinning area, and then recomputes that storey's
    // thinning volumes from it.
    NactiDoJedineEtaze(
        s, O::TV_P,
        [value](TEtaz &e) {
            O::TV_P(e) = value;
            PrepocitejTVDrevin(e);
        },
        QStringLiteral(" neni v Zorvanu předmýtní těžba. Ale v těžební mapě je."),
        QStringLiteral(" je předmýtní těžba ve více etážích. To neumím načíst."));
}

void SetSkup_PRO_P(TPorostniSkupina &s, double value)
{
    // Works like the thinning setter, but only the area is written; nothing is recomputed
    // afterwards.
    NactiDoJedineEtaze(
        s, O::PRO_P, [value](TEtaz &e) { O::PRO_P(e) = value; },
        QStringLiteral(" neni v Zorvanu prořezávka. Ale v těžební mapě je."),
        QStringLiteral(" je prořezávka ve více etážích. To neumím načíst."));
}

void SetSkup_TV_PRO_P(TPorostniSkupina &s, double)
{
    // A combined area cannot be divided between thinning and cleaning, so the value is ignored and
    // the user is told.
    Zprava(s, QStringLiteral(" je kombinovaný zásah prořezávka - probírka. To neumím načíst."));
}

void SetSkup_PomRek_DomVyst(TPorostniSkupina &s, double)
{
    Zprava(s, QStringLiteral(" je pomístná rekonstrukce nebo domýcení výstavků. To neumím načíst."));
}

// ---- stand group: P0135 fellings ----

double Pl_Zasahu_P0135(TPorostniSkupina &s)
{
    // A hatching code without an area reads as 0.
    const double *plocha = PlochaP0135(s);
    return plocha ? *plocha : 0.0;
}

void SetPl_Zasahu_P0135(TPorostniSkupina &s, double value)
{
    // A value for a code without an area is dropped without a message.
    if (double *plocha = PlochaP0135(s))
        *plocha = value;
}

void UplatniZasahyP0135(TPorostniSkupina &s)
{
    // A percentage of zero counts as not given, and the full 100 is stored in its place.
    if (O::Proc_P0135(s) < 0.001)
        O::Proc_P0135(s) = 100.0;
    const double p = O::Proc_P0135(s);
    // The percentage scales each area before it is written, to hundredths: 2.50 at 40 % gives
    // 1.00.
    const auto podil = [p](double plocha) { return roundHalfEven(plocha * p) / 100.0; };
    // Felling is written whenever the map has an area, even one equal to the present sum, so its
    // volumes are recomputed each time.
    if (O::TO_P_P0135(s) > 0.001)
        SetSkup_TO_P(s, podil(O::TO_P_P0135(s)));
    // Each row joins the map's area, the group's present sum and the setter; the rows are applied
    // in this order.
    const struct
    {
        double (*Plocha)(TPorostniSkupina &);
        double (*Soucet)(TPorostniSkupina &);
        void (*Zapis)(TPorostniSkupina &, double);
    } dalsi[] = {
        {[](TPorostniSkupina &x) { return O::TV_P_P0135(x); }, &Skup_TV_P, &SetSkup_TV_P},
        {[](TPorostniSkupina &x) { return O::PRO_P_P0135(x); }, &Skup_PRO_P, &SetSkup_PRO_P},
        {[](TPorostniSkupina &x) { return O::TV_PRO_P_P0135(x); }, &Skup_TV_PRO_P, &SetSkup_TV_PRO_P},
    };
    for (const auto &z : dalsi) {
        const double plocha = z.Plocha(s);
        // The map's area is compared before the percentage is applied. Equal to three decimals
        // means the plan already agrees, and neither a write nor a message follows.
        if (plocha > 0.001 && !ShodaNaDesetinnaMista(plocha, z.Soucet(s), 3))
            z.Zapis(s, podil(plocha));
    }
    if (O::PomRek_P_P0135(s) > 0.001)
        SetSkup_PomRek_DomVyst(s, podil(O::PomRek_P_P0135(s)));
}

void UplatniProcTO_P0135(TPorostniSkupina &s)
{
    // The stored felling volumes are over bark; the fields are scaled directly.
    if (O::ProcTO_P0135(s) < 0.001)
        O::ProcTO_P0135(s) = 100.0;
    // Scales what is stored at the moment: 125 at 80 % becomes 100, and a second call would make
    // it 80. Halves round to the even number, so 45 at 50 % gives 22.
    for (TEtaz *e : Etaze(s))
        for (TDrevina *d : Dreviny(*e))
            O::DR_TO(*d) = roundHalfEvenToInt32(O::DR_TO(*d) * O::ProcTO_P0135(s) / 100.0);
}

void VynulujZasahyP0135(TPorostniSkupina &s)
{
    // Only the areas are cleared; the percentages and the hatching code stay.
    O::TO_P_P0135(s) = 0.0;
    O::TV_P_P0135(s) = 0.0;
    O::PRO_P_P0135(s) = 0.0;
    O::TV_PRO_P_P0135(s) = 0.0;
    O::PomRek_P_P0135(s) = 0.0;
}

// ---- storey: afforestation ----

double ZAL_P_ZORVAN(TEtaz &e) { return O::ZAL_P(e) > 0.001 ? O::ZAL_P(e) : ZAL_P(e); }

void SetZAL_P_ZORVAN(TEtaz &e, double value)
{
    // The total is stored on the storey in any case; the shares then decide whether the lines
    // follow. With a sum of 0 or above 100 they are left alone.
    O::ZAL_P(e) = value;
    const qint32 podily = ZastoupeniDrevinZal(e);
    if (podily == 0 || podily > 100)
        return;
    // Complete shares go through the spreading in which the largest line takes the rounding rest,
    // so the lines add up to the total.
    if (podily == 100) {
        SetZAL_P(e, value);
        return;
    }
    // Below 100 % each line gets just its own part and the rest stays unassigned: 2.00 with shares
    // 60 and 20 gives 1.20 and 0.40, leaving 0.80.
    for (TZalesneni *z : Zalesneni(e)) {
        const double nova = roundHalfEven(value * O::ZAL_DR_P(*z)) / 100.0;
        // Only a line whose area really changes, to three decimals, is marked. The test has to
        // come before the assignment.
        if (!ShodaNaDesetinnaMista(O::ZAL_P(*z), nova, 3))
            Oznac(*z);
        O::ZAL_P(*z) = nova;
    }
}

// The sum of the lines, not the storey's stored field of the same name; ZAL_P_ZORVAN falls back on
// it when that field is empty.
double ZAL_P(TEtaz &e) { return PlochaZalesneniEtaze(e); }

// Changes only the lines; the storey's stored total is not touched.
void SetZAL_P(TEtaz &e, double value) { NastavPlochuZalesneni(e, value); }

QString ZAL_DRUH(TEtaz &e)
{
    const QList<TZalesneni *> radky = Zalesneni(e);
    // The storey's own kind wins when it reads as a positive number. Otherwise the first line
    // answers, so a "-" or an empty text on the storey is overruled as soon as there is a line.
    if (radky.isEmpty() || TextNaCislo(O::ZAL_DRUH(e)) > 0)
        return O::ZAL_DRUH(e);
    return O::ZAL_DRUH(*radky.first());
}

void SetZAL_DRUH(TEtaz &e, const QString &value)
{
    O::ZAL_DRUH(e) = value;
    // The kind is copied to every line, and only the lines that differed are marked.
    for (TZalesneni *z : Zalesneni(e)) {
        if (O::ZAL_DRUH(*z) != value)
            Oznac(*z);
        O::ZAL_DRUH(*z) = value;
    }
}

void SetTO_P_ZAL(TEtaz &e, double value)
{
    // Compared before the felling area is overwritten: afforestation follows only if it matched
    // the old value. With both at 2.00, writing 3.00 moves both; afforestation of 1.00 would stay.
    if (ShodaNaDesetinnaMista(PlochaZalesneniEtaze(e), O::TO_P(e), 3))
        NastavPlochuZalesneni(e, value);
    O::TO_P(e) = value;
}

bool JeHolina(TEtaz &e)
{
    // A clearing has age 0, no species lines and one of the kinds below. SpocteneETAZ_PP relies on
    // this to leave its area out of the weighting.
    if (O::VEK(e) != 0 || !Dreviny(e).isEmpty())
        return false;
    const QString druh = ZAL_DRUH(e).trimmed();
    return druh == QLatin1String("1") || druh == QLatin1String("4") || druh == QLatin1String("-");
}

// ---- compartment ----

void SpoctiPodil_TO_P(TOddeleni &o)
{
    for (TPorostniSkupina *s : SkupinyOddeleni(o)) {
        const double a = s->Plocha();
        // Overwrites the share that the spreading later uses to rescale the felling area, so it
        // has to run while Plocha and TO_P still belong together. A group without area gets 0
        // instead of a division by zero.
        for (TEtaz *e : Etaze(*s))
            O::Podil_TO_P(*e) = a <= 0.0001 ? 0.0 : O::TO_P(*e) / a;
    }
}

void NastavPriznakyMenit(TOddeleni &o)
{
    for (TPorostniSkupina *s : SkupinyOddeleni(o)) {
        const double a = s->Plocha();
        for (TEtaz *e : Etaze(*s)) {
            // An area may follow the group only if it covers the whole group: in a group of 5.00,
            // thinning on 5.00 will follow and thinning on 3.00 will stay.
            O::ETAZ_PSMenit(*e) = ShodaNaDesetinnaMista(O::ETAZ_PS(*e), a, 2);
            O::PRO_PMenit(*e) = ShodaNaDesetinnaMista(O::PRO_P(*e), a, 2);
            O::TV_PMenit(*e) = ShodaNaDesetinnaMista(O::TV_P(*e), a, 2);
            const QList<TDrevina *> dreviny = Dreviny(*e);
            // The first species line speaks for the storey; without lines the text is empty and
            // the felling area is held.
            const QString zpZad = dreviny.isEmpty() ? QString() : O::ZpZadTO(*dreviny.first()).trimmed();
            O::TO_PMenit(*e) = zpZad == QLatin1String("1") || zpZad == QLatin1String("3");
            O::PlochaZalesneniMenit(*e) = ShodaNaDesetinnaMista(PlochaZalesneniEtaze(*e), a, 4);
        }
    }
}

void UplatniZasahyP0135(TOddeleni &o)
{
    for (TPorostniSkupina *s : SkupinyOddeleni(o)) {
        // Areas first: writing them recomputes felling volumes, and the volume percentage is to
        // apply to the result of that.
        UplatniZasahyP0135(*s);
        UplatniProcTO_P0135(*s);
    }
}

void VynulujZasahyP0135(TOddeleni &o)
{
    for (TPorostniSkupina *s : SkupinyOddeleni(o))
        VynulujZasahyP0135(*s);
}

void ZrusVsechnyZasahy(TOddeleni &o)
{
    // Cancels cleaning, thinning, felling and afforestation in every storey of the compartment,
    // without asking.
    for (TEtaz *e : EtazeOddeleni(o)) {
        ZrusProrezavku(*e);
        ZrusTV(*e);
        ZrusTO(*e);
        ZrusVsechnaZalesneni(*e);
    }
}

void SmazVlastniky(TPorost &p)
{
    // Covers other land and other plots as well. Elements that have no owner set are skipped, and
    // an existing set is emptied but not removed.
    for (TLesniPlosnyPrvek *prvek : PlosnePrvkyPorostu(p, true))
        if (TNasobny_VlastnikMN *vlastnici = prvek->ExistujiciCislaTel())
            vlastnici->Vyprazdni();
}

void SmazVlastniky(TOddeleni &o)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(o.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            SmazVlastniky(*porost);
}

// ---- published forms ----

void PlochyVlastnosti(TPropertyBuilder<TPorostniSkupina> &p)
{
    // No getter: these act as commands. Writing the property switches the area source and starts
    // the recalculation.
    p.Integer("PSK_KVAL_Vypocet", nullptr, &SetPSK_KVAL_Vypocet).NotStored();
    p.Integer("PSK_KVAL_BezVypoctu", nullptr, &SetPSK_KVAL_BezVypoctu).NotStored();
    p.Float("Skup_PomRek_DomVyst", &Skup_PomRek_DomVyst, &SetSkup_PomRek_DomVyst).NotStored();
    p.Float("Pl_Zasahu_P0135", &Pl_Zasahu_P0135, &SetPl_Zasahu_P0135).NotStored();
    p.Integer("CelZakmZEtazi", &CelZakmZEtazi).NotStored();
}

void PlochyVlastnosti(TPropertyBuilder<TEtaz> &p)
{
    p.Float("ZAL_P", &ZAL_P, &SetZAL_P).NotStored();
    // A second name for the sum of the lines, readable only.
    p.Float("ZAL_P_ETAZ", &ZAL_P).NotStored();
    p.String("ZAL_DRUH_ETAZ", &ZAL_DRUH).NotStored();
    // Reads the plain felling area, but a write may also move the afforestation that matched it.
    p.Float("TO_P_ZAL", [](TEtaz &e) { return O::TO_P(e); }, &SetTO_P_ZAL).NotStored();
}

void PlochyVlastnosti(TPropertyBuilder<TBezlesi> &p)
{
    // Non-forest land has no storeys, so only its own area is set again; nothing is spread
    // further. The two classes below do the same.
    p.Integer("BZL_KVAL_Vypocet", nullptr, [](TBezlesi &b, qint32 v) { SetKVAL_Vypocet(b, v); }).NotStored();
}

void PlochyVlastnosti(TPropertyBuilder<TJinyPozemek> &p)
{
    p.Integer("JP_KVAL_Vypocet", nullptr, [](TJinyPozemek &j, qint32 v) { SetKVAL_Vypocet(j, v); }).NotStored();
}

void PlochyVlastnosti(TPropertyBuilder<TOstatni> &p)
{
    p.Integer("OST_KVAL_Vypocet", nullptr, [](TOstatni &o, qint32 v) { SetKVAL_Vypocet(o, v); }).NotStored();
}
