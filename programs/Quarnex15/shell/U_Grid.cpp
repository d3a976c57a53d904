/*
 * Fills a window with one table view and hands the table it is given to the grid adapter, so that
 * closing can release the adapter's hold on the table before the table itself is closed.
 */
#include "programs/Quarnex15/shell/U_Grid.h"

#include "platform/data/Table.h"

#include <QCloseEvent>
#include <QTableView>
#include <QVBoxLayout>

TF_Grid::TF_Grid(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , mDBGrid1(new QTableView(this))
    , mMrizka(*mDBGrid1)
{
    setObjectName(QStringLiteral("F_Grid"));
    resize(435, 300);
    mDBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto *plocha = new QVBoxLayout(this);
    plocha->setContentsMargins(0, 0, 0, 0);
    plocha->addWidget(mDBGrid1);
}

TF_Grid::~TF_Grid() = default;

void TF_Grid::NastavTabulku(platform::data::Table *Tabulka)
{
    mTabulka = Tabulka;
    mMrizka.Zobraz(Tabulka);
}

void TF_Grid::closeEvent(QCloseEvent *event)
{
    if (ZavritPriZavreni && mTabulka) {
        // The grid's own cursor goes before the table it reads.
        mMrizka.Uvolni();
        mTabulka->close();
        // Cleared so that a second close skips this block and does not touch the table again.
        mTabulka = nullptr;
    }
    QWidget::closeEvent(event);
}
