#include "forest/model/tabulky/UObjemULT.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::ui::ScopedInteraction;
using platform::ui::ScriptedInteraction;

class ObjemULT : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mSlozka.isValid());
        Zapis(QStringLiteral("ULT_Dreviny.txt"), "SM=SM1\r\nJD=JD\r\nBO=BO\r\nDB=CHYBI\r\nDIRA=DIRA\r\nbez rovnitka\r\n");
        // The form heights of SM1 start in the second height column.
        Zapis(QStringLiteral("HT_VV.txt"), "x\t20\t25\t30\t35\n"
                                           "SM1\t\t2200\t2500\t\n"
                                           "JD_41\t1000\n"
                                           "JD_81\t1000\n"
                                           "JD_121\t1000\n"
                                           "BO_41\t1000\n"
                                           "BO_81\t1000\n"
                                           "DIRA\t1000\n"
                                           "SM1\t3000\n"
                                           "CHYBI\t1000\n");
        Zapis(QStringLiteral("HT_SM1.txt"), "D\t20\t25\t30\n"
                                            "20\t30\t38\t\n"
                                            "\t  \n"
                                            "24\t42\t52\t62\n"
                                            "28\t\t70\t84\n");
        Zapis(QStringLiteral("HT_DIRA.txt"), "D\t20\t25\t30\n20\t30\t38\t45\n24\t42\t\t62\n");
        int faktor = 1;
        for (const char *klic : {"JD_41", "JD_81", "JD_121", "BO_41", "BO_81"}) {
            const QByteArray f = QByteArray::number(faktor++);
            Zapis(QStringLiteral("HT_%1.txt").arg(QLatin1String(klic)),
                  "D\t20\t25\n20\t" + f + "0\t" + f + "5\n24\t" + f + "2\t" + f + "8\n");
        }
        mTabulky.NactiTabulkyULT(mSlozka.path());
    }

    void Zapis(const QString &Jmeno, const QByteArray &Obsah)
    {
        QFile soubor(mSlozka.filePath(Jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(Obsah);
    }

    double Objem(const QString &Kod, double h, double d, int Vek = 50)
    {
        int status = 1;
        const double v = mTabulky.ObjemStromuULT(Kod, Vek, status, h, d);
        EXPECT_EQ(status, 0) << Kod.toStdString() << " " << h << " " << d;
        return v;
    }

    ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TTabulkyULT mTabulky;
};

TEST_F(ObjemULT, LoadsTheGridAndTheFormHeights)
{
    // HT_CHYBI.txt is missing: that table is left out, with a warning.
    ASSERT_EQ(mTabulky.Tabulky().size(), 8);
    const TDrevinaULT &sm = mTabulky.Tabulky()[mTabulky.IndexTabulkyULT(QStringLiteral("SM1"))];
    EXPECT_EQ(sm.Radky.size(), 3);
    EXPECT_DOUBLE_EQ(sm.PrvniTloustka, 20);
    EXPECT_DOUBLE_EQ(sm.PosledniTloustka, 28);
    EXPECT_DOUBLE_EQ(sm.KrokTloustky, 4);
    EXPECT_DOUBLE_EQ(sm.PrvniVyska, 20);
    EXPECT_DOUBLE_EQ(sm.KrokVysky, 5);
    EXPECT_DOUBLE_EQ(sm.PosledniVyska, 30);
    EXPECT_EQ(sm.Radky[0].Hodnoty, (QList<double>{0.30, 0.38, -2}));
    EXPECT_EQ(sm.Radky[2].Hodnoty, (QList<double>{-1, 0.70, 0.84}));
    EXPECT_EQ(sm.Radky[2].PrvniSloupec, 1);
    EXPECT_DOUBLE_EQ(sm.Radky[2].PrvniVyska, 25);
    EXPECT_EQ(sm.VyskyTvaru.Hodnoty, (QList<double>{22, 25}));
    EXPECT_EQ(sm.VyskyTvaru.PrvniSloupec, 0);
    EXPECT_EQ(sm.VyskyTvaru.PosledniSloupec, 1);
    EXPECT_DOUBLE_EQ(sm.VyskyTvaru.PrvniVyska, 25);
    EXPECT_DOUBLE_EQ(sm.VyskyTvaru.KrokNaPrvni, 5);
    EXPECT_DOUBLE_EQ(sm.VyskyTvaru.PosledniVyska, 30);

    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::Warning}).filter(QStringLiteral("HT_CHYBI.txt")).size(), 1);
}

