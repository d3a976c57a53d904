// The small windows of the conversions: the backup question's buttons and
// answers, the text window's save of every line, and the grid window's
// table closed with it only when asked.

#include "programs/Quarnex15/shell/SPFerlinVyb.h"
#include "programs/Quarnex15/shell/SPZobrMemo.h"
#include "programs/Quarnex15/shell/SP_UrOkr.h"
#include "programs/Quarnex15/shell/SpDotNaZal.h"
#include "programs/Quarnex15/shell/U_Grid.h"

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include "platform/text/CodePage.h"
#include "platform/ui/ScopedInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both cases differ only in the second path. When it equals the third, "/d/zdroj(1)", one folder
// is left to speak of and ButZalX is hidden; with "/d/zdroj(2)" both buttons show, each naming its
// own folder.
TEST(TFDotNaZal, TheSecondAndThirdButtonsFollowWhetherTheNewFolderIsTheFirstOne)
{
    struct TPripad
    {
        const char *Nova;
        const char *Zal1;
        const char *ZalX; ///< empty: hidden
    };
    const TPripad pripady[] = {
        {"/d/zdroj(1)", "Původní zdroj ponechat v \"/d/zdroj(1)\"", ""},
        {"/d/zdroj(2)", "Původním zdrojem přemazat \"/d/zdroj(1)\"", "Původní zdroj ponechat v \"/d/zdroj(2)\""},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Nova);
        TFDotNaZal dotaz({QStringLiteral("/d/zdroj"), QString::fromUtf8(p.Nova), QStringLiteral("/d/zdroj(1)")});
        // A child widget counts as visible only once its window is shown, so the check on ButZalX
        // needs this first.
        dotaz.show();
        const auto *zal1 = dotaz.findChild<QPushButton *>(QStringLiteral("ButZal1"));
        const auto *zalX = dotaz.findChild<QPushButton *>(QStringLiteral("ButZalX"));
        EXPECT_EQ(zal1->text().toStdString(), p.Zal1);
        // An empty ZalX begins with its terminating zero, so the comparison gives false and the
        // button must be hidden. Its caption is then left unchecked.
        EXPECT_EQ(zalX->isVisible(), *p.ZalX != 0);
        if (*p.ZalX) {
            EXPECT_EQ(zalX->text().toStdString(), p.ZalX);
        }
    }
}

TEST(TFDotNaZal, ClosedWithoutAButtonItKeepsTheOldDataInTheNewFolder)
{
    const TDotazNaZalohu d{QStringLiteral("/d/zdroj"), QStringLiteral("/d/zdroj(1)"), QStringLiteral("/d/zdroj(1)")};
    TFDotNaZal zavreny(d);
    zavreny.show();
    zavreny.close();
    // No button was pressed, so this is the answer the window holds by itself.
    EXPECT_EQ(zavreny.Volba(), TVolbaZalohy::ZalohaX);
    // A fresh window, so that the answer read below can come only from its own click and not from
    // the close above.
    TFDotNaZal smazat(d);
    smazat.findChild<QPushButton *>(QStringLiteral("ButBezZal"))->click();
    EXPECT_EQ(smazat.Volba(), TVolbaZalohy::BezZalohy);
}

