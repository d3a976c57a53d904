#include "programs/Volmark/core/Oznaceni.h"

#include <gtest/gtest.h>

namespace {

struct TPripad
{
    const char *Text;
    TOznaceni Ocekavane;
};

TOznaceni O(int lhc, int odd, const char *dil, const char *por, const char *psk, const char *etaz)
{
    return {lhc, odd, QString::fromLatin1(dil), QString::fromLatin1(por), QString::fromLatin1(psk),
            QString::fromLatin1(etaz)};
}

TEST(Oznaceni, DesignationsSplitIntoTheirParts)
{
    const TPripad pripady[] = {
        {"105025A a1/21", O(105, 25, "A", "a", "1/2", "1")},
        {"105025Aa1/1", O(105, 25, "A", "a", "1/1", "")},
        {"12b", O(0, 12, "", "b", "", "")},
        {"12B", O(0, 12, "B", "", "", "")},
        {"123", O(0, 0, "", "", "", "")},
        {"1234567a", O(123456, 7, "", "a", "", "")},
        {"12A11", O(0, 12, "A", "", "11", "")},
        {"12A1212", O(0, 12, "A", "", "12", "12")},
        {"12A1213", O(0, 12, "A", "", "1213", "")},
        {"12A99", O(0, 12, "A", "", "9", "9")},
        {"12A123", O(0, 12, "A", "", "123", "")},
        {"5aB", O(0, 5, "A", "b", "", "")},
        {"12A 3, 12/5a12", O(0, 12, "A", "", "3/12/5a", "12")},
        {"", O(0, 0, "", "", "", "")},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Text);
        const TOznaceni o = RozlozOznaceni(QString::fromLatin1(p.Text));
        EXPECT_EQ(o.LHC_KOD, p.Ocekavane.LHC_KOD);
        EXPECT_EQ(o.ODD, p.Ocekavane.ODD);
        EXPECT_EQ(o.DIL, p.Ocekavane.DIL);
        EXPECT_EQ(o.POR, p.Ocekavane.POR);
        EXPECT_EQ(o.PSK, p.Ocekavane.PSK);
        EXPECT_EQ(o.ETAZ, p.Ocekavane.ETAZ);
    }
}

TEST(Oznaceni, StandCodeJoinsThePartsWithoutBlanks)
{
    EXPECT_EQ(SestavKodPorostu(O(105, 25, "A", "a", "12/5a", "12")), QStringLiteral("10525Aa12/5a12"));
    EXPECT_EQ(SestavKodPorostu(O(0, 3, " B", "", "1 2", "")), QStringLiteral("03B12"));
}

} // namespace
