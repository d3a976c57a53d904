// The editor's controller on a copy of the sample unit: the start-up, the
// check, the save of the closing with its outputs and its failures, the
// import and the repair of the overview when a management set goes.

#include "programs/Lumbra15/shell/SpravaDez.h"

#include "forest/database/dez/UDezExport.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/CodePage.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The message that ends a check, with findings or without; on its own it means that nothing was
// found.
const QString Hotovo = QStringLiteral("kontrola provedena");

QByteArray Obsah(const QString &Cesta)
{
    // A missing file and an empty one both give an empty array, so tests of absence use
    // QFileInfo::exists instead.
    QFile f(Cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <class E> E &Prvni(TLesniMnozina *Mnozina)
{
    // A reference to the element in the set itself, so assigning to it edits the table under test;
    // the set must not be empty.
    return *PrvkyMnoziny<E>(Mnozina).front();
}

class SpravaDez : public ::testing::Test
{
protected:
    // The body runs after the members are initialised, so the copy of the sample is in place when
    // the controller loads.
    SpravaDez() { mSprava->NactiCelek(QStringLiteral("15.3.0.1")); }

    // The copy's folder worked out independently of the controller, to check its outputs against.
    [[nodiscard]] QString Dez() const { return QDir(mKopie.Sada()).filePath(QStringLiteral("zuv/data/DEZ")); }
    [[nodiscard]] TCiselNexor &Nexor() const { return mSprava->Nexor(); }
    /// The controller of another start of the program.
    void ZnovuSpustit()
    {
        // The new controller replaces the old one, whose unsaved changes are lost; references
        // taken from Prvni before this call must not be used after it.
        mSprava = std::make_unique<TSpravaDez>();
        mSprava->NactiCelek(QStringLiteral("15.3.0.1"));
    }
    // The list grows over the whole test, so an exact comparison also shows that loading gave no
    // messages.
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }

    platform::ui::ScopedInteraction mUi; // first: its reset of the session state comes before the copy's places
    TKopieVzorku mKopie;
    std::unique_ptr<TSpravaDez> mSprava = std::make_unique<TSpravaDez>();
};

TEST_F(SpravaDez, StartsOnTheSampleWhoseTablesPassTheCheckClean)
{
    EXPECT_EQ(mSprava->Titulek(), QStringLiteral("Lumbra 2015 ") + mSprava->SlozkaDez());
    // Canonical paths are compared, as the same folder may be spelled in two ways.
    EXPECT_EQ(QFileInfo(mSprava->SlozkaDez()).canonicalFilePath(), QFileInfo(Dez()).canonicalFilePath());
    EXPECT_EQ(Nexor().CisHsMN()->PocetPrvku(), 2);
    EXPECT_EQ(mSprava->Popis(), VychoziPopisDez());
    mSprava->Kontroluj();
    EXPECT_EQ(Zpravy(), QStringList{Hotovo});
}

TEST_F(SpravaDez, ThreePlantedFaultsAreReportedWithTheirMessages)
{
    // A list of two species: "SM" passes and "QQ" alone is reported.
    Prvni<TDrKtgDez>(Nexor().DrKtgDezMN()).mZkrDrev = QStringLiteral("SM,QQ");
    Prvni<TSpecPodHSDez>(Nexor().SpecPodHSDezMN()).mMinZastoupHS = QStringLiteral("101");
    auto *kopie = new TCisHs;
    // The sample already has a set 245, so the number now occurs twice, as the expected "2x" says.
    kopie->mCISLO_HS = 245;
    Nexor().CisHsMN()->SetNextElement(kopie);
    // Stored straight from the tables, because Uloz would run the check itself and add its
    // messages to the list.
    Nexor().UlozDezCiselniky(mSprava->SlozkaDez());
    ZnovuSpustit();

    mSprava->Kontroluj();
    EXPECT_EQ(Zpravy(), QStringList({QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku 1 dřevina \"QQ\" není "
                                                    "v číselníku dřevin."),
                                     QStringLiteral("Min % HS nesmí být větší než 100. A je \"101\""),
                                     QStringLiteral("Pozor soubor 245 se opakuje 2x."), Hotovo}));
}

TEST_F(SpravaDez, TheSaveWritesTheStoredTablesTheTextsTheDescriptionAndTabHS)
{
    mSprava->SetPopis({QStringLiteral("Poznámky"), QStringLiteral("řádek 2")});
    // With no window steps the save begins at its own step "6".
    ASSERT_TRUE(mSprava->Uloz({}));
    EXPECT_EQ(Zpravy(), QStringList({Hotovo, QStringLiteral("Ulozeno do číselníku tab_HS.")}));

    QFile zlaty(QStringLiteral(LUMBRA_GOLDEN_DIR "/DEZ.TXT.utf8"));
    ASSERT_TRUE(zlaty.open(QIODevice::ReadOnly));
    // The golden file is kept in UTF-8 with bare line feeds; it is brought to the output's code
    // page and line ends before the bytes are compared.
    const QByteArray ocekavany = platform::text::encode(
        platform::text::Cp1250, QString::fromUtf8(zlaty.readAll()).replace(u'\n', QStringLiteral("\r\n")));
    EXPECT_EQ(Obsah(QDir(Dez()).filePath(QStringLiteral("DEZ.TXT"))), ocekavany);
    EXPECT_TRUE(Obsah(QDir(Dez()).filePath(QStringLiteral("DEZ.POM"))).contains(ZnackaDrevinPOM()));
    // "d" and "e" are written as \x64 and \x65 because they are hex digits and would otherwise be
    // read as part of the escape \xE1 before them.
    EXPECT_EQ(Obsah(QDir(Dez()).filePath(QStringLiteral("PopisDEZ.TXT"))), "Pozn\xE1mky\r\n\xF8\xE1\x64\x65k 2\r\n");

    platform::data::Table *tabHS = mSprava->Celek().DejOvr98().Tabulka(TKomponentaOvr98::TB_HS);
    ASSERT_NE(tabHS, nullptr);
    EXPECT_EQ(tabHS->recordCount(), 2);
    EXPECT_GE(tabHS->field(u"PovTezPod80"), 0);

    // Shows that the final line end of the description file does not come back as a third, empty
    // line.
    ZnovuSpustit();
    EXPECT_EQ(mSprava->Popis(), QStringList({QStringLiteral("Poznámky"), QStringLiteral("řádek 2")}));
    EXPECT_EQ(Nexor().CisHsMN()->PocetPrvku(), 2);
}

