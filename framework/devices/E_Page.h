#pragma once

#include "framework/geometry/E_Rect.h"

// Pages and projections: the pixel surface of a device and the mapping of
// world coordinates (Y upwards) onto it (pixels, y downwards). A pixel covers
// Scale / HRes world units across and Scale / VRes down, HRes and VRes being
// pixels per metre of the surface, so Scale is the map-scale number.

/// A pixel rectangle (Left, Top, Right, Bottom).
struct TPixelRect
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

struct TPixelPoint
{
    qint32 X = 0;
    qint32 Y = 0;
    friend bool operator==(const TPixelPoint &, const TPixelPoint &) = default;
};

/// A pixel coordinate: rounded (a half to even) and limited to the 32-bit
/// range; no number gives 0.
[[nodiscard]] qint32 RoundToPixel(long double value);

/// The pixel surface a device draws on.
class T_Page : public TOwnerElement
{
    NEXOR_CLASS(T_Page)
public:
    T_Page() = default;

    [[nodiscard]] TColor Color() const { return mColor; }
    void SetPageColor(TColor color) { mColor = color; }
    [[nodiscard]] double HRes() const { return mHRes; }
    [[nodiscard]] double VRes() const { return mVRes; }
    void SetResolution(double hRes, double vRes);
    [[nodiscard]] const TPixelRect &Rect() const { return mRect; }
    void SetRect(const TPixelRect &rect) { mRect = rect; }
    [[nodiscard]] const TPixelRect &ClipRect() const { return mClipRect; }
    void SetClipRect(const TPixelRect &rect) { mClipRect = rect; }
    [[nodiscard]] bool UseClip() const { return mUseClip; }
    void SetUseClip(bool value) { mUseClip = value; }
    [[nodiscard]] qint32 Width() const { return mRect.Right - mRect.Left; }
    [[nodiscard]] qint32 Height() const { return mRect.Bottom - mRect.Top; }

    /// Copies colour, clip rectangle, clip flag, rectangle and resolution.
    void Assign(const T_Page &source);
    /// Then 56 raw bytes: a reserved word, the colour, HRes, VRes, Rect, ClipRect.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

private:
    TColor mColor = 0;
    double mHRes = 0.0;
    double mVRes = 0.0;
    TPixelRect mRect;
    TPixelRect mClipRect;
    bool mUseClip = false;
};

/// The mapping of world coordinates onto a pixel surface; the conversions
/// never raise: out-of-range pixels are limited, a zero pixel size gives 0.
class TProjection : public TOwnerElement
{
    NEXOR_CLASS(TProjection)
public:
    TProjection() = default;

    [[nodiscard]] double Scale() const { return mScale; }
    [[nodiscard]] double Angle() const { return mAngle; }
    /// Stores the angle (radians); a rotation centre still at (0, 0) becomes the centre.
    void SetAngle(double value);
    [[nodiscard]] double RotateCenter_X() const { return mRotateCenter_X; }
    void SetRotateCenter_X(double value) { mRotateCenter_X = value; }
    [[nodiscard]] double RotateCenter_Y() const { return mRotateCenter_Y; }
    void SetRotateCenter_Y(double value) { mRotateCenter_Y = value; }
    /// A value of 0 becomes 5000 (and is kept) when read.
    [[nodiscard]] double VirtualScale();
    void SetVirtualScale(double value) { mVirtualScale = value; }
    [[nodiscard]] double Center_X() const { return mCenterX; }
    [[nodiscard]] double Center_Y() const { return mCenterY; }
    /// A centre is set and 0 < Scale < 1e30.
    [[nodiscard]] bool IsOK() const;
    [[nodiscard]] double ModelMinX() { return GetModelRect().MinX; }
    [[nodiscard]] double ModelMinY() { return GetModelRect().MinY; }
    [[nodiscard]] double ModelMaxX() { return GetModelRect().MaxX; }
    [[nodiscard]] double ModelMaxY() { return GetModelRect().MaxY; }

