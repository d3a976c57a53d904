/*
 * A string grid on top of Qt's table view that keeps the texts and element references in its own
 * rows and lets derived grids override drawing, selection, editing and keys. A fixed row 0 is
 * shown by the horizontal header, so view row r is grid row r + mFixedRows. One line editor is
 * laid over the current cell, and typed text goes through SetEditText into the cell at once. Keys
 * from the grid and from the editor both pass through HandleKey, where KeyDown and KeyPress may
 * change or swallow them. Size changes are wrapped in the model's begin and end calls, which keeps
 * Qt's view in step with the rows.
 */
#include "forest/ui/zobraz/U_ZobrazStringGrid.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/FontFace.h"
#include "platform/canvas/PainterCanvas.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

/// Runs a copy of the owner's handler, which may detach itself meanwhile.
template <class F, class... A> void Vyvolej(const F &obsluha, A &&...argumenty)
{
    if (!obsluha)
        return;
    const F kopie = obsluha;
    // Arguments are forwarded, so a handler that takes povolit or key by reference can change the
    // caller's variable.
    kopie(std::forward<A>(argumenty)...);
}

} // namespace

using platform::canvas::Canvas;

// ------------------------------------------------------------------- model

/// The scrolled rows as Qt's view sees them; the texts stay in the grid.
class TStringGrid::TModel : public QAbstractTableModel
{
public:
    // Qt's parent link makes the grid delete the model. The using lines below open Qt's protected
    // begin and end calls to the grid, which changes its rows between them.
    explicit TModel(TStringGrid &grid) : QAbstractTableModel(&grid), mGrid(grid) {}

    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveColumns;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveColumns;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A table's cells have no children, hence 0 for a valid parent. The lower bound covers a
        // grid with a fixed row set but no rows yet, where 0 - 1 would be negative.
        return parent.isValid() ? 0 : std::max(0, mGrid.RowCount() - mGrid.FixedRows());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : mGrid.ColCount();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // With a fixed row, view row 0 reads grid row 1.
        return mGrid.Cells(index.column(), index.row() + mGrid.FixedRows());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || mGrid.FixedRows() == 0)
            return {};
        return mGrid.Cells(section, 0);
    }

private:
    TStringGrid &mGrid;
};

/// Paints the scrolled cells through the grid.
class TStringGrid::TDelegate : public QStyledItemDelegate
{
public:
    explicit TDelegate(TStringGrid &grid) : QStyledItemDelegate(&grid), mGrid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        mGrid.PaintCell(*painter, option.rect, index.column(), index.row() + mGrid.FixedRows());
    }

private:
    TStringGrid &mGrid;
};

/// The fixed row 0: painted through the grid, its height the grid's.
class TStringGrid::THeader : public QHeaderView
{
public:
    explicit THeader(TStringGrid &grid) : QHeaderView(Qt::Horizontal, &grid), mGrid(grid) {}

    // The view takes the header's height from this hint whenever it lays out its geometry, so a
    // change of mHeaderHeight shows only after updateGeometries.
    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), mGrid.mHeaderHeight}; }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (rect.isValid())
            mGrid.PaintCell(*painter, rect, logicalIndex, 0);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QHeaderView::paintEvent(event);
        // The header paints with its own painter, which is gone once the base call returns, so the
        // canvas made for it must go too.
        mGrid.EndPaint();
    }

private:
    TStringGrid &mGrid;
};

// -------------------------------------------------------------------- grid

