#include "forest/ui/nastroje/SpCoProvedVypocet.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/tests/CaptionFit.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class SeznamVypoctu : public ::testing::Test
{
protected:
    SeznamVypoctu() { RegisterLesVypocClasses(); }

    /// The compartments of the sample unit, one at a time.
    [[nodiscard]] TZdrojOddeleni Zdroj()
    {
        return [this](const std::function<void(TLesniSlozenyPrvek &)> &pridej) {
            mVzor.Projdi([&](TOddeleni &oddeleni) { pridej(oddeleni); });
        };
    }
    /// Clicks the buttons in the checklist once it is shown.
    static void Klikni(QStringList tlacitka)
    {
        QTimer::singleShot(0, [tlacitka] {
            auto *seznam = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(seznam, nullptr);
            for (const QString &jmeno : tlacitka)
                seznam->findChild<QPushButton *>(jmeno)->click();
        });
    }
    static int Zaskrtnute(const TFSpCoProvedVypocet &seznam)
    {
        int pocet = 0;
        for (const QCheckBox *box : seznam.findChildren<QCheckBox *>())
            pocet += box->isChecked() ? 1 : 0;
        return pocet;
    }
    /// The number of sets of the unit whose computation is on, and of all
    /// their rows.
    static std::pair<int, int> Zapnute(TVysledkyCelku &vysledky)
    {
        int sady = 0, radky = 0;
        for (int i = 0; i < int(TVysledek::Pocet); ++i) {
            TVysledkovaMnozina &sada = vysledky.Vysledek(TVysledek(i));
            sady += sada.ProvadetVypocet() ? 1 : 0;
            radky += sada.GetCount();
        }
        return {sady, radky};
    }
    [[nodiscard]] std::pair<int, int> Zapnute() { return Zapnute(mCelek); }

    platform::ui::ScopedInteraction mUi;
    TVzorovyCelek mVzor;
    TLesniCelek mCelek;
};

TEST_F(SeznamVypoctu, BoxesStartTickedAndTheButtonsTickOrUntickThemAll)
{
    TFSpCoProvedVypocet seznam;
    EXPECT_EQ(seznam.windowTitle(), QStringLiteral("FSpCoProvedVypocet"));
    EXPECT_EQ(seznam.findChildren<QCheckBox *>().size(), 49);
    EXPECT_EQ(Zaskrtnute(seznam), 49);
    EXPECT_EQ(seznam.findChild<QCheckBox *>(QStringLiteral("ChTILSeznDrevinHmotn"))->text(),
              QStringLiteral("Hmotnatosti středních kmenů (DrevHmot.xls)"));
    seznam.findChild<QPushButton *>(QStringLiteral("ButOdpojVse"))->click();
    EXPECT_EQ(Zaskrtnute(seznam), 0);
    seznam.findChild<QPushButton *>(QStringLiteral("ButPripojVse"))->click();
    EXPECT_EQ(Zaskrtnute(seznam), 49);
}

TEST_F(SeznamVypoctu, FitsAScreenOf1600PixelsWithEveryCaptionWhole)
{
    TFSpCoProvedVypocet seznam;
    seznam.show();
    QApplication::processEvents();
    platform::ui::tests::saveWindowShot(seznam, QStringLiteral("SeznamVypoctu.1600x1000"));
    EXPECT_LE(seznam.width(), 1600);
    EXPECT_LE(seznam.height(), 1000);
    EXPECT_EQ(platform::ui::tests::captionFaults(seznam).join(u'\n').toStdString(), "");
}

TEST_F(SeznamVypoctu, TheAgeStructureBoxAlsoSwitchesTheRotationPeriods)
{
    TFSpCoProvedVypocet seznam;
    QCheckBox *vek = seznam.findChild<QCheckBox *>(QStringLiteral("ChTiPlochyVEK_ST"));
    EXPECT_EQ(vek->text(), QStringLiteral("Věková struktura (plVek.xls)"));
    vek->setChecked(false);
    seznam.NastavVypocty(mCelek);
    EXPECT_FALSE(mCelek.PlochyVEK_STMN()->ProvadetVypocet());
    EXPECT_FALSE(mCelek.PlochyObmytObnDobaMN()->ProvadetVypocet());
    EXPECT_EQ(Zapnute().first, 48);
    EXPECT_GT(mCelek.PlochyTrofickychRadMN()->GetCount(), 0) << "the fixed rows of the trophic series";
}

TEST_F(SeznamVypoctu, StornoComputesNothingAndUntickedSetsCollectNothing)
{
    mCelek.ZapniVsechnyVysledky();
    Klikni({QStringLiteral("CancelBtn")});
    EXPECT_FALSE(ProvedVypoctySeSeznamem(mCelek, Zdroj()));
    EXPECT_EQ(mCelek.GetCount(), 0) << "the sets were released";

    Klikni({QStringLiteral("ButOdpojVse"), QStringLiteral("OKBtn")});
    EXPECT_TRUE(ProvedVypoctySeSeznamem(mCelek, Zdroj()));
    // the pass ran, but no set holds more than the rows it is made with
    TLesniCelek novy;
    novy.PlochyTrofickychRadMN()->PripravRadky();
    novy.PlochyObmytObnDobaMN()->VypoctiNormalniPlochy(*novy.PlochyVEK_STMN()); // folded whatever the flags
    EXPECT_EQ(Zapnute(), Zapnute(novy));
    EXPECT_EQ(Zapnute().first, 0);

    Klikni({QStringLiteral("OKBtn")});
    EXPECT_TRUE(ProvedVypoctySeSeznamem(mCelek, Zdroj()));
    EXPECT_EQ(Zapnute().first, 50);
    EXPECT_GT(mCelek.PlochyVEK_STMN()->GetCount(), 0);
}

} // namespace
