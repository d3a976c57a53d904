// The book's customer-edition layouts written into their templates, and the
// DAZ form's workbook commands over a copy of the sample unit: the template's
// fresh copy, the layout's end, the filled workbook saved, and the messages
// of a layout that needs the park's records and of a failed save.

#include "programs/Folivar15/workbooks/SesityKnihy.h"

#include "programs/Folivar15/book/RadekKnihy.h"
#include "programs/Folivar15/book_zir/Uvybtisk.h"
#include "programs/Folivar15/book_zir/hkCanvOR.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/office/tests/LibreOfficeCsv.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace platform::office;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Shared by both fixtures below: the layout tests open templates from this folder themselves, the
// form gets it as its SablonyKnih.
const QString Sablony = QStringLiteral(FOLIVAR15_DIR "/sablonyKnih");

// Holds one small stand, 12A1, with the group 1a, the storey 24 and no species; the tests add what
// they need. The codes matter: the storey code selects the segment name and the HS code the zone
// name that the layouts print. Books are written with Zapis and read back from the current
// workbook without saving.
class RozvrhyTest : public ::testing::Test
{
protected:
    RozvrhyTest()
    {
        RegisterLesOddClasses();
        mOddeleni = mLhc.AktualniOddeleniVzdy();
        mOddeleni->SetODD(12);
        mOddeleni->DilecMN()->SetNovyPrvek(QStringLiteral("A"));
        mDilec = mOddeleni->Dilec();
        mDilec->SetDIL(QStringLiteral("A"));
        mDilec->PorostMN()->SetNovyPrvek(QStringLiteral("1"));
        mPorost = mDilec->AktualniPorost();
        mPorost->SetPOR(QStringLiteral("1"));
        mPorost->PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("1a"));
        mSkupina = mPorost->AktualniPorostniSkupina();
        mSkupina->SetPSK(QStringLiteral("1a"));
        mSkupina->SetPlocha(1.25);
        mSkupina->EtazMN()->SetNovyPrvek(QStringLiteral("24"));
        mEtaz = mSkupina->AktualniEtaz();
        mEtaz->SetETAZ(QStringLiteral("24"));
        mEtaz->SetPropertyAsString(QStringLiteral("HS"), QStringLiteral("1526"));
    }

    /// The layout's book of the stand; the running row after it.
    std::unique_ptr<TSesitKnihy> Zapis(TRozvrhSesitu rozvrh, qint32 &strana, bool evidenceTarvik = true)
    {
        // The template is opened anew on each call, so a book starts at the same row however many
        // were written before. Further stands are appended by calling ZapisPorost on the returned
        // object, which keeps the layout's state between stands. `rozvrh` has to be a layout that
        // is built, as the result is used at once.
        std::unique_ptr<TSesitKnihy> sesit = SesitKnihy(rozvrh, evidenceTarvik);
        EXPECT_TRUE(otevriExcelASablonu(QDir(Sablony).filePath(sesit->Sablona()), false));
        sesit->Zacni(mTisk);
        sesit->ZapisPorost(*mPorost, strana, mVolby, mTisk);
        return sesit;
    }
    // Fills the first group's storey only, with the codes D0, D1 and so on, so that a cell's text
    // tells which species landed there. Groups a test adds later stay without storeys.
    void Dreviny(int pocet)
    {
        for (int i = 0; i < pocet; ++i) {
            auto *drevina = new TDrevina;
            mEtaz->DrevinaMN()->SetNextElement(drevina);
            drevina->SetDR_ZKR(QStringLiteral("D%1").arg(i));
        }
    }
    [[nodiscard]] static Worksheet &List() { return *aktualniSesit()->sheet(QStringLiteral("List1")); }
    // Trims the text; a test that checks leading, trailing or label blanks has to read List().text
    // itself.
    [[nodiscard]] static QString T(int radek, int sloupec) { return List().text(radek, sloupec).trimmed(); }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TOddeleni *mOddeleni = nullptr;
    TDilec *mDilec = nullptr;
    TPorost *mPorost = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    TEtaz *mEtaz = nullptr;
    TVolbyTiskuZIR mVolby;
    TTiskDoSesitu mTisk;
};

