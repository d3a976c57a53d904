// The export of the sample unit to the data-standard files: the files of
// each set byte for byte, the headers against their lines, the round trip
// through the readers of the files, and the exports that must not succeed.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/tests/PopisyOddeleni.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/database/tests/SlozkyOvr97.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/standard/SouborStandardu.h"
#include "forest/unit/tests/SeznamExportu.h"
#include "forest/unit/tests/StareTabulkyVzorku.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Exports the sample unit to files and judges the result from the bytes in the output folder. The
// fixture points a unit at a copy of the sample, writes the export list under the unit's own name
// and sets the item lists; a test then runs an export member and reads the ISHUL folder back.
// PorovnejSeZlatymi instead builds its own unit for each set and clears ISHUL first, since an
// export leaves files of earlier runs in place. The later tests use that same folder to check
// repeated runs, a changed settings file and exports that stop halfway.
const QString Polozky = PolozkyExportuVzorku();
// Has a subfolder for each set, named by Sada::Slozka.
const QString Zlate = QStringLiteral(SUITE_SOURCE_DIR "/testdata/standardexport");

// Opened without the text flag, so the CR before each line end stays in the result and takes part
// in the comparisons. A file that cannot be opened is recorded as a failure and gives an empty
// array.
QByteArray Obsah(const QString &Cesta)
{
    QFile soubor(Cesta);
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly)) << Cesta.toStdString();
    return soubor.readAll();
}

/// The four exports, each with the folder of its expected files.
struct Sada
{
    // A member pointer, so that one comparison can run whichever export it is handed on a unit of
    // its own.
    bool (TLesniCelek::*Export)();
    const char *Slozka;
};

/// Exports the unit of the folder `Data` with the item lists of the
/// fixture and compares its files with the expected ones byte for byte.
void PorovnejSeZlatymi(const QString &Data, const Sada &Sada)
{
    SCOPED_TRACE(Sada.Slozka);
    TLesniCelek celek;
    celek.UrciZdroj(false, Data, false, false);
    celek.SetAdrStandardIniFile(Polozky);
    QDir ishul(QDir(Data).filePath(QStringLiteral("ISHUL")));
    // Files of a set exported earlier would otherwise stay and turn up in the listing below as
    // unexpected ones.
    ishul.removeRecursively();
    // Returns from this helper only; the caller still goes on to its next set.
    ASSERT_TRUE((celek.*Sada.Export)());
    const QDir zlate(QDir(Zlate).filePath(QString::fromLatin1(Sada.Slozka)));
    const QStringList soubory = ishul.entryList(QDir::Files, QDir::Name);
    // Both listings are sorted by name, so a missing or surplus file shows here even when the
    // contents of the others agree.
    EXPECT_EQ(soubory, zlate.entryList(QDir::Files, QDir::Name));
    for (const QString &soubor : soubory) {
        // Held as a copy, because the catalogue's date is replaced by the word DATUM, which the
        // expected file holds in its place.
        QByteArray obsah = Obsah(ishul.filePath(soubor));
        // The file dates are today's.
        if (soubor == u"KATALOG.FST")
            obsah.replace(QDate::currentDate().toString(QStringLiteral("d.M.yyyy")).toLatin1(), "DATUM");
        EXPECT_EQ(obsah, Obsah(zlate.filePath(soubor))) << soubor.toStdString();
    }
}

class ExportStandardu : public ::testing::Test
{
protected:
    ExportStandardu()
    {
        RegisterLesOddClasses();
        mCelek.UrciZdroj(false, mKopie.Data(), false, false);
        mCelek.PripojZdroj();
        // The list is stored under a name the unit itself gives, so this follows the lines that
        // determine and connect the source.
        ZapisSeznamExportu(mCelek.DEZNazev());
        mCelek.SetAdrStandardIniFile(Polozky);
    }

