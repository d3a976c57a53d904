#include "platform/ui/qt/TformDoXLS.h"

#include "platform/office/TF1Book.h"
#include "platform/ui/qt/SheetModel.h"

#include <QTableView>
#include <QVBoxLayout>

namespace platform::ui {

TformDoXLS::TformDoXLS(QWidget *parent)
    : QDialog(parent)
    , mBook(std::make_unique<office::TF1Book>())
    , mModel(new SheetModel(mBook->sharedBook(), 0, this))
    , mGrid(new QTableView(this))
{
    setWindowTitle(QStringLiteral("formDoXLS"));
    mGrid->setModel(mModel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mGrid);
    resize(696, 480);
}

TformDoXLS::~TformDoXLS() = default;

void TformDoXLS::showEvent(QShowEvent *event)
{
    // The caller fills the control before it shows the window.
    mModel->refresh();
    QDialog::showEvent(event);
}

} // namespace platform::ui
