#pragma once

#include <QString>

// What the government decree on forest-environmental payments asks of a
// storey: the share of soil-improving and stabilising species (MZD) its
// management set requires and how far its species exceed it, and the
// pruning of a loaded compartment to the stand groups that qualify. The
// pruning frees elements in memory only; the stored data stay as they are.

class TEtaz;
class TOddeleni;

/// The minimum MZD share of an odd management-set code; -1 for code 1
/// (the storey's own MZDDleHS applies), 0 for a code without a minimum.
[[nodiscard]] qint32 MinimalniPodilMZD(qint32 kod);
/// Whether the species (blanks aside, any case) counts as MZD for the odd code.
[[nodiscard]] bool JeDrevinaMZD(qint32 kod, const QString &drevina);
/// The minimum share of the storey's management set (HS mod 1000 div 10,
/// raised to the next odd number).
[[nodiscard]] qint32 PozadovanyPodilMZD(TEtaz &e);
/// The shares of the storey's MZD species less that minimum; a prevailing
/// line counts at most the minimum + 10.
[[nodiscard]] qint32 PodilMZDNadMinimem(TEtaz &e);

/// Keeps the stand groups in an EVL or bird area (or of special status 55,
/// 56) and in them the storeys of a management set ending in 2, 5 to 9 that
/// cover half of the group and are, `roky` years on, in regeneration age;
/// a group left without storeys goes, and so does all non-stocked land.
void OmezNaZachovaniHS(TOddeleni &o, qint32 roky);
/// Keeps, with all their storeys, the stand groups of total stocking above
/// 6 that have a storey aged 6 to 30 `roky` years on whose MZD share exceeds
/// the minimum by band 1: 5 to 15, 2: 16 to 25, 3: 26 to 35, 4: more; all
/// non-stocked land goes.
void OmezNaPasmoMZD(TOddeleni &o, qint32 pasmo, qint32 roky);
