// The window's exports to the data standard: the item lists of the
// program's folder, the result texts, the unit replaced after the run and
// the bark switch of the 2000 set put back.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/shell/Prev_hlOkno.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/tests/SeznamExportu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {


// A window over a data set and a program folder of the test's own. The item list, copied as
// zorvan.ini, and the export list in DEZ, beside the data folder, are in place before FormShow
// runs.
class ExportyOkna : public ::testing::Test
{
protected:
    ExportyOkna()
    {
        mOkno.Ovladac().SetSlozkaProgramu(mProgram.path());
        QFile::copy(PolozkyExportuVzorku(), mProgram.filePath(QStringLiteral("zorvan.ini")));
        ZapisSeznamExportu(QDir(QFileInfo(mSada.Data()).path()).filePath(QStringLiteral("DEZ")));
        mOkno.FormShow(QStringLiteral("15.0.1.0"));
    }
    // Marks the present unit with a map folder and then clicks. CelekNahrazen takes an empty map
    // folder as the sign that another unit stands in its place, so it means something only after
    // this call.
    void Stiskni(const char *Jmeno)
    {
        // Something the unit holds only until it is replaced.
        mOkno.Ovladac().Celek().SetAdresarMapy(QStringLiteral("znacka"));
        mOkno.findChild<QPushButton *>(QString::fromLatin1(Jmeno))->click();
    }
    [[nodiscard]] QString Edit1() const { return mOkno.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(); }
    [[nodiscard]] bool CelekNahrazen() { return mOkno.Ovladac().Celek().AdresarMapy().isEmpty(); }
    [[nodiscard]] QString Vystup(const char *Slozka) const
    {
        return QDir(QDir(mSada.Data()).filePath(QString::fromLatin1(Slozka))).filePath(QStringLiteral("KATALOG.FST"));
    }

    // The order matters: the window is built last and destroyed first, while both folders still
    // exist.
    TSadaPrevodu mSada;
    QTemporaryDir mProgram;
    TFPrev_hl mOkno;
};

TEST_F(ExportyOkna, EachSetIsWrittenWithItsTextAndTheUnitIsReplaced)
{
    struct TPripad
    {
        const char *Tlacitko;
        const char *Vysledek;
    };
    for (const TPripad &p : {TPripad{"ButExp98", "Standard 98 exportován"},
                             TPripad{"ButExp2000", "Standard 2000 exportován"}}) {
        SCOPED_TRACE(p.Tlacitko);
        // Both sets write to ISHUL, so the folder is removed before each run; otherwise the
        // KATALOG.FST of the first round would satisfy the check in the second.
        QDir(QDir(mSada.Data()).filePath(QStringLiteral("ISHUL"))).removeRecursively();
        Stiskni(p.Tlacitko);
        EXPECT_EQ(mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
        EXPECT_EQ(Edit1().toStdString(), p.Vysledek);
        EXPECT_TRUE(QFile::exists(Vystup("ISHUL")));
        EXPECT_TRUE(CelekNahrazen());
        EXPECT_FALSE(PrepinaceModelu().ZasobyBezKury);
    }
}

TEST_F(ExportyOkna, TheStateForestEditionNeedsItsSettingsFileInTheProgramFolder)
{
    Stiskni("Button8");
    const QString zir = QDir(mProgram.path()).filePath(QStringLiteral("ZIR.INI"));
    const QString chybi = QStringLiteral("Standard 98 pro DAZ nelze exportovat. Chybí soubor \"%1\"").arg(zir);
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}), QStringList{chybi});
    EXPECT_EQ(Edit1(), chybi);
    // The refused export must leave no catalogue behind, yet the unit is replaced all the same.
    EXPECT_FALSE(QFile::exists(Vystup("ISHULLCR")));
    EXPECT_TRUE(CelekNahrazen());

    QFile::copy(PolozkyExportuVzorku(), zir);
    Stiskni("Button8");
    // The texts add up over the whole test, so finding just the earlier message shows that the
    // second run told nothing new.
    EXPECT_EQ(mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList{chybi});
    EXPECT_EQ(Edit1(), QStringLiteral("Standard 98 pro DAZ exportován"));
    EXPECT_TRUE(QFile::exists(Vystup("ISHULLCR")));
}

} // namespace
