#include "programs/Folivar15/reports/QRFormulare.h"
#include "programs/Folivar15/reports/Sestavy.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

FieldDef A(const char *jmeno, int delka)
{
    return {QString::fromLatin1(jmeno), FieldType::String, delka};
}
FieldDef I(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Integer};
}
FieldDef F(const char *jmeno)
{
    return {QString::fromLatin1(jmeno), FieldType::Float};
}

/// The designation fields of the lists of storeys, as the summary sets write them.
FieldDefs SOznacenim(FieldDefs pred, const FieldDefs &za)
{
    pred += {I("ODD"), A("DIL", 1), A("POR", 1), A("PSK", 15), A("ETAZ", 4)};
    return pred + za;
}

const FieldDefs OddOrgUr{I("ORG_UR1"), I("ORG_UR2"), I("ODD"), F("PLOCHA")};
const FieldDefs Prirusty{A("KATEGORIE", 4), A("ZVL_STAT", 3), I("HS"),        F("CPP"),      F("PMP"),
                         F("CBP"),          F("PrPlo"),       F("SumVek"),    F("PrumVek"), A("Bez_Kury", 3)};
const FieldDefs EtKtgHS = SOznacenim({A("KTG", 16), I("HS")}, {F("ETAZ_PP")});
const FieldDefs Ukoly = SOznacenim({I("SPRAVA"), I("REVIR")},
                                   {I("ID"), I("VEK"), F("PSK_P"), I("ZAS_CEL"), I("PROC_HS"), F("PLOCHA_TEZ"),
                                    I("OBJEM_TEZ"), I("NALEHAVOST"), I("NASOBNOST"), A("ZASAH", 12)});
const FieldDefs DuvTezby = SOznacenim({A("KRAJ", 15)}, {F("ID"), I("VEK"), I("HS"), F("PL_TEZBY"), I("OBJ_TEZBY"),
                                                        A("DUVOD", 2), A("DUVTXT", 255)});
const FieldDefs MZDProc{I("HS"), F("SumPrcVyhl"), F("PloTezProc"), F("SumPrcLHP"), F("SumPlocha"), F("PrcVyhl"),
                        F("PrcLHP")};
const FieldDefs TabHS{{QStringLiteral("CISLO_HS"), FieldType::Integer, 2}, A("NAZEV_HS", 30), F("OBMYTI"),
                      F("OBN_DOBA"), F("POC_OBNOVY")};

class SestavyTest : public ::testing::Test
{
protected:
    SestavyTest()
    {
        platform::canvas::tests::useTestFonts();
        mLhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 412);
        mLhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Lhota"));
        mLhc.SetPropertyAsString(QStringLiteral("LHP_OD"), QStringLiteral("1.1.2012"));
        mLhc.SetPropertyAsString(QStringLiteral("LHP_DO"), QStringLiteral("31.12.2021"));
        // Written in other letters than the reports ask for.
        QDir(mData.path()).mkdir(QStringLiteral("Vypocty"));
        QDir(mData.path()).mkdir(QStringLiteral("dez"));
        mDez = std::make_unique<platform::data::Database>(QStringLiteral("DB_DEZ98"), mData.filePath("dez"));
    }

    /// Writes a result table as the computation does.
    void Vysledek(const QString &jmeno, const FieldDefs &pole, QList<QVariantList> radky)
    {
        platform::data::Database vypocty(QStringLiteral("vypocty"), mData.filePath(QStringLiteral("Vypocty")));
        vypocty.replaceTable(jmeno, pole, 0, std::move(radky));
    }

    [[nodiscard]] TZdrojSestav Zdroj() { return {&mLhc, mData.path(), mDez.get(), &mNexor}; }

    /// The texts of every page of the command's report.
    QList<QStringList> Texty(TSestavy &sestavy, const char *popisek)
    {
        const TPrikazSestavy *prikaz = PrikazSestavy(QString::fromUtf8(popisek));
        EXPECT_NE(prikaz, nullptr) << popisek;
        QList<QStringList> stranky;
        if (!prikaz)
            return stranky;
        const auto vystup = sestavy.Stranky(*prikaz);
        if (!vystup)
            return stranky;
        for (int i = 0; i < vystup->Stranky->recording().pageCount(); ++i)
            stranky.append(vystup->Stranky->recording().texts(i));
        return stranky;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mData;
    TLHC mLhc;
    TCiselNexor &mNexor = PridejCiselNexor(mLhc);
    std::unique_ptr<platform::data::Database> mDez;
};

