#include "forest/model/rutiny/LesRutiny.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// "_" stands for one blank in the expected texts.
QString blanks(const char *text)
{
    return QString::fromUtf8(text).replace(u'_', u' ');
}

struct DesignationCase
{
    const char *name;
    std::function<QString(const QString &)> routine;
    const char *input;
    const char *expected;
};

QString upravKratkeOznaceni(const QString &text)
{
    QString t = text;
    UpravKratkeOznaceni(t);
    return t;
}

QString upravKratkyKod(const QString &text)
{
    QString t = text;
    UpravKratkyKod(t);
    return t;
}

QString upravKratkyKodNa3(const QString &text)
{
    QString t = text;
    UpravKratkyKodNa3(t);
    return t;
}

QString upravZkratkuDreviny(const QString &text)
{
    QString t = text;
    UpravZkratkuDreviny(t);
    return t;
}

void PrintTo(const DesignationCase &c, std::ostream *os)
{
    *os << c.name << "(\"" << c.input << "\")";
}

class DesignationTest : public ::testing::TestWithParam<DesignationCase>
{
};

TEST_P(DesignationTest, Normalises)
{
    const DesignationCase &c = GetParam();
    EXPECT_EQ(c.routine(blanks(c.input)), blanks(c.expected)) << c.name << "(\"" << c.input << "\")";
}

INSTANTIATE_TEST_SUITE_P(
    LesRutiny, DesignationTest,
    ::testing::Values(DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "1A", "_1a"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "12", "12_"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "5", "_5_"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "_5_", "_5_"},
                      // In their form already, or three characters in the wrong one.
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "_1a", "_1a"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "12_", "12_"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "_12", "12_"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "1a_", "_1a"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "_B_", "_b_"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "__5", "_5_"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "123", "123"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "1_2A", "1_2a"},
                      DesignationCase{"UpravKratkeOznaceni", upravKratkeOznaceni, "", ""},
                      DesignationCase{"UpraveneKratkeOznaceni", UpraveneKratkeOznaceni, "B", "_b_"},
                      DesignationCase{"UpravOznaceniPSK", UpravOznaceniPSK, "1A/2b", "_1a/_2b"},
                      DesignationCase{"UpravOznaceniPSK", UpravOznaceniPSK, "1A\\12", "_1a/12_"},
                      DesignationCase{"UpravOznaceniPSK", UpravOznaceniPSK, "1A", "_1a"},
                      DesignationCase{"UpravOznaceniPSKBezNul", UpravOznaceniPSKBezNul, "05", "_5_"},
                      DesignationCase{"UpravOznaceniPSKBezNul", UpravOznaceniPSKBezNul, "05//1", "_5_/_/_1_"},
                      DesignationCase{"UpravCastOznaceniBezNuly", UpravCastOznaceniBezNuly, "", "_"},
                      DesignationCase{"DalsiOznaceniPSK", DalsiOznaceniPSK, "_1a", "_1b"},
                      DesignationCase{"DalsiOznaceniPSK", DalsiOznaceniPSK, "12_", "12a"},
                      DesignationCase{"DalsiOznaceniPSK", DalsiOznaceniPSK, "_1z", "_1za"},
                      DesignationCase{"DalsiOznaceniPSK", DalsiOznaceniPSK, "123", "123a"},
                      DesignationCase{"DalsiOznaceniPSK", DalsiOznaceniPSK, "", "a"},
                      DesignationCase{"UpravKratkyKod", upravKratkyKod, "5B", "_5b"},
                      DesignationCase{"UpravKratkyKod", upravKratkyKod, "XXX", "XXX"},
                      DesignationCase{"UpravKratkyKod", upravKratkyKod, "12", "12"},
                      DesignationCase{"UpravKratkyKod", upravKratkyKod, "7", "_7"},
                      DesignationCase{"UpravKratkyKodNa3", upravKratkyKodNa3, "1", "_1_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "sm", "SM_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "", "___"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "b_k", "BK_"},
                      // In its form already, or near it.
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "SM_", "SM_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "KLEC", "KLEC"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "SM__", "SM_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "_SM", "SM_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "Sm_", "SM_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "žl_", "ŽL_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "s", "S__"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "___", "___"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "_", "___"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "k_l_e_c", "KLEC"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "1z@", "1Z@"},
                      // The full case mapping may lengthen a letter.
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "ß", "SS_"},
                      DesignationCase{"UpravZkratkuDreviny", upravZkratkuDreviny, "ďb", "ĎB_"}));

TEST(DesignationChecks, SpeciesAbbreviationLeavesItsCopiesAlone)
{
    // Shared with another copy, and held alone with room to spare.
    const QString original = QStringLiteral("b k");
    QString sdilena = original;
    UpravZkratkuDreviny(sdilena);
    EXPECT_EQ(sdilena, QStringLiteral("BK "));
    EXPECT_EQ(original, QStringLiteral("b k"));

    QString vlastni;
    vlastni.reserve(8);
    vlastni.append(QStringLiteral("sm"));
    UpravZkratkuDreviny(vlastni);
    EXPECT_EQ(vlastni, QStringLiteral("SM "));
}

TEST(DesignationChecks, CodesAndStandGroups)
{
    const std::pair<const char *, bool> lt[] = {{"5B1", true}, {"5b1", false}, {"5_B_1", true}, {"5B", false}};
    for (const auto &[text, ok] : lt)
        EXPECT_EQ(JeKodLT(blanks(text)), ok) << text;
    const std::pair<const char *, bool> psk[] = {
        {"_1a/12_", true}, {"1a", false}, {"", false}, {"_1a/", false}, {"12A", false}, {"a1_", false}};
    for (const auto &[text, ok] : psk)
        EXPECT_EQ(JeOznaceniPSK(blanks(text)), ok) << text;
    EXPECT_TRUE(JeCastOznaceniPSK(blanks("_1_")));
    EXPECT_FALSE(JeCastOznaceniPSK(blanks("_1_a")));
}

} // namespace
