#include "platform/ui/qt/RepeatedQuestionDialog.h"

#include "platform/ui/qt/DialogLines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {

RepeatedQuestionDialog::RepeatedQuestionDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    QVBoxLayout *layout = setUpLineDialog(this, mLabels);
    for (QLabel *label : mLabels)
        layout->addWidget(label);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    mYes = addAnswerButton(QStringLiteral("ButAno"), QStringLiteral("Ano"), Answer::Yes);
    buttons->addWidget(mYes);
    mNo = addAnswerButton(QStringLiteral("ButNe"), QStringLiteral("Ne"), Answer::No);
    buttons->addWidget(mNo);
    mYesToAll = addAnswerButton(QStringLiteral("ButAnoVsem"), QStringLiteral("Ano všem"),
                                Answer::YesToAll);
    buttons->addWidget(mYesToAll);
    mNoToAll = addAnswerButton(QStringLiteral("ButNeVsem"), QStringLiteral("Ne všem"),
                               Answer::NoToAll);
    buttons->addWidget(mNoToAll);
    setOfferToAll(false);
    setYesFocused(false);
}

QPushButton *RepeatedQuestionDialog::addAnswerButton(const QString &objectName, const QString &text,
                                                     Answer answer)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(objectName);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        mAnswer = answer;
        accept();
    });
    return button;
}

void RepeatedQuestionDialog::setLines(const QStringList &lines)
{
    showLines(mLabels, lines);
}

void RepeatedQuestionDialog::setOfferToAll(bool offer)
{
    mYesToAll->setVisible(offer);
    mNoToAll->setVisible(offer);
}

void RepeatedQuestionDialog::setYesFocused(bool yes)
{
    mFocused = yes ? mYes : mNo;
    mFocused->setDefault(true);
}

void RepeatedQuestionDialog::setNoCaption(const QString &caption)
{
    mNo->setText(caption);
}

void RepeatedQuestionDialog::showEvent(QShowEvent *event)
{
    // Every showing starts without an answer; closing the window means no.
    mAnswer = Answer::No;
    QDialog::showEvent(event);
    mFocused->setFocus();
}

} // namespace platform::ui