TEST_F(SestavyTest, DistrictsCarryTheirSumsAndTheSummaryTheUnitTotal)
{
    Vysledek(QStringLiteral("OddOrgUr.db"), OddOrgUr,
             {{1, 1, 10, 2.5}, {1, 1, 11, 1.25}, {1, 2, 12, 4.0}, {2, 1, 20, 3.0}, {2, 3, 21, 0.5}, {2, 3, 22, 1.0}});
    TSestavy sestavy(Zdroj());
    const QList<QStringList> stranky = Texty(sestavy, "Oddělení po revírech");
    ASSERT_EQ(stranky.size(), 1);
    const QStringList &t = stranky[0];
    EXPECT_EQ(t.mid(0, 7), (QStringList{"LHC 412 Lhota", "Platnost: 1.1.2012 - 31.12.2021", "Oddělení po revírech",
                                        "Správa", "Revír", "Oddělení", "Plocha"}));
    const auto soucty = [&](const QString &popisek) {
        QStringList s;
        for (qsizetype i = t.indexOf(popisek); i >= 0; i = t.indexOf(popisek, i + 1))
            s.append(popisek == u"Celkem za LHC:" ? t[i + 1] : t[i + 4]);
        return s;
    };
    EXPECT_EQ(soucty(QStringLiteral("Celkem za správu:")), (QStringList{"3,75", "4,00", "3,00", "1,50"}));
    EXPECT_EQ(soucty(QStringLiteral("Celkem za LHC:")), QStringList{"12,25"});

    Vysledek(QStringLiteral("OddOrgUr.db"), OddOrgUr, {});
    EXPECT_EQ(Texty(sestavy, "Oddělení po revírech"),
              (QList<QStringList>{{"LHC 412 Lhota", "Platnost: 1.1.2012 - 31.12.2021", "Oddělení po revírech",
                                   "Správa", "Revír", "Oddělení", "Plocha"}}))
        << "an empty table prints title and headings only";
}

TEST_F(SestavyTest, EveryLabelStandsAtItsMillimetres)
{
    static const QRegularExpression radek(QStringLiteral("^text (\\d+),(\\d+) \"(.+)\"$"));
    for (const TPrikazSestavy &prikaz : PrikazySestav()) {
        const auto formular = qrformulare::VytvorFormular(QString::fromLatin1(prikaz.Formular));
        ASSERT_TRUE(formular) << prikaz.Formular;
        const auto stranky = formular->record(platform::canvas::ReportRows(), 600);
        QMultiHash<QString, int> x;
        // The felling-permission report starts its headings on a page of their own.
        for (int i = 0; i < stranky->recording().pageCount(); ++i)
            for (const QString &zaznam : stranky->recording().pageLog(i))
                if (const auto m = radek.match(zaznam); m.hasMatch())
                    x.insert(m.captured(3), m.captured(1).toInt());
        int overeno = 0;
        for (const auto *pas : {&formular->title, &formular->columnHeader}) {
            for (const auto &polozka : pas->items) {
                if (polozka.kind != platform::canvas::ReportItem::Kind::Label || polozka.width > 0 ||
                    polozka.text.isEmpty())
                    continue;
                const QList<int> mista = x.values(polozka.text);
                EXPECT_TRUE(std::any_of(mista.begin(), mista.end(),
                                        [&](int m) { return std::abs(m * 25.4 / 600 - (10 + polozka.left)) <= 0.5; }))
                    << prikaz.Formular << " " << polozka.text.toStdString();
                ++overeno;
            }
        }
        EXPECT_GT(overeno, 3) << prikaz.Formular;
    }
}

