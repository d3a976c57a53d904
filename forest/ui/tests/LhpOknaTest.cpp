#include "forest/ui/lhp/TFSpCoJeNov.h"
#include "forest/ui/lhp/TFVybBase.h"
#include "forest/ui/lhp/UUkonTrans.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The small dialogs of the LHP database offscreen.

TEST(VybBase, OnlyOkConfirmsTheLoginAndThePasswordIsMasked)
{
    struct Pripad
    {
        const char *Jak;
        bool Potvrzeno;
    };
    for (const Pripad &pripad : {Pripad{"ButOK", true}, Pripad{"ButStorno", false}, Pripad{"close box", false}}) {
        SCOPED_TRACE(pripad.Jak);
        TFVybBase dialog(QStringLiteral("LHP"), QStringLiteral("lesnik"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vyběr database LHP :"));
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("EPassword"))->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("EUserName"))->text(), QStringLiteral("lesnik"));
        dialog.show();
        if (QPushButton *tlacitko = dialog.findChild<QPushButton *>(QString::fromLatin1(pripad.Jak)))
            tlacitko->click();
        else
            dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.Potvrzeno(), pripad.Potvrzeno);
        // A confirmed dialog shown again counts as "Storno" until OK is pressed.
        dialog.show();
        EXPECT_FALSE(dialog.Potvrzeno());
    }
}

TEST(UkonTrans, RefusedRowsAreToldAndMakeNoTheDefault)
{
    for (const int chybnych : {0, 3}) {
        TFUkonTrans dialog(chybnych);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ukončení transakce"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("ButNe"))->isDefault(), chybnych > 0);
        EXPECT_EQ(dialog.findChild<QWidget *>(QStringLiteral("LChybnych")) != nullptr, chybnych > 0);
        dialog.show();
        dialog.findChild<QPushButton *>(QStringLiteral("ButAno"))->click();
        EXPECT_TRUE(dialog.Potvrzeno());
    }
}

TEST(SpCoJeNov, ShowsTheNotesNewestFirstReadOnly)
{
    TFSpCoJeNov dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Co je nového ?"));
    auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Verze 1.1 z 18.12.2026\n")));
}
