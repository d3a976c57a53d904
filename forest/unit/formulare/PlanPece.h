#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"

#include <QString>

// The care plans: stand group by stand group the storeys with their species
// and planned interventions, paged for printing. The template's sheet gives
// the page header (row 4), the format of a group or first-storey row (row
// 5) and of a detail row (row 6); data start at row 10, and rows 1 to 3 and
// 5 to 9 are removed when the plan is finished.

namespace platform::ui {
class Progress;
}

/// The four plans of the print program's menu.
enum class TPlanPece
{
    JenProbirky,
    ProbirkyTezbyZalesneni,
    DleVyhlasky,
    DleVyhlaskyKraje,
};

/// The plan's workbook name without extension ("PlanPece", ...).
[[nodiscard]] QString VystupPlanuPece(TPlanPece plan);

/// Writes the plan of the compartments of `zdroj` from its template in
/// `slozkaSablon` into "vypocty" of `slozkaDat`; an empty source gives a
/// plan without data rows. A failure is named in a message; false then.
bool PlanPeceDoXLS(TPlanPece plan, const TZdrojOddeleni &zdroj, const QString &slozkaSablon, const QString &slozkaDat,
                   platform::ui::Progress *prubeh);
