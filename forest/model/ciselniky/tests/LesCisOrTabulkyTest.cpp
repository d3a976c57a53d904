#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::data::Database;
using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;

class TabulkyCiselnikuTest : public LesniTest
{
protected:
    TabulkyCiselnikuTest() : mDatabaze(QStringLiteral("test"), mSlozka.path()) { RegisterLesCisOrClasses(); }

    /// A Paradox table of these fields and rows, keyed on its first `key` fields.
    std::unique_ptr<Table> Tabulka(const QString &name, const FieldDefs &fields, const QList<QVariantList> &rows,
                                   int key = 0)
    {
        std::unique_ptr<Table> table = mDatabaze.createTable(name, fields, key);
        for (const QVariantList &row : rows) {
            table->append();
            for (int i = 0; i < row.size(); ++i)
                table->setValue(i, row[i]);
            table->post();
        }
        table->first();
        return table;
    }

    static FieldDefs Texty(const QStringList &names)
    {
        FieldDefs fields;
        for (const QString &name : names)
            fields.append({name, FieldType::String, 20});
        return fields;
    }

    QTemporaryDir mSlozka;
    Database mDatabaze;
};

// Decision types

TEST_F(TabulkyCiselnikuTest, DecisionTypesKeepTheFirstRecordOfEachName)
{
    Tabulka("CisDokum", Texty({"Typ_Dokum", "Kod", "Popis"}),
            {{"R", "1", "první"}, {"R", "1", "druhý"}, {"S", "1", "jiný"}});
    Tabulka("BezPopisu", Texty({"Typ_Dokum", "Kod"}), {{"R", "2"}});
    // The code lists of a program folder that no database uses.
    QTemporaryDir program;
    const QDir ciselnik(program.filePath("Ciselnik"));
    ASSERT_TRUE(QDir(program.path()).mkdir("Ciselnik"));
    for (const char *name : {"CisDokum.DB", "BezPopisu.DB"})
        ASSERT_TRUE(QFile::copy(QDir(mSlozka.path()).filePath(name), ciselnik.filePath(name)));
    const QStringList before = ciselnik.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    TCiselNexor container;
    TTypRozhodnutiMN *set = container.TypRozhodnutiMN();
    // The letter case of the caller's path need not match the disk.
    container.NactiTypyRozhodnuti(program.filePath("ciselnik/CisDokum.DB"));
    container.NactiTypyRozhodnuti(ciselnik.filePath("BezPopisu.DB"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join('\n').toStdString();
    // Read only: the folder gets no lock file or anything else.
    EXPECT_EQ(ciselnik.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    struct Expected
    {
        const char *name;
        const char *popis;
        const char *jedinecny;
    };
    const Expected expected[] = {{"TypRozh R-1", "první", "R1"}, {"TypRozh S-1", "jiný", "S1"},
                                 {"TypRozh R-2", "", "R2"}};
    ASSERT_EQ(set->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        TElement *row = set->GetElement(i);
        EXPECT_EQ(row->GetName(), expected[i].name);
        EXPECT_EQ(row->GetPropertyAsString("Popis"), expected[i].popis);
        EXPECT_EQ(row->GetPropertyAsString("JedinecnyTyp"), expected[i].jedinecny);
    }

    // Reading again adds nothing: every name is there already.
    container.NactiTypyRozhodnuti(program.filePath("ciselnik/CisDokum.DB"));
    EXPECT_EQ(set->GetCount(), 3);
}

TEST_F(TabulkyCiselnikuTest, DecisionTypeFailuresAreShownAndKeepTheRowsRead)
{
    Tabulka("BezKodu", Texty({"Typ_Dokum", "Popis"}), {{"R", "x"}});
    const QString missing = QDir(mSlozka.path()).filePath("Chybi.DB");
    const QString noCode = QDir(mSlozka.path()).filePath("BezKodu.DB");

    TCiselNexor container;
    container.TypRozhodnutiMN()->SetNovyPrvek("R-1");
    container.NactiTypyRozhodnuti(missing);
    container.NactiTypyRozhodnuti(noCode);
    EXPECT_EQ(Zpravy(), QStringList({"Problémy v tabulce \"" + missing + "\". Volejte horkou linku. Pkod= Krok=2",
                                     "Problémy v tabulce \"" + noCode + "\". Volejte horkou linku. Pkod= Krok=4"}));
    EXPECT_EQ(container.TypRozhodnutiMN()->GetCount(), 1);
}

// Park guidelines

FieldDefs SloupceRSH()
{
    FieldDefs fields{{"TVL", FieldType::Integer}};
    const std::pair<const char *, int> numbered[] = {{"MNG", 3}, {"HL_DR", 4}, {"ZAST_DR", 4}, {"SLT_LT", 10},
                                                     {"V_DR", 7}};
    for (const auto &[prefix, count] : numbered) {
        for (int i = 1; i <= count; ++i)
            fields.append({QLatin1String(prefix) + QString::number(i), FieldType::String, 10});
    }
    return fields;
}

QVariantList RadekRSH(qint64 tvl, const QVariantList &mng, const QVariantList &hlDr, const QVariantList &zast,
                      const QVariantList &slt)
{
    QVariantList row{tvl};
    auto pad = [&row](const QVariantList &values, int count) {
        for (int i = 0; i < count; ++i)
            row.append(i < values.size() ? values[i] : QVariant());
    };
    pad(mng, 3);
    pad(hlDr, 4);
    pad(zast, 4);
    pad(slt, 10);
    pad({"JDxx", "", "", "", "", "", "BO"}, 7);
    return row;
}

TEST_F(TabulkyCiselnikuTest, ParkGuidelinesAreReadRowByRow)
{
    std::unique_ptr<Table> table =
        Tabulka("HovalRSH", SloupceRSH(),
                {RadekRSH(1, {"cíl 2", "", "x"}, {"SMRK", "BK"}, {"60 %", "abc"}, {"5B1", "", "", "", "", "", "", "",
                                                                                    "", "6S"}),
                 RadekRSH(1, {}, {"BK"}, {"20"}, {"5B"})});
    table->close();
    THovalRSHMN set;
    set.NactiRadkyZTabulky(*table);
    EXPECT_FALSE(table->isOpen());
    ASSERT_EQ(set.GetCount(), 2);
    auto *first = static_cast<THovalRSH *>(set.GetElement(0));
    EXPECT_EQ(first->mTVL, 1);
    EXPECT_EQ(first->mMNG, (std::array<qint32, 3>{2, 0, 0}));
    EXPECT_EQ(first->mHL_DR, (std::array<QString, 4>{"SMR", "BK", "", ""}));
    EXPECT_EQ(first->mZAST_DR, (std::array<qint32, 4>{60, 0, 0, 0}));
    EXPECT_EQ(first->mSLT_LT[0], "5B1");
    EXPECT_EQ(first->mSLT_LT[9], "6S");
    EXPECT_EQ(first->mV_DR[0], "JDx");
    EXPECT_EQ(first->mV_DR[6], "BO");

    // The rows read answer the guideline look-up.
    EXPECT_EQ(set.NajdiRadek(1, "6S", 2), first);
    EXPECT_EQ(set.NajdiRadek(1, "5B", 3), set.GetElement(1));
}

TEST_F(TabulkyCiselnikuTest, ParkGuidelinesWithoutAColumnThrowAndCloseTheTable)
{
    FieldDefs fields = SloupceRSH();
    fields.removeLast();
    QVariantList row = RadekRSH(1, {}, {}, {}, {});
    row.removeLast();
    std::unique_ptr<Table> table = Tabulka("HovalRSH", fields, {row});
    THovalRSHMN set;
    EXPECT_THROW(set.NactiRadkyZTabulky(*table), platform::data::DataError);
    EXPECT_FALSE(table->isOpen());
    EXPECT_EQ(set.GetCount(), 0);
}

// Cadastral codes

TEST_F(TabulkyCiselnikuTest, CadastreByNearestKey)
{
    // Unkeyed and out of order: the look-up chooses its index itself.
    std::unique_ptr<Table> cadastres =
        Tabulka("9_6_WIN", {{"KATUZ", FieldType::Integer}, {"IDENTCIS", FieldType::Integer}},
                {{30000000, 603}, {10000000, 601}, {20000000, 602}});
    std::unique_ptr<Table> offices =
        Tabulka("Obce", {{"IDENTCIS", FieldType::Integer}, {"CISORP", FieldType::Integer}},
                {{601, 11}, {602, 12}, {603, 13}}, 1);
    offices->setMasterSource(cadastres.get(), "IDENTCIS");

    struct Case
    {
        qint32 code;
        bool found;
        qint32 identcis;
    };
    const Case cases[] = {
        {20000000, true, 602},
        {15000000, false, 602}, // the next key's row
        {40000000, false, 603}, // past the last key: the last row
        {10000000, true, 601},
    };
    for (const Case &c : cases) {
        const TNalezenyKatastr withOffices = NajdiKatastr(c.code, *cadastres, offices.get());
        EXPECT_EQ(withOffices.nalezeno, c.found) << c.code;
        EXPECT_EQ(withOffices.IDENTCIS, c.identcis) << c.code;
        EXPECT_EQ(withOffices.ORP, 200000 + c.identcis - 590) << c.code; // the office follows the cadastre
        const TNalezenyKatastr alone = NajdiKatastr(c.code, *cadastres, nullptr);
        EXPECT_EQ(alone.ORP, 0) << c.code;
        EXPECT_EQ(alone.IDENTCIS, c.identcis) << c.code;
    }

    std::unique_ptr<Table> empty =
        Tabulka("Prazdna", {{"KATUZ", FieldType::Integer}, {"IDENTCIS", FieldType::Integer}}, {}, 1);
    const TNalezenyKatastr none = NajdiKatastr(0, *empty, nullptr);
    EXPECT_FALSE(none.nalezeno);
    EXPECT_EQ(none.IDENTCIS, 0);
}

TEST_F(TabulkyCiselnikuTest, OldCadastreFromNewCode)
{
    const FieldDefs fields{{"N_KATUZ", FieldType::Integer}, {"KATUZ", FieldType::Integer}};
    std::unique_ptr<Table> table = Tabulka("2001ku3q852", fields, {{700100, 5100}, {700300, 5300}});
    const std::pair<qint32, qint32> cases[] = {{700300, 5300}, {700100, 5100}, {700200, -1}, {800000, -1}, {0, -1}};
    for (const auto &[code, old] : cases)
        EXPECT_EQ(StaryKatastrZNoveho(code, *table), old) << code;

    std::unique_ptr<Table> empty = Tabulka("Prazdna", fields, {});
    EXPECT_EQ(StaryKatastrZNoveho(0, *empty), -1);
}

} // namespace
