/*
 * Supplies the neutral base of a drawing target and the buffer that turns an entity's outline into
 * clipped pixels. A device owns a page and a projection, and subclasses override the empty calls
 * for what their surface can do. The buffer works in a fixed order: the projection and the minimum
 * point count come first, then SetRectEntity converts the coordinates at once, Clip cuts them, and
 * TakePoints hands them over. Both the world rectangle and the pixel clip must be set before Clip.
 */
#include "framework/devices/E_Device.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/geometry/E_OrezavacPloch.h"
#include "framework/elements/ElementsMessages.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

// TDevice

NEXOR_IMPLEMENT_CLASS(TDevice, TOwnerEntity, "E_Device")

void TDevice::DeclareProperties(TPropertyBuilder<TDevice> &) {}

// The two children are not bound to each other yet: until SetPage is called on the projection its
// pixel sizes are 0, and every world position maps to pixel (0, 0).
TDevice::TDevice()
{
    auto *page = new T_Page();
    auto *projection = new TPageProjection();
    SetNextElement(page);
    SetNextElement(projection);
    mPage = page;
    mProjection = projection;
}

// Both weak references stay empty, so Page() and Projection() return null and shared code has to
// check them, as SetLineWidth does.
TDevice::TDevice(TNoSurface) {}

std::optional<platform::canvas::Brush> TDevice::GetBrush()
{
    return std::nullopt;
}

std::optional<platform::canvas::Font> TDevice::GetFont()
{
    return std::nullopt;
}

std::optional<platform::canvas::Pen> TDevice::GetPen()
{
    return std::nullopt;
}

platform::canvas::Canvas *TDevice::GetDeviceHandle()
{
    return nullptr;
}

void TDevice::AssignBrush(const platform::canvas::Brush &) {}
void TDevice::AssignFont(const platform::canvas::Font &) {}
void TDevice::AssignPen(const platform::canvas::Pen &) {}

void TDevice::SetLineWidth(double width)
{
    std::optional<platform::canvas::Pen> pen = GetPen();
    if (!pen)
        return;
    // With Scale 1000 and HRes 4000 a pixel covers 0.25 units, so a width of 0.6 gives 2 pixels. A
    // width of 0.05 rounds to 0, as does a missing projection, and the next line raises it to 1.
    const qint32 pixels = Projection() ? Projection()->WorldToPixelLengthX(width) : 0;
    pen->width = std::max(1, pixels);
    AssignPen(*pen);
}

TColor TDevice::GetPixelColor(double, double)
{
    return 0;
}

void TDevice::SetPixelColor(TColor, double, double) {}
void TDevice::SetDeviceCaption(const QString &) {}

TColor TDevice::GetFontColor()
{
    return 0;
}

void TDevice::SetFontColor(TColor) {}
void TDevice::BeginTransparency(qint32) {}
void TDevice::EndTransparency() {}
void TDevice::FillWorldRect(const TRectRecord &) {}
void TDevice::FrameWorldRect(const TRectRecord &) {}
void TDevice::SetTextAngle(double) {}
void TDevice::LineToPoint(double, double) {}
void TDevice::MoveToPoint(double, double) {}
void TDevice::LineToPixel(qint32, qint32) {}
void TDevice::MoveToPixel(qint32, qint32) {}
TPolyPolygon TDevice::BuildPolyPolygon(TRectEntity *)
{
    return {};
}

void TDevice::DrawPolyline(TRectEntity *) {}
void TDevice::DrawPolygon(TRectEntity *) {}
void TDevice::DrawArea(TRectEntity *) {}
void TDevice::DrawRectangle(double, double, double, double) {}
void TDevice::TextOutAt(const QString &, double, double) {}
void TDevice::TextOutPixel(qint32, qint32, const QString &) {}

qint32 TDevice::TextHeightPixels(const QString &)
{
    return 0;
}

qint32 TDevice::TextWidthPixels(const QString &)
{
    return 0;
}

double TDevice::TextHeightWorld(const QString &)
{
    return 0.0;
}

double TDevice::TextWidthWorld(const QString &)
{
    return 0.0;
}

void TDevice::DrawGraphic(const QImage &, double, double) {}
void TDevice::StretchDrawGraphic(qint32, qint32, double, double, double, double, qint32, qint32, const QImage &) {}
void TDevice::DrawGraphicAtPixel(qint32, qint32, const QImage &) {}
void TDevice::StretchGraphicAtPixel(qint32, qint32, qint32, qint32, qint32, qint32, qint32, qint32, const QImage &) {}
void TDevice::EndDraw() {}

