#pragma once

class TPrev_hl;

/// Binds the buttons of the conversions of older data: the old-plan record
/// files into a stand database (with or without the groups of the area
/// table), the older tables or IDC, the key check of the record files or
/// of a data-standard folder's PP.FST against IDC, the two 2010 to
/// 2011 copies of a stand database, whose storey lists open in text
/// windows that stay open after the run; the management evidence of the
/// folder of SlozkaEvidenceDAZ; and the trial MySQL window,
/// after which the window's unit reads a source of its own.
void PripojObsluhyStarych(TPrev_hl &Prev_hl);
