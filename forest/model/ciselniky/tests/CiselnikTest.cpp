#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/DatabaseClass.h"
#include "forest/model/obec/ELesObec.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/ui/ScopedInteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::data::Table;

namespace {

class CiselnikTest : public ::testing::Test
{
protected:
    CiselnikTest()
    {
        RegisterCiselnikClasses();
        const QString dir = mDir.path();
        // Names in another letter case than the holder asks for.
        ZapisParadox(dir, QStringLiteral("KATEGORI.DB"), Pole({"S:KOD", "S:POPIS"}),
                     {{"10", "hospodářský"}, {"21A", "ochranný"}, {"32B", "zvláštního určení"}});
        ZapisParadox(dir, QStringLiteral("zvl_stat.db"), Pole({"S:KOD", "S:POPIS"}), {{"55", "statut"}});
        ZapisParadox(dir, QStringLiteral("KU6.DB"), Pole({"I:KOD"}), {{1}});
        ZapisParadox(dir, QStringLiteral("KU.DB"), Pole({"I:KODKU6", "I:KODOB"}), {{600001, 500011}, {600010, 500020}});
        ZapisParadox(dir, QStringLiteral("OBCE.DB"), Pole({"I:KODOB", "I:CISORP"}), {{500011, 1111}, {500020, 2222}});
        mCiselnik.NastavSlozkuCiselniku(dir);
    }

    platform::ui::ScopedInteraction mInteraction;
    QTemporaryDir mDir;
    tciselnik mCiselnik;
};

TEST_F(CiselnikTest, OnDemandTablesOpenOnceFromTheCodeListFolder)
{
    Table *ktg = mCiselnik.Tabulka(TCiselnikTab::Tb_Ktg);
    ASSERT_NE(ktg, nullptr);
    EXPECT_EQ(ktg->recordCount(), 3);
    EXPECT_EQ(mCiselnik.Tabulka(TCiselnikTab::Tb_Ktg), ktg);

    Table *zkr = mCiselnik.Tabulka(TCiselnikTab::tb_ZVL_StatZkr);
    ASSERT_NE(zkr, nullptr) << "without ZVL_St_Zkr.DB the full list is used";
    EXPECT_EQ(zkr->asString(QStringLiteral("KOD")), "55");

    Table *ku6a = mCiselnik.Tabulka(TCiselnikTab::tb_KU6a);
    Table *ku6b = mCiselnik.Tabulka(TCiselnikTab::tb_KU6b);
    ASSERT_NE(ku6a, nullptr);
    ASSERT_NE(ku6b, nullptr);
    EXPECT_NE(ku6a, ku6b);
    EXPECT_TRUE(ku6b->hasField(QStringLiteral("KODOB")));

    EXPECT_EQ(mCiselnik.Tabulka(TCiselnikTab::Tb_LT), nullptr);
    ZapisParadox(mDir.path(), QStringLiteral("Cis_LT.db"), Pole({"S:KOD"}), {{"1A"}});
    EXPECT_EQ(mCiselnik.Tabulka(TCiselnikTab::Tb_LT), nullptr) << "a failed table is not tried again";

    EXPECT_EQ(mCiselnik.Tabulka(TCiselnikTab::Tb_HS), nullptr) << "bound only";
    auto hs = PametovaTabulka(Pole({"I:CISLO_HS"}), {{21}}, 1);
    mCiselnik.NastavTabulku(TCiselnikTab::Tb_HS, hs.get());
    EXPECT_EQ(mCiselnik.Tabulka(TCiselnikTab::Tb_HS), hs.get());
    auto ktgBound = PametovaTabulka(Pole({"S:KOD", "S:POPIS"}), {{"99", "vázaná"}}, 1);
    mCiselnik.NastavTabulku(TCiselnikTab::Tb_Ktg, ktgBound.get());
    EXPECT_EQ(mCiselnik.Tabulka(TCiselnikTab::Tb_Ktg), ktgBound.get()) << "a bound table wins";
    mCiselnik.NastavTabulku(TCiselnikTab::Tb_Ktg, nullptr);
    mCiselnik.NastavTabulku(TCiselnikTab::Tb_HS, nullptr);
}

TEST_F(CiselnikTest, CodeListsOpenForReadingBesideAProgramThatWritesTheFolder)
{
    // Another program holds the folder: the holder only reads, takes no
    // lock and tells nobody.
    const platform::paradox::FolderLock jinyProgram(mDir.path());
    ASSERT_TRUE(jinyProgram.isWritable());
    Table *ktg = mCiselnik.Tabulka(TCiselnikTab::Tb_Ktg);
    ASSERT_NE(ktg, nullptr);
    EXPECT_EQ(ktg->recordCount(), 3);
    EXPECT_FALSE(ktg->isWritable());
    EXPECT_TRUE(mInteraction->records().isEmpty());
}

TEST(CiselnikPoskozeny, ADamagedCodeListIsReportedAMissingOneIsNot)
{
    RegisterCiselnikClasses();
    platform::ui::ScopedInteraction interaction;
    QTemporaryDir dir;
    QFile damaged(dir.filePath(QStringLiteral("KATEGORI.DB")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(300, 'x'));
    damaged.close();
    tciselnik ciselnik;
    ciselnik.NastavSlozkuCiselniku(dir.path());
    TTestovaciProtokol protokol;

    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_Ktg), nullptr);
    ASSERT_EQ(protokol.Texty().size(), 1);
    EXPECT_TRUE(protokol.Texty()[0].contains(QStringLiteral("KATEGORI.DB"))) << protokol.Texty()[0].toStdString();

