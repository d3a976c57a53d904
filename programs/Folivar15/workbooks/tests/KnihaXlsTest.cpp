// The book written into the general-layout template: blocks, heights, page
// breaks, page sides and the closing step, read back from the workbook.

#include "programs/Folivar15/workbooks/KnihaXls.h"

#include "programs/Folivar15/book_zir/UvybtiskVolby.h"
#include "programs/Folivar15/book_zir/hkCanvOR.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/Workbook.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace platform::office;

namespace {

// Each test starts from the freshly opened general template and an almost empty unit: compartment
// 12 with sub-compartment A and no stand. The tests grow the model through the helpers below,
// write it with ZapisPorostDoXls and read the cells back from the same workbook in memory, without
// saving it.
class KnihaXlsTest : public ::testing::Test
{
protected:
    KnihaXlsTest()
    {
        RegisterLesOddClasses();
        ZacniHkXls();
        // The opened template becomes the current workbook that List() looks up. EXPECT and not
        // ASSERT, because a fatal gtest assertion returns from its function and cannot be used in
        // a constructor.
        EXPECT_TRUE(otevriExcelASablonu(QStringLiteral(FOLIVAR15_DIR "/sablonyKnih/vzorPok1.xltx"), false));
        mLhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 412);
        mOddeleni = mLhc.AktualniOddeleniVzdy();
        mOddeleni->SetODD(12);
        mOddeleni->DilecMN()->SetNovyPrvek(QStringLiteral("A"));
        mDilec = mOddeleni->Dilec();
        mDilec->SetDIL(QStringLiteral("A"));
        mVolby.rezimStran = 0;
    }

    // Relies on SetNovyPrvek making the added stand the current one, which AktualniPorost then
    // returns. Skupina and Etaz work the same way one level further down.
    TPorost &Porost(const QString &por)
    {
        mDilec->PorostMN()->SetNovyPrvek(por);
        TPorost *porost = mDilec->AktualniPorost();
        porost->SetPOR(por);
        return *porost;
    }

    static TPorostniSkupina &Skupina(TPorost &porost, const QString &psk)
    {
        porost.PorostniSkupinaMN()->SetNovyPrvek(psk);
        TPorostniSkupina *skupina = porost.AktualniPorostniSkupina();
        skupina->SetPSK(psk);
        skupina->SetPlocha(1.25);
        return *skupina;
    }

    static TEtaz &Etaz(TPorostniSkupina &skupina, const QString &etaz)
    {
        skupina.EtazMN()->SetNovyPrvek(etaz);
        TEtaz *novy = skupina.AktualniEtaz();
        novy->SetETAZ(etaz);
        novy->SetPropertyAsString(QStringLiteral("ETAZ_PP"), QStringLiteral("0.6"));
        novy->SetPropertyAsString(QStringLiteral("VEK"), QStringLiteral("45"));
        return *novy;
    }

    // Species are made with new and placed in the storey's set, unlike stands, groups and storeys,
    // which come from SetNovyPrvek. The test does not delete them.
    static TDrevina &Drevina(TEtaz &etaz, const QString &zkratka)
    {
        auto *drevina = new TDrevina;
        etaz.DrevinaMN()->SetNextElement(drevina);
        drevina->SetDR_ZKR(zkratka);
        return *drevina;
    }

    // Looked up anew at each call, so it follows whichever workbook is current. The result is
    // dereferenced at once: a workbook with the sheet List1 must be open.
    [[nodiscard]] static Worksheet &List() { return *aktualniSesit()->sheet(QStringLiteral("List1")); }
    [[nodiscard]] static QString T(int radek, int sloupec) { return List().text(radek, sloupec); }
    [[nodiscard]] static double Vysky(int prvni, int posledni) { return soucetVysekRadku(prvni, posledni); }

    // Declared first, so it is in place before the model is constructed and outlives it.
    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TOddeleni *mOddeleni = nullptr;
    TDilec *mDilec = nullptr;
    TVolbyTiskuZIR mVolby;
};

