#pragma once

#include "programs/Folivar15/areatables/E_leslhc.h"

#include "platform/canvas/CanvasTypes.h"

#include <QString>

// The two summaries of a unit by district and cadastral area: by kind of land
// (wooded, non-forest, other, outside PUPFL) and by parcel category. Every
// cadastral area is a row, grouped by district with a subtotal after each
// district and the grand total last.

namespace platform::canvas {
class Canvas;
}
namespace platform::data {
class Table;
}
namespace platform::office {
class RtfLines;
}

struct TVolbyPoKatastrech
{
    /// The compartments summed (a set, or the rows of the compartment query).
    TZdrojOddeleni oddeleni;
    /// In the preview (naTiskarnu false) a RecordingCanvas. Not owned.
    platform::canvas::Canvas *platno = nullptr;
    /// Summary by kind of land only: RTF lines and output records. Not owned.
    platform::office::RtfLines *richEdit = nullptr;
    platform::data::Table *vystup = nullptr;
    /// The logical page (28.6 cm × 20 cm) in device units.
    int sirkaStranky = 0;
    int vyskaStranky = 0;
    bool naTiskarnu = true;
    /// The preview's lowest usable y: the screen height.
    int vyskaObrazovky = 0;
    platform::canvas::Color barvaPasu = 0x0000FFFF;
    QString pismo = QStringLiteral("Arial CE");
    /// 0 Czech, 2 English; German has no captions of its own and shows the
    /// Czech ones.
    int jazyk = 0;
};

/// The summary by kind of land. On the printer the document must be begun.
void TiskniPoKatastrech(const TVolbyPoKatastrech &volby);
/// The summary by parcel category (Czech only; no RTF lines, no records).
void TiskniPodleKategoriiParcel(const TVolbyPoKatastrech &volby);

/// Puts the cadastral areas in order of district, then number (the key
/// Okres × 10⁹ + number); an area whose key is 999999999999999 or more stays
/// in front in its old order.
void SeradKatastry(TSumarLHC &sumar);
