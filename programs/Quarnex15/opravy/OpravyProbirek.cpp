/*
 * Proposes or recalculates the thinning figures of a compartment's species lines by one shared
 * loop. The public functions differ only in the TProbirky they hand to Probirky: a storey test, an
 * optional preparation, a command name and a formula. Probirky reads the switch probirky_Z_Tabulky
 * once, then takes each admitted storey either through the command of a TLHCPrezCele row or
 * through Vzorec line by line. The preparation comes before both ways, because it can change the
 * thinning area they work from.
 */
#include "programs/Quarnex15/opravy/OpravyProbirek.h"

#include "programs/Quarnex15/opravy/PoleOprav.h"

#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>
#include <utility>
#include <optional>

using platform::text::roundHalfEvenToInt32;

namespace {

QString S(const char *Text)
{
    return QString::fromLatin1(Text);
}

constexpr auto E = &PoleEtaze;
constexpr auto D = &PoleDreviny;

/// A thinning area counts above this.
constexpr double MinPlochaTV = 0.0001;

bool MaPlochuTV(TEtaz &Etaz)
{
    return E().TV_P.Realne(Etaz) > MinPlochaTV;
}

bool Deduktivni(TEtaz &Etaz)
{
    return E().ODVOZ_TEZ.Text(Etaz) == u"D";
}

bool DeduktivniSPlochouTV(TEtaz &Etaz)
{
    return Deduktivni(Etaz) && MaPlochuTV(Etaz);
}

bool DeduktivniSPlochouTVBezPP(TEtaz &Etaz)
{
    TPorostniSkupina *skupina = Etaz.OwnerPorostniSkupina();
    // The group is tested for null before its PP_KOD is read, so a storey without an owner group
    // is simply not admitted.
    return DeduktivniSPlochouTV(Etaz) && skupina && skupina->GetPropertyAsInteger(QStringLiteral("PP_KOD")) == 0;
}

bool DeduktivniPredObnovouBezTV(TEtaz &Etaz)
{
    // The age limit is inclusive: with POC_OBNOVY 90 a storey aged 90 still qualifies and one aged
    // 91 does not. Requiring Etaz_TV to be 0 keeps a thinning that already has a volume from being
    // overwritten.
    return Deduktivni(Etaz) && E().VEK.Cele(Etaz) <= E().POC_OBNOVY.Cele(Etaz) && E().Etaz_TV.Cele(Etaz) == 0 &&
           E().Etaz_ZAS_CELK.Cele(Etaz) > 0;
}

/// The thinning of the rest of the storey's area, not yet urgent.
void PripravTVNaZbytekPlochy(TEtaz &Etaz)
{
    OznacZmeny(Etaz, {"TV_P", "TV_NAL", "TV_POC"}, [&Etaz] {
        NastavTVNaZbytekPlochy(Etaz);
        // Written after NastavTVNaZbytekPlochy, so "0" stands whatever that call left in TV_NAL.
        E().TV_NAL.Zapis(Etaz, QStringLiteral("0"));
    });
}

enum class TVzorec { Model, A, B };

/// One thinning correction: the storeys it treats, what it does to them first,
/// the flat row's command and the formula of the species lines.
struct TProbirky
{
    bool (*Etaz)(TEtaz &);
    void (*Priprava)(TEtaz &);
    const char *Akce;
    TVzorec Vzorec;
    /// Lines whose thinning the user typed are left.
    bool VynechModre = false;
};

/// A cell the user typed; an unknown colour is told and counts as not typed.
bool JeModra(TDrevina &Drevina, const char *Vlastnost)
{
    return JeModraBarva(BarvaProperty(&Drevina, S(Vlastnost)));
}

void Vzorec(TDrevina &Drevina, double PlochaTV, TVzorec Jak)
{
    // The three values are computed and written in turn, so each later calculation runs on a line
    // that already holds the earlier result. The thinning area passed in is not used here, and
    // ZpZadTV is left alone.
    if (Jak == TVzorec::Model) {
        D().N_ProcentoTV.Zapis(Drevina, SpocteneN_ProcentoTV(Drevina));
        D().N_ObjemHaTV.Zapis(Drevina, SpocteneN_ObjemHaTV(Drevina));
        D().DR_TV.Zapis(Drevina, SpocteneDR_TV(Drevina));
        return;
    }
    const qint32 procento = SpocteneN_ProcentoTV(Drevina);
    const double naHa = D().DR_ZAS_HA.Cele(Drevina) * procento / 100.0;
    const qint32 naHaCele = roundHalfEvenToInt32(naHa);
    D().N_ProcentoTV.Zapis(Drevina, procento);
    D().N_ObjemHaTV.Zapis(Drevina, naHaCele);
    // Formula A multiplies the rounded volume per hectare, formula B the unrounded one. With a
    // stock of 124 per hectare, 10 percent and an area of 5, the volume per hectare is 12.4,
    // stored as 12; A then gives 60 and B gives 62.
    D().DR_TV.Zapis(Drevina, roundHalfEvenToInt32((Jak == TVzorec::A ? naHaCele : naHa) * PlochaTV));
    D().ZpZadTV.Zapis(Drevina, QStringLiteral("1"));
}

/// Makes the storey and its owners the current elements of their sets, as
/// the flat row finds them.
void UcinAktualni(TLHC &Lhc, TEtaz &Etaz)
{
    // The owners are collected from the storey upwards, then set from the compartment downwards,
    // so each set receives the element that lies on the path to this storey.
    TPorostniSkupina *skupina = Etaz.OwnerPorostniSkupina();
    TPorost *porost = skupina->OwnerPorost();
    TDilec *dilec = porost->OwnerDilec();
    TOddeleni *oddeleni = dilec->OwnerOddeleni();
    Lhc.OddeleniMN()->SetAktualniPrvek(oddeleni);
    oddeleni->DilecMN()->SetAktualniPrvek(dilec);
    dilec->PorostMN()->SetAktualniPrvek(porost);
    porost->PorostniSkupinaMN()->SetAktualniPrvek(skupina);
    skupina->EtazMN()->SetAktualniPrvek(&Etaz);
}

void Probirky(TOddeleni &Oddeleni, const TProbirky &Jak)
{
    const bool zTabulky = PrepinaceModelu().probirky_Z_Tabulky;
    TLHC *lhc = Oddeleni.OwnerLHC();
    // The row cannot be set up without an LHC, so the compartment is left untouched and the user
    // told. The direct formulas do not need it, hence the test only with the switch on.
    if (zTabulky && !lhc) {
        platform::ui::interaction().message(QStringLiteral("Oddělení ") + QString::number(Oddeleni.ODD()) +
                                            QStringLiteral(" nepatří do LHC, probírky z tabulky nelze navrhnout."));
        return;
    }
    // One row serves all storeys of the compartment, and none is built when the formulas are used.
    std::optional<TLHCPrezCele> radek;
    if (zTabulky) {
        radek.emplace();
        radek->SetLHC(lhc);
    }
    const TZasobySKurou sKurou;
    for (TEtaz *etaz : EtazeOddeleni(Oddeleni)) {
        if (!Jak.Etaz(*etaz))
            continue;
        // Must come before TV_P is read below: PripravTVNaZbytekPlochy sets that area, and an
        // earlier reading would multiply by the old one.
        if (Jak.Priprava)
            Jak.Priprava(*etaz);
        // On this path Vzorec and VynechModre of the correction have no say; the command named in
        // Akce alone determines the result. Whoever changes a formula must therefore check that
        // the matching command still fits.
        if (radek) {
            UcinAktualni(*lhc, *etaz);
            radek->SetPropertyAsBoolean(S(Jak.Akce), true);
            continue;
        }
        const double plochaTV = E().TV_P.Realne(*etaz);
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
            if (Jak.VynechModre &&
                (JeModra(*drevina, "N_ProcentoTV") || JeModra(*drevina, "N_ObjemHaTV") || JeModra(*drevina, "DR_TV")))
                continue;
            Vzorec(*drevina, plochaTV, Jak.Vzorec);
        }
    }
}