    // Builds a new QDir at each call. A QDir caches its listing, and the tests look at the folder
    // again after an export has changed it.
    [[nodiscard]] QDir Ishul() const { return QDir(QDir(mKopie.Data()).filePath(QStringLiteral("ISHUL"))); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    // Declared before mCelek, so the copied folder outlives the unit that works on it.
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
};

TEST_F(ExportStandardu, TheStandDatabaseGivesTheFilesOfEachSetByteForByte)
{
    for (const Sada &sada : {Sada{&TLesniCelek::ExportDoStandardu98, "98"}, Sada{&TLesniCelek::ExportDoStandardu2000, "2000"}})
        PorovnejSeZlatymi(mKopie.Data(), sada);
}

TEST_F(ExportStandardu, TheOlderTablesGiveTheFilesOfEachSetByteForByte)
{
    TSlozkyOvr97 slozky;
    PrepisDoStarychTabulek(mKopie.Data(), slozky);
    slozky.NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    // The older tables lie in a folder of their own, so the list the fixture wrote for mKopie does
    // not serve here.
    ZapisSeznamExportu(slozky.Dez());
    // The second export starts from the same older tables but writes the 98 set, so it has
    // expected files of its own.
    for (const Sada &sada : {Sada{&TLesniCelek::ExportDoStandardu97, "97"}, Sada{&TLesniCelek::ExportDoStandardu97Do98, "98z97"}})
        PorovnejSeZlatymi(slozky.Data(), sada);
}

TEST_F(ExportStandardu, EveryHeaderAnnouncesTheValuesAndLinesItsFileHolds)
{
    ASSERT_TRUE(mCelek.ExportDoStandardu2000());
    for (const char *jmeno : {"LHC.FST", "BZL.FST", "JP.FST", "OST.FST", "PP.FST", "CPB.FST", "CPJ.FST", "CPP.FST", "MAJ.FST"}) {
        const QString soubor = QString::fromLatin1(jmeno);
        SCOPED_TRACE(soubor.toStdString());
        QList<QByteArray> radky = Obsah(Ishul().filePath(soubor)).split('\n');
        // Splitting at the newline leaves an empty piece after the last one. Removing it checks
        // that the file ends with a line end and keeps it out of the data count.
        ASSERT_EQ(radky.takeLast(), QByteArray()) << "the last line ends too";
        const int sloupcu = radky.value(2).trimmed().toInt();
        const QList<QByteArray> data = radky.mid(4 + sloupcu);
        EXPECT_EQ(radky.value(3 + sloupcu).trimmed().toInt(), data.size());
        // Values are separated by @, so a line of 20 values has 19 of them.
        for (const QByteArray &radek : data)
            EXPECT_EQ(radek.count('@') + 1, sloupcu) << radek.constData();
    }
    const QList<QByteArray> lhc = Obsah(Ishul().filePath(QStringLiteral("LHC.FST"))).split('\n');
    // LHC.FST has 20 columns: 3 + 20 puts the count of data lines at 23, here one unit, and its
    // data at 24. The CR is still there because this line is not trimmed.
    EXPECT_EQ(lhc.value(23), "1\r");
    EXPECT_TRUE(lhc.value(24).startsWith("512007@"));
}

TEST_F(ExportStandardu, TheFilesReadBackAsTheUnitTheyCameFrom)
{
    TLesniCelek puvodni;
    puvodni.UrciZdroj(false, mKopie.Data(), false, false);
    const QMap<qint32, QStringList> ocekavane = PopisyOddeleni(puvodni);
    // Two empty maps would be equal, so without this the round trip could pass with nothing read.
    ASSERT_FALSE(ocekavane.isEmpty());

    ASSERT_TRUE(mCelek.ExportDoStandardu98());
    TLesniCelek nacteny;
    // Given the output folder alone, the unit has to work out for itself that it holds 98 files;
    // the next line checks the kind it found.
    nacteny.ZjistiZdroj(false, Ishul().path(), false, false);
    EXPECT_EQ(nacteny.DruhZdroje(), DruhZdrojeStandard98);
    EXPECT_EQ(PopisyOddeleni(nacteny), ocekavane);
    EXPECT_EQ(nacteny.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 512007);
}

TEST_F(ExportStandardu, ExportingTwiceGivesTheSameBytesAndACatalogueWithoutItself)
{
    ASSERT_TRUE(mCelek.ExportDoStandardu98());
    QMap<QString, QByteArray> prvni;
    for (const QString &soubor : Ishul().entryList(QDir::Files))
        prvni.insert(soubor, Obsah(Ishul().filePath(soubor)));
    // The second run comes from a new unit and meets the files of the first one, its catalogue
    // included, already in the folder.
    TLesniCelek znovu;
    znovu.UrciZdroj(false, mKopie.Data(), false, false);
    znovu.SetAdrStandardIniFile(Polozky);
    ASSERT_TRUE(znovu.ExportDoStandardu98());
    // A file the first run did not make has an empty value in the map, so a surplus file with
    // content fails as well.
    for (const QString &soubor : Ishul().entryList(QDir::Files))
        EXPECT_EQ(Obsah(Ishul().filePath(soubor)), prvni.value(soubor)) << soubor.toStdString();
    EXPECT_FALSE(prvni.value(QStringLiteral("KATALOG.FST")).contains("KATALOG"));
}

TEST_F(ExportStandardu, TheCatalogueListsOnlyTheFilesOfThisRun)
{
    // Leaves files behind that the 98 set does not have, such as cis_056.FST and CPP.FST. The next
    // export does not clear the folder, so the catalogue must not be a plain listing of it.
    ASSERT_TRUE(mCelek.ExportDoStandardu2000());
    TLesniCelek celek98;
    celek98.UrciZdroj(false, mKopie.Data(), false, false);
    celek98.SetAdrStandardIniFile(Polozky);
    ASSERT_TRUE(celek98.ExportDoStandardu98());
    const QByteArray katalog = Obsah(Ishul().filePath(QStringLiteral("KATALOG.FST")));
    EXPECT_TRUE(Ishul().exists(QStringLiteral("cis_056.FST"))) << "another set's file stays";
    EXPECT_FALSE(katalog.contains("cis_056.FST"));
    EXPECT_FALSE(katalog.contains("CPP.FST"));
    EXPECT_TRUE(katalog.startsWith("1999\r\n,\r\n"));
}

TEST_F(ExportStandardu, TheStateForestsSettingsWriteIntoTheirOwnFolderWithoutOwners)
{
    QTemporaryDir nastaveni;
    const QString zir = nastaveni.filePath(QStringLiteral("ZIR.INI"));
    // The content is the same as the fixture's settings, so the other folder and the missing
    // owners can only follow from the file name ZIR.INI.
    ASSERT_TRUE(QFile::copy(Polozky, zir));
    mCelek.SetAdrStandardIniFile(zir);
    ASSERT_TRUE(mCelek.ExportDoStandardu98());
    const QDir ishullcr(QDir(mKopie.Data()).filePath(QStringLiteral("ISHULLCR")));
    EXPECT_TRUE(ishullcr.exists(QStringLiteral("PP.FST")));
    EXPECT_FALSE(ishullcr.exists(QStringLiteral("MAJ.FST")));
    EXPECT_FALSE(Obsah(ishullcr.filePath(QStringLiteral("KATALOG.FST"))).contains("MAJ.FST"));
    EXPECT_FALSE(Ishul().exists());
}

TEST_F(ExportStandardu, AUnitWithoutMaximumFellingWritesNothingAndIsNotExported)
{
    mCelek.PripojZdroj98();
    mCelek.LHC().SetPropertyAsInteger(QStringLiteral("ETAT_TO"), -1);
    // Stores the changed value, so that the database holds it as well as the unit in memory.
    mCelek.UlozLHC();
    EXPECT_FALSE(mCelek.ExportDoStandardu98());
    EXPECT_TRUE(Ishul().exists()) << "the folder is made all the same";
    EXPECT_EQ(Ishul().entryList(QDir::Files), QStringList());
    const QStringList zpravy = mUi->texts({Kind::Message});
    // Exactly one message, which also makes the index below valid.
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral("\" není zadana maximální těžba. Použij program RENDAL.")));
    EXPECT_FALSE(mUi->texts({Kind::ProgressText}).join(u'\n').contains(QStringLiteral("exportován")));
}

