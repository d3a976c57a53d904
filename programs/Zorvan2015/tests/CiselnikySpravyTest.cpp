// The code-list editors of the management-set folder on a copy of the
// sample unit: owners 101 and 102, cadastral areas 600011 (used by the
// stand groups 1a) and 600029, one forest manager 12 and one forest
// section in ORGUR3.DB.

#include "forest/ui/ciselniky/CiselnikySpravy.h"
#include "forest/ui/ciselniky/EditorTabulek.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "platform/data/Database.h"
#include "platform/text/PathResolver.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::Table;

namespace {

// A file that cannot be opened reads as an empty array, the same result as a file of zero length.
QByteArray Obsah(const QString &soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the editors on the fixture's own unit and works them through the grid's model, so an edit
// in a test takes the route that an edit typed into a cell takes, checks and messages included.
class CiselnikySpravy : public VzorovyCelek
{
protected:
    [[nodiscard]] QString Soubor(const char *jmeno)
    {
        return platform::text::PathResolver::entryPath(mCelek.DEZNazev(), QString::fromLatin1(jmeno));
    }
    // The window is shown with show(), which returns at once, so the test drives it directly and
    // no dialog handler is needed. The caller owns it: done(0) closes the window but the object
    // lives until the pointer goes.
    std::unique_ptr<TFEditorTabulek> Otevri(TCiselnikSpravy druh)
    {
        auto okno = VytvorCiselnikSpravy(druh, mCelek);
        okno->show();
        return okno;
    }
    // Numbers come back as their displayed text, so a key is compared as "600011" and not as an
    // integer.
    static QStringList Sloupec(const TMrizkaEditoru &mrizka, int sloupec)
    {
        QStringList hodnoty;
        for (int radek = 0; radek < mrizka.model()->rowCount(); ++radek)
            hodnoty.append(mrizka.model()->index(radek, sloupec).data().toString());
        return hodnoty;
    }
    // The result is the model's own verdict: false means the value was refused, which the tests
    // then match with the error shown.
    static bool Zapis(TMrizkaEditoru &mrizka, int radek, int sloupec, const QVariant &hodnota)
    {
        return mrizka.model()->setData(mrizka.model()->index(radek, sloupec), hodnota, Qt::EditRole);
    }
};

} // namespace

TEST_F(CiselnikySpravy, EachEditorHasItsCaptionAndGridsUnderTheirHeadings)
{
    struct Pripad
    {
        TCiselnikSpravy Druh;
        const char *Titulek;
        QStringList Mrizky;
    };
    const Pripad pripady[] = {
        {TCiselnikSpravy::Majetky, "Majetky", {"DBGrid1"}},
        {TCiselnikSpravy::OLH, "Odborní lesní hospodáři", {"DBGrid1"}},
        {TCiselnikSpravy::Katastry, "Katastry", {"DBGrid1"}},
        {TCiselnikSpravy::OrgUr, "Číselník správ a revírů", {"DBGrid1", "DBGrid2", "DBGrid3"}},
    };
    for (const Pripad &pripad : pripady) {
        const auto okno = Otevri(pripad.Druh);
        EXPECT_EQ(okno->windowTitle(), QString::fromUtf8(pripad.Titulek));
        QStringList mrizky;
        // The order counts as well as the names: other tests take a grid by front() or back(), and
        // for OrgUr back() has to be DBGrid3.
        for (const TMrizkaEditoru *mrizka : okno->Mrizky())
            mrizky.append(mrizka->objectName());
        EXPECT_EQ(mrizky, pripad.Mrizky) << pripad.Titulek;
    }
}

TEST_F(CiselnikySpravy, AKeyTakenByAnotherRowIsRefusedWithItsMessageAndTheTableStaysByteForByte)
{
    // Read before the editor opens, so that a write made by the mere opening would also show in
    // the comparison at the end.
    const QByteArray pred = Obsah(Soubor("KATASTRY.DB"));
    const auto okno = Otevri(TCiselnikSpravy::Katastry);
    TMrizkaEditoru &mrizka = *okno->Mrizky().front();
    ASSERT_EQ(Sloupec(mrizka, 0), (QStringList{"600011", "600029"}));

    // Row 1 holds 600029; the new value 600011 belongs to row 0, so the keys would collide.
    EXPECT_FALSE(Zapis(mrizka, 1, 0, 600011));
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList{QString::fromUtf8("Číslo 600011 už v číselníku je.")});
    // An invalid QVariant empties the key cell. The list of errors now holds both refusals, hence
    // last() below.
    EXPECT_FALSE(Zapis(mrizka, 1, 0, QVariant()));
    EXPECT_EQ(mUi->texts({Kind::Error}).last(), QString::fromUtf8("Kolonka KOD musí být vyplněna."));
    // Closing comes before the comparison, so anything stored on the way out is covered too.
    okno->done(0);
    EXPECT_EQ(Obsah(Soubor("KATASTRY.DB")), pred);
}