// TBorderBuffer

NEXOR_IMPLEMENT_CLASS(TBorderBuffer, TRectangle, "E_Device")

void TBorderBuffer::DeclareProperties(TPropertyBuilder<TBorderBuffer> &p)
{
    using T = TBorderBuffer;
    p.Element<TPageProjection>("Projection", nullptr, &T::SetProjection).NotStored();
    p.Element<TRectEntity>("RectEntity", nullptr, &T::SetRectEntity).NotStored();
    p.Integer("BufferSize", &T::BufferSize).NotStored();
    p.Integer("PointNo", &T::PointNo).NotStored();
    p.Integer("MinPointNo", &T::MinPointNo, &T::SetMinPointNo);
}

void TBorderBuffer::SetRectEntity(TRectEntity *entity)
{
    // Emptied before the checks, so that every early return leaves no points of the previous
    // entity behind.
    mPoints.clear();
    mBufferSize = 0;
    const auto *projection = static_cast<const TPageProjection *>(mProjection.Get());
    if (!entity || !projection)
        return;
    const qint64 count = entity->GetCount();
    // Never left out silently: the protocol names the entity.
    const auto leftOut = [&](const char *reason) {
        ReportFailure(QStringLiteral("Obrys prvku %1 (%2 bodů) se nevykreslí").arg(entity->GetName()).arg(count),
                      std::runtime_error(reason), this);
    };
    // Dividing the limit avoids an overflow in the product. At 8 bytes a point up to 268435455
    // children pass, which also keeps the cast to 32 bits below in range.
    if (count > std::numeric_limits<qint32>::max() / qint64(sizeof(TPixelPoint))) {
        leftOut("buffer bodů přesahuje 2 GiB");
        return;
    }
    try {
        mPoints.reserve(static_cast<size_t>(count));
    } catch (const std::bad_alloc &) {
        leftOut("nedostatek paměti");
        return;
    }
    // Sized by the child count, not by the points kept: ten children give 80 even if some are
    // skipped below.
    mBufferSize = static_cast<qint32>(count * qint64(sizeof(TPixelPoint)));
    for (int i = 0; i < entity->GetCount(); ++i) {
        TElement *child = entity->GetElement(i);
        if (!child || !child->InheritsFrom(T2DCoordinate::StaticClass()))
            continue;
        const auto *coordinate = static_cast<const T2DCoordinate *>(child);
        const TPixelPoint point = projection->WorldToPixelPoint(coordinate->GetX(), coordinate->GetY());
        // Only neighbours are compared, so a closing point equal to the first one stays: (1,1),
        // (1,1), (2,1), (1,1) becomes three points.
        if (mPoints.empty() || !(mPoints.back() == point))
            mPoints.push_back(point);
    }
    // 0 stands for "not set" and is replaced for good; a caller that accepts two-point lines must
    // set 2 beforehand.
    if (mMinPointNo == 0)
        mMinPointNo = 3;
    // Tested after equal pixels were merged, so an outline that shrinks to one or two pixels at a
    // small map scale is dropped under the default minimum.
    if (PointNo() < mMinPointNo) {
        mPoints.clear();
        mPoints.shrink_to_fit();
        mBufferSize = 0;
    }
}

bool TBorderBuffer::InsideClip(TRectEntity &entity)
{
    return entity.IsInsideRect(MinX(), MinY(), MaxX(), MaxY());
}

void TBorderBuffer::Clip(TRectEntity &entity)
{
    // The shortcut compares world rectangles while the cut below uses mPixelClip, so both must
    // describe the same area. InsideClip is asked only when the entity's rectangle is valid.
    if (mPoints.empty() || (entity.GetIsValid() && InsideClip(entity)))
        return;
    TOrezavacPloch clipper(mPixelClip, std::move(mPoints));
    (void)clipper.Clip();
    // The clipper now holds the points; its size is read before TakePoints moves them back, and is
    // capped to fit the 32-bit field.
    mBufferSize = static_cast<qint32>(std::min<qint64>(clipper.BufferSize(), std::numeric_limits<qint32>::max()));
    mPoints = clipper.TakePoints();
}