TEST_F(RozvrhyTest, TarvikPutsEverySixSpeciesInAContinuationBlockAndFillsThePage)
{
    // Thirteen species split into 6 + 6 + 1: D0 to D5 in the group block, columns 4 to 9, then D6
    // and D12 each opening a continuation block of three rows.
    Dreviny(13);
    qint32 strana = 3;
    const auto sesit = Zapis(TRozvrhSesitu::Tarvik, strana);
    // The first row below the prototypes; the header block takes 8 rows, so the group starts at
    // row 47.
    constexpr int Hlavicka = 39;
    constexpr int a = Hlavicka + 8;
    EXPECT_EQ(T(Hlavicka + 2, 2), QStringLiteral("12"));
    EXPECT_EQ(T(Hlavicka + 5, 2), QStringLiteral("12A1"));
    // The last three digits of the HS code choose the zone.
    EXPECT_EQ(T(Hlavicka + 5, 5), QStringLiteral("Jedlové bučiny")) << "zone 526 of HS 1526";
    EXPECT_EQ(T(a, 2), QStringLiteral("12A11a"));
    EXPECT_EQ(T(a, 5), QStringLiteral("Segment typu porostu:  Přechodné porosty středního věku vyžadující zásah"));
    EXPECT_EQ(T(a + 6, 4), QStringLiteral("D0"));
    EXPECT_EQ(T(a + 6, 9), QStringLiteral("D5"));
    EXPECT_EQ(T(a + 9, 4), QStringLiteral("D6"));
    EXPECT_EQ(T(a + 12, 4), QStringLiteral("D12")) << "two continuation blocks";
    EXPECT_EQ(T(a + 13, 3), QStringLiteral("Zastoupení"));
    // Header 8, group 9, two continuation blocks of 3, footer 3: 26 rows of
    // 12.75 pt; five filler rows complete the 400.5 pt page.
    EXPECT_EQ(List().rowBreaks(), (std::vector<int>{Hlavicka + 26 + 5}));
    EXPECT_EQ(strana, 4);
    EXPECT_EQ(T(a + 15, 3), QStringLiteral("Plocha zásahů:")) << "the footer follows the species";

    // The label stays regular, the value bold from its fifth character.
    const RichText lhc = List().richText(Hlavicka, 3);
    // Fatal on purpose, as both runs are indexed below.
    ASSERT_EQ(lhc.size(), 2);
    EXPECT_EQ(lhc[0].text, QStringLiteral("LHC:"));
    EXPECT_TRUE(lhc[1].font && lhc[1].font->bold && lhc[1].font->size == 8);

    // Zone 526 fills the zone rows with palette entry 39, (255, 84, 42).
    EXPECT_EQ(aktualniSesit()->paletteColor(39), 0xFF542Au);
    for (int sloupec = 1; sloupec <= 5; ++sloupec)
        EXPECT_TRUE(List().style(Hlavicka + 4, sloupec).fill.solid) << sloupec;
    // The zone colour has to stop after the fifth column.
    EXPECT_FALSE(List().style(Hlavicka + 4, 6).fill.solid);

    sesit->Ukonci(mTisk);
    // The compartment number moves from row 41 to row 3, so 38 prototype rows went.
    EXPECT_EQ(T(1 + 2, 2), QStringLiteral("12")) << "the prototype rows are gone";
}

