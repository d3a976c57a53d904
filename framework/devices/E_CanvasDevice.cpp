#include "framework/devices/E_CanvasDevice.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/geometry/E_GeoMath.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <memory>

using platform::canvas::Brush;
using platform::canvas::BrushStyle;
using platform::canvas::Canvas;
using platform::canvas::Font;
using platform::canvas::Pen;

namespace {

QList<QPoint> ToQPoints(const std::vector<TPixelPoint> &points)
{
    QList<QPoint> result;
    result.reserve(qsizetype(points.size()));
    for (const TPixelPoint &p : points)
        result.append(QPoint(p.X, p.Y));
    return result;
}

/// The holes container an entity publishes as "HOLES"; nil when it has none.
TEntity *HolesOf(TRectEntity &entity)
{
    TElement *holes = GetObjectPropByName(&entity, QStringLiteral("HOLES"));
    return holes && holes->InheritsFrom(TEntity::StaticClass()) ? static_cast<TEntity *>(holes) : nullptr;
}

} // namespace

// TCanvasDevice

NEXOR_IMPLEMENT_CLASS(TCanvasDevice, TDevice, "E_Device")

void TCanvasDevice::DeclareProperties(TPropertyBuilder<TCanvasDevice> &) {}

void TCanvasDevice::SetCanvas(Canvas *canvas)
{
    mCanvas = canvas;
    if (mCanvas && !mKeepPage)
        SetupPage();
}

std::optional<Brush> TCanvasDevice::GetBrush()
{
    return mCanvas ? std::optional(mCanvas->brush()) : std::nullopt;
}

std::optional<Font> TCanvasDevice::GetFont()
{
    return mCanvas ? std::optional(mCanvas->font()) : std::nullopt;
}

std::optional<Pen> TCanvasDevice::GetPen()
{
    return mCanvas ? std::optional(mCanvas->pen()) : std::nullopt;
}

Canvas *TCanvasDevice::GetDeviceHandle()
{
    return mCanvas;
}

void TCanvasDevice::AssignBrush(const Brush &brush)
{
    if (mCanvas)
        mCanvas->setBrush(brush);
}

void TCanvasDevice::AssignFont(const Font &font)
{
    if (mCanvas)
        mCanvas->setFont(font);
}

void TCanvasDevice::AssignPen(const Pen &pen)
{
    if (mCanvas)
        mCanvas->setPen(pen);
}

TColor TCanvasDevice::GetPixelColor(double x, double y)
{
    if (!mCanvas)
        return -1;
    const TPixelPoint at = Projection()->WorldToPixelPoint(x, y);
    return mCanvas->pixel(at.X, at.Y).value_or(-1);
}

void TCanvasDevice::SetPixelColor(TColor color, double x, double y)
{
    if (!mCanvas)
        return;
    const TPixelPoint at = Projection()->WorldToPixelPoint(x, y);
    mCanvas->setPixel(at.X, at.Y, color);
}

void TCanvasDevice::ShowDevice(bool) {}

TColor TCanvasDevice::GetFontColor()
{
    return mCanvas ? mCanvas->font().color : 0;
}

void TCanvasDevice::SetFontColor(TColor color)
{
    if (mCanvas)
        mCanvas->setFontColor(color);
}

void TCanvasDevice::ClearPage()
{
    if (!mCanvas)
        return;
    const T_Page *page = Page();
    mCanvas->setBrush(Brush{page->Color(), BrushStyle::Solid});
    if (page->UseClip()) {
        const TPixelRect &clip = page->ClipRect();
        mCanvas->fillRect(clip.Left, clip.Top, clip.Right, clip.Bottom);
    } else {
        const QRect surface = mCanvas->clipRect();
        mCanvas->fillRect(surface.left(), surface.top(), surface.right() + 1, surface.bottom() + 1);
    }
}

void TCanvasDevice::FillWorldRect(const TRectRecord &rect)
{
    if (!mCanvas)
        return;
    const TPixelRect pixels = Projection()->WorldToPixelRect(rect);
    mCanvas->fillRect(pixels.Left, pixels.Top, pixels.Right, pixels.Bottom);
}

void TCanvasDevice::FrameWorldRect(const TRectRecord &rect)
{
    if (!mCanvas)
        return;
    const TPixelRect pixels = Projection()->WorldToPixelRect(rect);
    mCanvas->frameRect(pixels.Left, pixels.Top, pixels.Right, pixels.Bottom);
}

void TCanvasDevice::AppendText(const QString &) {}
void TCanvasDevice::AppendLine(const QString &) {}

void TCanvasDevice::SetTextAngle(double angle)
{
    if (!mCanvas)
        return;
    mCanvas->setFontAngle(static_cast<int>(platform::text::roundHalfEven(angle * 10.0)));
    mTextAngle = angle;
}

