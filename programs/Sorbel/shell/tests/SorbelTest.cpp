// The relascope program's windows on a copy of the bundled sample: the start
// without a question, the stand list, and the notebook typed into as the
// user does, stored and printed.

#include "programs/Sorbel/shell/USorMenu.h"

#include "programs/Sorbel/databaze/SorSlozka.h"
#include "programs/Sorbel/shell/UNovDrev.h"
#include "programs/Sorbel/shell/USorZCel.h"
#include "programs/Sorbel/shell/USorZap.h"
#include "programs/Sorbel/shell/UVybPor.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>

using namespace sorbel;

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

const QString Vzorek = QStringLiteral(SUITE_SOURCE_DIR "/testdata/sample");

// Gives each test its own copy of the sample in a temporary folder and a main window over it. The
// tests store, add and delete stands, so they must not share files or touch the bundled sample.
class Sorbel : public testing::Test
{
protected:
    Sorbel()
    {
        for (const char *soubor : {"Sor_drev.DB", "Sor_Koef.DB", "Sorbel.ini"})
            QFile::copy(QDir(Vzorek).filePath(QString::fromLatin1(soubor)), mSada.filePath(QString::fromLatin1(soubor)));
        // QFile::copy creates no folders, so the target must exist first.
        QDir().mkpath(mSada.filePath(QStringLiteral("zuv/sorbel")));
        for (const QString &soubor : QDir(Vzorek + QStringLiteral("/zuv/sorbel")).entryList(QDir::Files))
            QFile::copy(Vzorek + QStringLiteral("/zuv/sorbel/") + soubor, mSada.filePath(QStringLiteral("zuv/sorbel/") + soubor));
        // QFile::copy carries the permissions over; copies from a read-only source tree could not
        // be written without this.
        for (const QFileInfo &f : QDir(mSada.path()).entryInfoList(QDir::Files) + QDir(mSada.filePath(QStringLiteral("zuv/sorbel"))).entryInfoList(QDir::Files))
            QFile(f.filePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        mOkno = std::make_unique<TFSorMenu>(mSada.filePath(NastaveniSorbelu), mSada.path());
    }

    /// The SorSest rows of a stand: species and Z/ha.
    [[nodiscard]] std::map<QString, double> Vysledky(int klic) const
    {
        // Keyed by species, so the map's size is the number of different species stored; a stand
        // without results gives an empty map.
        std::map<QString, double> v;
        auto t = mOkno->Slozka().Data().openTable(SorSest);
        for (t->first(); !t->eof(); t->next())
            if (t->asInteger(u"KLIC") == klic)
                v[t->asString(u"DR_ZKR")] = t->asFloat(u"ZHA");
        return v;
    }

    // Setting the item's text fires the grid's cellChanged, as a finished edit does. The cell must
    // already have an item.
    static void Napis(QTableWidget *m, int r, int c, const QString &text) { m->item(r, c)->setText(text); }

    // Members are destroyed in reverse order: the window goes first, while its folder and the
    // scripted answers still exist.
    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSada;
    std::unique_ptr<TFSorMenu> mOkno;
};

// Recomputes each stand of the sample and expects the stored Z/ha back, so a change in the
// computation shows up as a difference from the bundled results.
TEST_F(Sorbel, TheSampleOpensWithoutAQuestionAndItsStoredResultsAreWhatTheNotebookComputes)
{
    ASSERT_TRUE(mOkno->FormShow());
    EXPECT_EQ(mUi->count(Kind::OpenFile), 0);
    EXPECT_TRUE(mUi->texts({Kind::Message, Kind::Error}).isEmpty());
    EXPECT_EQ(mOkno->windowTitle(), QDir::cleanPath(mSada.filePath(QStringLiteral("zuv/sorbel"))));
    ASSERT_EQ(mOkno->Seznam().Mrizka()->rowCount(), 3);
    EXPECT_EQ(mOkno->Seznam().Mrizka()->item(0, 0)->text(), QStringLiteral("512007"));
    // A copy, not a reference: Obnov inside the loop replaces the vector that Porosty() refers to.
    const std::vector<TPorost> porosty = mOkno->Seznam().Porosty();
    for (const TPorost &p : porosty) {
        // Must be read before VypoctiAUloz, which stores the results anew.
        const auto ulozene = Vysledky(p.KLIC);
        ASSERT_FALSE(ulozene.empty()) << p.KLIC;
        mOkno->Seznam().Obnov(p.KLIC);
        mOkno->Seznam().VyberPorost();
        TFSorZap &z = mOkno->Zapisnik();
        EXPECT_EQ(z.Klic(), p.KLIC);
        // Merely opening a stand must not count as a change, or "Návrat" would ask.
        EXPECT_FALSE(z.Zapisnik().Zmeneno);
        z.VypoctiAUloz();
        const auto znovu = Vysledky(p.KLIC);
        ASSERT_EQ(znovu.size(), ulozene.size());
        for (const auto &[zkratka, zha] : ulozene) {
            EXPECT_GT(zha, 0) << zkratka.toStdString();
            EXPECT_DOUBLE_EQ(znovu.at(zkratka), zha) << zkratka.toStdString();
        }
        // No answer is scripted here because the stored notebook should close without a question.
        z.Navrat();
        EXPECT_FALSE(z.isVisible());
    }
    // The settings keep their relative folder.
    mOkno->close();
    const platform::text::IniFile ini(mSada.filePath(NastaveniSorbelu));
    // The folder stays relative and keeps its backslash, although the window title shows the full
    // path.
    EXPECT_EQ(ini.readString(QStringLiteral("DataBase"), QStringLiteral("Path"), {}), QStringLiteral("zuv\\sorbel"));
    EXPECT_EQ(ini.readString(QStringLiteral("Data"), QStringLiteral("Vkladani"), {}), QStringLiteral("Stanoviska"));
}

TEST_F(Sorbel, ANewStandIsTypedComputedAndClosedOnlyAfterTheQuestion)
{
    ASSERT_TRUE(mOkno->FormShow());
    // Standing on an existing stand lets the new one inherit its LHC code, checked below as
    // 512007.
    mOkno->Seznam().Obnov(2);
    mOkno->Seznam().NovyPorost();
    TFSorZap &z = mOkno->Zapisnik();
    EXPECT_EQ(z.Klic(), 4);
    EXPECT_EQ(z.Pole(QStringLiteral("LHC_KOD"))->text(), QStringLiteral("512007"));
    z.Pole(QStringLiteral("VEK"))->setText(QStringLiteral("90"));
    // setText alone does not emit editingFinished, so the signal is raised by hand to finish the
    // edit.
    emit z.Pole(QStringLiteral("VEK"))->editingFinished();
    // Replaces the species dialog, which would otherwise wait for a user.
    z.NastavVyberDreviny([](const QString &) { return QStringLiteral("SM"); });
    z.NovaDrevina();
    z.NoveStanovisko();
    QTableWidget *pocty = z.MrizkaZaujatych();
    Napis(pocty, 1, 2, QStringLiteral("6"));
    Napis(pocty, 2, 2, QStringLiteral("4"));
    Napis(z.MrizkaVysek(), 1, 1, QStringLiteral("30"));
    Napis(z.MrizkaVysek(), 1, 2, QStringLiteral("25"));
    // The mean of the two typed counts: (6 + 4) / 2 = 5.
    EXPECT_EQ(z.SouctyZaujatych()->item(0, 2)->text(), QStringLiteral("5"));
    EXPECT_FALSE(z.SouctyVysek()->item(1, 2)->text().isEmpty());   // the form height
    EXPECT_FALSE(z.SouctyZaujatych()->item(1, 2)->text().isEmpty()); // Z/ha

    // "Návrat" with changes asks; No keeps the window and the changes.
    z.show();
    // The answer is queued before the call, since Navrat asks while it runs.
    mUi->pushYesNo(false);
    z.Navrat();
    EXPECT_EQ(mUi->texts({Kind::YesNo}).last(), QStringLiteral("Data byla změněna! Chcete zrušit změny a uzavřít okno ?"));
    EXPECT_TRUE(z.isVisible());
    // Storing settles the changes, so the second Navrat closes with no further answer queued. One
    // species was added, hence one result row.
    z.VypoctiAUloz();
    EXPECT_EQ(Vysledky(4).size(), 1u);
    z.Navrat();
    EXPECT_FALSE(z.isVisible());
    ASSERT_EQ(mOkno->Seznam().Mrizka()->rowCount(), 4);
    EXPECT_EQ(mOkno->Seznam().AktualniKlic(), 4);

    // A designation typed into the list is posted with its stand code.
    QTableWidget *seznam = mOkno->Seznam().Mrizka();
    ASSERT_EQ(mOkno->Seznam().Porosty().front().KLIC, 4);  // compartment 0 comes first
    // Column 1 is ODD. The edit reloads the list, so Porosty() is asked afresh below: with
    // compartment 7 instead of 0 the stand moves from the front to the back.
    Napis(seznam, 0, 1, QStringLiteral("7"));
    ASSERT_EQ(mOkno->Seznam().Porosty().back().KLIC, 4);
    EXPECT_EQ(mOkno->Seznam().Porosty().back().ODD, 7);
    // The LHC code 512007 followed by compartment 7; the other parts of the designation are empty.
    EXPECT_EQ(KodPorostu(NactiPorost(mOkno->Slozka().Data(), 4)), QStringLiteral("5120077"));
    // Makes sure the deletion below hits the new stand and not one of the sample's.
    mOkno->Seznam().Obnov(4);

    // "Zruš porost" after the question frees the key for the next stand.
    mUi->pushYesNo(true);
    mOkno->Seznam().ZrusPorost();
    EXPECT_EQ(mOkno->Seznam().Mrizka()->rowCount(), 3);
    EXPECT_TRUE(Vysledky(4).empty());
    mOkno->Seznam().NovyPorost();
    EXPECT_EQ(mOkno->Zapisnik().Klic(), 4);
}

// The box "Stanoviska" decides which window a new stand opens in; cleared, it leads to the
// whole-stand view, and the choice reaches the settings when the main window closes.
TEST_F(Sorbel, WithCelkoveANewStandOpensTheWholeStandView)
{
    ASSERT_TRUE(mOkno->FormShow());
    mOkno->Seznam().Stanoviska()->setChecked(false);
    mOkno->Seznam().NovyPorost();
    TFSorZCel &celkovy = mOkno->Celkovy();
    EXPECT_TRUE(celkovy.isVisible());
    EXPECT_FALSE(mOkno->Zapisnik().isVisible());
    EXPECT_EQ(celkovy.Porosty()->count(), 0);  // no stand holds rows of point 0
    celkovy.NovyRadek();
    ASSERT_EQ(celkovy.Mrizka()->model()->rowCount(), 1);
    // Opening the stand again refreshes the view's list, which now finds the row just added.
    celkovy.Otevri(4);
    ASSERT_EQ(celkovy.Porosty()->count(), 1);
    EXPECT_EQ(celkovy.Porosty()->item(0)->text(), QStringLiteral("5120070"));
    const QAbstractItemModel &m = *celkovy.Mrizka()->model();
    // Finds a column by its caption, so the checks do not depend on column order. A missing
    // caption gives −1, an invalid index and so the value 0, which fails the checks below.
    const auto sloupec = [&m](const char *jmeno) {
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QLatin1StringView(jmeno))
                return c;
        return -1;
    };
    EXPECT_EQ(m.data(m.index(0, sloupec("KLIC")), Qt::DisplayRole).toInt(), 4);
    EXPECT_EQ(m.data(m.index(0, sloupec("OPRAVNY_KOEF")), Qt::DisplayRole).toDouble(), 1);
    mOkno->close();
    EXPECT_EQ(platform::text::IniFile(mSada.filePath(NastaveniSorbelu))
                  .readString(QStringLiteral("Data"), QStringLiteral("Vkladani"), {}),
              QStringLiteral("Celkove"));
}

