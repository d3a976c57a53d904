#include "platform/ui/qt/TFdotazZad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

TFdotazZad::TFdotazZad(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t i = 0; i < mLabels.size(); ++i) {
        mLabels[i] = new QLabel(this);
        mLabels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        mLabels[i]->setTextFormat(Qt::PlainText);
    }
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
    const auto last = static_cast<qsizetype>(mLabels.size()) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QString text = i < last ? lines.value(i) : lines.mid(last).join(QLatin1Char('\n'));
        mLabels[i]->setText(text);
        mLabels[i]->setVisible(!text.isEmpty());
    }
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
