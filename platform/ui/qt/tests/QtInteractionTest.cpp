#include "platform/ui/qt/QtInteraction.h"
#include "platform/ui/qt/RepeatedQuestionDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

/// What a modal dialog showed when it was answered.
struct Seen
{
    QString title;
    QStringList buttons; // visible ones, in order
    QString focused;
};

/// Once the next modal dialog runs, notes what it shows and clicks the visible
/// button with `buttonText`, or closes the dialog when the text is empty.
/// Gives up (and closes the dialog) rather than leave the test hanging.
void answerNextDialog(const QString &buttonText, Seen &seen, int attempts = 50)
{
    QTimer::singleShot(0, [buttonText, &seen, attempts] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attempts > 0)
                answerNextDialog(buttonText, seen, attempts - 1);
            else
                ADD_FAILURE() << "no modal dialog appeared";
            return;
        }
        seen.title = dialog->windowTitle();
        QPushButton *target = nullptr;
        for (auto *button : dialog->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            seen.buttons.append(button->text());
            if (button->text() == buttonText)
                target = button;
        }
        if (auto *focused = qobject_cast<QPushButton *>(dialog->focusWidget()))
            seen.focused = focused->text();
        if (target)
            target->click();
        else {
            if (!buttonText.isEmpty())
                ADD_FAILURE() << "no button " << buttonText.toStdString();
            dialog->reject();
        }
    });
}

const QStringList allFour{QStringLiteral("Ano"), QStringLiteral("Ne"), QStringLiteral("Ano všem"),
                          QStringLiteral("Ne všem")};

struct RepeatedCase
{
    const char *name;
    bool offerToAll;
    const char *button; // UTF-8; empty closes the window
    Answer expected;
};

void PrintTo(const RepeatedCase &c, std::ostream *os)
{
    *os << c.name;
}

class RepeatedQuestionTest : public ::testing::TestWithParam<RepeatedCase>
{
};

} // namespace

TEST_P(RepeatedQuestionTest, ShowsTheRightButtonsAndGivesTheClickedAnswer)
{
    const auto &param = GetParam();
    QtInteraction ui;
    Seen seen;
    answerNextDialog(QString::fromUtf8(param.button), seen);
    const QStringList lines{QStringLiteral("Přepsat soubor"), QStringLiteral("A.DB"),
                            QStringLiteral("?")};
    const Answer answer = ui.askRepeated({}, QStringLiteral("Dotaz"), lines, param.offerToAll);

    EXPECT_EQ(answer, param.expected);
    EXPECT_EQ(seen.title, QStringLiteral("Dotaz"));
    EXPECT_EQ(seen.buttons, param.offerToAll ? allFour : allFour.mid(0, 2));
    EXPECT_EQ(seen.focused, QStringLiteral("Ne"));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RepeatedQuestionTest,
    ::testing::Values(RepeatedCase{"Ano", true, "Ano", Answer::Yes},
                      RepeatedCase{"Ne", true, "Ne", Answer::No},
                      RepeatedCase{"AnoVsem", true, "Ano všem", Answer::YesToAll},
                      RepeatedCase{"NeVsem", true, "Ne všem", Answer::NoToAll},
                      RepeatedCase{"WindowClosed", true, "", Answer::No},
                      RepeatedCase{"AnoWithoutToAll", false, "Ano", Answer::Yes}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RepeatedQuestionDialog, EachShowingStartsWithoutAnAnswer)
{
    RepeatedQuestionDialog dialog;
    dialog.setOfferToAll(true);
    dialog.setLines({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                     QStringLiteral("4")});
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("Label3"))->text(),
              QStringLiteral("3\n4"));

    Seen first;
    answerNextDialog(QStringLiteral("Ano všem"), first);
    dialog.exec();
    EXPECT_EQ(dialog.answer(), Answer::YesToAll);

    Seen second;
    answerNextDialog({}, second);
    dialog.exec();
    EXPECT_EQ(dialog.answer(), Answer::No);
}

TEST(RepeatedQuestionDialog, AQuestionWhoseUsualAnswerIsYesOpensWithAnoFocused)
{
    QtInteraction ui;
    Seen seen;
    answerNextDialog(QStringLiteral("Ano"), seen);
    EXPECT_EQ(ui.askRepeated({}, QStringLiteral("Dotaz"), {QStringLiteral("Uložit?")}, false, true), Answer::Yes);
    EXPECT_EQ(seen.focused, QStringLiteral("Ano"));
}