    /// World units per pixel across and down, the larger of both.
    [[nodiscard]] double PixelWidth() const { return mPixelWidth; }
    [[nodiscard]] double PixelHeight() const { return mPixelHeight; }
    [[nodiscard]] double PixelMax() const { return mPixelMax; }
    /// World coordinates of pixel column 0 and pixel row 0.
    [[nodiscard]] double OriginX() const { return mOriginX; }
    [[nodiscard]] double OriginY() const { return mOriginY; }

    [[nodiscard]] virtual TRectRecord GetModelRect() = 0;
    [[nodiscard]] virtual TRectRecord GetViewRect() = 0;
    virtual void SetCenter(double x, double y) = 0;
    virtual void SetCenter_X(double value) = 0;
    virtual void SetCenter_Y(double value) = 0;
    virtual void SetScale(double value) = 0;
    /// Fits the rectangle onto the page, its relatively longer side filling it.
    virtual void ZoomToRect(const TRectRecord &rect) = 0;
    /// The page's clip rectangle becomes the rectangle in pixels.
    virtual void SetClipFromRect(const TRectRecord &rect) = 0;
    /// Then 64 raw bytes: centre, scale, virtual scale, pixel sizes, X origin.
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

    [[nodiscard]] double PixelToWorldX(qint32 x) const { return x * mPixelWidth + mOriginX; }
    [[nodiscard]] double PixelToWorldY(qint32 y) const { return mOriginY - y * mPixelHeight; }
    [[nodiscard]] TPoint2D PixelToWorldPoint(qint32 x, qint32 y) const;
    [[nodiscard]] qint32 WorldToPixelX(double x) const;
    [[nodiscard]] qint32 WorldToPixelY(double y) const;
    /// (0, 0) when either pixel size is 0.
    [[nodiscard]] TPixelPoint WorldToPixelPoint(double x, double y) const;
    [[nodiscard]] qint32 WorldToPixelLengthX(double length) const;
    [[nodiscard]] qint32 WorldToPixelLengthY(double length) const;
    [[nodiscard]] double PixelsToWorldLength(qint32 pixels) const { return pixels * mPixelMax; }
    [[nodiscard]] TPixelRect WorldToPixelRect(const TRectRecord &rect) const;
    [[nodiscard]] TRectRecord PixelToWorldRect(const TPixelRect &rect) const;

protected:
    /// Centre, scale and the derived values; the page-bound subclass computes them.
    double mCenterX = 0.0;
    double mCenterY = 0.0;
    double mScale = 0.0;
    double mPixelWidth = 0.0;
    double mPixelHeight = 0.0;
    double mPixelMax = 0.0;
    double mOriginX = 0.0;
    double mOriginY = 0.0;
    double mVirtualScale = 0.0;

private:
    double mAngle = 0.0;
    double mRotateCenter_X = 0.0;
    double mRotateCenter_Y = 0.0;
};

/// A projection onto one page, which it does not own. The world centre lands
/// on the pixel (Width div 2, Height div 2) of the page.
class TPageProjection : public TProjection
{
    NEXOR_CLASS(TPageProjection)
public:
    TPageProjection() = default;

    [[nodiscard]] T_Page *Page() const { return static_cast<T_Page *>(mPage.Get()); }
    /// Binds the page and recomputes on it.
    void SetPage(T_Page *page);

    [[nodiscard]] TRectRecord GetModelRect() override;
    [[nodiscard]] TRectRecord GetViewRect() override;
    void SetCenter(double x, double y) override;
    void SetCenter_X(double value) override;
    void SetCenter_Y(double value) override;
    void SetScale(double value) override;
    void ZoomToRect(const TRectRecord &rect) override;
    void SetClipFromRect(const TRectRecord &rect) override;

    /// Takes centre, scale, virtual scale and the derived values; not the rotation.
    void Assign(TProjection &source);
    /// Then the number of its page, -1 for none (or one not written before it).
    void WriteToWriter(TOldStreamWriter &writer) override;
    void ReadFromReader(TOldStreamReader &reader) override;

private:
    /// Centre and scale are kept without a page; the pixel sizes then stay 0
    /// until a page with a resolution is bound.
    void Recompute(double centerX, double centerY, T_Page *page, double scale);

    TWeakElement mPage;
};

/// Registers T_Page, TProjection and TPageProjection; a second call does nothing.
void RegisterPageClasses();
