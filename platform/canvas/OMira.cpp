#include "platform/canvas/OMira.h"

#include "platform/canvas/Canvas.h"

#include <cmath>

namespace platform::canvas {

namespace {

int Zaokrouhli(double hodnota)
{
    return int(std::nearbyint(hodnota));
}

} // namespace

void TOMira::NastavPodleCanvasu(Canvas &canvas)
{
    mSirkaNuly = canvas.textWidth(QStringLiteral("0"));
    mVyskaRadku = canvas.fontPixelHeight();
    mBodyNaPalec = canvas.pixelsPerInch();
}

void TOMira::NastavOkraje(double horni, double levy)
{
    mHorniOkraj = Zaokrouhli(mBodyNaPalec * horni);
    mLevyOkraj = Zaokrouhli(mBodyNaPalec * levy);
}

void TOMira::NastavPocatek(double x, double y)
{
    mPocatekX = Zaokrouhli(mBodyNaPalec * x);
    mPocatekY = Zaokrouhli(mBodyNaPalec * y);
}

void TOMira::PosunPocatek(double dx, double dy)
{
    mPocatekX += Zaokrouhli(mBodyNaPalec * dx);
    mPocatekY += Zaokrouhli(mBodyNaPalec * dy);
}

int TOMira::XPalce(double x) const
{
    return Zaokrouhli(mBodyNaPalec * x + mPocatekX + mLevyOkraj);
}

int TOMira::YPalce(double y) const
{
    return Zaokrouhli(mBodyNaPalec * y + mPocatekY + mHorniOkraj);
}

int TOMira::XZnaky(double x) const
{
    return Zaokrouhli(x * mSirkaNuly + mPocatekX + mLevyOkraj);
}

int TOMira::YRadky(double y) const
{
    return Zaokrouhli(y * mVyskaRadku + mPocatekY + mHorniOkraj);
}

int TOMira::Palce(double delka) const
{
    return Zaokrouhli(mBodyNaPalec * delka);
}

} // namespace platform::canvas