TEST_F(SestavyTest, TheFirstRowSaysWhetherIncrementsAreWithoutBark)
{
    TSestavy sestavy(Zdroj());
    const auto nadpisy = [&] {
        const QStringList t = Texty(sestavy, "Přírůsty - BP,CPP,PMP").value(0);
        return t.mid(t.indexOf(QStringLiteral("HS")) + 1, 3);
    };
    Vysledek(QStringLiteral("Prirusty.db"), Prirusty,
             {{"1", "", 1, 10.0, 5.0, 7.4, 1.0, 40.0, 40.0, "ANO"}, {"1", "", 2, 1.0, 1.0, 1.0, 1.0, 4.0, 4.0, "NE"}});
    EXPECT_EQ(nadpisy(), (QStringList{"Běžný přírůst b.k.", "PMP b.k.", "CPP b.k."}));
    Vysledek(QStringLiteral("Prirusty.db"), Prirusty, {{"1", "", 1, 10.0, 5.0, 7.4, 1.0, 40.0, 40.0, "NE"}});
    EXPECT_EQ(nadpisy(), (QStringList{"Běžný přírůst s k.", "PMP s k.", "CPP s k."}));
    Vysledek(QStringLiteral("Prirusty.db"), Prirusty.mid(0, 9), {{"1", "", 1, 10.0, 5.0, 7.4, 1.0, 40.0, 40.0}});
    EXPECT_EQ(nadpisy(), (QStringList{"Běžný přírůst", "PMP", "CPP"}));
}

TEST_F(SestavyTest, ManagementSetsByCategoryShowSumsOnlyOrRowsWhicheverRanLast)
{
    Vysledek(QStringLiteral("EtKtgHS.db"), EtKtgHS,
             {{"10", 1, 5, "A", "1", "1a", "1", 1.5}, {"10", 1, 6, "B", "2", "2a", "1", 2.0},
              {"21", 3, 7, "A", "1", "1b", "2", 0.25}});
    TSestavy sestavy(Zdroj());
    const char *radky = "Porosty dle HS a kateg.";
    const char *soucty = "Hosp.soub. podle kategorií";
    EXPECT_TRUE(Texty(sestavy, radky).value(0).contains("1a"));
    QStringList t = Texty(sestavy, soucty).value(0);
    EXPECT_EQ(t.mid(2), (QStringList{"Hospodářské soubory po kategoriích", "Za kategorii:", "10", "hosp.soub.", "1",
                                     "3,50", "Za kategorii:", "21", "hosp.soub.", "3", "0,25"}));
    t = Texty(sestavy, radky).value(0);
    EXPECT_EQ(t[2], "Por.skupiny a etáže po hospodářských souborech a kategoriích");
    EXPECT_TRUE(t.contains("Kategorie")) << "the column headings come back";
    EXPECT_TRUE(t.contains("1a")) << "the rows come back";
}

