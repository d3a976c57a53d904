#include "forest/ui/okna/TS_OznBZ.h"

#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

class OznBZOkno : public ::testing::Test
{
protected:
    OznBZOkno()
    {
        platform::text::IniFile(mSoubor).writeInteger(QStringLiteral("Global"), QStringLiteral("SpodniMezJine"), 600);
        mOkno.show();
    }
    QLineEdit *Edit(int i) { return mOkno.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i)); }
    void OK() { mOkno.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click(); }
    [[nodiscard]] int Zapsano(const char *klic) const
    {
        return platform::text::IniFile(mSoubor).readInteger(QStringLiteral("Global"), QString::fromLatin1(klic), -1);
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    QString mSoubor = QDir(mSlozka.path()).filePath(QStringLiteral("TERMARVIK.INI"));
    TS_OznBZ mOkno{nullptr, mSoubor};
};

} // namespace

TEST_F(OznBZOkno, ShowsTheLimitsOfTheFile)
{
    EXPECT_EQ(mOkno.windowTitle(), QStringLiteral("Nejnižší možná čísla pro označení"));
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("100"));
    EXPECT_EQ(Edit(2)->text(), QStringLiteral("600"));
    EXPECT_EQ(Edit(3)->text(), QStringLiteral("900"));
}

TEST_F(OznBZOkno, OkTakesAllThreeOrNone)
{
    Edit(1)->setText(QStringLiteral("150"));
    Edit(2)->setText(QStringLiteral("6OO"));
    OK();
    EXPECT_TRUE(mOkno.isVisible()) << "the user corrects the value";
    EXPECT_EQ(mUi->texts({Kind::Error}),
              QStringList{QStringLiteral("Mez „Jiné“ musí být celé číslo, zadáno je „6OO“. Meze se nezměnily.")});
    EXPECT_EQ(MezeOznaceniBZ(), (TMezeOznaceniBZ{100, 600, 900}));
    EXPECT_EQ(Zapsano("SpodniMezBezlesi"), -1);

    Edit(2)->setText(QStringLiteral("700"));
    OK();
    EXPECT_FALSE(mOkno.isVisible());
    EXPECT_EQ(mOkno.result(), QDialog::Accepted);
    EXPECT_EQ(MezeOznaceniBZ(), (TMezeOznaceniBZ{150, 700, 900}));
    EXPECT_EQ(Zapsano("SpodniMezBezlesi"), 150);
    EXPECT_EQ(Zapsano("SpodniMezJine"), 700);
    EXPECT_EQ(Zapsano("SpodniMezOstatni"), 900);
}
