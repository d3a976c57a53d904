/*
 * Drives the unit list, the code-entry dialog and the selection windows through their real
 * widgets, found by object name, and checks what they show and which unit they hand on. The
 * fixture writes two units into a temporary SQLite file, builds a form over it and shows the list
 * window above that form. Logins and messages pass through a scripted interaction, so a login has
 * to be queued before the step that asks for it. Tests that need a unit from the user plant a
 * callback or a timer, because nobody is there to answer a modal window.
 */
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/ui/lhp/UDtbVybOkno.h"
#include "forest/ui/okna/TFVybLHCID.h"
#include "forest/ui/okna/UDtb_LesOkno.h"

#include "platform/ui/ScopedInteraction.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The window "Seznam LHC" offscreen over an IDC database in SQLite.

namespace {

// Members are destroyed in reverse order: the window goes before the form it refers to, both go
// before the folder with the database file, and the scripted interaction goes last.
class SeznamLHCOkno : public ::testing::Test
{
protected:
    SeznamLHCOkno()
    {
        const QString soubor = QDir(mSlozka.path()).filePath(QStringLiteral("orac.sqlite"));
        VytvorDatabaziIDC(soubor);
        VlozJednotkuIDC(soubor, 1234, 1, QStringLiteral("Prvni"), 1);
        VlozJednotkuIDC(soubor, 123456, 0, QStringLiteral("Druhy"), 1, QStringLiteral("a'b"));
        // SQL writes an apostrophe inside a literal twice, so the condition matches the group
        // stored as a'b and its text becomes it's.
        ProvedVDatabaziIDC(soubor, QStringLiteral("UPDATE POROST_SKUP SET PSK_TEXT = 'it''s' WHERE PSK = 'a''b'"));
        mNastaveni.Orac = {QStringLiteral("QSQLITE"), {}, -1, soubor, {}, QStringLiteral("LHP")};
        // Both settings name the same file, so a unit looked up through either one is found among
        // the same two.
        mNastaveni.Nova = mNastaveni.Orac;
        mForm = std::make_unique<TDtbLesIDC>(mNastaveni);
        mOkno = std::make_unique<TFU_DTB_LESOkno>(*mForm);
        // Queued before the window is shown, so the answer is there when the connection asks for
        // it.
        mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QStringLiteral("heslo")});
        mOkno->show();
    }

    [[nodiscard]] QPushButton *Tlacitko(const char *Jmeno) const
    {
        return mOkno->findChild<QPushButton *>(QString::fromLatin1(Jmeno));
    }

    /// The windows "Výběry" the list opened.
    [[nodiscard]] QList<TFDtbVyb *> OknaVyberu() const
    {
        // Only direct children of the list window count, not windows nested deeper. The cast gives
        // null for a widget that has the name but another class, which is why callers check the
        // element before using it.
        QList<TFDtbVyb *> okna;
        for (QWidget *okno : mOkno->findChildren<QWidget *>(QStringLiteral("FDtbVyb"), Qt::FindDirectChildrenOnly))
            okna.append(dynamic_cast<TFDtbVyb *>(okno));
        return okna;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TNastaveniIDC mNastaveni;
    std::unique_ptr<TDtbLesIDC> mForm;
    std::unique_ptr<TFU_DTB_LESOkno> mOkno;
};

} // namespace

TEST_F(SeznamLHCOkno, ShowsTheUnitsAndTheSixCommandsOfTheWindow)
{
    EXPECT_EQ(mOkno->windowTitle(), QStringLiteral("Seznam LHC"));
    QStringList popisy;
    // Hidden buttons are skipped, because the window also holds Button1, which exists but must not
    // be offered.
    for (const QPushButton *tlacitko : mOkno->findChildren<QPushButton *>())
        if (tlacitko->isVisible())
            popisy.append(tlacitko->text());
    EXPECT_EQ(popisy, (QStringList{"Zobraz jen LHC", "Zrus LHC", "Kopíruj LHC", "Přečísluj  LHC ", "VybČárka",
                                   "LHC výběry"}));
    EXPECT_FALSE(Tlacitko("Button1")->isVisible());
    EXPECT_EQ(mOkno->findChild<QTableView *>(QStringLiteral("GU_LHC"))->model()->rowCount(), 2);
}

