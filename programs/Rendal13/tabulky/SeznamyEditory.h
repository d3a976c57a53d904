#pragma once

class QWidget;
class RendalContext;

// The list editors: the lists the computation leaves in the work folder
// (soil-improving species, fellings needing permission, afforestation,
// phenotype classes, the minimum tending up to 40 years) in grids that edit
// them before they are printed or written as documents. Each opens only
// over its list ("Dosud nebyl proveden výpočet !!!" and nullptr without
// it), once while open, with " - " and the computed unit's name added to
// its caption at every opening, and registers to be closed before a
// computation.

/// "Meliorační dřeviny": "TFMelDrevD" over TBMelDr1.DB.
QWidget *OtevriMelDrev(RendalContext &kontext);
/// "Odchylky těžby obnovní": "TFDuvTez" over TBDuvTO.DB, or with the
/// unplaced fellings "TFDuvTez_N" over TBDuvTO_N.DB.
QWidget *OtevriDuvTez(RendalContext &kontext, bool neumistene);
/// "Zalesnění": "TFHolina", the afforestation by kind on the pages
/// "Holina" (1 and 4), "Vylepšení" (2), "Z těžby" (3 and 5), "Vše" (every
/// row, the page it opens on) and "Po dřevinách" (TBZalDre.DB by code).
QWidget *OtevriHolina(RendalContext &kontext);
/// "Fenotypové třídy": "TFGenKlas" over TBGenKl.DB.
QWidget *OtevriGenKlas(RendalContext &kontext);
/// "Minimální rozsah výchovy do 40 let - výpis": "TFTVychod" over
/// TABVYCHO.DB, only when the tending list is the loaded unit's; its
/// caption is the unit name.
QWidget *OtevriVychovu(RendalContext &kontext);
