#include "platform/ui/qt/YesNoDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

YesNoDialog::YesNoDialog(const QString &question, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Dialog"));

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *text = new QLabel(question, this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    text->setMargin(8);
    // A wrapping label would otherwise take the narrowest width that fits.
    text->setMinimumWidth(320);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    layout->addWidget(text);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto *yes = new QPushButton(QStringLiteral("&Ano"), this);
    auto *no = new QPushButton(QStringLiteral("&Ne"), this);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace platform::ui
