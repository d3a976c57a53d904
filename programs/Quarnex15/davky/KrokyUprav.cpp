/*
 * Keeps the ordered list of correction steps that a run goes through and finds for each step the
 * correction that does its work. A step is known by its option number, but it is tied to its
 * correction by the caption text, which has to be the same in both places. PoradiUprav gives the
 * basic order and PoradiUpravSPlochami a variant derived from it once, while KrokVolby picks a
 * single step of the basic list. A step from any of these can be handed to OpravaKroku. The user's
 * choices are held apart from this, in the session state.
 */
#include "programs/Quarnex15/davky/KrokyUprav.h"

#include "programs/Quarnex15/opravy/TabulkaOprav.h"

#include "platform/ui/SessionState.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The order of the rows is the order of the steps; the leading number identifies the option and
// says nothing about its place: 16 stands first, 0 second. The third text is the caption that
// OpravaKroku looks up, so it must equal the correction's caption to the last character, including
// trailing blanks as in "Doplň imise pro hoval ". Option 23 stands here twice, which is why 78
// option numbers, 0 to 77, make 79 rows. A new row needs the array size raised with it.
constexpr std::array<TKrokUprav, 79> Kroky{{
    {16, "Ch_SpravOdkor", "Sprav odkorněná data", "Upravuji odkornenna data , oddělení "},
    {0, "CH_UprPocObn", "Uprav poč.obnovy na 1", "Upravuji POC_OBNOVY na 1 , oddělení "},
    {1, "Ch_SrDrDleZast", "Srovnej drev. dle zast.", "Srovnávám dřevin oddělení "},
    {17, "Ch_SrDrZalDleZast", "Srovnej drev.zal. dle zast.", "Srovnávám zalesneni oddělení "},
    {21, "Ch_DoplnKateg", "Doplň kategorie", "Doplňuju kateg oddělení "},
    {48, "Ch_DoplnOchrPrir", "Doplň ochranu přírody", "Doplňuju OchrPrir oddělení "},
    {52, "Ch_DoplnPoznDleKtgPor", "Doplň poznamku z kategPor", "Doplňuju PoznamkuDleKategPor oddělení "},
    {53, "Ch_OchrProTarvik", "Doplň NP a zóny pro Tarviku", "Doplňuju ochProTarvik oddělení "},
    {22, "Ch_DoplnZvlST", "Doplň zvláštní st.", "Doplňuju zvlSt oddělení "},
    {71, "Ch_majitelNa9Mist", "Kod majitele na 9 míst", " MajitelNa9Mist "},
    {72, "Ch_ORG_UR3Na1", "Revír (ORG_UR3) na jedno místo", " UpravORG_UROVEN3NaJednoMisto "},
    {37, "Ch_ZvlStBezModr", "Doplň zvl. st., nemaž ručně zadané", "Doplňuju zvlSt bez modr oddělení "},
    {41, "Ch_DuvTez4a6", "Důvod těžby 0 pod 80 let na 4 a 6", "OpravDuvodTez0Ml80LetNa4a6 , oddělení "},
    {42, "Ch_ZvlSTBezVsech", "Doplň zvl. st., ponech všechny", "DoplnZvlSTBezSmazaniVsech  oddělení "},
    {23, "Ch_barDleMZjZas", "Doplň barvy dle M_Z_Zasob", "Doplňuju barDleMZjZas oddělení "},
    {24, "Ch_ImisHoval", "Doplň imise pro hoval ", "Doplňuju ImisHoval oddělení "},
    {25, "Ch_ImisHoval1", "Doplň imise pro hoval 1", "Doplňuju ImisHoval1 oddělení "},
    {26, "Ch_ImisHoval2", "Doplň imise pro hoval 2", "Doplňuju ImisHoval2 oddělení "},
    {27, "Ch_ImisHoval3", "Doplň imise pro hoval 3", "Doplňuju ImisHoval3 oddělení "},
    {28, "CH_DopORPzKU", "Doplň obec s roz. půs. z KÚ ", "Doplňuju ORPzKU oddělení "},
    {20, "Ch_SmazKubProbNad40", "Smaž kubíky v probírkách nad 40 let.", "Mažu kubíky probirky nad 40. oddělení "},
    {73, "Ch_SmazKubProbKdyzProcTO", "Smaž kubíky v probírkách pokud je procento TO",
     "Mažu kubíky probirky tam, kde je procento těžby "},
    {74, "Ch_DoplnTer_typDleLT", "Doplň TER_TYP dle LT", "Doplňuju Ter_typ dle LT "},
    {75, "Ch_DoplnStareOznDoPSK_text", "Doplň pův.ozn. do PSK_TEXT", "Doplňuju Stare ozn. do PSK_text "},
    {19, "Ch_SmazKubProbMimPtObl", "Smaž kubíky v probírkách. V ptačích  obl. 55,56 ponechat",
     "Mažu kubíky probirky. oddělení "},
    {47, "Ch_SmazKubProbMim7_56", "Smaž kubíky v probírkách. Zvl.st 7 současně s 56 ponechat",
     "Mažu kubíky probirky. oddělení "},
    {18, "Ch_SmazKubProbVcPtObl", "Smaž kubíky v probírkách.", "Mažu kubíky probirky. oddělení "},
    {2, "Ch_SmazXXXvv", "Smaz skupiny XXX vv.", "Mažu XXXvv oddělení "},
    {3, "Ch_smazRovnaSe", "Smaz znak \"=\"", "Mažu \"=\" v oddělení "},
    {5, "Ch_HSdleLumbra", "Doplň HS dle DEZ", "UpravHSdleDEZ a podmínek "},
    {4, "Ch_PocObnObmytObn", "Obn.d.,obmytí,poč.obn", "UpravPocObnObmytObnDdleLumbra "},
    {6, "Ch_HospZpDleHS", "Hosp.způsob dle HS", "UpravHosp_zp_dleHSLumbra "},
    {7, "Ch_Kalmeta", "Uprav LHC Pelvana", "Upravuji Kalmetu "},
    {8, "Ch_SmazMZD", "Smaž MZD kde nemá být", "Mažu MZD "},
    {9, "Ch_plHolDoZal", "Doplň pl.hol. do zalesnění", "Doplňuju hol. do zal. "},
    {10, "Ch_plTODoZal", "Doplň pl.těžby do zal.", "Doplňuju TO do zal. "},
    {15, "Ch_PlProbir", "Doplň pl. probírek.", "Doplňuju plochy probirek. "},
    {11, "Ch_DopMZD1", "Doplň MZD", "Doplňuju MZD "},
    {39, "Ch_DOPMzdModr", "Doplň MZD, nech modré", "Doplňuju MZDmodr "},
    {12, "Ch_Zona2AB", "Snížení zásob ve II.AB(pro NP Tarvika)", ""},
    {13, "Ch_Zona2C", "Snížení zásob ve II.C (pro NP Tarvika)", ""},
    {14, "Ch_DopProb", "Navrhni probírky všude", ""},
    {38, "Ch_TVkromeInduktivnichATezeb", "Navrhni probírky v induktivních a bez pl. mýtních ", ""},
    {34, "Ch_KubikyDoTV", "Doplň kubíky do probírek (i v modrých)", ""},
    {51, "Ch_KubikyDoTVBezModrych", "Doplň kubíky do probírek.  Modré nechat. ", ""},
    {46, "Ch_KubTVvDeduk", "Přepočti kubíky v probírkách v deduktivních", ""},
    {63, "Ch_KubTVvDedukmPP", "Přepočti kubíky v probírkách v deduktivních. Vynech PP", ""},
    {76, "Ch_KubTVvDedukmPPDrubek", "Přepočti kubíky v probírkách v deduktivních. Vynech PP Drubek", ""},
    {77, "Ch_OpravBonitu", "Přepočítej absolutní bonity", ""},
    {64, "Ch_PsEtaz_PP", "Přepočti parciální plochy dle skut.pl.etáže.", ""},
    {65, "Ch_PsHaZasoby", "Přepočti zásobu na 1ha dle skut.pl.etáže.", ""},
    {66, "Ch_PsCelkZasoby", "Přepočti celk. zásobu dle skut.pl.etáže.", ""},
    {67, "Ch_PsPodil_EtAEtaz_PS", "Vypočti Podil_Et a Etaz_PS", ""},
    {54, "Ch_OznPSKzEt", "Označení PSK z etáží", ""},
    {29, "Ch_tezbyCele", "Uprav těžby celých skupin", ""},
    {43, "Ch_tezbyDrBile", "Oprav bílé kubíky těžeb", ""},
    {44, "Ch_Probir100", "U prob 100% dej probír = zásoba drev ", ""},
    {45, "Ch_UbNulyvPsk", "Uber nuly v označení PSK", ""},
    {36, "Ch_VypZasob", "Vypočti znovu zásoby", ""},
    {33, "Ch_zm9KUdle3q2002", "Změň 9 míst KU dle 2001 KU3q ", ""},
    {35, "Ch_TskZTerTyp", "Doplň ter. skupinu.", ""},
    {31, "Ch_ORP", "Doplň pouze ORP", ""},
    {30, "Ch_KUaORP", "Doplň 6-ti míst. KÚ a ORP", ""},
    {62, "Ch_LTsModr", "Doplň LT včetně modrých  do BZL,JP", ""},
    {61, "Ch_LTBezModr", "Doplň LT modré ponechat  do BZL,JP", ""},
    {58, "Ch_LVSsModr", "Doplň LVS včetně modrých", ""},
    {57, "Ch_LVSBezModr", "Doplň LVS  modré ponechat", ""},
    {60, "Ch_SLTsModr", "Doplň SLT včetně modrých   do BZL,JP", ""},
    {59, "Ch_SLTBezModr", "Doplň SLT  modré ponechat  do BZL,JP", ""},
    {49, "Ch_DoplnPLTzLT", "Doplň PLT z LT dle DAZ", "Doplňuju DoplnPLTzLT oddělení "},
    {50, "Ch_DoplnPLTzLTKopla", "Doplň PLT z LT dle standardu", "Doplňuju DoplnPLTzLTKopla oddělení "},
    {68, "Ch_DoplnCIL_HSzLT", "Doplň CIL_HS z LT", "Doplňuju DoplnCIL_HSzLT oddělení "},
    {69, "Ch_Smaz0TO_NAL", "Smaz nuly v nal. TO a TV.", "Doplňuju Smaz0TO_NAL oddělení "},
    {70, "Ch_PlVychEtaz", "Uprav plochy vých. zásahů v etažích", "Doplňuju PlVychEtaz oddělení "},
    {32, "Ch_DanDleKat", "Daň do lesů ochran. a zvl. určení.", ""},
    {23, "Ch_barDleMZjZas", "Doplň barvy dle M_Z_Zasob", "Doplňuju barDleMZjZas oddělení "},
    {40, "Ch_Vymldub", "Uprav zásoby výmladkového dubu.", "Doplňuju VymlDub  oddělení "},
    {55, "Ch_PorDleDilce", "Přejmenuj porosty dle dílců", "Doplňuju PorostyDleDilcu  oddělení "},
    {56, "Ch_DilceKPor", "Přejmenuj dílce dle porostů", "Doplňuju PorostyDleDilcu  oddělení "},
}};