TEST_F(RozvrhyTest, TheSegmentAndZoneNamesKeepTheirBlanksPerLayout)
{
    // One storey code and HS code per row with the segment and zone names expected for them. The
    // same code may read differently in another layout, and an unknown code has to give an empty
    // name, not an error.
    struct TPripad
    {
        TRozvrhSesitu rozvrh;
        bool evidence;
        const char *etaz;
        const char *hs;
        const char *segment;
        const char *zona;
    };
    const TPripad pripady[] = {
        {TRozvrhSesitu::Tarvik, true, "21", "1720", "Přechodné mladé porosty  s usměrňujícím zásahem bez hroubí",
         "Chudé, kyselé a kamenité  bukové smrčiny"},
        {TRozvrhSesitu::Tarvik, true, "32", "11", "Vzdálené mladé porosty s\u00A0usměrňujícím zásahem s hroubím",
         "suťové jilmové javořiny a skeletové a zakrslé smrkové bučiny a bukové smrčiny"},
        {TRozvrhSesitu::Tarvik, true, "03", "999", "", ""},
        {TRozvrhSesitu::Zelvory, true, "2", "34", "Porosty středního věku", "Bučiny na vápenci (dubové, jedlové)"},
        {TRozvrhSesitu::Meravin, true, "5", "1046", "Výmladkový", "HUMUSEM OBOHACENÉ A OGLEJENÉ DUBOVÉ BUČINY"},
    };
    for (const TPripad &p : pripady) {
        mEtaz->SetETAZ(QString::fromLatin1(p.etaz));
        mEtaz->SetPropertyAsString(QStringLiteral("HS"), QString::fromLatin1(p.hs));
        qint32 strana = 1;
        const auto sesit = Zapis(p.rozvrh, strana, p.evidence);
        const bool tarvik = p.rozvrh == TRozvrhSesitu::Tarvik;
        // Tarvik's book starts at row 39 with an 8-row header, the two other layouts' at row 32
        // with a 9-row header; the zone is in the sixth header row of each.
        const int hlavicka = tarvik ? 39 : 32;
        const QString popis = tarvik ? QStringLiteral("Segment typu porostu:  ") : QStringLiteral("Typ porostu:  ");
        // Compared untrimmed and in full: the double blanks and the no-break space are part of the
        // names, and an unknown storey code leaves just the label with its trailing blanks.
        EXPECT_EQ(List().text(hlavicka + (tarvik ? 8 : 9), 5), popis + QString::fromUtf8(p.segment)) << p.etaz;
        EXPECT_EQ(T(hlavicka + 5, 5), QString::fromUtf8(p.zona)) << p.hs;
    }

    // Tarvik 2008 knows "03" and writes "21" with one blank.
    for (const auto &[etaz, segment] : {std::pair{"03", "Plocha s ponechanými polomy"},
                                        {"21", "Přechodné mladé porosty s usměrňujícím zásahem bez hroubí"}}) {
        mEtaz->SetETAZ(QString::fromLatin1(etaz));
        qint32 strana = 1;
        const auto sesit = Zapis(TRozvrhSesitu::Tarvik2008, strana, true);
        // This layout's cards start at row 69, and the group part begins 7 rows into the card.
        EXPECT_EQ(List().text(69 + 7, 5), QStringLiteral("Segment typu porostu:  ") + QString::fromUtf8(segment));
    }
}

TEST_F(RozvrhyTest, TheSecondTarvikLayoutLeavesOutThePagesOfItsModeYetNumbersAsTheWholeBook)
{
    // Seven species, one more than a block holds: this layout adds no continuation block, so the
    // footer still follows directly after the group's 8 rows.
    Dreviny(7);
    mTisk.rezimStran = 1;
    qint32 strana = 1;
    const auto sesit = Zapis(TRozvrhSesitu::Tarvik, strana, false);
    constexpr int a = 69;
    EXPECT_EQ(strana, 2);
    // The counter moves from 1 to 2 although nothing is written, so later pages keep the numbers
    // they have in the whole book. Neither a row nor a break is spent on the page left out.
    EXPECT_EQ(T(a, 2), QString()) << "odd page 1 is measured, not written";
    EXPECT_TRUE(List().rowBreaks().empty());
    sesit->ZapisPorost(*mPorost, strana, mVolby, mTisk);
    // Page 2 is the first one this mode writes, and it starts at row 69, where page 1 would have
    // stood.
    EXPECT_EQ(T(a, 10), QStringLiteral("2"));
    EXPECT_EQ(T(a + 5, 2), QStringLiteral("12A1"));
    EXPECT_EQ(T(a + 9 + 5, 9), QStringLiteral("D5"));
    EXPECT_EQ(T(a + 9 + 8, 3), QStringLiteral("Plocha:")) << "six species: no continuation block";
    EXPECT_EQ(T(a + 9 + 8, 5), QString()) << "the area only for segments 29 and 39";

    // Mode 4 takes side B: its prototypes, ten columns further right.
    mTisk.rezimStran = 4;
    sesit->ZapisPorost(*mPorost, strana, mVolby, mTisk);
    // A page is 9 header rows, 8 group rows and 3 footer rows, 20 in all, so the next one starts
    // at row 89.
    const int b = a + 9 + 8 + 3;
    // Page 3 is odd, as the omitted page 1 was, but in mode 4 it is written. Its number stands in
    // column 20 where side A has it in column 10.
    EXPECT_EQ(T(b, 20), QStringLiteral("3"));
    EXPECT_EQ(T(b + 5, 12), QStringLiteral("12A1"));
    EXPECT_EQ(T(b + 2, 11), QStringLiteral("Odd."));
    EXPECT_EQ(List().rowBreaks(), (std::vector<int>{b, b + 20}));
}