TStringGrid::TStringGrid(QWidget *owner)
    : QTableView(owner)
    , mModel(new TModel(*this))
    , mHeader(new THeader(*this))
    , mEditor(new QLineEdit(viewport()))
{
    setModel(mModel);
    setItemDelegate(new TDelegate(*this));
    setHorizontalHeader(mHeader);
    mHeader->setSectionsClickable(false);
    mHeader->setSectionResizeMode(QHeaderView::Fixed);
    // Allows SetColWidths to shrink a column to nothing.
    mHeader->setMinimumSectionSize(0);
    mHeader->setDefaultSectionSize(64);
    mHeader->setVisible(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(mDefaultRowHeight);
    // Qt's own editing, selection and Tab handling are switched off, because the grid has its own
    // editor, current cell and key path; leaving them on would make two mechanisms answer the same
    // input.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    // Lets MouseMove run without a pressed button.
    setMouseTracking(true);

    mEditor->setFrame(false);
    mEditor->hide();
    // Keys typed in the editor reach HandleKey before the editor sees them.
    mEditor->installEventFilter(this);
    // textEdited reports only the user's edits, so the setText calls in the grid do not come back
    // here.
    connect(mEditor, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!HasCurrentCell())
            return;
        SetEditText(mCol, mRow, text);
        // A refused text: the editor shows what the cell kept, so that what
        // is seen is what Enter stores.
        const QString kept = GetEditText(mCol, mRow);
        if (mEditor->text() == kept)
            return;
        // Moves the caret back by the refused characters: "abc" with a refused "d" at the end has
        // the caret at 4, and 4 - (4 - 3) puts it at 3.
        const int cursor = mEditor->cursorPosition() - int(text.size() - kept.size());
        mEditor->setText(kept);
        mEditor->setCursorPosition(std::clamp(cursor, 0, int(kept.size())));
    });
    connect(mHeader, &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
    // Kept so that the destructor can cut this connection before the base class and the child
    // widgets go.
    mFocusConnection = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *old, QWidget *now) { FocusChanged(old, now); });
    SetGridFont(mFont);
}

TStringGrid::~TStringGrid()
{
    // Focus moves while the widget goes; the hooks of the grids above are gone.
    disconnect(mFocusConnection);
}

void TStringGrid::SetColCount(int count)
{
    count = std::max(0, count);
    if (count == mColCount)
        return;
    HideEditor();
    // Runs between the begin and end calls below. Columns that remain keep their texts and
    // objects; those cut off are lost.
    const auto resize = [this, count] {
        mColCount = count;
        for (TRow &row : mRows) {
            row.cells.resize(count);
            row.objects.resize(size_t(count));
        }
    };
    if (count > mColCount) {
        mModel->beginInsertColumns({}, mColCount, count - 1);
        resize();
        mModel->endInsertColumns();
    } else {
        mModel->beginRemoveColumns({}, count, mColCount - 1);
        resize();
        mModel->endRemoveColumns();
    }
    // With no columns left mCol becomes 0, and HasCurrentCell then reports that there is no cell.
    mCol = std::clamp(mCol, 0, std::max(0, mColCount - 1));
}

void TStringGrid::SetRowCount(int count)
{
    count = std::max(0, count);
    const int old = RowCount();
    if (count == old)
        return;
    HideEditor();
    // The model knows only the scrolled rows. With one fixed row, going from 1 row to 4 changes
    // the scrolled count from 0 to 3 and inserts view rows 0 to 2.
    const int oldScrolled = std::max(0, old - mFixedRows);
    const int newScrolled = std::max(0, count - mFixedRows);
    const auto resize = [this, count] {
        // New rows get the full number of columns, since Cells checks the column only against
        // mColCount.
        TRow blank;
        blank.cells.resize(mColCount);
        blank.objects.resize(size_t(mColCount));
        mRows.resize(size_t(count), blank);
    };
    if (newScrolled > oldScrolled) {
        mModel->beginInsertRows({}, oldScrolled, newScrolled - 1);
        resize();
        mModel->endInsertRows();
    } else if (newScrolled < oldScrolled) {
        mModel->beginRemoveRows({}, newScrolled, oldScrolled - 1);
        resize();
        mModel->endRemoveRows();
    } else {
        // The scrolled count can stay the same, as when the fixed row itself is added to an empty
        // grid; the view then needs no notice.
        resize();
    }
    // The current cell must lie below the fixed row. If nothing but the fixed row exists, mRow
    // falls to 0 and HasCurrentCell is false.
    const int first = count > mFixedRows ? mFixedRows : 0;
    mRow = std::clamp(mRow, first, std::max(first, count - 1));
    if (HasCurrentCell())
        setCurrentIndex(IndexOf(mCol, mRow));
}

void TStringGrid::SetFixedRows(int count)
{
    // The header can show just one row, so there is at most one fixed row.
    count = std::clamp(count, 0, 1);
    if (count == mFixedRows)
        return;
    HideEditor();
    // A full reset, because every view row now stands for a different grid row.
    mModel->beginResetModel();
    mFixedRows = count;
    mModel->endResetModel();
    mHeader->setVisible(count > 0);
    // A current row that has just become the fixed row moves down to the first scrolled one, if
    // there is one.
    mRow = std::max(mRow, RowCount() > mFixedRows ? mFixedRows : 0);
}

