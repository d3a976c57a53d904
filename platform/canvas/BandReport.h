#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace platform::canvas {

class Canvas;
class RecordingCanvas;
class ReportRow;
class ReportRows;

// The banded report engine: a report is data (bands of items at millimetre
// positions), laid out over rows read once from a table, page by page, on
// any canvas whose surface is the whole sheet. It stands in for the designed
// reports' engine: title, column header on every page, groups with header
// and footer keyed by a function of the row, detail, summary and page
// footer; labels, fields and sums with the masks "0.00" and "0."; bands
// switched and resized between runs.

enum class ItemAlign : quint8 { Left, Center, Right };

/// One thing a band prints.
struct ReportItem
{
    enum class Kind : quint8 {
        /// The text.
        Label,
        /// The value of a field of the current row.
        Field,
        /// The sum of a field over the rows of the band's scope: its group
        /// (a group footer), its page (the page footer) or the whole report
        /// (the summary). NULLs add nothing.
        Sum,
        /// Sum(field) / Sum(divisor) × 100 over the scope; nothing when the
        /// divisor's sum is 0.
        SumRatio,
    };

    Kind kind = Kind::Label;
    /// The label's text; the field of a field or sum.
    QString text;
    /// The field whose sum divides (SumRatio).
    QString divisor;
    /// Millimetres from the left margin to the left edge of the item's box.
    double left = 0;
    /// The box's width in millimetres, within which the text is aligned; 0
    /// sizes the box to the text, which then starts at `left` whatever the
    /// alignment.
    double width = 0;
    /// Millimetres from the top of the band to the top of the text.
    double top = 1;
    ItemAlign align = ItemAlign::Left;
    /// "0.00" two decimals, "0." a whole number; empty: as the value is. A
    /// mask applies to numbers only, a text prints as it is.
    QString mask;
    /// The report's font when none.
    std::optional<Font> font;
    /// The name that run-time changes find the item by ("QRLabel1").
    QString name;
    /// The text broken at blanks into lines of the box's width, one under
    /// the other; the band grows to hold them (an item with a width only).
    bool wordWrap = false;

    [[nodiscard]] ReportItem named(QString itemName) const;
    [[nodiscard]] ReportItem withFont(const Font &itemFont) const;
    [[nodiscard]] ReportItem at(double itemTop) const;
    [[nodiscard]] ReportItem wide(double itemWidth) const;
    [[nodiscard]] ReportItem wrapped() const;
};

[[nodiscard]] ReportItem textItem(QString text, double left, ItemAlign align);
[[nodiscard]] ReportItem fieldItem(QString field, double left, ItemAlign align, QString mask = {});
[[nodiscard]] ReportItem sumItem(QString field, double left, ItemAlign align, QString mask = {});
[[nodiscard]] ReportItem sumRatioItem(QString field, QString divisor, double left, ItemAlign align,
                                      QString mask = {});

/// A horizontal strip of the page. A band of height 0 prints nothing and
/// takes no room; so does a disabled one. A band with wrapped items is as
/// high as the tallest of them when that is more than its height.
struct ReportBand
{
    /// Millimetres.
    double height = 0;
    bool enabled = true;
    /// A new page starts before the band unless it is the first thing on
    /// its page.
    bool forceNewPage = false;
    QList<ReportItem> items;
    /// Rules from the band's top to its bottom, at millimetres from the left
    /// margin, in the report's rule width.
    QList<double> verticalRules;
    /// Dotted lines one unit wide at millimetres from the band's top, from the
    /// band's first vertical rule to its last (across the page without rules).
    QList<double> dottedRules;
};

/// A group: its rows share the key; the header prints before its first row,
/// the footer (with sums over the group) after its last.
struct ReportGroup
{
    std::function<QVariant(const ReportRow &)> key;
    ReportBand header;
    ReportBand footer;
};

struct ReportPage
{
    /// The sheet, portrait.
    QSizeF paperMm{210, 297};
    bool landscape = false;
    QMarginsF marginsMm{10, 10, 10, 10};
    /// Printed on both sides of the sheet.
    bool duplex = false;

    /// The sheet as it lies.
    [[nodiscard]] QSizeF sheetMm() const { return landscape ? paperMm.transposed() : paperMm; }
};

/// A banded report. Its bands and items are plain data that a program may
/// change between runs (captions, switches, heights, positions).
class BandReport
{
public:
    BandReport();
    ~BandReport();

    ReportPage page;
    /// The font of items that name none.
    Font font{QStringLiteral("Arial CE"), 10};
    /// The width of vertical rules, millimetres.
    double ruleWidth = 0.8;

    /// Printed once, at the top of the first page.
    ReportBand title;
    /// Printed at the top of every page (after the title on the first).
    ReportBand columnHeader;
    /// Outermost first.
    QList<ReportGroup> groups;
    ReportBand detail;
    /// Printed after the last row.
    ReportBand summary;
    /// Printed at the bottom of every page that has rows, with sums over the
    /// rows of the page.
    ReportBand pageFooter;

    /// The item of that name in any band; nullptr when there is none.
    [[nodiscard]] ReportItem *item(QStringView name);
    /// Sets the text of the named item; std::logic_error when there is none.
    void setText(QStringView name, const QString &text);
    /// Moves every item and rule of every band right by `mm`.
    void moveRight(double mm);

    /// Lays the report out over the rows on `canvas`, whose surface is the
    /// whole sheet; `newPage` ends a page and starts the next. Without rows
    /// the title and column header alone are printed. Returns the pages.
    int print(Canvas &canvas, const ReportRows &rows, const std::function<void()> &newPage) const;
    /// The pages recorded at `dotsPerInch`, one sheet each (for a preview).
    [[nodiscard]] std::unique_ptr<RecordingCanvas> record(const ReportRows &rows, int dotsPerInch) const;

private:
    [[nodiscard]] QList<ReportBand *> bands();
};

/// The value as an item with that mask shows it: numbers with a decimal
/// comma (halves away from zero), dates "d.M.yyyy", NULL as nothing.
[[nodiscard]] QString formatReportValue(const QVariant &value, const QString &mask);

} // namespace platform::canvas
