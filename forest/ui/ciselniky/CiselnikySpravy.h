#pragma once

#include <memory>

class QWidget;
class TFEditorTabulek;
class TLesniCelek;

/// The plain code-list editors of the management-set folder.
enum class TCiselnikSpravy {
    Majetky,  ///< "Majetky", MAJETKY.DB
    OLH,      ///< "Odborní lesní hospodáři", OLH.DB
    Katastry, ///< "Katastry", KATASTRY.DB
    OrgUr,    ///< "Číselník správ a revírů", ORGUR1.DB to ORGUR3.DB
};

/// Builds the editor over its tables of the unit's management-set folder:
/// their layout brought up to date (a missing ORGUR3.DB made, OLH.DB given
/// its newer columns), read-only when the code lists are locked, positioned
/// where the current stand points. Keys the stand tables use can be neither
/// deleted nor changed, and no two rows share one.
[[nodiscard]] std::unique_ptr<TFEditorTabulek> VytvorCiselnikSpravy(TCiselnikSpravy druh, TLesniCelek &celek,
                                                                   QWidget *parent = nullptr);

/// Shows the editor modally; its pending rows are stored when it closes.
void OtevriCiselnikSpravy(TCiselnikSpravy druh, TLesniCelek &celek, QWidget *parent);