bool TStringGrid::IsCell(int col, int row) const
{
    return col >= 0 && col < mColCount && row >= 0 && row < RowCount();
}

QModelIndex TStringGrid::IndexOf(int col, int row) const
{
    // A fixed row gives view row -1 and so an invalid index; UpdateCell therefore sends fixed rows
    // to the header.
    return mModel->index(row - mFixedRows, col);
}

QString TStringGrid::Cells(int col, int row) const
{
    // Reading outside the grid gives an empty text, and writing there is ignored by SetCells.
    return IsCell(col, row) ? mRows[size_t(row)].cells.at(col) : QString();
}

void TStringGrid::SetCells(int col, int row, const QString &text)
{
    if (!IsCell(col, row))
        return;
    QString &cell = mRows[size_t(row)].cells[col];
    if (cell == text)
        return;
    cell = text;
    // Keeps an open editor in step with its cell. When the text came from the editor itself the
    // two are equal, and skipping setText leaves the caret where the user has it.
    if (col == mCol && row == mRow && EditorMode() && mEditor->text() != text)
        mEditor->setText(text);
    UpdateCell(col, row);
}

TElement *TStringGrid::Objects(int col, int row) const
{
    return IsCell(col, row) ? mRows[size_t(row)].objects[size_t(col)].Get() : nullptr;
}

void TStringGrid::SetObjects(int col, int row, TElement *element)
{
    if (IsCell(col, row))
        mRows[size_t(row)].objects[size_t(col)] = element;
}

void TStringGrid::UpdateCell(int col, int row)
{
    if (row < mFixedRows)
        mHeader->viewport()->update();
    else
        viewport()->update(visualRect(IndexOf(col, row)));
}

bool TStringGrid::HasCurrentCell() const
{
    return RowCount() > mFixedRows && mCol < mColCount && IsCell(mCol, mRow);
}

void TStringGrid::FocusCell(int col, int row)
{
    if (mColCount == 0)
        return;
    // A column outside the grid is an error, while a row is pulled to the nearest scrolled one.
    if (col < 0 || col >= mColCount)
        throw std::out_of_range("Grid index out of range");
    if (RowCount() <= mFixedRows)
        return;
    row = std::clamp(row, mFixedRows, RowCount() - 1);
    if (col == mCol && row == mRow)
        return;
    bool povolit = SelectCell(col, row);
    // The handler receives the answer of SelectCell and may turn it either way; its value is the
    // one that counts.
    Vyvolej(OnSelectCell, col, row, povolit);
    if (!povolit)
        return;
    // What SelectCell ran may have changed the rows.
    if (!IsCell(col, row) || row < mFixedRows)
        return;
    // Remembered before HideEditor, which has to run while mCol and mRow still name the old cell.
    // The editor opens again on the new cell if it was open, or if it is always shown and the grid
    // has the focus.
    const bool editorShown = EditorMode();
    HideEditor();
    mCol = col;
    mRow = row;
    const QModelIndex index = IndexOf(col, row);
    setCurrentIndex(index);
    scrollTo(index);
    viewport()->update();
    if (editorShown || (mAlwaysShowEditor && mEditing && IsActiveControl()))
        ShowEditor();
}

int TStringGrid::ColWidths(int col) const
{
    return mHeader->sectionSize(col);
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col >= 0 && col < mColCount)
        mHeader->resizeSection(col, std::max(0, width));
}

int TStringGrid::RowHeights(int row) const
{
    if (row < mFixedRows)
        return mHeaderHeight;
    return verticalHeader()->sectionSize(row - mFixedRows);
}

void TStringGrid::SetRowHeights(int row, int height)
{
    height = std::max(1, height);
    if (row < 0 || row >= RowCount())
        return;
    if (row < mFixedRows) {
        mHeaderHeight = height;
        // Makes the view ask the header for its height again.
        updateGeometries();
        mHeader->viewport()->update();
        return;
    }
    verticalHeader()->resizeSection(row - mFixedRows, height);
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    mDefaultRowHeight = std::max(1, height);
    verticalHeader()->setDefaultSectionSize(mDefaultRowHeight);
    // Every scrolled row takes the new height, including one set singly by SetRowHeights; the
    // fixed row keeps mHeaderHeight.
    for (int i = 0; i < mModel->rowCount(); ++i)
        verticalHeader()->resizeSection(i, mDefaultRowHeight);
}

int TStringGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top edge, as in an empty grid; the first scrolled row
    // number is returned then.
    return rowAt(0) < 0 ? mFixedRows : rowAt(0) + mFixedRows;
}

void TStringGrid::SetTopRow(int row)
{
    if (row >= mFixedRows && row < RowCount())
        scrollTo(IndexOf(mCol, row), QAbstractItemView::PositionAtTop);
}

void TStringGrid::ScrollToRow(int row)
{
    if (row >= mFixedRows && row < RowCount())
        scrollTo(IndexOf(mCol, row), QAbstractItemView::EnsureVisible);
}

int TStringGrid::VisibleRowCount() const
{
    int count = 0;
    const int height = viewport()->height();
    for (int i = rowAt(0); i >= 0 && i < mModel->rowCount(); ++i) {
        // Only rows that fit entirely count: in a viewport of 100 pixels with rows of 30, the
        // fourth would end at 120, so the result is 3.
        if (rowViewportPosition(i) + rowHeight(i) > height)
            break;
        ++count;
    }
    return count;
}

void TStringGrid::SetGridFont(const platform::canvas::Font &font)
{
    mFont = font;
    // The editor's font is built from the same font and resolution as the grid's, so the text
    // keeps its size when the editor opens.
    mEditor->setFont(platform::canvas::FontFace(font, PixelsPerInch()).qfont());
    viewport()->update();
}

void TStringGrid::SetEditing(bool on)
{
    // Switching editing on does not open the editor; a key, a double click or always-show does
    // that.
    mEditing = on;
    if (!on)
        HideEditor();
}

void TStringGrid::SetAlwaysShowEditor(bool on)
{
    mAlwaysShowEditor = on;
    if (on && mEditing && IsActiveControl())
        ShowEditor();
}

bool TStringGrid::EditorMode() const
{
    // Asks whether the editor was hidden explicitly, not whether it is visible on screen, so an
    // open editor still counts while the window itself is not shown.
    return !mEditor->isHidden();
}

void TStringGrid::ShowEditor()
{
    if (!mEditing || !HasCurrentCell())
        return;
    mEditor->setText(GetEditText(mCol, mRow));
    // With everything selected, the first character typed replaces the old text.
    mEditor->selectAll();
    mEditor->show();
    // Has to follow show(), because PlaceEditor does nothing while the editor is hidden.
    PlaceEditor();
    // The focus goes to the editor only if the grid already has it, so opening the editor does not
    // pull it from another control.
    if (IsActiveControl())
        mEditor->setFocus(Qt::OtherFocusReason);
}

void TStringGrid::HideEditor()
{
    if (!EditorMode())
        return;
    // The focus goes back to the grid before the editor goes, so that it
    // never leaves the grid on the way.
    mHidingEditor = true;
    // The second test covers an inactive window, where hasFocus() is false though the editor is
    // still the window's focus widget. While mHidingEditor is set, focusInEvent does not hand the
    // focus straight back to the editor.
    if (mEditor->hasFocus() || window()->focusWidget() == mEditor)
        setFocus(Qt::OtherFocusReason);
    mEditor->hide();
    mHidingEditor = false;
}

void TStringGrid::PlaceEditor()
{
    // The editor is a child of the viewport, so the rectangle from visualRect fits without
    // conversion.
    if (EditorMode() && HasCurrentCell())
        mEditor->setGeometry(visualRect(IndexOf(mCol, mRow)));
}

bool TStringGrid::IsActiveControl() const
{
    // The window remembers its focus widget while it is inactive, so the grid stays the active
    // control when the user switches to another window.
    const QWidget *focus = window()->focusWidget();
    return focus && Contains(focus);
}

