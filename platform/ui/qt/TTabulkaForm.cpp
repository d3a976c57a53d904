#include "platform/ui/qt/TTabulkaForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace platform::ui {

TTabulkaForm::TTabulkaForm(const QString &title, QAbstractItemModel &model, QWidget *parent)
    : QDialog(parent)
    , mLabel(new QLabel(title, this))
    , mGrid(new QTableView(this))
{
    setWindowTitle(QStringLiteral("Tabulka"));
    mLabel->setTextFormat(Qt::PlainText);
    mGrid->setModel(&model);
    mGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    mGrid->resizeColumnsToContents();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mLabel);
    layout->addWidget(mGrid, 1);
    resize(640, 480);
}

} // namespace platform::ui
