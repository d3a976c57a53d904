#pragma once

#include "platform/ui/qt/QtInteraction.h"

namespace platform::canvas {

/// The interaction service of programs that print: QtInteraction with the
/// print setup dialog (QPrintDialog, which also offers writing a PDF file)
/// and the modal print preview (QPrintPreviewDialog).
class QtPrintInteraction final : public ui::QtInteraction
{
public:
    std::optional<ui::PrintSetup> askPrintSetup(const ui::PrintSetup &current) override;
    void showPrintPreview(const QString &caption, const ui::PreviewPages &pages) override;
};

} // namespace platform::canvas
