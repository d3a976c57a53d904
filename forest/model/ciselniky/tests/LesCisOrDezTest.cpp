#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "forest/model/obec/ELesObecSoubory.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/rutiny/LesRutiny.h"

#include <QTemporaryDir>

namespace {

TEST(SeznamCarkou, EntriesMatchWholeWithBlanksDroppedFromTheListOnly)
{
    const struct
    {
        const char *seznam, *polozka;
        bool ano;
    } pripady[] = {
        {"SM,BO,JD", "SM", true},    {"SM,BO,JD", "JD", true},   {"SM,BO,JD", "BK", false},
        {"SM,BO,JD", "S", false},    {"SM,BO,JD", "SMX", false}, {"SM,BO,JD", "sm", false},
        {" S M , BO ", "SM", true},  {" S M , BO ", "BO", true}, {"SM, BO", " BO", false},
        {"SM,BO", "S M", false},     {"", "", true},             {"   ", "", true},
        {"", "SM", false},           {",SM", "", true},          {"SM,", "", true},
        {"SM,,BO", "", true},        {"SM, ,BO", "", true},      {"SM,BO", "", false},
        {",", "", true},             {"SMBO", "BO", false},      {"SM,BO", "SM,BO", false},
        {"DB,ŽAL", "ŽAL", true},
    };
    for (const auto &c : pripady) {
        const QString seznam = QString::fromUtf8(c.seznam), polozka = QString::fromUtf8(c.polozka);
        EXPECT_EQ(JeVSeznamuCarkou(seznam, polozka), c.ano) << c.seznam << " / " << c.polozka;
        // The rule the comparison in place stands for: blanks removed, split, any entry equal.
        EXPECT_EQ(c.ano, BezMezer(seznam).split(QLatin1Char(',')).contains(polozka)) << c.seznam << " / " << c.polozka;
    }
}

TEST(ObnovniTezba, TableLookUpByAgeRowAndPeriodColumn)
{
    struct Case
    {
        int age, rotation, period, percent;
    };
    const Case cases[] = {
        {100, 110, 30, 30}, // r 3, c 3
        {100, 110, 25, 25}, // c = round(2.5) = 2
        {100, 110, 35, 29}, // c = round(3.5) = 4
        {100, 110, 70, 0},  // column 7 lies outside the table
        {100, 110, 4, 0},   // column 0 too
        {50, 110, 30, 0},   // r = -11 / 10 = -1, clamped to 0
        {200, 110, 10, 100}, // r clamped to 7
        {111, 110, 60, 40}, // r 5
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProcentoObnovniTezby(c.age, c.rotation, c.period), c.percent)
            << c.age << "/" << c.rotation << "/" << c.period;

    // Decades before age 101 with rotation 110, period 30: ages 71, 81 and 91 fell 0, 4 and 30 per cent.
    EXPECT_NEAR(ZbyvajiciZasobaProcent(101, 110, 30), 100 * 0.96 * 0.70, 1e-9);
    EXPECT_DOUBLE_EQ(ZbyvajiciZasobaProcent(10, 110, 30), 100);
}

class DezTest : public LesniTest
{
protected:
    DezTest() { RegisterLesCisOrClasses(); }
};

TEST_F(DezTest, ManagementSetValues)
{
    TCisHs hs;
    hs.SetPropertyAsString("OBMYTI", "110");
    hs.SetPropertyAsString("OBN_DOBA", "30");
    EXPECT_EQ(hs.GetPropertyAsString("POC_OBNOVY"), "91");
    hs.mOBMYTI = 100;
    hs.mOBN_DOBA = 20;
    EXPECT_EQ(hs.POC_OBNOVY(), 91);
    EXPECT_EQ(hs.GetPropertyAsString("PovolenaTezbaPod80DleObmyti"), "A");

    hs.mOBMYTI = 110;
    hs.mOBN_DOBA = 30;
    hs.mPOC_PROB = 40;
    hs.mPOC_PROR = 15;
    const std::pair<int, QString> codes[] = {{10, "o"}, {20, "p1"}, {50, "v10"}, {100, "t30"}};
    for (const auto &[age, code] : codes)
        EXPECT_EQ(hs.DruhZasahuDleVeku(age), code) << age;
    hs.mPOC_MYTKLID = 45;
    EXPECT_EQ(hs.DruhZasahuDleVeku(50), "o");
}

TEST_F(DezTest, ReportDecisionAndListOfExcludedSets)
{
    const std::pair<QString, QString> writes[] = {{"", "A"}, {" ne", "N"}, {"ano", "A"}, {"N", "N"}, {"x", "A"}};
    for (const auto &[written, stored] : writes) {
        TCisHs hs;
        hs.SetPropertyAsString("JdeDoSestavDTO", written);
        EXPECT_EQ(hs.JdeDoSestavDTO(), stored) << written.toStdString();
    }
    TCisHsMN set;
    for (const auto &[number, dto] : {std::pair{12, "N"}, {15, "A"}, {31, "N"}}) {
        set.SetNovyPrvekVzdy(QString::number(number));
        auto *hs = static_cast<TCisHs *>(set.AktualniPrvek());
        hs->mCISLO_HS = number;
        hs->SetJdeDoSestavDTO(dto);
    }
    EXPECT_EQ(set.GetPropertyAsString("HScoNejdouDoSestavDTO"), "12,31");
}

TEST_F(DezTest, ThinningPercentInterpolatesBetweenColumns)
{
    TProbirkaDez row;
    for (int k = 1; k <= 19; ++k)
        row.SetPropertyAsString(QStringLiteral("ProcTV%1").arg(k), QString::number(k * 10));
    const std::pair<int, int> cases[] = {{12, 14}, {10, 10}, {5, 10}, {0, 10}, {100, 190}, {130, 190}, {97, 184}};
    for (const auto &[age, percent] : cases)
        EXPECT_EQ(row.ProcentoProbirkyVeVeku(age), percent) << age;
    row.mDrevina = "SM, BO";
    EXPECT_TRUE(row.DrevinaVSeznamu("BO"));
    EXPECT_FALSE(row.DrevinaVSeznamu(" BO"));
    EXPECT_FALSE(row.DrevinaVSeznamu("B"));
}

TEST_F(DezTest, MatrixColumnsAndRows)
{
    TLesTypDezMN header;
    header.SetNovyPrvekVzdy("1");
    auto *types = static_cast<TLesTypDez *>(header.AktualniPrvek());
    types->SetPropertyAsString("SlLesTyp3", "5B");
    types->SetPropertyAsString("SlLesTyp35", "3K");
    EXPECT_EQ(header.SloupecLesnihoTypu("5b1"), 3); // by the retry with two characters
    types->mSlLesTyp[7] = "5B1";
    EXPECT_EQ(header.SloupecLesnihoTypu(" 5b1"), 7);
    EXPECT_EQ(header.SloupecLesnihoTypu("3K"), 35);
    EXPECT_EQ(header.SloupecLesnihoTypu("9Z"), -1);
    // A later row's match wins, the whole type over its two characters
    // wherever either stands.
    header.SetNovyPrvekVzdy("2");
    auto *later = static_cast<TLesTypDez *>(header.AktualniPrvek());
    later->mSlLesTyp[1] = "5B1";
    later->mSlLesTyp[30] = "5B";
    EXPECT_EQ(header.SloupecLesnihoTypu("5B1"), 1);
    EXPECT_EQ(header.SloupecLesnihoTypu("5B7"), 30);
    EXPECT_EQ(header.SloupecLesnihoTypu("3K"), 35);

    THospSoubDezMN rows;
    for (int number : {4, 9, 4}) {
        rows.SetNovyPrvekVzdy(QString::number(rows.GetCount()));
        static_cast<THospSoubDez *>(rows.AktualniPrvek())->mCisRad1 = number;
    }
    EXPECT_EQ(rows.IndexRadku(4), 2);
    EXPECT_EQ(rows.IndexRadku(5), -1);

    THospSoubDez row;
    row.SetPropertyAsString("SlHospSoub3", "612");
    EXPECT_EQ(row.SloupecVlevoNeprazdny(5), "612");
    EXPECT_EQ(row.SloupecVlevoNeprazdny(3), "612");
    EXPECT_EQ(row.SloupecVlevoNeprazdny(2), "");
}

TEST_F(DezTest, NatureProtectionCodesAreCheckedOnWrite)
{
    struct Case
    {
        const char *property;
        QString written;
        QString stored; // "old": refused, the field keeps its "V"
        QString message;
    };
    const QString number = QStringLiteral(" může být jen číslo nebo písmeno \"V\".");
    const QString numbers = QStringLiteral(" může být jen číslo, čísla oddělená lomítkem nebo písmeno \"V\".");
    const Case cases[] = {
        {"NPPphs", "\\12/34/", "12/34", {}},
        {"NPPphs", " 12\\34 ", "12/34", {}},
        {"EVLphs", "v", "V", {}},
        {"NPRphs", "/", "", {}},
        {"NPRphs", "///", "old", "NPR" + numbers},
        {"NPRphs", "12a", "old", "NPR" + numbers},
        {"POphs", "1/2", "old", "PO" + number},
        {"POphs", " 1 2", "12", {}},
        {"CHKO_Zphs", "", "", {}},
        {"SCHUphs", "x", "old", "SCHU" + number},
    };
    for (const Case &c : cases) {
        TDrKtgDez row;
        row.SetPropertyAsString(c.property, "V");
        const int before = Zpravy().size();
        row.SetPropertyAsString(c.property, c.written);
        const QString expected = c.stored == "old" ? QStringLiteral("V") : c.stored;
        EXPECT_EQ(row.GetPropertyAsString(c.property), expected) << c.property << c.written.toStdString();
        const QStringList after = Zpravy().mid(before);
        EXPECT_EQ(after, c.message.isEmpty() ? QStringList() : QStringList(c.message))
            << c.property << c.written.toStdString();
    }

    TDrKtgDez row;
    row.mZkrDrev = "SM, JD";
    row.mDrevPodpur = "BK";
    row.mKtg_ZvlSt = "10a, 32";
    EXPECT_TRUE(row.DrevinaVSeznamu("JD", false));
    EXPECT_FALSE(row.DrevinaVSeznamu("JD", true));
    EXPECT_TRUE(row.DrevinaVSeznamu("BK", true));
    EXPECT_TRUE(row.KtgVSeznamu("32"));

    TDrKtgDezMN set;
    EXPECT_TRUE(set.KTGaZvlStDohromady());
    EXPECT_EQ(set.GetPropertyAsString("iKTGaZvlStDohromady"), "3");
    set.SetPropertyAsString("iKTGaZvlStDohromady", "0");
    EXPECT_TRUE(set.KTGaZvlStDohromady());
    set.SetKTGaZvlStDohromady(false);
    EXPECT_EQ(set.GetPropertyAsString("iKTGaZvlStDohromady"), "2");
}

TEST_F(DezTest, SetsRoundTripThroughStoredFilesWithGenerations)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("HsDez.NEX");
    for (int version = 1; version <= 3; ++version) {
        TCisHsMN set;
        set.SetNovyPrvekVzdy("12");
        auto *hs = static_cast<TCisHs *>(set.AktualniPrvek());
        hs->mCISLO_HS = 12;
        hs->mOBMYTI = 100 + version;
        hs->SetJdeDoSestavDTO("N");
        UlozMnozinuDoSouboru(set, file, 2);
    }
    const std::pair<QString, int> files[] = {{"HsDez.NEX", 103}, {"HsDez1.NEX", 102}, {"HsDez2.NEX", 101}};
    for (const auto &[name, rotation] : files) {
        std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(dir.filePath(name), true);
        auto *set = dynamic_cast<TCisHsMN *>(tree.get());
        ASSERT_NE(set, nullptr) << name.toStdString();
        auto *hs = dynamic_cast<TCisHs *>(set->FindElementByName("CiHS 12"));
        ASSERT_NE(hs, nullptr);
        EXPECT_EQ(hs->mOBMYTI, rotation);
        EXPECT_EQ(hs->JdeDoSestavDTO(), "N");
    }

    THospSoubDezMN matrix;
    matrix.SetNovyPrvekVzdy("1");
    static_cast<THospSoubDez *>(matrix.AktualniPrvek())->mSlHospSoub[35] = "612";
    UlozMnozinuDoSouboru(matrix, dir.filePath("Matice.NEX"), 0);
    std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(dir.filePath("Matice.NEX"), true);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(static_cast<TEntity *>(tree.get())->GetElement(0)->GetPropertyAsString("SlHospSoub35"), "612");
    EXPECT_TRUE(Zpravy().isEmpty());
}

} // namespace
