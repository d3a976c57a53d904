/*
 * Checks which pages of the book come out, on which side, and how the page number moves on. Tiskni
 * prints a list of stands and gives back the number the next page would take; Listy then names the
 * sheets that really reached the printer, so counting and output can be compared separately. Where
 * a test drives TiskPorostu itself, a TBehTiskuZIR carries the height reached and the next page
 * number from stand to stand, and printer output is enclosed in BeginDoc and EndDoc before the
 * sheets are read. The last tests compare whole page logs with stored ones.
 */
#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"

#include "programs/Folivar15/book_zir/hkCanvORStrana.h"
#include "programs/Folivar15/book_zir/UvybtiskVolby.h"

#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/text/Rounding.h"

// Page sides, page selection, the title page and the page breaks of the
// book: every stand takes three pages (book page, DAZ records, records by
// municipalities).

using namespace platform::canvas;

namespace {

// With both kinds of records on, these two stands fill pages 1 to 6, so a complete run ends with
// 7.
const QStringList DvaPorosty{QStringLiteral("1"), QStringLiteral("2")};

struct TRezimCase
{
    quint8 rezim;
    // One entry per sheet: B is the book page, Z the DAZ records and O the records by
    // municipalities, followed by L or R for the side.
    const char *listy;
};

class RezimyStranTest : public KnihaZIRTest, public ::testing::WithParamInterface<TRezimCase>
{
};

TEST_P(RezimyStranTest, PagesOutputAndTheirSides)
{
    // These options include both records pages; the tests that want fewer switch them off.
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.rezimStran = GetParam().rezim;
    EXPECT_EQ(Tiskni(DvaPorosty, volby), 7) << "skipped pages are counted";
    // One sheet per output page: none blank, none holding two pages.
    EXPECT_EQ(Listy().join(u' '), QLatin1String(GetParam().listy));
}

// The pages are 1 B, 2 Z, 3 O, 4 B, 5 Z, 6 O. Mode 1 keeps the even ones, giving Z B O, and mode 2
// the odd ones, giving B O Z. Mode 3 prints all with odd pages on the right, mode 4 all on the
// right, and the unknown mode 99 behaves like 0.
INSTANTIATE_TEST_SUITE_P(Rezimy, RezimyStranTest,
                         ::testing::Values(TRezimCase{0, "BL ZL OL BL ZL OL"}, TRezimCase{1, "ZL BL OL"},
                                           TRezimCase{2, "BR OR ZR"}, TRezimCase{3, "BR ZL OR BL ZR OL"},
                                           TRezimCase{4, "BR ZR OR BR ZR OR"},
                                           TRezimCase{99, "BL ZL OL BL ZL OL"}));

// A page mode combined with the records pages that are switched on, so that each stand takes one
// or two pages.
struct TListCase
{
    quint8 rezim;
    bool zir;
    bool obce;
    const char *listy;
};

class ListyTest : public KnihaZIRTest, public ::testing::WithParamInterface<TListCase>
{
};

// Whether a printer page ends is decided by the page being ended: a records
// page that is output must not end a book page that was not (a blank sheet),
// nor a skipped one leave an output page open for the next (two pages on one
// sheet).
TEST_P(ListyTest, EveryOutputPageGetsASheetOfItsOwn)
{
    // With an even number of pages per stand, one-sided modes skip the same kind of page each
    // time, which is where a wrong decision about ending a sheet would show.
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.rezimStran = GetParam().rezim;
    volby.Evidence_ZIR = GetParam().zir;
    volby.Evidence_Obce = GetParam().obce;
    Tiskni({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, volby);
    EXPECT_EQ(Listy().join(u' '), QLatin1String(GetParam().listy));
}

// With one records page per stand the book pages are 1, 3, 5 and the records 2, 4, 6: mode 1
// outputs only records, mode 2 only book pages. Without records the three book pages alternate
// right, left, right in mode 3.
INSTANTIATE_TEST_SUITE_P(Listy, ListyTest,
                         ::testing::Values(TListCase{1, false, true, "OL OL OL"},
                                           TListCase{2, false, true, "BR BR BR"},
                                           TListCase{1, true, false, "ZL ZL ZL"},
                                           TListCase{2, true, false, "BR BR BR"},
                                           TListCase{3, false, false, "BR BL BR"}));

// The page reads its cells by name: a name the element's class does not
// publish raises. Every option on and then off, in each language and each
// customer edition, over a stand with damage, afforestation, two storeys and
// special statuses and over a selection forest, reads only published names.
TEST_F(KnihaZIRTest, EveryOptionReadsOnlyNamesTheElementsPublish)
{
    // The first stand covers the ordinary table and the second the selection forest, whose cells
    // are read under other names.
    TPorost &porost = Porost(QStringLiteral("1"));
    porost.SetZVL_STATUTn(1, QStringLiteral("17"));
    porost.SetZVL_STATUTn(2, QStringLiteral("18"));
    TEtaz &hlavni = Etaz(Skupina(porost), QStringLiteral("1"));
    Poskozeni(Drevina(hlavni, QStringLiteral("SM"), 70), 11, 15);
    Drevina(hlavni, QStringLiteral("BK"), 30);
    Zalesneni(hlavni, QStringLiteral("DB"), 100, 0.3);
    Drevina(Etaz(Skupina(porost), QStringLiteral("2")), QStringLiteral("JD"), 100);
    TPorost &vyberovy = Porost(QStringLiteral("2"));
    vyberovy.SetPropertyAsString(QStringLiteral("Vyb_Les"), QStringLiteral("A"));
    Drevina(Etaz(Skupina(vyberovy), QStringLiteral("1")), QStringLiteral("JD"), 100);
    Drevina(Etaz(Skupina(vyberovy), QStringLiteral("2")), QStringLiteral("BK"), 100);

    // The first entry, a null name, stands for the plain edition with none of the flags set.
    const QStringList vydani{QString(), QStringLiteral("VerzeProZeru1"), QStringLiteral("VerzeProHoval"),
                             QStringLiteral("VerzeProJelmensko")};
    for (const QString &verze : vydani) {
        // Leaves out the null name, which is no property, and sets every flag in each round, so
        // exactly the wanted one is on and the flag of the round before is cleared.
        for (const QString &jina : vydani.mid(1))
            mLhc.SetPropertyAsBoolean(jina, jina == verze);
        for (const quint8 jazyk : {0, 1, 2}) {
            for (const bool zapnuto : {true, false}) {
                TVolbyTiskuZIR volby = TiskoveVolby();
                volby.Jazyk = jazyk;
                for (const TVolbaKnihy &volba : VolbyKnihy()) {
                    // An option without a bool member has a null member pointer, which must not be
                    // applied to volby.
                    if (volba.Clen)
                        volby.*volba.Clen = zapnuto;
                }
                // Set beside the loop so that the records pages are drawn in the round with
                // everything on.
                volby.Evidence_ZIR = volby.Evidence_Obce = zapnuto;
                // Prints 4 editions * 3 languages * 2 settings = 24 times; the streamed text tells
                // which combination raised.
                EXPECT_NO_THROW(Tiskni(DvaPorosty, volby))
                    << verze.toStdString() << " language " << int(jazyk) << " options " << zapnuto;
            }
        }
    }
}

TEST_F(KnihaZIRTest, ThePreviewDrawsEveryPageOfTheStandOnOnePicture)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    // Must outlive the drawing, because the options keep a pointer to its canvas.
    TFCanvOR nahled(volby.sirkaStranky, volby.vyskaStranky, 96);
    volby.naTiskarnu = false;
    volby.nahled = true;
    volby.platno = &nahled.Platno();
    volby.vyskaObrazovky = 1080;
    TBehTiskuZIR beh;
    beh.y = 10;
    TiskPorostu(Porost(QStringLiteral("1")), beh, volby);
    // Three pages are counted although they all go onto one picture.
    EXPECT_EQ(beh.P, 4);
    EXPECT_EQ(nahled.Obrazek().recording().pageSize(), QSize(volby.sirkaStranky, volby.vyskaStranky))
        << "the picture is as large as the page";
    // Index 0 is the only picture; it has to hold a text from the book page and from both records
    // pages.
    const QStringList texty = nahled.Obrazek().recording().texts(0);
    for (const char *text : {"Oddělení:", "Těžby", "Ozn."})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(text))) << text;
    nahled.ZobrazModalne();
    // Stops the test if nothing was shown, because last() on an empty list is not allowed.
    ASSERT_EQ(mInteraction->count(platform::ui::ScriptedInteraction::Kind::PrintPreview), 1);
    EXPECT_EQ(mInteraction->records().last().caption, QStringLiteral("FCanvOR"));
    EXPECT_TRUE(mTiskarny->jobs().isEmpty()) << "the printer is not touched";
}

