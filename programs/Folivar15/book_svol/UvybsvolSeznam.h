#pragma once

#include <QString>

#include <functional>

// The list of designations beside the SVOL book: a line per species of every
// storey of every stand group of the stands handed to it, with the group's
// designation and the one kept in its StareOzn (or, by the renumbering
// overlay, its new one). The list runs down the page from stand to stand and
// breaks pages between stand groups only.

namespace platform::canvas {
class Canvas;
}
namespace platform::data {
class Table;
}
class TPorost;

/// What the list is handed for every stand.
struct TVstupSeznamu
{
    /// The printer's canvas (PrinterF()) or a preview picture's; not owned.
    platform::canvas::Canvas *platno = nullptr;
    /// Device units standing for 28.6 cm across and for 20 cm down (before
    /// the factor 0.96).
    int sirka = 0;
    int vyska = 0;
    /// The printer, whose pages and jobs are ended; false: a preview picture.
    bool naTiskarnu = true;
    /// The list starts afresh at the top of the page.
    bool novy = false;
    /// The overlay rows of the stand's old compartment (DILEC, POROST,
    /// SKUPINA, NODDELENI, NDILEC, NPOROST); none outside the overlay run.
    platform::data::Table *prekryv = nullptr;
    /// Shows what is being listed; may be empty.
    std::function<void(const QString &)> prubeh;
};

/// The list's position carried from stand to stand for the life of the form.
class TSeznamOznaceni
{
public:
    /// Lists the stand at the list's position; `P` grows by the pages ended.
    /// With an overlay only the groups it maps are listed, each with its new
    /// designation; the stand itself is left as it is. On the printer each
    /// compartment becomes a job of its own unless the list starts afresh or
    /// runs by the overlay, and a job is begun when none is open. False when
    /// nothing of the stand was listed.
    bool TiskSeznamuOznaceni(TPorost &porost, qint32 &P, const TVstupSeznamu &vstup);

    /// The top of the next stand group on the current page.
    [[nodiscard]] int PoziceSeznamu() const { return mPozice; }

private:
    int mPozice = 0;
    qint32 mPosledniOddeleni = 0;
};
