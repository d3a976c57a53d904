/*
 * Maps world coordinates to pixels and back from a centre, a scale and the resolution of a page.
 * The setters of TPageProjection for page, centre and scale all pass through Recompute, which
 * derives the pixel sizes and the origin; the conversions in TProjection only read those values.
 * The page does not notify its projections, so after its rectangle or resolution changes, SetPage
 * or another recomputing setter must run before converting. Results in pixels go through
 * RoundToPixel.
 */
#include "framework/devices/E_Page.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace {

constexpr double DefaultVirtualScale = 5000.0;

/// A length in pixels; 0 for a zero pixel size.
qint32 LengthToPixels(double length, double pixelSize)
{
    return pixelSize == 0.0 ? 0 : RoundToPixel(length / pixelSize);
}

} // namespace

qint32 RoundToPixel(long double value)
{
    // Tested first because clamp lets a NaN through, and converting it to an integer is undefined.
    if (std::isnan(value))
        return 0;
    constexpr long double lo = std::numeric_limits<qint32>::min();
    constexpr long double hi = std::numeric_limits<qint32>::max();
    // Limited before the cast, since casting an out-of-range value is undefined too. 2.5 gives 2,
    // 3.5 gives 4 and 1e12 gives 2147483647.
    return static_cast<qint32>(std::clamp(platform::text::roundHalfEven(value), lo, hi));
}

// T_Page

NEXOR_IMPLEMENT_CLASS(T_Page, TOwnerElement, "E_Page")

void T_Page::DeclareProperties(TPropertyBuilder<T_Page> &p)
{
    p.Integer("Width", &T_Page::Width).NotStored();
    p.Integer("Height", &T_Page::Height).NotStored();
    p.Float("HRes", &T_Page::HRes).NotStored();
    p.Float("VRes", &T_Page::VRes).NotStored();
}

void T_Page::SetResolution(double hRes, double vRes)
{
    mHRes = hRes;
    mVRes = vRes;
}

// Projections already bound to this page keep their old pixel sizes until they are recomputed.
void T_Page::Assign(const T_Page &source)
{
    mColor = source.mColor;
    mClipRect = source.mClipRect;
    mUseClip = source.mUseClip;
    mRect = source.mRect;
    mHRes = source.mHRes;
    mVRes = source.mVRes;
}

// TProjection

NEXOR_IMPLEMENT_CLASS(TProjection, TOwnerElement, "E_Page")

void TProjection::DeclareProperties(TPropertyBuilder<TProjection> &p)
{
    using T = TProjection;
    p.Float("Scale", &T::Scale, &T::SetScale);
    p.Float("Angle", &T::Angle, &T::SetAngle);
    p.Float("RotateCenter_X", &T::RotateCenter_X, &T::SetRotateCenter_X);
    p.Float("RotateCenter_Y", &T::RotateCenter_Y, &T::SetRotateCenter_Y);
    p.Float("VirtualScale", &T::VirtualScale, &T::SetVirtualScale);
    p.Float("Center_X", &T::Center_X, &T::SetCenter_X);
    p.Float("Center_Y", &T::Center_Y, &T::SetCenter_Y);
    p.Boolean("IsOK", &T::IsOK).NotStored();
    p.Float("ModelMinX", &T::ModelMinX).NotStored();
    p.Float("ModelMinY", &T::ModelMinY).NotStored();
    p.Float("ModelMaxX", &T::ModelMaxX).NotStored();
    p.Float("ModelMaxY", &T::ModelMaxY).NotStored();
}

void TProjection::SetAngle(double value)
{
    mAngle = value;
    // (0, 0) counts as "not set". Once filled in, the rotation centre no longer follows the
    // projection's centre. The conversions below do not use the angle.
    if (mRotateCenter_X == 0.0 && mRotateCenter_Y == 0.0) {
        mRotateCenter_X = mCenterX;
        mRotateCenter_Y = mCenterY;
    }
}

double TProjection::VirtualScale()
{
    if (mVirtualScale == 0.0)
        mVirtualScale = DefaultVirtualScale;
    return mVirtualScale;
}

bool TProjection::IsOK() const
{
    // A centre at exactly (0, 0) counts as missing, while one non-zero coordinate is enough. A NaN
    // scale fails the comparisons.
    return (mCenterX != 0.0 || mCenterY != 0.0) && mScale > 0.0 && mScale < 1e30;
}

TPoint2D TProjection::PixelToWorldPoint(qint32 x, qint32 y) const
{
    return {PixelToWorldX(x), PixelToWorldY(y)};
}

qint32 TProjection::WorldToPixelX(double x) const
{
    return LengthToPixels(x - mOriginX, mPixelWidth);
}

qint32 TProjection::WorldToPixelY(double y) const
{
    // The subtraction is reversed because world Y grows upwards: with OriginY 575 and a pixel
    // height of 0.25, y = 500 lands on row 300.
    return LengthToPixels(mOriginY - y, mPixelHeight);
}

TPixelPoint TProjection::WorldToPixelPoint(double x, double y) const
{
    // One zero size discards both coordinates, so no half-converted point is returned.
    if (mPixelWidth == 0.0 || mPixelHeight == 0.0)
        return {};
    return {WorldToPixelX(x), WorldToPixelY(y)};
}

qint32 TProjection::WorldToPixelLengthX(double length) const
{
    return LengthToPixels(length, mPixelWidth);
}

