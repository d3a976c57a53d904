// The windows of the comparison of two sources: the settings laid out in
// their columns and kept in Porovnavat.ini however the window closes, and
// the differences window over Rozdily.DB.

#include "programs/Quarnex15/shell/FPorovnOdd.h"
#include "programs/Quarnex15/shell/FZobrTable.h"

#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a temporary folder for Porovnavat.ini and the table of differences, so no
// settings pass from one test to another. The classes are registered before a window is built.
class PorovnaniOkna : public ::testing::Test
{
protected:
    PorovnaniOkna() { RegisterLesOddClasses(); }
    [[nodiscard]] QString Ini() const { return mSlozka.filePath(QStringLiteral("Porovnavat.ini")); }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
};

TEST_F(PorovnaniOkna, TheLevelsStandInTheirColumnsOneBelowAnother)
{
    TFPorovnOdd okno(Ini());
    const auto nadpis = [&](const char *Jmeno) { return okno.findChild<QLabel *>(QString::fromUtf8(Jmeno)); };
    struct TSloupec
    {
        const char *Nadpis;
        int Vlevo;
    };
    for (const TSloupec &s : {TSloupec{"LabLHC", 10}, TSloupec{"LabOddělení", 140}, TSloupec{"LabPorskupina", 260},
                              TSloupec{"LabEtáž", 370}, TSloupec{"LabDřevina", 500}, TSloupec{"LabPoškození", 680},
                              TSloupec{"LabJinýpozemek", 810}}) {
        QLabel *label = nadpis(s.Nadpis);
        ASSERT_NE(label, nullptr) << s.Nadpis;
        // The headings share their top and size, so only the left edge tells the columns apart.
        EXPECT_EQ(label->geometry(), QRect(s.Vlevo, 5, 151, 28)) << s.Nadpis;
    }
    // The sub-compartments follow the compartment's boxes in its column.
    const int boxyOddeleni = int(okno.Sady().Sada(TUrovenPorovnani::Oddeleni).Prvky().size());
    // The boxes start at 23 and take 16 each, and the heading stands 20 below them: ten boxes
    // would put it at 23 + 160 + 20 = 203. The count comes from the set itself, so a box added
    // there moves the expected place too.
    EXPECT_EQ(nadpis("LabDílec")->geometry().top(), 23 + 16 * boxyOddeleni + 20);
    const int boxyJP = int(okno.Sady().Sada(TUrovenPorovnani::JinyPozemek).Prvky().size());
    // The same sum with a gap of 10, so ten boxes would give 193.
    EXPECT_EQ(nadpis("LabOstatní")->geometry().top(), 23 + 16 * boxyJP + 10);

    auto *zkratka = okno.findChild<QCheckBox *>(QStringLiteral("DRDR_ZKR"));
    ASSERT_NE(zkratka, nullptr);
    // The object name puts the level's prefix DR before the property, while the caption shows the
    // property alone.
    EXPECT_EQ(zkratka->text(), u"DR_ZKR");
    // Left edge 500 is that of the LabDřevina column and 23 is the top of its first box.
    EXPECT_EQ(zkratka->geometry(), QRect(500, 23, 171, 21));
    EXPECT_NE(okno.findChild<QCheckBox *>(QStringLiteral("PSKPSK")), nullptr);
}

TEST_F(PorovnaniOkna, TheBoxesAreKeptHoweverTheWindowCloses)
{
    // Written before the window is made, so that ZAST starts unticked while DR_ZKR, which has no
    // key, starts ticked.
    platform::text::IniFile(Ini()).writeString(QStringLiteral("Drevina"), QStringLiteral("ZAST"), QStringLiteral("NE"));
    TFPorovnOdd okno(Ini());
    okno.show();
    auto *zast = okno.findChild<QCheckBox *>(QStringLiteral("DRZAST"));
    auto *zkratka = okno.findChild<QCheckBox *>(QStringLiteral("DRDR_ZKR"));
    EXPECT_FALSE(zast->isChecked());
    EXPECT_TRUE(zkratka->isChecked()) << "a missing key compares";
    okno.findChild<QPushButton *>(QStringLiteral("ButVypVse"))->click();
    EXPECT_FALSE(zkratka->isChecked());
    // ButVypVse has left this box off, so the click turns it on. Both boxes now stand opposite to
    // how they started, and the values read from the file below can only be newly saved ones.
    zast->click();
    okno.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    // Button1 gives a false result but still saves the boxes.
    EXPECT_FALSE(okno.Vysledek());
    const platform::text::IniFile ini(Ini());
    EXPECT_EQ(ini.readString(QStringLiteral("Drevina"), QStringLiteral("ZAST"), {}), u"ANO");
    EXPECT_EQ(ini.readString(QStringLiteral("Drevina"), QStringLiteral("DR_ZKR"), {}), u"NE");

    okno.show();
    EXPECT_TRUE(zast->isChecked());
    okno.findChild<QPushButton *>(QStringLiteral("ButPorovn"))->click();
    // The same window is used again, so its result must change from false to true and not stay as
    // the earlier close left it.
    EXPECT_TRUE(okno.Vysledek());
}

TEST_F(PorovnaniOkna, TheDifferencesWindowNamesBothSourcesAndTheTable)
{
    platform::data::Database db(QStringLiteral("Prace"), mSlozka.path());
    const std::unique_ptr<platform::data::Table> tabulka = VytvorTabulkuRozdilu(db);
    TRadekRozdilu r;
    r.Odd = 3;
    r.Vlastnost = QStringLiteral("ZAST");
    r.Hodnota1 = QStringLiteral("40");
    r.Hodnota2 = QStringLiteral("41");
    // The row is added before the window is built, which then has to show exactly one.
    TTabulkaRozdilu(*tabulka).Pridej(r);
    TFZobrTable okno(*tabulka, QStringLiteral("/a"), QStringLiteral("/b"));
    EXPECT_EQ(okno.windowTitle(), u"Tabulka rozdílů");
    EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("Label1"))->text(), u"Zdroj1 :\"/a\"");
    EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("Label2"))->text(), u"Zdroj2 :\"/b\"");
    EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("LabelTab"))->text(),
              QStringLiteral("Tabulka uložena v :\"%1\"").arg(tabulka->path()));
    auto *mrizka = okno.findChild<QTableView *>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(mrizka->model()->rowCount(), 1);
    EXPECT_EQ(mrizka->model()->columnCount(), 17);
    EXPECT_EQ(mrizka->columnWidth(0), 207);
    // Column 16 is the last of the 17 and shows Hodnota2 of the row added above.
    EXPECT_EQ(mrizka->model()->index(0, 16).data().toString(), u"41");
}

} // namespace