TEST_F(CiselnikySpravy, AKeyTheStandGroupsUseCanBeNeitherDeletedNorChangedButAFreeOneCan)
{
    const QByteArray pred = Obsah(Soubor("KATASTRY.DB"));
    const auto okno = Otevri(TCiselnikSpravy::Katastry);
    TMrizkaEditoru &mrizka = *okno->Mrizky().front();
    const QString pouzity = QString::fromUtf8("používá ho porostní skupina 1a1/1a.");

    // The question about deleting is answered with yes in advance, so a refusal can come only from
    // the check that the number is in use.
    mUi->pushYesNo(true);
    mrizka.setCurrentIndex(mrizka.model()->index(0, 0));
    EXPECT_FALSE(mrizka.SmazRadek());
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList{QString::fromUtf8("Číslo 600011 nelze smazat, ") + pouzity});
    // 600012 is free in the list, so the refusal is due to the use of 600011 and not to a
    // duplicate key.
    EXPECT_FALSE(Zapis(mrizka, 0, 0, 600012));
    EXPECT_EQ(mUi->texts({Kind::Error}).last(), QString::fromUtf8("Číslo 600011 nelze změnit, ") + pouzity);
    // This comparison has to stand here: the permitted edits that follow do change the file.
    EXPECT_EQ(Obsah(Soubor("KATASTRY.DB")), pred);

    // The name of a used area may change; an unused area goes after the question.
    EXPECT_TRUE(Zapis(mrizka, 0, 1, QStringLiteral("Horní Ves u Brna")));
    // The added row becomes the current one and gets 600029 + 1 = 600030, a number that no stand
    // group uses; SmazRadek then acts on that row.
    mrizka.PridejRadek();
    ASSERT_EQ(Sloupec(mrizka, 0), (QStringList{"600011", "600029", "600030"}));
    // Answered with no, the row stays and can be deleted by the second attempt.
    mUi->pushYesNo(false);
    EXPECT_FALSE(mrizka.SmazRadek());
    mUi->pushYesNo(true);
    EXPECT_TRUE(mrizka.SmazRadek());
    EXPECT_EQ(Sloupec(mrizka, 0), (QStringList{"600011", "600029"}));
    EXPECT_EQ(Sloupec(mrizka, 1).first(), QString::fromUtf8("Horní Ves u Brna"));
    // The two errors are the refusals from the first half; renaming the used area and deleting the
    // free one added none.
    EXPECT_EQ(mUi->count(Kind::Error), 2);
}

TEST_F(CiselnikySpravy, ANewRowTakesTheNextFreeNumber)
{
    const auto okno = Otevri(TCiselnikSpravy::Majetky);
    TMrizkaEditoru &mrizka = *okno->Mrizky().front();
    QTest::keyClick(&mrizka, Qt::Key_Insert);
    EXPECT_EQ(Sloupec(mrizka, 0), (QStringList{"101", "102", "103"}));
    // Rows count from zero, so row 2 is the third one, the new owner 103.
    EXPECT_EQ(mrizka.currentIndex().row(), 2);
}

TEST_F(CiselnikySpravy, ARowBeingTypedIntoWhenTheEditorClosesIsStored)
{
    {
        // The inner block destroys this window before the list is opened again, so the text is
        // read back through a new editor and not from the old model.
        const auto okno = Otevri(TCiselnikSpravy::Katastry);
        TMrizkaEditoru &mrizka = *okno->Mrizky().front();
        mrizka.setCurrentIndex(mrizka.model()->index(1, 1));
        mrizka.edit(mrizka.currentIndex());
        // An item view creates its cell editor as a child of the viewport, which is why the line
        // edit is looked for there.
        auto *editor = mrizka.viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        // The text goes into the line edit alone and no key confirms it; storing it is left to the
        // closing of the window.
        editor->setText(QStringLiteral("Dolní Ves u Jihlavy"));
        okno->done(0);
    }
    const auto znovu = Otevri(TCiselnikSpravy::Katastry);
    EXPECT_EQ(Sloupec(*znovu->Mrizky().front(), 1).last(), QStringLiteral("Dolní Ves u Jihlavy"));
}

