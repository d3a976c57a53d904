#include "platform/canvas/Canvas.h"

#include "platform/canvas/FontFace.h"

#include <QRect>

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

} // namespace platform::canvas