    EXPECT_EQ(ciselnik.Tabulka(TCiselnikTab::Tb_LT), nullptr);
    EXPECT_EQ(protokol.Texty().size(), 1) << "a missing code list is simply unavailable";
}

TEST_F(CiselnikTest, HodnotaZTabulkyAndItsMarkers)
{
    Table *ktg = mCiselnik.Tabulka(TCiselnikTab::Tb_Ktg);
    struct Case
    {
        Table *table;
        const char *keyField;
        const char *key;
        const char *valueField;
        bool exact;
        const char *expected;
    };
    const Case cases[] = {
        {nullptr, "KOD", "21A", "POPIS", false, "*zz1*21A"},
        {ktg, "KOD", "21A", "POPIS", false, "ochranný"},
        {ktg, "KOD", "21a", "POPIS", false, "ochranný"},
        {ktg, "kod", "21a", "popis", false, "ochranný"},
        {ktg, "KOD", "21a", "POPIS", true, "*zz2*21a"},
        // A code padded to its width (a species "SM ") finds its row.
        {ktg, "KOD", "21A ", "POPIS", false, "ochranný"},
        {ktg, "KOD", "21A  ", "POPIS", true, "ochranný"},
        {ktg, "KOD", " 21A", "POPIS", false, "*zz2* 21A"},
        {ktg, "KOD", "77", "POPIS", false, "*zz2*77"},
        {ktg, "KOD", "21A", "NENI", false, "i2*zz3*21A"},
        {ktg, "NENI", "21A", "POPIS", false, "i1*zz3*21A"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mCiselnik.HodnotaZTabulky(c.table, QString::fromLatin1(c.keyField), QString::fromLatin1(c.key),
                                            QString::fromLatin1(c.valueField), c.exact),
                  QString::fromUtf8(c.expected))
            << c.key << " " << c.keyField << " " << c.valueField;
}

TEST_F(CiselnikTest, CodesAndValuesOfNumberFieldsAreTheirDigits)
{
    // KATASTRY.DB keeps its codes in a real-number field: 600000 is "600000", not "6e+05".
    using platform::data::FieldType;
    auto katastry = PametovaTabulka({{QStringLiteral("Kod"), FieldType::Float}, {QStringLiteral("ORP"), FieldType::Float}},
                                    {{600000.0, 300000.0}, {600011.0, 6107.0}}, 1);
    EXPECT_EQ(mCiselnik.HodnotaZTabulky(katastry.get(), "Kod", "600000", "ORP", true), "300000");
    EXPECT_EQ(mCiselnik.HodnotaZTabulky(katastry.get(), "Kod", "600011", "ORP", true), "6107");
    EXPECT_TRUE(tciselnik::NajdiVTabulce(katastry.get(), "Kod", "600000", true, false));
}

TEST_F(CiselnikTest, LookUpsFollowChangesOfTheTable)
{
    // A table the database layer binds and writes (the holder's own are read only).
    auto vazana = PametovaTabulka(Pole({"S:KOD", "S:POPIS"}), {{"10", "hospodářský"}}, 1);
    Table *ktg = vazana.get();
    EXPECT_EQ(mCiselnik.HodnotaZTabulky(ktg, "KOD", "40", "POPIS", false), "*zz2*40");
    ktg->append();
    ktg->setValue(QStringLiteral("KOD"), QStringLiteral("40"));
    ktg->setValue(QStringLiteral("POPIS"), QStringLiteral("nový"));
    ktg->post();
    EXPECT_EQ(mCiselnik.HodnotaZTabulky(ktg, "KOD", "40", "POPIS", false), "nový");
    ktg->edit();
    ktg->setValue(QStringLiteral("POPIS"), QStringLiteral("změněný"));
    ktg->post();
    EXPECT_EQ(mCiselnik.HodnotaZTabulky(ktg, "KOD", "40", "POPIS", false), "změněný");
}

TEST_F(CiselnikTest, ANameAskedAgainFollowsItsColumnTheTableAndItsFailures)
{
    auto vazana = PametovaTabulka(Pole({"S:KOD", "S:POPIS", "S:ZKR"}),
                                  {{"10", "hospodářský", "H"}, {"21A", "ochranný", "O"}}, 1);
    Table *ktg = vazana.get();
    const auto nazev = [&](const char *kod, const char *sloupec = "POPIS", bool presne = false) {
        return mCiselnik.HodnotaZTabulky(ktg, "KOD", QString::fromUtf8(kod), QString::fromLatin1(sloupec), presne);
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(nazev("10"), "hospodářský") << i;
        EXPECT_EQ(nazev("10", "ZKR"), "H") << "another column of the same code, ask " << i;
        EXPECT_EQ(nazev("21a"), "ochranný") << i;
        EXPECT_EQ(nazev("21a", "POPIS", true), "*zz2*21a") << "the case mode is its own, ask " << i;
    }

    // A row taken away and its code's name asked again.
    ASSERT_TRUE(tciselnik::NajdiVTabulce(ktg, "KOD", "10", true, false));
    ktg->remove();
    EXPECT_EQ(nazev("10"), "*zz2*10");
    EXPECT_EQ(nazev("21A", "ZKR"), "O");

    // Another table bound in the place of the first.
    auto jina = PametovaTabulka(Pole({"S:KOD", "S:POPIS"}), {{"21A", "jiný"}}, 1);
    ktg = jina.get();
    EXPECT_EQ(nazev("21A"), "jiný");

    // A failure is reported at every ask, not once for the code.
    TTestovaciProtokol protokol;
    EXPECT_EQ(nazev("21A", "NENI"), "i2*zz3*21A");
    EXPECT_EQ(nazev("21A", "NENI"), "i2*zz3*21A");
    EXPECT_EQ(protokol.Texty().size(), 2);
}

TEST_F(CiselnikTest, NajdiVTabulce)
{
    Table *ktg = mCiselnik.Tabulka(TCiselnikTab::Tb_Ktg);
    ktg->close();
    EXPECT_TRUE(tciselnik::NajdiVTabulce(ktg, "KOD", "", false, true));
    EXPECT_FALSE(tciselnik::NajdiVTabulce(ktg, "KOD", "", false, false));
    EXPECT_FALSE(ktg->isOpen()) << "an empty value does not open the table";

    EXPECT_TRUE(tciselnik::NajdiVTabulce(ktg, "KOD", "32b", false, false));
    EXPECT_EQ(ktg->asString(QStringLiteral("KOD")), "32B");
    EXPECT_FALSE(tciselnik::NajdiVTabulce(ktg, "KOD", "21a", true, true));
    EXPECT_EQ(ktg->asString(QStringLiteral("KOD")), "32B") << "not found: the table stays where it was";
    EXPECT_THROW(tciselnik::NajdiVTabulce(ktg, "NENI", "x", false, false), std::exception);
}

TEST_F(CiselnikTest, CategoryCodesAsNumbers)
{
    const std::pair<const char *, int> cases[] = {{"32a", 321}, {"32A", 321}, {"10", 100}, {"31c", 313}, {"", 0}};
    for (const auto &[code, number] : cases)
        EXPECT_EQ(tciselnik::KategorieNaCislo(QString::fromLatin1(code)), number) << code;
}

TEST_F(CiselnikTest, ORPOfACadastre)
{
    // Through municipalities while KuOrpKraj.DB is missing.
    EXPECT_EQ(mCiselnik.ORPKatastru(600010), 202222);
    EXPECT_EQ(mCiselnik.ORPKatastru(600001), 201111);
    EXPECT_EQ(mCiselnik.ORPKatastru(600005), 0) << "a cadastre not in the table";
    EXPECT_EQ(mCiselnik.ORPKatastru(700000), 0);

    QTemporaryDir other;
    ZapisParadox(other.path(), QStringLiteral("KuOrpKraj.DB"), Pole({"I:KU_KOD", "S:ORP"}), {{600001, "1234"}});
    tciselnik ciselnik;
    ciselnik.NastavSlozkuCiselniku(other.path());
    EXPECT_EQ(ciselnik.ORPKatastru(600001), 201234);
    EXPECT_EQ(ciselnik.ORPKatastru(600002), 0);
}

TEST_F(CiselnikTest, ForestTypeShortening)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1Zs", "1Z-"}, {"1Zsxy", "1Z-"}, {"2DV", "2D-"}, {"2Dv", "2Dv"}, {"7Aa", "7Aa"},
        {"3Kjabc", "3K-"}, {"9Zg", "9Z-"}, {"1Z", "1Z"}, {"", ""},
    };
    for (const auto &[code, group] : cases)
        EXPECT_EQ(tciselnik::ZkratLTNaSkupinu(QString::fromLatin1(code)), QString::fromLatin1(group)) << code;
}