/// The corrections of both landed tables by their captions.
const QHash<QString, const TOpravaOddeleni *> &OpravyDlePopisu()
{
    // Built on the first call and kept. The hash stores addresses of the tables' entries, so those
    // tables must last as long as the program. insert() replaces an equal key: if both tables had
    // the same caption, the entry of the second table would be found.
    static const QHash<QString, const TOpravaOddeleni *> opravy = [] {
        QHash<QString, const TOpravaOddeleni *> h;
        for (const auto tabulka : {OpravyOznaceniAKodu(), OpravyZasobAZasahu()})
            for (const TOpravaOddeleni &o : tabulka)
                h.insert(QString::fromUtf8(o.Popis), &o);
        return h;
    }();
    return opravy;
}

} // namespace

TVolbyUprav &VolbyUprav()
{
    // A reference into the slot, not a copy, so what a caller sets here is what the next caller
    // reads.
    return platform::ui::SessionState::instance().slot<TVolbyUprav>();
}

std::span<const TKrokUprav> PoradiUprav()
{
    // The span looks at the constant array itself and stays valid for the whole run.
    return Kroky;
}

std::span<const TKrokUprav> PoradiUpravSPlochami()
{
    // A copy, since the rows of `Kroky` are constant; being static it is built once, and the
    // returned span keeps pointing to live storage.
    static const std::vector<TKrokUprav> kroky = [] {
        std::vector<TKrokUprav> v(Kroky.begin(), Kroky.end());
        // Gives the first row with the option, or end() if there is none. The results are
        // dereferenced below without a test, so the options named there must stay in `Kroky`.
        const auto poloha = [&v](int Volba) {
            return std::find_if(v.begin(), v.end(), [Volba](const TKrokUprav &k) { return k.Volba == Volba; });
        };
        // The search starts one behind the first 23 and so removes the second, leaving 78 rows. It
        // relies on that second row: erase() must not be given end().
        v.erase(std::find_if(poloha(23) + 1, v.end(), [](const TKrokUprav &k) { return k.Volba == 23; }));
        // Whole rows change places. 14 stands directly before 38 in the basic list, so here 38
        // comes first.
        std::iter_swap(poloha(38), poloha(14));
        // Likewise 77 directly before 64 becomes 64 before 77, so the areas are recalculated ahead
        // of the bonities.
        std::iter_swap(poloha(64), poloha(77));
        // From here only the progress texts differ. The captions are untouched, so OpravaKroku
        // finds the same corrections for these rows as for the basic ones.
        poloha(20)->Prubeh = "Mažu kubíky probirky nad 40 let. Oddělení ";
        poloha(39)->Prubeh = "Doplňuju MZD ";
        // An empty text, as many rows of the basic list have.
        poloha(40)->Prubeh = "";
        return v;
    }();
    return kroky;
}

