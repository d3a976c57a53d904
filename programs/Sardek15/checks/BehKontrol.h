#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include <functional>
#include <memory>

class TLesniCelek;
class TTabulkaChyb;

// The check run over every compartment of the unit's stand database (the
// button "Kontrolovat"): the header and the code lists read, the error
// table made afresh, then each compartment loaded, walked with the check
// set of that moment, and let go.

/// What the run asks of its window.
struct TOknoBehu
{
    /// The check set of the boxes now; read before every compartment.
    std::function<TMnozinaKontrol()> SestavMnozinu;
    /// The status line's new text.
    std::function<void(const QString &)> Stav;
    /// Whether the interrupt was asked for; read before each compartment is loaded.
    std::function<bool()> Preruseno;
};

/// How a run ended.
enum class TKonecBehu { Provedeno, Preruseno };

/// Runs the checks over the unit whose stand database module is attached
/// (TLesniCelek::NastavOvr98); the error table goes to `tabulka`, which
/// stays open afterwards. The status line ends at "Kontroly provedeny" or
/// "Kontroly přerušeny". An error while preparing, loading or walking
/// ends the run there: it reaches the caller, with the rows written so far
/// kept and the status line at its last text.
TKonecBehu KontrolujCelek(TLesniCelek &celek, std::unique_ptr<TTabulkaChyb> &tabulka, const TOknoBehu &okno,
                          const TKatalogKontrol &katalog = TKatalogKontrol::Vestaveny());
