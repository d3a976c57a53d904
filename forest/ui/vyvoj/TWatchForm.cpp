/*
 * Shows a grid of script lines with their values, under a separate header whose sections set the
 * column widths. A refresh runs the filled rows from top to bottom through one interpreter, and a
 * double click on a cell triggers it.
 */
#include "forest/ui/vyvoj/TWatchForm.h"

#include "script/T_cmdln.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int PocetRadku = 10;
}

TWatchForm::TWatchForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , mInterpret(std::make_unique<TCommandLine>())
{
    setWindowTitle(QStringLiteral("WatchForm"));
    // The header is its own control: its sections size the grid's columns.
    mHlavicka = new QHeaderView(Qt::Horizontal);
    auto *popisky = new QStandardItemModel(0, 2, mHlavicka);
    popisky->setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    mHlavicka->setModel(popisky);
    mHlavicka->resizeSection(0, 200);
    mHlavicka->setStretchLastSection(true);
    mSG = new QTableWidget(PocetRadku, 2);
    mSG->setObjectName(QStringLiteral("SG"));
    mSG->horizontalHeader()->hide();
    mSG->verticalHeader()->hide();
    // ObnovHodnoty reads the cells without a null check, so they must exist from the start.
    for (int r = 0; r < PocetRadku; ++r)
        for (int c = 0; c < 2; ++c)
            mSG->setItem(r, c, new QTableWidgetItem);
    auto *sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    sloupec->addWidget(mHlavicka);
    sloupec->addWidget(mSG);
    connect(mSG, &QTableWidget::cellDoubleClicked, this, [this] { ObnovHodnoty(); });
    connect(mHlavicka, &QHeaderView::sectionResized, this, [this] { PrizpusobSloupce(); });
    resize(420, 260);
}

// Defined here, where TCommandLine is included; the header has just a forward declaration, which
// unique_ptr cannot delete.
TWatchForm::~TWatchForm() = default;

void TWatchForm::NastavAktivniPrvek(TElement *element)
{
    mInterpret->NastavAktivniPrvek(element);
}

void TWatchForm::ObnovHodnoty()
{
    for (int r = 0; r < mSG->rowCount(); ++r) {
        const QString radek = mSG->item(r, 0)->text();
        // Stays empty for a blank row, which clears a value left from an earlier line.
        QString hodnota;
        if (!radek.isEmpty()) {
            mInterpret->SetLine(radek);
            mInterpret->Execute();
            hodnota = mInterpret->PrvniVystup();
        }
        mSG->item(r, 1)->setText(hodnota);
    }
}

void TWatchForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PrizpusobSloupce();
}

void TWatchForm::PrizpusobSloupce()
{
    mSG->setColumnWidth(0, mHlavicka->sectionSize(0));
    // The second column is 20 pixels narrower than its section, but not below zero: a section of
    // 220 gives 200, one of 15 gives 0.
    mSG->setColumnWidth(1, std::max(0, mHlavicka->sectionSize(1) - 20));
}
