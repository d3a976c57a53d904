#pragma once

#include "framework/devices/E_Page.h"
#include "platform/canvas/CanvasTypes.h"

#include <optional>
#include <vector>

// The device: the target of every rendering and text output. Renderers give
// positions in world coordinates; the device turns them into pixels through
// its own page and projection, clips them and draws. The base answers nil,
// 0 or nothing for every drawing call, so that a renderer may hand any
// device any element: the graphic devices (E_CanvasDevice.h) draw on a
// canvas, the text devices (E_TextDevices.h) take text lines.

class QImage;
namespace platform::canvas {
class Canvas;
}

/// Closed pixel rings in one block, for one even-odd fill: the outer ring
/// first, then the holes that were kept.
struct TPolyPolygon
{
    std::vector<TPixelPoint> Points;
    /// The point count of each ring, in order.
    std::vector<qint32> RingSizes;

    [[nodiscard]] qint64 BlockSize() const { return qint64(Points.size()) * qint64(sizeof(TPixelPoint)); }
    [[nodiscard]] qint32 RingCount() const { return static_cast<qint32>(RingSizes.size()); }
};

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

    // Pens, brushes and fonts are values: change the one GetPen gives and
    // hand it back through AssignPen. Nothing on a device without a canvas.
    [[nodiscard]] virtual std::optional<platform::canvas::Brush> GetBrush();
    [[nodiscard]] virtual std::optional<platform::canvas::Font> GetFont();
    [[nodiscard]] virtual std::optional<platform::canvas::Pen> GetPen();
    /// The canvas drawn on; nil for a device without one.
    [[nodiscard]] virtual platform::canvas::Canvas *GetDeviceHandle();
    virtual void AssignBrush(const platform::canvas::Brush &brush);
    virtual void AssignFont(const platform::canvas::Font &font);
    virtual void AssignPen(const platform::canvas::Pen &pen);
    /// The pen's width becomes the world length in horizontal pixels, at
    /// least 1; nothing without a pen.
    void SetLineWidth(double width);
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
    /// The clipped pixel rings of an area and its holes; empty when nothing
    /// of the outer ring is visible.
    [[nodiscard]] virtual TPolyPolygon BuildPolyPolygon(TRectEntity *entity);
    /// The entity's coordinate children as a line, clipped.
    virtual void DrawPolyline(TRectEntity *entity);
    /// The entity's coordinate children as a filled polygon, clipped.
    virtual void DrawPolygon(TRectEntity *entity);
    /// A polygon with the holes of the entity's "HOLES" container.
    virtual void DrawArea(TRectEntity *entity);
    virtual void DrawRectangle(double x1, double y1, double x2, double y2);
    virtual void TextOutAt(const QString &text, double x, double y);
    virtual void TextOutPixel(qint32 x, qint32 y, const QString &text);
    [[nodiscard]] virtual qint32 TextHeightPixels(const QString &text);
    [[nodiscard]] virtual qint32 TextWidthPixels(const QString &text);
    [[nodiscard]] virtual double TextHeightWorld(const QString &text);
    [[nodiscard]] virtual double TextWidthWorld(const QString &text);
    /// The picture with its top-left corner at the world point.
    virtual void DrawGraphic(const QImage &graphic, double x, double y);
    /// The picture stretched onto the world box whose top-left corner is
    /// (x, y); its part (srcX, srcY, srcWidth, srcHeight), all of it when
    /// these are 0, where the device can cut pictures (the printer).
    virtual void StretchDrawGraphic(qint32 srcX, qint32 srcY, double x, double y, double width, double height,
                                    qint32 srcWidth, qint32 srcHeight, const QImage &graphic);
    virtual void DrawGraphicAtPixel(qint32 x, qint32 y, const QImage &graphic);
    virtual void StretchGraphicAtPixel(qint32 x, qint32 y, qint32 width, qint32 height, qint32 srcX, qint32 srcY,
                                       qint32 srcWidth, qint32 srcHeight, const QImage &graphic);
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
    TBorderBuffer() = default;

    void SetProjection(TPageProjection *projection) { mProjection = projection; }
    /// Builds the buffer from the entity's coordinate children; consecutive
    /// equal pixels are kept once; fewer than MinPointNo points leave it
    /// empty. An outline whose buffer cannot be had (beyond the 32-bit
    /// BufferSize, or out of memory) is left empty and reported to the
    /// protocol (message 8) with the entity's name.
    void SetRectEntity(TRectEntity *entity);
    [[nodiscard]] qint32 BufferSize() const { return mBufferSize; }
    [[nodiscard]] qint32 PointNo() const { return static_cast<qint32>(mPoints.size()); }
    [[nodiscard]] qint32 MinPointNo() const { return mMinPointNo; }
    void SetMinPointNo(qint32 value) { mMinPointNo = value; }
    [[nodiscard]] const TPixelRect &PixelClip() const { return mPixelClip; }
    void SetPixelClip(const TPixelRect &rect) { mPixelClip = rect; }
    [[nodiscard]] const std::vector<TPixelPoint> &Points() const { return mPoints; }
    /// Hands the points over; the buffer is left empty.
    [[nodiscard]] std::vector<TPixelPoint> TakePoints()
    {
        mBufferSize = 0;
        return std::move(mPoints);
    }
    /// Whether the entity lies within the world clip rectangle (edges
    /// included), so that its points need no clipping.
    [[nodiscard]] bool InsideClip(TRectEntity &entity);
    /// Cuts the points to the pixel clip rectangle (TOrezavacPloch) unless
    /// the entity lies within the world clip rectangle; the buffer may come
    /// out empty. An entity whose rectangle is not valid says nothing of
    /// where its points lie: it is clipped.
    void Clip(TRectEntity &entity);

private:
    TWeakElement mProjection;
    std::vector<TPixelPoint> mPoints;
    qint32 mBufferSize = 0;
    qint32 mMinPointNo = 0;
    TPixelRect mPixelClip;
};