TEST_F(KnihaXlsTest, AStandThatFitsGetsOneHeaderAndOneBreakAndTheClosingStepKeepsTheHeaderWhole)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &etaz = Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"));
    Drevina(etaz, QStringLiteral("SM"));
    qint32 strana = 7;
    ZapisPorostDoXls(nullptr, porost, strana, mVolby, 400.5);
    // The header shows the number the page was started with, 7; the counter comes back as the next
    // free number, 8.
    EXPECT_EQ(strana, 8);
    // header 5 rows, group header 2, storey 4, the empty line and the sums line.
    EXPECT_EQ(StavHkXls().radek, PrvniRadekHkXls + 5 + 2 + 4 + 2);
    EXPECT_EQ(List().rowBreaks(), (std::vector<int>{StavHkXls().radek + 1}));
    const int a = PrvniRadekHkXls;
    EXPECT_EQ(T(a + 1, 6), QStringLiteral("12"));
    EXPECT_EQ(T(a + 1, 67), QStringLiteral("7"));
    EXPECT_EQ(T(a + 2, 3), QStringLiteral("A"));
    EXPECT_EQ(T(a + 1, 1), QStringLiteral("Odd.")) << "left-page blocks in page mode 0";
    EXPECT_EQ(T(a + 5, 6), QStringLiteral(" 1a")) << "as the model pads it";
    // The storey starts after 5 header rows and 2 group header rows. Its fourth row, e + 3,
    // carries the first species, e + 4 is the empty line and e + 5 the sums, which leaves e + 6 as
    // the next free row.
    const int e = a + 7;
    EXPECT_EQ(T(e, 6), QString()) << "one storey: no ETAZ";
    for (const int sloupec : {4, 10, 21})
        EXPECT_EQ(T(e, sloupec), QString()) << sloupec;
    EXPECT_EQ(T(e + 3, 10), QStringLiteral("SM "));
    EXPECT_EQ(T(e + 3, 6), QStringLiteral("45"));
    EXPECT_EQ(T(e + 5, 4), QStringLiteral("Por.sk.celkem:"));
    EXPECT_EQ(T(e + 6, 4), QString()) << "no group sums line";

    SmazSablonuHkXls();
    // Deleting the template rows pulls the book up and the running row has to follow. Row a is the
    // first one below them, so the header's row a + 1 is found at row 2 afterwards.
    EXPECT_EQ(StavHkXls().radek, a + 13 - PosledniRadekSablonyHkXls);
    EXPECT_EQ(T(1, 1), QString()) << "the header's gap row heads the book";
    EXPECT_EQ(T(2, 1), QStringLiteral("Odd."));
    EXPECT_EQ(T(2, 6), QStringLiteral("12")) << "the first header is whole";
}

TEST_F(KnihaXlsTest, AGroupThatNoLongerFitsBreaksAndRepeatsTheHeaderOnTheOtherSide)
{
    mVolby.rezimStran = 3;
    TPorost &porost = Porost(QStringLiteral("2"));
    for (const char *psk : {"1a", "2a"}) {
        TEtaz &etaz = Etaz(Skupina(porost, QString::fromLatin1(psk)), QStringLiteral("1"));
        Drevina(etaz, QStringLiteral("BK"));
    }
    const double zahlavi = Vysky(15, 19);
    // A group with one storey of one species takes 8 rows: template rows 20 to 25 once, and row 26
    // twice for the empty line and the sums.
    const double skupina = Vysky(20, 25) + 2 * Vysky(26, 26);
    qint32 strana = 4; // even: a left page
    // The page has room for the header and one and a half groups. The first group fits; the second
    // would need the height of two and has to open a new page.
    ZapisPorostDoXls(nullptr, porost, strana, mVolby, zahlavi + 1.5 * skupina);
    EXPECT_EQ(strana, 6);
    const int a = PrvniRadekHkXls;
    // The first page holds 5 header rows and 8 group rows, so the repeated header starts at a +
    // 13.
    const int druhe = a + 5 + 8;
    ASSERT_EQ(List().rowBreaks().size(), 2U);
    EXPECT_EQ(List().rowBreaks().front(), druhe + 1);
    EXPECT_EQ(T(a + 1, 67), QStringLiteral("4"));
    // The side decides the columns: a left page has its number in column 67 and the group in
    // column 6, a right page has them in columns 60 and 11. Page 4 is left and page 5 right in
    // mode 3.
    EXPECT_EQ(T(druhe + 1, 60), QStringLiteral("5")) << "the repeated header is a right page's";
    EXPECT_EQ(T(druhe + 1, 72), QStringLiteral("12"));
    EXPECT_EQ(T(druhe + 5, 11), QStringLiteral(" 2a"));
}

