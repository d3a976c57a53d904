// Entry modes from cell colours before a save, colours from entry modes
// after a load.

#include "forest/model/lesodd/E_LesOddBarvyZadani.h"

#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/obec/ELesObecVlastnosti.h"

#include <algorithm>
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

/// A colour the load derives: one the cell did not have marks the element
/// recomputed, so that the next save writes it without it counting as a
/// change of the user's.
void ObarviNactene(TObecnyLesniPrvek &prvek, const char *prop, qint32 barva)
{
    const QString jmeno = QString::fromLatin1(prop);
    const TBarva pred = BarvaProperty(&prvek, jmeno);
    Obarvi(prvek, prop, barva);
    if (BarvaProperty(&prvek, jmeno) != pred)
        prvek.SetPrepoctenNactenim(true);
}

/// clInfoBk when the condition holds, else aqua.
void ObarviDle(TEtaz &e, const char *prop, bool neutralni)
{
    ObarviNactene(e, prop, neutralni ? clInfoBk : clAqua);
}

void BarvyEtaze(TEtaz &e)
{
    if (MaModrouBarvu(&e))
        return;
    TPorostniSkupina *skupina = e.OwnerPorostniSkupina();
    const double plocha = skupina ? skupina->Plocha() : 0.0;
    const double ps = O::ETAZ_PS(e);
    const QList<TDrevina *> dreviny = Dreviny(e);
    if (!dreviny.isEmpty() && O::ZpZadTO(*dreviny.first()).trimmed() == u"2")
        ObarviNactene(e, "TO_P_ZORVAN", clAqua);
    if (O::TO_P(e) == ps || plocha == O::TO_P(e))
        ObarviNactene(e, "TO_P_ZORVAN", clInfoBk);
    // The storey shows its thinning area in the cell of TV_P_ZORVAN: a
    // colour given to TV_P itself would go nowhere.
    ObarviDle(e, "TV_P_ZORVAN", O::TV_P(e) == ps || O::TV_P(e) == plocha || O::TV_P(e) < 0.001);
    ObarviDle(e, "PRO_P", O::PRO_P(e) == ps || O::PRO_P(e) == plocha || O::PRO_P(e) < 0.001);
    ObarviDle(e, "ETAZ_PS", plocha == ps);
}

void BarvyZalesneni(TZalesneni &z)
{
    if (MaModrouBarvu(&z))
        return;
    if (O::ZpZadZal(z) == 1)
        ObarviNactene(z, "ZAL_DR_P", clAqua);
    else if (O::ZpZadZal(z) == 2)
        ObarviNactene(z, "ZAL_P_st", clAqua);
}

void BarvyDreviny(TDrevina &d)
{
    if (MamodrouBarvuVZasobach(d))
        return;
    // The stored way: the colours hold no aqua stock cell to read one from.
    const auto zpusob = size_t(UlozenyZpZadZas(d));
    ObarviNactene(d, zpusob < BunkyZasob.size() ? BunkyZasob[zpusob] : BunkyZasob[0], clAqua);
}

/// Two aqua stock cells: the stock was entered two ways at once. A
/// selection forest takes its stock from the diameter classes instead.
bool KonfliktZasob(TDrevina &d)
{
    if (UlozenyZpZadZas(d) == TZpZadZas::dleVyb_LesZelvory)
        return false;
    return std::count_if(BunkyZasob.begin(), BunkyZasob.end(), [&d](const char *b) { return JeModra(d, b); }) > 1;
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
        BarvyEtaze(*e);
        for (TZalesneni *z : Zalesneni(*e))
            BarvyZalesneni(*z);
        for (TDrevina *d : Dreviny(*e)) {
            BarvyDreviny(*d);
            konflikt = KonfliktZasob(*d) || konflikt;
        }
    }
    return konflikt;
}