TEST_F(RozvrhyTest, Tarvik2008PutsTwoCardsSideBySideAndClearsARightCardLeftUnused)
{
    Dreviny(1);
    mPorost->PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("2b"));
    mPorost->AktualniPorostniSkupina()->SetPSK(QStringLiteral("2b"));
    qint32 strana = 1;
    auto sesit = Zapis(TRozvrhSesitu::Tarvik2008, strana, false);
    constexpr int a = 69;
    EXPECT_EQ(T(a + 7, 2), QStringLiteral("12A11a"));
    // The right card repeats the left one 15 columns over: column 2 becomes 17, and the heading in
    // column 1 becomes 16.
    EXPECT_EQ(T(a + 7, 17), QStringLiteral("12A12b")) << "the second card beside the first";
    EXPECT_EQ(strana, 3) << "a page number a card";
    sesit->Ukonci(mTisk);
    EXPECT_EQ(T(3, 16), QStringLiteral("Odd.")) << "a used right card stays";

    // One card in the last pair: its right neighbour's 21 rows of columns
    // 15 to 29 go before the prototypes.
    mPorost->PorostniSkupinaMN()->FreeElement(mPorost->AktualniPorostniSkupina());
    // With the second group freed, only one card is left for the pair. The pair's rows are still
    // laid out whole, so the right card shows its headings until the book is closed.
    sesit = Zapis(TRozvrhSesitu::Tarvik2008, strana, false);
    EXPECT_EQ(T(a + 2, 16), QStringLiteral("Odd."));
    sesit->Ukonci(mTisk);
    EXPECT_EQ(T(3, 1), QStringLiteral("Odd."));
    // Closing clears the unused right card and only then removes the prototypes; the left card in
    // the same rows has to survive, as the next check shows.
    EXPECT_EQ(T(3, 16), QString());
    EXPECT_EQ(T(8, 2), QStringLiteral("12A11a"));
}

TEST_F(RozvrhyTest, Tarvik2008OneUpPutsEachPageOnTheSideOfItsPageMode)
{
    // Four groups: two pages of two cards, begun by the cards numbered
    // `strana` and `strana` + 2.
    Dreviny(1);
    for (const char *psk : {"2b", "3c", "4d"}) {
        mPorost->PorostniSkupinaMN()->SetNovyPrvek(QString::fromLatin1(psk));
        mPorost->AktualniPorostniSkupina()->SetPSK(QString::fromLatin1(psk));
    }
    struct TPripad
    {
        int rezim;
        qint32 strana;
        bool prvniB, druhaB;
    };
    // The side follows the number of the page's first card, and a page takes two numbers. Parity
    // therefore stays the same through a run: from 2, mode 3 gives side A for cards 2 and 4. Modes
    // 5 and 6 alternate instead: mode 5 puts card 4 on side B and card 6 on A, mode 6 puts card 2
    // on B, 4 on A and 6 on B.
    const TPripad pripady[] = {
        {0, 1, false, false}, {1, 2, false, false}, {2, 1, true, true},   {3, 1, true, true},
        {3, 2, false, false}, {4, 2, true, true},   {5, 4, true, false},  {5, 1, false, false},
        {6, 2, true, false},  {6, 4, false, true},
    };
    // Side A's card in columns A to I, side B's ten columns over.
    constexpr int a = 69;
    // A page stacks two cards of 21 rows, and the next page starts two rows further down: 69 + 42
    // + 2 = 113.
    constexpr int druha = a + 2 * 21 + 2;
    // True only if the card stands on the wanted side and the other side is blank at the same row,
    // so a card written on both sides fails too.
    const auto strana = [](int radek, bool b) { return T(radek + 2, b ? 11 : 1) == u"Odd." && T(radek + 2, b ? 1 : 11).isEmpty(); };
    for (const TPripad &p : pripady) {
        mTisk.rezimStran = p.rezim;
        qint32 cislo = p.strana;
        const auto sesit = Zapis(TRozvrhSesitu::Tarvik2008, cislo, true);
        const std::string nazev = std::to_string(p.rezim) + " from " + std::to_string(p.strana);
        // Four groups are four cards, each with a number of its own, though they fill just two
        // pages.
        EXPECT_EQ(cislo, p.strana + 4) << nazev;
        EXPECT_TRUE(strana(a, p.prvniB)) << nazev;
        EXPECT_TRUE(strana(a + 21, p.prvniB)) << nazev << ": the page's second card on its side";
        EXPECT_TRUE(strana(druha, p.druhaB)) << nazev;
        EXPECT_EQ(T(a + 7, p.prvniB ? 12 : 2), QStringLiteral("12A11a")) << nazev;
        // The first page took the groups 1a and 2b, so the second one opens with 3c.
        EXPECT_EQ(T(druha + 7, p.druhaB ? 12 : 2), QStringLiteral("12A13c")) << nazev;
        // Each page's break comes 43 rows after the page's first row: 112 and 156.
        EXPECT_EQ(List().rowBreaks(), (std::vector<int>{druha - 1, druha + 2 * 21 + 1})) << nazev;
        // Both sides' prototypes go at the end, and nothing of the book with them.
        sesit->Ukonci(mTisk);
        // The 68 prototype rows are gone and row 69 has become row 1. The unused side has to be
        // blank there as well.
        EXPECT_TRUE(strana(1, p.prvniB)) << nazev;
        EXPECT_EQ(T(1 + 7, p.prvniB ? 12 : 2), QStringLiteral("12A11a")) << nazev;
    }
}

