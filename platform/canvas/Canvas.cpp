#include "platform/canvas/Canvas.h"

#include "platform/canvas/FontFace.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <numeric>

namespace platform::canvas {

Canvas::Canvas(int dotsPerInch, CanvasDevice *device) : mDotsPerInch(dotsPerInch), mDevice(device) {}

Canvas::~Canvas() = default;

void Canvas::fontChanged()
{
    mFace = nullptr;
    mFont.angle = 0;
}

void Canvas::setFont(const Font &font)
{
    if (font.name != mFont.name || font.size != mFont.size || font.style != mFont.style)
        mFace = nullptr;
    mFont = font;
}

void Canvas::setFontName(const QString &name)
{
    mFont.name = name;
    fontChanged();
}

void Canvas::setFontSize(int points)
{
    mFont.size = points;
    fontChanged();
}

void Canvas::setFontStyle(FontStyles style)
{
    mFont.style = style;
    fontChanged();
}

void Canvas::setFontColor(Color color)
{
    mFont.color = color;
}

void Canvas::setFontAngle(int tenths)
{
    mFont.angle = tenths;
}

const FontFace &Canvas::face() const
{
    if (!mFace) {
        const FaceKey key{mFont.name, mFont.size, int(mFont.style)};
        auto &slot = mFaces[key];
        if (!slot)
            slot = std::make_shared<FontFace>(mFont, mDotsPerInch);
        mFace = slot.get();
    }
    return *mFace;
}

int Canvas::fontPixelHeight() const
{
    return face().pixelSize();
}

void Canvas::textOut(int x, int y, const QString &text)
{
    if (CanvasDevice *device = drawingDevice())
        device->text(QPoint(x, y), text, mFont, face(), mBrush);
}

int Canvas::textWidth(const QString &text) const
{
    return face().width(text);
}

qsizetype Canvas::textFitLength(QStringView text, int width) const
{
    return face().fittingLength(text, width);
}

int Canvas::textHeight(const QString &) const
{
    return face().height();
}

QSize Canvas::textExtent(const QString &text) const
{
    return QSize(textWidth(text), textHeight(text));
}

void Canvas::moveTo(int x, int y)
{
    (void)drawingDevice();
    mPenPos = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    CanvasDevice *device = drawingDevice();
    const QPoint from = mPenPos;
    mPenPos = QPoint(x, y);
    if (device)
        device->line(from, mPenPos, mPen);
}

void Canvas::polyline(const QList<QPoint> &points)
{
    if (CanvasDevice *device = drawingDevice())
        device->polyline(points, mPen);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (CanvasDevice *device = drawingDevice())
        device->rectangle(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), mPen, mBrush);
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (CanvasDevice *device = drawingDevice())
        device->fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), mBrush);
}

void Canvas::frameRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    fillRect(x1, y1, x2, y1 + 1);
    fillRect(x1, y2 - 1, x2, y2);
    fillRect(x1, y1, x1 + 1, y2);
    fillRect(x2 - 1, y1, x2, y2);
}

void Canvas::polygon(const QList<QPoint> &points)
{
    if (points.size() < 2)
        return;
    if (CanvasDevice *device = drawingDevice())
        device->polygons(points, {int(points.size())}, mPen, mBrush);
}

bool Canvas::polyPolygon(const QList<QPoint> &points, const QList<int> &counts)
{
    const bool rings = std::all_of(counts.begin(), counts.end(), [](int count) { return count >= 2; });
    if (counts.isEmpty() || !rings
        || std::accumulate(counts.begin(), counts.end(), qsizetype(0)) != points.size())
        return false;
    if (CanvasDevice *device = drawingDevice())
        device->polygons(points, counts, mPen, mBrush);
    return true;
}

void Canvas::drawImage(int x, int y, const QImage &image)
{
    stretchImage(QRect(QPoint(x, y), image.size()), image, QRect());
}

void Canvas::stretchImage(const QRect &target, const QImage &image, const QRect &source)
{
    if (CanvasDevice *device = drawingDevice())
        device->image(target, image, source.isNull() ? image.rect() : source);
}

void Canvas::setPixel(int x, int y, Color color)
{
    if (CanvasDevice *device = drawingDevice())
        device->setPixel(QPoint(x, y), color);
}

std::optional<Color> Canvas::pixel(int x, int y) const
{
    return mDevice ? mDevice->pixel(QPoint(x, y)) : std::nullopt;
}

QRect Canvas::clipRect()
{
    return {};
}

} // namespace platform::canvas
