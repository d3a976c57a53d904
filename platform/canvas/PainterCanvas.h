#pragma once

#include "platform/canvas/Canvas.h"

class QPainter;

namespace platform::canvas {

/// Draws on a QPainter (a printer, a PDF writer, a picture). It sets font,
/// pen and brush on the painter only when they change, so that a layout
/// costs no more than the same calls made on the painter directly.
class PainterDevice final : public CanvasDevice
{
public:
    /// `dotsPerInch` of the painter's device sets the length of the dots of
    /// dotted pens.
    PainterDevice(QPainter &painter, int dotsPerInch);

    void text(QPoint at, const QString &text, const Font &font, const FontFace &face,
              const Brush &brush) override;
    void line(QPoint from, QPoint to, const Pen &pen) override;
    void polyline(const QList<QPoint> &points, const Pen &pen) override;
    void rectangle(const QRect &rect, const Pen &pen, const Brush &brush) override;
    void fillRect(const QRect &rect, const Brush &brush) override;
    void polygons(const QList<QPoint> &points, const QList<int> &counts, const Pen &pen,
                  const Brush &brush) override;
    void image(const QRect &target, const QImage &image, const QRect &source) override;
    void setPixel(QPoint at, Color color) override;
    /// Read back from a picture (QImage); nothing on other surfaces.
    [[nodiscard]] std::optional<Color> pixel(QPoint at) const override;

    /// Someone else drew with the painter since: font, pen and brush are set
    /// again before the next call.
    void forgetPainterState();

private:
    void useTextColor(Color color);
    void useLinePen(const Pen &pen);

    QPainter &mPainter;
    int mDotsPerInch;
    quint64 mFaceSerial = 0;
    // What the painter's pen was last set to: a text colour or a line pen.
    enum class PenUse { None, Text, Line } mPenUse = PenUse::None;
    Color mTextColor = clBlack;
    Pen mLinePen;
};

/// A canvas over a painter.
class PainterCanvas final : public Canvas
{
public:
    PainterCanvas(QPainter &painter, int dotsPerInch);

    /// The painter's clip, else its whole device.
    [[nodiscard]] QRect clipRect() override;
    /// To call when other code drew with the painter between two calls (a
    /// widget that paints its frame between the cells drawn here).
    void painterStateChanged() { mDevice.forgetPainterState(); }

private:
    QPainter &mPainter;
    PainterDevice mDevice;
};

} // namespace platform::canvas
