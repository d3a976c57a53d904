#include "platform/ui/qt/TformDoXLS.h"

#include "platform/office/OfficeError.h"
#include "platform/office/TF1Book.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/qt/SheetModel.h"

#include <QHBoxLayout>
#include <QPushButton>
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
    auto *ulozit = new QPushButton(QStringLiteral("Uložit jako…"), this);
    connect(ulozit, &QPushButton::clicked, this, [this] { saveAs(); });
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ulozit);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mGrid);
    layout->addLayout(tlacitka);
    resize(696, 480);
}

TformDoXLS::~TformDoXLS() = default;

void TformDoXLS::setColumnCaptions(const QStringList &captions)
{
    mModel->setColumnCaptions(captions);
}

void TformDoXLS::showEvent(QShowEvent *event)
{
    // The caller fills the control before it shows the window.
    mModel->refresh();
    QDialog::showEvent(event);
}

void TformDoXLS::saveAs()
{
    QString path = interaction().chooseSaveFile(QStringLiteral("Uložit sešit jako"), mSuggestedFile,
                                                QStringLiteral("Sešit Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    try {
        mBook->WriteFile(path);
    } catch (const office::OfficeError &) {
        interaction().error(QStringLiteral("Nepodařilo se uložení do souboru ") + path);
    }
}

} // namespace platform::ui
