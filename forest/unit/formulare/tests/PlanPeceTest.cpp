// The care plans: the rows of a stand group in each layout, the urgency and
// intervention texts, the page rule and the files written.

#include "forest/unit/formulare/PlanPece.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/sesity/tests/SestavyTestu.h"
#include "forest/unit/tests/VysledkyTestu.h"
#include "platform/office/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

namespace o = platform::office;

/// Rows 1 to 3 and 5 to 9 of the template go: a data row moves up by 8.
constexpr int Posun = 8;

class PlanPeceTest : public VysledkyTest
{
protected:
    PlanPeceTest() { EXPECT_TRUE(QDir().mkpath(mData.filePath(QStringLiteral("vypocty")))); }

    /// Writes the plan of compartment 12 built by `postav`.
    const o::Worksheet &Plan(TPlanPece plan, const std::function<void(TPorost &)> &postav)
    {
        const TZdrojOddeleni zdroj = [&](const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
            postav(mCelek.NovyPorost(12));
            zpracuj(*mCelek.Lhc().AktualniOddeleni());
        };
        EXPECT_TRUE(PlanPeceDoXLS(plan, zdroj, QStringLiteral(SESITY_SABLONY), mData.path(), nullptr));
        mSesit = o::readWorkbook(mData.filePath(QStringLiteral("vypocty/") + VystupPlanuPece(plan)
                                                + QStringLiteral(".xlsx")));
        return mSesit->sheet(0);
    }
    /// Columns 2 to 13 of a data row (counted from the first data row, 1)
    /// joined by "|".
    std::string Radek(const o::Worksheet &list, int radek)
    {
        QStringList bunky;
        for (int s = 2; s <= 13; ++s)
            bunky.append(Bunka(list, radek + 1, s));
        return bunky.join(u'|').toStdString();
    }

    QTemporaryDir mData;
    std::shared_ptr<o::Workbook> mSesit;
};

/// A storey with species lines of 50 % each.
TEtaz &Etaz(TPorostniSkupina &s, const char *etaz, std::initializer_list<const char *> dreviny)
{
    TEtaz &e = PridejEtaz(s, {etaz, 40, 1.0, 245});
    for (const char *d : dreviny)
        PridejDrevinu(e, d, 50);
    return e;
}

/// Groups of one storey without species lines (two rows each) and one with
/// `navic` species lines, so that `2 * skupin + navic + 1` rows are used.
void Vypln(TPorost &p, int skupin, int navic)
{
    for (int i = 1; i <= skupin; ++i)
        Etaz(PridejSkupinu(p, {QByteArray::number(i).constData(), 1.0, "5S1"}), "1", {});
    if (navic > 0) {
        static const char *const dreviny[] = {"SM", "BK", "JD", "DB"};
        TEtaz &e = Etaz(PridejSkupinu(p, {"99", 1.0, "5S1"}), "1", {});
        for (int i = 0; i < navic; ++i)
            PridejDrevinu(e, dreviny[i], 10);
    }
}

TEST_F(PlanPeceTest, TheThinningPlanListsTheStoreysBelowTheGroupWithTheirSpecies)
{
    const o::Worksheet &list = Plan(TPlanPece::JenProbirky, [](TPorost &p) {
        TPorostniSkupina &s = PridejSkupinu(p, {"1a", 2.5, "5S1"});
        TEtaz &e1 = Etaz(s, "1", {"SM", "BK", "JD"});
        Nastav(*PrvkyMnoziny<TDrevina>(e1.DrevinaMN()).first(), "N_ProcentoTV", 20);
        Etaz(s, "2", {"BK", "DB"});
    });
    EXPECT_EQ(Bunka(list, 1, 2), QStringLiteral("Porostní skupina, etáž")) << "the page header comes first";
    const std::vector<std::string> ocekavane = {
        "12a11a|||||||||||",
        "Etáž 1||2.50|5S1|||SM|50|40|||SM 20%",
        "||||||BK|50||||",
        "||||||JD|50||||",
        "Etáž 2|||||||||||",
        "||||||BK|50|40|||",
        "||||||DB|50||||",
        "|||||||||||",
    };
    for (size_t i = 0; i < ocekavane.size(); ++i)
        EXPECT_EQ(Radek(list, int(i) + 1), ocekavane[i]) << "data row " << i + 1;
}

TEST_F(PlanPeceTest, TheUrgencyOfAThinningWinsOverACleaningsWhichWinsOverAFellings)
{
    struct Pripad
    {
        const char *TO, *PRO, *TV, *Nalehavost;
    };
    const Pripad pripady[] = {{"2", "0", "", "2"}, {"2", "0", "1", "1"}, {"2", "3", " ", "3"}, {"", " 0 ", "", ""}};
    for (const Pripad &p : pripady) {
        const o::Worksheet &list = Plan(TPlanPece::JenProbirky, [&](TPorost &porost) {
            TEtaz &e = Etaz(PridejSkupinu(porost, {"1", 1.0, "5S1"}), "1", {});
            Nastav(e, "TO_NAL", QString::fromLatin1(p.TO));
            Nastav(e, "PRO_NAL", QString::fromLatin1(p.PRO));
            Nastav(e, "TV_NAL", QString::fromLatin1(p.TV));
        });
        EXPECT_EQ(Bunka(list, 3, 12).trimmed(), QString::fromLatin1(p.Nalehavost))
            << p.TO << "/" << p.PRO << "/" << p.TV;
    }
}

