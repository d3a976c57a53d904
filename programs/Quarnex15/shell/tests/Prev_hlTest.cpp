// The conversion window headless: its caption and version, its buttons (the
// shown ones in the table's order, the hidden ones hidden, none disabled) and
// a run through a button, with its texts in the status line and every button
// disabled meanwhile; the hidden buttons' runs.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/shell/Prev_hlOkno.h"
#include "programs/Quarnex15/shell/TlacitkaPrevodu.h"

#include "forest/database/tests/DatabazeIDC.h"
#include "forest/model/lesodd/E_LesOdd.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

class Prev_hlTest : public ::testing::Test
{
protected:
    // The name must be that of an existing child: findChild gives null for an unknown one and the
    // result is dereferenced unchecked.
    QPushButton &Tlacitko(const char *Jmeno) { return *mOkno.findChild<QPushButton *>(QString::fromLatin1(Jmeno)); }
    [[nodiscard]] QString Edit1() const { return mOkno.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(); }

    // Declared before the window, so the set is built first and destroyed last, and outlives the
    // window that works on its files and scripted answers.
    TSadaPrevodu mSada;
    TFPrev_hl mOkno;
};

TEST_F(Prev_hlTest, TheCaptionAndTheVersionFollowTheFileVersion)
{
    struct TPripad
    {
        const char *Verze;
        const char *Titulek;
    };
    // The same window gets both versions in turn, so the second FormShow must also replace what
    // the first one left. The leading number makes the year: 15 gives 2015, 9 gives 2009.
    for (const TPripad &p : {TPripad{"15.0.1.0", "Quarnex 2015"}, TPripad{"9.0.13.0", "Quarnex 2009"}}) {
        mOkno.FormShow(QString::fromLatin1(p.Verze));
        EXPECT_EQ(mOkno.windowTitle().toStdString(), p.Titulek);
        EXPECT_EQ(mOkno.findChild<QLabel *>(QStringLiteral("LFileVersion"))->text(),
                  QStringLiteral("Verze:") + QString::fromLatin1(p.Verze));
    }
    // This version belongs to no named release, so the description falls back to the text for an
    // unnamed working one.
    mOkno.FormShow(QStringLiteral("1.2.3.4"));
    EXPECT_EQ(mOkno.findChild<QLabel *>(QStringLiteral("LPopisVerze"))->text(),
              QStringLiteral("pracovni nepojmenovaná"));
}

TEST_F(Prev_hlTest, TheShownButtonsComeInTheTablesOrderWithTheirCaptionsAsTheyStand)
{
    mOkno.FormShow(QStringLiteral("15.0.1.0"));
    // A child widget counts as visible only once its window is shown; without this call the list
    // below would stay empty.
    mOkno.show();
    QList<QPushButton *> videt;
    for (QPushButton *t : mOkno.findChildren<QPushButton *>())
        if (t->isVisible())
            videt.append(t);
    // Column by column, top to bottom.
    std::sort(videt.begin(), videt.end(), [](const QPushButton *a, const QPushButton *b) {
        // Pairs compare x first and y only on a tie, so a button at (10, 200) comes before one at
        // (150, 5). This needs the buttons of a column to share exactly the same x.
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    QStringList popisky;
    for (const QPushButton *t : videt)
        popisky.append(t->text());
    // The expected list comes from the table the window is built on, so it proves order and
    // selection only. The count and the literal first and last captions below also catch a change
    // of the table itself.
    QStringList ocekavane;
    for (const TTlacitkoPrevodu &t : TlacitkaPrevodu())
        if (t.Viditelne)
            ocekavane.append(QString::fromUtf8(t.Popisek));
    EXPECT_EQ(popisky, ocekavane);
    EXPECT_EQ(popisky.size(), 43);
    EXPECT_EQ(popisky.front(), QStringLiteral("Z zorvanu 97 do IS HÚL 97"));
    // The trailing space here and the double space in the caption below are part of the texts and
    // must not be tidied.
    EXPECT_EQ(popisky.back(), QStringLiteral("Přesunutí starých skupin do nového rozdělení "));
    EXPECT_TRUE(popisky.contains(QStringLiteral("Načtení  textu popisu porostů ze souborů TLH")));
    for (const char *skryte : {"Button2", "ButZobrMAVEX", "ButSmazVse", "ButKont", "Button5", "Button8",
                               "ButIsDoIIdcZir", "ButDoplnProbir", "ButDopMZD", "Button14", "ButFreeDrev",
                               "ButFreePor"})
        EXPECT_FALSE(Tlacitko(skryte).isVisible()) << skryte;
    // Every button has its routine: none is disabled.
    for (const TTlacitkoPrevodu &t : TlacitkaPrevodu())
        EXPECT_TRUE(Tlacitko(t.Jmeno).isEnabled()) << t.Jmeno;
}

TEST_F(Prev_hlTest, ARunShowsItsTextsInTheStatusLineWithEveryButtonDisabledAndEndsWithItsResult)
{
    mOkno.FormShow(QStringLiteral("15.0.1.0"));
    QStringList texty;
    // Gathered inside the run and judged after it, since the buttons are enabled again by the time
    // click() returns.
    bool nektereZapnute = false;
    mOkno.Ovladac().SetZobrazeni([&](const QString &text) {
        texty.append(text);
        // Only the progress texts of the run are sampled; the closing text is left out, so the
        // check does not depend on when exactly the buttons come back.
        if (text.startsWith(QStringLiteral("Z zorvanu")))
            for (QPushButton *t : mOkno.findChildren<QPushButton *>())
                nektereZapnute = nektereZapnute || t->isEnabled();
    });
    // Answers are queued before the click, because click() returns only after the whole run and
    // takes them from the queue on its way.
    mSada.mUi->pushFileName(mSada.Data97());
    Tlacitko("ButZ98do97").click();
    EXPECT_EQ(mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    // Fatal on purpose: back() on the next line needs at least one text.
    ASSERT_FALSE(texty.isEmpty());
    EXPECT_EQ(texty.back(), QStringLiteral("Operace provedena"));
    EXPECT_TRUE(texty.contains(QStringLiteral("Z zorvanu 98 načteno oddělení 1"))) << texty.join(u'\n').toStdString();
    EXPECT_FALSE(nektereZapnute);
    EXPECT_TRUE(Tlacitko("ButZ98do97").isEnabled());
}

TEST_F(Prev_hlTest, TheHiddenManagementSetRunConvertsIntoAnotherFolderAndSaysSo)
{
    mOkno.FormShow(QStringLiteral("15.0.1.0"));
    // The path of the source folder is its parent, so the target lies beside the source; the PATH
    // entry set below ends in the same folder name.
    const QString cil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
    ASSERT_TRUE(QDir().mkpath(cil));
    // The target starts as a full copy of the source, which is why the run finds compartments
    // there and asks about emptying them. QFile::copy does not overwrite, so a file already in the
    // target fails the test.
    for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(cil).filePath(soubor)));
    mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's compartments
    Tlacitko("Button14").click();
    EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());
    EXPECT_EQ(Edit1(), QStringLiteral("Z zorvanu98 do zorvanu98 ukončeno."));
    EXPECT_EQ(Oddeleni98(cil).size(), 5u);
}

