#include "framework/E_Device.h"

#include "framework/E_ClassBuilder.h"

// TDevice

NEXOR_IMPLEMENT_CLASS(TDevice, TOwnerEntity, "E_Device")

void TDevice::DeclareProperties(TPropertyBuilder<TDevice> &) {}

TDevice::TDevice()
{
    auto *page = new T_Page();
    auto *projection = new TPageProjection();
    SetNextElement(page);
    SetNextElement(projection);
    mPage = page;
    mProjection = projection;
}

TDevice::TDevice(TNoSurface) {}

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
    mPoints.clear();
    mBufferSize = 0;
    const auto *projection = static_cast<const TPageProjection *>(mProjection.Get());
    if (!entity || !projection)
        return;
    const qint64 bytes = qint64(entity->GetCount()) * qint64(sizeof(TPixelPoint));
    if (bytes > MaxBufferBytes)
        return;
    mBufferSize = static_cast<qint32>(bytes);
    mPoints.reserve(static_cast<size_t>(entity->GetCount()));
    for (int i = 0; i < entity->GetCount(); ++i) {
        TElement *child = entity->GetElement(i);
        if (!child || !child->InheritsFrom(T2DCoordinate::StaticClass()))
            continue;
        const auto *coordinate = static_cast<const T2DCoordinate *>(child);
        const TPixelPoint point = projection->WorldToPixelPoint(coordinate->GetX(), coordinate->GetY());
        if (mPoints.empty() || !(mPoints.back() == point))
            mPoints.push_back(point);
    }
    if (mMinPointNo == 0)
        mMinPointNo = 3;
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