TEST_F(PlanPeceTest, WithFellingsAVolumeEntryReplacesTheThinningShare)
{
    const o::Worksheet &list = Plan(TPlanPece::ProbirkyTezbyZalesneni, [](TPorost &p) {
        TEtaz &e = Etaz(PridejSkupinu(p, {"1", 1.0, "5S1"}), "1", {"SM", "BK"});
        const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(e.DrevinaMN());
        for (TDrevina *d : dreviny)
            Nastav(*d, "N_ProcentoTV", 20);
        Nastav(*dreviny.first(), "DR_TO", 150);
    });
    EXPECT_EQ(Bunka(list, 3, 13), QStringLiteral("SM 150m3"));
    EXPECT_EQ(Bunka(list, 4, 13), QStringLiteral("BK 20%"));
    // Both thinning plans write the same workbook.
    EXPECT_EQ(VystupPlanuPece(TPlanPece::ProbirkyTezbyZalesneni), VystupPlanuPece(TPlanPece::JenProbirky));
}

TEST_F(PlanPeceTest, AGroupStartsANewPageWhenItsRowsNoLongerFit)
{
    // A group of two storeys with 3 and 2 species lines needs 7 rows.
    struct Pripad
    {
        int Skupin, Navic; // rows used before it: 2 * Skupin + Navic + 1
        std::vector<int> Zlomy;
    };
    const Pripad pripady[] = {{12, 0, {}}, {11, 2, {25 + 1 + 1}}};
    for (const Pripad &p : pripady) {
        const o::Worksheet &list = Plan(TPlanPece::JenProbirky, [&](TPorost &porost) {
            Vypln(porost, p.Skupin, p.Navic);
            TPorostniSkupina &s = PridejSkupinu(porost, {"77", 1.0, "5S1"});
            Etaz(s, "1", {"SM", "BK", "JD"});
            Etaz(s, "2", {"SM", "BK"});
        });
        EXPECT_EQ(list.rowBreaks(), p.Zlomy) << p.Skupin;
        for (const int zlom : p.Zlomy)
            EXPECT_EQ(Bunka(list, zlom, 2), QStringLiteral("Porostní skupina, etáž")) << "the header opens the page";
    }
}

TEST_F(PlanPeceTest, TheDecreePlanMergesTheInterventionCellsOfAStorey)
{
    const o::Worksheet &list = Plan(TPlanPece::DleVyhlasky, [](TPorost &p) {
        TPorostniSkupina &s = PridejSkupinu(p, {"1a", 2.5, "5S1"});
        Nastav(s, "PSK_TEXT", QStringLiteral("pozn."));
        Etaz(s, "1", {"SM", "BK"});
        Etaz(s, "2", {});
    });
    EXPECT_EQ(Radek(list, 1), "12a11a||2.50|||||||||");
    EXPECT_EQ(Radek(list, 2), "|1|1.00|245|SM|50|0||Bez zásahu.||pozn.|");
    EXPECT_EQ(Radek(list, 3), "||||BK|50||||||");
    EXPECT_EQ(Radek(list, 4), "|2|1.00|245|||0||Bez zásahu.|||");
    bool slouceno = false;
    for (const o::CellRange &r : list.merges())
        slouceno |= r.first.column == 10 && r.first.row == 3 && r.last.row == 4;
    EXPECT_TRUE(slouceno) << "the first storey's intervention spans its two rows";
}

TEST_F(PlanPeceTest, TheRegionalPlanListsTheNonStockedLandAndPagesItOneRowAtATime)
{
    for (const auto &[prvku, zlom] : {std::pair{45, false}, std::pair{46, true}}) {
        const o::Worksheet &list = Plan(TPlanPece::DleVyhlaskyKraje, [&, prvku = prvku](TPorost &p) {
            for (int i = 1; i <= prvku; ++i) {
                p.BezlesiMN()->SetNovyPrvek(QString::number(i));
                TBezlesi &b = *p.AktualniBezlesi();
                b.SetBZL(i);
                b.SetPlocha(0.5);
                Nastav(b, "BZL_VYUZ", QStringLiteral("louka"));
            }
        });
        EXPECT_EQ(Radek(list, 1), "12a11|1|0.50|||||||||louka");
        EXPECT_EQ(list.rowBreaks().size(), zlom ? 1U : 0U) << prvku << " elements";
    }
}

TEST_F(PlanPeceTest, AnotherProgramReadsAPlanWithItsMergedCells)
{
    if (Soffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    (void)Plan(TPlanPece::DleVyhlaskyKraje, [](TPorost &p) {
        TPorostniSkupina &s = PridejSkupinu(p, {"1a", 2.5, "5S1"});
        Etaz(s, "1", {"SM", "BK"});
        Etaz(s, "2", {});
    });
    const QStringList radky =
        PrevedNaCsv({mData.filePath(QStringLiteral("vypocty/PlanPeceVyh11.xlsx"))}).value(QStringLiteral("PlanPeceVyh11"));
    ASSERT_GE(radky.size(), 5);
    EXPECT_TRUE(radky[0].contains(QStringLiteral("Porostní skupina"))) << radky[0].toStdString();
    EXPECT_TRUE(radky[2].startsWith(QStringLiteral(",,1,1.00,245,SM,50,0,,Bez zásahu."))) << radky[2].toStdString();
    EXPECT_TRUE(radky[3].startsWith(QStringLiteral(",,,,,BK,50,"))) << radky[3].toStdString();
}

} // namespace
