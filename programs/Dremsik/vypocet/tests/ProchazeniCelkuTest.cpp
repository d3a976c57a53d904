// The walk of the unit: the category and zone rules of its level steps, and
// whole runs over the sample unit with their workbooks.

#include "programs/Dremsik/vypocet/ProchazeniCelku.h"
#include "programs/Dremsik/vypocet/UKoef.h"
#include "programs/Dremsik/vypocet/VyhlSesity.h"

#include "programs/Dremsik/vypocet/tests/VzorekVyhledu.h"

#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(KategoriePorostuTest, TheListReplacesTheMainCategoryAndAProtectiveOneWins)
{
    const struct { const char *hlavni; QStringList seznam; const char *kategorie; } pripady[] = {
        {" 10a ", {}, "10a"},
        {"10a", {QStringLiteral("10"), QStringLiteral("21a")}, "21a"},
        {"10a", {QStringLiteral("32a"), QStringLiteral("31b")}, "32a"},
        {"", {QStringLiteral("21a"), QStringLiteral("22b")}, "21a"},
        {"", {}, ""},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(KategoriePorostu(QString::fromLatin1(p.hlavni), p.seznam), QString::fromLatin1(p.kategorie))
            << p.seznam.join(u',').toStdString();
}

TEST(ZonaSkupinyTest, TheFirstRuleThatHoldsGivesTheZone)
{
    const struct { int np, chko; const char *npr; int pr, zona; } pripady[] = {
        {1, 0, "", 5, 2}, {1, 1, "7", 5, 2}, {0, 1, "7", 0, 6}, {2, 2, " 7", 3, 10},
        {0, 0, "  ", 3, 11}, {0, 0, "", 0, 0}, {2, 3, "", 0, 0},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(ZonaSkupiny(p.np, p.chko, QString::fromLatin1(p.npr), p.pr), p.zona)
            << p.np << " " << p.chko << " '" << p.npr << "' " << p.pr;
}

/// A scripted progress report that never asks to stop.
class TPrubeh : public platform::ui::Progress
{
public:
    void setMaximum(int maximum) override { Maximum = maximum; }
    void setValue(int value) override { Hodnota = value; }
    void setText(const QString &text) override { Texty.append(text); }
    [[nodiscard]] bool cancelRequested() const override { return Zrusit; }

    int Maximum = 0;
    int Hodnota = 0;
    QStringList Texty;
    bool Zrusit = false;
};

/// The sample unit, opened as the program opens it, with the growth table.
class VyhledVzorkuTest : public ::testing::Test
{
protected:
    VyhledVzorkuTest() { mKoef.NactiTabulkuZasob(TVzorekVyhledu::RadkyRustu()); }

    TLesniCelek &Celek()
    {
        if (!mCelek) {
            mUi->pushFileName(mVzorek.Data());
            mCelek = OtevriCelekVyberemZdroje();
        }
        return *mCelek;
    }

    [[nodiscard]] TVysledekVyhledu Vyhled(const TVolbyVyhledu &volby)
    {
        return ProvedVyhled(Celek(), mKoef, volby, mPrubeh);
    }

    [[nodiscard]] QByteArray Sesity(const TVysledekVyhledu &v, const QString &slozka) const
    {
        ZapisSesity(v, slozka);
        QByteArray vse;
        for (const QString &nazev : NazvySesitu()) {
            QFile f(QDir(slozka).filePath(nazev));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazev.toStdString();
            vse += f.readAll();
        }
        return vse;
    }

    TVzorekVyhledu mVzorek;
    const platform::ui::ScopedInteraction &mUi = mVzorek.mUi;
    QTemporaryDir mSlozka;
    TKoefic mKoef;
    TPrubeh mPrubeh;
    std::unique_ptr<TLesniCelek> mCelek;
};

TEST_F(VyhledVzorkuTest, TwoRunsOfTheSampleGiveIdenticalWorkbooks)
{
    TVolbyVyhledu volby;
    const TVysledekVyhledu prvni = Vyhled(volby);
    const TVysledekVyhledu druhy = Vyhled(volby);
    const QByteArray a = Sesity(prvni, mSlozka.filePath(QStringLiteral("a")));
    const QByteArray b = Sesity(druhy, mSlozka.filePath(QStringLiteral("b")));
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, b);
    // The sample's storeys give stock and fellings.
    const TPolozkaSumare &celkem = prvni.Sumare.at(KlicCelkem).Decennia[0][0][Vsechny];
    EXPECT_GT(celkem.Zasoba, 0);
    EXPECT_GT(celkem.Plocha, 0);
    EXPECT_GT(prvni.Sumare.size(), 1U);
    EXPECT_EQ(mPrubeh.Hodnota, mPrubeh.Maximum);
    EXPECT_TRUE(mPrubeh.Texty.front().startsWith(QStringLiteral("kód oddělení: "))) << mPrubeh.Texty.front().toStdString();
}

TEST_F(VyhledVzorkuTest, SharingTheEtatWalksTwiceAndNamesThePasses)
{
    TVolbyVyhledu volby;
    volby.TezbaObnovni = TPrvniDecennium::Etat;
    const TVysledekVyhledu v = Vyhled(volby);
    EXPECT_TRUE(mPrubeh.Texty.front().startsWith(QStringLiteral("průchod: 1 - kód oddělení: ")));
    EXPECT_TRUE(mPrubeh.Texty.back().startsWith(QStringLiteral("průchod: 2 - kód oddělení: ")));
    EXPECT_GT(v.Sumare.at(KlicCelkem).Decennia[0][0][Vsechny].Zasoba, 0);
}

TEST_F(VyhledVzorkuTest, TraceModeWritesARowPerSpeciesIntoAFreshTraceTable)
{
    const QString ladeni = mSlozka.filePath(QStringLiteral("LadVyst"));
    QDir().mkpath(ladeni);
    platform::data::Database db(QStringLiteral("LadVyst"), ladeni);
    (void)db.createTable(QStringLiteral("pracdata.db"), {{QStringLiteral("X"), platform::data::FieldType::Integer, 0, 0}});
    TVolbyVyhledu volby;
    volby.PocetDecennii = 2;
    (void)ProvedVyhled(Celek(), mKoef, volby, mPrubeh, ladeni);
    const TVysledekVyhledu v = ProvedVyhled(Celek(), mKoef, volby, mPrubeh, ladeni);
    EXPECT_FALSE(db.tableExists(QStringLiteral("pracdata.db")));
    const std::unique_ptr<platform::data::Table> t = db.openTable(QStringLiteral("pracdatT.db"));
    EXPECT_EQ(t->fields().size(), 25);
    int radku = 0;
    double zasoba = 0;
    for (t->first(); !t->eof(); t->next()) {
        EXPECT_EQ(t->asInteger(u"CisRec"), ++radku);
        zasoba += t->asFloat(u"Zas1");
        EXPECT_FALSE(t->isNull(t->field(u"Zas3")));
        EXPECT_TRUE(t->isNull(t->field(u"Zas4")));
        EXPECT_FALSE(t->isNull(t->field(u"Prir2")));
        EXPECT_TRUE(t->isNull(t->field(u"Prir3")));
    }
    EXPECT_GT(radku, 0);
    EXPECT_NEAR(zasoba, v.Sumare.at(KlicCelkem).Decennia[0][0][Vsechny].Zasoba, 1e-6);
}

TEST_F(VyhledVzorkuTest, ACancelledRunStopsWithItsMessage)
{
    mPrubeh.Zrusit = true;
    try {
        (void)Vyhled(TVolbyVyhledu{});
        FAIL() << "the run went on";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Výpočet byl přerušen.");
    }
}

TEST_F(VyhledVzorkuTest, EachSheetHasABlockPerDecadeWithTheValuesOfItsKind)
{
    for (const int n : {4, 10}) {
        TVolbyVyhledu volby;
        volby.PocetDecennii = n;
        const TVysledekVyhledu v = Vyhled(volby);
        const QString slozka = mSlozka.filePath(QStringLiteral("n%1").arg(n));
        ZapisSesity(v, slozka);
        const auto sesit = platform::office::readWorkbook(QDir(slozka).filePath(QStringLiteral("VyhlCelk.xlsx")));
        ASSERT_EQ(sesit->sheetCount(), int(v.Sumare.size()));
        const platform::office::Worksheet &list = sesit->sheet(0);
        EXPECT_EQ(list.name(), QStringLiteral("Celkem"));
        EXPECT_EQ(list.text(2, 1), QStringLiteral("Obmýtí"));
        EXPECT_EQ(list.text(2, 3), QStringLiteral("Obnovní doba"));
        const int posledni = 3 + 7 * (n - 1);
        EXPECT_EQ(list.text(posledni, 1), QStringLiteral("%1. decennium").arg(n));
        EXPECT_EQ(list.lastRow(), posledni + 6) << n;
        EXPECT_EQ(list.text(posledni + 1, 2), QStringLiteral("Celkem"));
        EXPECT_EQ(list.text(posledni + 1, 3), QStringLiteral("   1"));
        EXPECT_EQ(list.text(posledni + 1, 32), QStringLiteral("  30"));
        const QStringList popisy{QStringLiteral("Plocha"), QStringLiteral("Zásoba"), QStringLiteral("Těž. obn."),
                                 QStringLiteral("Těž. vých."), QStringLiteral("Přírůst")};
        for (int i = 0; i < popisy.size(); ++i)
            EXPECT_EQ(list.text(5 + i, 1), popisy[i]);
        const TPolozkaSumare &celkem = v.Sumare.at(KlicCelkem).Decennia[0][0][Vsechny];
        EXPECT_NEAR(list.number(5, 2).value_or(-1), celkem.Plocha, 1e-9);
        EXPECT_NEAR(list.number(6, 2).value_or(-1), celkem.Zasoba, 1e-9);
        EXPECT_NEAR(list.number(7, 2).value_or(-1), celkem.Tezba, 1e-9);
        // Areas show two decimals, other values none; a 0 keeps the default.
        EXPECT_EQ(list.style(5, 2).numberFormat, QStringLiteral("#0.00"));
        EXPECT_EQ(list.style(6, 2).numberFormat, QStringLiteral("#0"));
        int nula = 3;
        while (nula <= 32 && list.number(5, nula).value_or(0) > 0)
            ++nula;
        ASSERT_LE(nula, 32);
        EXPECT_EQ(list.style(5, nula).numberFormat, QStringLiteral("General"));
    }
}

TEST_F(VyhledVzorkuTest, AReadOnlyWorkbookIsLeftAsItIsAndNamed)
{
    const TVysledekVyhledu v = Vyhled(TVolbyVyhledu{});
    const QString slozka = mSlozka.filePath(QStringLiteral("ro"));
    QDir().mkpath(slozka);
    const QString cesta = QDir(slozka).filePath(QStringLiteral("VyhlJehl.xlsx"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stare");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner);
    try {
        ZapisSesity(v, slozka);
        FAIL() << "a read-only workbook was written";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stare"));
}

TEST(RadkyRustTabTest, TheGrowthTableIsReadByFieldNameAndAMissingFieldIsNamed)
{
    QTemporaryDir slozka;
    platform::data::Database db(QStringLiteral("Ciselnik"), slozka.path());
    using platform::data::FieldType;
    {
        const auto t = db.createTable(QStringLiteral("RustTab.DB"),
                                      {{QStringLiteral("DR_ZKR"), FieldType::String, 2, 0},
                                       {QStringLiteral("BONITA"), FieldType::Integer, 0, 0},
                                       {QStringLiteral("VEK"), FieldType::Integer, 0, 0},
                                       {QStringLiteral("VEK_PRED"), FieldType::Integer, 0, 0},
                                       {QStringLiteral("Z_HR_P"), FieldType::Float, 0, 0},
                                       {QStringLiteral("Z_HR_H"), FieldType::Float, 0, 0}});
        t->append();
        t->setValue(u"DR_ZKR", QStringLiteral("BK"));
        t->setValue(u"BONITA", 24);
        t->setValue(u"VEK", 60);
        t->setValue(u"VEK_PRED", 75);
        t->setValue(u"Z_HR_P", 1.0);
        t->setValue(u"Z_HR_H", 412.5);
        t->post();
    }
    const QList<TRadekRustTab> radky = RadkyRustTab(db);
    ASSERT_EQ(radky.size(), 1);
    EXPECT_EQ(radky[0].DR_ZKR, QStringLiteral("BK"));
    EXPECT_EQ(radky[0].BONITA, 24);
    EXPECT_EQ(radky[0].VEK, 60);
    EXPECT_EQ(radky[0].VEK_PRED, 75);
    EXPECT_DOUBLE_EQ(radky[0].Z_HR_H, 412.5);

    // The suite's other growth table (of increments) lacks the fields.
    QTemporaryDir jina;
    platform::data::Database jinaDb(QStringLiteral("Ciselnik"), jina.path());
    (void)jinaDb.createTable(QStringLiteral("RustTab.DB"), {{QStringLiteral("SKUP_DR"), FieldType::String, 2, 0},
                                                             {QStringLiteral("Z_HR_H"), FieldType::Float, 0, 0}});
    try {
        (void)RadkyRustTab(jinaDb);
        FAIL() << "a table without VEK_PRED was read";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("DR_ZKR"))) << e.what();
    }
}

} // namespace
