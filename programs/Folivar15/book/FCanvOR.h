#pragma once

#include <memory>

// The preview picture of a stand of either book.

namespace platform::canvas {
class Canvas;
class RecordingCanvas;
} // namespace platform::canvas

/// The preview of a stand ("FCanvOR"): a picture as large as the page the
/// book is laid out on, shown in the print preview.
class TFCanvOR
{
public:
    /// A picture of the page size in device units at the screen's resolution.
    TFCanvOR(int sirka, int vyska, int dotsPerInch);
    ~TFCanvOR();
    TFCanvOR(const TFCanvOR &) = delete;
    TFCanvOR &operator=(const TFCanvOR &) = delete;

    /// The canvas of the picture, for the page printer.
    [[nodiscard]] platform::canvas::Canvas &Platno();
    [[nodiscard]] const platform::canvas::RecordingCanvas &Obrazek() const { return *mObrazek; }
    /// Shows the picture and returns when the preview is closed.
    void ZobrazModalne() const;

private:
    std::unique_ptr<platform::canvas::RecordingCanvas> mObrazek;
};