TEST_F(CiselnikySpravy, EnterMovesToTheNextColumnButNotPastTheLastAndNotInTheManagersList)
{
    const auto okno = Otevri(TCiselnikSpravy::Katastry);
    TMrizkaEditoru &mrizka = *okno->Mrizky().front();
    // Starts in column 1, so the first Enter moves to column 2 and the second finds no further
    // column and stays.
    mrizka.setCurrentIndex(mrizka.model()->index(0, 1));
    QTest::keyClick(&mrizka, Qt::Key_Return);
    EXPECT_EQ(mrizka.currentIndex().column(), 2);
    QTest::keyClick(&mrizka, Qt::Key_Return);
    EXPECT_EQ(mrizka.currentIndex().column(), 2);

    const auto olh = Otevri(TCiselnikSpravy::OLH);
    TMrizkaEditoru &mrizkaOlh = *olh->Mrizky().front();
    // The managers list has more columns to the right of column 0, so staying there is a rule of
    // this list and not the end of the row.
    mrizkaOlh.setCurrentIndex(mrizkaOlh.model()->index(0, 0));
    QTest::keyClick(&mrizkaOlh, Qt::Key_Return);
    EXPECT_EQ(mrizkaOlh.currentIndex().column(), 0);
}

TEST_F(CiselnikySpravy, AMissingForestSectionTableIsMadeEmptyOnceAndLeftAloneAfterwards)
{
    // The program started on a folder without the table.
    for (const char *soubor : {"ORGUR3.DB", "ORGUR3.PX"})
        QFile::remove(Soubor(soubor));
    // This unit is connected after both files are gone, so it meets the folder without the table
    // from its start.
    TLesniCelek celek;
    celek.UrciZdroj(false, mKopie.Data(), true, true);
    celek.PripojZdroj();
    {
        const auto okno = VytvorCiselnikSpravy(TCiselnikSpravy::OrgUr, celek);
        // The last of the three grids shows the forest sections, the contents of ORGUR3.DB.
        const Table &useky = okno->Mrizky().back()->Tabulka();
        ASSERT_EQ(useky.fields().size(), 2);
        EXPECT_EQ(useky.fields().at(0).name, QStringLiteral("KOD"));
        EXPECT_EQ(useky.fields().at(1).name, QStringLiteral("POPIS"));
        EXPECT_EQ(useky.fields().at(1).size, 20);
        EXPECT_TRUE(useky.isEmpty());
        // With a row in it, the table differs from a newly made one: if the next opening created
        // it again, the row would be lost and the bytes would differ.
        okno->Mrizky().back()->PridejRadek();
    }
    // Read after the inner block has closed the editor, so the added row is already in the file.
    const QByteArray vytvorena = Obsah(Soubor("ORGUR3.DB"));
    (void)VytvorCiselnikSpravy(TCiselnikSpravy::OrgUr, celek);
    EXPECT_EQ(Obsah(Soubor("ORGUR3.DB")), vytvorena);
    // A PX file is the primary index of a Paradox table and exists beside a table that has a key.
    EXPECT_TRUE(QFile::exists(Soubor("ORGUR3.PX"))) << "keyed on KOD";
}

