#pragma once

#include <QtGlobal>

// The forest management book written into a workbook in the general layout:
// stand by stand, prototype blocks of rows 1 to 28 of the template's sheet
// "List1" are copied below the written part and filled; the height of the
// current page is counted so that page breaks fall as in the printed book,
// and left and right pages take their own blocks.

class TPorost;
struct TVolbyTiskuZIR;
namespace platform::ui {
class Progress;
}

/// The last prototype row of the template, and the first row of the book.
inline constexpr int PosledniRadekSablonyHkXls = 28;
inline constexpr int PrvniRadekHkXls = PosledniRadekSablonyHkXls + 1;

/// What the layout keeps between the stands of one book. Part of the session
/// state: a new book (or a test) starts it with ZacniHkXls.
struct TStavHkXls
{
    /// The next free row of the sheet.
    int radek = PrvniRadekHkXls;
    /// The stand being written stands on a left page.
    bool levaStrana = false;
};

[[nodiscard]] TStavHkXls &StavHkXls();
/// A new book: the running row below the prototypes.
void ZacniHkXls();

/// Writes the stand with all its stand groups at the running row of the
/// current workbook. `strana` is the page number of its header and grows
/// with every page break; `vyskaStrany` is the page-height limit in points.
/// The stand groups' designations go to `prubeh` when given. The writer's
/// errors reach the caller.
void ZapisPorostDoXls(platform::ui::Progress *prubeh, TPorost &porost, qint32 &strana, const TVolbyTiskuZIR &volby,
                      double vyskaStrany);
/// Deletes the prototype rows 1 to 28; the running row moves up with them.
void SmazSablonuHkXls();
