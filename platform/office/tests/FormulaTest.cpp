#include "platform/office/Formula.h"
#include "platform/office/OfficeError.h"

#include <gtest/gtest.h>

namespace platform::office {
namespace {

TEST(Formula, R1C1BecomesA1)
{
    struct Case
    {
        const char16_t *r1c1;
        int row;
        int column;
        const char16_t *a1;
    };
    const Case cases[] = {
        {u"R[-1]C+1", 5, 2, u"B4+1"},
        {u"SUM(R[-3]C:R[-1]C)", 8, 3, u"SUM(C5:C7)"},
        {u"R1C1*RC[2]", 4, 1, u"$A$1*C4"},
        {u"ROUND(R[1]C[-1],2)", 2, 3, u"ROUND(B3,2)"},
        {u"\"R1C1\"&RC", 3, 3, u"\"R1C1\"&C3"},
        {u"List1!R2C[1]", 1, 1, u"List1!B$2"},
        {u"'Můj list'!RC", 7, 4, u"'Můj list'!D7"},
        {u"LOG10(100)+RANDBETWEEN(1,2)", 1, 1, u"LOG10(100)+RANDBETWEEN(1,2)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formulaR1C1ToA1(QStringView(c.r1c1), c.row, c.column), QString::fromUtf16(c.a1)) << QString::fromUtf16(c.r1c1).toStdString();
    EXPECT_THROW((void)formulaR1C1ToA1(u"R[-5]C", 2, 1), OfficeError);
}

TEST(Formula, RowsMovedAsExcelMovesThem)
{
    struct Case
    {
        const char16_t *formula;
        int at;
        int delta;
        const char16_t *result;
    };
    const Case cases[] = {
        {u"SUM(B5:B7)", 6, 2, u"SUM(B5:B9)"},      // inserted inside: the range grows
        {u"SUM(B5:B7)", 5, 1, u"SUM(B6:B8)"},      // inserted at its top: it moves
        {u"B4+$C$10", 5, 3, u"B4+$C$13"},          // absolute references move too
        {u"SUM(B5:B30)", 1, -28, u"SUM(B1:B2)"},   // deleted over its top
        {u"B3*2", 1, -28, u"#REF!*2"},             // wholly deleted
        {u"Jiny!B40+B40", 1, -28, u"Jiny!B40+B12"}, // another sheet's cells stay
        {u"\"B40\"&B40", 40, 1, u"\"B40\"&B41"},   // texts are no references
    };
    for (const Case &c : cases)
        EXPECT_EQ(shiftFormulaRows(QStringView(c.formula), QStringLiteral("List1"), QStringLiteral("List1"), c.at, c.delta),
                  QString::fromUtf16(c.result))
            << QString::fromUtf16(c.formula).toStdString();
}

TEST(Formula, CopiesMoveRelativeReferences)
{
    EXPECT_EQ(offsetFormula(u"SUM(B5:B7)*$A$1+B$2", 3, 1), QStringLiteral("SUM(C8:C10)*$A$1+C$2"));
    EXPECT_EQ(offsetFormula(u"A2+1", -2, 0), QStringLiteral("#REF!+1"));
}

} // namespace
} // namespace platform::office
