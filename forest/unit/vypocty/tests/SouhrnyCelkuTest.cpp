// The summaries fed from the unit's own walk over the sample unit: the walk
// and the query walk, the computation pass with its tables, the MZD averages,
// a compartment that fails to load and the older database.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/Mzdproc.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"
#include "tools/tabledump/TableDump.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Runs on a private copy of the sample unit, connected as a source, with scripted interaction that
// records messages and progress texts. Most tests compute a result through the unit and compare it
// with the same result fed from ObecnaProchazka or with known compartment numbers.
class SouhrnyCelku : public ::testing::Test
{
protected:
    SouhrnyCelku()
    {
        RegisterLesOddClasses();
        mCelek.UrciZdroj(false, mKopie.Data(), true, true);
        mCelek.PripojZdroj();
        mCelek.SetEditPrubehu(mPrubeh.get());
    }

    /// The numbers of the compartments the source hands over; each must be
    /// the only and current compartment of TLHC while it is handed over.
    QList<int> Cisla(const TZdrojOddeleni &zdroj)
    {
        QList<int> cisla;
        // The numbers are copied out during the call because the compartment does not outlive it.
        zdroj([&](TLesniSlozenyPrvek &prvek) {
            auto &oddeleni = static_cast<TOddeleni &>(prvek);
            EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 1);
            EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), &oddeleni);
            cisla.append(oddeleni.ODD());
        });
        EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 0) << "the walk keeps no compartment";
        return cisla;
    }

    /// The unit's general walk (the first compartment, then the next until
    /// the end), against which the summaries' walk is checked.
    TZdrojOddeleni ObecnaProchazka()
    {
        return [this](const std::function<void(TLesniSlozenyPrvek &)> &zpracuj) {
            // Each compartment is processed before the end is tested, so the last one is handed
            // over too. Testing first would drop it.
            mCelek.ObnovSeznamANactiPrvniOddeleni();
            for (;;) {
                zpracuj(*mCelek.LHC().AktualniOddeleni());
                if (mCelek.JeKonecOddeleni())
                    break;
                mCelek.NactiDalsiOddeleni(false);
            }
        };
    }

    /// Every table of the folder as tabledump prints it, by file name.
    static QMap<QString, QString> Tabulky(const QString &slozka)
    {
        // The map sorts by file name, so two folders can be compared regardless of the order in
        // which their files were listed.
        QMap<QString, QString> tabulky;
        for (const QString &soubor : QDir(slozka).entryList({QStringLiteral("*.db")}, QDir::Files)) {
            QString text;
            QTextStream out(&text);
            tabledump::dumpTable(QDir(slozka).filePath(soubor), out);
            // Flushed so that the whole dump is in the string before it is stored.
            out.flush();
            tabulky.insert(soubor, text);
        }
        return tabulky;
    }

    [[nodiscard]] QString Vypocty() { return QDir(mCelek.ZdrojNazev()).filePath(QStringLiteral("vypocty")); }
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    // mCelek gets only a raw pointer to this, so it is declared before mCelek and destroyed after
    // it.
    std::unique_ptr<platform::ui::Progress> mPrubeh = mUi->beginProgress(QStringLiteral("souhrny"), 0);
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
    QTemporaryDir mJinde;
};

TEST_F(SouhrnyCelku, TheWalkHandsOverEveryCompartmentOnceAndTheQueryWalkTheNumbersItsRowsHold)
{
    EXPECT_EQ(Cisla(mCelek.OddeleniZdroje()), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Cisla(mCelek.OddeleniZdroje()), (QList<int>{1, 2, 3, 4, 5})) << "a second walk starts again";

    // The numbers are held as text: " 2 " must still be read as 2, and 99 has no compartment in
    // the sample.
    const auto dotaz = platform::data::Table::createInMemory(
        QStringLiteral("dotaz"), {{QStringLiteral("ODD"), platform::data::FieldType::String, 5, 0}});
    for (const char *cislo : {"1", "4", "99", " 2 "}) {
        dotaz->append();
        dotaz->setValue(u"ODD", QString::fromLatin1(cislo));
        dotaz->post();
    }
    dotaz->first();
    // Moves to the row "4", so compartment 1 must not appear. The result 4, 2 keeps the order of
    // the rows, not that of the numbers.
    dotaz->next();
    EXPECT_EQ(Cisla(mCelek.OddeleniDotazu(*dotaz)), (QList<int>{4, 2})) << "from the current row; 99 is skipped";
    EXPECT_EQ(Zpravy(), QStringList());
}

TEST_F(SouhrnyCelku, EachCompartmentIsFreedWhenItsCallReturnsSoThatNoneIsHeldWhileTheNextLoads)
{
    TOvr98 &ovr = mCelek.DejOvr98();
    QList<int> drzenaPriNacitani;
    // The hook runs while a compartment is loading and notes how many TLHC holds at that moment. A
    // walk that freed the previous compartment too late would leave a 1 here.
    ovr.SetHakEtaze([&] {
        ovr.NastavRozsahyNavrhu();
        drzenaPriNacitani.append(mCelek.LHC().OddeleniMN()->PocetPrvku());
    });
    EXPECT_EQ(Cisla(mCelek.OddeleniZdroje()), (QList<int>{1, 2, 3, 4, 5}));
    // An empty list would satisfy the next check without the hook ever having run.
    ASSERT_FALSE(drzenaPriNacitani.isEmpty());
    EXPECT_EQ(drzenaPriNacitani.count(0), drzenaPriNacitani.size());
}