bool TStringGrid::Contains(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

int TStringGrid::PixelsPerInch() const
{
    return logicalDpiY();
}

platform::canvas::MeasuringCanvas &TStringGrid::Measure()
{
    if (!mMeasure)
        mMeasure = std::make_unique<platform::canvas::MeasuringCanvas>(PixelsPerInch());
    return *mMeasure;
}

void TStringGrid::DrawCell(Canvas &canvas, int col, int row, const QRect &rect)
{
    canvas.setBrushColor(platform::canvas::clWhite);
    canvas.fillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    canvas.setFont(mFont);
    canvas.textOut(rect.left() + 2, rect.top() + 2, Cells(col, row));
}

void TStringGrid::PaintCell(QPainter &painter, const QRect &rect, int col, int row)
{
    // One canvas serves all cells painted with the same painter; a different painter gets a new
    // one.
    if (mPaintPainter != &painter || !mPaintCanvas) {
        mPaintCanvas = std::make_unique<platform::canvas::PainterCanvas>(painter, PixelsPerInch());
        mPaintPainter = &painter;
    }
    painter.save();
    // Intersecting keeps the clip of the running paint event and stops a long text from spilling
    // into the next cell.
    painter.setClipRect(rect, Qt::IntersectClip);
    // The clip was set on the painter directly, so the canvas has to be told that the painter's
    // state changed behind it.
    mPaintCanvas->painterStateChanged();
    DrawCell(*mPaintCanvas, col, row, rect);
    painter.restore();
}

void TStringGrid::EndPaint()
{
    // The canvas refers to a painter that lives only for one paint event. A later painter may get
    // the same address, and the comparison in PaintCell would then keep a stale canvas.
    mPaintCanvas.reset();
    mPaintPainter = nullptr;
}

void TStringGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // While the editor is shown it takes the keys, its text selected as
    // when it was shown.
    if (EditorMode() && !mHidingEditor) {
        mEditor->setFocus(Qt::OtherFocusReason);
        mEditor->selectAll();
    }
}

void TStringGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    EndPaint();
}

void TStringGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Moves the editor along with its cell once the view has scrolled.
    PlaceEditor();
}

void TStringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceEditor();
}

// ----------------------------------------------------------------- hooks

bool TStringGrid::SelectCell(int, int)
{
    return true;
}

void TStringGrid::SetEditText(int col, int row, const QString &text)
{
    // An override refuses a text by not storing it; the editor's handler then sees the difference
    // and shows the cell's text again.
    SetCells(col, row, text);
}

QString TStringGrid::GetEditText(int col, int row)
{
    return Cells(col, row);
}

// An override that sets the key to 0 ends its handling, and OnKeyDown is not called either.
void TStringGrid::KeyDown(int &, Qt::KeyboardModifiers) {}

// An override swallows a character by making it null, or replaces it by assigning another.
void TStringGrid::KeyPress(QChar &) {}

void TStringGrid::DoEnter()
{
    if (mAlwaysShowEditor && mEditing)
        ShowEditor();
    viewport()->update();
}

void TStringGrid::DoExit()
{
    // Nothing has to be saved from the editor here, since each accepted edit is already in the
    // cell.
    HideEditor();
    viewport()->update();
}

void TStringGrid::MouseDown() {}

void TStringGrid::MouseMove() {}

// ------------------------------------------------------------ keys, mouse

void TStringGrid::FocusChanged(QWidget *, QWidget *now)
{
    const bool inside = Contains(now);
    if (inside && !mHasFocus) {
        // Set before DoEnter, which may open the editor and so move the focus inside the grid; the
        // nested call then finds the grid already entered. Moves between the grid and its editor
        // thus run no hooks.
        mHasFocus = true;
        DoEnter();
        Vyvolej(OnEnter);
    } else if (!inside && now && mHasFocus) {
        // A deactivated window (no focus widget) is no exit.
        mHasFocus = false;
        DoExit();
        Vyvolej(OnExit);
    }
}

void TStringGrid::Navigate(int key)
{
    if (!HasCurrentCell())
        return;
    int col = mCol;
    int row = mRow;
    // At least one row, so that paging still moves when no row fits entirely.
    const int page = std::max(1, VisibleRowCount());
    switch (key) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Home: col = 0; break;
    case Qt::Key_End: col = mColCount - 1; break;
    default: return;
    }
    // The target is held inside the scrolled cells: with 10 rows, current row 8 and a page of 5,
    // row 13 becomes 9. At an edge FocusCell gets the current cell and does nothing.
    FocusCell(std::clamp(col, 0, mColCount - 1), std::clamp(row, mFixedRows, RowCount() - 1));
}

