#include "programs/Volmark/okna/UPrumerka.h"

#include "programs/Volmark/prumerka/Uprumvad.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

const QStringList Znacky{QStringLiteral("$A"), QStringLiteral("$1 21 24,3"), QStringLiteral("$1 BK 30"),
                         QStringLiteral("$1 77 18"), QStringLiteral("$9")};

class UPrumerka : public testing::Test
{
protected:
    UPrumerka()
    {
        platform::text::IniFile(Ini()).writeString(QStringLiteral("KodyDrevin"), QStringLiteral("21"),
                                                   QStringLiteral("SM"));
    }
    QString Ini() const { return mSlozka.filePath(QStringLiteral("VOLMARK.INI")); }
    QComboBox *Kod(int radek) const { return static_cast<QComboBox *>(mOkno.Mrizka()->cellWidget(radek, 1)); }

    QTemporaryDir mSlozka;
    platform::ui::ScopedInteraction mUi;
    TPrumerka mOkno{Ini(), false};
};

TEST_F(UPrumerka, TheSpeciesAreListedPreassignedAndEveryOneMustBeAssigned)
{
    mOkno.NaplnSeznamDrevin(Znacky, true);
    ASSERT_EQ(mOkno.Mrizka()->rowCount(), 3);
    EXPECT_EQ(mOkno.Radky(), (std::vector<TPrirazeniDreviny>{{QStringLiteral("21"), QStringLiteral("SM")},
                                                             {QStringLiteral("BK"), QStringLiteral("BK")},
                                                             {QStringLiteral("77"), QString()}}));
    mOkno.Potvrd();
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList{NeprirazeneDreviny});
    EXPECT_FALSE(mOkno.Prevest());

    Kod(2)->setCurrentText(QStringLiteral("JD"));
    mOkno.Potvrd();
    EXPECT_TRUE(mOkno.Prevest());
    EXPECT_EQ(mOkno.result(), QDialog::Accepted);
}

TEST_F(UPrumerka, TwoSpeciesOfOneCodeAreSummedOnlyWhenTheUserAgrees)
{
    mOkno.NaplnSeznamDrevin(Znacky, true);
    Kod(1)->setCurrentText(QStringLiteral("SM"));
    Kod(2)->setCurrentText(QStringLiteral("SM"));
    mUi->pushYesNo(false);
    mOkno.Potvrd();
    EXPECT_FALSE(mOkno.Prevest());
    mUi->pushYesNo(true);
    mOkno.Potvrd();
    EXPECT_TRUE(mOkno.Prevest());
    EXPECT_EQ(mUi->texts({Kind::YesNo}), QStringList(2, SecistDuplicitni));
}

TEST_F(UPrumerka, AStandWithoutTreesClosesWithoutConverting)
{
    mOkno.NaplnSeznamDrevin({QStringLiteral("$A"), QStringLiteral("$9")}, true);
    mOkno.Potvrd();
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList{PrazdnyDatovySoubor});
    EXPECT_FALSE(mOkno.Prevest());
    EXPECT_EQ(mOkno.result(), QDialog::Rejected);
}

} // namespace

namespace {

TEST_F(UPrumerka, TheVaduzDialogRefusesTwoSpeciesOfOneCode)
{
    TPrumerka vaduz(Ini(), true);
    EXPECT_EQ(vaduz.windowTitle(), QStringLiteral("Data z registrační průměrky VADUZ"));
    vaduz.NaplnDreviny({QStringLiteral("21"), QStringLiteral("SM")});
    vaduz.Potvrd();
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList{OpravteDrevinu});
    EXPECT_FALSE(vaduz.Prevest());
}

} // namespace
