// The workbook pass over a copy of the sample unit: which workbooks the
// enabled sets give, what a failed save does, and that another program
// reads them.

#include "forest/unit/celek/E_lesCel.h"

#include "SestavyTestu.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocPocty.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace o = platform::office;
using Kind = platform::ui::ScriptedInteraction::Kind;

/// The fields of a line of LibreOffice's CSV: separated by ",", a field
/// with a "," quoted.
QStringList PolozkyCsv(const QString &radek)
{
    // The list starts with one empty field, so an empty line gives one field, not none. A quote
    // switches the quoted state and is dropped, and a comma outside quotes opens the next field:
    // 1,"a,b",2 gives 1, then a,b, then 2.
    QStringList polozky{QString()};
    bool vUvozovkach = false;
    for (const QChar znak : radek) {
        if (znak == u'"')
            vUvozovkach = !vUvozovkach;
        else if (znak == u',' && !vUvozovkach)
            polozky.append(QString());
        else
            polozky.back() += znak;
    }
    return polozky;
}

// Each test opens the unit on its own copy of the sample, runs the workbook pass and reads back
// what lies in the "vypocty" folder. Messages go to the scripted interaction, where the tests
// count them and compare their text.
class ZapisSestav : public ::testing::Test
{
protected:
    ZapisSestav()
    {
        RegisterLesOddClasses();
        RegisterLesVypocClasses();
        mCelek.UrciZdroj(false, mKopie.Data(), true, true);
        mCelek.PripojZdroj();
    }

    /// The computation of every set, its tables and its workbooks.
    void SpoctiVse()
    {
        // The steps depend on each other: the sets are enabled before the compartments are
        // processed, and the workbooks are written last, from the filled sets.
        mCelek.ZapniVsechnyVysledky();
        mCelek.ZpracujVsechnaOddeleni();
        mCelek.UlozVysledkyDoTabulek();
        mCelek.ZapisSestavyDoXLS(QStringLiteral(SESITY_SABLONY));
    }

    [[nodiscard]] QString Vypocty(const QString &soubor = {}) const
    {
        // With no name given this is the folder itself.
        return QDir(mKopie.Data()).filePath(QStringLiteral("vypocty/") + soubor);
    }
    [[nodiscard]] QStringList Sesity() const
    {
        // Sorted without regard to case, so a list compared with this one needs the same order. A
        // folder that does not exist gives an empty list.
        return QDir(Vypocty()).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    }
    /// The workbooks of "vypocty" as LibreOffice converts them to CSV: the
    /// lines of each by its name.
    [[nodiscard]] QHash<QString, QStringList> PrevedNaCsv(const QStringList &sesity) const
    {
        QStringList cesty;
        for (const QString &sesit : sesity)
            cesty.append(Vypocty(sesit + QStringLiteral(".xlsx")));
        // The leading "::" picks the shared helper; without it the name would find this method
        // again.
        return ::PrevedNaCsv(cesty);
    }

