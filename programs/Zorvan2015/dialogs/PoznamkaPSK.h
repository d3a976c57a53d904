#pragma once

class QWidget;
class TLesniCelek;

/// The note prompt of the current stand group (of the unit's chain of
/// current elements, made when missing): the note dialog filled with the
/// group's note and reasons and the unit's pick lists, a missing reason the
/// storey needs marked "Nutno doplnit!"; a text saved in the dialog that
/// differs from the group's becomes its PSK_TEXT, entered by hand. Without
/// `vynutit` the dialog opens only for a group that carries a reason or a
/// storey short of its required MZD share. The first request of a run, or
/// the first after a cursor rule asked so, is skipped. Returns whether the
/// group's text changed.
bool ZobrazPoznamkuPSK(TLesniCelek &celek, bool vynutit, QWidget *rodic);
