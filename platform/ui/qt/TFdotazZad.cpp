#include "platform/ui/qt/TFdotazZad.h"

#include "platform/ui/qt/DialogLines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

TFdotazZad::TFdotazZad(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    QVBoxLayout *layout = setUpLineDialog(this, mLabels);
    mEdit = new QLineEdit(this);
    mEdit->setObjectName(QStringLiteral("Edit1"));
    mEdit->setMinimumWidth(481);
    // The first two lines stand above the edit line, the other two below it,
    // where the original form had its unused second edit line.
    layout->addWidget(mLabels[0]);
    layout->addWidget(mLabels[1]);
    layout->addWidget(mEdit);
    layout->addWidget(mLabels[2]);
    layout->addWidget(mLabels[3]);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto *ok = new QPushButton(QStringLiteral("Aplikuj"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, [this] {
        mPotvrzeno = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setLines({});
}

void TFdotazZad::setLines(const QStringList &lines)
{
    showLines(mLabels, lines);
}

void TFdotazZad::setText(const QString &text)
{
    mEdit->setText(text);
}

QString TFdotazZad::text() const
{
    return mEdit->text();
}

void TFdotazZad::showEvent(QShowEvent *event)
{
    // Every showing starts unconfirmed; only "Aplikuj" confirms.
    mPotvrzeno = false;
    QDialog::showEvent(event);
    mEdit->setFocus();
    mEdit->selectAll();
}

} // namespace platform::ui