TPoint2D TCanvasDevice::Rotated(double x, double y) const
{
    const TPageProjection *projection = Projection();
    const double angle = projection->Angle();
    if (angle == 0.0)
        return {x, y};
    const TPoint2D centre{projection->RotateCenter_X(), projection->RotateCenter_Y()};
    const double r = Distance(centre, {x, y});
    // The azimuth: from +Y towards +X.
    const double azimuth = VectorAngle(y - centre.Y, x - centre.X);
    return {centre.X + r * std::sin(azimuth + angle), centre.Y + r * std::cos(azimuth + angle)};
}

void TCanvasDevice::SetPenPosition(qint32 x, qint32 y)
{
    mPenX = x;
    mPenY = y;
}

void TCanvasDevice::LineToPoint(double x, double y)
{
    if (!mCanvas)
        return;
    const TPoint2D turned = Rotated(x, y);
    const TPixelPoint to = Projection()->WorldToPixelPoint(turned.X, turned.Y);
    const TPixelPoint from{mPenX, mPenY};
    if (to == from)
        return;
    const T_Page *page = Page();
    if (page->UseClip()) {
        switch (ClassifySegment(page->ClipRect(), from, to)) {
        case TSegmentClass::Inside:
            break;
        case TSegmentClass::Outside:
            SetPenPosition(to.X, to.Y);
            return;
        case TSegmentClass::ToBeClipped:
            SetPenPosition(to.X, to.Y);
            if (const std::optional<TPixelSegment> visible = ClipSegment(page->ClipRect(), from, to)) {
                mCanvas->moveTo(visible->A.X, visible->A.Y);
                mCanvas->lineTo(visible->B.X, visible->B.Y);
            }
            return;
        }
    }
    SetPenPosition(to.X, to.Y);
    mCanvas->lineTo(to.X, to.Y);
}

void TCanvasDevice::MoveToPoint(double x, double y)
{
    if (!mCanvas)
        return;
    const TPoint2D turned = Rotated(x, y);
    const TPixelPoint to = Projection()->WorldToPixelPoint(turned.X, turned.Y);
    SetPenPosition(to.X, to.Y);
    mCanvas->moveTo(to.X, to.Y);
}

void TCanvasDevice::LineToPixel(qint32 x, qint32 y)
{
    if (mCanvas)
        mCanvas->lineTo(x, y);
}

void TCanvasDevice::MoveToPixel(qint32 x, qint32 y)
{
    if (mCanvas)
        mCanvas->moveTo(x, y);
}

std::vector<TPixelPoint> TCanvasDevice::ClippedOutline(TRectEntity &entity, qint32 minPointNo)
{
    TPageProjection *projection = Projection();
    const T_Page *page = Page();
    // A turned copy of the coordinates; its rectangle grows with them.
    std::unique_ptr<TRectEntity> turned;
    TRectEntity *outline = &entity;
    if (projection->Angle() != 0.0) {
        turned = std::make_unique<TRectEntity>();
        for (int i = 0; i < entity.GetCount(); ++i) {
            TElement *child = entity.GetElement(i);
            if (!child || !child->InheritsFrom(T2DCoordinate::StaticClass()))
                continue;
            const auto *coordinate = static_cast<const T2DCoordinate *>(child);
            const TPoint2D point = Rotated(coordinate->GetX(), coordinate->GetY());
            turned->AddChildWidening(new T2DCoordinate(point.X, point.Y));
        }
        outline = turned.get();
    }
    TBorderBuffer buffer;
    buffer.SetProjection(projection);
    buffer.SetMinPointNo(minPointNo);
    buffer.SetRectEntity(outline);
    buffer.SetRect(projection->PixelToWorldRect(page->ClipRect()));
    buffer.SetPixelClip(page->ClipRect());
    buffer.Clip(*outline);
    return buffer.TakePoints();
}

TPolyPolygon TCanvasDevice::BuildPolyPolygon(TRectEntity *entity)
{
    TPolyPolygon result;
    if (!entity)
        return result;
    result.Points = ClippedOutline(*entity, 3);
    if (result.Points.empty())
        return result;
    result.RingSizes.push_back(static_cast<qint32>(result.Points.size()));
    TEntity *holes = HolesOf(*entity);
    for (int i = 0; holes && i < holes->GetCount(); ++i) {
        TElement *hole = holes->GetElement(i);
        if (!hole || !hole->InheritsFrom(TRectEntity::StaticClass()))
            continue;
        const std::vector<TPixelPoint> ring = ClippedOutline(*static_cast<TRectEntity *>(hole), 3);
        if (ring.empty())
            continue;
        result.Points.insert(result.Points.end(), ring.begin(), ring.end());
        result.RingSizes.push_back(static_cast<qint32>(ring.size()));
    }
    return result;
}

void TCanvasDevice::DrawPolyline(TRectEntity *entity)
{
    if (!mCanvas || !entity)
        return;
    const std::vector<TPixelPoint> points = ClippedOutline(*entity, 2);
    if (points.size() >= 2)
        mCanvas->polyline(ToQPoints(points));
}

