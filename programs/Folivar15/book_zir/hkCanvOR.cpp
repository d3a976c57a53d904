#include "programs/Folivar15/book_zir/hkCanvOR.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/RecordingCanvas.h"

using namespace platform::canvas;

TBehTiskuZIR::TBehTiskuZIR() = default;
TBehTiskuZIR::~TBehTiskuZIR() = default;

Canvas &TBehTiskuZIR::MericiPlatno(const Canvas &platno)
{
    if (!mMerici || mMerici->pixelsPerInch() != platno.pixelsPerInch())
        mMerici = std::make_unique<MeasuringCanvas>(platno.pixelsPerInch());
    return *mMerici;
}
