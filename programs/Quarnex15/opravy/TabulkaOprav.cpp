/*
 * Pairs check box captions with functions of one shape, so that a run can go through the
 * corrections as data and call each with the compartment and the shared context. Jen, SHlasenim
 * and SPriznakem bring corrections of other signatures to that shape, while the three functions
 * written out here take the cadastral tables or the edition flag from the context. The rows change
 * the same compartment in place, so a later correction works on what an earlier one wrote.
 */
#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include "programs/Quarnex15/opravy/AdapteryOprav.h"
#include "programs/Quarnex15/opravy/Imise.h"
#include "programs/Quarnex15/opravy/Katastry.h"
#include "programs/Quarnex15/opravy/OpravyHospodareni.h"
#include "programs/Quarnex15/opravy/OpravyKodu.h"
#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <array>

namespace {

using namespace adaptery_oprav;
using K = TKontextOprav;

/// A correction that needs a cadastral table the run could not open does nothing; the run named it.
void ZmenKU9(TOddeleni &o, K &k)
{
    // `Katastry` is tested first because it is nil when the tables were not opened; Ma2001 is
    // asked only after that. The message names no compartment, so the report keeps it once however
    // many compartments meet it.
    if (k.Katastry && k.Katastry->Ma2001())
        ZmenKU9Dle2001(o, *k.Katastry, &k.Hlaseni);
    else
        k.Hlaseni.Pridej(QStringLiteral("Nelze otevřít tabulku 2001ku3q852.DB. Nebude změněno 9 míst KU dle 2001 KU3q."));
}

void KU6aORP(TOddeleni &o, K &k)
{
    // There are three outcomes. Without the table the compartment stays as it is and the report
    // says so. With it, DoplnKU6aORP does its work inside the condition, and a false result adds a
    // message carrying the compartment's ODD, so the report can hold one for each such
    // compartment. Success adds nothing.
    if (!k.Katastry || !k.Katastry->Ma9_6())
        k.Hlaseni.Pridej(QStringLiteral("Nelze otevřít tabulku 9_6_WIN.db. Nebude doplněn 6-ti míst. KÚ a ORP."));
    else if (!DoplnKU6aORP(o, *k.Katastry))
        k.Hlaseni.Pridej(QStringLiteral("V oddělení %1 nebyly prevedneny všechny katastry.").arg(o.ODD()));
}

void TerenniSkupina(TOddeleni &o, K &k)
{
    // The flag belongs to the unit, not to the row, so it comes from the context here and not from
    // a template argument as in the SPriznakem rows.
    DoplnTerenniSkupinu(o, k.ProSLPZelvory);
}

// Moving a row changes the result when two chosen corrections touch the same value. The size is
// deduced, so a new row needs no count to be updated. Rows that share a function and differ in
// true or false are one correction in two variants: going by the captions, true also overwrites
// the blue values and false leaves them.
constexpr std::array Opravy{
    TOpravaOddeleni{"Uprav poč.obnovy na 1", &Jen<UpravPocatekObnovyNa1>},
    TOpravaOddeleni{"Srovnej drev. dle zast.", &Jen<SeradDreviny>},
    TOpravaOddeleni{"Srovnej drev.zal. dle zast.", &Jen<SeradZalesneni>},
    TOpravaOddeleni{"Doplň kategorie", &SHlasenim<DoplnKategorie>},
    TOpravaOddeleni{"Doplň ochranu přírody", &Jen<DoplnOchranuPrirody>},
    TOpravaOddeleni{"Doplň poznamku z kategPor", &Jen<DoplnPoznamkyDleKategPor>},
    TOpravaOddeleni{"Doplň NP a zóny pro Tarviku", &Jen<DoplnNPaZonyTarvik>},
    TOpravaOddeleni{"Doplň zvláštní st.", &SHlasenim<DoplnZvlSt>},
    TOpravaOddeleni{"Kod majitele na 9 míst", &Jen<MajitelNa9Mist>},
    TOpravaOddeleni{"Revír (ORG_UR3) na jedno místo", &Jen<UpravORG_UROVEN3NaJednoMisto>},
    TOpravaOddeleni{"Doplň zvl. st., nemaž ručně zadané", &SHlasenim<DoplnZvlStBezModrych>},
    TOpravaOddeleni{"Doplň zvl. st., ponech všechny", &SHlasenim<DoplnZvlSTBezSmazaniVsech>},
    TOpravaOddeleni{"Doplň imise pro hoval ", &Jen<DoplnImiseHoval>},
    TOpravaOddeleni{"Doplň imise pro hoval 1", &Jen<DoplnImiseHoval1>},
    TOpravaOddeleni{"Doplň imise pro hoval 2", &Jen<DoplnImiseHoval2>},
    TOpravaOddeleni{"Doplň imise pro hoval 3", &Jen<DoplnImiseHoval3>},
    TOpravaOddeleni{"Doplň obec s roz. půs. z KÚ ", &Jen<DoplnORPzKatastru>},
    TOpravaOddeleni{"Doplň TER_TYP dle LT", &Jen<DoplnTER_TYPDleLT>},
    TOpravaOddeleni{"Doplň pův.ozn. do PSK_TEXT", &Jen<DoplnStareOznDoPSK_TEXT>},
    TOpravaOddeleni{"Smaz skupiny XXX vv.", &Jen<SmazSkupinyXXX>},
    TOpravaOddeleni{"Smaz znak \"=\"", &Jen<SmazZnakRovnaSe>},
    TOpravaOddeleni{"Doplň HS dle DEZ", &Jen<NastavHSdleLumbra>},
    TOpravaOddeleni{"Obn.d.,obmytí,poč.obn", &Jen<UpravPocObnObmytObnDleLumbra>},
    TOpravaOddeleni{"Hosp.způsob dle HS", &Jen<UpravHosp_zpDleHS>},
    TOpravaOddeleni{"Uprav LHC Pelvana", &Jen<UpravKalmeta>},
    TOpravaOddeleni{"Smaž MZD kde nemá být", &Jen<SmazMZDKdeNemaByt>},
    TOpravaOddeleni{"Doplň MZD", &Jen<DoplnMZD>},
    TOpravaOddeleni{"Doplň MZD, nech modré", &Jen<DoplnMZDBezModrych>},
    TOpravaOddeleni{"Označení PSK z etáží", &Jen<OznaceniPSKzEtazi>},
    TOpravaOddeleni{"Uber nuly v označení PSK", &Jen<UberNulyVOznaceni>},
    TOpravaOddeleni{"Změň 9 míst KU dle 2001 KU3q ", &ZmenKU9},
    TOpravaOddeleni{"Doplň ter. skupinu.", &TerenniSkupina},
    TOpravaOddeleni{"Doplň pouze ORP", &SHlasenim<DoplnPouzeORP>},
    TOpravaOddeleni{"Doplň 6-ti míst. KÚ a ORP", &KU6aORP},
    TOpravaOddeleni{"Doplň LT včetně modrých  do BZL,JP", &SPriznakem<DoplnLTdoBzlJp, true>},
    TOpravaOddeleni{"Doplň LT modré ponechat  do BZL,JP", &SPriznakem<DoplnLTdoBzlJp, false>},
    TOpravaOddeleni{"Doplň LVS včetně modrých", &SPriznakem<DoplnLVS, true>},
    TOpravaOddeleni{"Doplň LVS  modré ponechat", &SPriznakem<DoplnLVS, false>},
    TOpravaOddeleni{"Doplň SLT včetně modrých   do BZL,JP", &SPriznakem<DoplnSLTdoBzlJp, true>},
    TOpravaOddeleni{"Doplň SLT  modré ponechat  do BZL,JP", &SPriznakem<DoplnSLTdoBzlJp, false>},
    TOpravaOddeleni{"Doplň PLT z LT dle DAZ", &Jen<DoplnPLTzLT>},
    TOpravaOddeleni{"Doplň PLT z LT dle standardu", &Jen<DoplnPLTzLTDleStandardu>},
    TOpravaOddeleni{"Doplň CIL_HS z LT", &Jen<DoplnCIL_HSzLT>},
    TOpravaOddeleni{"Daň do lesů ochran. a zvl. určení.", &Jen<DoplnDanDleKategorie>},
    TOpravaOddeleni{"Přejmenuj porosty dle dílců", &Jen<PorostyDleDilcu>},
    TOpravaOddeleni{"Přejmenuj dílce dle porostů", &Jen<DilceDlePorostu>},
};

} // namespace

std::span<const TOpravaOddeleni> OpravyOznaceniAKodu()
{
    // The array has static storage, so the span stays valid after the return and callers need no
    // copy.
    return Opravy;
}
