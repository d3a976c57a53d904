#pragma once

#include <QString>

// Operations on a storey that cancel or set its planned interventions, the
// search for and creation of its lines, and the short texts and counts that
// summaries, print layouts and the flat row show for a storey.

class TDrevina;
class TEtaz;
class TPorostniSkupina;
class TZalesneni;
template <class T> class TPropertyBuilder;

// ---- cancelling and setting interventions; each marks what it changes ----
void ZrusProrezavku(TEtaz &e);
/// Cancels the thinning of the storey and of its species lines.
void ZrusTV(TEtaz &e);
void ZrusTVDrevin(TEtaz &e);
/// Cancels the felling; a line is marked only when its felling volume was not 0.
void ZrusTO(TEtaz &e);
/// Moves every afforestation line to the deleted ones; the kind becomes "-".
void ZrusVsechnaZalesneni(TEtaz &e);
/// Thinning on the area the felling leaves, none when the felling covers the
/// storey (nothing is marked).
void NastavTVNaZbytekPlochy(TEtaz &e);
/// Selects the species line with the blank code, creating it when missing
/// (a warning when it existed). With `nabizetZast100` (the flat row's switch)
/// a new line offers the share missing to 100 (0 when none is), painted aqua.
void PridejPrazdnouDrevinu(TEtaz &e, bool nabizetZast100);
/// Selects the storey's blank afforestation line or adds one: a new line gets
/// the share the other lines leave of 100 and, with `plochaZeZbytku`, the area
/// they leave of the storey's afforestation area (never below 0); that cell
/// is painted aqua.
void PridejPrazdneZalesneni(TEtaz &e, bool plochaZeZbytku);
/// Selects or adds the species line's blank damage line.
void PridejPrazdnePoskozeni(TDrevina &d);

// ---- search: blanks removed and upper-cased on both sides; the last match wins ----
[[nodiscard]] TDrevina *NajdiDrevinu(TEtaz &e, const QString &kod);
[[nodiscard]] TZalesneni *NajdiZalesneni(TEtaz &e, const QString &kod);

// ---- texts and counts ----
/// Whether a species line carries the flag; every further one is reported.
[[nodiscard]] bool ExistujeJedinaProTO_P(TEtaz &e);
[[nodiscard]] bool ExistujeJedinaProTV_P(TEtaz &e);
/// The position in the stand group's storeys from 0; -1 outside a stand group.
[[nodiscard]] qint32 IEtaze(TEtaz &e);
/// "SM60, BK40": each line's code and share.
[[nodiscard]] QString PopisZast(TEtaz &e);
/// Site index of the current line (0 without one), age, stocking and PopisZast.
[[nodiscard]] QString PopisBonVekZakmZast(TEtaz &e);
/// "V45Z8  SM 60%D24H21 BK 40%D22H20".
[[nodiscard]] QString ETAZzkrPopis(TEtaz &e);
/// The code of the line with the greatest share; else of the afforestation
/// line with the greatest share; else "xxx".
[[nodiscard]] QString DrevinaSMaxZast(TEtaz &e);
[[nodiscard]] qint32 PocetRadkuDrevVcetnePoskozeni(TEtaz &e);
[[nodiscard]] qint32 PocetPoskozeniVEtazi(TEtaz &e);
/// Per storey its number of species lines plus 1, or 2 without lines.
[[nodiscard]] qint32 PocetRadkuProPlanPece(TPorostniSkupina &s);

// The published forms of the values above.
void EtazOperaceVlastnosti(TPropertyBuilder<TEtaz> &p);
void EtazOperaceVlastnosti(TPropertyBuilder<TPorostniSkupina> &p);
