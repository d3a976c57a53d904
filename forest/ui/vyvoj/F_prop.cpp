/*
 * Shows an element's properties and methods in three grids and turns clicks and keys into
 * messages; no property is read or written here. A double-click, Enter on a grid and a submitted
 * cell edit all end in PotvrdBunku, which records the row and posts the request to the editor. The
 * grids share mSelRow: it follows the current cell, drops to 0 on a change of page, and tells
 * PropName and PropString which row of the active grid to read.
 */
#include "forest/ui/vyvoj/F_prop.h"

#include "forest/ui/vyvoj/T_EdiPro.h"
#include "framework/elements/ElementsEvents.h"
#include "framework/elements/Worlds.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TFProp::TFProp(TObjectPropertyEditor &editor)
    : QWidget(nullptr, Qt::Window)
    , mEditor(editor)
{
    setWindowTitle(QStringLiteral("Properties"));
    // An accepted close also deletes the window, so it must live on the heap and no pointer to it
    // may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont pismo(QStringLiteral("System"));
    pismo.setPixelSize(13);
    setFont(pismo);

    mTrida = new QLabel(QStringLiteral("TElement"));
    mTrida->setObjectName(QStringLiteral("lbClassName"));
    auto *horni = new QHBoxLayout;
    horni->addWidget(mTrida, 1);
    // Each button posts its message to the main tool about the editor's input.
    for (const auto &[titulek, kod] : {std::pair{"Zobraz", PropertyEditorMessage::Show},
                                       std::pair{"Model", PropertyEditorMessage::ExploreModel},
                                       std::pair{"Vlastníci", PropertyEditorMessage::ExploreOwners}}) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(titulek));
        const qint32 zprava = kod;
        // The world is looked up at the click, not when the window is built; without one the click
        // does nothing.
        connect(tlacitko, &QPushButton::clicked, this, [this, zprava] {
            if (DEDEDirar *svet = TheWorld())
                mEditor.PostMessageTo(zprava, svet->GetMainTool(), mEditor.Input());
        });
        horni->addWidget(tlacitko);
    }
    mStranky = new QTabWidget;
    mElementove = NovaMrizka(QStringLiteral("sgElementProperties"));
    mOstatni = NovaMrizka(QStringLiteral("sgAscProperties"));
    mMetody = NovaMrizka(QStringLiteral("sgMethods"));
    mStranky->addTab(mElementove, QStringLiteral("El.vlastnosti"));
    mStranky->addTab(mOstatni, QStringLiteral("Vlastnosti"));
    mStranky->addTab(mMetody, QStringLiteral("Metody"));
    mStranky->setCurrentWidget(mOstatni);
    // A row number has no meaning on another page, so PropName and PropString give empty text
    // until a cell is selected or confirmed there.
    connect(mStranky, &QTabWidget::currentChanged, this, [this] { mSelRow = 0; });

    auto *sloupec = new QVBoxLayout(this);
    sloupec->addLayout(horni);
    sloupec->addWidget(mStranky);
    resize(330, 400);
}

QTableWidget *TFProp::NovaMrizka(const QString &name)
{
    auto *mrizka = new QTableWidget(1, 2);
    mrizka->setObjectName(name);
    mrizka->horizontalHeader()->hide();
    mrizka->verticalHeader()->hide();
    mrizka->verticalHeader()->setDefaultSectionSize(20);
    mrizka->setColumnWidth(0, 151);
    mrizka->setColumnWidth(1, 145);
    mrizka->setShowGrid(true);
    mrizka->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    mrizka->setStyleSheet(QStringLiteral("QTableWidget { background: palette(button); }"));
    mrizka->installEventFilter(this);
    connect(mrizka, &QTableWidget::currentCellChanged, this, [this, mrizka](int row, int column) {
        // The name column is not selectable: the value cell of its row is.
        if (column == 0 && row >= 0) {
            // This raises the same signal again with column 1, and that nested call sets mSelRow,
            // so the outer one has nothing left to do.
            mrizka->setCurrentCell(row, 1);
            return;
        }
        mSelRow = row;
    });
    connect(mrizka, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) { PotvrdBunku(row, column); });
    // Enter in the cell being edited ends the editing with a submit.
    connect(mrizka->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this, mrizka](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                // Enter commits the typed text to the item before this hint arrives, so the cell
                // already holds the new value. Escape closes with another hint and applies
                // nothing.
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    PotvrdBunku(mrizka->currentRow(), mrizka->currentColumn());
            });
    return mrizka;
}

QTableWidget &TFProp::ActiveGrid() const
{
    // The cast relies on each page being a grid made by NovaMrizka; a page of another kind would
    // break it.
    return *static_cast<QTableWidget *>(mStranky->currentWidget());
}

QString TFProp::PropName() const
{
    // Row 0 counts as no selection, as does the -1 that the grid reports when it has no current
    // cell. A row whose item was not set also gives empty text.
    const QTableWidgetItem *bunka = mSelRow > 0 ? ActiveGrid().item(mSelRow, 0) : nullptr;
    return bunka ? bunka->text() : QString();
}

QString TFProp::PropString() const
{
    const QTableWidgetItem *bunka = mSelRow > 0 ? ActiveGrid().item(mSelRow, 1) : nullptr;
    return bunka ? bunka->text() : QString();
}

void TFProp::HeaderSizing(int column, int width)
{
    ActiveGrid().setColumnWidth(column, width);
}

void TFProp::PotvrdBunku(int row, int column)
{
    // Set before posting, so PropName and PropString already refer to this row when the message is
    // handled. The event takes column before row: cell (2, 1) is sent as 1, 2.
    mSelRow = row;
    (new TNexorMouseEvent(PropertyEditorMessage::ApplyCell, 0, &mEditor, &mEditor, 0, column, row, 1))->Post();
}

bool TFProp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        // This covers Enter on the grid itself. While a cell is open the key goes to its editor
        // widget and arrives through closeEditor instead.
        if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && watched == &ActiveGrid()) {
            QTableWidget &mrizka = ActiveGrid();
            PotvrdBunku(mrizka.currentRow(), mrizka.currentColumn());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease)
        RozsirHodnoty();
    return QWidget::eventFilter(watched, event);
}

void TFProp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RozsirHodnoty();
}

void TFProp::RozsirHodnoty()
{
    QTableWidget &mrizka = ActiveGrid();
    // The value column takes what the name column leaves, less one pixel: a viewport of 330 with
    // names at 151 gives 178. A viewport of 160 would leave 8, so the minimum of 20 applies.
    mrizka.setColumnWidth(1, std::max(20, mrizka.viewport()->width() - mrizka.columnWidth(0) - 1));
}

void TFProp::closeEvent(QCloseEvent *event)
{
    // The editor goes with its window, through its owners' tool list.
    mEditor.CloseTool();
    event->accept();
}