TEST(TS_UrOkr, EveryFieldStartsAtStarAndOnlyVybratConfirmsWhatTheFieldsHold)
{
    TS_UrOkr dialog;
    dialog.show();
    const TKriteriaVyberu prazdne = dialog.Kriteria();
    EXPECT_EQ(prazdne.ORG_UR1, "*");
    EXPECT_EQ(prazdne.Majitele3ha, "*");
    EXPECT_FALSE(prazdne.VybiratEVL_PO_Zvlst55_56);
    dialog.findChild<QLineEdit *>(QStringLiteral("Ed_org_UR3"))->setText(QStringLiteral("7"));
    // Index 1 is the entry read back below as "Nad 3 ha"; before this the field gave "*".
    dialog.findChild<QComboBox *>(QStringLiteral("CombMajitele3ha"))->setCurrentIndex(1);
    dialog.findChild<QCheckBox *>(QStringLiteral("ChVybiratEVL_PO_Zvlst55_56"))->setChecked(true);
    // Leaving withholds the confirmation but does not undo the edits: after the next show, Vybrat
    // confirms the same "7" and "Nad 3 ha" without their being entered again.
    dialog.findChild<QPushButton *>(QStringLiteral("Opustit"))->click();
    EXPECT_FALSE(dialog.Potvrzeno());
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("Vybrat"))->click();
    EXPECT_TRUE(dialog.Potvrzeno());
    const TKriteriaVyberu k = dialog.Kriteria();
    EXPECT_EQ(k.ORG_UR3, "7");
    EXPECT_EQ(k.Majitele3ha, "Nad 3 ha");
    EXPECT_TRUE(k.VybiratEVL_PO_Zvlst55_56);
    dialog.show();
    EXPECT_FALSE(dialog.Potvrzeno()) << "showing clears the confirmation";
}

// The constructor's flag picks the form. With false the kind starts at 1 and follows the checked
// button, so RadioButton4 gives 4; with true RadioButton3 is hidden and RadioButton2 carries a
// species caption.
TEST(TFSPFerlinVyb, TheCheckedClassIsTheKindAndTheSpeciesChoiceShowsTwo)
{
    TFSPFerlinVyb tridy(false);
    tridy.show();
    EXPECT_EQ(tridy.Druh(), 1);
    tridy.findChild<QRadioButton *>(QStringLiteral("RadioButton4"))->setChecked(true);
    EXPECT_EQ(tridy.Druh(), 4);
    TFSPFerlinVyb dreviny(true);
    dreviny.show();
    EXPECT_FALSE(dreviny.findChild<QRadioButton *>(QStringLiteral("RadioButton3"))->isVisible());
    EXPECT_EQ(dreviny.findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->text(),
              QStringLiteral("soucet zastoupení jehličnanů, DBC a AK >50"));
}

TEST(TFSPZobrMemo, SavingWritesEveryLineTheFirstToo)
{
    const platform::ui::ScopedInteraction ui;
    QTemporaryDir slozka;
    TFSPZobrMemo okno;
    okno.PridejRadek(QStringLiteral("Oddělení 1: smrk"));
    okno.PridejRadek(QStringLiteral("Oddělení 2: buk"));
    const QString soubor = slozka.filePath(QStringLiteral("obsahMema.txt"));
    ASSERT_TRUE(okno.UlozText(soubor));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the comparison sees the line ends as stored:
    // CR LF after each line, the last one included, with the letters in code page 1250.
    EXPECT_EQ(platform::text::decode(1250, f.readAll()), QStringLiteral("Oddělení 1: smrk\r\nOddělení 2: buk\r\n"));
}

TEST(TF_Grid, ClosingClosesItsTableOnlyWhenAsked)
{
    const TSadaPrevodu sada;
    platform::data::Database data(QStringLiteral("Mrizka"), sada.Data(), &RelaceOvr98(),
                                  platform::data::Database::Access::ReadOnly);
    for (const bool zavrit : {false, true}) {
        SCOPED_TRACE(zavrit);
        // Opened anew in each round, because the round with true leaves it closed. It is declared
        // before the window and so destroyed after it, which keeps the rule that the table
        // outlives the window.
        const std::unique_ptr<platform::data::Table> odd = data.openTable(QStringLiteral("ODDELENI.DB"));
        TF_Grid okno;
        okno.ZavritPriZavreni = zavrit;
        okno.NastavTabulku(odd.get());
        okno.show();
        EXPECT_EQ(okno.DBGrid1().model()->rowCount(), odd->recordCount());
        okno.close();
        // With false the table must still be open after the close, with true it must be closed.
        EXPECT_EQ(odd->isOpen(), !zavrit);
    }
}

} // namespace