TEST_F(SeznamLHCOkno, ChoosingARowMakesItTheCurrentUnit)
{
    auto *seznam = mOkno->findChild<QTableView *>(QStringLiteral("GU_LHC"));
    // Row 1 goes first and row 0 second, so the current unit has to change on the second step as
    // well and cannot pass by having been set at the start.
    seznam->selectRow(1);
    EXPECT_EQ(mForm->AktualniLHC(), (TKlicLHC_IDC{123456, 0}));
    seznam->selectRow(0);
    EXPECT_EQ(mForm->AktualniLHC(), (TKlicLHC_IDC{1234, 1}));
}

TEST_F(SeznamLHCOkno, CommandsAreDisabledWhileOneRuns)
{
    // Starts as true, so the check below also fails when the callback never runs.
    bool povoleno = true;
    // Stands in for the entry dialog while the command of Button3 is under way. Qt ignores click()
    // on a disabled button, so the inner click must leave no question behind, and the empty result
    // makes the outer command end without a unit.
    mOkno->NastavZadaniLHC([&](const TKlicLHC_IDC &) {
        povoleno = Tlacitko("Button5")->isEnabled();
        Tlacitko("Button5")->click(); // would ask to delete if it started
        return std::nullopt;
    });
    Tlacitko("Button3")->click();
    EXPECT_FALSE(povoleno);
    EXPECT_TRUE(Tlacitko("Button5")->isEnabled());
    EXPECT_EQ(mUi->count(platform::ui::ScriptedInteraction::Kind::Repeated), 0);
}

TEST_F(SeznamLHCOkno, TheApostropheListTogglesWithTheUnitList)
{
    auto *seznam = mOkno->findChild<QTableView *>(QStringLiteral("GU_LHC"));
    auto *radky = mOkno->findChild<QPlainTextEdit *>(QStringLiteral("RichEdit1"));
    // One line for the one group whose code has an apostrophe, with that apostrophe doubled as SQL
    // needs it. Unit 1234 has no such code and must not appear.
    const QString ocekavane = QStringLiteral("or( LHC_KOD=123456 and ODD=1 and DIL='A' and POR='1' and PSK='a''b' )");
    // The second round shows that the text is built anew: lines added to the old ones would give
    // the expected line twice.
    for (int kolo = 0; kolo < 2; ++kolo) {
        Tlacitko("Button4")->click();
        EXPECT_TRUE(radky->isVisible());
        EXPECT_FALSE(seznam->isVisible());
        EXPECT_EQ(radky->toPlainText(), ocekavane);
        Tlacitko("Button4")->click();
        EXPECT_FALSE(radky->isVisible());
        EXPECT_TRUE(seznam->isVisible());
    }
}

TEST_F(SeznamLHCOkno, TheUnitPickedInTheModalWindowIsTheUnitOfTheSource)
{
    // This form is separate from the one in the fixture and makes its own connection, hence the
    // second login.
    TDtbLesIDC form(mNastaveni, UkazSeznamLHC);
    mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QStringLiteral("heslo")});
    // VyberLHC blocks in the event loop of the modal window, so the choice has to be scheduled
    // beforehand. The timer fires inside that loop, picks row 1 and accepts, which lets the call
    // below return.
    QTimer::singleShot(0, [] {
        auto *okno = dynamic_cast<TFU_DTB_LESOkno *>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        okno->findChild<QTableView *>(QStringLiteral("GU_LHC"))->selectRow(1);
        okno->accept();
    });
    EXPECT_EQ(form.VyberLHC(), (TKlicLHC_IDC{123456, 0}));
}

