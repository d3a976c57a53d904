#pragma once

#include "framework/devices/E_Device.h"

// The graphic devices: a device that draws on a canvas it borrows (a page
// of platform/canvas, a recording in tests), and one that draws on a
// picture in memory.
//
// World points become pixels through the device's projection. Lines,
// polylines, polygons and areas are first turned about the projection's
// rotation centre when its Angle is not 0; texts, rectangles and pictures
// are not. With the page's UseClip set, single lines are clipped to the
// page's clip rectangle; outlines are always cut to it.

class QRect;
namespace platform::canvas {
class Bitmap;
}

class TCanvasDevice : public TDevice
{
    NEXOR_CLASS(TCanvasDevice)
public:
    TCanvasDevice() = default;

    /// The canvas drawn on; borrowed, so it must outlive its use here.
    [[nodiscard]] platform::canvas::Canvas *GetCanvas() const { return mCanvas; }
    /// Stores the canvas; one that is not nil sets the page up from it
    /// (SetupPage) unless KeepPage is set.
    virtual void SetCanvas(platform::canvas::Canvas *canvas);
    [[nodiscard]] bool KeepPage() const { return mKeepPage; }
    void SetKeepPage(bool value) { mKeepPage = value; }
    /// The last angle given to SetTextAngle, in degrees.
    [[nodiscard]] double TextAngle() const { return mTextAngle; }
    /// The pixel of the last point reached by LineToPoint or MoveToPoint.
    [[nodiscard]] qint32 PenX() const { return mPenX; }
    [[nodiscard]] qint32 PenY() const { return mPenY; }

    [[nodiscard]] std::optional<platform::canvas::Brush> GetBrush() override;
    [[nodiscard]] std::optional<platform::canvas::Font> GetFont() override;
    [[nodiscard]] std::optional<platform::canvas::Pen> GetPen() override;
    [[nodiscard]] platform::canvas::Canvas *GetDeviceHandle() override;
    void AssignBrush(const platform::canvas::Brush &brush) override;
    void AssignFont(const platform::canvas::Font &font) override;
    void AssignPen(const platform::canvas::Pen &pen) override;
    /// -1 where the canvas cannot be read back (a printer, a recording).
    [[nodiscard]] TColor GetPixelColor(double x, double y) override;
    void SetPixelColor(TColor color, double x, double y) override;
    void ShowDevice(bool visible) override;
    [[nodiscard]] TColor GetFontColor() override;
    void SetFontColor(TColor color) override;
    /// Fills the page's clip rectangle (with UseClip), else the canvas's
    /// surface, with the page colour; the brush stays solid in that colour.
    void ClearPage() override;
    void FillWorldRect(const TRectRecord &rect) override;
    /// A frame one pixel wide in the brush colour.
    void FrameWorldRect(const TRectRecord &rect) override;
    /// A graphic device takes no text lines.
    void AppendText(const QString &text) override;
    void AppendLine(const QString &text) override;
    /// Turns the canvas font counter-clockwise.
    void SetTextAngle(double angle) override;
    /// A line from the pen position; nothing when the pixel is the pen's.
    void LineToPoint(double x, double y) override;
    void MoveToPoint(double x, double y) override;
    void LineToPixel(qint32 x, qint32 y) override;
    void MoveToPixel(qint32 x, qint32 y) override;
    [[nodiscard]] TPolyPolygon BuildPolyPolygon(TRectEntity *entity) override;
    /// Fewer than two pixel points are not drawn.
    void DrawPolyline(TRectEntity *entity) override;
    /// Fewer than three pixel points are not drawn.
    void DrawPolygon(TRectEntity *entity) override;
    /// Without holes a polygon; holes cut away by the clip rectangle are
    /// left out; an outline cut away whole draws nothing. A failing fill
    /// beeps.
    void DrawArea(TRectEntity *entity) override;
    /// With the pen, filled with the brush.
    void DrawRectangle(double x1, double y1, double x2, double y2) override;
    /// Without background, the text's top-left corner at the point.
    void TextOutAt(const QString &text, double x, double y) override;
    void TextOutPixel(qint32 x, qint32 y, const QString &text) override;
    [[nodiscard]] qint32 TextHeightPixels(const QString &text) override;
    [[nodiscard]] qint32 TextWidthPixels(const QString &text) override;
    [[nodiscard]] double TextHeightWorld(const QString &text) override;
    [[nodiscard]] double TextWidthWorld(const QString &text) override;
    void DrawGraphic(const QImage &graphic, double x, double y) override;
    /// The whole picture onto the box: a canvas does not cut pictures.
    void StretchDrawGraphic(qint32 srcX, qint32 srcY, double x, double y, double width, double height,
                            qint32 srcWidth, qint32 srcHeight, const QImage &graphic) override;
    void DrawGraphicAtPixel(qint32 x, qint32 y, const QImage &graphic) override;
    /// The whole picture onto the box: a canvas does not cut pictures.
    void StretchGraphicAtPixel(qint32 x, qint32 y, qint32 width, qint32 height, qint32 srcX, qint32 srcY,
                               qint32 srcWidth, qint32 srcHeight, const QImage &graphic) override;
    /// Clears the page.
    void BeginDraw() override;
    /// The page becomes the canvas's surface, clip rectangle included; the
    /// resolution follows the canvas; the projection keeps its centre and
    /// scale.
    void SetupPage() override;

protected:
    /// The pixel box of a world box whose top-left corner is (x, y).
    [[nodiscard]] QRect WorldBoxToPixels(double x, double y, double width, double height) const;
    void SetPenPosition(qint32 x, qint32 y);

private:
    /// The world point turned about the rotation centre by the projection's Angle.
    [[nodiscard]] TPoint2D Rotated(double x, double y) const;
    /// The entity's pixel outline, turned and cut to the page's clip
    /// rectangle; empty below `minPointNo` points or when nothing is left.
    [[nodiscard]] std::vector<TPixelPoint> ClippedOutline(TRectEntity &entity, qint32 minPointNo);

    platform::canvas::Canvas *mCanvas = nullptr;
    bool mKeepPage = false;
    double mTextAngle = 0.0;
    qint32 mPenX = 0;
    qint32 mPenY = 0;
};

/// A canvas device on a picture in memory.
class TBitmapDevice : public TCanvasDevice
{
    NEXOR_CLASS(TBitmapDevice)
public:
    TBitmapDevice() = default;
    /// Frees the bitmap when it owns it.
    ~TBitmapDevice() override;

    [[nodiscard]] platform::canvas::Bitmap *GetBitmap() const { return mBitmap; }
    /// Frees the bitmap held when OwnsBitmap is set, takes this one and
    /// attaches its canvas (nil detaches the canvas).
    void SetBitmap(platform::canvas::Bitmap *bitmap);
    [[nodiscard]] bool OwnsBitmap() const { return mOwnsBitmap; }
    void SetOwnsBitmap(bool value) { mOwnsBitmap = value; }

private:
    platform::canvas::Bitmap *mBitmap = nullptr;
    bool mOwnsBitmap = false;
};
