#pragma once

#include "platform/canvas/Canvas.h"

#include <QRect>
#include <QStringList>

#include <vector>

namespace platform::canvas {

/// A device that keeps what is drawn, page by page: as a readable log for
/// tests (golden logs) and as calls it can draw again on another canvas (the
/// print preview). Log lines, each state line written before the first call
/// that uses it on a page:
///
///     font "Arial CE" 10 bold $00000000 turned 90
///     brush $0000FFFF            (or: brush clear)
///     pen 3 solid $00000000      (or: pen 1 dot ..., pen clear)
///     text 120,340 "Oddělení"
///     line 0,0 100,0
///     polyline 0,0 100,0 100,50
///     rectangle 10,10 50,50      (the second corner just outside, as given)
///     fill 10,10 50,50
///     polygon 0,0 10,0 10,10 | 2,2 4,2 4,4    (rings after the first are holes)
///     image 10,20 110,70 of 100x50 from 0,0 50,50   (target, picture size, part drawn)
///     pixel 5,5 $000000FF
/// A picture is kept as a copy of the part drawn.
class RecordingDevice final : public CanvasDevice
{
public:
    /// The page extent in device units and the resolution of the canvas
    /// that draws (a preview shows the pages at this size).
    RecordingDevice(QSize pageSize, int dotsPerInch);
    ~RecordingDevice() override;

    /// Starts the next page.
    void newPage();
    [[nodiscard]] int pageCount() const { return int(mPages.size()); }
    [[nodiscard]] QSize pageSize() const { return mPageSize; }
    [[nodiscard]] int dotsPerInch() const { return mDotsPerInch; }

    /// The log of one page (from 0).
    [[nodiscard]] QStringList pageLog(int page) const;
    /// Every page, each after a line "page <n>".
    [[nodiscard]] QString log() const;
    /// The texts written on a page, in order.
    [[nodiscard]] QStringList texts(int page) const;
    /// Draws a page again on `canvas`, whose state it changes.
    void replay(int page, Canvas &canvas) const;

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
    /// A recording cannot be read back: always nothing.
    [[nodiscard]] std::optional<Color> pixel(QPoint at) const override;

private:
    enum class Kind : quint8;
    struct Call;
    Call &add(Kind kind);

    QSize mPageSize;
    int mDotsPerInch;
    std::vector<std::vector<Call>> mPages;
};

/// A canvas that records (RecordingDevice) instead of drawing.
class RecordingCanvas final : public Canvas
{
public:
    RecordingCanvas(QSize pageSize, int dotsPerInch);

    [[nodiscard]] RecordingDevice &recording() { return mDevice; }
    [[nodiscard]] const RecordingDevice &recording() const { return mDevice; }
    void newPage() { mDevice.newPage(); }
    [[nodiscard]] QString log() const { return mDevice.log(); }
    /// The recorded page.
    [[nodiscard]] QRect clipRect() override { return QRect(QPoint(), mDevice.pageSize()); }

private:
    RecordingDevice mDevice;
};

} // namespace platform::canvas
