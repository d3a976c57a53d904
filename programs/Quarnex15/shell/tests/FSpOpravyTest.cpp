// The checklist window "Typy úprav": a box with a hint per option and the
// storage switch, the cadastre boxes' exclusion through clicks, and
// "Zrušit" keeping the ticks.

#include "programs/Quarnex15/shell/FSpOpravy.h"

#include "forest/database/radky98/RadkyEtaze98.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The ticks and the storage switch live outside the window and outlast it, so they are reset
// before and after each test; otherwise one test's ticks would show up in the next one's window.
class FSpOpravyTest : public ::testing::Test
{
protected:
    FSpOpravyTest() { VolbyUprav() = {}; }
    ~FSpOpravyTest() override
    {
        VolbyUprav() = {};
        SetUkladatOdkorneneData(false);
    }

    // Finds a box by its object name. A wrong name throws with that name, so the test fails with a
    // readable cause instead of dereferencing null.
    static QCheckBox &Box(TFSpOpravy &Okno, const char *Jmeno)
    {
        auto *box = Okno.findChild<QCheckBox *>(QString::fromLatin1(Jmeno));
        if (!box)
            throw std::runtime_error(Jmeno);
        return *box;
    }

    platform::ui::ScopedInteraction mUi;
};

} // namespace

TEST_F(FSpOpravyTest, TheWindowShows79BoxesEachWithAHint)
{
    TFSpOpravy okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Typy úprav"));
    const QList<QCheckBox *> boxy = okno.findChildren<QCheckBox *>();
    // The storage switch, Ch_UlOdkor, is a check box too and is counted among the 79.
    ASSERT_EQ(boxy.size(), 79);
    for (QCheckBox *box : boxy) {
        EXPECT_FALSE(box->toolTip().isEmpty()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(Box(okno, "Ch_UlOdkor").text(), QStringLiteral("Ukládat odkorněná data"));
    EXPECT_EQ(Box(okno, "Ch_KUaORP").text(), QStringLiteral("Doplň 6-ti míst. KÚ a ORP"));
}

TEST_F(FSpOpravyTest, ClickingOrpThenKuAndOrpLeavesOnlyTheSecondWithTheMessage)
{
    TFSpOpravy okno;
    Box(okno, "Ch_ORP").click();
    Box(okno, "Ch_KUaORP").click();
    EXPECT_FALSE(Box(okno, "Ch_ORP").isChecked());
    EXPECT_TRUE(Box(okno, "Ch_KUaORP").isChecked());
    // The text is compared whole, its closing blank included.
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("Tato úprava provádí i doplňování ORP. Vypínám proto samostatnou úpravu "
                                         "\"Doplň pouze ORP\" ")});
}

// The first window is destroyed at the end of its block, so the ticks seen in the second can have
// come only from the shared options.
TEST_F(FSpOpravyTest, CancelKeepsTheTicksAndTheNextWindowShowsThem)
{
    {
        TFSpOpravy okno;
        Box(okno, "Ch_SmazXXXvv").click();
        Box(okno, "Ch_UlOdkor").click();
        okno.findChild<QPushButton *>(QStringLiteral("ButStorno"))->click();
        EXPECT_FALSE(okno.Spustit());
    }
    // The tick of Ch_SmazXXXvv is kept at index 2 of Volby, while Ch_UlOdkor goes to the separate
    // storage switch.
    EXPECT_TRUE(VolbyUprav().Volby[2]);
    EXPECT_TRUE(UkladatOdkorneneData());
    TFSpOpravy dalsi;
    EXPECT_TRUE(Box(dalsi, "Ch_SmazXXXvv").isChecked());
    dalsi.findChild<QPushButton *>(QStringLiteral("ButOK"))->click();
    EXPECT_TRUE(dalsi.Spustit());
}
