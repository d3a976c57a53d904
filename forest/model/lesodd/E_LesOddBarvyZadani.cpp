// Entry modes from cell colours before a save, colours from entry modes
// after a load.

#include "forest/model/lesodd/E_LesOddBarvyZadani.h"

#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <array>
#include <optional>
#include <utility>

using namespace operace;

namespace {

/// The stock cells by the way of entry each stands for (TZpZadZas 0 to 4).
constexpr std::array<const char *, 5> BunkyZasob{"ZAST", "DR_ZAS_HA", "DR_ZAS_CEL", "POCET_KMENU",
                                                 "VYCETNI_ZAKLADNA"};

/// The mode of the last aqua cell of `bunky` (cell, mode pairs in the order
/// they are tested); nothing when none is aqua.
template <class M, size_t N>
std::optional<M> PosledniModra(TObecnyLesniPrvek &prvek, const std::array<std::pair<const char *, M>, N> &bunky)
{
    std::optional<M> zpusob;
    for (const auto &[bunka, z] : bunky)
        if (JeModra(prvek, bunka))
            zpusob = z;
    return zpusob;
}

/// Runs `zapis`; when the stored text of `prop` changed, the element is
/// marked edited, so that the change save writes the new mode.
template <class F> void ZmenZpusob(TObecnyLesniPrvek &prvek, const char *prop, F zapis)
{
    const QString jmeno = QString::fromLatin1(prop);
    const QString pred = prvek.GetPropertyAsString(jmeno);
    zapis();
    if (prvek.GetPropertyAsString(jmeno) != pred)
        prvek.SetBylEditovan(true);
}

/// Before a save: an element the load recomputed is written with it.
void ZapisPrepoctene(TObecnyLesniPrvek &prvek)
{
    if (!prvek.PrepoctenNactenim())
        return;
    prvek.SetPrepoctenNactenim(false);
    prvek.SetBylEditovan(true);
}

void ZpusobyDreviny(TDrevina &d)
{
    static constexpr std::array<std::pair<const char *, TZpZadZas>, 5> zasoby{{
        {"DR_ZAS_HA", TZpZadZas::dleVsHA},
        {"DR_ZAS_CEL", TZpZadZas::dleVsCel},
        {"POCET_KMENU", TZpZadZas::DleKmenu},
        {"VYCETNI_ZAKLADNA", TZpZadZas::DleKrZak},
        {"ZAST", TZpZadZas::dleZast},
    }};
    static constexpr std::array<std::pair<const char *, TZpZadTV>, 3> probirky{{
        {"N_ProcentoTV", TZpZadTV::TVDleProc},
        {"N_ObjemHaTV", TZpZadTV::TVDleHA},
        {"DR_TV", TZpZadTV::TVDleCEL},
    }};
    if (const auto zpusob = PosledniModra(d, zasoby))
        ZmenZpusob(d, "ZPZADZAS", [&] { SetZpZadZasT(d, *zpusob); });
    if (const auto zpusob = PosledniModra(d, probirky))
        ZmenZpusob(d, "ZpZadTV", [&] { SetZpZadTVT(d, *zpusob); });
}

void ZpusobyEtaze(TEtaz &e)
{
    ZapisPrepoctene(e);
    const QList<TDrevina *> dreviny = Dreviny(e);
    if (!dreviny.isEmpty() && JeModra(e, "TO_P_ZORVAN"))
        for (TDrevina *d : dreviny)
            ZmenZpusob(*d, "ZpZadTO", [d] { O::ZpZadTO(*d) = QStringLiteral("2"); });
    static constexpr std::array<std::pair<const char *, qint32>, 2> zalesneni{{{"ZAL_DR_P", 1}, {"ZAL_P_st", 2}}};
    for (TZalesneni *z : Zalesneni(e)) {
        ZapisPrepoctene(*z);
        if (const auto zpusob = PosledniModra(*z, zalesneni))
            ZmenZpusob(*z, "ZpZadZal", [&] { O::ZpZadZal(*z) = *zpusob; });
    }
    for (TDrevina *d : dreviny) {
        ZapisPrepoctene(*d);
        ZpusobyDreviny(*d);
    }
}

/// A colour the load derives: one the cell did not have (`pred`) marks the
/// element recomputed, so that the next save writes it without it counting
/// as a change of the user's.
void ObarviNactene(TObecnyLesniPrvek &prvek, const QString &jmeno, TBarva barva, TBarva pred)
{
    if (ZmenBarvuProperty(&prvek, jmeno, barva).Po != pred)
        prvek.SetPrepoctenNactenim(true);
}

void ObarviNactene(TObecnyLesniPrvek &prvek, const QString &jmeno, TBarva barva)
{
    const TZmenaBarvy zmena = ZmenBarvuProperty(&prvek, jmeno, barva);
    if (zmena.Po != zmena.Pred)
        prvek.SetPrepoctenNactenim(true);
}

/// clInfoBk when the condition holds, else aqua.
void ObarviDle(TEtaz &e, const QString &jmeno, bool neutralni)
{
    ObarviNactene(e, jmeno, neutralni ? clInfoBk : clAqua);
}

void BarvyEtaze(TEtaz &e, const QList<TDrevina *> &dreviny)
{
    if (MaModrouBarvu(&e))
        return;
    TPorostniSkupina *skupina = e.OwnerPorostniSkupina();
    const double plocha = skupina ? skupina->Plocha() : 0.0;
    const double ps = O::ETAZ_PS(e);
    const double to = O::TO_P(e);
    const double tv = O::TV_P(e);
    const double pro = O::PRO_P(e);
    const QString toBunka = QStringLiteral("TO_P_ZORVAN");
    if (!dreviny.isEmpty() && O::ZpZadTO(*dreviny.first()).trimmed() == u"2")
        ObarviNactene(e, toBunka, clAqua);
    if (to == ps || plocha == to)
        ObarviNactene(e, toBunka, clInfoBk);
    // The storey shows its thinning area in the cell of TV_P_ZORVAN: a
    // colour given to TV_P itself would go nowhere.
    ObarviDle(e, QStringLiteral("TV_P_ZORVAN"), tv == ps || tv == plocha || tv < 0.001);
    ObarviDle(e, QStringLiteral("PRO_P"), pro == ps || pro == plocha || pro < 0.001);
    ObarviDle(e, QStringLiteral("ETAZ_PS"), plocha == ps);
}

void BarvyZalesneni(TZalesneni &z)
{
    if (MaModrouBarvu(&z))
        return;
    if (O::ZpZadZal(z) == 1)
        ObarviNactene(z, QStringLiteral("ZAL_DR_P"), clAqua);
    else if (O::ZpZadZal(z) == 2)
        ObarviNactene(z, QStringLiteral("ZAL_P_st"), clAqua);
}

/// Whether the storey's stand is a selection forest: asked once for all its lines.
bool VyberneLesy(TEtaz &e)
{
    TPorost *porost = e.OwnerPorost();
    return porost && O::Vyb_Les(*porost) == u"A";
}

/// UlozenyZpZadZas of a line whose stand's mark (`vyberny`) is known.
TZpZadZas UlozenyZpusob(TDrevina &d, bool vyberny)
{
    if (vyberny)
        return TZpZadZas::dleVyb_LesZelvory;
    const int cislo = TextNaCislo(O::ZPZADZAS(d));
    return cislo >= 0 && cislo <= 5 ? TZpZadZas(cislo) : TZpZadZas::dleNevim;
}

/// A line without a blue stock cell gets the cell of its stored way aqua.
/// True when the line shows its stock entered two ways at once (two aqua
/// stock cells), but not in a selection forest, which takes its stock from
/// the diameter classes. Each stock cell's colour is read once, and each
/// odd colour is reported.
bool BarvyDreviny(TDrevina &d, bool vyberny)
{
    static const std::array<QString, BunkyZasob.size()> bunky = [] {
        std::array<QString, BunkyZasob.size()> jmena;
        for (size_t i = 0; i < BunkyZasob.size(); ++i)
            jmena[i] = QString::fromLatin1(BunkyZasob[i]);
        return jmena;
    }();
    std::array<TBarva, BunkyZasob.size()> barvy{};
    bool modra = false;
    int modrych = 0;
    for (size_t i = 0; i < bunky.size(); ++i) {
        barvy[i] = BarvaProperty(&d, bunky[i]);
        modra = JeModraBarva(barvy[i]) || modra;
        modrych += barvy[i] == clAqua;
    }
    if (modra)
        return modrych > 1 && !vyberny;
    // The stored way: the colours hold no aqua stock cell to read one from,
    // and the one aqua cell given here is no conflict.
    size_t zpusob = size_t(UlozenyZpusob(d, vyberny));
    if (zpusob >= bunky.size())
        zpusob = 0;
    ObarviNactene(d, bunky[zpusob], clAqua, barvy[zpusob]);
    return false;
}

} // namespace

void NastavZpusobyZadaniZBarev(TOddeleni &Oddeleni)
{
    for (TEtaz *e : EtazeOddeleni(Oddeleni))
        ZpusobyEtaze(*e);
}

bool NastavBarvyZadani(TOddeleni &Oddeleni)
{
    bool konflikt = false;
    for (TEtaz *e : EtazeOddeleni(Oddeleni)) {
        const QList<TDrevina *> dreviny = Dreviny(*e);
        BarvyEtaze(*e, dreviny);
        for (TZalesneni *z : Zalesneni(*e))
            BarvyZalesneni(*z);
        const bool vyberny = !dreviny.isEmpty() && VyberneLesy(*e);
        for (TDrevina *d : dreviny)
            konflikt = BarvyDreviny(*d, vyberny) || konflikt;
    }
    return konflikt;
}