bool TStringGrid::HandleKey(QKeyEvent *event, bool fromEditor)
{
    // The result true means the key is used up. With false the caller passes it on: the editor
    // handles the event itself, and the grid leaves it ignored for its parent.
    int key = event->key();
    KeyDown(key, event->modifiers());
    if (key != 0)
        Vyvolej(OnKeyDown, key, event->modifiers());
    if (key == 0)
        return true;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // These keys change the row even from within the editor, which has a single line and no
        // use for them.
        Navigate(key);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // Inside the editor the caret moves first; at its edge the cell does.
        bool atEdge = true;
        // Home and End are always left to an open editor; from the grid itself they go to the
        // first and the last column.
        if (fromEditor) {
            if (mEditor->hasSelectedText())
                atEdge = false;
            else if (key == Qt::Key_Left)
                atEdge = mEditor->cursorPosition() == 0;
            else if (key == Qt::Key_Right)
                atEdge = mEditor->cursorPosition() == mEditor->text().size();
            else
                atEdge = false;
        }
        if (!atEdge)
            return false;
        Navigate(key);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Closing the editor first brings the focus back to the grid, so the search for the next
        // control starts from the grid and not from its inner editor.
        HideEditor();
        focusNextPrevChild(key == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
        return true;
    default:
        break;
    }

    QChar ch;
    // Enter, Escape and Backspace are turned into the characters 13, 27 and 8 for KeyPress. Delete
    // and keys without a printable character skip KeyPress and return false, so an open editor
    // still handles them itself.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ch = u'\r';
    else if (key == Qt::Key_Escape)
        ch = QChar(27);
    else if (key == Qt::Key_Backspace)
        ch = QChar(8);
    else if (key != Qt::Key_Delete && !event->text().isEmpty() && event->text().at(0).isPrint())
        ch = event->text().at(0);
    else
        return false;
    const QChar original = ch;
    KeyPress(ch);
    // Enter ends here even if the override left it alone, so it never reaches the editor.
    if (ch.isNull() || ch == u'\r')
        return true;
    if (ch == QChar(27)) {
        if (EditorMode()) {
            // Returns to the cell's text, which an override of KeyDown may have reloaded just
            // before.
            mEditor->setText(GetEditText(mCol, mRow));
            mEditor->selectAll();
        }
        return true;
    }
    if (!mEditing || !HasCurrentCell())
        return true;
    // Typing on a closed cell opens the editor with its text selected, so the character sent below
    // replaces the old content.
    if (!EditorMode())
        ShowEditor();
    // An unchanged character typed in the editor needs no forwarding: the editor goes on with the
    // original event.
    if (fromEditor && ch == original)
        return false;
    // The editor gets the character as the grid let it through.
    QKeyEvent typed(QEvent::KeyPress, ch == original ? event->key() : 0, event->modifiers(), QString(ch));
    // Lets the event pass eventFilter; without the flag it would enter HandleKey again and run
    // KeyPress twice for one key.
    mForwarding = true;
    QCoreApplication::sendEvent(mEditor, &typed);
    mForwarding = false;
    return true;
}

bool TStringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEditor && event->type() == QEvent::KeyPress && !mForwarding)
        return HandleKey(static_cast<QKeyEvent *>(event), true);
    return QTableView::eventFilter(watched, event);
}

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    if (HandleKey(event, false))
        event->accept();
    else
        event->ignore();
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    MouseDown();
    // Taking the focus first lets the control being left finish its exit work before the current
    // cell changes, and lets FocusCell see the grid as active.
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        FocusCell(index.column(), index.row() + mFixedRows);
    // The base handler is not called, so Qt does not change the current cell or selection on its
    // own.
    event->accept();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press as a double click instead of a press, so the cell is chosen
    // here as by a single click before the editor opens.
    mousePressEvent(event);
    ShowEditor();
    const QModelIndex index = indexAt(event->position().toPoint());
    // A double click outside the cells is still reported, with -1 for both column and row.
    if (index.isValid())
        Vyvolej(OnDblClick, index.column(), index.row() + mFixedRows);
    else
        Vyvolej(OnDblClick, -1, -1);
}

void TStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    MouseMove();
    event->accept();
}
