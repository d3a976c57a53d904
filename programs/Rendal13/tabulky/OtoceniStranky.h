#pragma once

#include "programs/Rendal13/stranky/RCanvas.h"

namespace platform::canvas {
class Canvas;
}

/// The turned canvas of a landscape page: turned by `uhel` about the
/// centre of the canvas's clip; turned by a quarter the page's own centre
/// has x and y swapped.
[[nodiscard]] TRCanvas OtocenaStranka(platform::canvas::Canvas &canvas, double uhel);
