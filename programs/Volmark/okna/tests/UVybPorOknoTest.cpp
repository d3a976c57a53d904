#include "programs/Volmark/okna/UVybPor.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "programs/Volmark/databaze/UDatabaze.h"
#include "programs/Volmark/databaze/UVybPor.h"
#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

class UVybPorOkno : public testing::Test
{
protected:
    void SetUp() override
    {
        mDb = std::make_unique<platform::data::Database>(NazevDatabaze, mSlozka.path());
        ZalozTabulky(*mDb);
        for (const char *oznaceni : {"3A", "1A", "2A"}) {
            TZapisnik z;
            z.Oznaceni = RozlozOznaceni(QString::fromLatin1(oznaceni));
            ASSERT_TRUE(UlozZapisnik(*mDb, z));
        }
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    std::unique_ptr<platform::data::Database> mDb;
};

TEST_F(UVybPorOkno, WithBothFilterBoxesClearedTheListIsEmptyAndItsButtonsDisabled)
{
    TFVybPor okno;
    okno.Zobraz(*mDb, 1, true);
    ASSERT_EQ(okno.Seznam->rowCount(), 3);
    EXPECT_EQ(okno.Seznam->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(okno.Seznam->currentRow(), 2);  // key 1 is compartment 3A, listed last
    okno.Vypoctene->setChecked(false);
    okno.Nevypoctene->setChecked(false);
    EXPECT_EQ(okno.Seznam->rowCount(), 0);
    EXPECT_FALSE(okno.Zrus->isEnabled());
    EXPECT_FALSE(okno.Vyber->isEnabled());
    EXPECT_FALSE(okno.Pricti->isEnabled());
}

TEST_F(UVybPorOkno, ChoosingAndDeletingStands)
{
    TFVybPor okno;
    okno.Zobraz(*mDb, 0, false);
    EXPECT_FALSE(okno.Vyber->isEnabled());
    okno.Seznam->selectRow(0);
    mUi->pushYesNo(true);
    okno.ZrusPorost();
    EXPECT_EQ(mUi->texts({Kind::YesNo}), QStringList{QStringLiteral(" Opravdu si přejete zrušit záznam ?")});
    ASSERT_EQ(okno.Seznam->rowCount(), 2);
    okno.Seznam->selectRow(1);
    mUi->pushYesNo(false);
    okno.VyberPorost(true);
    EXPECT_FALSE(okno.Vybrano);
    EXPECT_EQ(mUi->texts({Kind::YesNo}).back(), QStringLiteral("Data v zápisníku nebyla uložena! Mají se přesto sloučit ?"));
    okno.Zobraz(*mDb, 0, true);
    okno.Seznam->selectRow(1);
    okno.VyberPorost(false);
    EXPECT_TRUE(okno.Vybrano);
    EXPECT_FALSE(okno.Pricist);
    EXPECT_EQ(okno.Klic, 1);  // compartment 3A, stored first
}

} // namespace
