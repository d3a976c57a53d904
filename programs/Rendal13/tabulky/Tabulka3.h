#pragma once

#include "programs/Rendal13/tabulky/StrankyTabulek.h"

class QWidget;
class RendalContext;

namespace platform::canvas {
class Canvas;
}

// Table 3, the species of the unit from TABULKA3.DB (or the detailed list
// TABDETA3.DB): their stand areas by age degree on 3a (degrees 1 to 9) and
// 3b (10 to 17 and the total), their site class, stock and area on 3c, and
// with selection forest the same for it on 3d.

enum class TStranaTabulky3 { A, B, C, D };

/// The species rows after the clear-cut row with a stand area, and all of
/// them; at least 1 each.
struct TPocetDrevin
{
    int SPlochou = 1;
    int Vsech = 1;
};
[[nodiscard]] TPocetDrevin PocetDrevin(const TUdajeTabulky &udaje);

/// Draws page `strana`. Inside a print job `novaStrana` starts the next
/// printer page once the page holds the rows per printed page; the preview
/// passes none and does not break.
void KresliTabulku3(platform::canvas::Canvas &canvas, const TUdajeTabulky &udaje, TStranaTabulky3 strana,
                    const TNovaStrana &novaStrana = {});

/// "3. Základní údaje podle dřevin", "SLHP" or "Podrobné": the preview
/// "TFRendal3", with the page "Výběrný les" when the unit has selection
/// forest.
QWidget *NahledTabulky3(RendalContext &kontext, bool podrobne);

/// 3a, 3b and 3c onto the job the batch print has open, with row paging;
/// false, printing nothing, without a current computation.
[[nodiscard]] bool TiskTabulky3(RendalContext &kontext, bool podrobne);
