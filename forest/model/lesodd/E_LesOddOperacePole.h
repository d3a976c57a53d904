#pragma once

// Inside the storey, stand and area operations only: the stored fields they
// read and write. The element classes name TOperaceLesOdd their friend.

#include "forest/model/lesodd/E_LesOdd.h"

struct TOperaceLesOdd
{
#define OPERACE_POLE(Cls, Pole)                                                                    \
    static auto &Pole(Cls &x) { return x.m##Pole; }
    OPERACE_POLE(TLesniPlosnyPrvek, StaraPlocha)
    OPERACE_POLE(TLesniPlosnyPrvek, Plocha0)
    OPERACE_POLE(TLesniPlosnyPrvek, Vymera)
    OPERACE_POLE(TLesniPlosnyPrvek, KVAL_P)
    OPERACE_POLE(TLesniPlosnyPrvek, LT)
    OPERACE_POLE(TLesniPlosnyPrvek, SLT)
    OPERACE_POLE(TLesniPlosnyPrvek, PLT)
    OPERACE_POLE(TPorostniSkupina, PSK)
    OPERACE_POLE(TPorostniSkupina, DAN)
    OPERACE_POLE(TPorostniSkupina, CIL_HS)
    OPERACE_POLE(TPorostniSkupina, PocetCasti)
    OPERACE_POLE(TPorostniSkupina, SRAFA)
#define OPERACE_RIDKE_POLE(Pole)                                                                   \
    static auto &Pole(TPorostniSkupina &x) { return x.RidkaKZapisu().Pole; }
    OPERACE_RIDKE_POLE(TO_P_P0135)
    OPERACE_RIDKE_POLE(TV_P_P0135)
    OPERACE_RIDKE_POLE(PRO_P_P0135)
    OPERACE_RIDKE_POLE(TV_PRO_P_P0135)
    OPERACE_RIDKE_POLE(PomRek_P_P0135)
    OPERACE_RIDKE_POLE(Proc_P0135)
    OPERACE_RIDKE_POLE(ProcTO_P0135)
#undef OPERACE_RIDKE_POLE
    static const QString &Biotop(const TPorostniSkupina &x) { return x.Ridka().Biotop; }
    OPERACE_POLE(TPorost, KAT_SPEC)
    OPERACE_POLE(TPorost, Vyb_Les)
    OPERACE_POLE(TBezlesi, BZL_VYUZ)
    OPERACE_POLE(TEtaz, ETAZ_PS)
    OPERACE_POLE(TEtaz, ETAZ_PP)
    OPERACE_POLE(TEtaz, ETAZ_PSMenit)
    OPERACE_POLE(TEtaz, PODIL_ET)
    OPERACE_POLE(TEtaz, VEK)
    OPERACE_POLE(TEtaz, HS)
    OPERACE_POLE(TEtaz, POC_OBNOVY)
    OPERACE_POLE(TEtaz, ZAKM)
    OPERACE_POLE(TEtaz, EtVedle)
    OPERACE_POLE(TEtaz, PRO_P)
    OPERACE_POLE(TEtaz, PRO_PMenit)
    OPERACE_POLE(TEtaz, PRO_NAL)
    OPERACE_POLE(TEtaz, PRO_POC)
    OPERACE_POLE(TEtaz, TV_P)
    OPERACE_POLE(TEtaz, TV_PMenit)
    OPERACE_POLE(TEtaz, TV_NAL)
    OPERACE_POLE(TEtaz, TV_POC)
    OPERACE_POLE(TEtaz, TO_P)
    OPERACE_POLE(TEtaz, TO_PMenit)
    OPERACE_POLE(TEtaz, TO_NAL)
    OPERACE_POLE(TEtaz, TO_DUVOD)
    OPERACE_POLE(TEtaz, TO_ZPUSOB)
    OPERACE_POLE(TEtaz, TBH_P)
    OPERACE_POLE(TEtaz, ZAL_P)
    OPERACE_POLE(TEtaz, ZAL_DRUH)
    OPERACE_POLE(TEtaz, PlochaZalesneniMenit)
    OPERACE_POLE(TEtaz, Podil_TO_P)
    OPERACE_POLE(TDrevina, ZAST)
    OPERACE_POLE(TDrevina, TLOUSTKA)
    OPERACE_POLE(TDrevina, VYSKA)
    OPERACE_POLE(TDrevina, BON_A)
    OPERACE_POLE(TDrevina, DR_TV)
    OPERACE_POLE(TDrevina, N_ProcentoTV)
    OPERACE_POLE(TDrevina, N_ObjemHaTV)
    OPERACE_POLE(TDrevina, DR_TO)
    OPERACE_POLE(TDrevina, ZpZadTO)
    OPERACE_POLE(TDrevina, ZPZADZAS)
    OPERACE_POLE(TDrevina, JedinaProTO_P)
    OPERACE_POLE(TDrevina, JedinaProTV_P)
    OPERACE_POLE(TDrevina, GEN_PUVOD)
    OPERACE_POLE(TDrevina, GEN_PUVOD_OBLAST)
    OPERACE_POLE(TZalesneni, ZAL_P)
    OPERACE_POLE(TZalesneni, ZAL_DR_P)
    OPERACE_POLE(TZalesneni, ZAL_DRUH)
    OPERACE_POLE(TZalesneni, ZpZadZal)
#undef OPERACE_POLE
};

namespace operace {

using O = TOperaceLesOdd;

/// The elements of a set, in order; none for a missing set (a storey's
/// afforestation lines are read without making their set).

inline QList<TEtaz *> Etaze(TPorostniSkupina &s) { return PrvkyMnoziny<TEtaz>(s.EtazMN()); }
inline QList<TDrevina *> Dreviny(TEtaz &e) { return PrvkyMnoziny<TDrevina>(e.DrevinaMN()); }
inline QList<TZalesneni *> Zalesneni(TEtaz &e) { return PrvkyMnoziny<TZalesneni>(e.ExistujiciZalesneniMN()); }

/// Every stand group of every stand of every sub-compartment, in set order.
[[nodiscard]] QList<TPorostniSkupina *> SkupinyOddeleni(TOddeleni &o);
/// The stand's stand groups and non-forest land, then (with `iJineAOstatni`)
/// its other land and other areas, in set order.
[[nodiscard]] QList<TLesniPlosnyPrvek *> PlosnePrvkyPorostu(TPorost &p, bool iJineAOstatni);
/// Every storey of the compartment, in set order.
[[nodiscard]] QList<TEtaz *> EtazeOddeleni(TOddeleni &o);

/// Whether the property's cell is aqua (typed by hand); false without descriptors.
[[nodiscard]] bool JeModra(TObecnyLesniPrvek &prvek, const char *prop);
void Obarvi(TObecnyLesniPrvek &prvek, const char *prop, qint32 barva);

/// Marks the element edited.
inline void Oznac(TObecnyLesniPrvek &prvek) { prvek.SetBylEditovan(true); }

} // namespace operace