TEST_F(KnihaZIRTest, OnlyPageFiveOfTwoSidedPrintIsARightPage)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.rezimStran = 3;
    // Page 5 is the second page of stand 2, the DAZ records, and being odd it is a right page in
    // mode 3. The remaining pages are still counted, so the result stays 7.
    volby.Tisknout_jen_stranu = 5;
    EXPECT_EQ(Tiskni(DvaPorosty, volby), 7);
    EXPECT_EQ(Listy(), QStringList{"ZR"});
}

TEST_F(KnihaZIRTest, APageListBeingBuiltOutputsNothingAndStillCountsPages)
{
    TSeznamStranek seznam;
    // In this state the list is only being put together: pages are laid out and numbered, but no
    // sheet is printed.
    seznam.SetJenVytvoritSeznam(true);
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.seznamStranek = &seznam;
    EXPECT_EQ(Tiskni(DvaPorosty, volby), 7);
    EXPECT_TRUE(Listy().isEmpty()) << Listy().join(u' ').toStdString();

    // Printing the list: the pages in it, numbered as in the whole book.
    seznam.SetJenVytvoritSeznam(false);
    // Page 3 is the last page of stand 1 and page 4 the book page of stand 2, so the two printed
    // sheets come from different stands.
    for (const char *n : {"3", "4"})
        seznam.NoveCislo(QString::fromLatin1(n));
    EXPECT_EQ(Tiskni(DvaPorosty, volby), 7);
    EXPECT_EQ(Listy().join(u' '), QStringLiteral("OL BL"));
    EXPECT_EQ(seznam.NaposledTistenaStrana(), 4);
}