TEST_F(ObjemULT, VolumesInTheGrid)
{
    const struct
    {
        double h;
        double d;
        double objem;
    } cases[] = {
        {25, 24, 0.52},             // a grid node: the tabulated value
        {30, 28, 0.84},
        {27.5, 26, 0.6665412533},   // bilinear in the form coefficient
        {20, 28, 0.56},             // below the row's first filled cell: its value at its own height
        {30, 20, 0.456},            // above the row's last filled cell: its last value
        {25, 16, 0.2432},           // below the grid: as at the first diameter
        {25, 32, 1.7693449825},     // above the grid: π/4 · d² · form height
        {40, 32, 2.6808257311},     // form heights beyond their last column
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Objem(QStringLiteral("SM"), c.h, c.d), c.objem, 1e-9) << c.h << " " << c.d;
    EXPECT_NEAR(Objem(QStringLiteral("sm"), 25, 24), 0.52, 1e-12);
}

TEST_F(ObjemULT, EmptyCellBetweenFilledOnesGivesNoNegativeVolume)
{
    // The node (25, 24) is empty: its nearer filled neighbour (20 m, 0.42)
    // stands in.
    EXPECT_NEAR(Objem(QStringLiteral("DIRA"), 25, 24), 0.42 * 25 / 20, 1e-12);
    for (double h : {21.0, 23.0, 26.0, 29.0})
        EXPECT_GT(Objem(QStringLiteral("DIRA"), h, 22), 0.0) << h;
}

TEST_F(ObjemULT, AgeKeysOfFirAndPine)
{
    const struct
    {
        const char *kod;
        int vek;
        const char *klic;
    } cases[] = {
        {"JD", 80, "JD_41"}, {"JD", 81, "JD_81"}, {"JD", 120, "JD_81"}, {"JD", 121, "JD_121"},
        {"BO", 80, "BO_41"}, {"BO", 81, "BO_81"},
    };
    for (const auto &c : cases) {
        int status = 1;
        const double ocekavany = mTabulky.ObjemZTabulkyULT(QString::fromLatin1(c.klic), status, 22, 21);
        ASSERT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(Objem(QString::fromLatin1(c.kod), 22, 21, c.vek), ocekavany) << c.kod << " " << c.vek;
    }
    EXPECT_NE(Objem(QStringLiteral("JD"), 22, 21, 80), Objem(QStringLiteral("JD"), 22, 21, 81));
}

TEST_F(ObjemULT, NoVolume)
{
    const struct
    {
        const char *kod;
        double h;
        double d;
    } cases[] = {
        {"XX", 25, 24},  // not in the species map
        {"DB", 25, 24},  // a key without table
        {"SM", 0, 24},   {"SM", 25, 0}, {"SM", -3, 24},
    };
    for (const auto &c : cases) {
        int status = 0;
        EXPECT_DOUBLE_EQ(mTabulky.ObjemStromuULT(QString::fromLatin1(c.kod), 50, status, c.h, c.d), 0.0);
        EXPECT_EQ(status, -1) << c.kod << " " << c.h << " " << c.d;
    }
    EXPECT_EQ(mTabulky.IndexTabulkyULT(QStringLiteral("sm1")), -1);
    EXPECT_EQ(mTabulky.IndexTabulkyULT(QStringLiteral("SM1")), 0);
}

TEST(ObjemULTSlozka, AMissingFolderGivesNoTablesAndAWarning)
{
    ScopedInteraction ui;
    TTabulkyULT tabulky;
    tabulky.NactiTabulkyULT(QStringLiteral("/nonexistent/ObjULT"));
    EXPECT_TRUE(tabulky.Tabulky().isEmpty());
    int status = 0;
    EXPECT_DOUBLE_EQ(tabulky.ObjemStromuULT(QStringLiteral("SM"), 50, status, 25, 24), 0.0);
    EXPECT_EQ(status, -1);
    EXPECT_GT(ui->count(ScriptedInteraction::Kind::Warning), 0);
}

} // namespace