TEST_F(SestavyTest, TaskListsHeadTheYearsOfThePlanAndMoveTheTendingListOnce)
{
    Vysledek(QStringLiteral("ukTV.db"), Ukoly,
             {{1, 2, 5, "A", "1", "1a", "1", 0, 35, 2.5, 300, 0, 1.25, 20, 1, 2, "Těž.vych."},
              {1, 3, 6, "B", "2", "2a", "1", 1, 15, 1.0, 0, 0, 1.0, 0, 0, 1, "Prořezavka"}});
    Vysledek(QStringLiteral("UkPror.db"), Ukoly, {});
    TSestavy sestavy(Zdroj());
    QStringList t = Texty(sestavy, "Výchova dohromady").value(0);
    QStringList roky;
    for (int rok = 2012; rok <= 2021; ++rok)
        roky.append(QString::number(rok));
    const qsizetype prvni = t.indexOf(QStringLiteral("2012"));
    ASSERT_GE(prvni, 0);
    EXPECT_EQ(t.mid(prvni, 10), roky);
    EXPECT_TRUE(t.contains("Výpis úkolů LHP - výchova "));
    // One footer per district, and the page's sums.
    EXPECT_EQ(t.count("Celkem za revír :"), 2);
    const qsizetype stranka = t.indexOf(QStringLiteral("Celkem za stránku:"));
    EXPECT_EQ(t.mid(stranka, 3), (QStringList{"Celkem za stránku:", "2,25", "20"}));

    EXPECT_TRUE(Texty(sestavy, "Prořezávky").value(0).contains("Výpis úkolů LHP - prořezávky"));
    EXPECT_TRUE(Texty(sestavy, "Výchova dohromady").value(0).contains("Výpis úkolů LHP - výchova "))
        << "the title changes back";

    (void)Texty(sestavy, "Vychova Nebrik");
    const double posunuto = sestavy.Formular(QStringLiteral("TQRFUkVyNec"))->item(qrformulare::LabelLHC)->left;
    EXPECT_NEAR(posunuto, 24 + 50 * 25.4 / 96, 1e-9);
    (void)Texty(sestavy, "Vychova Nebrik");
    EXPECT_EQ(sestavy.Formular(QStringLiteral("TQRFUkVyNec"))->item(qrformulare::LabelLHC)->left, posunuto)
        << "moved once per run";
    EXPECT_EQ(sestavy.Formular(QStringLiteral("TQRFUkoVych"))->item(qrformulare::LabelLHC)->left, 24);
}

TEST_F(SestavyTest, ThePlanStartWithoutAYearGivesTheYearsFromNought)
{
    mLhc.SetPropertyAsString(QStringLiteral("LHP_OD"), QStringLiteral("1.1."));
    Vysledek(QStringLiteral("ukolyTez.db"), Ukoly, {});
    TSestavy sestavy(Zdroj());
    const QStringList t = Texty(sestavy, "Výpis úkolú LHP - mýtní těžba").value(0);
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("0")), 10),
              (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(SestavyTest, TheMZDSummaryWeighsTheSharesByTheFellingAreaAndStaysEmptyWithoutOne)
{
    Vysledek(QStringLiteral("MZD_Proc.db"), MZDProc,
             {{1, 1.0, 4.0, 2.0, 10.0, 25.0, 50.0}, {2, 3.0, 16.0, 1.0, 20.0, 18.75, 6.25}});
    TSestavy sestavy(Zdroj());
    QStringList t = Texty(sestavy, "Průměrné % MZD Sestava").value(0);
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Celkem:"))),
              (QStringList{"Celkem:", "20,00", "4,00", "15,00", "3,00", "20,00", "30,00"}));
    Vysledek(QStringLiteral("MZD_Proc.db"), MZDProc, {{1, 1.0, 0.0, 2.0, 10.0, QVariant(), QVariant()}});
    t = Texty(sestavy, "Průměrné % MZD Sestava").value(0);
    EXPECT_EQ(t.mid(t.indexOf(QStringLiteral("Celkem:"))),
              (QStringList{"Celkem:", "1,00", "2,00", "0,00", "10,00"}))
        << "no share without a felling area";
}