TEST_F(SpravaDez, AFailedStepEndsTheSaveNamingTheLastStepDone)
{
    const auto chyba = [] { throw std::runtime_error("selhalo"); };
    const auto nic = [] {};
    const struct
    {
        // The steps play the part of the window's; `oznaceni` is the label expected in the
        // message, empty if the first step fails and "2" if the third does.
        QList<std::function<void()>> kroky;
        const char *oznaceni;
    } pripady[] = {
        {{chyba}, ""},
        {{nic, nic, chyba}, "2"},
    };
    for (const auto &pripad : pripady) {
        // Errors of the earlier case are still in the list, so the comparison starts behind them.
        const qsizetype pred = mUi->texts({Kind::Error}).size();
        EXPECT_FALSE(mSprava->Uloz(pripad.kroky));
        EXPECT_EQ(mUi->texts({Kind::Error}).mid(pred),
                  QStringList{QStringLiteral("Pozor DEZ není uložen správně. Chyba:") + QLatin1String(pripad.oznaceni)
                              + QStringLiteral("\nselhalo")});
    }
    // DEZ.POM is written in step "9", which neither case reaches.
    EXPECT_FALSE(QFileInfo::exists(QDir(Dez()).filePath(QStringLiteral("DEZ.POM"))));
}

TEST_F(SpravaDez, ACharacterTheCodePageLacksStopsTheSaveBeforeTheTextFiles)
{
    // The Cyrillic letters have no place in Cp1250, though the QString in the table holds them
    // without trouble.
    Prvni<TDrKtgDez>(Nexor().DrKtgDezMN()).mZkrDrev = QStringLiteral("SM,ЖЖ");
    EXPECT_FALSE(mSprava->Uloz({}));
    const QStringList chyby = mUi->texts({Kind::Error});
    ASSERT_EQ(chyby.size(), 1);
    // Only the start is compared, so the test does not depend on the step that fails or on the
    // wording of its error.
    EXPECT_TRUE(chyby[0].startsWith(QStringLiteral("Pozor DEZ není uložen správně. Chyba:"))) << chyby[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(Dez()).filePath(QStringLiteral("DEZ.POM"))));
}

TEST_F(SpravaDez, TheImportReadsTheTextTablesAndTheManagementSetsOfTabHS)
{
    TCisHs &hs = Prvni<TCisHs>(Nexor().CisHsMN());
    hs.mPOC_PROR = 10;
    hs.mHOSP_ZP = 3;
    ASSERT_TRUE(mSprava->Uloz({}));
    // Changed after the save, like mPOC_PROB below, so the import has to bring back the saved
    // contents: "4K9" for "1A" and 25 for 60.
    Prvni<TLesTypDez>(Nexor().LesTypDezMN()).mSlLesTyp[0] = QStringLiteral("1A");
    hs.mPOC_PROB = 60;

    ASSERT_TRUE(mSprava->NactiPOM());
    EXPECT_EQ(Prvni<TLesTypDez>(Nexor().LesTypDezMN()).mSlLesTyp[0], "4K9");
    // Fetched anew and not through `hs`, since the import may have put other elements into the
    // set.
    const TCisHs &nacteny = Prvni<TCisHs>(Nexor().CisHsMN());
    EXPECT_EQ(nacteny.mCISLO_HS, 245);
    EXPECT_EQ(nacteny.mHOSP_ZP, 2);
    EXPECT_EQ(nacteny.mPOC_PROB, 25);
    EXPECT_EQ(Nexor().CisHsMN()->PocetPrvku(), 2);
}

TEST_F(SpravaDez, AMissingTextFileIsReportedAndChangesNothing)
{
    // The sample has no DEZ.POM until a save writes one, so the import fails here; the counts stay
    // at 2 and 1.
    EXPECT_FALSE(mSprava->NactiPOM());
    EXPECT_EQ(mUi->texts({Kind::Error}).size(), 1);
    EXPECT_EQ(Nexor().CisHsMN()->PocetPrvku(), 2);
    EXPECT_EQ(Nexor().LesTypDezMN()->PocetPrvku(), 1);
}

TEST_F(SpravaDez, ARemovedSetLeavesTheOverviewWhoseFirstColumnIsFilledAgain)
{
    // A second row with 245 as its one number: once that is cleared, nothing is left to fill the
    // first cell, which gives the message about row 2.
    auto *jen245 = new THospSoubDez;
    jen245->mSlHospSoub[0] = QStringLiteral("245");
    Nexor().HospSoubDezMN()->SetNextElement(jen245);
    mSprava->PredOdebranimHS(245);
    const THospSoubDez &radek = Prvni<THospSoubDez>(Nexor().HospSoubDezMN());
    EXPECT_EQ(radek.mSlHospSoub[0], "255");
    // 255 was moved to the front and not copied, so its old cell is empty.
    EXPECT_EQ(radek.mSlHospSoub[1], "");
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("V tabulce HS na řádku 2 není  vyplněn žádný HS.")});
}

} // namespace