TEST_F(CiselnikySpravy, TheManagersListGetsItsNewerColumnsUnlessTheListsAreLocked)
{
    // The setting has to be in place before the editor opens, since the opening is what adds the
    // columns.
    NastaveniUkladani().ZablokovatZmenyVPHS = true;
    {
        const auto okno = Otevri(TCiselnikSpravy::OLH);
        EXPECT_FALSE(okno->Mrizky().front()->Tabulka().hasField(u"OLH_PRAV_TIT"));
        EXPECT_FALSE(okno->Mrizky().front()->model()->flags(okno->Mrizky().front()->model()->index(0, 1)) &
                     Qt::ItemIsEditable);
    }
    NastaveniUkladani().ZablokovatZmenyVPHS = false;
    const auto okno = Otevri(TCiselnikSpravy::OLH);
    const Table &olh = okno->Mrizky().front()->Tabulka();
    EXPECT_TRUE(olh.hasField(u"OLH_ID"));
    EXPECT_TRUE(olh.hasField(u"OLH_PRAV_TIT"));
    // The manager's name is still in column 1, so the added columns neither lost the row nor moved
    // its values.
    EXPECT_EQ(Sloupec(*okno->Mrizky().front(), 1), QStringList{QString::fromUtf8("Ing. Petr Dvořák")});
}

namespace {

// Runs the editors from the main window's own menu, to show that the window takes over what was
// changed in them.
class CiselnikyVOkne : public OknoNaVzorku
{
protected:
    CiselnikyVOkne() { OtevriAktivni(); }
    // Looks the action up by object name and fails the test when the menu has none of that name.
    // The assertion inside leaves just this helper, not the test that called it.
    void Spust(const char *polozka)
    {
        auto *menu = mOkno->Ovladac<QMenu>(QStringLiteral("PopupCisDEZ"));
        for (QAction *akce : menu->actions())
            if (akce->objectName() == QLatin1String(polozka)) {
                // Triggering a disabled action does nothing, so without this check the test would
                // go on as if the editor had opened.
                ASSERT_TRUE(akce->isEnabled()) << polozka;
                akce->trigger();
                return;
            }
        FAIL() << polozka;
    }
};

} // namespace

TEST_F(CiselnikyVOkne, AnOwnerAddedInTheEditorIsOfferedByTheOwnerComboAfterwards)
{
    auto *combo = mOkno->Ovladac<TComboBoxMuj>(QStringLiteral("CobMAJ_KOD"));
    ASSERT_NE(combo, nullptr);
    const int pred = combo->count();
    // The handler is set before Spust, because the editor opens and closes within that call.
    NaDialogu([](QDialog &dialog) {
        // A cast to a reference throws when another kind of dialog opens, so the wrong window
        // cannot pass unnoticed.
        auto &okno = dynamic_cast<TFEditorTabulek &>(dialog);
        TMrizkaEditoru &mrizka = *okno.Mrizky().front();
        mrizka.PridejRadek();
        const int radek = mrizka.currentIndex().row();
        EXPECT_TRUE(mrizka.model()->setData(mrizka.model()->index(radek, 3), QStringLiteral("Obec Nová Ves"),
                                            Qt::EditRole));
        okno.accept();
    });
    Spust("selnkmajetk1");
    // One item more and the new name among them: the combo was refilled after the editor closed,
    // without reopening the window.
    EXPECT_EQ(combo->count(), pred + 1);
    EXPECT_GE(combo->findText(QStringLiteral("Obec Nová Ves")), 0);
}

TEST_F(CiselnikyVOkne, AnOwnerNumberNotInTheListPositionsTheGridOnTheNextHigherOwner)
{
    TPorost *porost = Lhc().AktualniPorostKdyzJe();
    ASSERT_NE(porost, nullptr);
    {
        // The block closes this table before the editor opens the same list.
        const std::unique_ptr<Table> majetky = mOkno->LesniCelek()->DejOvr98().DB_ph98().openTable("MAJETKY.DB");
        majetky->append();
        // The owners are now 101, 102 and 200. The stand's 150 is not among them, and the next
        // higher number is 200 in the third row, index 2.
        majetky->setValue(u"MAJ_KOD", 200);
        majetky->post();
    }
    porost->SetPropertyAsString(QStringLiteral("MAJ_KOD"), QStringLiteral("150"));
    // The stand's owner has to be set by now: the starting row is chosen from the current stand
    // when the editor is made and shown.
    const auto okno = VytvorCiselnikSpravy(TCiselnikSpravy::Majetky, *mOkno->LesniCelek());
    okno->show();
    EXPECT_EQ(okno->Mrizky().front()->currentIndex().row(), 2);
    // The table's cursor stands on the owner as well, not just the grid's selection.
    EXPECT_EQ(okno->Mrizky().front()->Tabulka().asInteger(u"MAJ_KOD"), 200);
}