TEST_F(RozvrhyTest, HorvalePutsEveryGroupOnAPageOfItsOwnOnTheSideOfThePageMode)
{
    Dreviny(2);
    // One afforestation entry beside two species: it has to share the first species' line and not
    // add one.
    auto *zalesneni = new TZalesneni;
    mEtaz->ZalesneniMN()->SetNextElement(zalesneni);
    zalesneni->SetZAL_DR(QStringLiteral("BK"));
    mPorost->PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("2b"));
    mPorost->AktualniPorostniSkupina()->SetPSK(QStringLiteral("2b"));
    mTisk.rezimStran = 2; // "Jen pravé stránky"
    qint32 strana = 1;
    auto sesit = Zapis(TRozvrhSesitu::Horvale, strana);
    constexpr int a = 55;
    EXPECT_EQ(T(a, 11), QStringLiteral("pravá strana"));
    EXPECT_EQ(T(a, 10), QStringLiteral("1"));
    EXPECT_EQ(T(a + 6, 2), QStringLiteral("12A11a"));
    EXPECT_EQ(T(a + 7, 3), QStringLiteral("HS: 1526"));
    EXPECT_EQ(T(a + 12, 3), QStringLiteral("1 x")) << "one storey";
    // The storey's two lines: the storey and its first species on the first.
    EXPECT_EQ(T(a + 14, 1), QStringLiteral("24"));
    EXPECT_EQ(T(a + 14, 11), QStringLiteral("D0"));
    EXPECT_EQ(T(a + 14, 17), QStringLiteral("BK"));
    EXPECT_EQ(T(a + 15, 1), QString());
    EXPECT_EQ(T(a + 15, 11), QStringLiteral("D1"));
    // The first group takes 16 rows: 14 fixed ones and a line for each of its two species. The
    // second group has no storey and ends after the 14, hence the breaks at 71 and 85.
    constexpr int b = a + 16;
    EXPECT_EQ(T(b, 10), QStringLiteral("2")) << "the second group on a page of its own";
    EXPECT_EQ(T(b, 11), QStringLiteral("pravá strana"));
    EXPECT_EQ(List().rowBreaks(), (std::vector<int>{b, b + 14}));
    EXPECT_EQ(strana, 3);

    // "Oboustranně" begins on a left-hand page and alternates.
    mTisk.rezimStran = 3;
    // `strana` is 3 by now, and yet the first page is a left one: here the side alternates from
    // the start of the book and does not follow the parity of the page number.
    sesit = Zapis(TRozvrhSesitu::Horvale, strana);
    EXPECT_EQ(T(a, 11), QStringLiteral("levá strana"));
    EXPECT_EQ(T(b, 11), QStringLiteral("pravá strana"));
}