    const o::Worksheet &Precti(const QString &soubor)
    {
        // The sheet returned belongs to the workbook held in mSesit. The next call replaces that
        // workbook, so finish with one sheet before reading another.
        mSesit = o::readWorkbook(Vypocty(soubor));
        return mSesit->sheet(0);
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    // Declared before the unit, so that the unit, which is opened on this folder, is destroyed
    // first.
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
    std::shared_ptr<o::Workbook> mSesit;
};

TEST_F(ZapisSestav, WithNoSetEnabledNoWorkbookIsWritten)
{
    // Releasing the results also leaves the sets disabled, so the tests that call this start from
    // nothing and enable just what they need.
    mCelek.UvolniVysledky();
    mCelek.ZapisSestavyDoXLS(QStringLiteral(SESITY_SABLONY));
    EXPECT_EQ(Sesity(), QStringList());
    EXPECT_EQ(mUi->count(Kind::Error), 0);
}

TEST_F(ZapisSestav, EveryEnabledSetOfTheseLayoutsGetsItsWorkbookAndTheTotalsAreTheUnitsArea)
{
    SpoctiVse();
    QStringList ocekavane;
    for (const char *vystup :
         {"CilHSzHS", "CilHSzLT",  "Do40",     "Do40Nal",     "DrevHmot",  "DUV_TEZB1ha", "DUV_TEZBPod80",
          "DUV_TEZBVse", "EtKtgHS", "EtSt1",   "Hol_vxyz",    "HS_LT",     "KatParKod",   "Loupani",
          "LT_LT",    "LVS",        "MytZakm6", "Nad40",      "Nad40Nal",  "OchrPrSum",   "OddOrgUr",    "OrpFenKl",
          "PLO",      "plVek",      "PlVychZAs", "plZAL_DR",  "PocJPRL",   "porPoKtg",    "Prirusty",
          "Pror",     "ProrNal",    "SkBzlJpOst", "SkOchrPrir", "SKubTezDr", "SoubPoKtg", "Trof",       "ukolyTez", "ukPror",
          "ukTV",     "ukTVdo40",   "ukTVnad40", "VEL_TEZB",
          "VicEtSt1a", "VicEtSt2a", "VicEtSt3a", "VicEtSt4a", "VybLHPVos", "ZpZZasob"})
        ocekavane.append(QString::fromLatin1(vystup) + QStringLiteral(".xlsx"));
    QStringList sesity = Sesity();
    // The workbooks with "PlDrImise" in their name are taken out before the comparison, so neither
    // their presence nor their number is checked here.
    const QStringList imise = sesity.filter(QStringLiteral("PlDrImise"));
    for (const QString &soubor : imise)
        sesity.removeOne(soubor);
    // Both lists must be in the same case-insensitive order, as they are compared as one joined
    // string; a failure then shows the two whole lists.
    ocekavane.sort(Qt::CaseInsensitive);
    EXPECT_EQ(sesity.join(u' ').toStdString(), ocekavane.join(u' ').toStdString());
    EXPECT_EQ(mUi->count(Kind::Error), 0) << mUi->texts({Kind::Error}).join(u'\n').toStdString();

    // The stand groups' area as the level counts summed it.
    auto &pocty = *mCelek.PlochyAPocetJPRLMN();
    // This row's area is the reference for the totals of PLO.xlsx and HS_LT.xlsx. It has to be
    // above zero, or two empty totals would agree and prove nothing.
    pocty.SetNovyNeboAktualniPrvek(QStringLiteral("SKUPINA"));
    const double plocha = static_cast<TPlochyAPocetJPRL *>(pocty.AktualniPrvek())->mPlocha;
    ASSERT_GT(plocha, 0);
    // Totals are compared in hundredths, which hides the differences of summing doubles in another
    // order. A cell without a number is read as -1 and so cannot match a positive area.
    const auto naSetiny = [](double x) { return std::round(x * 100) / 100; };

    const int regionu = mCelek.PlochyPLOMN()->PocetPrvku();
    const o::Worksheet &plo = Precti(QStringLiteral("PLO.xlsx"));
    // The regions start in row 5, so the total stands right below the last one: with 3 regions
    // they take rows 5 to 7 and the total is in row 8.
    EXPECT_EQ(plo.text(5 + regionu, 1), QStringLiteral("Celkem"));
    EXPECT_EQ(naSetiny(plo.number(5 + regionu, 7).value_or(-1)), naSetiny(plocha));
    EXPECT_EQ(plo.text(2, 1), mCelek.LHC().GetPropertyAsString(QStringLiteral("LHC_KOD")) + QStringLiteral(" - ")
                                   + mCelek.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")));

    const o::Worksheet &hsLt = Precti(QStringLiteral("HS_LT.xlsx"));
    EXPECT_EQ(naSetiny(hsLt.number(4, 2).value_or(-1)), naSetiny(plocha));

    // The totals of the lists are the sums of their sets: the thinning area,
    // the tasks' felling area and the compartments' forest land.
    const struct
    {
        const char *Sesit;
        // The label in column 1 that marks the total's row.
        const char *Text;
        // The column of the total in that row.
        int Sloupec;
        TVysledek Vysledek;
        // The property whose sum over the set the total must equal.
        const char *Vlastnost;
    } soucty[] = {{"Do40.xlsx", "Celkem :", 7, TVysledek::ProbirkaDo40, "NPlochaProb"},
                  {"ukTV.xlsx", "celkem za celé LHC : ", 6, TVysledek::UkolyTV, "NPlochaTezby"},
                  {"OddOrgUr.xlsx", "Celkem za LHC:", 5, TVysledek::OddeleniPoOrgUrovnich, "NPlocha"}};
    for (const auto &soucet : soucty) {
        SCOPED_TRACE(soucet.Sesit);
        const o::Worksheet &list = Precti(QString::fromLatin1(soucet.Sesit));
        int radek = 1;
        // The row of the total depends on the data, so it is found by its label. The limit ends
        // the search when the label is missing; row 10000 then has no number and the comparison
        // fails with -1.
        while (radek < 10000 && list.text(radek, 1) != QString::fromUtf8(soucet.Text))
            ++radek;
        EXPECT_EQ(naSetiny(list.number(radek, soucet.Sloupec).value_or(-1)),
                  naSetiny(mCelek.Vysledek(soucet.Vysledek).SumaProperty(QString::fromLatin1(soucet.Vlastnost))));
    }
}

TEST_F(ZapisSestav, AnEnabledSetWithoutRowsGivesItsTemplateWithZeroTotals)
{
    // The set is enabled but nothing is computed, so it has no rows and the total stands in row 5,
    // where the first region would otherwise be.
    mCelek.UvolniVysledky();
    mCelek.PlochyPLOMN()->SetProvadetVypocet(true);
    mCelek.ZapisSestavyDoXLS(QStringLiteral(SESITY_SABLONY));
    EXPECT_EQ(Sesity(), QStringList{QStringLiteral("PLO.xlsx")});
    const o::Worksheet &plo = Precti(QStringLiteral("PLO.xlsx"));
    EXPECT_EQ(Bunka(plo, 1, 1), QStringLiteral("Přírodní lesní oblasti"));
    EXPECT_EQ(Bunka(plo, 5, 1), QStringLiteral("Celkem"));
    EXPECT_EQ(Bunka(plo, 5, 7), QStringLiteral("0"));
}

TEST_F(ZapisSestav, ASecondPassWritesTheWorkbookAnew)
{
    mCelek.UvolniVysledky();
    TPlochyPLOMN &sada = *mCelek.PlochyPLOMN();
    sada.SetProvadetVypocet(true);
    mCelek.ZapisSestavyDoXLS(QStringLiteral(SESITY_SABLONY));
    // The first pass left a workbook with the total in row 5. One region is now added by hand, so
    // a workbook written anew has the region in row 5 and the total of 2.5 in row 6.
    sada.SetNovyPrvekVzdy(QStringLiteral("16"));
    auto &radek = static_cast<TPlochyPLO &>(*sada.AktualniPrvek());
    radek.mPLO_nazev = QStringLiteral("Českomoravská vrchovina");
    radek.mPlocha = 2.5;
    mCelek.ZapisSestavyDoXLS(QStringLiteral(SESITY_SABLONY));
    const o::Worksheet &plo = Precti(QStringLiteral("PLO.xlsx"));
    EXPECT_EQ(Bunka(plo, 5, 1), QStringLiteral("Českomoravská vrchovina"));
    EXPECT_EQ(Bunka(plo, 6, 7), QStringLiteral("2.5"));
    EXPECT_EQ(mUi->count(Kind::Error), 0);
}

TEST_F(ZapisSestav, AFailedSaveIsNamedAndTheNextSectionStillRuns)
{
    // Two sets are enabled so that one section can fail and the other show that the pass went on.
    mCelek.UvolniVysledky();
    mCelek.PlochyPLOMN()->SetProvadetVypocet(true);
    mCelek.PlochyLvsMN()->SetProvadetVypocet(true);
    // A folder in the workbook's place: the save fails for root too.
    ASSERT_TRUE(QDir().mkpath(Vypocty(QStringLiteral("PLO.xlsx"))));
    mCelek.ZapisSestavyDoXLS(QStringLiteral(SESITY_SABLONY));
    // The whole list is compared, so a second message, from LVS for example, would fail the test
    // as well.
    EXPECT_EQ(mUi->texts({Kind::Error}),
              QStringList{QStringLiteral("Nepodařilo se uložení do souboru ") + Vypocty(QStringLiteral("PLO.xlsx"))});
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("LVS.xlsx"))));
}