TEST_F(KnihaZIRTest, AToPageOfZeroMeansPage32000AndStandsBeyondItAreLeftOut)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    // Starting at 31999 the stand takes 31999, 32000 and 32001. The last is past the limit and not
    // output, but it still counts, which gives 32002.
    EXPECT_EQ(Tiskni({QStringLiteral("1")}, volby, 31999), 32002);
    EXPECT_EQ(Listy().join(u' '), QStringLiteral("BL ZL")) << "page 32001 is beyond the last page";

    TBehTiskuZIR beh;
    // A stand that would begin past the limit is skipped whole: unlike the one above, it leaves
    // both the page number and the height untouched.
    beh.P = 32001;
    beh.y = 250;
    TiskPorostu(Porost(QStringLiteral("1")), beh, volby);
    EXPECT_EQ(beh.P, 32001);
    EXPECT_EQ(beh.y, 250);

    // The same holds for a limit set explicitly: page 6 is past 5, so P stays 6.
    volby.doStrany = 5;
    beh.P = 6;
    TiskPorostu(Porost(QStringLiteral("1")), beh, volby);
    EXPECT_EQ(beh.P, 6);
}

TEST_F(KnihaZIRTest, PagesBeforeTheFromPageAreLaidOutAndCountedWithoutOutput)
{
    // A stand before the first page used to be left out with its page count,
    // so that nothing after it was ever printed.
    TVolbyTiskuZIR volby = TiskoveVolby();
    // Stand 1 takes pages 1 to 3 without output, so printing starts exactly with stand 2. All nine
    // pages count, hence 10.
    volby.odStrany = 4;
    EXPECT_EQ(Tiskni({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, volby), 10);
    EXPECT_EQ(Listy().join(u' '), QStringLiteral("BL ZL OL BL ZL OL"));
    EXPECT_TRUE(Stranky().texts(0).contains(QStringLiteral("4"))) << "the page keeps its number in the whole book";

    // A stand that begins before the first page outputs the pages from it on.
    volby.odStrany = 3;
    // Only the third page of stand 1 is output, followed by the three pages of stand 2.
    EXPECT_EQ(Tiskni(DvaPorosty, volby), 7);
    EXPECT_EQ(Listy().join(u' '), QStringLiteral("OL BL ZL OL"));
}

// The conditions that decide on a title page, and whether one is expected.
struct TTitulCase
{
    quint8 rezim;
    bool jenStrana;
    bool seznam;
    bool tiskarna;
    bool titul;
};

class TitulniStranaTest : public KnihaZIRTest, public ::testing::WithParamInterface<TTitulCase>
{
};

TEST_P(TitulniStranaTest, OnlyAtPageZeroInModesTwoAndThreeOnThePrinter)
{
    const TTitulCase &c = GetParam();
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.rezimStran = c.rezim;
    TSeznamStranek seznam;
    // The list is filled in every case but takes effect only when the options point to it.
    seznam.NoveCislo(QStringLiteral("1"));
    if (c.seznam)
        volby.seznamStranek = &seznam;
    if (c.jenStrana)
        volby.Tisknout_jen_stranu = 1;
    // Declared outside the branch so that the preview canvas the options point to still exists
    // when Tiskni draws.
    std::unique_ptr<TFCanvOR> nahled;
    if (!c.tiskarna) {
        nahled = std::make_unique<TFCanvOR>(volby.sirkaStranky, volby.vyskaStranky, 96);
        volby.naTiskarnu = false;
        volby.nahled = true;
        volby.platno = &nahled->Platno();
        volby.vyskaObrazovky = 1000;
    }
    // The run starts at page 0, the only start at which a title page is expected.
    Tiskni({QStringLiteral("1")}, volby, 0);
    const QStringList listy = Listy();
    // The test for an empty list comes first because first() needs an element; the preview case
    // prints no sheets.
    EXPECT_EQ(!listy.isEmpty() && listy.first() == QLatin1String("T"), c.titul) << listy.join(u' ').toStdString();
    if (c.titul) {
        EXPECT_EQ(Stranky().texts(0), QStringList{"Hospodářská kniha"});
        // The stand takes pages 0, 1 and 2. Mode 2 outputs only the odd page 1, the DAZ records;
        // mode 3 outputs all three as left, right, left.
        EXPECT_EQ(listy.mid(1).join(u' '), c.rezim == 2 ? QStringLiteral("ZR") : QStringLiteral("BL ZR OL"))
            << "then page 0 itself: skipped in mode 2, a left page in mode 3";
    }
}

// The first five cases go through the modes with nothing else set. The last three start from mode
// 3, which would give a title, and each change one condition: a single page, a page list, or no
// printer.
INSTANTIATE_TEST_SUITE_P(Titul, TitulniStranaTest,
                         ::testing::Values(TTitulCase{0, false, false, true, false},
                                           TTitulCase{1, false, false, true, false},
                                           TTitulCase{2, false, false, true, true},
                                           TTitulCase{3, false, false, true, true},
                                           TTitulCase{4, false, false, true, false},
                                           TTitulCase{3, true, false, true, false},
                                           TTitulCase{3, false, true, true, false},
                                           TTitulCase{3, false, false, false, false}));

TEST_F(KnihaZIRTest, BreaksEndThePageWithTheRecordsPagesAndRepeatTheHeader)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    TBehTiskuZIR beh;
    // The page object draws straight to the printer here, so the document is opened by hand and
    // closed before the sheets are read.
    PrinterF().BeginDoc();
    TStrankyPorostu strany(Porost(QStringLiteral("1")), beh, volby);
    strany.TiskPorostu();
    EXPECT_EQ(beh.P, 4);

    // A row that starts below the bottom breaks the page: the records pages
    // of the page, then the header again on a page of its own. (After the
    // stand P is the next page's number, so the page numbers skip one here.)
    TStavStranky &stav = strany.Stav();
    // A row starting exactly at the bottom limit still fits; one unit more breaks the page.
    EXPECT_FALSE(strany.KontrolaKonceStrany(stav.bottom));
    // Kept for the comparison after the break, since stav is a reference and shows the new page's
    // values by then.
    const int T = stav.T;
    EXPECT_TRUE(strany.KontrolaKonceStrany(stav.bottom + 1));
    EXPECT_EQ(beh.P, 7) << "two records pages, then the header";
    EXPECT_EQ(stav.T, T) << "a break between rows keeps the top";
    // Breaks without a condition and again takes three numbers, from 7 to 10: two records pages
    // and the new book page, which is left marked as having a fresh header.
    strany.ZlomStrany();
    EXPECT_EQ(beh.P, 10);
    EXPECT_TRUE(stav.cerstveZahlavi);
    PrinterF().EndDoc();
    // The first three sheets are the stand itself; each of the two breaks adds ZL OL BL, nine
    // sheets in all.
    EXPECT_EQ(Listy().join(u' '), QStringLiteral("BL ZL OL ZL OL BL ZL OL BL"));
    EXPECT_TRUE(Stranky().texts(0).contains(QStringLiteral("Popis dílce:")));
    // Index 5 is the sixth sheet, the book page begun by the first break.
    EXPECT_FALSE(Stranky().texts(5).contains(QStringLiteral("Popis dílce:"))) << "a repeated header has no description";
}

