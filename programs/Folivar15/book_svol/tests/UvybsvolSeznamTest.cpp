// The list of designations on a recording printer: the rows of a group, page
// breaks between whole groups, a job per compartment, the columns of a
// storey and its species, and the groups the renumbering overlay maps.

#include "programs/Folivar15/book_svol/UvybsvolSeznam.h"
#include "programs/Folivar15/book_svol/tests/KnihaSVOLTest.h"

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"

using namespace platform::canvas;

namespace {

class SeznamOznaceniTest : public KnihaSVOLTest
{
protected:
    SeznamOznaceniTest()
        : T(SvisleSVOL(mVolby.vyska, 1.1)), b(SvisleSVOL(mVolby.vyska, 0.06)), h(SvisleSVOL(mVolby.vyska, 0.3)),
          L(T + SvisleSVOL(mVolby.vyska, 24.5))
    {
    }

    // With novy the list is started afresh; without it the list goes on from where the last call
    // ended. A null prekryv lists the groups without mapping. The pointer is passed on as it is,
    // so its table must outlive the print call.
    [[nodiscard]] TVstupSeznamu Vstup(bool novy, platform::data::Table *prekryv = nullptr) const
    {
        TVstupSeznamu vstup;
        vstup.platno = mVolby.platno;
        vstup.sirka = mVolby.sirka;
        vstup.vyska = mVolby.vyska;
        vstup.novy = novy;
        vstup.prekryv = prekryv;
        return vstup;
    }
    /// The texts of a page of the last job.
    [[nodiscard]] QList<TText> Radky(int strana = 0) const { return Texty(Stranky().pageLog(strana)); }
    /// The first text of the page that is `text`, blanks around it aside.
    [[nodiscard]] TText Najdi(const QString &text, int strana = 0) const
    {
        return Text(Stranky().pageLog(strana), text, true);
    }

    // It keeps the position between calls, which is why one object serves a run of several stands.
    TSeznamOznaceni mSeznam;
    // Members are initialised in this order, so T must stand before L, which is built from it.
    // mVolby belongs to the base fixture and is ready by then.
    const int T, b, h, L;
};

// Three species make three rows, and the texts of the group stand on the first of them beside SM.
// The list prints into the job the test has opened and, staying on one page, leaves P at 4. The
// area 1.234 comes out as 1,23.
TEST_F(SeznamOznaceniTest, AStoreyTakesARowPerSpeciesWithTheGroupColumnsOnItsFirst)
{
    TPorost &porost = Porost("1");
    TPorostniSkupina &skupina = Skupina(porost, "1a");
    skupina.SetPlocha(1.234);
    skupina.SetPropertyAsString(QStringLiteral("StareOzn"), QStringLiteral("3b1"));
    Etaz(skupina, "1", 3);
    qint32 P = 4;
    PrinterF().BeginDoc();
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(porost, P, Vstup(true)));
    PrinterF().EndDoc();
    EXPECT_EQ(P, 4);
    const int radek = T + h + 4 * b;
    for (const char *text : {"12", "A", "1", "1a", "3b1", "1,23", "SM"})
        EXPECT_EQ(Najdi(QString::fromUtf8(text)).y, radek) << text;
    EXPECT_EQ(Najdi(QStringLiteral("BO")).y, radek + h);
    EXPECT_EQ(Najdi(QStringLiteral("X2")).y, radek + 2 * h);
    EXPECT_EQ(Najdi(QStringLiteral("Oz.staré-nové")).y, T + b);
    EXPECT_EQ(Najdi(QStringLiteral("Et.")).y, T + b);
    // The total of 15 + 9 + 15 = 39 texts catches a surplus text, which the single lookups above
    // would miss.
    EXPECT_EQ(Radky().size(), 15 + 9 + 3 * 5) << "one storey: its designation is left out";
    EXPECT_EQ(mSeznam.PoziceSeznamu(), T + h + 3 * h);
}