TEST_F(CiselnikTest, ForestTypeInRegion)
{
    auto plt = PametovaTabulka(Pole({"S:LT", "S:PLO", "S:PLT", "S:CIHO"}),
                               {{"1S", "40", "reg", "1"},
                                {"1S", "40a", "sub", "2"},
                                {"1SX", "41", "within", "3"},
                                {"2K", "4 1", "in-region", "4"},
                                {"2K", "4 1", "later", "5"}},
                               2);
    mCiselnik.NastavTabulku(TCiselnikTab::tb_PLT_LT, plt.get());
    struct Case
    {
        const char *lt, *oblast, *podoblast, *plt;
        int ciho;
    };
    const Case cases[] = {
        {"1S", "40", "40A", "sub", 2},   // rank 6: type and subregion
        {" 1s", "40", "", "reg", 1},     // rank 5: type and region
        {"1S", "41", "", "within", 3},   // rank 3: type within the row's type
        {"2K", "41", "", "later", 5},    // rank 5, a later row wins the tie
        {"2K", "4", "", "later", 5},     // rank 2: region within the row's region
        {"1S", "", "40a", "", 0},        // no region: nothing
        {"7X", "40", "", "", 0},
    };
    // Asked twice: the second answers come from what the first found.
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (const Case &c : cases) {
            const QString lt = QString::fromLatin1(c.lt);
            EXPECT_EQ(mCiselnik.PLTDleLTaOblasti(lt, c.oblast, c.podoblast), QString::fromLatin1(c.plt))
                << c.lt << c.oblast << kolo;
            EXPECT_EQ(mCiselnik.CIHODleLTaOblasti(lt, c.oblast, c.podoblast), c.ciho) << c.lt << c.oblast << kolo;
        }
    }
    EXPECT_EQ(mCiselnik.PLTDleLTaOblastiZkracene("1Zs", "40", ""), "1Z-");
    EXPECT_EQ(plt->recordCount(), 5) << "the look-up leaves the bound cursor without a range";
    plt->append();
    plt->setValue(u"LT", QStringLiteral("7X"));
    plt->setValue(u"PLO", QStringLiteral("40"));
    plt->setValue(u"PLT", QStringLiteral("new"));
    plt->setValue(u"CIHO", QStringLiteral("6"));
    plt->post();
    EXPECT_EQ(mCiselnik.PLTDleLTaOblasti("7X", "40", ""), "new") << "a row added since is found";
    EXPECT_EQ(mCiselnik.CIHODleLTaOblasti("7X", "40", ""), 6);
    mCiselnik.NastavTabulku(TCiselnikTab::tb_PLT_LT, nullptr);
    EXPECT_EQ(mCiselnik.PLTDleLTaOblastiZkracene("1Zs", "40", ""), "1Z-") << "without the table";
}

