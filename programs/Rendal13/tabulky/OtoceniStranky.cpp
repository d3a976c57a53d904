/*
 * Picks the page centre that goes with the angle and builds the turned canvas from it.
 */
#include "programs/Rendal13/tabulky/OtoceniStranky.h"

#include "platform/canvas/Canvas.h"

#include <QRect>

#include <cmath>
#include <numbers>

TRCanvas OtocenaStranka(platform::canvas::Canvas &canvas, double uhel)
{
    const QPointF stred = QRectF(canvas.clipRect()).center();
    // For pi/2 or -pi/2 the difference is 0; for 0 it is 0.5, so the page counts as unturned.
    const bool nastojato = std::abs(std::abs(uhel / std::numbers::pi) - 0.5) < 0.1;
    return TRCanvas(canvas, uhel, nastojato ? QPointF(stred.y(), stred.x()) : stred, stred);
}