TEST_F(RozvrhyTest, MeravinZonesTheStandByItsStatusesAndNamesStatus99)
{
    // Two statuses on one stand, to show which of them decides the zone.
    mPorost->SetPropertyAsString(QStringLiteral("ZVL_STATUT"), QStringLiteral("3"));
    mPorost->SetPropertyAsString(QStringLiteral("ZVL_STATUT2"), QStringLiteral("99"));
    Dreviny(1);
    qint32 strana = 1;
    const auto sesit = Zapis(TRozvrhSesitu::Meravin, strana);
    constexpr int Hlavicka = 32;
    EXPECT_EQ(T(Hlavicka + 7, 3), QStringLiteral("Zonace:  OP")) << "the later status wins";
    // Only the end is compared, which leaves room for text ahead of the name in the same cell.
    EXPECT_TRUE(T(Hlavicka + 6, 4).endsWith(QStringLiteral("Ochranné pásmo NP Meravin")));
    EXPECT_EQ(T(Hlavicka + 5, 21), QStringLiteral("12A1")) << "the designation stands twice";
    // Each layout has its own list of storey codes: 24 names a segment in Tarvik, while here the
    // label stays without a name.
    EXPECT_EQ(T(Hlavicka + 9, 5), QStringLiteral("Typ porostu:")) << "storey 24 is no Meravin segment";
    // The break follows the 17 written rows directly, at row 49, where Tarvik would first fill up
    // the page.
    EXPECT_EQ(List().rowBreaks(), (std::vector<int>{Hlavicka + 9 + 5 + 3})) << "no filler rows";
}

/// The DAZ form over a copy of the sample unit, with the layouts and their
/// templates.
class SesityFormulareTest : public ::testing::Test
{
protected:
    SesityFormulareTest()
    {
        RegisterLesOddClasses();
        // The form does not build layouts itself: it is given the unit, the function that makes a
        // layout's writer and the template folder. All three are set before FormShow.
        mVyber.Celek = &mCelek;
        mVyber.Sesity = SesitKnihy;
        mVyber.SablonyKnih = Sablony;
        mVyber.FormShow();
    }

    // The workbook the form's commands save, inside the copied unit's data folder. The folder XLS
    // need not exist beforehand.
    [[nodiscard]] QString Zzz() { return QDir(mCelek.DejOvr98().AdresarDat()).filePath(QStringLiteral("XLS/zzz.xlsx")); }
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }

    platform::ui::ScopedInteraction mUi;
    // The order of these members counts: the sample copy is made before the unit and outlives it,
    // and the unit outlives the form that holds a pointer to it.
    TKopieVzorku mVzorek;
    TLesniCelek mCelek;
    TVybTisk mVyber;
};

TEST_F(SesityFormulareTest, TheGeneralLayoutReplacesTheOldBookAndSavesTheFilledOne)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Zzz()).path()));
    QFile stary(Zzz());
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    // Plain text is no workbook, so reading the file back below succeeds only if the command
    // really replaced it.
    stary.write("old");
    stary.close();
    mVyber.SetRadek(0);
    mVyber.SetText(TPoleVyberu::Edit3, QStringLiteral("2"));
    mVyber.Button8Click();
    const auto sesit = readWorkbook(Zzz());
    const Worksheet &list = sesit->sheet(0);
    // The 28 prototype rows are gone: the first stand's header opens the
    // sheet after its gap row, on either page side.
    const auto zahlavi = [&list](int radek) { return list.text(radek, 1) == u"Odd." || list.text(radek, 70) == u"Odd."; };
    EXPECT_TRUE(zahlavi(2));
    int hlavicek = 0;
    for (int radek = 1; radek <= list.lastRow(); ++radek)
        hlavicek += zahlavi(radek) ? 1 : 0;
    // At least two and not exactly two, since a stand that runs over a page repeats its header.
    EXPECT_GE(hlavicek, 2) << "a header per stand of the two rows";
    EXPECT_EQ(Zpravy(), QStringList());
}

TEST_F(SesityFormulareTest, OnlyTheRowRangeBookIsTimedToItsLastStand)
{
    mVyber.SetRadek(0);
    mVyber.SetText(TPoleVyberu::Edit3, QStringLiteral("1"));
    // The other two commands come first: once the row range book has run, the form holds a time
    // and their lack of one could not be told.
    mVyber.Button5Click();
    mVyber.ButXLSTARVIK2Click();
    EXPECT_EQ(mVyber.UplynulyCas(), QString()) << "no stopwatch for the other workbooks";
    mVyber.Button8Click();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+:[0-5]\\d:[0-5]\\d,\\d{3}$")).match(mVyber.UplynulyCas()).hasMatch())
        << mVyber.UplynulyCas().toStdString();
    // The empty list also shows that none of the three books failed to be written.
    EXPECT_EQ(Zpravy(), QStringList());
}

