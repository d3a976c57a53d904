#include "programs/Volmark/zapisnik/PopisPorostu.h"

#include "programs/Volmark/core/Zapisnik.h"

#include <gtest/gtest.h>

namespace {

TEST(PopisPorostu, TheFieldsShowTheNotebookAndWriteItBack)
{
    TZapisnik z;
    z.Oznaceni = RozlozOznaceni(QStringLiteral("105025Aa1/21"));
    z.Manualy.PLOCHA = 2.5;
    z.Manualy.KOMENT = QStringLiteral("dva\nřádky");
    TPopisPorostu p = NactiPopis(z);
    EXPECT_EQ(p.LHC, QStringLiteral("105"));
    EXPECT_EQ(p.PorostniSkupina, QStringLiteral("1/2"));
    EXPECT_EQ(p.Plocha, QStringLiteral("2,5"));
    p.Odd = QStringLiteral("x");
    p.Vek = QStringLiteral("85");
    p.Etaz = QStringLiteral("2");
    z.Priznaky.Ulozeno = true;
    EXPECT_TRUE(UlozPopis(p, z).isEmpty());
    EXPECT_EQ(z.Oznaceni.ODD, 0);
    EXPECT_EQ(z.Oznaceni.ETAZ, QStringLiteral("2"));
    EXPECT_EQ(z.Manualy.VEK, 85);
    EXPECT_EQ(z.Manualy.PLOCHA, 2.5);
    EXPECT_EQ(z.Manualy.KOMENT, QStringLiteral("dva\nřádky"));
    EXPECT_FALSE(z.Priznaky.Ulozeno);
    EXPECT_TRUE(z.Priznaky.ZmenaOznaceni);
}

TEST(PopisPorostu, AnAreaThatIsNoNumberKeepsOne)
{
    const struct
    {
        const char *Text;
        double Plocha;
        bool Chyba;
    } pripady[] = {{"2,5", 2.5, false}, {"2.5", 2.5, false}, {"x", 1, true}, {"", 1, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Text);
        TZapisnik z;
        z.Manualy.PLOCHA = 7;
        TPopisPorostu popis = NactiPopis(z);
        popis.Plocha = QString::fromLatin1(p.Text);
        EXPECT_EQ(UlozPopis(popis, z), p.Chyba ? QStringLiteral("Chyba v zadání plochy") : QString());
        EXPECT_EQ(z.Manualy.PLOCHA, p.Plocha);
    }
}

} // namespace
