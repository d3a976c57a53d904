/*
 * Lists the corrections of stocks, areas, interventions and thinnings as pairs of a caption and a
 * function, for a run to apply to one compartment after another. Results pass from row to row only
 * through the compartment itself, since each correction reads the values stored there. Rows
 * wrapped by SHlasenim can also report what they had to leave out.
 */
#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include "programs/Quarnex15/opravy/AdapteryOprav.h"
#include "programs/Quarnex15/opravy/OpravyProbirek.h"
#include "programs/Quarnex15/opravy/OpravyZasahu.h"
#include "programs/Quarnex15/opravy/OpravyZasob.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include <array>

namespace {

using namespace adaptery_oprav;
using K = TKontextOprav;

// Two corrections under one caption; the context is left unnamed because neither needs it.
// DoplnKubikyProbirek also has rows of its own below, so choosing both captions runs it twice.
void NavrhniProbirkyVsude(TOddeleni &o, K &)
{
    DoplnKubikyProbirek(o);
    NavrhniTVNaZbytekPlochy(o);
}

// The order matters where rows feed each other. PrepoctiZasobuNaHa derives the stock per hectare
// from the total, and PrepoctiCelkovouZasobu then derives the total from it: 500 on 2 ha gives 250
// per hectare, and 250 on 2 ha gives 500 again. VypoctiPodil_EtAEtaz_PS comes after both, so a
// storey area it changes is not yet used by them in the same pass. UpravZasobyVymladkovehoDubu
// stands last and works on the stocks VypoctiZnovuZasoby has left.
constexpr std::array Opravy{
    TOpravaOddeleni{"Sprav odkorněná data", &Jen<SpravOdkorneneZasoby>},
    TOpravaOddeleni{"Důvod těžby 0 pod 80 let na 4 a 6", &Jen<OpravDuvodTez0Ml80LetNa4a6>},
    TOpravaOddeleni{"Doplň barvy dle M_Z_Zasob", &Jen<DoplnBarvyDleM_Z_ZASOBY>},
    TOpravaOddeleni{"Smaž kubíky v probírkách nad 40 let.", &Jen<SmazKubikyProbirekNad40>},
    TOpravaOddeleni{"Smaž kubíky v probírkách pokud je procento TO", &Jen<SmazKubikyProbirekKdyzProcentoTO>},
    TOpravaOddeleni{"Smaž kubíky v probírkách. V ptačích  obl. 55,56 ponechat",
                    &Jen<SmazKubikyProbirekMimoPtaciOblasti>},
    TOpravaOddeleni{"Smaž kubíky v probírkách. Zvl.st 7 současně s 56 ponechat", &Jen<SmazKubikyProbirekMimo7s56>},
    TOpravaOddeleni{"Smaž kubíky v probírkách.", &Jen<SmazKubikyProbirek>},
    TOpravaOddeleni{"Doplň pl.hol. do zalesnění", &Jen<DoplnPlochuHolinyDoZalesneni>},
    TOpravaOddeleni{"Doplň pl.těžby do zal.", &Jen<DoplnPlochuTezbyDoZalesneni>},
    TOpravaOddeleni{"Doplň pl. probírek.", &SHlasenim<DoplnPlochyProbirek>},
    TOpravaOddeleni{"Snížení zásob ve II.AB(pro NP Tarvika)", &Jen<SnizZasobyZona2AB>},
    TOpravaOddeleni{"Snížení zásob ve II.C (pro NP Tarvika)", &Jen<SnizZasobyZona2C>},
    TOpravaOddeleni{"Navrhni probírky všude", &NavrhniProbirkyVsude},
    TOpravaOddeleni{"Navrhni probírky v induktivních a bez pl. mýtních ", &Jen<NavrhniProbirkyKromeInduktivnich>},
    TOpravaOddeleni{"Doplň kubíky do probírek (i v modrých)", &Jen<DoplnKubikyProbirek>},
    TOpravaOddeleni{"Doplň kubíky do probírek.  Modré nechat. ", &Jen<DoplnKubikyProbirekBezModrych>},
    TOpravaOddeleni{"Přepočti kubíky v probírkách v deduktivních", &Jen<PrepoctiKubikyProbirekDeduktivnich>},
    TOpravaOddeleni{"Přepočti kubíky v probírkách v deduktivních. Vynech PP",
                    &Jen<PrepoctiKubikyProbirekDeduktivnichBezPP>},
    TOpravaOddeleni{"Přepočti kubíky v probírkách v deduktivních. Vynech PP Drubek",
                    &Jen<PrepoctiKubikyProbirekVybranychOddeleni>},
    TOpravaOddeleni{"Přepočítej absolutní bonity", &Jen<PrepoctiAbsolutniBonity>},
    TOpravaOddeleni{"Přepočti parciální plochy dle skut.pl.etáže.", &Jen<PrepoctiParcialniPlochy>},
    TOpravaOddeleni{"Přepočti zásobu na 1ha dle skut.pl.etáže.", &SHlasenim<PrepoctiZasobuNaHa>},
    TOpravaOddeleni{"Přepočti celk. zásobu dle skut.pl.etáže.", &Jen<PrepoctiCelkovouZasobu>},
    TOpravaOddeleni{"Vypočti Podil_Et a Etaz_PS", &SHlasenim<VypoctiPodil_EtAEtaz_PS>},
    TOpravaOddeleni{"Uprav těžby celých skupin", &Jen<UpravTezbyCelychSkupin>},
    TOpravaOddeleni{"Oprav bílé kubíky těžeb", &Jen<PrepocitejDR_TO>},
    TOpravaOddeleni{"U prob 100% dej probír = zásoba drev ", &Jen<ProbirkaStoProcent>},
    TOpravaOddeleni{"Vypočti znovu zásoby", &Jen<VypoctiZnovuZasoby>},
    TOpravaOddeleni{"Smaz nuly v nal. TO a TV.", &Jen<SmazNalehavostBezTezby>},
    TOpravaOddeleni{"Uprav plochy vých. zásahů v etažích", &Jen<UpravPlochyVychZasahu>},
    TOpravaOddeleni{"Uprav zásoby výmladkového dubu.", &Jen<UpravZasobyVymladkovehoDubu>},
};

} // namespace

// This `Opravy` and the array of the same name behind OpravyOznaceniAKodu are separate objects,
// each local to its source file by the unnamed namespace.
std::span<const TOpravaOddeleni> OpravyZasobAZasahu()
{
    return Opravy;
}