TEST_F(Prev_hlTest, TheHiddenIdcButtonsShowTheUnitListAndEmptyTheDatabaseOnlyWhenConfirmed)
{
    mOkno.FormShow(QStringLiteral("15.0.1.0"));
    const QString idc = mSada.DatabazeIDC();
    // The unit's numbers 1234 and 1 are the ones the row counts below ask for.
    VlozJednotkuIDC(idc, 1234, 1, QStringLiteral("Prvni"), 2);
    const platform::ui::Login login{QStringLiteral("LHP"), QStringLiteral("heslo")};

    // The list window is closed as soon as it is shown, whatever ran before it.
    QString ukazane;
    // The click blocks in the modal window's own event loop, so only a timer can reach that
    // window. It repeats because the time at which the window appears is unknown; ticks before
    // that find no modal dialog and do nothing.
    QTimer zavri;
    QObject::connect(&zavri, &QTimer::timeout, [&] {
        if (auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // The title is read before the dialog is rejected, while the window surely still
            // exists.
            ukazane = okno->windowTitle();
            okno->reject();
        }
    });
    zavri.start(10);
    mSada.mUi->pushLogin(login);
    Tlacitko("ButZobrMAVEX").click();
    // Stopped at once, so that it cannot close a dialog of the later runs.
    zavri.stop();
    EXPECT_EQ(ukazane, QStringLiteral("Seznam LHC"));

    // Only the answer is queued for the refused run; the confirmed one below needs a login as
    // well.
    mSada.mUi->pushAnswer(platform::ui::Answer::No);
    Tlacitko("ButSmazVse").click();
    EXPECT_EQ(Edit1(), QStringLiteral("Operace nebyla provedena."));
    // Shows that the rows were there after the refusal, so the zero counted later comes from the
    // confirmed run.
    EXPECT_GT(RadkuJednotky(idc, QStringLiteral("POROST"), 1234, 1), 0);

    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    mSada.mUi->pushLogin(login);
    Tlacitko("ButSmazVse").click();
    EXPECT_EQ(Edit1(), QStringLiteral("Operace provedena"));
    EXPECT_EQ(RadkuJednotky(idc, QStringLiteral("POROST"), 1234, 1), 0);
    EXPECT_EQ(RadkuJednotky(idc, QStringLiteral("LHC"), 1234, 1), 1) << "the unit list is kept";
}

TEST_F(Prev_hlTest, AButtonThatNothingIsBoundToDoesNothingAndACancelledRunSaysSo)
{
    mOkno.FormShow(QStringLiteral("15.0.1.0"));
    Tlacitko("BuNovRozd").click();
    EXPECT_EQ(Edit1(), QString());
    EXPECT_TRUE(mSada.mUi->records().isEmpty());
    // An empty file name stands for a file dialog the user cancelled.
    mSada.mUi->pushFileName({});
    Tlacitko("ButZ98do97").click();
    EXPECT_EQ(Edit1(), QStringLiteral("Operace nebyla provedena."));
}

} // namespace