TEST_F(ZapisSestav, AMissingTemplateEndsThePassAfterItsMessage)
{
    QTemporaryDir sablony;
    // The template of LVS is there and that of PLO is not. The missing LVS.xlsx therefore shows
    // that the pass stopped at PLO, not that LVS lacked its own template.
    QFile::copy(QStringLiteral(SESITY_SABLONY "/LVS.xltx"), sablony.filePath(QStringLiteral("LVS.xltx")));
    mCelek.UvolniVysledky();
    mCelek.PlochyPLOMN()->SetProvadetVypocet(true);
    mCelek.PlochyLvsMN()->SetProvadetVypocet(true);
    mCelek.ZapisSestavyDoXLS(sablony.path());
    EXPECT_EQ(mUi->count(Kind::Error), 1);
    EXPECT_TRUE(mUi->texts({Kind::Error}).front().contains(QStringLiteral("PLO.xltx")));
    EXPECT_EQ(Sesity(), QStringList()) << "the pass ended before the next section";
}

TEST_F(ZapisSestav, AnotherProgramReadsTheWorkbooks)
{
    if (Soffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    mCelek.UvolniVysledky();
    mCelek.PlochyVychZasahMN()->SetProvadetVypocet(true);
    // The rows of both sets are prepared before the compartments are processed, which fills them.
    mCelek.PlochyVychZasahMN()->PripravRadky();
    mCelek.PlochyAPocetJPRLMN()->SetProvadetVypocet(true);
    mCelek.PlochyAPocetJPRLMN()->PripravRadky();
    mCelek.ZpracujVsechnaOddeleni();
    mCelek.ZapisSestavyDoXLS(QStringLiteral(SESITY_SABLONY));

    const QStringList radky = PrevedNaCsv({QStringLiteral("PocJPRL")}).value(QStringLiteral("PocJPRL"));
    // Row 8 is the last one read below, so a shorter file must stop the test here.
    ASSERT_GE(radky.size(), 8);

    // Every cell the writer filled, as our reader reads it.
    const o::Worksheet &list = Precti(QStringLiteral("PocJPRL.xlsx"));
    for (const int r : {5, 6, 8}) {
        const QStringList bunky = PolozkyCsv(radky[r - 1].trimmed());
        for (int c = 2; c <= 6; ++c) {
            const QString nase = Bunka(list, r, c);
            // A line may have fewer fields than the sheet has columns. A missing field counts as
            // empty and converts to 0, so it fails against any number clearly above the tolerance.
            const QString jejich = c - 1 < bunky.size() ? bunky[c - 1] : QString();
            // Blank cells have nothing to compare, and of row 8 only columns 3 and 6 are checked.
            if (nase.isEmpty() || (r == 8 && c != 3 && c != 6))
                continue;
            EXPECT_NEAR(jejich.toDouble(), nase.toDouble(), 0.01) << "row " << r << ", column " << c;
        }
    }
    EXPECT_EQ(radky[4].section(u',', 0, 0), QStringLiteral("Počet"));
}

TEST_F(ZapisSestav, AnotherProgramReadsTheListsTasksAndProtectionWorkbooksCellForCell)
{
    if (Soffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    SpoctiVse();
    const QStringList sesity{QStringLiteral("EtKtgHS"), QStringLiteral("OchrPrSum"), QStringLiteral("OddOrgUr"),
                             QStringLiteral("Pror"), QStringLiteral("SkOchrPrir"), QStringLiteral("ukTV")};
    const QHash<QString, QStringList> csv = PrevedNaCsv(sesity);
    for (const QString &sesit : sesity) {
        SCOPED_TRACE(sesit.toStdString());
        ASSERT_TRUE(csv.contains(sesit));
        const QStringList &radky = csv[sesit];
        const o::Worksheet &list = Precti(sesit + QStringLiteral(".xlsx"));
        // Guards the index of the loop below: the CSV must have a line for each row up to the
        // sheet's last.
        ASSERT_GE(radky.size(), list.lastRow());
        for (int r = 1; r <= list.lastRow(); ++r) {
            const QStringList bunky = PolozkyCsv(radky[r - 1]);
            for (int c = 1; c <= list.lastColumn(); ++c) {
                const QString nase = list.text(r, c);
                const QString jejich = c - 1 < bunky.size() ? bunky[c - 1] : QString();
                // A cell with a number is compared as a number, since the CSV may hold it rounded
                // for display: at two decimals it is off by up to 0.005, just inside the
                // tolerance. Other cells must agree as text, apart from blanks at the ends.
                if (list.number(r, c))
                    EXPECT_NEAR(jejich.toDouble(), *list.number(r, c), 0.006) << "row " << r << ", column " << c;
                else
                    EXPECT_EQ(jejich.trimmed(), nase.trimmed()) << "row " << r << ", column " << c;
            }
        }
    }
}

} // namespace
