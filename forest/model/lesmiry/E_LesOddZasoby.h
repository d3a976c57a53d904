#pragma once

#include <QtGlobal>

// Stock, increment, thinning and felling volumes of species lines and
// storeys, and their recomputations. Stock values are stored over bark; while
// the switch ZasobyBezKury is on, the stock properties of a species line read
// and write under bark. Every recomputation here works over bark: it turns
// the switch off for its time and puts the kept value back, also when it
// ends early or an exception passes (TZasobySKurou).

class TDrevina;
class TElement;
class TEntity;
class TEtaz;
template <class T> class TPropertyBuilder;

/// How the stock of a species line was entered.
enum class TZpZadZas { dleZast, dleVsHA, dleVsCel, DleKmenu, DleKrZak, dleZastVolne, dleVyb_LesZelvory, dleNevim };
/// How the thinning of a species line was entered.
enum class TZpZadTV { TVDleProc, TVDleHA, TVDleCEL };

/// A stored stock field of a species line published through the bark switch:
/// reading gives the stored value under bark while ZasobyBezKury is on, writing
/// stores the value over bark. Serves as both accessors of a property.
struct TZasobaPresKuru
{
    qint32 TDrevina::*Pole;
    qint32 operator()(TDrevina &d) const;
    void operator()(TDrevina &d, qint32 value) const;
};

// ---- species line: stock values ----
/// DR_ZAS_CEL := the sum of the diameter classes 8-16 to 72+ (the selection class TVyb is left out).
void ZasobaZTloustkovychStupnu(TDrevina &d);
/// The line's stock values, as read from data that give them under bark,
/// stored over bark: each value of the bark switch written as if typed under bark.
void ZasobyZBezKury(TDrevina &d);
/// Recomputes the line's stock from the way it was entered; the changed
/// values mark the line edited.
void VypoctiZasoby(TDrevina &d);
/// No other line of the storey with another species has a share as large.
[[nodiscard]] bool JePrevazujici(TDrevina &d);
[[nodiscard]] qint32 BON_AVypoctena(TDrevina &d);
/// The height fits the age: the site-index curve misses it by less than 2 m.
[[nodiscard]] bool VyskaAVekVPoradku(TDrevina &d);
[[nodiscard]] qint32 PrumerTloustTV(TDrevina &d);
[[nodiscard]] qint32 PrumerTloustTVzeSpoctenehoProcentaTV(TDrevina &d);
/// The same for the line's SpocteneN_ProcentoTV `procentoTV`, found already.
[[nodiscard]] qint32 PrumerTloustTVzProcenta(TDrevina &d, qint32 procentoTV);
/// Any of the cells ZAST, DR_ZAS_CEL, DR_ZAS_HA, POCET_KMENU, VYCETNI_ZAKLADNA is aqua.
[[nodiscard]] bool MamodrouBarvuVZasobach(TDrevina &d);

// ---- species line: values from the tables ----
[[nodiscard]] qint32 VypoctenaDR_ZAS_HAzTabulek(TDrevina &d);
[[nodiscard]] qint32 VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS(TDrevina &d);
/// The stock per hectare the way of entry (ZPZADZAS) stands for; a bad way or
/// a failed computation shows a message and gives the table value.
[[nodiscard]] qint32 KontrolniDR_ZAS_HADleETAZ_PS(TDrevina &d);
[[nodiscard]] qint32 KontrolniDR_ZAS_CEL(TDrevina &d);
/// The unrounded stock per hectare of the tables at the line's stocking
/// share, which both table values above start from.
[[nodiscard]] double TabulkovaZasobaHaDleZakmeneni(TDrevina &d);
/// The two check values with that stock worked out before: a caller that
/// asks for both searches the tables once.
[[nodiscard]] qint32 KontrolniDR_ZAS_HAzTabulkove(TDrevina &d, double tabulkovaHa);
[[nodiscard]] qint32 KontrolniDR_ZAS_CELzTabulkove(TDrevina &d, double tabulkovaHa);
[[nodiscard]] qint32 POCET_KMENUVypocteny(TDrevina &d);
[[nodiscard]] double VYCETNI_ZAKLADNATabul(TDrevina &d);
[[nodiscard]] qint32 SpocteneN_ProcentoTV(TDrevina &d);
/// The same in the line's storey `etaz` found already (nil outside one),
/// for a caller that walks the storeys' lines.
[[nodiscard]] qint32 SpocteneN_ProcentoTV(TDrevina &d, TEtaz *etaz);
[[nodiscard]] qint32 SpocteneN_ObjemHaTV(TDrevina &d);
[[nodiscard]] qint32 SpocteneDR_TV(TDrevina &d);
/// The same for the line's SpocteneN_ProcentoTV `procentoTV`, found already.
[[nodiscard]] qint32 SpocteneDR_TVzProcenta(TDrevina &d, qint32 procentoTV);
[[nodiscard]] qint32 KontrolniN_ObjemHaTV(TDrevina &d);
/// Increments per hectare from the growth table of the code-list holder; 0 without one.
[[nodiscard]] qint32 BeznyPrirTab(TDrevina &d);
[[nodiscard]] qint32 PMPTab(TDrevina &d);
[[nodiscard]] qint32 CPPTab(TDrevina &d);
[[nodiscard]] double RedukovanaPlocha(TDrevina &d);
/// The same in the line's storey `etaz` found already (nil outside one).
[[nodiscard]] double RedukovanaPlocha(TDrevina &d, TEtaz *etaz);
/// The line's increments: the growth table's values per hectare times its
/// reduced area, whole numbers; the current increment is 0 without stock.
struct TPrirustySkut
{
    qint32 BeznyPrir = 0, PMP = 0, CPP = 0;
};
/// BeznyPrirSkut, PMPSkut and CPPSkut from one look-up in the growth table.
[[nodiscard]] TPrirustySkut PrirustySkut(TDrevina &d);
/// The same with the code-list holder the line finds (GetCiselnik) given,
/// for a caller that asks for many lines under one holder.
[[nodiscard]] TPrirustySkut PrirustySkut(TDrevina &d, TEntity *ciselnik);
/// The same with the line's storey found already too (nil outside one).
[[nodiscard]] TPrirustySkut PrirustySkut(TDrevina &d, TEtaz *etaz, TEntity *ciselnik);
[[nodiscard]] qint32 BeznyPrirSkut(TDrevina &d);
[[nodiscard]] qint32 CPPSkut(TDrevina &d);
[[nodiscard]] qint32 PMPSkut(TDrevina &d);
/// The stored current increment when at least 1, else BeznyPrirSkut; above
/// 999 a message is shown and 999 given.
[[nodiscard]] qint32 DR_CBP(TDrevina &d);

