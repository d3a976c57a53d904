#include "programs/Folivar15/book/FCanvOR.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/RecordingCanvas.h"

using namespace platform::canvas;

// The picture is as large as the page laid out on it (1.5 × the screen), so
// nothing of the page is cut off.
TFCanvOR::TFCanvOR(int sirka, int vyska, int dotsPerInch)
    : mObrazek(std::make_unique<RecordingCanvas>(QSize(sirka, vyska), dotsPerInch))
{
}

TFCanvOR::~TFCanvOR() = default;

Canvas &TFCanvOR::Platno()
{
    return *mObrazek;
}

void TFCanvOR::ZobrazModalne() const
{
    showPrintPreview(QStringLiteral("FCanvOR"), mObrazek->recording());
}