TEST(RepeatedQuestionDialog, ARecaptionedNeStillAnswersNo)
{
    QtInteraction ui;
    Seen seen;
    answerNextDialog(QStringLiteral("ukončit"), seen);
    EXPECT_EQ(ui.askRepeated({}, QStringLiteral("Dotaz"), {QStringLiteral("Přihlásit?")}, false, true,
                             QStringLiteral("ukončit")),
              Answer::No);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Ano"), QStringLiteral("ukončit")}));
    EXPECT_EQ(seen.focused, QStringLiteral("Ano"));
}

TEST(QtInteraction, YesNoDialogAnswersWithItsButtons)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        QtInteraction ui;
        Seen seen;
        answerNextDialog(yes ? QStringLiteral("&Ano") : QStringLiteral("&Ne"), seen);
        EXPECT_EQ(ui.askYesNo(QStringLiteral("Obsah souboru byl změněn ... uložit?")), yes);
        EXPECT_EQ(seen.title, QStringLiteral("Dialog"));
        EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("&Ano"), QStringLiteral("&Ne")}));
    }
}

TEST(QtInteraction, ProgressIgnoresValuesWithoutMaximumAndReportsCancel)
{
    QtInteraction ui;
    auto progress = ui.beginProgress(QStringLiteral("Výpočet"), 0);
    QProgressDialog *dialog = nullptr;
    for (auto *widget : QApplication::topLevelWidgets()) {
        auto *candidate = qobject_cast<QProgressDialog *>(widget);
        if (candidate && candidate->isVisible())
            dialog = candidate;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Výpočet"));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    progress->setValue(5); // no maximum yet: ignored
    progress->setMaximum(10);
    EXPECT_NE(dialog->value(), 5);
    progress->setValue(7);
    EXPECT_EQ(dialog->value(), 7);
    progress->setValue(50);
    EXPECT_EQ(dialog->value(), 10);

    EXPECT_FALSE(progress->cancelRequested());
    dialog->cancel();
    EXPECT_TRUE(progress->cancelRequested());

    progress.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

/// What the input dialog showed, and what was done to it.
struct SeenInput
{
    QString title;
    QStringList labels; // visible ones, in order
    QString preset;
    bool editFocused = false;
};

/// Once the input dialog runs, notes what it shows, types `typed` into its
/// edit line and ends it with `key` (Enter or Escape) or the button `button`.
void answerInputDialog(const QString &typed, int key, const QString &button, SeenInput &seen, int attempts = 50)
{
    QTimer::singleShot(0, [=, &seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attempts > 0)
                answerInputDialog(typed, key, button, seen, attempts - 1);
            else
                ADD_FAILURE() << "no modal dialog appeared";
            return;
        }
        seen.title = dialog->windowTitle();
        for (int i = 1; i <= 4; ++i) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label%1").arg(i));
            if (label && label->isVisible())
                seen.labels.append(label->text());
        }
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        if (!edit) {
            ADD_FAILURE() << "no edit line";
            dialog->reject();
            return;
        }
        seen.preset = edit->text();
        seen.editFocused = dialog->focusWidget() == edit;
        edit->setText(typed);
        if (!button.isEmpty()) {
            for (auto *b : dialog->findChildren<QPushButton *>())
                if (b->text() == button)
                    b->click();
            return;
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the key did not close the dialog";
            dialog->reject();
        }
    });
}

} // namespace

TEST(QtInteraction, InputDialogAppliesWithEnterAndCancelsKeepingTheText)
{
    struct Case
    {
        const char *name;
        int key;
        const char *button;
        bool confirmed;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, "", true},
        {"Aplikuj", 0, "Aplikuj", true},
        {"Escape", Qt::Key_Escape, "", false},
        {"Storno", 0, "Storno", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QtInteraction ui;
        SeenInput seen;
        answerInputDialog(QStringLiteral("LHC 2024"), c.key, QString::fromUtf8(c.button), seen);
        const TextAnswer answer = ui.askText(QStringLiteral("Vyhledání řetězce"),
                                             {QStringLiteral("Zadej název nového adresáře:"), QString(),
                                              QString(), QString()},
                                             QStringLiteral("zdroj"));
        EXPECT_EQ(answer.confirmed, c.confirmed);
        EXPECT_EQ(answer.text, QStringLiteral("LHC 2024"));
        EXPECT_EQ(seen.title, QStringLiteral("Vyhledání řetězce"));
        EXPECT_EQ(seen.labels, QStringList{QStringLiteral("Zadej název nového adresáře:")});
        EXPECT_EQ(seen.preset, QStringLiteral("zdroj"));
        EXPECT_TRUE(seen.editFocused);
    }
}