void TCanvasDevice::DrawPolygon(TRectEntity *entity)
{
    if (!mCanvas || !entity)
        return;
    const std::vector<TPixelPoint> points = ClippedOutline(*entity, 3);
    if (points.size() >= 2)
        mCanvas->polygon(ToQPoints(points));
}

void TCanvasDevice::DrawArea(TRectEntity *entity)
{
    if (!mCanvas || !entity)
        return;
    const TEntity *holes = HolesOf(*entity);
    if (!holes || holes->IsEmpty()) {
        DrawPolygon(entity);
        return;
    }
    const TPolyPolygon rings = BuildPolyPolygon(entity);
    if (rings.RingCount() == 0)
        return;
    const QList<int> counts(rings.RingSizes.begin(), rings.RingSizes.end());
    if (!mCanvas->polyPolygon(ToQPoints(rings.Points), counts))
        platform::ui::interaction().beep();
}

void TCanvasDevice::DrawRectangle(double x1, double y1, double x2, double y2)
{
    if (!mCanvas)
        return;
    const TPixelPoint a = Projection()->WorldToPixelPoint(x1, y1);
    const TPixelPoint b = Projection()->WorldToPixelPoint(x2, y2);
    mCanvas->rectangle(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y));
}

void TCanvasDevice::TextOutAt(const QString &text, double x, double y)
{
    const TPixelPoint at = Projection()->WorldToPixelPoint(x, y);
    TextOutPixel(at.X, at.Y, text);
}

void TCanvasDevice::TextOutPixel(qint32 x, qint32 y, const QString &text)
{
    if (!mCanvas)
        return;
    const Brush brush = mCanvas->brush();
    mCanvas->setBrushStyle(BrushStyle::Clear);
    mCanvas->textOut(x, y, text);
    mCanvas->setBrush(brush);
}

qint32 TCanvasDevice::TextHeightPixels(const QString &text)
{
    return mCanvas ? mCanvas->textHeight(text) : 0;
}

qint32 TCanvasDevice::TextWidthPixels(const QString &text)
{
    return mCanvas ? mCanvas->textWidth(text) : 0;
}

double TCanvasDevice::TextHeightWorld(const QString &text)
{
    return TextHeightPixels(text) * Projection()->PixelMax();
}

double TCanvasDevice::TextWidthWorld(const QString &text)
{
    return TextWidthPixels(text) * Projection()->PixelMax();
}

void TCanvasDevice::DrawGraphic(const QImage &graphic, double x, double y)
{
    const TPixelPoint at = Projection()->WorldToPixelPoint(x, y);
    DrawGraphicAtPixel(at.X, at.Y, graphic);
}

QRect TCanvasDevice::WorldBoxToPixels(double x, double y, double width, double height) const
{
    const TPixelPoint topLeft = Projection()->WorldToPixelPoint(x, y);
    const TPixelPoint bottomRight = Projection()->WorldToPixelPoint(x + width, y - height);
    return QRect(QPoint(topLeft.X, topLeft.Y), QPoint(bottomRight.X - 1, bottomRight.Y - 1));
}

void TCanvasDevice::StretchDrawGraphic(qint32, qint32, double x, double y, double width, double height, qint32,
                                       qint32, const QImage &graphic)
{
    if (mCanvas)
        mCanvas->stretchImage(WorldBoxToPixels(x, y, width, height), graphic, QRect());
}

void TCanvasDevice::DrawGraphicAtPixel(qint32 x, qint32 y, const QImage &graphic)
{
    if (mCanvas)
        mCanvas->drawImage(x, y, graphic);
}

void TCanvasDevice::StretchGraphicAtPixel(qint32 x, qint32 y, qint32 width, qint32 height, qint32, qint32, qint32,
                                          qint32, const QImage &graphic)
{
    if (mCanvas)
        mCanvas->stretchImage(QRect(x, y, width, height), graphic, QRect());
}

void TCanvasDevice::BeginDraw()
{
    ClearPage();
}

void TCanvasDevice::SetupPage()
{
    if (!mCanvas)
        return;
    const QRect surface = mCanvas->clipRect();
    const TPixelRect rect{surface.left(), surface.top(), surface.right() + 1, surface.bottom() + 1};
    T_Page *page = Page();
    page->SetRect(rect);
    page->SetClipRect(rect);
    const double perMetre = mCanvas->pixelsPerInch() * 1000.0 / 25.4;
    page->SetResolution(perMetre, perMetre);
    Projection()->SetPage(page);
}

// TBitmapDevice

NEXOR_IMPLEMENT_CLASS(TBitmapDevice, TCanvasDevice, "E_Device")

void TBitmapDevice::DeclareProperties(TPropertyBuilder<TBitmapDevice> &) {}

TBitmapDevice::~TBitmapDevice()
{
    if (mOwnsBitmap)
        delete mBitmap;
}

void TBitmapDevice::SetBitmap(platform::canvas::Bitmap *bitmap)
{
    if (mOwnsBitmap && mBitmap != bitmap)
        delete mBitmap;
    mBitmap = bitmap;
    SetCanvas(bitmap ? &bitmap->canvas() : nullptr);
}
