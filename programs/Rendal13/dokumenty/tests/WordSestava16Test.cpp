// The Word list of afforestation by species filled from our template.

#include "programs/Rendal13/dokumenty/WordSestava16.h"

#include "programs/Rendal13/dokumenty/tests/KontextWordu.h"

#include "platform/text/CzechFormat.h"

namespace {

using platform::canvas::ReportRows;

// Writes document 16 from species rows made in memory and checks the size of its single table, the
// species, the total and the split into conifers and broadleaves. The four cases run through the
// same loop, and each writes the document again before it is opened. Row numbers are all derived
// from the number of species, as the sums move down with the list.
const QStringList Pole{"DREV",     "LHC_NAZ",  "Platnost",   "PlochHol", "PlochVyl",
                       "PlochTez", "PlochCel", "ProcPloCel", "Jehl",     "Kod"};

QVariantList Drevina(const QString &drev, double hol, double vyl, double tez, double podil, bool jehl)
{
    // The values follow the order of `Pole`, so a new field has to go to the same place in both.
    // The total area is summed here, while the share is taken as given and has to agree with the
    // other rows of the case.
    return {drev, QStringLiteral("Horní Ves"), QStringLiteral("2020-2029"), hol, vyl, tez, hol + vyl + tez, podil, jehl,
            1};
}

using WordSestava16 = KontextWordu;

// The data rows are sized to the species, none left for an empty list; the
// sums sit three to five rows below the last species and the shares of the
// total are written only when it is above 0.
TEST_F(WordSestava16, SizesItsRowsToTheSpeciesAndGivesSharesOnlyOfATotalAboveZero)
{
    struct TPripad
    {
        const char *nazev;
        QList<QVariantList> radky;
        QStringList celkem; // row of the total, columns 2 to 6
        QStringList druhy;  // conifers, then broadleaves: columns 5 and 6
    };
    // In the case of three species the areas are 3, 1 and 1, so the total is 5, the conifers have
    // 3 or 60 % and the broadleaves 2 or 40 %. An empty share is expected where the total is 0,
    // while the areas still read 0,00.
    const TPripad pripady[] = {
        {"no species", {}, {"0,00", "0,00", "0,00", "0,00", ""}, {"0,00", "", "0,00", ""}},
        {"one species",
         {Drevina("SM", 1.5, 0.25, 2, 100, true)},
         {"1,50", "0,25", "2,00", "3,75", "100,0"},
         {"3,75", "100,0", "0,00", "0,0"}},
        {"three species",
         {Drevina("SM", 1, 0, 2, 60, true), Drevina("BK", 0.5, 0.5, 0, 20, false), Drevina("DB", 1, 0, 0, 20, false)},
         {"2,50", "0,50", "2,00", "5,00", "100,0"},
         {"3,00", "60,0", "2,00", "40,0"}},
        {"a zero total",
         {Drevina("SM", 0, 0, 0, 0, true), Drevina("BK", 0, 0, 0, 0, false)},
         {"0,00", "0,00", "0,00", "0,00", ""},
         {"0,00", "", "0,00", ""}},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const int n = int(p.radky.size());
        ZapisSestavuZalDre(mKontext, {Pole, p.radky});
        const auto d = Dokument(16);
        ASSERT_EQ(d->tableCount(), 1);
        // Four heading rows and five rows after the species: with three species these are rows 5
        // to 7, the total is row 10, the conifers row 11 and the broadleaves row 12, the last.
        ASSERT_EQ(d->rowCount(1), n + 9);
        // The name and the validity come with the species rows, so an empty list leaves both cells
        // blank.
        EXPECT_EQ(d->cellText(1, 1, 1), n > 0 ? QStringLiteral("Horní Ves") : QString());
        EXPECT_EQ(d->cellText(1, 1, 3), n > 0 ? QStringLiteral("2020-2029") : QString());
        for (int i = 0; i < n; ++i) {
            const QVariantList &r = p.radky[i];
            EXPECT_EQ(d->cellText(1, i + 5, 1), r[0].toString());
            EXPECT_EQ(d->cellText(1, i + 5, 5), platform::text::formatNumber(r[6].toDouble(), 2)) << "species " << i;
            EXPECT_EQ(d->cellText(1, i + 5, 6), platform::text::formatNumber(r[7].toDouble(), 1)) << "species " << i;
        }
        const int posledni = n + 4;
        EXPECT_EQ(d->cellText(1, posledni + 3, 1), QStringLiteral("Celkem"));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(d->cellText(1, posledni + 3, k + 2), p.celkem[k]) << "total, column " << k + 2;
        // The four texts run across and then down: k = 0 and 1 are columns 5 and 6 of the
        // conifers, k = 2 and 3 the same columns one row lower.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d->cellText(1, posledni + 4 + k / 2, 5 + k % 2), p.druhy[k])
                << (k < 2 ? "conifers" : "broadleaves") << ", column " << 5 + k % 2;
        EXPECT_EQ(d->cellText(1, posledni + 5, 4), QStringLiteral("Listnaté"));
    }
    if (const std::optional<QString> text = TextLibreOffice(16)) {
        EXPECT_TRUE(text->contains(QStringLiteral("Listnaté"))) << text->toStdString();
    }
}

} // namespace
