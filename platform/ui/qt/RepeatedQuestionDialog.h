#pragma once

#include "platform/ui/Interaction.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace platform::ui {

/// The four-answer question: up to three bold lines of text and the buttons
/// "Ano", "Ne" and, for a question that repeats over several items,
/// "Ano všem" and "Ne všem". "Ne" has the focus when the dialog opens
/// unless "Ano" is asked for; closing the dialog otherwise answers no.
class RepeatedQuestionDialog : public QDialog
{
public:
    explicit RepeatedQuestionDialog(QWidget *parent = nullptr);

    /// Lines past the third are shown in the third label, so no text is lost.
    void setLines(const QStringList &lines);
    void setOfferToAll(bool offer);
    /// "Ano" rather than "Ne" has the focus and is the default button.
    void setYesFocused(bool yes);
    /// Another caption of "Ne" (its answer stays no).
    void setNoCaption(const QString &caption);
    /// The answer of the last showing.
    [[nodiscard]] Answer answer() const { return mAnswer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *addAnswerButton(const QString &objectName, const QString &text, Answer answer);

    std::array<QLabel *, 3> mLabels{};
    QPushButton *mYes = nullptr;
    QPushButton *mNo = nullptr;
    QPushButton *mFocused = nullptr;
    QPushButton *mYesToAll = nullptr;
    QPushButton *mNoToAll = nullptr;
    Answer mAnswer = Answer::No;
};

} // namespace platform::ui
