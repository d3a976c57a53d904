// The dialogs of the management set's decree tables on a copy of the sample
// unit: the thinning table and the soil-improving species tables.

#include "programs/Zorvan2015/tests/VzorovyCelek.h"
#include "programs/Zorvan2015/vyhlaska/SP_MzdHs.h"
#include "programs/Zorvan2015/vyhlaska/SP_Probir.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/vyhlaska/MelDrevTabulky.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tabulky/TabulkaMZD.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using platform::ui::Answer;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Checks two dialogs together with the objects that do their work: TProbirky behind TFSP_Probir,
// and TMzdHs behind TFSP_MzdHs. A test builds the working object first and hands it to the dialog,
// then clicks or calls it directly and looks at the rows, the files, the ini file or the values
// the running program uses. The lock is given to the working object, and the dialog takes its
// disabled buttons and read-only grid from there. Table contents change at the click, while the
// thinning options wait for the close. These are the buttons that the lock must disable.
const char *const TlacitkaProbir[] = {"Button1", "Button3", "Button4", "Button5"};

class VyhlaskaDialogy : public VzorovyCelek
{
protected:
    [[nodiscard]] platform::data::Database &Dez() { return mCelek.DejOvr98().DB_ph98(); }
    [[nodiscard]] TProbirky Probirky(bool zamceno = false)
    {
        return TProbirky(mCelek.DejOvr98(), mCelek.CiselNexor(), DezIni(), zamceno);
    }
    // Opens the table by its name instead of asking the dialog or its grid, so the count is that
    // of the stored table.
    [[nodiscard]] int RadkuProbir() { return Dez().openTable(QStringLiteral("Probir.DB"))->recordCount(); }
    // A hash of the whole file, so two equal results mean that its bytes have not changed. An
    // unopened file is reported as a failure, but the hash is still computed.
    [[nodiscard]] QByteArray Otisk(const QString &tabulka)
    {
        QFile soubor(Dez().tablePath(tabulka));
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(soubor.readAll(), QCryptographicHash::Sha1);
    }
    static QPushButton *Tlacitko(QDialog &dialog, const char *jmeno)
    {
        return dialog.findChild<QPushButton *>(QString::fromLatin1(jmeno));
    }
};

} // namespace

TEST_F(VyhlaskaDialogy, ThinningContentsReplaceTheTableOnlyOnceTheUserAgrees)
{
    TProbirky rizeni = Probirky();
    TFSP_Probir dialog(rizeni);
    EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 1) << "the sample's own row";
    EXPECT_EQ(dialog.DBGrid1->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Vek 10");
    // The order matters: Button1 comes last, so its 22 rows are what the checks after the loop
    // find.
    const struct
    {
        const char *Tlacitko;
        int Radku;
    } pripady[] = {{"Button3", 24}, {"Button4", 23}, {"Button5", 42}, {"Button1", 22}};
    for (const auto &p : pripady) {
        mUi->pushAnswer(Answer::No);
        // The row count before the refusal is what must remain after it: 1 in the first pass, 24
        // in the second.
        const int predtim = dialog.DBGrid1->model()->rowCount();
        Tlacitko(dialog, p.Tlacitko)->click();
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), predtim) << p.Tlacitko << ": declined";
        mUi->pushAnswer(Answer::Yes);
        Tlacitko(dialog, p.Tlacitko)->click();
        // The new contents replace the old ones and are not added to them: after the 24 rows of
        // Button3, Button4 leaves 23 and not 47.
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), p.Radku) << p.Tlacitko;
    }
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
    dialog.reject();
    EXPECT_EQ(RadkuProbir(), 22);
    EXPECT_EQ(mCelek.CiselNexor().ProbirkaDezMN()->GetCount(), 22) << "read again for the running program";
}

TEST_F(VyhlaskaDialogy, ThinningOptionsAreTakenAtTheCloseAndWrittenIntoDezIni)
{
    // The second pass starts from what the first one saved, which is why the box is expected to
    // show the opposite of `zapnuto` on opening: unchecked at first, then checked.
    for (const bool zapnuto : {true, false}) {
        TProbirky rizeni = Probirky();
        TFSP_Probir dialog(rizeni);
        EXPECT_EQ(dialog.Ch_probZTab->isChecked(), !zapnuto);
        dialog.Ch_probZTab->setChecked(zapnuto);
        // The two options are given opposite values, so writing one in place of the other would be
        // noticed.
        dialog.Ch_ZasetrovatHodnotnePrimesy->setChecked(!zapnuto);
        EXPECT_EQ(PrepinaceModelu().probirky_Z_Tabulky, !zapnuto) << "not before the close";
        dialog.accept();
        EXPECT_EQ(PrepinaceModelu().probirky_Z_Tabulky, zapnuto);
        EXPECT_EQ(PrepinaceModelu().ZasetrovatHodnotnePrimesy, !zapnuto);
        // The ini file is opened again after the close and read from disk. With `zapnuto` true,
        // the first option must be ANO and the second NE.
        const platform::text::IniFile dez(DezIni());
        EXPECT_EQ(dez.readString(QStringLiteral("ObecneParametry"), QStringLiteral("probirky_Z_Tabulky"), {}),
                  zapnuto ? "ANO" : "NE");
        EXPECT_EQ(dez.readString(QStringLiteral("ObecneParametry"), QStringLiteral("ZasetrovatHodnotnePrimesy"), {}),
                  zapnuto ? "NE" : "ANO");
    }
}

