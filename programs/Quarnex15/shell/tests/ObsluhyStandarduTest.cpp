// The window's buttons of the data-standard imports and of the comparison:
// an import through the folder question with its result text, a folder
// that does not exist, and a comparison whose settings were left with
// "Nic neprováděj a ukonči ".

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/shell/Prev_hlOkno.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/SeznamExportu.h"
#include "platform/text/Places.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

class ObsluhyStandardu : public ::testing::Test
{
protected:
    ObsluhyStandardu()
    {
        // Rozdily.DB and Porovnavat.ini go to the per-user data folder: a folder of the test's own.
        qputenv("XDG_DATA_HOME", mUzivatel.path().toLocal8Bit());
        ZapisSeznamExportu(QDir(QFileInfo(mSada.Data()).path()).filePath(QStringLiteral("DEZ")));
        mOkno.FormShow(QStringLiteral("15.0.1.0"));
    }
    void Stiskni(const char *Jmeno) { mOkno.findChild<QPushButton *>(QString::fromLatin1(Jmeno))->click(); }
    [[nodiscard]] QString Edit1() const { return mOkno.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(); }

    ~ObsluhyStandardu() override { qunsetenv("XDG_DATA_HOME"); }

    QTemporaryDir mUzivatel;
    TSadaPrevodu mSada;
    TFPrev_hl mOkno;
};

TEST_F(ObsluhyStandardu, TheImportAsksForTheFolderAndEndsWithItsText)
{
    {
        TLesniCelek celek;
        celek.SetAdrStandardIniFile(PolozkyExportuVzorku());
        ASSERT_TRUE(celek.ExportDoStandardu2000());
    }
    mSada.mUi->pushFileName(QDir(mSada.Data()).filePath(QStringLiteral("ISHUL")));
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target
    Stiskni("ButImp2000");
    EXPECT_EQ(S(mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error})), S({}));
    EXPECT_EQ(Edit1(), u"Import ze standardu 2000 proveden.");
    EXPECT_EQ(Oddeleni98(mSada.Data()).size(), 5u);

    // The folder question cancelled: not done, nothing more to tell.
    const qsizetype zprav = mSada.mUi->texts({Kind::Message}).size();
    mSada.mUi->pushFileName({});
    Stiskni("ButISdo98");
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}).size(), zprav);
    EXPECT_EQ(Edit1(), u"Operace nebyla provedena.");
}

TEST_F(ObsluhyStandardu, TheComparisonLeftInItsSettingsEndsEarly)
{
    QTimer::singleShot(0, [] {
        for (QWidget *okno : QApplication::topLevelWidgets())
            if (okno->objectName() == u"FPorovnOdd")
                okno->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    Stiskni("ButSrovDat");
    EXPECT_EQ(Edit1(), u"Kontrola rozdílů předčasně ukončena");
    // The table was made anew and the boxes kept, in the user's data folder.
    const QStringList soubory = QDir(platform::text::Places::forApplication().workFolder()).entryList(QDir::Files);
    EXPECT_TRUE(soubory.contains(u"Rozdily.DB")) << S(soubory);
    EXPECT_TRUE(soubory.contains(u"Porovnavat.ini")) << S(soubory);
    EXPECT_TRUE(platform::text::Places::forApplication().workFolder().startsWith(mUzivatel.path()));
}

} // namespace