TEST_F(CiselnikTest, ForestTypeInRegionWhenTheTypeFillsItsColumn)
{
    // The range of a type ends at the type and "z", which a column as wide
    // as the longest type cannot hold.
    platform::data::FieldDefs pole = Pole({"S:LT", "S:PLO", "S:PLT", "S:CIHO"});
    for (platform::data::FieldDef &sloupec : pole)
        sloupec.size = 3;
    auto plt = PametovaTabulka(pole, {{"4K9", "16", "4K", "43"}, {"4K9", "17", "4K", "41"}}, 2);
    mCiselnik.NastavTabulku(TCiselnikTab::tb_PLT_LT, plt.get());
    EXPECT_EQ(mCiselnik.CIHODleLTaOblasti("4K9", "16", ""), 43);
    EXPECT_EQ(mCiselnik.PLTDleLTaOblasti("4k9", "17", ""), "4K");
    EXPECT_EQ(mCiselnik.CIHODleLTaOblasti("4K", "17", ""), 41) << "a shorter type finds those it begins";
    mCiselnik.NastavTabulku(TCiselnikTab::tb_PLT_LT, nullptr);
}

TEST_F(CiselnikTest, PerStandTablesWithTheirFallbacks)
{
    auto ktg = PametovaTabulka(Pole({"I:ODD", "S:DIL", "S:POR", "I:ID", "S:Kategorie", "S:Org_Uroven2", "S:Poznamka"}),
                               {{5, "A", "1", 1, "21a", "0", "abc"},
                                {5, "A", "1", 2, "0", "", "def;"},
                                {5, "A", "1", 3, " ", "7", ""},
                                {5, "A", "1", 4, "21a", "7", "x"},
                                {5, "A", "1", 5, "32 b", "8", ""},
                                {5, "A", "", 6, "31c", "", ""},
                                {5, "", "", 7, "41", "", ""},
                                {0, "", "", 8, "10a", "", "unit"}},
                               4);
    mCiselnik.NastavTabulku(TCiselnikTab::Tb_PorKtg1, ktg.get());
    struct Case
    {
        const char *odd, *dil, *por, *kategorie, *zvlSt, *texty;
    };
    const Case cases[] = {
        {"5", "A", "1", "21a/32b", "7/8", "abc;def;x;"},
        {"5", "A", "2", "31c", "", ";"},  // the sub-compartment's rows
        {"5", "B", "1", "41", "", ";"},   // the compartment's rows
        {"6", "A", "1", "10a", "", "unit;"}, // a compartment without rows: the unit's
    };
    for (const Case &c : cases) {
        EXPECT_EQ(mCiselnik.KategorieZTabulkyPorostu(c.odd, c.dil, c.por), QString::fromLatin1(c.kategorie)) << c.por;
        EXPECT_EQ(mCiselnik.ZvlStZTabulkyPorostu(c.odd, c.dil, c.por), QString::fromLatin1(c.zvlSt)) << c.por;
        EXPECT_EQ(mCiselnik.TextyZTabulkyPorostu(c.odd, c.dil, c.por), QString::fromLatin1(c.texty)) << c.por;
    }

    auto empty = PametovaTabulka(Pole({"I:ODD", "S:DIL", "S:POR", "I:ID", "S:Kategorie"}), {}, 4);
    mCiselnik.NastavTabulku(TCiselnikTab::Tb_PorKtg1, empty.get());
    EXPECT_EQ(mCiselnik.KategorieZTabulkyPorostu("5", "A", "1"), "10");
    EXPECT_EQ(mCiselnik.TextyZTabulkyPorostu("5", "A", "1"), "") << "no Poznamka column";
    mCiselnik.NastavTabulku(TCiselnikTab::Tb_PorKtg1, nullptr);
    EXPECT_EQ(mCiselnik.KategorieZTabulkyPorostu("5", "A", "1"), "10") << "no table";
}