TEST_F(KnihaXlsTest, AFirstGroupHigherThanThePageStaysAndModeFourUsesTheRightPage)
{
    mVolby.rezimStran = 4;
    TPorost &porost = Porost(QStringLiteral("3"));
    Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"));
    qint32 strana = 2;
    // Ten points are too low for any group, yet breaking before the first one would only leave a
    // header alone on its page. The single break expected is the one that closes the stand.
    ZapisPorostDoXls(nullptr, porost, strana, mVolby, 10);
    EXPECT_EQ(strana, 3);
    EXPECT_EQ(List().rowBreaks().size(), 1U);
    // Page 2 is even and would be a left page in mode 3; in mode 4 the right page's columns are
    // used all the same.
    EXPECT_EQ(T(PrvniRadekHkXls + 1, 60), QStringLiteral("2"));
    EXPECT_EQ(T(PrvniRadekHkXls + 5, 11), QStringLiteral(" 1a"));
}

TEST_F(KnihaXlsTest, TwoStoreysWithSpeciesDamageAndAfforestationLandOnTheirRows)
{
    TPorost &porost = Porost(QStringLiteral("4"));
    TPorostniSkupina &skupina = Skupina(porost, QStringLiteral("1a"));
    TEtaz &prvni = Etaz(skupina, QStringLiteral("1"));
    TDrevina &sm = Drevina(prvni, QStringLiteral("SM"));
    // Two damages on one species: the first shares the species' row, the second needs a row of its
    // own. That pushes the next species, BK, from e + 4 to e + 5.
    for (const int druh : {3, 5}) {
        auto *poskozeni = new TPoskozeni;
        sm.PoskozeniMN()->SetNextElement(poskozeni);
        poskozeni->SetPOSKOZ_D(druh);
    }
    Drevina(prvni, QStringLiteral("BK"));
    prvni.ZalesneniMN()->SetNextElement(new TZalesneni);
    PrvkyMnoziny<TZalesneni>(prvni.ZalesneniMN()).first()->SetPropertyAsString(QStringLiteral("ZAL_DR"),
                                                                               QStringLiteral("DB"));
    Etaz(skupina, QStringLiteral("2"));
    qint32 strana = 1;
    ZapisPorostDoXls(nullptr, porost, strana, mVolby, 400.5);
    const int e = PrvniRadekHkXls + 7;
    EXPECT_EQ(T(e, 6), QStringLiteral(" 1 "));
    EXPECT_EQ(List().number(e, 16), 0.6);
    // Species, its first damage and the first afforestation entry start side by side on the same
    // row; they are parallel columns, not successive blocks.
    EXPECT_EQ(T(e + 3, 10) + u'|' + T(e + 3, 29) + u'|' + T(e + 3, 62), QStringLiteral("SM |3|DB"));
    EXPECT_EQ(T(e + 4, 29), QStringLiteral("5"));
    EXPECT_EQ(T(e + 5, 10), QStringLiteral("BK "));
    EXPECT_EQ(T(e + 6, 10), QString()) << "the empty line";
    EXPECT_EQ(T(e + 7, 4), QStringLiteral("Etáž celkem:"));
    // The first storey ends with its sums at e + 7, so the second starts at e + 8. Having no
    // species, it still keeps one species row: druha + 3, then the empty line at druha + 4 and the
    // sums at druha + 5.
    const int druha = e + 8;
    EXPECT_EQ(T(druha, 6), QStringLiteral(" 2 "));
    EXPECT_EQ(T(druha + 5, 4), QStringLiteral("Etáž celkem:"));
    EXPECT_EQ(T(druha + 6, 4), QStringLiteral("Por.sk.celkem:")) << "the group sums after two storeys";
}

