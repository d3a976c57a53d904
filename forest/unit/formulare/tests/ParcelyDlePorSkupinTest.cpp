// The parcel overlay: reading the table, the sort key and short number, and
// the merge of the parts of one parcel in one stand.

#include "forest/unit/formulare/ParcelyDlePorSkupin.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"

#include "platform/dbase/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace d = platform::dbase;

// Each test writes real dBase tables into a temporary folder of its own and reads them back
// through the set, so column types and widths take part in what is tested.
class ParcelyTest : public ::testing::Test
{
protected:
    // Runs anew for each test, so the registration has to bear repeated calls in one process.
    ParcelyTest() { RegisterParcelyDlePorSkupinClasses(); }

    /// An overlay table of those columns and rows.
    QString Tabulka(const QList<d::Field> &pole, const QList<QVariantList> &radky)
    {
        // The name is fixed, so a second table in the same test replaces the first.
        const QString cesta = mSlozka.filePath(QStringLiteral("P0333.DBF"));
        (void)d::Table::create(cesta, pole, radky);
        return cesta;
    }
    /// The usual columns: compartment, sub-compartment, stand, group, area,
    /// cadastral area, parcel number and sub-number, part.
    QString Prekryv(const QList<QVariantList> &radky)
    {
        // Rows have to give their values in this order. The four decimals of PLOCHA matter: with
        // two, the sliver areas 0.0019 and 0.002 would both be stored as zero.
        return Tabulka({{"ODDELENI", 'N', 4}, {"DILEC", 'C', 1}, {"POROST", 'C', 1}, {"SKUPINA", 'C', 15},
                        {"PLOCHA", 'N', 12, 4}, {"KU_KOD", 'N', 6}, {"PARCIS", 'C', 5}, {"PARPOD", 'C', 3},
                        {"PARCAST", 'N', 2}},
                       radky);
    }
    /// The merged rows after sorting, as "key=area" (a merged row keeps no
    /// part number: its key ends in 0).
    QStringList Slouceno(const QString &cesta)
    {
        // Sorting comes before merging because the parts of a parcel may lie apart in the table;
        // the key brings them next to each other. The merged rows come back as a set of their own.
        TParcelyDlePorSkupinMN sada;
        sada.NactiParcelyZTabulky(cesta);
        sada.SeradPodleRetezce(QStringLiteral("OddDilPorPsKuParcMinus"), true);
        const auto slouceno = sada.SlucParcely();
        QStringList radky;
        for (TParcelyDlePorSkupin *r : slouceno->Radky())
            radky.append(r->OddDilPorPsKuParcMinus() + u'=' + QString::number(r->mNPlocha));
        // Six significant digits: 1.0 reads "1", and tiny rounding errors of a sum do not show.
        return radky;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
};

TEST_F(ParcelyTest, RowsTakeTheColumnsTheTableHasAndCompartmentZeroIsLeftOut)
{
    // The names are in mixed case, and "oddeleni" and "Dilec" still have to be found. The second
    // row has compartment 0 and the third has none at all.
    const QString cesta = Tabulka({{"oddeleni", 'N', 4}, {"Dilec", 'C', 1}, {"POROST", 'C', 1},
                                   {"SKUPINA", 'C', 15}, {"KULTURA", 'C', 3}, {"DRU_POZ_KO", 'C', 3},
                                   {"PARVYM", 'N', 10, 2}, {"MAJ_KOD", 'N', 5}},
                                  {{12, "a", "1", "1a", "K", "10", 1250.5, 7}, {0, "b", "2", "2", "K", "2", 3, 1},
                                   {QVariant(), "c", "3", "3", "K", "2", 3, 1}});
    TParcelyDlePorSkupinMN sada;
    sada.NactiParcelyZTabulky(cesta);
    // Only the row of compartment 12 stays: an empty compartment is treated like 0.
    ASSERT_EQ(sada.Radky().size(), 1);
    const TParcelyDlePorSkupin &r = *sada.Radky().first();
    EXPECT_EQ(r.mNOdd, 12);
    EXPECT_EQ(r.mNDil, QStringLiteral("a"));
    EXPECT_EQ(r.mNPorSkup, QStringLiteral("1a"));
    EXPECT_EQ(r.mNDRUH_POZ, QStringLiteral("10")) << "DRU_POZ_KOD, cut to a dBase name, wins over KULTURA";
    EXPECT_DOUBLE_EQ(r.mNPARVYM, 1250.5);
    EXPECT_EQ(r.mNMAJ_KOD, 7);
    EXPECT_EQ(r.mNKU_KOD, 0) << "a missing column leaves its field empty";
}

TEST_F(ParcelyTest, ATableWithoutCompartmentsGivesNoRows)
{
    TParcelyDlePorSkupinMN sada;
    // With no compartment column, neither row can have one, so both are dropped by the same rule
    // as compartment 0.
    sada.NactiParcelyZTabulky(Tabulka({{"DILEC", 'C', 1}, {"PLOCHA", 'N', 8, 4}}, {{"a", 1.0}, {"b", 2.0}}));
    EXPECT_TRUE(sada.Radky().isEmpty());
}

TEST_F(ParcelyTest, TheShortNumberOfAGroupIsItsNumberAbove99)
{
    // Digits before the slash are joined and the rest is ignored: "12a3/105" gives 123 and "105/2"
    // gives 105, not 1052. Results up to 99 give three blanks, as "1a2" does with 12.
    const struct
    {
        const char *Skupina;
        const char *Cislo;
    } pripady[] = {{"105/2", "105"}, {"7", "   "}, {"1a2", "   "}, {"", "   "}, {"12a3/105", "123"}, {"a100b", "100"}};
    for (const auto &p : pripady) {
        TParcelyDlePorSkupin r;
        r.mNPorSkup = QString::fromLatin1(p.Skupina);
        EXPECT_EQ(r.TrojmCisloZNPorSkup(), QString::fromLatin1(p.Cislo)) << p.Skupina;
    }
}

TEST_F(ParcelyTest, PartsOfOneParcelInOneStandMergeAndSliversAreLeftOut)
{
    // The key "--12A160012530" is made of compartment 12 filled to four places with "-", then A,
    // stand 1, cadastral area 600, parcel 125, sub-number 3 and part 0. The group is not in it,
    // which is why two groups of one stand merge. The filling also puts 7 before 12 in a text
    // sort. The limit of 0.002 applies to the merged area: 0.0019 alone goes, while 0.001 twice
    // stays.
    const struct
    {
        const char *Popis;
        QList<QVariantList> Radky;
        QStringList Slouceno;
    } pripady[] = {
        {"two groups of one stand",
         {{12, "A", "1", "1", 0.5, 600, "125", "3", 1}, {12, "A", "1", "2", 0.25, 600, "125", "3", 1}},
         {"--12A160012530=0.75"}},
        {"two stands",
         {{12, "A", "1", "1", 0.5, 600, "125", "3", 1}, {12, "A", "2", "1", 0.25, 600, "125", "3", 1}},
         {"--12A160012530=0.5", "--12A260012530=0.25"}},
        {"apart in the table, together after sorting",
         {{12, "A", "1", "1", 0.5, 600, "125", "3", 1}, {7, "A", "1", "1", 1.0, 600, "9", "", 1},
          {12, "A", "1", "3", 0.1, 600, "125", "3", 1}},
         {"---7A160090=1", "--12A160012530=0.6"}},
        {"slivers", {{3, "A", "1", "1", 0.0019, 600, "1", "", 1}, {3, "A", "1", "1", 0.002, 600, "2", "", 1}},
         {"---3A160020=0.002"}},
        {"slivers that merge into a parcel",
         {{3, "A", "1", "1", 0.001, 600, "1", "", 1}, {3, "A", "1", "2", 0.001, 600, "1", "", 1}},
         {"---3A160010=0.002"}},
        {"nothing", {}, {}},
    };
    // Every case writes the table again, so none sees the rows of the one before.
    for (const auto &p : pripady)
        EXPECT_EQ(Slouceno(Prekryv(p.Radky)), p.Slouceno) << p.Popis;
}

TEST_F(ParcelyTest, TheOverlayTableIsChosenFromTheRememberedFolder)
{
    platform::ui::ScopedInteraction ui;
    // All three search places are the temporary folder, so the vqv.ini read below is the test's
    // own.
    NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
    const QString vqv = mSlozka.filePath(QStringLiteral("vqv.ini"));
    // Reads the file at each call, so every check sees what has really been written by then.
    const auto zapamatovano = [&] { return CtiZIni(vqv, QStringLiteral("DATABASE"), QStringLiteral("PrekryvParcel"), {}); };

    // An empty file name stands for a cancelled dialog.
    ui->pushFileName({});
    EXPECT_TRUE(VyberTabulkuPrekryvuParcel().isEmpty());
    EXPECT_TRUE(zapamatovano().isEmpty()) << "a cancelled choice remembers nothing";

    const QString slozka = mSlozka.filePath(QStringLiteral("gis"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    // The answer is a folder, and the table name is added to it. The folder is empty, so the
    // choice does not depend on the table being there.
    ui->pushFileName(slozka);
    EXPECT_EQ(VyberTabulkuPrekryvuParcel(), slozka + QStringLiteral("/P0333.DBF"));
    EXPECT_EQ(zapamatovano(), slozka);

    // Cancelled again: this call is made only so that the dialog records the folder it starts in.
    ui->pushFileName({});
    (void)VyberTabulkuPrekryvuParcel();
    EXPECT_EQ(ui->records().last().text, slozka) << "the next choice starts in the folder chosen";
}

} // namespace