TEST_F(SouhrnyCelku, ThePassOverTheUnitWritesItsTablesAsTheGeneralWalkFeedsThem)
{
    mCelek.ZapniVsechnyVysledky();
    mCelek.ZpracujVsechnaOddeleni();
    EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 0);
    mCelek.UlozVysledkyDoTabulek();
    // The dumps are taken as text now, before the results are released and computed again.
    const QMap<QString, QString> tabulky = Tabulky(Vypocty());
    EXPECT_EQ(tabulky.size(), int(TVysledek::Pocet));
    EXPECT_TRUE(mUi->texts({Kind::ProgressText}).contains(QStringLiteral("Zpracovávám oddělení 5 do tabulky OddOrgUr.db")));

    // The results are released and switched on anew so that the second pass does not build on the
    // sets of the first.
    mCelek.UvolniVysledky();
    mCelek.ZapniVsechnyVysledky();
    // The qualified name selects the form of TVysledkyCelku that takes a source. This pass gets
    // the general walk and writes to another folder, so the first tables stay untouched.
    mCelek.TVysledkyCelku::ZpracujVsechnaOddeleni(ObecnaProchazka());
    mCelek.TVysledkyCelku::UlozVysledkyDoTabulek(mJinde.path());
    const QMap<QString, QString> ocekavane = Tabulky(mJinde.filePath(QStringLiteral("vypocty")));
    // The names are compared first; the loop below runs over the expected tables and would not
    // notice a surplus one.
    EXPECT_EQ(tabulky.keys(), ocekavane.keys());
    for (auto it = ocekavane.cbegin(); it != ocekavane.cend(); ++it)
        EXPECT_EQ(tabulky.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    // The sample's storeys reach the tables.
    platform::data::Database vypocty(QStringLiteral("VYPOCTY"), Vypocty());
    // Two passes that both wrote empty tables would agree as well, so at least one table must hold
    // rows.
    EXPECT_GT(vypocty.openTable(QStringLiteral("EtSt1.db"))->recordCount(), 0);
    EXPECT_EQ(Zpravy(), QStringList());
}

TEST_F(SouhrnyCelku, MzdAveragesOverTheUnitGoIntoItsResultFolder)
{
    TF_MZD mzd;
    mzd.VypoctiMZDProc(mCelek);
    // No path was set beforehand: the run over the unit chooses the folder itself.
    EXPECT_EQ(QFileInfo(mzd.Tb_MZD()).dir().dirName(), QStringLiteral("vypocty"));
    const QString tabulka = Tabulky(Vypocty()).value(QStringLiteral("MZD_Proc.db"));
    EXPECT_TRUE(mUi->texts({Kind::ProgressText}).contains(QStringLiteral("MZDproc  5")));

    TF_MZD ocekavane;
    // Here the path is given in full, so the table lies directly in mJinde and not in a "vypocty"
    // folder below it.
    ocekavane.SetTb_MZD(mJinde.filePath(QStringLiteral("MZD_Proc.db")));
    ocekavane.VypoctiMZDProc(ObecnaProchazka());
    EXPECT_EQ(tabulka.toStdString(), Tabulky(mJinde.path()).value(QStringLiteral("MZD_Proc.db")).toStdString());
    platform::data::Database vypocty(QStringLiteral("VYPOCTY"), Vypocty());
    EXPECT_GT(vypocty.openTable(QStringLiteral("MZD_Proc.db"))->recordCount(), 0);
}

TEST_F(SouhrnyCelku, ACompartmentThatFailsToLoadIsNamedAndLeftOutAndTheWalkGoesOn)
{
    TOvr98 &ovr = mCelek.DejOvr98();
    ZkazNacteniOddeleni(ovr, QStringLiteral("3"), "poškozený řádek etáže");
    // The failure of compartment 3 costs that compartment alone: 4 and 5 still follow, and one
    // message names it.
    EXPECT_EQ(Cisla(mCelek.OddeleniZdroje()), (QList<int>{1, 2, 4, 5}));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Chyba v oddělění 3\npoškozený řádek etáže")});

    // The end of the program still ends the walk, which frees what it loaded.
    ovr.SetHakEtaze([] { throw EUkonceniAplikace(); });
    // Unlike a failed load, this exception is not turned into a message but passes through the
    // walk to the caller.
    EXPECT_THROW((void)Cisla(mCelek.OddeleniZdroje()), EUkonceniAplikace);
    EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 0);
}

TEST_F(SouhrnyCelku, TheOlderDatabaseComputesNothingAndSaysSo)
{
    mCelek.SetJakBylNacten(NactenZorvan97);
    // The expected text is taken from the exception itself, so the test does not repeat its
    // wording.
    const QString nelze = QString::fromUtf8(EZdrojNelzeNacist(DruhZdrojeZorvan97).what());
    EXPECT_EQ(Cisla(mCelek.OddeleniZdroje()), QList<int>());
    EXPECT_EQ(Zpravy(), QStringList{nelze});

    TF_MZD mzd;
    mzd.VypoctiMZDProc(mCelek);
    // The path stays empty because the run stops before it chooses a result folder.
    EXPECT_TRUE(mzd.Tb_MZD().isEmpty());
    mCelek.ZapniVsechnyVysledky();
    mCelek.ZpracujVsechnaOddeleni();
    // One message comes from the walk and one from the MZD run; the computation pass adds none.
    EXPECT_EQ(Zpravy(), (QStringList{nelze, nelze})) << "the pass leaves it to writing the tables";
}

} // namespace