TEST_F(KnihaZIRTest, StandsShareAPageUntilOneNoLongerFits)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    // Without records pages a stand adds nothing after its book page, so the next one can go on
    // below it.
    volby.Evidence_ZIR = false;
    volby.Evidence_Obce = false;
    TBehTiskuZIR beh;
    PrinterF().BeginDoc();
    TiskPorostu(Porost(QStringLiteral("1")), beh, volby);
    const int yPoPrvnim = beh.y;
    EXPECT_GT(yPoPrvnim, 0);
    // P is already 2 although page 1 still has room: it is the number for the next new page, not
    // of the open one.
    EXPECT_EQ(beh.P, 2);
    TiskPorostu(Porost(QStringLiteral("2")), beh, volby);
    EXPECT_EQ(beh.P, 2) << "the second stand continues on page 1";
    EXPECT_GT(beh.y, yPoPrvnim);

    // A stand whose header leaves no room starts a new page.
    beh.y = volby.vyskaStranky - 30;
    TiskPorostu(Porost(QStringLiteral("3")), beh, volby);
    EXPECT_EQ(beh.P, 3);
    PrinterF().EndDoc();
    EXPECT_EQ(Listy().join(u' '), QStringLiteral("BL BL"));
}

// A stand that continues a page needs room for its header, its first stand
// group as estimated and two lines more; otherwise it begins a page.
TEST_F(KnihaZIRTest, AStandWhoseFirstGroupWouldNotFitBeginsAPage)
{
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.Evidence_ZIR = false;
    volby.Evidence_Obce = false;
    TPorost &porost = Porost(QStringLiteral("1"));
    // Both storeys go into one group, because the estimate under test is that of the first group
    // as a whole.
    for (int e = 1; e <= 2; ++e) {
        TEtaz &etaz = Etaz(Skupina(porost), QString::number(e));
        for (int d = 0; d < 3; ++d)
            Drevina(etaz, QStringLiteral("SM"), 20);
    }
    const int H = volby.vyskaStranky - 22;
    // The row height, 0.6 cm converted for the height H; the sizes below are multiples of it.
    const int h = CmNaVysku(H, 0.6);
    // Halves go to the even number: with h 21, 2.5 * h is 52.5 and becomes 52, not 53. The limit
    // is tested to a single unit, so the rounding must match.
    const auto zaokrouhli = [](double x) { return int(platform::text::roundHalfEven(x)); };
    // Under a fresh header the first group is estimated at the table header,
    // one line less for its short description, 2 lines, and each storey's
    // 3 rows and 4 lines more.
    const int skupina = zaokrouhli(2.5 * h) - h + 2 * h + 2 * (3 + 4) * h;
    // The height the stand's own header takes before its first group, put together from separately
    // rounded parts.
    const int zahlavi = zaokrouhli(h * volby.odsazeniRadkuOdHornihoOkraje) + zaokrouhli(3.6 * h) + h / 2;
    // Prints the stand onto a page begun earlier, with the height chosen so that exactly zbyva
    // units are left under its header, and returns the next page number.
    const auto strankaPoPorostu = [&](int zbyva) {
        TBehTiskuZIR beh;
        // Page 1 counts as open, so a result of 2 means the stand stayed on it and 3 that it began
        // page 2.
        beh.P = 2;
        beh.y = H - zahlavi - zbyva;
        EXPECT_GT(beh.y, 0);
        PrinterF().BeginDoc();
        TiskPorostu(porost, beh, volby);
        PrinterF().EndDoc();
        return beh.P;
    };
    // The two calls stand on either side of the limit: the group plus two lines just fits, one
    // unit less does not.
    EXPECT_EQ(strankaPoPorostu(skupina + 2 * h), 2) << "the stand fits on page 1";
    EXPECT_EQ(strankaPoPorostu(skupina + 2 * h - 1), 3) << "the stand begins page 2";
}

