#pragma once

class TOddeleni;
class THlaseniOprav;

// The corrections of a compartment that repair the planned interventions of
// its storeys: thinning volumes cleared where the harvest is derived
// deductively, felling and thinning areas fitted to the stand group,
// felling and thinning volumes recomputed, urgencies and reasons completed,
// afforestation areas filled. Each marks what it changed.

// ---- thinning volumes of deductive storeys cleared ----
void SmazKubikyProbirek(TOddeleni &Oddeleni);
/// Sparing stands whose statuses read "55" or "56" anywhere (bird areas).
void SmazKubikyProbirekMimoPtaciOblasti(TOddeleni &Oddeleni);
/// As the previous, in storeys older than 40 years.
void SmazKubikyProbirekNad40(TOddeleni &Oddeleni);
/// As the bird-area one, in storeys with a felling percentage.
void SmazKubikyProbirekKdyzProcentoTO(TOddeleni &Oddeleni);
/// Sparing stands that have both special statuses 7 and 56.
void SmazKubikyProbirekMimo7s56(TOddeleni &Oddeleni);

// ---- felling and thinning areas and volumes ----
/// A felling or thinning area just off the group's area becomes the group's
/// area; a whole-group felling fells the whole stock.
void UpravTezbyCelychSkupin(TOddeleni &Oddeleni);
/// Felling volumes not typed by the user from stock and felling area, when
/// they differ by more than 1; never above the line's stock.
void PrepocitejDR_TO(TOddeleni &Oddeleni);
/// Thinning volumes of typed percentages from the stock; a percentage of
/// 100 thins the whole stock.
void ProbirkaStoProcent(TOddeleni &Oddeleni);
/// Storeys with a thinning volume thin the rest of their area.
void NavrhniTVNaZbytekPlochy(TOddeleni &Oddeleni);
/// In groups of several storeys, cleaning and thinning areas that equal the
/// storey's area reduced by its stocking.
void UpravPlochyVychZasahu(TOddeleni &Oddeleni);
/// A storey without area gets the group's; thinning and cleaning take the
/// group's area left by the felling (never below 0: an overreaching felling
/// is named in `Hlaseni`, or in a message when no report is given).
void DoplnPlochyProbirek(TOddeleni &Oddeleni, THlaseniOprav *Hlaseni = nullptr);

// ---- urgency and reason ----
/// Urgencies of fellings and thinnings that have neither area nor volume cleared.
void SmazNalehavostBezTezby(TOddeleni &Oddeleni);
/// A missing or "0" reason of a regeneration felling below 80 years becomes
/// "4" before the regeneration start, else "6".
void OpravDuvodTez0Ml80LetNa4a6(TOddeleni &Oddeleni);

// ---- afforestation areas ----
/// A clearing is afforested on its reduced area.
void DoplnPlochuHolinyDoZalesneni(TOddeleni &Oddeleni);
/// Afforestation of kinds 3 and 4 on the felled area.
void DoplnPlochuTezbyDoZalesneni(TOddeleni &Oddeleni);