TEST_F(CiselnikTest, ViewsAreChildrenOverTheTables)
{
    TDatabaseClass *view = mCiselnik.Pohled(TCiselnikPohled::Tb_KTGClass);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(mCiselnik.Pohled(TCiselnikPohled::Tb_KTGClass), view);
    EXPECT_EQ(view->GetName(), "KATEGORIE");
    EXPECT_EQ(mCiselnik.IndexOfElement(view), 0);
    ASSERT_EQ(view->GetCount(), 3);
    EXPECT_EQ(view->GetElement(1)->GetPropertyAsString(QStringLiteral("POPIS")), "ochranný");
    EXPECT_EQ(view->FindElementByName(QStringLiteral("32b"))->GetName(), "32B");

    TDatabaseClass *missing = mCiselnik.Pohled(TCiselnikPohled::Tb_LTClass);
    EXPECT_EQ(missing->GetCount(), 0);
    EXPECT_TRUE(mCiselnik.Pohled(TCiselnikPohled::Tb_Mel_DrevClass)->InheritsFrom(TDatabaseMel_DrevClass::StaticClass()));
    EXPECT_EQ(mCiselnik.Pohled(TCiselnikPohled::Tb_HSClass)->GetAdressField(), "CISLO_HS");
}

TEST_F(CiselnikTest, ForestElementsFindTheHolderAndTheClassIsPublished)
{
    ASSERT_NE(FindElementClass(QStringLiteral("tciselnik")), nullptr);
    ASSERT_NE(FindElementClass(QStringLiteral("TDatabaseClass")), nullptr);
    EXPECT_GE(IndexOfPropName(&mCiselnik, QStringLiteral("Tb_PorPO")), 0);
    EXPECT_LT(IndexOfPropName(&mCiselnik, QStringLiteral("TB_ODVOZ_TEZ")),
              IndexOfPropName(&mCiselnik, QStringLiteral("Tb_LTClass")));

    TObecnyLesniPrvek unit;
    auto *holder = new tciselnik;
    unit.SetNextElement(holder);
    auto *child = new TObecnyLesniPrvek;
    unit.SetNextElement(child);
    EXPECT_EQ(child->GetCiselnik(), holder);
}

} // namespace
