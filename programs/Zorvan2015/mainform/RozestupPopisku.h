#pragma once

class QWidget;

/// Captions of one band of the panel (labels with the same top) that run
/// into each other are moved apart, each by half the overlap and a pixel of
/// gap, so that each stays as near the centre of its field as the texts
/// allow; captions far apart keep their place.
void RozestupPopisky(QWidget &panel);
