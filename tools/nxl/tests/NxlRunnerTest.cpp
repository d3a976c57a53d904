// The runner on a copy of the sample unit: the walk over every compartment,
// restricted scripts from the data folder, and the failures it reports.

#include "tools/nxl/NxlRunner.h"

#include "forest/database/tests/KopieVzorku.h"
#include "platform/text/CodePage.h"
#include "platform/ui/ScopedInteraction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// Writes every compartment's name into the section ODD of the settings
/// file `%1`, which must exist.
const QString Zapisovac = QStringLiteral(R"(PROGRAM Zapis;
BEGIN
  odd: TELEMENT := WORLD.ObjectModel\TLesniCelek.LHC.AktualniOddeleni;
  WORLD.IniFileTool(FileName: '%1', Section: 'ODD', Ident: odd.Name, Value: 'ok');
END.)");

class NxlRunner : public ::testing::Test
{
protected:
    /// Writes the script as the interpreter reads script files.
    static QString Zapis(const QString &slozka, const QString &text)
    {
        const QString cesta = QDir(slozka).filePath(QStringLiteral("skript.nxl"));
        QFile file(cesta);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(platform::text::encode(platform::text::Cp1250, text));
        return cesta;
    }
    /// A settings file for the script to write into; empty.
    QString Vystup() const
    {
        const QString cesta = mSkripty.filePath(QStringLiteral("vystup.ini"));
        QFile file(cesta);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return cesta;
    }
    /// The runner's result, what it wrote to `err` kept in mChyby.
    int Spust(const QString &skript, const QString &slozka)
    {
        QTextStream err(&mChyby);
        return nxl::runScript(skript, slozka, err);
    }
    /// Every file of the sample copy with a hash of its bytes.
    QStringList Otisk() const
    {
        QStringList otisk;
        QDirIterator it(mVzorek.Sada(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cesta = it.next();
            QFile file(cesta);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            otisk << cesta + u' ' +
                         QString::fromLatin1(
                             QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        }
        otisk.sort();
        return otisk;
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TKopieVzorku mVzorek;
    QTemporaryDir mSkripty;
    QString mChyby;
};

TEST_F(NxlRunner, AScriptRunsOnEveryCompartmentAndTheUnitStaysAsItWas)
{
    const QString vystup = Vystup();
    const QStringList pred = Otisk();
    EXPECT_EQ(Spust(Zapis(mSkripty.path(), Zapisovac.arg(vystup)), mVzorek.Data()), 0) << mChyby.toStdString();
    EXPECT_EQ(mChyby, QString());
    QSettings zapsano(vystup, QSettings::IniFormat);
    zapsano.beginGroup(QStringLiteral("ODD"));
    EXPECT_EQ(zapsano.childKeys().size(), 5) << zapsano.childKeys().join(u',').toStdString();
    EXPECT_EQ(Otisk(), pred) << "the runner saves nothing and writes no settings";
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
}

TEST_F(NxlRunner, AScriptFromTheDataFolderRunsRestricted)
{
    const QString vystup = Vystup();
    EXPECT_EQ(Spust(Zapis(mVzorek.Data(), Zapisovac.arg(vystup)), mVzorek.Data()), 1);
    EXPECT_TRUE(mChyby.startsWith(u"nxl: ")) << mChyby.toStdString();
    EXPECT_TRUE(mChyby.contains(u"skript.nxl, řádek 3, sloupec")) << mChyby.toStdString();
    QFile file(vystup);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray()) << "nothing was written";
}

TEST_F(NxlRunner, FailuresAreNamedWithTheirPlaceAndEndInAFailure)
{
    struct Pripad
    {
        const char *skript;
        const char *chyba;  ///< what `err` holds
        const char *zprava; ///< the message the run showed
    };
    const Pripad pripady[] = {
        {"PROGRAM p BEGIN END.", "nxl: Očekávám ;\nskript.nxl, řádek 0, sloupec 11\n", ""},
        {"PROGRAM p;\nBEGIN\n  a: FLOAT := 1 / 0;\nEND.", "nxl: Dělení nulou\nskript.nxl, řádek 2, sloupec 3\n", ""},
        {"PROGRAM p;\nBEGIN a: INTEGER;\n  IF ACTIVEELEMENT.Flag THEN a := 1;\nEND.", "", "Špatné jméno property\nskript.nxl, řádek 2, sloupec 3"},
    };
    for (const Pripad &pripad : pripady) {
        mChyby.clear();
        const int pred = mUi->count(Kind::Message);
        EXPECT_EQ(Spust(Zapis(mSkripty.path(), QString::fromUtf8(pripad.skript)), mVzorek.Data()), 1) << pripad.skript;
        EXPECT_EQ(mChyby, QString::fromUtf8(pripad.chyba)) << pripad.skript;
        const QStringList zpravy = mUi->texts({Kind::Message}).mid(pred);
        EXPECT_EQ(zpravy, *pripad.zprava ? QStringList{QString::fromUtf8(pripad.zprava)} : QStringList())
            << pripad.skript;
    }
}

TEST_F(NxlRunner, AMissingScriptOrAFolderWithoutAUnitIsNamed)
{
    const QString skript = Zapis(mSkripty.path(), QStringLiteral("PROGRAM p; BEGIN END."));
    EXPECT_EQ(Spust(mSkripty.filePath(QStringLiteral("chybi.nxl")), mVzorek.Data()), 1);
    EXPECT_TRUE(mChyby.startsWith(u"nxl: Soubor ")) << mChyby.toStdString();
    mChyby.clear();
    QTemporaryDir prazdna;
    EXPECT_EQ(Spust(skript, prazdna.path()), 1);
    EXPECT_EQ(mChyby, QStringLiteral("nxl: V adresáři \"%1\" nejsou data LHP\n").arg(prazdna.path()));
}

TEST(NxlRunnerPlace, AScriptLiesInAFolderOnlyBelowIt)
{
    QTemporaryDir koren;
    QDir(koren.path()).mkpath(QStringLiteral("data/sub"));
    QDir(koren.path()).mkpath(QStringLiteral("data2"));
    for (const char *soubor : {"data/sub/a.nxl", "data2/b.nxl", "c.nxl"}) {
        QFile file(koren.filePath(QString::fromLatin1(soubor)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString data = koren.filePath(QStringLiteral("data"));
    EXPECT_TRUE(nxl::liesIn(koren.filePath(QStringLiteral("data/sub/a.nxl")), data));
    EXPECT_TRUE(nxl::liesIn(koren.filePath(QStringLiteral("data/../data/sub/a.nxl")), data + u'/'));
    EXPECT_FALSE(nxl::liesIn(koren.filePath(QStringLiteral("data2/b.nxl")), data)) << "a sibling with the same start";
    EXPECT_FALSE(nxl::liesIn(koren.filePath(QStringLiteral("c.nxl")), data));
    EXPECT_FALSE(nxl::liesIn(koren.filePath(QStringLiteral("c.nxl")), QString()));
}

} // namespace
