#pragma once

#include "framework/elements/ElementsHandles.h"
#include "platform/canvas/CanvasTypes.h"

#include <QTableView>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::canvas {
class Canvas;
class MeasuringCanvas;
class PainterCanvas;
} // namespace platform::canvas

class QLineEdit;
class TElement;

/// The string grid under the data-entry grids: a table of cell texts whose
/// row 0 is the header above the scrolled rows while it is fixed, an element
/// as the object of any cell, and an in-place editor. The grids that stand on
/// it check typing, keys, cell changes and leaving through its hooks, which
/// run as on the original platform:
/// - every change of the editor's text goes through SetEditText, which stores
///   the text in the cell or refuses it (the cell keeps its text);
/// - every key goes through KeyDown, and a character key through KeyPress,
///   which may swallow or change it before the editor sees it;
/// - a move of the current cell asks SelectCell first;
/// - DoEnter and DoExit run when the focus comes from or goes to another
///   control (not when the window is deactivated).
/// Cells draw through the page canvas (DrawCell), so that tests can record
/// them. Indexes are (column, row) from 0.
class TStringGrid : public QTableView
{
public:
    explicit TStringGrid(QWidget *owner);
    ~TStringGrid() override;

    [[nodiscard]] int ColCount() const { return mColCount; }
    void SetColCount(int count);
    [[nodiscard]] int RowCount() const { return int(mRows.size()); }
    void SetRowCount(int count);
    /// 1: row 0 is the header row; 0: every row is a scrolled row.
    [[nodiscard]] int FixedRows() const { return mFixedRows; }
    void SetFixedRows(int count);
    /// Empty outside the grid.
    [[nodiscard]] QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);
    /// The element kept with the cell; nil when none or freed since.
    [[nodiscard]] TElement *Objects(int col, int row) const;
    void SetObjects(int col, int row, TElement *element);

    [[nodiscard]] int Col() const { return mCol; }
    [[nodiscard]] int Row() const { return mRow; }
    void SetCol(int col) { FocusCell(col, mRow); }
    void SetRow(int row) { FocusCell(mCol, row); }
    /// Makes the cell current when SelectCell allows it. A row outside the
    /// scrolled rows is brought into them; a column outside the grid throws
    /// std::out_of_range ("Grid index out of range").
    void FocusCell(int col, int row);
    /// Whether the current cell is a scrolled cell (the grid has such rows).
    [[nodiscard]] bool HasCurrentCell() const;

    [[nodiscard]] int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    /// Row 0 of a grid with a fixed row is the header's height.
    [[nodiscard]] int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    [[nodiscard]] int DefaultRowHeight() const { return mDefaultRowHeight; }
    /// Every scrolled row takes the height.
    void SetDefaultRowHeight(int height);
    /// The first scrolled row shown.
    [[nodiscard]] int TopRow() const;
    void SetTopRow(int row);
    /// How many scrolled rows are shown whole.
    [[nodiscard]] int VisibleRowCount() const;

    /// The grid font: cells and the editor.
    [[nodiscard]] const platform::canvas::Font &GridFont() const { return mFont; }
    void SetGridFont(const platform::canvas::Font &font);

    [[nodiscard]] bool Editing() const { return mEditing; }
    /// Switching editing off hides the editor.
    void SetEditing(bool on);
    [[nodiscard]] bool AlwaysShowEditor() const { return mAlwaysShowEditor; }
    void SetAlwaysShowEditor(bool on);
    /// Whether the editor is shown over the current cell.
    [[nodiscard]] bool EditorMode() const;
    /// The in-place editor; hidden while not in use.
    [[nodiscard]] QLineEdit *InplaceEditor() const { return mEditor; }
    void ShowEditor();
    void HideEditor();

    /// Whether the grid or its editor holds its window's focus: the form's
    /// active control.
    [[nodiscard]] bool IsActiveControl() const;
    /// Runs the grid's exit handling directly, so that a cell still being
    /// edited reaches its element.
    void VyvolejDoExit() { DoExit(); }
    /// The resolution that canvas fonts take on the screen.
    [[nodiscard]] int PixelsPerInch() const;

    /// The owner window's handlers, run after the grid's own handling: the
    /// focus came in from another control or left to one, a key (set it to 0
    /// to swallow it), a move of the current cell (clear `povolit` to keep
    /// the cell), a double click on the cell (col, row), -1 outside cells.
    /// Each runs as a copy, so that a handler may detach itself while it
    /// works (TOdpojenaUdalost) and not run again meanwhile.
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(int &key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(int col, int row, bool &povolit)> OnSelectCell;
    std::function<void(int col, int row)> OnDblClick;

    /// Draws one cell on a canvas, `rect` being the cell in the canvas's
    /// coordinates. The base writes the text on white.
    virtual void DrawCell(platform::canvas::Canvas &canvas, int col, int row, const QRect &rect);

protected:
    /// Asked before the current cell moves to (col, row); false keeps it.
    virtual bool SelectCell(int col, int row);
    /// The editor's text changed; the base stores it in the cell.
    virtual void SetEditText(int col, int row, const QString &text);
    /// The text the editor starts with; the base gives the cell's text.
    [[nodiscard]] virtual QString GetEditText(int col, int row);
    /// Every key; setting it to 0 swallows it.
    virtual void KeyDown(int &key, Qt::KeyboardModifiers modifiers);
    /// A character key ("\r" Enter, 27 Esc, 8 Backspace); a null character
    /// swallows it, another character replaces it.
    virtual void KeyPress(QChar &key);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void MouseDown();
    virtual void MouseMove();
    /// A measuring canvas at the screen's resolution (fitting text to a cell).
    [[nodiscard]] platform::canvas::MeasuringCanvas &Measure();
    /// Scrolls the fewest rows that bring the row into view.
    void ScrollToRow(int row);

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TModel;
    class TDelegate;
    class THeader;
    struct TRow
    {
        QStringList cells;
        std::vector<TWeakElement> objects;
    };

    [[nodiscard]] bool IsCell(int col, int row) const;
    [[nodiscard]] QModelIndex IndexOf(int col, int row) const;
    /// Draws a cell with the painter of the running paint event.
    void PaintCell(QPainter &painter, const QRect &rect, int col, int row);
    void EndPaint();
    /// A key to the grid or its editor; true when the grid used it up.
    bool HandleKey(QKeyEvent *event, bool fromEditor);
    void Navigate(int key);
    void PlaceEditor();
    void FocusChanged(QWidget *old, QWidget *now);
    [[nodiscard]] bool Contains(const QWidget *widget) const;
    void UpdateCell(int col, int row);

    QMetaObject::Connection mFocusConnection;
    TModel *mModel;
    THeader *mHeader;
    QLineEdit *mEditor;
    std::vector<TRow> mRows;
    int mColCount = 0;
    int mFixedRows = 0;
    int mCol = 0;
    int mRow = 0;
    int mDefaultRowHeight = 24;
    int mHeaderHeight = 24;
    bool mEditing = false;
    bool mAlwaysShowEditor = false;
    bool mHasFocus = false;
    bool mForwarding = false;
    bool mHidingEditor = false;
    platform::canvas::Font mFont;
    // The canvas over the painter of the paint event that runs.
    QPainter *mPaintPainter = nullptr;
    std::unique_ptr<platform::canvas::PainterCanvas> mPaintCanvas;
    std::unique_ptr<platform::canvas::MeasuringCanvas> mMeasure;
};

/// Detaches one of a grid's handlers for its lifetime, so that the focus
/// changes and the exit handling its owner runs meanwhile do not enter it
/// again; attaches it back however the owner's work ends.
template <class F> class TOdpojenaUdalost
{
public:
    explicit TOdpojenaUdalost(F &udalost) : mUdalost(udalost), mPuvodni(std::exchange(udalost, F())) {}
    ~TOdpojenaUdalost() { mUdalost = std::move(mPuvodni); }
    TOdpojenaUdalost(const TOdpojenaUdalost &) = delete;
    TOdpojenaUdalost &operator=(const TOdpojenaUdalost &) = delete;

private:
    F &mUdalost;
    F mPuvodni;
};
