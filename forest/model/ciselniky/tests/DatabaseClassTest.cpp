#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/DatabaseClass.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ui::ScriptedInteraction;

namespace {

class DatabaseClassTest : public ::testing::Test
{
protected:
    DatabaseClassTest()
    {
        RegisterCiselnikClasses();
        ZapisParadox(mDir.path(), QStringLiteral("KODY.DB"), Pole({"S:KOD", "S:POPIS"}),
                     {{"A1", "první"}, {"B2", "druhý"}, {"C3", "třetí"}});
        mView.SetName(QStringLiteral("KODY"));
        mView.SetDataSourcePath(mDir.path());
        mView.SetDataSource(QStringLiteral("kody.db")); // found without regard to case
        mView.SetAdressField(QStringLiteral("KOD"));
        mView.SetNameField(QStringLiteral("KOD"));
    }

    [[nodiscard]] int Pipnuti() const { return mInteraction->count(ScriptedInteraction::Kind::Beep); }

    platform::ui::ScopedInteraction mInteraction;
    QTemporaryDir mDir;
    TDatabaseClass mView;
};

TEST_F(DatabaseClassTest, RowsAreElementsAndAFreeRowElementIsReused)
{
    ASSERT_EQ(mView.GetCount(), 3);
    TElement *third = mView.GetElement(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetName(), "C3");
    EXPECT_EQ(third->GetPropertyAsString(QStringLiteral("ElementAdress")), "C3;");
    TElement *first = mView.GetElement(0);
    EXPECT_EQ(first, third) << "nobody took the row element, so it is reused";
    EXPECT_EQ(first->GetName(), "A1");
    EXPECT_EQ(first->GetPropertyAsString(QStringLiteral("ElementAdress")), "A1;");

    // Walking forwards one row at a time and jumping back both land right.
    QStringList names;
    for (int i = 0; i < mView.GetCount(); ++i)
        names << mView.GetElement(i)->GetName();
    EXPECT_EQ(names, QStringList({"A1", "B2", "C3"}));
    EXPECT_EQ(mView.GetElement(1)->GetName(), "B2");
    EXPECT_THROW((void)mView.GetElement(3), EListError);
}

TEST_F(DatabaseClassTest, AnOwnedRowElementIsKeptAndANewOneHandedOut)
{
    TOwnerEntity holder;
    TElement *kept = mView.GetElement(1);
    holder.SetNextElement(kept);
    TElement *next = mView.GetElement(2);
    EXPECT_NE(next, kept);
    EXPECT_EQ(kept->GetName(), "B2");
    EXPECT_EQ(kept->GetPropertyAsString(QStringLiteral("POPIS")), "druhý");
    EXPECT_EQ(next->GetName(), "C3");
    delete next; // nobody owns it; the view would otherwise free it
    EXPECT_EQ(mView.GetElement(0)->GetName(), "A1") << "a freed row element is not touched again";
}

TEST_F(DatabaseClassTest, FindIndexAndColumnReads)
{
    (void)mView.GetElement(2);
    TElement *b2 = mView.FindElementByName(QStringLiteral("b2"));
    ASSERT_NE(b2, nullptr) << "found before the current record, without regard to case";
    EXPECT_EQ(b2->GetName(), "B2");
    EXPECT_EQ(mView.FindElementByName(QStringLiteral("X9")), nullptr);

    EXPECT_EQ(mView.IndexOfElement(mView.GetElement(0)), 0);
    EXPECT_EQ(mView.IndexOfElement(mView.GetElement(2)), 2);
    TVirtualElement stranger(&mView, QStringLiteral("ZZ"), QStringLiteral("ZZ;"));
    EXPECT_EQ(mView.IndexOfElement(&stranger), -1);

    TElement *row = mView.GetElement(2);
    EXPECT_EQ(row->GetPropertyAsString(QStringLiteral("popis")), "třetí") << "column names without regard to case";
    EXPECT_EQ(row->GetPropertyAsString(QStringLiteral("ElementAdress")), "C3;") << "a published property, no column";
    EXPECT_EQ(mView.HodnotaPole(QStringLiteral("POPIS"), QStringLiteral("A1;")), "první");
    EXPECT_EQ(mView.HodnotaPole(QStringLiteral("POPIS"), QStringLiteral("Q;")), "");
    EXPECT_EQ(mView.GetPropertyCount(), 2);
    EXPECT_EQ(mView.GetRecordSize(), 42);
    EXPECT_EQ(mView.FieldIndex(QStringLiteral("popis")), 1);
    EXPECT_EQ(Pipnuti(), 0);
}

TEST_F(DatabaseClassTest, KeyCounting)
{
    const std::pair<const char *, int> cases[] = {{"", 0}, {"KOD", 1}, {"KOD;", 1}, {"ODD;DIL", 2}, {"A;B;C;", 3}};
    for (const auto &[fields, keys] : cases) {
        mView.SetAdressField(QString::fromLatin1(fields));
        EXPECT_EQ(mView.PocetKlicu(), keys) << fields;
    }
}

TEST_F(DatabaseClassTest, SourcesWithoutRowsBehaveAsEmpty)
{
    struct Case
    {
        const char *what;
        TDSType type;
        const char *source;
        int beeps;
    };
    const Case cases[] = {
        {"QBE opens nothing", TDSType::dstQBE, "kody.db", 0},
        {"no query text", TDSType::dstSQL, "kody.db", 1},
        {"a missing table", TDSType::dstTable, "CHYBI.DB", 1},
        {"no source at all", TDSType::dstTable, "", 0},
    };
    for (const Case &c : cases) {
        platform::ui::ScopedInteraction interaction;
        TDatabaseClass view;
        view.SetDataSourcePath(mDir.path());
        view.SetDataSource(QString::fromLatin1(c.source));
        view.SetDataSourceType(c.type);
        view.SetAdressField(QStringLiteral("KOD"));
        view.SetNameField(QStringLiteral("KOD"));
        EXPECT_EQ(view.GetCount(), 0) << c.what;
        EXPECT_TRUE(view.IsEmpty()) << c.what;
        EXPECT_EQ(view.GetElement(0), nullptr) << c.what;
        EXPECT_EQ(view.FindElementByName(QStringLiteral("A1")), nullptr) << c.what;
        EXPECT_EQ(view.GetPropertyCount(), 0) << c.what;
        EXPECT_EQ(view.GetRecordSize(), 0) << c.what;
        EXPECT_EQ(view.FieldIndex(QStringLiteral("KOD")), -1) << c.what;
        EXPECT_EQ(interaction->count(ScriptedInteraction::Kind::Beep) > 0, c.beeps > 0) << c.what;
    }
}

TEST_F(DatabaseClassTest, AMissingKeyColumnIsADataError)
{
    mView.SetAdressField(QStringLiteral("NENI"));
    EXPECT_THROW((void)mView.GetElement(0), std::exception);
    EXPECT_THROW((void)mView.FindElementByName(QStringLiteral("A1")), std::exception);
}

TEST_F(DatabaseClassTest, ADelimitedTextFileIsASource)
{
    QFile file(mDir.filePath(QStringLiteral("Seznam.TXT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "Š" is 0x8A in Windows-1250.
    file.write("KOD,POPIS\r\nX1,\"jeden, dva\"\r\nX2,\"\x8A\"\"x\"\r\n");
    file.close();
    TDatabaseClass view;
    view.SetName(QStringLiteral("TEXT"));
    view.SetDataSourceType(TDSType::dstText);
    view.SetDataSourcePath(mDir.path());
    view.SetDataSource(QStringLiteral("seznam.txt"));
    view.SetAdressField(QStringLiteral("KOD"));
    view.SetNameField(QStringLiteral("KOD"));
    ASSERT_EQ(view.GetCount(), 2);
    EXPECT_EQ(view.GetElement(0)->GetPropertyAsString(QStringLiteral("POPIS")), "jeden, dva");
    EXPECT_EQ(view.GetElement(1)->GetPropertyAsString(QStringLiteral("POPIS")), "Š\"x");
    EXPECT_EQ(view.FindElementByName(QStringLiteral("x2"))->GetName(), "X2");
}

TEST_F(DatabaseClassTest, SoilImprovingSpeciesTexts)
{
    QStringList specs{"S:Cislo_HS", "S:LT"};
    for (int i = 1; i <= 10; ++i)
        specs << QStringLiteral("S:Mel_DR%1").arg(i);
    QVariantList row{"21", " 5S 5B  x "};
    for (const char *species : {"BK", " ", "JD ", "", "", "", "", "", "", "LP"})
        row << species;
    TDatabaseMel_DrevClass view;
    view.NastavZdroj(PametovaTabulka(Pole(specs), {row}, 1));
    EXPECT_EQ(view.GetDR_ZKR(), "BK&JD &LP");
    EXPECT_EQ(view.GetLT_SLT(), "5S&5B");
}

} // namespace

TEST_F(DatabaseClassTest, ADamagedSourceBeepsAndLeavesATrace)
{
    QFile damaged(mDir.filePath(QStringLiteral("KODY.DB")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(300, '\x7f'));
    damaged.close();
    TTestovaciProtokol protokol;

    EXPECT_EQ(mView.GetCount(), 0);
    EXPECT_EQ(Pipnuti(), 1);
    ASSERT_EQ(protokol.Texty().size(), 1);
    EXPECT_TRUE(protokol.Texty()[0].startsWith(QStringLiteral("kody.db: "))) << protokol.Texty()[0].toStdString();
}