TEST_F(SestavyTest, FellingPermissionReportsNameTheSetsLeftOutOrTheTableTheyLack)
{
    PridejHS(mNexor, 3, 100, 20, 1).SetJdeDoSestavDTO(QStringLiteral("N"));
    PridejHS(mNexor, 5, 100, 20, 1);
    PridejHS(mNexor, 7, 100, 20, 1).SetJdeDoSestavDTO(QStringLiteral("N"));
    Vysledek(QStringLiteral("DUV_TEZB1ha.db"), DuvTezby,
             {{"", 4, "A", "1", "1a", "1", 0.0, 95, 3, 1.5, 400, "03", "obnova porostu"}});
    TSestavy sestavy(Zdroj());
    const QStringList t = Texty(sestavy, "Těžby obnovní nad 1ha (bez ozn. HS)").value(0);
    EXPECT_TRUE(t.contains("Neuvedené HS: 3,7"));
    EXPECT_TRUE(t.contains("obnova porostu"));

    struct Pripad
    {
        const char *popisek;
        const char *zprava;
    };
    const Pripad pripady[] = {
        {"Odchylky těžby obnovní (bez ozn. HS)", "Nebyl proveden výpočet nebo nemohu otevřít tabulku DUV_TEZBVse.db"},
        {"Těžby obnovní pod 80 let (bez ozn. HS)",
            "Nebyl proveden výpočet nebo nemohu otevřít tabulku DUV_TEZBPod80.db"},
        {"Oddělení po revírech", "Nebyl proveden výpočet nebo nemohu otevřít tabulku OddOrgUr.db\n"},
        {"Nastaveni MZD dle HS", "Nemohu otevřít tabulku MEL_DREV.DB\n"},
    };
    for (const Pripad &p : pripady) {
        EXPECT_FALSE(sestavy.Spust(*PrikazSestavy(QString::fromUtf8(p.popisek)))) << p.popisek;
        const QString zprava = mUi->texts({Kind::Error}).value(mUi->count(Kind::Error) - 1);
        const QString cekano = QString::fromUtf8(p.zprava);
        if (cekano.endsWith(u'\n'))
            EXPECT_TRUE(zprava.startsWith(cekano) && zprava.size() > cekano.size()) << zprava.toStdString();
        else
            EXPECT_EQ(zprava, cekano);
    }
    EXPECT_EQ(mUi->count(Kind::PrintPreview), 0) << "no preview after a missing table";
}

TEST_F(SestavyTest, EveryReportOfTheManagementSetFolderPrintsOnTheSample)
{
    platform::data::Database dez(QStringLiteral("DB_DEZ98"),
                                       QStringLiteral(SUITE_SOURCE_DIR "/testdata/sample/zuv/data/DEZ"), nullptr,
                                       platform::data::Database::Access::ReadOnly);
    TSestavy sestavy({&mLhc, mData.path(), &dez, &mNexor});
    for (const TPrikazSestavy &prikaz : PrikazySestav()) {
        if (prikaz.Ulozeni != TUlozeniTabulky::DEZ98)
            continue;
        const QList<QStringList> stranky = Texty(sestavy, prikaz.Popisek);
        EXPECT_FALSE(stranky.isEmpty()) << prikaz.Popisek << ": " << mUi->texts({Kind::Error}).join(u'\n').toStdString();
    }
}

TEST_F(SestavyTest, OnlyTheCategoryReportsAndTheManagementSetsPrintOnBothSides)
{
    for (const TPrikazSestavy &prikaz : PrikazySestav()) {
        const QString jmeno = QString::fromLatin1(prikaz.Formular);
        const bool oboustranne = jmeno == u"TQRFPorKtg" || jmeno == u"TQRFPorKtgBzlJp" || jmeno == u"TQRF_HS";
        EXPECT_EQ(qrformulare::VytvorFormular(jmeno)->page.duplex, oboustranne) << prikaz.Formular;
    }
    mDez->replaceTable(QStringLiteral("TAB_HS.DB"), TabHS, 1, {{1, "Exponované", 100.0, 30.0, 80.0}});
    TSestavy sestavy(Zdroj());
    ASSERT_TRUE(sestavy.Spust(*PrikazSestavy(u"Nastavení HS")));
    ASSERT_EQ(mUi->count(Kind::PrintPreview), 1);
    EXPECT_EQ(mUi->records().last().caption, "Nastavení HS");
    EXPECT_EQ(mUi->records().last().text, "duplex");
    EXPECT_EQ(sestavy.Formular(QStringLiteral("TQRF_HS")), nullptr) << "freed after its command";
}

} // namespace