// ---- species line: ways of entry ----
[[nodiscard]] TZpZadTV ZpZadTVT(TDrevina &d);
void SetZpZadTVT(TDrevina &d, TZpZadTV value);
/// dleVyb_LesZelvory in a selection forest; else the aqua cells when the line
/// has descriptors; else the stored ZPZADZAS.
[[nodiscard]] TZpZadZas ZpZadZasT(TDrevina &d);
/// ZpZadZasT without the colours: dleVyb_LesZelvory in a selection forest,
/// else the stored ZPZADZAS (dleNevim for a text that names no way).
[[nodiscard]] TZpZadZas UlozenyZpZadZas(TDrevina &d);
void SetZpZadZasT(TDrevina &d, TZpZadZas value);

// ---- species line: thinning and felling ----
/// Thinning percentage, volume per hectare and total volume from the one
/// that was typed in (the aqua cell).
void PrepocitejTV(TDrevina &d);
/// The felling volume from the stand group's share of the felling area.
void PrepocitejTO(TDrevina &d);

// ---- storey ----
/// Shares from stock; the line that absorbs differences takes the rest to
/// 100, after a question when that is doubtful.
void VypoctiZastoupeni(TEtaz &e);
/// DR_TO from the felling areas for every line whose cell allows it.
void VypoctiDR_TOPoTBH(TEtaz &e);
/// Spreads a storey total (or per-hectare) stock over the lines by share.
void SetEtaz_ZAS_CELKRozpocit(TEtaz &e, qint32 value);
void SetEtaz_ZAS_HARozpocit(TEtaz &e, qint32 value);
void PrepocitejTVDrevin(TEtaz &e);
/// 0: every line by share; 1: no line by share; 2: both kinds.
[[nodiscard]] qint32 DruhZadaniZasob(TEtaz &e);
void NastavZpZadZasDleM_Z_ZASOBY(TEtaz &e);
/// The line that absorbs the difference of the shares from 100; nil without lines.
[[nodiscard]] TDrevina *DrevinaProDorovnani(TEtaz &e);
/// Stock of every line by its way of entry, stocking and shares, thinning and felling.
void PrepocitejZasobu(TEtaz &e);
/// Felling volumes of the lines; asks first for felling ways 4, 5 and 6.
void PrepocitejTezbu(TEtaz &e);
/// A changed thinning area: every line's thinning is recomputed.
void SetTV_P_ZORVAN(TEtaz &e, double value);
/// A changed felling area: afforestation area and felling volumes follow.
void SetTO_P_ZORVAN(TEtaz &e, double value);

// ---- trees ----
/// ZAS_TAB_HA := the table stock for every species line in and below the element, over bark.
void PrepocitejTabulkoveZasobyRekurz(TElement *element);

// The published forms of the values above.
void ZasobyVlastnosti(TPropertyBuilder<TDrevina> &p);
void ZasobyVlastnosti(TPropertyBuilder<TEtaz> &p);