TEST(ZadejLHC, TakesTheCodeAndVariantOnlyAsWholeNumbers)
{
    struct Pripad
    {
        QString Kod;
        QString Varianta;
        std::optional<TKlicLHC_IDC> Zadano;
        QString Zprava;
    };
    // Blanks around a number are accepted, so " 2 " gives 2, while a letter inside it or an empty
    // field is refused with a message naming the field and quoting the text.
    for (const Pripad &pripad :
         {Pripad{"1234", " 2 ", TKlicLHC_IDC{1234, 2}, {}},
          Pripad{"12a4", "2", std::nullopt, "LHC_KOD musí být celé číslo, zadáno je „12a4“."},
          Pripad{"1234", "", std::nullopt, "LHC_KOD_ID musí být celé číslo, zadáno je „“."}}) {
        // A new interaction for each case keeps the message at index 0 from belonging to an
        // earlier one. Where no message was shown, value(0) gives an empty string, which equals
        // the empty Zprava.
        const platform::ui::ScopedInteraction ui;
        // The starting unit 1-0 differs from every expected result, so a dialog that ignored the
        // typed text would be noticed.
        TFVybLHCID dialog(TKlicLHC_IDC{1, 0});
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zadej LHC"));
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("ELHC_KOD"))->setText(pripad.Kod);
        dialog.findChild<QLineEdit *>(QStringLiteral("ELHC_KOD_ID"))->setText(pripad.Varianta);
        dialog.findChild<QPushButton *>(QStringLiteral("ButOK"))->click();
        EXPECT_EQ(dialog.Zadano(), pripad.Zadano) << pripad.Kod.toStdString();
        EXPECT_EQ(dialog.isVisible(), !pripad.Zadano) << "a wrong value is corrected in the open dialog";
        EXPECT_EQ(ui->texts({platform::ui::ScriptedInteraction::Kind::Message}).value(0), pripad.Zprava);
    }
}

TEST_F(SeznamLHCOkno, TheSelectionsOfAUnitOpenInAWindowOfTheirOwnOnlyOnce)
{
    ASSERT_TRUE(Tlacitko("ButLHCVybery")->isEnabled());
    mOkno->findChild<QTableView *>(QStringLiteral("GU_LHC"))->selectRow(0);
    Tlacitko("ButLHCVybery")->click();
    ASSERT_EQ(OknaVyberu().size(), 1);
    TFDtbVyb *vybery = OknaVyberu().first();
    ASSERT_NE(vybery, nullptr);
    EXPECT_EQ(vybery->windowTitle(), QStringLiteral("Výběry 1234-1 Prvni"));
    EXPECT_EQ(vybery->findChild<QTableView *>(QStringLiteral("DBVyber"))->model()->rowCount(), 1);
    EXPECT_EQ(mUi->count(platform::ui::ScriptedInteraction::Kind::Login), 1); // the list's login serves

    // A second window of the unit cannot have its connection.
    Tlacitko("ButLHCVybery")->click();
    EXPECT_EQ(OknaVyberu().size(), 1);
    EXPECT_EQ(mUi->texts({platform::ui::ScriptedInteraction::Kind::Message}),
              QStringList{"Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC."});

    // Only looked at: closing commits without a question, and the unit opens again.
    vybery->close();
    // Deferred deletion needs an event loop and none runs here, so the pending deletions are
    // delivered by hand. Without this the closed window could still be found as a child of the
    // list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(OknaVyberu().isEmpty());
    Tlacitko("ButLHCVybery")->click();
    EXPECT_EQ(OknaVyberu().size(), 1);
}

TEST_F(SeznamLHCOkno, TheCheckWindowShowsTheDestinationWithoutTheCommandsThatChangeIt)
{
    Tlacitko("ButLHCVybery")->click();
    ASSERT_EQ(OknaVyberu().size(), 1);
    TFDtbVyb *vybery = OknaVyberu().first();
    ASSERT_NE(vybery, nullptr);
    // Replaces the entry dialog of the selection window, so that the destination button gets unit
    // 123456-0 at once.
    vybery->NastavZadaniLHC([](const TKlicLHC_IDC &) { return TKlicLHC_IDC{123456, 0}; });
    vybery->findChild<QPushButton *>(QStringLiteral("ButDestinLHC"))->click();
    TFDtbVyb *kontrola = vybery->KontrolniOkno();
    ASSERT_NE(kontrola, nullptr);
    EXPECT_EQ(kontrola->windowTitle(), QStringLiteral("Kontrola 123456-0 Druhy"));
    EXPECT_EQ(vybery->findChild<QLabel *>(QStringLiteral("LLHC_NAZcopy"))->text(), QStringLiteral("Druhy"));
    QStringList viditelna;
    for (const QPushButton *tlacitko : kontrola->findChildren<QPushButton *>())
        if (tlacitko->isVisible())
            viditelna.append(tlacitko->objectName());
    // The comparison covers order as well as names, so it also depends on the order in which the
    // buttons were created as children.
    EXPECT_EQ(viditelna, (QStringList{"ButODD", "ButPOR", "ButPSK", "Button1", "Button2"}));
    EXPECT_EQ(kontrola->findChild<QTableView *>(QStringLiteral("DBVyber"))->model()->rowCount(), 1);
}