TEST_F(KnihaXlsTest, TheStoreySumsCarryTheAfforestationSetsPercentAndArea)
{
    TPorost &porost = Porost(QStringLiteral("6"));
    TEtaz &etaz = Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"));
    for (const auto &[drevina, procento, plocha] :
         {std::tuple{"BK", "60", "0.30"}, std::tuple{"JD", "40", "0.25"}}) {
        auto *z = new TZalesneni;
        etaz.ZalesneniMN()->SetNextElement(z);
        z->SetPropertyAsString(QStringLiteral("ZAL_DR"), QString::fromLatin1(drevina));
        z->SetPropertyAsString(QStringLiteral("ZAL_DR_P"), QString::fromLatin1(procento));
        z->SetPropertyAsString(QStringLiteral("ZAL_P"), QString::fromLatin1(plocha));
    }
    qint32 strana = 1;
    ZapisPorostDoXls(nullptr, porost, strana, mVolby, 400.5);
    // No species: the lines stand from row a+3, then the empty line and the sums.
    const int soucty = PrvniRadekHkXls + 7 + 3 + 2 + 1;
    ASSERT_EQ(T(soucty, 4), QStringLiteral("Por.sk.celkem:"));
    EXPECT_EQ(T(soucty, 64), QStringLiteral("100"));
    // 0.30 + 0.25 is compared with a tolerance because the sum is a binary fraction. A cell that
    // holds no number reads as 0 and fails the comparison.
    EXPECT_NEAR(List().number(soucty, 66).value_or(0), 0.55, 1e-9);
}

// The cells are read by name: a name the element's class does not publish
// raises. Every option on and then off, in every page mode, over a stand
// with damage, afforestation and two storeys reads only published names.
TEST_F(KnihaXlsTest, EveryOptionReadsOnlyNamesTheElementsPublish)
{
    TPorost &porost = Porost(QStringLiteral("7"));
    porost.SetZVL_STATUTn(1, QStringLiteral("17"));
    TPorostniSkupina &skupina = Skupina(porost, QStringLiteral("1a"));
    TEtaz &prvni = Etaz(skupina, QStringLiteral("1"));
    prvni.SetPropertyAsString(QStringLiteral("TV_P"), QStringLiteral("0.5"));
    prvni.SetPropertyAsString(QStringLiteral("PRO_P"), QStringLiteral("0.2"));
    TDrevina &sm = Drevina(prvni, QStringLiteral("SM"));
    auto *poskozeni = new TPoskozeni;
    sm.PoskozeniMN()->SetNextElement(poskozeni);
    prvni.ZalesneniMN()->SetNextElement(new TZalesneni);
    Drevina(Etaz(skupina, QStringLiteral("2")), QStringLiteral("BK"));
    for (const int rezim : {0, 3, 4}) {
        for (const bool zapnuto : {true, false}) {
            // Fresh options for each pass, so nothing carries over from the pass before. The
            // workbook is not reopened: the blocks of the six passes follow one another in it.
            TVolbyTiskuZIR volby;
            volby.rezimStran = rezim;
            for (const TVolbaKnihy &volba : VolbyKnihy()) {
                // Some entries of the option list have no member behind them; applying a null
                // member pointer would be undefined behaviour.
                if (volba.Clen)
                    volby.*volba.Clen = zapnuto;
            }
            qint32 strana = 1;
            EXPECT_NO_THROW(ZapisPorostDoXls(nullptr, porost, strana, volby, 400.5))
                << "page mode " << rezim << " options " << zapnuto;
        }
    }
}

TEST_F(KnihaXlsTest, ALongDescriptionGrowsItsRowAndThePage)
{
    mVolby.rezimStran = 0;
    TPorost &porost = Porost(QStringLiteral("5"));
    porost.SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), QString(250, u'x'));
    const QString popis = porost.GetPropertyAsString(QStringLiteral("POR_TEXT_Vse"));
    // Pins the text as the model returns it, since the expected height rests on it: 250 characters
    // give 250 / 100 = 2 lines beyond the first.
    ASSERT_EQ(popis.size() / 100, 2) << popis.toStdString();
    Skupina(porost, QStringLiteral("1a"));
    Skupina(porost, QStringLiteral("2a"));
    const double zahlavi = Vysky(15, 19);
    const double skupina = Vysky(20, 21);
    qint32 strana = 1;
    // The second group fits beside a header of template height, not beside the grown one.
    ZapisPorostDoXls(nullptr, porost, strana, mVolby, zahlavi + 2 * skupina + 20);
    EXPECT_EQ(List().rowHeight(PrvniRadekHkXls + 3), 38.25);
    EXPECT_EQ(strana, 3) << "25.5 points more push the second group onto a new page";
}

} // namespace
