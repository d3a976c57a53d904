#include "programs/Volmark/core/Texty.h"

#include <gtest/gtest.h>

namespace {

TEST(Texty, TextNaCisloTakesEitherDecimalMark)
{
    const struct
    {
        const char *Text;
        double Cislo;
    } pripady[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"  7 ", 7}, {"", -1}, {"   ", -1}, {"abc", -1}, {"1,2,3", -1}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Text);
        EXPECT_EQ(TextNaCislo(QString::fromLatin1(p.Text), -1), p.Cislo);
    }
}

TEST(Texty, SpeciesCodesAreThreeBlankPaddedCharacters)
{
    EXPECT_EQ(TextNaKod(QStringLiteral("SM")), QStringLiteral("SM "));
    EXPECT_EQ(TextNaKod(QStringLiteral("Smrk")), QStringLiteral("Smr"));
    EXPECT_EQ(TextNaKod(QString()), QStringLiteral("   "));
    EXPECT_EQ(KodNaText(QStringLiteral(" SM ")), QStringLiteral("SM"));
}

TEST(Texty, TrimmingKeepsInnerCharacters)
{
    EXPECT_EQ(OrizniZnaky(QStringLiteral("--a-b--"), QStringLiteral("-")), QStringLiteral("a-b"));
    EXPECT_EQ(OrizniZnaky(QStringLiteral("----"), QStringLiteral("-")), QString());
    EXPECT_EQ(OrizniMezery(QStringLiteral(" \ta\t ")), QStringLiteral("\ta\t"));
    EXPECT_TRUE(JePrazdny(QStringLiteral("   ")));
    EXPECT_FALSE(JePrazdny(QStringLiteral(" x ")));
}

TEST(Texty, NameBeforeTheEqualsSign)
{
    EXPECT_EQ(JmenoPredRovnitkem(QStringLiteral(" SM =Smrk")), QStringLiteral("SM"));
    EXPECT_EQ(JmenoPredRovnitkem(QStringLiteral(" bez ")), QStringLiteral(" bez "));
}

} // namespace