// "BK" is the second entry, hence index 1; "XYZ" matches nothing and falls back to index 0. Potvrd
// is called directly, so the dialog never has to be run.
TEST(TFNovDrev, StartsOnThePresetSpeciesOrTheFirstAndTakesTheCurrentOne)
{
    const std::vector<TDrevinaSeznamu> seznam{{QStringLiteral("SM"), 1, QStringLiteral("Smrk ztepilý")},
                                              {QStringLiteral("BK"), 50, QStringLiteral("Buk lesní")},
                                              {QStringLiteral("DB"), 40, QStringLiteral("Dub letní")}};
    TFNovDrev naBuku(seznam, QStringLiteral("BK"));
    EXPECT_EQ(naBuku.Seznam()->currentIndex(), 1);
    TFNovDrev naPrvni(seznam, QStringLiteral("XYZ"));
    EXPECT_EQ(naPrvni.Seznam()->currentIndex(), 0);
    naPrvni.Seznam()->setCurrentIndex(2);
    naPrvni.Potvrd();
    EXPECT_EQ(naPrvni.Vybrana().CKOD, QStringLiteral("DB"));
    EXPECT_EQ(naPrvni.result(), QDialog::Accepted);
}

TEST_F(Sorbel, TheTwoCommentBoxesMirrorEachOther)
{
    ASSERT_TRUE(mOkno->FormShow());
    mOkno->Seznam().TiskKomentare()->setChecked(true);
    EXPECT_TRUE(mOkno->Zapisnik().TiskKomentare()->isChecked());
    // The second change starts from the other box, so both directions are covered.
    mOkno->Zapisnik().TiskKomentare()->setChecked(false);
    EXPECT_FALSE(mOkno->Seznam().TiskKomentare()->isChecked());
}

} // namespace
