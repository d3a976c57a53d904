#pragma once

class RendalContext;
class TLHC;

// "Hromadný tisk tabulek 0 - 6 a  těžebních ukazatelů": every page of the
// output tables in one portrait job.

/// Table 0, table 1 turned a quarter, the four pages of table 2, 3a to 3c
/// (from the detailed species list when `podrobne`), tables 4, 5 and 6 and
/// the felling indicators turned a quarter, each on its own sheet, through
/// the one-job print of forest/ui (a busy printer, the printer setup, the
/// notice, an error told, the orientation given back). Work tables missing
/// or of another unit print nothing: "Dosud nebyl proveden výpočet !!!",
/// once more when the title page's check already told it. `lhc` (may be
/// null) gives the maximum fellings.
void HromadnyTisk(RendalContext &kontext, TLHC *lhc, bool podrobne);
