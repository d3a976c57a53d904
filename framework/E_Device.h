#pragma once

#include "framework/E_Page.h"

#include <vector>

// The device: the target of every rendering and text output. Renderers give
// positions in world coordinates; the device turns them into pixels through
// its own page and projection. The operations that need a canvas (pens,
// brushes, fonts, pictures) belong to the graphic devices.

class TDevice : public TOwnerEntity
{
    NEXOR_CLASS(TDevice)
public:
    /// Creates the page and the projection as owned children.
    TDevice();

    /// Nil for a device without a surface (the text devices).
    [[nodiscard]] T_Page *Page() const { return static_cast<T_Page *>(mPage.Get()); }
    [[nodiscard]] TPageProjection *Projection() const
    {
        return static_cast<TPageProjection *>(mProjection.Get());
    }

    [[nodiscard]] virtual TColor GetPixelColor(double x, double y);
    virtual void SetPixelColor(TColor color, double x, double y);
    virtual void ShowDevice(bool visible) = 0;
    virtual void SetDeviceCaption(const QString &caption);
    [[nodiscard]] virtual TColor GetFontColor();
    virtual void SetFontColor(TColor color);
    virtual void ClearPage() = 0;
    /// Percent: the share of the picture underneath that shows through what follows.
    virtual void BeginTransparency(qint32 percent);
    virtual void EndTransparency();
    virtual void FillWorldRect(const TRectRecord &rect);
    virtual void FrameWorldRect(const TRectRecord &rect);
    /// Text devices: appends to the line being written.
    virtual void AppendText(const QString &text) = 0;
    /// Text devices: appends and ends the line.
    virtual void AppendLine(const QString &text) = 0;
    /// Degrees.
    virtual void SetTextAngle(double angle);
    virtual void LineToPoint(double x, double y);
    virtual void MoveToPoint(double x, double y);
    virtual void LineToPixel(qint32 x, qint32 y);
    virtual void MoveToPixel(qint32 x, qint32 y);
    virtual void DrawPolyline(TRectEntity *entity);
    virtual void DrawPolygon(TRectEntity *entity);
    virtual void DrawArea(TRectEntity *entity);
    virtual void DrawRectangle(double x1, double y1, double x2, double y2);
    virtual void TextOutAt(const QString &text, double x, double y);
    virtual void TextOutPixel(qint32 x, qint32 y, const QString &text);
    [[nodiscard]] virtual qint32 TextHeightPixels(const QString &text);
    [[nodiscard]] virtual qint32 TextWidthPixels(const QString &text);
    [[nodiscard]] virtual double TextHeightWorld(const QString &text);
    [[nodiscard]] virtual double TextWidthWorld(const QString &text);
    /// Starts one rendering (graphic devices clear the page, text files open).
    virtual void BeginDraw() = 0;
    virtual void EndDraw();
    /// Binds page and projection to the surface.
    virtual void SetupPage() = 0;

protected:
    struct TNoSurface
    {
    };
    /// For devices without a surface: no page, no projection.
    explicit TDevice(TNoSurface);

private:
    TWeakElement mPage;
    TWeakElement mProjection;
};

/// The pixel outline of one entity, ready for clipping. Its own rectangle
/// holds the clip rectangle in world coordinates.
class TBorderBuffer : public TRectangle
{
    NEXOR_CLASS(TBorderBuffer)
public:
    /// Buffers larger than this many bytes are not made: the entity is not drawn.
    static constexpr qint32 MaxBufferBytes = 2'500'000;

    TBorderBuffer() = default;

    void SetProjection(TPageProjection *projection) { mProjection = projection; }
    /// Builds the buffer from the entity's coordinate children; consecutive
    /// equal pixels are kept once; fewer than MinPointNo points leave it empty.
    void SetRectEntity(TRectEntity *entity);
    [[nodiscard]] qint32 BufferSize() const { return mBufferSize; }
    [[nodiscard]] qint32 PointNo() const { return static_cast<qint32>(mPoints.size()); }
    [[nodiscard]] qint32 MinPointNo() const { return mMinPointNo; }
    void SetMinPointNo(qint32 value) { mMinPointNo = value; }
    [[nodiscard]] const TPixelRect &PixelClip() const { return mPixelClip; }
    void SetPixelClip(const TPixelRect &rect) { mPixelClip = rect; }
    [[nodiscard]] const std::vector<TPixelPoint> &Points() const { return mPoints; }
    /// Whether the entity lies within the world clip rectangle (edges
    /// included), so that its points need no clipping.
    [[nodiscard]] bool InsideClip(TRectEntity &entity);

private:
    TWeakElement mProjection;
    std::vector<TPixelPoint> mPoints;
    qint32 mBufferSize = 0;
    qint32 mMinPointNo = 0;
    TPixelRect mPixelClip;
};
