#include "platform/canvas/Bitmap.h"

#include "platform/canvas/PainterCanvas.h"

#include <QImage>
#include <QPainter>

namespace platform::canvas {

namespace {

/// The canvas of a bitmap: its surface is the whole picture, and it follows
/// the picture when that is made anew.
class BitmapCanvas final : public Canvas
{
public:
    BitmapCanvas(const QImage &image, int dotsPerInch) : Canvas(dotsPerInch), mImage(image) {}
    using Canvas::setDevice;
    [[nodiscard]] QRect clipRect() override { return mImage.rect(); }

private:
    const QImage &mImage;
};

} // namespace

struct Bitmap::Data
{
    Data(QSize size, int dotsPerInch)
        : image(size, QImage::Format_RGB888)
        , dotsPerInch(dotsPerInch)
        , canvas(image, dotsPerInch)
    {
        if (image.isNull())
            return;
        image.fill(Qt::white);
        attach();
    }

    // The painter, its device and the canvas start on the picture again.
    void attach()
    {
        painter.begin(&image);
        device = std::make_unique<PainterDevice>(painter, dotsPerInch);
        canvas.setDevice(device.get());
    }

    QImage image;
    int dotsPerInch;
    QPainter painter;
    std::unique_ptr<PainterDevice> device;
    BitmapCanvas canvas;
};

Bitmap::Bitmap(QSize size, int dotsPerInch) : d(std::make_unique<Data>(size, dotsPerInch)) {}

Bitmap::~Bitmap() = default;

bool Bitmap::isNull() const
{
    return d->image.isNull();
}

int Bitmap::width() const
{
    return d->image.width();
}

int Bitmap::height() const
{
    return d->image.height();
}

Canvas &Bitmap::canvas()
{
    return d->canvas;
}

QImage &Bitmap::image()
{
    return d->image;
}

const QImage &Bitmap::image() const
{
    return d->image;
}

void Bitmap::setHeight(int height)
{
    if (isNull() || height == d->image.height() || height <= 0)
        return;
    d->canvas.setDevice(nullptr);
    d->device.reset();
    d->painter.end();
    d->image = d->image.copy(0, 0, d->image.width(), height);
    d->attach();
}

} // namespace platform::canvas
