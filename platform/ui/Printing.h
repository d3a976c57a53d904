#pragma once

#include <QSizeF>
#include <QString>

class QPainter;
class QRectF;

namespace platform::ui {

/// The settings a printer prints with (what the print setup dialog edits):
/// a plain value, so that the application's printer and the print program's
/// own printer each keep their own copy.
struct PrintSetup
{
    /// The printer's name as the printer list gives it.
    QString printerName;
    /// When not empty, jobs are written to this PDF file instead of a printer.
    QString outputFile;
    bool landscape = false;
    /// The sheet in millimetres, portrait (A4 by default).
    QSizeF paperSizeMm{210.0, 297.0};
    int copies = 1;
    bool duplex = false;

    friend bool operator==(const PrintSetup &, const PrintSetup &) = default;
};

/// Pages a print preview shows, each painted when the preview needs it.
class PreviewPages
{
public:
    virtual ~PreviewPages() = default;
    [[nodiscard]] virtual int pageCount() const = 0;
    /// The size of one sheet in millimetres, as it lies (width across).
    [[nodiscard]] virtual QSizeF pageSizeMm() const = 0;
    /// Paints page `index` (from 0) scaled onto `sheet`, a rectangle in the
    /// painter's coordinates.
    virtual void paintPage(int index, QPainter &painter, const QRectF &sheet) const = 0;
    /// Whether printing from the preview asks for both sides of the sheet.
    [[nodiscard]] virtual bool duplex() const { return false; }
};

} // namespace platform::ui
