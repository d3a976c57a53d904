#include "platform/canvas/PainterCanvas.h"

#include "platform/canvas/FontFace.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform::canvas {

PainterDevice::PainterDevice(QPainter &painter, int dotsPerInch)
    : mPainter(painter)
    , mDotsPerInch(dotsPerInch)
{
}

void PainterDevice::useTextColor(Color color)
{
    if (mPenUse == PenUse::Text && mTextColor == color)
        return;
    mPainter.setPen(toQColor(color));
    mPenUse = PenUse::Text;
    mTextColor = color;
}

void PainterDevice::useLinePen(const Pen &pen)
{
    if (mPenUse == PenUse::Line && mLinePen == pen)
        return;
    mPenUse = PenUse::Line;
    mLinePen = pen;
    if (pen.style == PenStyle::Clear) {
        mPainter.setPen(Qt::NoPen);
        return;
    }
    const int width = std::max(1, pen.width);
    QPen qtPen(toQColor(pen.color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (pen.style == PenStyle::Dot && width == 1) {
        // Dots of 1/96 inch, so that they stay visible at printer resolution.
        const qreal dot = std::max(1.0, mDotsPerInch / 96.0);
        qtPen.setCapStyle(Qt::FlatCap);
        qtPen.setDashPattern({dot, dot});
    }
    mPainter.setPen(qtPen);
}

void PainterDevice::text(QPoint at, const QString &text, const Font &font, const FontFace &face,
                         const Brush &brush)
{
    if (face.serial() != mFaceSerial) {
        mPainter.setFont(face.qfont());
        mFaceSerial = face.serial();
    }
    useTextColor(font.color);
    const bool opaque = brush.style == BrushStyle::Solid;
    if (font.angle == 0) {
        if (opaque)
            mPainter.fillRect(QRect(at, QSize(face.width(text), face.height())), toQColor(brush.color));
        mPainter.drawText(QPoint(at.x(), at.y() + face.ascent()), text);
        return;
    }
    mPainter.save();
    mPainter.translate(at);
    mPainter.rotate(-font.angle / 10.0);
    if (opaque)
        mPainter.fillRect(QRect(0, 0, face.width(text), face.height()), toQColor(brush.color));
    mPainter.drawText(QPoint(0, face.ascent()), text);
    mPainter.restore();
}

void PainterDevice::line(QPoint from, QPoint to, const Pen &pen)
{
    useLinePen(pen);
    mPainter.drawLine(from, to);
}

void PainterDevice::polyline(const QList<QPoint> &points, const Pen &pen)
{
    useLinePen(pen);
    mPainter.drawPolyline(points.constData(), int(points.size()));
}

void PainterDevice::rectangle(const QRect &rect, const Pen &pen, const Brush &brush)
{
    useLinePen(pen);
    mPainter.setBrush(brush.style == BrushStyle::Solid ? QBrush(toQColor(brush.color)) : QBrush());
    // A stroked rectangle grows by the pen; keep the outline inside (x2, y2).
    mPainter.drawRect(rect.normalized().adjusted(0, 0, -1, -1));
    mPainter.setBrush(QBrush());
}

void PainterDevice::fillRect(const QRect &rect, const Brush &brush)
{
    if (brush.style == BrushStyle::Solid)
        mPainter.fillRect(rect.normalized(), toQColor(brush.color));
}

void PainterDevice::polygons(const QList<QPoint> &points, const QList<int> &counts, const Pen &pen,
                             const Brush &brush)
{
    useLinePen(pen);
    mPainter.setBrush(brush.style == BrushStyle::Solid ? QBrush(toQColor(brush.color)) : QBrush());
    if (counts.size() == 1) {
        mPainter.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    } else {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        qsizetype first = 0;
        for (const int count : counts) {
            path.addPolygon(QPolygonF(QPolygon(points.mid(first, count))));
            path.closeSubpath();
            first += count;
        }
        mPainter.drawPath(path);
    }
    mPainter.setBrush(QBrush());
}

void PainterDevice::image(const QRect &target, const QImage &image, const QRect &source)
{
    mPainter.drawImage(target, image, source);
}

void PainterDevice::setPixel(QPoint at, Color color)
{
    mPainter.fillRect(QRect(at, QSize(1, 1)), toQColor(color));
}

std::optional<Color> PainterDevice::pixel(QPoint at) const
{
    const QPaintDevice *device = mPainter.device();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const auto *picture = static_cast<const QImage *>(device);
    if (!picture->valid(at))
        return std::nullopt;
    const QRgb rgb = picture->pixel(at);
    return Color(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

void PainterDevice::forgetPainterState()
{
    mFaceSerial = 0;
    mPenUse = PenUse::None;
}

PainterCanvas::PainterCanvas(QPainter &painter, int dotsPerInch)
    : Canvas(dotsPerInch, &mDevice)
    , mPainter(painter)
    , mDevice(painter, dotsPerInch)
{
}

QRect PainterCanvas::clipRect()
{
    if (mPainter.hasClipping())
        return mPainter.clipBoundingRect().toAlignedRect();
    const QPaintDevice *device = mPainter.device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

} // namespace platform::canvas
