#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <QString>

// Where the page printers of the area tables draw, and what they draw with.

namespace platform::canvas {
class Canvas;
}
namespace platform::data {
class Table;
}
namespace platform::office {
class RtfLines;
}

struct TCilTisku
{
    /// Where everything is drawn. In the preview (naTiskarnu false) a
    /// RecordingCanvas: every page is a page of its own. Not owned.
    platform::canvas::Canvas *platno = nullptr;
    /// Receives the RTF lines; none for no RTF. Not owned.
    platform::office::RtfLines *richEdit = nullptr;
    /// Receives one record per row; none for no records. Not owned.
    platform::data::Table *vystup = nullptr;
    /// The logical page (28.6 cm × 20 cm) in device units.
    int sirkaStranky = 0;
    int vyskaStranky = 0;
    /// Printer page breaks; false: the preview's.
    bool naTiskarnu = true;
    /// The preview's lowest usable y: the screen height.
    int vyskaObrazovky = 0;
    /// Behind the total rows; every caller passes yellow.
    platform::canvas::Color barvaPasu = 0x0000FFFF;
    /// The face of every text.
    QString pismo = QStringLiteral("Arial CE");
    /// 0 Czech, 1 German, 2 English; German has no captions of its own and
    /// shows the Czech ones.
    int jazyk = 0;
};
