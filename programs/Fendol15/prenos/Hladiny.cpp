#include "programs/Fendol15/prenos/Hladiny.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "platform/data/Table.h"

#include <array>

namespace {

using H = THladinaPrenosu;
using K = TKomponentaOvr98;

constexpr std::array<TPopisHladiny, size_t(H::Pocet)> kHladiny{{
    {H::Oddeleni, K::TB_ODD, H::Pocet, "ODD", "ODDELENI", " Oddelení ", true, 1, 3,
     "Oddělení se označuje maximáně třemi znaky.", "Oddělení s tímto označením již existuje."},
    {H::Dilec, K::TB_DL, H::Oddeleni, "DIL", "DILEC", " Dílec ", true, 1, 1, "Dílec se označuje jedním znakem.",
     "Dilec s tímto označením již existuje."},
    {H::Porost, K::TB_Porost, H::Dilec, "POR", "POROST", " Porost ", true, 1, 1,
     "Porost se označuje jedním znakem.", "Porost s tímto označením již existuje."},
    {H::Skupina, K::TB_SK, H::Porost, "PSK", "PS", " Skupina ", false, 1, 3,
     "Skupina se označuje jedním až třemi znaky.", "Skupina s tímto označením již existuje."},
    {H::PoznamkaSkupiny, K::TB_PS_POZN, H::Skupina, nullptr, "PS_POZN"},
    {H::Etaz, K::TB_ETAZ, H::Skupina, nullptr, "ETAZ"},
    {H::Drevina, K::TB_DR, H::Etaz, nullptr, "DREVINA"},
    // Damage rows have an ID only in some layouts; where they have one it
    // is drawn like any other, never copied (it would repeat in the target).
    {H::Poskozeni, K::Tb_Poskoz, H::Drevina, nullptr, "POSKOZ"},
    {H::Navrh, K::Tb_navrh1, H::Etaz, nullptr, "NAVRH"},
    {H::Bezlesi, K::Tb_BZL, H::Porost, "BZL", "BEZLESI", " Bezlesi ", false, 1, 3,
     "Bezlesi se označuje jedním až třemi znaky.", "Bezlesi s tímto označením již existuje."},
    {H::JinyPozemek, K::Tb_jine, H::Porost, "JP", "JINE_POZ", " Jiný pozemek ", false, 1, 3,
     "Jiný pozemek se označuje jedním až třemi znaky.", "Pozemek s tímto označením již existuje."},
    {H::Ostatni, K::Tb_OST, H::Porost, "OST", "OST_POZ", " Ostatní ", false, 1, 3,
     "Ostatni půda se označuje jedním až třemi znaky.", "Ostatni půda s tímto označením již existuje."},
    {H::Prekryv, K::TB_PREKRYV1, H::Porost, nullptr, "PREKRYV"},
    // The counter names fit TABULKA's eight characters, as the module's own.
    {H::ZvlSt, K::Tb_ZvlSt, H::Porost, nullptr, "ZVL_STAT"},
    {H::PoznamkaPorostu, K::TB_POR_POZN, H::Porost, nullptr, "POR_POZN"},
}};

constexpr bool VPoradi()
{
    for (size_t i = 0; i < kHladiny.size(); ++i)
        if (size_t(kHladiny[i].Hladina) != i || (kHladiny[i].Rodic != H::Pocet && size_t(kHladiny[i].Rodic) >= i))
            return false;
    return true;
}
static_assert(VPoradi(), "the levels are indexed by their enum, parents first");

} // namespace

const TPopisHladiny &PopisHladiny(THladinaPrenosu Hladina)
{
    return kHladiny[size_t(Hladina)];
}

std::span<const TPopisHladiny> Hladiny()
{
    return kHladiny;
}

const TKomponentaKatalogu &KomponentaHladiny(THladinaPrenosu Hladina)
{
    return Komponenty()[size_t(PopisHladiny(Hladina).Komponenta)];
}

std::unique_ptr<platform::data::Table> KurzorHladiny(TOvr98 &Modul, THladinaPrenosu Hladina)
{
    std::unique_ptr<platform::data::Table> kurzor = Modul.OtevriTabulku(PopisHladiny(Hladina).Komponenta).newCursor();
    const char *index = KomponentaHladiny(Hladina).Index;
    kurzor->setIndexFieldNames(index ? QString::fromLatin1(index) : QString());
    return kurzor;
}
