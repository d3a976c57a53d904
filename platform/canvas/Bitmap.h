#pragma once

#include <memory>

class QImage;
class QSize;

namespace platform::canvas {

class Canvas;

/// A 24-bit picture in memory (three bytes a pixel, red first) with a canvas
/// that draws on it: the bitmaps and tiles of the drawing devices. The
/// canvas draws straight into the pixels, so `image()` shows what is drawn
/// at once and changes made to its bytes are drawn over by later calls.
/// Keep no copies of `image()` while drawing goes on: a shared picture would
/// be copied on the next write and the canvas would draw into the old one.
class Bitmap final
{
public:
    /// White; null (`isNull`) when the memory for it cannot be had or the
    /// size is empty. `dotsPerInch` sets the size of the canvas fonts.
    Bitmap(QSize size, int dotsPerInch);
    ~Bitmap();
    Bitmap(const Bitmap &) = delete;
    Bitmap &operator=(const Bitmap &) = delete;

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    /// Draws on the picture; a null bitmap's canvas only measures.
    [[nodiscard]] Canvas &canvas();
    [[nodiscard]] QImage &image();
    [[nodiscard]] const QImage &image() const;
    /// Keeps the top rows (a shorter last strip); the canvas keeps its font,
    /// pen and brush.
    void setHeight(int height);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace platform::canvas