const TKrokUprav &KrokVolby(int Volba)
{
    // Goes through the basic list, so the progress texts are the basic ones too: option 40 has its
    // text here, though it is empty in the variant. For 23 the first of the two rows is returned,
    // which has the same contents as the second.
    for (const TKrokUprav &k : Kroky)
        if (k.Volba == Volba)
            return k;
    // Reached for a number outside 0 to 77, for instance 78.
    throw std::out_of_range("KrokVolby: no such option");
}

const TOpravaOddeleni &OpravaKroku(const TKrokUprav &Krok)
{
    // A run asks for every step at every compartment: the caption found by
    // its text once, then by where it is kept, as long as the text there is
    // still the caption's.
    static QHash<const char *, const TOpravaOddeleni *> podleMista;
    // A reference to the stored pointer: a place not seen before gets a null entry, and the
    // assignment below fills it for later calls. That lookup uses another hash, so the reference
    // stays good.
    const TOpravaOddeleni *&oprava = podleMista[Krok.Popis];
    // The text comparison covers a caption whose storage was reused for another text: the address
    // is known, but the remembered correction no longer fits and is looked up again.
    if (!oprava || std::strcmp(oprava->Popis, Krok.Popis) != 0)
        oprava = OpravyDlePopisu().value(QString::fromUtf8(Krok.Popis));
    // value() gives null for an unknown caption. The null stays in the hash, so the next call with
    // this step searches again and throws again.
    if (!oprava)
        throw std::logic_error(std::string("No correction is captioned ") + Krok.Popis);
    return *oprava;
}
