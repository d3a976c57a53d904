#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSize>

#include <memory>
#include <optional>

class QImage;
class QRect;

namespace platform::canvas {

class FontFace;

/// What a canvas draws on: a painter, a recording. Each call carries the
/// state it draws with; coordinates are device units.
class CanvasDevice
{
public:
    virtual ~CanvasDevice() = default;
    /// One line of text whose cell has its top-left corner at `at`, turned by
    /// the font's angle about that corner; a solid brush is painted behind the
    /// cell first.
    virtual void text(QPoint at, const QString &text, const Font &font, const FontFace &face,
                      const Brush &brush) = 0;
    virtual void line(QPoint from, QPoint to, const Pen &pen) = 0;
    virtual void polyline(const QList<QPoint> &points, const Pen &pen) = 0;
    /// `rect` reaches to, not including, its right and bottom coordinates.
    virtual void rectangle(const QRect &rect, const Pen &pen, const Brush &brush) = 0;
    virtual void fillRect(const QRect &rect, const Brush &brush) = 0;
    /// Closed rings outlined with the pen and filled with the brush, even-odd
    /// (a ring inside another is a hole); `counts` holds the points of each
    /// ring in turn, every count at least 2 and their sum the point count.
    virtual void polygons(const QList<QPoint> &points, const QList<int> &counts, const Pen &pen,
                          const Brush &brush) = 0;
    /// The part `source` of the picture stretched onto `target`.
    virtual void image(const QRect &target, const QImage &image, const QRect &source) = 0;
    virtual void setPixel(QPoint at, Color color) = 0;
    /// The colour of a pixel; nothing where the surface cannot be read back
    /// (a printer, a recording) or outside it.
    [[nodiscard]] virtual std::optional<Color> pixel(QPoint at) const = 0;
};

/// The page canvas the layouts draw on, in device units with y growing
/// downwards: text placed by the top-left corner of its cell, text extents,
/// lines from a pen position, polylines, rectangles and fills, a pen whose
/// width is in device units, a brush painted behind text, and a font given in
/// points that can be turned.
///
/// The canvas keeps the drawing state and measures text itself (at its
/// resolution, with the font faces it caches); the drawing goes to its
/// device. A canvas without a device only measures: layouts run over it to
/// count pages they do not output.
class Canvas
{
public:
    explicit Canvas(int dotsPerInch, CanvasDevice *device = nullptr);
    virtual ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    /// The resolution at which font sizes in points become pixels.
    [[nodiscard]] int pixelsPerInch() const { return mDotsPerInch; }

    [[nodiscard]] const Font &font() const { return mFont; }
    /// The whole font, its angle included.
    void setFont(const Font &font);
    /// Setting the name, size or style (even to the same value) gives an
    /// unturned font again, as on the original platform: layouts turn the font
    /// after setting these, and set them again to write horizontally.
    void setFontName(const QString &name);
    void setFontSize(int points);
    void setFontStyle(FontStyles style);
    void setFontColor(Color color);
    /// Turns the current font counter-clockwise by tenths of a degree.
    void setFontAngle(int tenths);
    /// The font's em height in pixels at this canvas's resolution.
    [[nodiscard]] int fontPixelHeight() const;

    [[nodiscard]] const Pen &pen() const { return mPen; }
    void setPen(const Pen &pen) { mPen = pen; }
    void setPenColor(Color color) { mPen.color = color; }
    void setPenWidth(int width) { mPen.width = width; }
    void setPenStyle(PenStyle style) { mPen.style = style; }

    [[nodiscard]] const Brush &brush() const { return mBrush; }
    void setBrush(const Brush &brush) { mBrush = brush; }
    /// Also makes the brush solid.
    void setBrushColor(Color color) { mBrush = Brush{color, BrushStyle::Solid}; }
    void setBrushStyle(BrushStyle style) { mBrush.style = style; }

    /// Writes one line of text; (x, y) is the top-left corner of the text
    /// cell, so the baseline lies at y + ascent.
    void textOut(int x, int y, const QString &text);
    /// The extent of the text in the current font, unturned.
    [[nodiscard]] int textWidth(const QString &text) const;
    /// The length of the longest start of the text that is at most `width` wide.
    [[nodiscard]] qsizetype textFitLength(QStringView text, int width) const;
    /// The height of the text cell (the same for every text of a font).
    [[nodiscard]] int textHeight(const QString &text) const;
    [[nodiscard]] QSize textExtent(const QString &text) const;

    void moveTo(int x, int y);
    /// A line with the pen from the pen position, which then moves to (x, y).
    void lineTo(int x, int y);
    [[nodiscard]] QPoint penPos() const { return mPenPos; }
    /// Connected lines through the points; the pen position stays.
    void polyline(const QList<QPoint> &points);
    /// Outlined with the pen and filled with the brush; (x2, y2) lies just
    /// outside, as on the original platform.
    void rectangle(int x1, int y1, int x2, int y2);
    /// Filled with the brush, no outline; (x2, y2) lies just outside.
    void fillRect(int x1, int y1, int x2, int y2);
    /// A frame one unit wide in the brush colour along the inside of the
    /// rectangle; (x2, y2) lies just outside.
    void frameRect(int x1, int y1, int x2, int y2);
    /// Closed outline through the points with the pen, filled with the brush.
    void polygon(const QList<QPoint> &points);
    /// Several closed rings in one fill, even-odd, so that rings inside the
    /// first are holes; `counts` gives the points of each ring in turn. False,
    /// and nothing drawn, when a ring has fewer than two points or the counts
    /// do not add up to the points.
    bool polyPolygon(const QList<QPoint> &points, const QList<int> &counts);
    /// The picture at its own size, its top-left corner at (x, y).
    void drawImage(int x, int y, const QImage &image);
    /// The part `source` of the picture (all of it when `source` is null)
    /// stretched onto `target`.
    void stretchImage(const QRect &target, const QImage &image, const QRect &source);
    void setPixel(int x, int y, Color color);
    /// The colour of a pixel; nothing where the canvas cannot be read back (a
    /// printer, a recording, a measuring canvas) or outside its surface.
    [[nodiscard]] std::optional<Color> pixel(int x, int y) const;

    /// The surface the canvas draws on, in device units (a page, a picture);
    /// empty for a canvas that only measures.
    [[nodiscard]] virtual QRect clipRect();

protected:
    /// Where drawing goes: the device, none for a measuring canvas. A
    /// printer's canvas refuses drawing outside a job here.
    [[nodiscard]] virtual CanvasDevice *drawingDevice() { return mDevice; }
    void setDevice(CanvasDevice *device) { mDevice = device; }

private:
    struct FaceKey
    {
        QString name;
        int size;
        int style;
        friend bool operator==(const FaceKey &, const FaceKey &) = default;
        friend size_t qHash(const FaceKey &key, size_t seed) { return qHashMulti(seed, key.name, key.size, key.style); }
    };
    [[nodiscard]] const FontFace &face() const;
    void fontChanged();

    int mDotsPerInch;
    CanvasDevice *mDevice;
    Font mFont;
    Pen mPen;
    Brush mBrush;
    QPoint mPenPos;
    mutable QHash<FaceKey, std::shared_ptr<FontFace>> mFaces;
    mutable const FontFace *mFace = nullptr;
};

/// A canvas that only measures (layout passes whose pages are not output).
class MeasuringCanvas final : public Canvas
{
public:
    explicit MeasuringCanvas(int dotsPerInch) : Canvas(dotsPerInch) {}
};

} // namespace platform::canvas