qint32 TProjection::WorldToPixelLengthY(double length) const
{
    return LengthToPixels(length, mPixelHeight);
}

TPixelRect TProjection::WorldToPixelRect(const TRectRecord &rect) const
{
    // MaxY becomes Top because rows count downwards; PixelToWorldRect swaps them back.
    const TPixelPoint topLeft = WorldToPixelPoint(rect.MinX, rect.MaxY);
    const TPixelPoint bottomRight = WorldToPixelPoint(rect.MaxX, rect.MinY);
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TRectRecord TProjection::PixelToWorldRect(const TPixelRect &rect) const
{
    return {PixelToWorldX(rect.Left), PixelToWorldY(rect.Bottom), PixelToWorldX(rect.Right),
            PixelToWorldY(rect.Top)};
}

// TPageProjection

NEXOR_IMPLEMENT_CLASS(TPageProjection, TProjection, "E_Page")

void TPageProjection::DeclareProperties(TPropertyBuilder<TPageProjection> &) {}

void TPageProjection::Recompute(double centerX, double centerY, T_Page *page, double scale)
{
    mCenterX = centerX;
    mCenterY = centerY;
    mScale = scale;
    mPage = page;
    // Centre and scale are already stored, so a later SetPage can complete the mapping. The zeroed
    // sizes make the conversions to pixels return 0 instead of dividing by zero.
    if (!page || page->HRes() <= 0.0 || page->VRes() <= 0.0) {
        mPixelWidth = mPixelHeight = mPixelMax = mOriginX = mOriginY = 0.0;
        return;
    }
    // The page's own Left and Top are not added: the centre pixel depends on the size alone.
    const qint32 cx = page->Width() / 2;
    const qint32 cy = page->Height() / 2;
    mPixelWidth = scale / page->HRes();
    mPixelHeight = scale / page->VRes();
    mPixelMax = std::max(mPixelWidth, mPixelHeight);
    // Example: Width 801, centre 1000, Scale 1000 and HRes 4000 give cx = 400, a pixel width of
    // 0.25 and an origin of 900, so x = 1000 falls on column 400.
    mOriginX = mCenterX - cx * mPixelWidth;
    mOriginY = cy * mPixelHeight + mCenterY;
}

void TPageProjection::SetPage(T_Page *page)
{
    // Passing the page already bound is a way to pick up its new size or resolution.
    Recompute(mCenterX, mCenterY, page, mScale);
}

TRectRecord TPageProjection::GetModelRect()
{
    const T_Page *page = Page();
    if (!page)
        return {};
    return PixelToWorldRect(page->Rect());
}

TRectRecord TPageProjection::GetViewRect()
{
    const T_Page *page = Page();
    if (page && page->UseClip())
        return PixelToWorldRect(page->ClipRect());
    return GetModelRect();
}

void TPageProjection::SetCenter(double x, double y)
{
    Recompute(x, y, Page(), mScale);
}

void TPageProjection::SetCenter_X(double value)
{
    Recompute(value, mCenterY, Page(), mScale);
}

void TPageProjection::SetCenter_Y(double value)
{
    Recompute(mCenterX, value, Page(), mScale);
}

void TPageProjection::SetScale(double value)
{
    Recompute(mCenterX, mCenterY, Page(), value);
}

void TPageProjection::ZoomToRect(const TRectRecord &rect)
{
    T_Page *page = Page();
    if (!page)
        return;
    // Pixels divided by pixels per metre give the page's extent in metres, so each quotient is a
    // scale. For a page rectangle from (0, 0) to (800, 400) at 4000 pixels per metre, a 200 by 50
    // area gives 1000 and 500; the larger one fits both sides.
    const double a = (rect.MaxX - rect.MinX) / (page->Rect().Right / page->HRes());
    const double b = (rect.MaxY - rect.MinY) / (page->Rect().Bottom / page->VRes());
    const double scale = std::max(a, b);
    // A page without size or resolution leaves the projection as it was.
    if (!std::isfinite(scale))
        return;
    Recompute(rect.MinX + (rect.MaxX - rect.MinX) / 2, rect.MinY + (rect.MaxY - rect.MinY) / 2, page,
              scale);
}

void TPageProjection::SetClipFromRect(const TRectRecord &rect)
{
    // The pixels come from the current mapping and do not follow later changes of centre or scale,
    // so this has to be called again after them. The page's UseClip flag is left alone.
    if (T_Page *page = Page())
        page->SetClipRect(WorldToPixelRect(rect));
}

void TPageProjection::Assign(TProjection &source)
{
    // The setters first recompute on this projection's own page; the source's derived values then
    // overwrite the result, so the order matters. The mapping equals the source's even if the
    // pages differ, until the next recompute here.
    SetCenter(source.Center_X(), source.Center_Y());
    SetScale(source.Scale());
    mVirtualScale = source.VirtualScale();
    mPixelWidth = source.PixelWidth();
    mPixelHeight = source.PixelHeight();
    mPixelMax = source.PixelMax();
    mOriginX = source.OriginX();
    mOriginY = source.OriginY();
}

void RegisterPageClasses()
{
    static std::once_flag registered;
    // Concurrent first callers wait until the registration is done; if it throws, the next call
    // tries again.
    std::call_once(registered, [] {
        for (const TElementClass *cls :
             {&T_Page::StaticClass(), &TProjection::StaticClass(), &TPageProjection::StaticClass()})
            RegisterElementClass(*cls);
    });
}