TEST_F(ExportStandardu, AFileThatCannotBeWrittenStopsTheExportAndIsNamed)
{
    // A folder that bears the file's name makes it impossible to write PP.FST. mkpath creates
    // ISHUL along with it.
    ASSERT_TRUE(Ishul().mkpath(QStringLiteral("PP.FST")));
    // Caught by hand, since the text of the exception is checked too; an exception of another type
    // escapes and fails the test.
    try {
        (void)mCelek.ExportDoStandardu98();
        ADD_FAILURE() << "the export succeeded";
    } catch (const EZapisStandardu &chyba) {
        EXPECT_TRUE(QString::fromUtf8(chyba.what()).startsWith(QStringLiteral("Soubor PP.FST nebyl zapsán"))) << chyba.what();
    }
    EXPECT_FALSE(Ishul().exists(QStringLiteral("KATALOG.FST")));
    // Listing files alone leaves out the PP.FST folder made above. Whatever else remains must be a
    // finished .FST file and not a part of one.
    for (const QString &soubor : Ishul().entryList(QDir::Files))
        EXPECT_TRUE(soubor.endsWith(QStringLiteral(".FST"))) << "no body left behind: " << soubor.toStdString();
    EXPECT_FALSE(mUi->texts({Kind::ProgressText}).join(u'\n').contains(QStringLiteral("exportován")));
}

} // namespace