TEST_F(VyhlaskaDialogy, LockedCodeListsOfferNoDecreeContentAndNoEdits)
{
    TProbirky rizeni = Probirky(true);
    TFSP_Probir dialog(rizeni);
    for (const char *jmeno : TlacitkaProbir)
        EXPECT_FALSE(Tlacitko(dialog, jmeno)->isEnabled()) << jmeno;
    EXPECT_EQ(dialog.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The refusal is also checked without the dialog: the lock holds in Generuj itself, not just
    // in the disabled buttons. The sample's one row survives both.
    EXPECT_FALSE(rizeni.Generuj(TObsahProbirDleVyhlasky::Vyhlaska13_1978));
    dialog.reject();
    EXPECT_EQ(RadkuProbir(), 1);
}

TEST_F(VyhlaskaDialogy, AMissingThinningTableIsMadeButAnUnreadableOneIsNeverReplaced)
{
    // The unit gives up its open table before the file is deleted, and again before it is
    // overwritten below; otherwise it could go on working with the table it already holds.
    mCelek.DejOvr98().UvolniTabulku(TKomponentaOvr98::Tb_probir);
    Dez().deleteTable(QStringLiteral("Probir.DB"));
    {
        // With no file present, the constructor leaves a usable table with no rows. The block ends
        // this object before the file is spoiled.
        TProbirky rizeni = Probirky();
        ASSERT_NE(rizeni.Tabulka(), nullptr);
        EXPECT_EQ(rizeni.Tabulka()->recordCount(), 0);
    }
    mCelek.DejOvr98().UvolniTabulku(TKomponentaOvr98::Tb_probir);
    {
        QFile soubor(Dez().tablePath(QStringLiteral("Probir.DB")));
        // Truncating and writing plain text leaves a file that exists but cannot be opened as a
        // table, which has to be treated differently from a missing one.
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soubor.write("not a table");
    }
    // Taken before the object is built, so that a change made by its constructor would be noticed
    // as well.
    const QByteArray otisk = Otisk(QStringLiteral("Probir.DB"));
    TProbirky rizeni = Probirky();
    // Failure to open shows as a null table and one message. The dialog can still be built on it,
    // but its button is disabled, and after closing the file has the same bytes as before.
    EXPECT_EQ(rizeni.Tabulka(), nullptr);
    EXPECT_EQ(mUi->texts({Kind::Message}).size(), 1);
    TFSP_Probir dialog(rizeni);
    EXPECT_FALSE(Tlacitko(dialog, "Button1")->isEnabled());
    dialog.reject();
    EXPECT_EQ(Otisk(QStringLiteral("Probir.DB")), otisk);
}

TEST_F(VyhlaskaDialogy, TheStatusLineNamesTheSourceInForceAsTheDialogOpens)
{
    // The texts for the three states the test passes through: the upper table filled, both sources
    // lacking so that the built-in percentages apply, and the upper empty with a lower table
    // present.
    const QString horni = QStringLiteral("Horní tabulka vyplněna. Mzd se určuje podle horní tabulky");
    const QString dolni = QStringLiteral("Horní tabulka prázdná, dolní vyplněna. Mzd se určuje podle dolní tabulky");
    const QString vestavena = QStringLiteral(
        "Horní tabulka prázdná, dolní neexistuje. Mzd se určuje podle natvrdo zabudovaných vyhláškových procent.");
    {
        TMzdHs rizeni(mCelek.DejOvr98(), false);
        TFSP_MzdHs dialog(rizeni);
        EXPECT_EQ(dialog.Label1->text(), horni);
        EXPECT_EQ(dialog.Button2->text(), QStringLiteral("Vytvoř dolní tabulku"));
        EXPECT_TRUE(dialog.DBGrid2->isHidden());
        // The upper table emptied for what follows.
        platform::data::Table &t = *rizeni.Horni();
        // There is no step to the next row, because removing the current one is what moves the
        // loop on; it ends when the table is empty.
        for (t.first(); !t.isEmpty();)
            t.remove();
        dialog.reject();
    }
    TMzdHs rizeni(mCelek.DejOvr98(), false);
    TFSP_MzdHs dialog(rizeni);
    // The upper table is now empty and no lower one has been created yet, so the built-in
    // percentages are in force.
    EXPECT_EQ(dialog.Label1->text(), vestavena);
    dialog.Button2->click();
    EXPECT_EQ(dialog.Button2->text(), QStringLiteral("Smaž dolní tabulku"));
    EXPECT_FALSE(dialog.DBGrid2->isHidden()) << "the layout changes at once";
    EXPECT_EQ(dialog.DBGrid2->model()->rowCount(), 89);
    EXPECT_EQ(dialog.Label1->text(), vestavena) << "the status only at the next opening";
    // Creating the lower table has two effects at different times: the running program uses it at
    // once, while the label keeps the text from the opening of the dialog.
    EXPECT_FALSE(TabulkaMZDBehu().JeVestavena()) << "the running program takes the lower table";
    dialog.reject();
    // A new object works out the state afresh, with no dialog needed, and now finds the lower
    // table.
    TMzdHs znovu(mCelek.DejOvr98(), false);
    EXPECT_EQ(znovu.Stav(), dolni);
}

TEST_F(VyhlaskaDialogy, TheLowerTableIsOverwrittenOrDeletedOnlyAfterYes)
{
    TMzdHs rizeni(mCelek.DejOvr98(), false);
    // No answer is queued for this call: there is no lower table yet, so nothing has to be
    // confirmed.
    ASSERT_TRUE(rizeni.VytvorDolni());
    {
        platform::data::Table &dolni = *rizeni.Dolni();
        dolni.first();
        dolni.edit();
        // The value 77 marks the table as changed by hand. It has to survive a refusal and give
        // way to the decree's 5 once overwriting is agreed to.
        dolni.setValue(u"p", 77);
        dolni.post();
    }
    // Taken after the changed row has been posted, so the hash covers the 77.
    const QByteArray otisk = Otisk(NazevMelDRVyhl());
    const QString cesta = Dez().tablePath(NazevMelDRVyhl());

    mUi->pushAnswer(Answer::No);
    EXPECT_FALSE(rizeni.VytvorDolni());
    EXPECT_EQ(mUi->records().last().text,
              QStringLiteral("Tabulka \"%1\" existuje.\nMám ji přepsat?").arg(cesta));
    EXPECT_EQ(Otisk(NazevMelDRVyhl()), otisk) << "refusing leaves it untouched";
    mUi->pushAnswer(Answer::No);
    EXPECT_FALSE(rizeni.SmazDolni());
    EXPECT_EQ(mUi->records().last().text, QStringLiteral("Mám opravdu smazat tabulku \"%1\" ?").arg(cesta));
    EXPECT_TRUE(Dez().tableExists(NazevMelDRVyhl()));

    mUi->pushAnswer(Answer::Yes);
    EXPECT_TRUE(rizeni.VytvorDolni());
    // Dolni() is asked again after the table has been rebuilt, and no reference from before is
    // used.
    rizeni.Dolni()->first();
    EXPECT_EQ(rizeni.Dolni()->asInteger(rizeni.Dolni()->field(u"p")), 5) << "the decree's row again";
    mUi->pushAnswer(Answer::Yes);
    EXPECT_TRUE(rizeni.SmazDolni());
    EXPECT_FALSE(Dez().tableExists(NazevMelDRVyhl()));
    EXPECT_EQ(rizeni.Dolni(), nullptr);
    // No answer is queued here either; the call returns false before it comes to a question, and
    // the count below confirms that the four queued answers were used up.
    EXPECT_FALSE(rizeni.SmazDolni()) << "a missing table: nothing, no question";
    EXPECT_EQ(mUi->pendingAnswers(), 0);
}

TEST_F(VyhlaskaDialogy, CopyOfAManagementSetAndTheLock)
{
    {
        TMzdHs rizeni(mCelek.DejOvr98(), false);
        TFSP_MzdHs dialog(rizeni);
        // The copy is made from the grid's current row, so one has to be selected before the
        // click. The sample's single row then becomes two, and last() moves to the copy.
        dialog.DBGrid1->setCurrentIndex(dialog.DBGrid1->model()->index(0, 0));
        dialog.Button1->click();
        ASSERT_EQ(dialog.DBGrid1->model()->rowCount(), 2);
        platform::data::Table &t = *rizeni.Horni();
        t.last();
        EXPECT_EQ(t.asInteger(t.field(u"Cislo_HS")), 10245);
        EXPECT_EQ(t.asString(u"Mel_dr2"), "JD");
        EXPECT_EQ(t.asString(u"LT"), "4K9,4K1 X") << "stored through the forest-type rule";
        dialog.reject();
    }
    // The block above has closed the first dialog and its object, so the locked pair starts afresh
    // on the stored tables.
    TMzdHs rizeni(mCelek.DejOvr98(), true);
    TFSP_MzdHs dialog(rizeni);
    EXPECT_FALSE(dialog.Button1->isEnabled());
    EXPECT_FALSE(dialog.Button2->isEnabled());
    EXPECT_EQ(dialog.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Called directly, the locked object refuses too: creating returns false and copying returns
    // 0, without relying on the disabled buttons.
    EXPECT_FALSE(rizeni.VytvorDolni());
    EXPECT_EQ(rizeni.ZkopirujSoubor(0), 0);
    dialog.reject();
}
