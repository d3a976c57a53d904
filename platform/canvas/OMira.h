#pragma once

namespace platform::canvas {

class Canvas;

/// The page measure of the canvas reports: positions in inches or in
/// character widths and text lines of the canvas's current font, from an
/// origin the drawing may move, inside top and left margins; device units
/// come out rounded, halves to even.
class TOMira
{
public:
    /// The width of "0", the font's text-line height and the resolution of
    /// the canvas with its current font.
    void NastavPodleCanvasu(Canvas &canvas);
    /// Margins in inches.
    void NastavOkraje(double horni, double levy);
    /// The origin in inches, set or moved.
    void NastavPocatek(double x, double y);
    void PosunPocatek(double dx, double dy);

    [[nodiscard]] int XPalce(double x) const;
    [[nodiscard]] int YPalce(double y) const;
    [[nodiscard]] int XZnaky(double x) const;
    [[nodiscard]] int YRadky(double y) const;
    /// A length in inches.
    [[nodiscard]] int Palce(double delka) const;

    [[nodiscard]] int SirkaNuly() const { return mSirkaNuly; }
    [[nodiscard]] int VyskaRadku() const { return mVyskaRadku; }
    [[nodiscard]] int BodyNaPalec() const { return mBodyNaPalec; }

private:
    int mSirkaNuly = 0;
    int mVyskaRadku = 0;
    int mBodyNaPalec = 96;
    int mHorniOkraj = 0;
    int mLevyOkraj = 0;
    int mPocatekX = 0;
    int mPocatekY = 0;
};

} // namespace platform::canvas
