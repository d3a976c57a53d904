#pragma once

#include <QList>
#include <QString>

// Areas of stand groups and storeys: how the storey areas and the planned
// intervention areas follow a change of the stand group's area, the reduced
// storey areas, the afforestation areas of a storey, the stand-group sums of
// intervention areas and the P0135 fellings of the felling-map import.

class TBezlesi;
class TEtaz;
class TJinyPozemek;
class TLesniPlosnyPrvek;
class TOddeleni;
class TOstatni;
class TPorost;
class TPorostniSkupina;
template <class T> class TPropertyBuilder;

// ---- areal element ----
/// StaraPlocha := Plocha; the area := Vymera for KVAL_P 0 or 1, else Plocha0
/// (both to hundredths, halves away from zero).
void NastavPlochuDleKVAL_P(TLesniPlosnyPrvek &p);
/// KVAL_P := value, then NastavPlochuDleKVAL_P.
void SetKVAL_Vypocet(TLesniPlosnyPrvek &p, qint32 value);

// ---- stand group: the area and what follows it ----
/// Spreads the change from StaraPlocha to the area over the storeys; an old
/// area of 0 is reported (while OznamovatNulovouPlochu is on) and nothing scaled.
void RozpocitejZmenuPlochy(TPorostniSkupina &s);
void ZmenaPlochySPrepoctemZasob(TPorostniSkupina &s);
void ZmenaPlochyBezPrepoctuZasob(TPorostniSkupina &s);
/// The follow flags of every storey from its cell colours (not aqua: follows).
void NastavPriznakyMenitDleBarev(TPorostniSkupina &s);
/// The storeys' reduced areas, in their order: the group area spread by
/// stocking, the largest taking the rest. Nothing is written.
[[nodiscard]] QList<double> SpocteneETAZ_PP(TPorostniSkupina &s);
/// Stores SpocteneETAZ_PP in the storeys and marks the whole group edited.
void RozpocitejETAZ_PP(TPorostniSkupina &s);
/// The area from KVAL_P; an area below 0.001 keeps the old one.
void SetPSK_KVAL_Vypocet(TPorostniSkupina &s, qint32 value);
void SetPSK_KVAL_BezVypoctu(TPorostniSkupina &s, qint32 value);
/// The sum of the storeys' stocking, rounded.
[[nodiscard]] qint32 CelZakmZEtazi(TPorostniSkupina &s);

// ---- stand group: intervention areas ----
[[nodiscard]] double Skup_TO_P(TPorostniSkupina &s);
[[nodiscard]] double Skup_TV_P(TPorostniSkupina &s);
[[nodiscard]] double Skup_PRO_P(TPorostniSkupina &s);
[[nodiscard]] double Skup_TV_PRO_P(TPorostniSkupina &s);
[[nodiscard]] double Skup_PomRek_DomVyst(TPorostniSkupina &s);
/// The felling area goes to the storeys that have one (the oldest without any).
void SetSkup_TO_P(TPorostniSkupina &s, double value);
/// Each of these loads the area into the one storey that has one, or reports why not.
void SetSkup_TV_P(TPorostniSkupina &s, double value);
void SetSkup_PRO_P(TPorostniSkupina &s, double value);
void SetSkup_TV_PRO_P(TPorostniSkupina &s, double value);
void SetSkup_PomRek_DomVyst(TPorostniSkupina &s, double value);

// ---- stand group: P0135 fellings ----
/// The P0135 area that SRAFA names; 0 for other codes.
[[nodiscard]] double Pl_Zasahu_P0135(TPorostniSkupina &s);
void SetPl_Zasahu_P0135(TPorostniSkupina &s, double value);
void UplatniZasahyP0135(TPorostniSkupina &s);
void UplatniProcTO_P0135(TPorostniSkupina &s);
void VynulujZasahyP0135(TPorostniSkupina &s);

// ---- storey: afforestation ----
[[nodiscard]] double ZAL_P_ZORVAN(TEtaz &e);
void SetZAL_P_ZORVAN(TEtaz &e, double value);
/// The sum of the afforestation lines' areas.
[[nodiscard]] double ZAL_P(TEtaz &e);
void SetZAL_P(TEtaz &e, double value);
[[nodiscard]] QString ZAL_DRUH(TEtaz &e);
/// Stores the kind on the storey and on every afforestation line.
void SetZAL_DRUH(TEtaz &e, const QString &value);
/// The felling area; the afforestation area follows when it equalled it.
void SetTO_P_ZAL(TEtaz &e, double value);
/// A clearing: age 0, no species line and afforestation kind "1", "4" or "-".
[[nodiscard]] bool JeHolina(TEtaz &e);

// ---- compartment ----
void SpoctiPodil_TO_P(TOddeleni &o);
void NastavPriznakyMenit(TOddeleni &o);
void UplatniZasahyP0135(TOddeleni &o);
void VynulujZasahyP0135(TOddeleni &o);
/// Cancels cleaning, thinning, felling and afforestation of every storey.
void ZrusVsechnyZasahy(TOddeleni &o);
void SmazVlastniky(TPorost &p);
void SmazVlastniky(TOddeleni &o);

// The published forms of the values above.
void PlochyVlastnosti(TPropertyBuilder<TPorostniSkupina> &p);
void PlochyVlastnosti(TPropertyBuilder<TEtaz> &p);
void PlochyVlastnosti(TPropertyBuilder<TBezlesi> &p);
void PlochyVlastnosti(TPropertyBuilder<TJinyPozemek> &p);
void PlochyVlastnosti(TPropertyBuilder<TOstatni> &p);
