#include "programs/Folivar15/commands/Vypocty.h"

#include "programs/Folivar15/commands/RadekPrubehu.h"

#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

class PrikazyVypoctu : public ::testing::Test
{
protected:
    PrikazyVypoctu()
    {
        RegisterLesOddClasses();
        RegisterLesVypocClasses();
        {
            TRadkyOvr98 radky(mSlozky.Data());
            radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
        }
        mCelek.UrciZdroj(false, mSlozky.Data(), false, false);
        mCelek.PripojZdroj();
    }

    /// The sample unit's compartments, after `mBehem` has run inside the walk.
    [[nodiscard]] TZdrojOddeleni Zdroj()
    {
        return [this](const std::function<void(TLesniSlozenyPrvek &)> &pridej) {
            if (mBehem)
                mBehem();
            mVzor.Projdi([&](TOddeleni &oddeleni) { pridej(oddeleni); });
        };
    }
    [[nodiscard]] QString Vypocty(const QString &soubor = {}) const
    {
        return QDir(mSlozky.Data()).filePath(QStringLiteral("vypocty/") + soubor);
    }
    /// The checklist, once shown: the boxes named are unticked, then the button pressed.
    static void Seznam(const QStringList &odskrtnout, const QString &tlacitko)
    {
        QTimer::singleShot(0, [odskrtnout, tlacitko] {
            auto *seznam = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(seznam, nullptr);
            for (const QString &box : odskrtnout)
                seznam->findChild<QCheckBox *>(box)->setChecked(false);
            seznam->findChild<QPushButton *>(tlacitko)->click();
        });
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TSlozkyOvr98 mSlozky;
    TVzorovyCelek mVzor;
    TLesniCelek mCelek;
    TRadekPrubehu mEdit1;
    std::function<void()> mBehem;
    TKontextVypoctu mKontext{mCelek, Zdroj(), mEdit1, QStringLiteral(FOLIVAR15_SABLONY)};
};

TEST_F(PrikazyVypoctu, ForPrintEverySummaryIsWrittenWithTheLineShownOnlyDuringTheRun)
{
    mBehem = [this] {
        EXPECT_TRUE(mEdit1.Viditelny());
        EXPECT_EQ(mCelek.EditPrubehu(), mEdit1.Prubeh()) << "the unit writes into the line";
        EXPECT_FALSE(Provevpoty1Click(mKontext)) << "a second start while one runs";
    };
    ASSERT_TRUE(Provevpoty1Click(mKontext));
    for (const char *tabulka : {"plVek.db", "ObmObnD.db", "PlOchrPrir.db"})
        EXPECT_TRUE(QFile::exists(Vypocty(QString::fromLatin1(tabulka)))) << tabulka;
    EXPECT_FALSE(mEdit1.Viditelny());
    EXPECT_EQ(mCelek.EditPrubehu(), nullptr);
    EXPECT_EQ(mUi->count(Kind::Beep), 1) << "the refused start";
    EXPECT_EQ(mUi->records().back().kind, Kind::ProgressEnd) << "no closing message";
    EXPECT_EQ(mUi->count(Kind::Error), 0);
    EXPECT_EQ(mUi->captions({Kind::ProgressBegin}), QStringList{QStringLiteral("Proveď výpočty")});
    EXPECT_EQ(mUi->count(Kind::ProgressEnd), 1);
    EXPECT_EQ(mUi->texts({Kind::ProgressText}).back(), QStringLiteral("Výsledky uloženy "));
}

TEST_F(PrikazyVypoctu, AFailedWriteIsShownAndTheLineFreed)
{
    QFile soubor(Vypocty().chopped(1));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly)) << "a file where the folder should be";
    soubor.close();
    EXPECT_FALSE(Provevpoty1Click(mKontext));
    EXPECT_EQ(mUi->count(Kind::Error), 1);
    EXPECT_FALSE(mEdit1.Viditelny());
    EXPECT_FALSE(mEdit1.Bezi());
    EXPECT_EQ(mCelek.EditPrubehu(), nullptr);
}

TEST_F(PrikazyVypoctu, TheChecklistsAgeBoxDropsBothAgeTablesAndStornoChangesNoFile)
{
    Seznam({QStringLiteral("ChTiPlochyVEK_ST")}, QStringLiteral("OKBtn"));
    ASSERT_TRUE(Provevpoty3Click(mKontext));
    EXPECT_FALSE(QFile::exists(Vypocty(QStringLiteral("plVek.db"))));
    EXPECT_FALSE(QFile::exists(Vypocty(QStringLiteral("ObmObnD.db"))));
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("PlOchrPrir.db"))));
    // The workbooks of the ticked sets follow their tables.
    EXPECT_FALSE(QFile::exists(Vypocty(QStringLiteral("plVek.xlsx"))));
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("PLO.xlsx"))));
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("VybLHPVos.xlsx"))));
    EXPECT_EQ(mUi->count(Kind::Error), 0);
    EXPECT_FALSE(mEdit1.Viditelny());

    const QMap<QString, QByteArray> pred = OtiskySlozky(Vypocty());
    Seznam({}, QStringLiteral("CancelBtn"));
    EXPECT_FALSE(Provevpoty3Click(mKontext));
    EXPECT_EQ(OtiskySlozky(Vypocty()), pred);
    EXPECT_TRUE(mEdit1.Viditelny()) << "the line stays with its last text";
    EXPECT_FALSE(mEdit1.Bezi());
    EXPECT_EQ(mCelek.EditPrubehu(), nullptr);
}

TEST_F(PrikazyVypoctu, MzdSharesGoIntoTheirTableAndFromItIntoTheWorkbook)
{
    ASSERT_TRUE(PrmrnMZDVpoet1Click(mKontext));
    {
        platform::data::Database db(QStringLiteral("vypocty"), Vypocty());
        const auto t = db.openTable(QStringLiteral("MZD_Proc.db"));
        QStringList pole;
        for (const platform::data::FieldDef &p : t->fields())
            pole << p.name;
        EXPECT_EQ(pole, (QStringList{"HS", "SumPrcVyhl", "PloTezProc", "SumPrcLHP", "SumPlocha", "PrcVyhl", "PrcLHP"}));
        EXPECT_GT(t->recordCount(), 0);
    }
    EXPECT_TRUE(mEdit1.Viditelny()) << "the line stays";
    EXPECT_EQ(mUi->texts({Kind::ProgressText}).back(), QStringLiteral("MZDproc provedeno "));

    ASSERT_TRUE(PrmrnMZDVpoet2Click(mKontext));
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("ProcMZD.xlsx"))));
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
}

} // namespace
