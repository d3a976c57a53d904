// Opening a table's window only over work tables of the loaded unit, one
// window per type, and printing one page: busy printer, cancelled setup,
// portrait job, errors, and the orientation given back.

#include "programs/Rendal13/stranky/OknoTabulky.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/ui/ScopedInteraction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::canvas::Printer;

namespace {

class OknoTabulky : public testing::Test
{
protected:
    OknoTabulky()
    {
        platform::canvas::tests::useTestFonts();
        platform::canvas::installPrinterSystem(mTiskarny);
        mKontext.PracovniSlozka = mSlozka.path() + u'/';
        mKontext.KodLHC = QStringLiteral("512007");
        mKontext.NazevLHC = QStringLiteral("LHC Horní Ves");
        mKontext.PlatnostOd = QStringLiteral("2021");
        mKontext.PlatnostDo = QStringLiteral("2030");
    }
    void Vypocti()
    {
        QFile(mSlozka.filePath(QStringLiteral("TABULKA4.DB"))).open(QIODevice::WriteOnly);
        ComputedUnitRecord(mKontext.SouborRendalIni())
            .ZapisHlavicku(TRodinaVypoctu::A4, {mKontext.KodLHC, mKontext.NazevLHC, "2021", "2030"});
    }
    QWidget *Otevri()
    {
        return OtevriOknoTabulky(
            mKontext, 4, QStringLiteral("TFRendal4"),
            [this] {
                ++mVytvoreno;
                return new QWidget;
            },
            [this](QWidget &, const THlavickaSestavy &h) { mPripraveno.append(h.Platnost()); });
    }
    static platform::ui::PrintSetup Nastaveni(bool naSirku)
    {
        platform::ui::PrintSetup nastaveni;
        nastaveni.printerName = QStringLiteral("Laser");
        nastaveni.landscape = naSirku;
        return nastaveni;
    }

    platform::ui::ScopedInteraction mUi;
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> mTiskarny =
        std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{"Laser"}, QStringLiteral("Laser"));
    QTemporaryDir mSlozka;
    RendalContext mKontext;
    int mVytvoreno = 0;
    QStringList mPripraveno;
};

TEST_F(OknoTabulky, NoWindowWithoutAComputationOfTheLoadedUnit)
{
    EXPECT_EQ(Otevri(), nullptr);
    EXPECT_EQ(mVytvoreno, 0);
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Dosud nebyl proveden výpočet !!!")});
}

TEST_F(OknoTabulky, OneWindowPerTypeCaptionedWithTheUnitName)
{
    Vypocti();
    std::unique_ptr<QWidget> okno(Otevri());
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("LHC Horní Ves"));
    EXPECT_EQ(Otevri(), okno.get());
    EXPECT_EQ(mVytvoreno, 1);
    EXPECT_EQ(mPripraveno, (QStringList{"2021-2030", "2021-2030"}));
    EXPECT_TRUE(mKontext.ExistujeFormular(QStringLiteral("TFRendal4")));
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

TEST_F(OknoTabulky, PrintsOnePagePortraitAndGivesTheOrientationBack)
{
    mUi->pushPrintSetup(Nastaveni(true));
    TiskniStranku([](platform::canvas::Canvas &platno) {
        EXPECT_EQ(platno.font().name, QStringLiteral("Courier New"));
        platno.textOut(100, 100, QStringLiteral("Tabulka: 4"));
    });
    ASSERT_EQ(mTiskarny->jobs().size(), 1);
    const auto &uloha = *mTiskarny->jobs().front();
    EXPECT_FALSE(uloha.setup.landscape);
    EXPECT_TRUE(uloha.ended);
    EXPECT_EQ(uloha.pages->texts(0), QStringList{"Tabulka: 4"});
    EXPECT_TRUE(Printer().DeviceMode()->landscape) << "given back";
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Error}), QStringList());
}

TEST_F(OknoTabulky, ABusyPrinterOrACancelledSetupPrintsNothing)
{
    mUi->pushPrintSetup(std::nullopt);
    TiskniStranku([](platform::canvas::Canvas &) { ADD_FAILURE() << "cancelled"; });
    EXPECT_TRUE(mTiskarny->jobs().isEmpty());

    mUi->pushPrintSetup(Nastaveni(false));
    ASSERT_TRUE(platform::canvas::ExecutePrinterSetup());
    Printer().BeginDoc();
    TiskniStranku([](platform::canvas::Canvas &) { ADD_FAILURE() << "busy"; });
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Tiskárna je zaneprázdněna !")});
    Printer().EndDoc();
}

TEST_F(OknoTabulky, AnErrorWhileDrawingEndsTheJobAndIsShown)
{
    mUi->pushPrintSetup(Nastaveni(true));
    TiskniStranku([](platform::canvas::Canvas &) { throw std::runtime_error("Chyba kreslení"); });
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(Printer().DeviceMode()->landscape);
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList{QStringLiteral("Chyba kreslení")});
}

} // namespace