TEST_F(SeznamOznaceniTest, AGroupThatDoesNotFitBeginsANewPageUnderTheHeadings)
{
    // The first stand fills the page to less than five rows above the limit.
    TPorost &prvni = Porost("1");
    // The division drops the part of a row left over, so the position after this stand is greater
    // than L - 6 * h and at most L - 5 * h. The group of three then ends with at least two rows to
    // spare, and the group of four after it would pass the limit.
    Etaz(Skupina(prvni, "1"), "1", (L - 5 * h - (T + h)) / h);
    TPorost &druhy = Porost("2");
    TEtaz &tri = Etaz(Skupina(druhy, "1"), "1");
    for (const char *drevina : {"DB", "BK", "JD"})
        Drevina(tri, QString::fromLatin1(drevina));
    TPorostniSkupina &ctyri = Skupina(druhy, "2");
    Etaz(ctyri, "1", 2);
    Etaz(ctyri, "2", 0);
    Etaz(ctyri, "3", 1);
    qint32 P = 1;
    PrinterF().BeginDoc();
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(prvni, P, Vstup(true)));
    const int pozice = mSeznam.PoziceSeznamu();
    ASSERT_GT(pozice, L - 6 * h);
    ASSERT_LE(pozice, L - 5 * h);
    // Passing false carries the position over, so the second stand goes on under the first on the
    // same page.
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(druhy, P, Vstup(false)));
    PrinterF().EndDoc();
    EXPECT_EQ(P, 2);
    ASSERT_EQ(Stranky().pageCount(), 2);
    EXPECT_EQ(Radky(1).first().text, QStringLiteral("Odd.")) << "the headings come first";
    EXPECT_EQ(Radky(1).first().y, T + b);
    // Rows of the group of four: 2 + 1 (a storey without species) + 1.
    EXPECT_EQ(Najdi(QStringLiteral("2"), 1).y, T + h + 4 * b);
    EXPECT_EQ(mSeznam.PoziceSeznamu(), T + h + 4 * h);
    EXPECT_EQ(Najdi(QStringLiteral("JD"), 0).y, pozice + 4 * b + 2 * h) << "the group of three stays on page 1";
}

// A new job needs two things: another compartment number than in the call before, and a list that
// is not started afresh. Going from 12 to 13 with novy false gives job 2; going from 13 to 14 with
// novy true gives no job 3.
TEST_F(SeznamOznaceniTest, EachCompartmentOfARunIsAJobOfItsOwn)
{
    TPorost &porost = Porost("1");
    Etaz(Skupina(porost, "1"), "1", 1);
    qint32 P = 1;
    PrinterF().BeginDoc();
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(porost, P, Vstup(true)));
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(porost, P, Vstup(false)));
    EXPECT_EQ(mTiskarny->jobs().size(), 1) << "the same compartment runs on";
    // The same stand is printed again under a changed number, so the compartment is what sets this
    // call apart from the one before.
    mOddeleni->SetODD(13);
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(porost, P, Vstup(false)));
    EXPECT_EQ(mTiskarny->jobs().size(), 2);
    EXPECT_EQ(Najdi(QStringLiteral("13")).y, T + h + 4 * b) << "at the top of the new job";
    mOddeleni->SetODD(14);
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(porost, P, Vstup(true)));
    EXPECT_EQ(mTiskarny->jobs().size(), 2) << "a list started afresh stays in its job";
    PrinterF().EndDoc();
}

// The new designation joins NODDELENI, NDILEC and NPOROST: 5, b and 1 give 5b1. The
// sub-compartment must match as well: the row for 2b names B, while the stand lies in A.
TEST_F(SeznamOznaceniTest, TheOverlayListsTheGroupsItMapsWithTheirNewDesignation)
{
    TPorost &porost = Porost("1");
    for (const char *psk : {"1a", "2b", "3c"})
        Etaz(Skupina(porost, QString::fromLatin1(psk)), "1", 1);
    platform::data::FieldDefs pole;
    for (const char *jmeno : {"DILEC", "POROST", "SKUPINA", "NODDELENI", "NDILEC", "NPOROST"})
        pole.append({QString::fromLatin1(jmeno), platform::data::FieldType::String, 10, 0});
    const auto prekryv = platform::data::tableOfRows(QStringLiteral("P0444"), pole,
                                                      {{"A", "1", " 1 a", "5", "b", "1"},
                                                       {"A", "1", "3c", "5", "c", "1"},
                                                       {"A", "1", "3c", "5", "c", "2"},
                                                       {"B", "1", "2b", "5", "d", "1"}});
    qint32 P = 1;
    PrinterF().BeginDoc();
    ASSERT_TRUE(mSeznam.TiskSeznamuOznaceni(porost, P, Vstup(true, prekryv.get())));
    PrinterF().EndDoc();
    EXPECT_NE(Najdi(QStringLiteral("5b1")).y, -1) << "blanks before and inside the group still match";
    EXPECT_NE(Najdi(QStringLiteral("5c2")).y, -1) << "the later row wins";
    EXPECT_EQ(Najdi(QStringLiteral("5c1")).y, -1);
    EXPECT_EQ(Najdi(QStringLiteral("2b")).y, -1) << "a group of another sub-compartment's row is not listed";

    // None of the stand's groups mapped: nothing listed, the stand unchanged.
    const auto jinam = platform::data::tableOfRows(QStringLiteral("P0444"), pole, {{"B", "1", "1a", "5", "b", "1"}});
    PrinterF().BeginDoc();
    EXPECT_FALSE(mSeznam.TiskSeznamuOznaceni(porost, P, Vstup(true, jinam.get())));
    PrinterF().EndDoc();
    EXPECT_TRUE(Stranky().texts(0).isEmpty());
    // This is checked after both calls, so the group 2b, passed over by the first one, must still
    // be in the stand too.
    EXPECT_EQ(porost.PorostniSkupinaMN()->GetCount(), 3);
}

} // namespace