TEST_F(SesityFormulareTest, InventoryLayoutsNeedTheParkRecordsAndAFailedSaveIsNamed)
{
    // These two commands would need records they do not have, so each has to stop with a message
    // before any file appears.
    mVyber.ButXLSZelvoryClick();
    mVyber.ButXLSMeravinClick();
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("Zelvory bez evidence neumím."),
                                     QStringLiteral("Meravin bez evidence neumím.")}));
    // Checked before the obstacle below is put up; afterwards the file could not exist in any
    // case.
    EXPECT_FALSE(QFileInfo::exists(Zzz()));

    // A file where the folder XLS should be: nothing can be saved.
    QFile prekazka(QDir(mCelek.DejOvr98().AdresarDat()).filePath(QStringLiteral("XLS")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    mVyber.SetText(TPoleVyberu::Edit3, QStringLiteral("1"));
    mVyber.Button8Click();
    // The two messages from the start of the test are still in the list, so only the last one
    // belongs to this save.
    EXPECT_EQ(Zpravy().last(), QStringLiteral("Nepodařilo se uložení do souboru ** ") + Zzz());
    EXPECT_EQ(aktualniSesit(), nullptr) << "the workbook is let go";
}

// Writes the whole sample unit in five layouts, converts all the files with one call and then
// looks for every stand in each result. It checks that the saved files open in another program,
// which the cell tests above do not.
TEST_F(SesityFormulareTest, LibreOfficeReadsEveryStandOfTheSampleInEachLayout)
{
    if (Soffice().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir vystup;
    QStringList soubory;
    QStringList porosty;
    for (const auto &[rozvrh, jmeno] : {std::pair{TRozvrhSesitu::Tarvik, "tarvik"}, {TRozvrhSesitu::Tarvik2008, "tarvik2008"},
                                        {TRozvrhSesitu::Horvale, "horvale"}, {TRozvrhSesitu::Zelvory, "zelvory"}, {TRozvrhSesitu::Meravin, "meravin"}}) {
        // Same order as the form's books need: open the template, begin, write each stand, finish,
        // save. Finishing after saving would leave the prototype rows in the file.
        const std::unique_ptr<TSesitKnihy> sesit = SesitKnihy(rozvrh, true);
        ASSERT_TRUE(otevriExcelASablonu(QDir(Sablony).filePath(sesit->Sablona()), false));
        const TTiskDoSesitu tisk;
        const TVolbyTiskuZIR volby;
        sesit->Zacni(tisk);
        // One counter for the whole unit, so pages are numbered on from stand to stand.
        qint32 strana = 1;
        // Rebuilt for each layout. The walk over the unit is the same each time, so the list left
        // by the last layout serves for checking all five.
        porosty.clear();
        ProjdiOddeleni(mCelek, [&](TOddeleni &oddeleni) {
            for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
                for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
                    sesit->ZapisPorost(*porost, strana, volby, tisk);
                    // A stand without groups is still handed to the writer, but its designation is
                    // not expected in the book.
                    if (porost->PorostniSkupinaMN()->GetCount() > 0)
                        porosty.append(QString::number(oddeleni.ODD()) + dilec->DIL().trimmed() + porost->POR().trimmed());
                }
            // Returning true keeps the walk going to the next compartment.
            return true;
        });
        sesit->Ukonci(tisk);
        soubory.append(vystup.filePath(QString::fromLatin1(jmeno) + QStringLiteral(".xlsx")));
        ulozSesitJako(soubory.last());
    }
    // With no stands collected the loops below would check nothing and pass.
    ASSERT_FALSE(porosty.isEmpty());
    const QHash<QString, QStringList> csv = PrevedNaCsv(soubory);
    for (const QString &soubor : soubory) {
        const QStringList radky = csv.value(QFileInfo(soubor).completeBaseName());
        // The results are keyed by file name without extension; a file that was not converted
        // gives an empty list and stops the test here.
        ASSERT_FALSE(radky.isEmpty()) << soubor.toStdString();
        // Every stand of the book has its designation in column B.
        QStringList oznaceni;
        for (const QString &radek : radky)
            oznaceni.append(radek.section(u',', 1, 1).remove(u'"').trimmed());
        // The list is searched for a whole cell equal to the designation, so a group such as
        // 12A11a cannot stand in for the stand 12A1.
        for (const QString &porost : std::as_const(porosty))
            EXPECT_TRUE(oznaceni.contains(porost)) << soubor.toStdString() << " " << porost.toStdString();
    }
}

} // namespace
