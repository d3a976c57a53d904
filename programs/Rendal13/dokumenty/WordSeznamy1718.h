#pragma once

#include <functional>

class RendalContext;

namespace platform::canvas {
class ReportRows;
}
namespace platform::ui {
class Progress;
}

// The Word lists 17 and 18 in the frame of WordSeznamy.h; both append row
// after row in time linear in the rows.

/// List 17, the phenotype classes (TBGenKl.DB as `nacti` reads it): a row
/// per row and one empty row at the end. A table that cannot be read, or
/// one an older computation wrote without the fields of the list, is told
/// ("Je nutno znovu provést výpočet.") and no document is made.
void ZapisSestavuGenKl(const RendalContext &kontext, const std::function<platform::canvas::ReportRows()> &nacti,
                       platform::ui::Progress *prubeh);
/// List 18, the least extent of tending up to 40 years (TABVYCHO.DB): the
/// rows with a subtotal and an empty row after each run of one compartment
/// key, the total "Celkem:" at the end; a stop waits for the end of the
/// group and labels the total "Mezisoučet:". An empty table gives the
/// heading and the total row of zeros.
void ZapisSestavuVychova(const RendalContext &kontext, const platform::canvas::ReportRows &radky,
                         platform::ui::Progress *prubeh);