bool Vsechny(TEtaz &)
{
    return true;
}

/// The compartments of the Drubek unit whose deductive thinning is recomputed, as ranges.
constexpr std::pair<int, int> OddeleniDrubek[]{
    {101, 104}, {106, 108}, {110, 118}, {123, 127}, {129, 131}, {136, 139}, {142, 142}, {144, 145}, {148, 148},
    {151, 151}, {209, 212}, {214, 215}, {218, 231}, {234, 234}, {236, 236}, {249, 250}, {302, 303}, {305, 308},
    {311, 313}, {320, 322}, {324, 324}, {330, 330}, {335, 338}, {342, 343}, {350, 350}, {356, 357}, {426, 427},
    {457, 460},
};

bool JeOddeleniDrubek(qint32 Odd)
{
    // Both ends of a range belong to it: {101, 104} admits 101 and 104 but not 105, and {142, 142}
    // admits a single compartment.
    return std::ranges::any_of(OddeleniDrubek, [Odd](const auto &r) { return Odd >= r.first && Odd <= r.second; });
}

} // namespace

void DoplnModeloveProbirky(TOddeleni &Oddeleni)
{
    Probirky(Oddeleni, {&Vsechny, nullptr, "NavrhniTVDleVyhl", TVzorec::Model});
}

void NavrhniProbirkyKromeInduktivnich(TOddeleni &Oddeleni)
{
    Probirky(Oddeleni, {&DeduktivniPredObnovouBezTV, &PripravTVNaZbytekPlochy, "NavrhniTVDleVyhl", TVzorec::A});
}

void DoplnKubikyProbirek(TOddeleni &Oddeleni)
{
    Probirky(Oddeleni, {&MaPlochuTV, nullptr, "NavrhniJenKubikyTVTabul", TVzorec::B});
}

void DoplnKubikyProbirekBezModrych(TOddeleni &Oddeleni)
{
    // The last value leaves out a whole line when any one of its three thinning cells was typed,
    // so a typed percentage also protects the volumes beside it.
    Probirky(Oddeleni, {&MaPlochuTV, nullptr, "NavrhniKubikyTVTabulVynechModre", TVzorec::B, true});
}

void PrepoctiKubikyProbirekDeduktivnich(TOddeleni &Oddeleni)
{
    Probirky(Oddeleni, {&DeduktivniSPlochouTV, nullptr, "NavrhniTVDleVyhl", TVzorec::B});
}

void PrepoctiKubikyProbirekDeduktivnichBezPP(TOddeleni &Oddeleni)
{
    Probirky(Oddeleni, {&DeduktivniSPlochouTVBezPP, nullptr, "NavrhniTVDleVyhl", TVzorec::B});
}

void PrepoctiKubikyProbirekVybranychOddeleni(TOddeleni &Oddeleni)
{
    if (JeOddeleniDrubek(Oddeleni.ODD()))
        PrepoctiKubikyProbirekDeduktivnichBezPP(Oddeleni);
}