// One stored log and the settings it was recorded with; besides the sides, the mode also picks the
// set of header options.
struct TZlataCase
{
    const char *soubor;
    quint8 rezim;
    quint8 jazyk;
    bool zhustene;
};

class ZlateStrankyTest : public KnihaZIRTest, public ::testing::WithParamInterface<TZlataCase>
{
};

// The three pages of a stand with most of what a header shows, as the
// recording canvas logs them.
TEST_P(ZlateStrankyTest, PagesOfAStand)
{
    const TZlataCase &c = GetParam();
    TTestovaciCiselnik ciselniky(mLhc);
    using platform::data::FieldDef;
    using platform::data::FieldType;
    // Builds a codebook table of codes and names from plain rows, so each codebook below needs
    // only its entries.
    const auto nazvy = [](const QList<QVariantList> &radky) {
        return PametovaTabulka({FieldDef{QStringLiteral("Kod"), FieldType::String, 20, 0},
                                FieldDef{QStringLiteral("POPIS"), FieldType::String, 80, 0}},
                               radky, 1);
    };
    // The codebooks have to be in place before the print, which looks up names for the codes
    // stored in the stand.
    ciselniky.Tabulka(TCiselnikTab::tb_LeOb98, nazvy({{" 5b", "5B-Brdy a Podbrdsko severozápad"}}));
    ciselniky.Tabulka(TCiselnikTab::tb_ZVL_StatZkr, nazvy({{"17", "Les A"}, {"18", "Les B s delším jménem"}}));
    ciselniky.Tabulka(TCiselnikTab::tb_CHKO, nazvy({{"12", "Brdy"}}));
    TPorost &porost = Porost(QStringLiteral("1"));
    porost.SetZVL_STATUTn(1, QStringLiteral("17"));
    porost.SetZVL_STATUTn(2, QStringLiteral("18"));
    // Long enough to need more than a short line, so the log also fixes how the description is
    // laid out.
    porost.SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"),
                               QStringLiteral("Smrková tyčovina s příměsí buku, ve spodní části podmáčená, s "
                                              "výstavky modřínu a borovice podél cesty na jižním okraji porostu."));
    porost.SetPropertyAsString(QStringLiteral("MAJ_KOD"), QStringLiteral("123"));
    TPorostniSkupina &skupina = Skupina(porost);
    skupina.SetPropertyAsString(QStringLiteral("OCHR_PRIR"), QStringLiteral("CHKO:12; CHKO-Z:2"));
    skupina.SetPropertyAsString(QStringLiteral("PSK_TEXT"),
                                QStringLiteral("Smrková tyčovina s příměsí buku, ve spodní části podmáčená, s výstavky "
                                               "modřínu a borovice podél cesty na jižním okraji porostu."));
    // Two storeys: species with damage beside afforestation, a thinning.
    TEtaz &hlavni = Etaz(skupina, QStringLiteral("1"));
    hlavni.SetPropertyAsInteger(QStringLiteral("HS"), 245);
    hlavni.SetPropertyAsInteger(QStringLiteral("VEK"), 45);
    hlavni.SetPropertyAsInteger(QStringLiteral("ZAKM"), 9);
    hlavni.SetPropertyAsString(QStringLiteral("TV_P"), QStringLiteral("0,5"));
    hlavni.SetPropertyAsString(QStringLiteral("TV_NAL"), QStringLiteral("1"));
    hlavni.SetPropertyAsInteger(QStringLiteral("TV_POC"), 2);
    hlavni.SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QStringLiteral("2"));
    TDrevina &smrk = Drevina(hlavni, QStringLiteral("SM"), 70);
    // Fills the measured columns of the spruce row, so that the log holds numbers there and not
    // only names.
    for (const auto &[vlastnost, hodnota] :
         {std::pair{"TLOUSTKA", 28}, {"VYSKA", 25}, {"BON_A", 30}, {"DR_ZAS_HA", 250}, {"DR_ZAS_CEL", 250}, {"DR_TV", 20}})
        smrk.SetPropertyAsInteger(QLatin1String(vlastnost), hodnota);
    Poskozeni(smrk, 11, 15);
    Poskozeni(smrk, 22, 25);
    Drevina(hlavni, QStringLiteral("BK"), 30).SetPropertyAsInteger(QStringLiteral("VYSKA"), 21);
    Zalesneni(hlavni, QStringLiteral("DB"), 60, 0.3);
    Zalesneni(hlavni, QStringLiteral("LP"), 40, 0.2);
    Drevina(Etaz(skupina, QStringLiteral("2")), QStringLiteral("JD"), 100);
    TVolbyTiskuZIR volby = TiskoveVolby();
    volby.rezimStran = c.rezim;
    volby.Jazyk = c.jazyk;
    volby.Zhusteny_Tisk = c.zhustene;
    volby.Tisk_Majitele = true;
    volby.Tisk_Druh_maj = true;
    // The owner's text is shown only in the mode 0 case and the options below only in the others,
    // so the stored logs cover both sides of each switch.
    volby.textMajitele = c.rezim == 0;
    volby.I_Dilec_I_Porost = c.rezim != 0;
    volby.Tisk_Vymera = c.rezim != 0;
    volby.Tisk_Useku = c.rezim != 0;
    volby.EvidOploc = c.rezim != 0;
    volby.DveMezery = c.rezim != 0;
    Tiskni({QStringLiteral("1")}, volby);
    // The complete log is compared, so a shift in a position, a font or the drawing order shows up
    // even where no other test looks.
    PorovnejSeZlatym(Stranky().log(), QLatin1String(c.soubor));
}

// Together the cases cover left, right and alternating sides, the three languages, and condensed
// print in the German one.
INSTANTIATE_TEST_SUITE_P(Zlate, ZlateStrankyTest,
                         ::testing::Values(TZlataCase{"kniha_leva.log", 0, 0, false},
                                           TZlataCase{"kniha_prava.log", 4, 1, true},
                                           TZlataCase{"kniha_anglicky.log", 3, 2, false}));

} // namespace
