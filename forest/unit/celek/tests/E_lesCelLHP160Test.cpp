// The old record files of a unit: the index over every file, versions, the
// walk from file to file and loads by number; the records are read by the
// test reader, one compartment number a line, and by the suite's own reader.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "forest/unit/tests/CtenariZkusebni.h"

#include "forest/database/tests/StareVety.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Lays out small record files in a temporary folder and has the unit index them, walk them and
// load compartments by number. The fixture hands the unit a test reader and the unit number 1234,
// which is the first half of the file names; the digits after the dot are the version and decide
// the order of the files. Loads share the currently open file, so a load by number also changes
// which file comes next. The last test does without the fixture and its reader and writes full
// records for the suite's own one.
class ZaznamoveSoubory : public ::testing::Test
{
protected:
    ZaznamoveSoubory()
    {
        RegisterLesOddClasses();
        mCelek.NastavCtenareZdroju(mCtenari);
        mCelek.NastavDruhZdroje(DruhZdrojeLHP160);
        mCelek.SetadresarObecnychDatLHP(mSlozka.path());
        mCelek.LHC().SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 1234);
    }

    /// A record file holding the compartments, two records each.
    void Soubor(const QString &Jmeno, std::initializer_list<int> Oddeleni)
    {
        QFile soubor(QDir(mSlozka.path()).filePath(Jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        for (const int cislo : Oddeleni)
            soubor.write(QByteArray::number(cislo).rightJustified(3) + "\n" + QByteArray::number(cislo).rightJustified(3)
                         + "\n");
    }

    platform::ui::ScopedInteraction mUi; // first: outlives the unit
    QTemporaryDir mSlozka;
    std::shared_ptr<TCtenariZkusebni> mCtenari = std::make_shared<TCtenariZkusebni>();
    TLesniCelek mCelek;
};

TEST_F(ZaznamoveSoubory, IndexListsEachCompartmentOnceUnderTheFileItStartsIn)
{
    Soubor(QStringLiteral("1234.01V"), {1, 2, 3, 4, 5});
    // Compartment 5 is in both files, as if it ran over the end of the first.
    Soubor(QStringLiteral("1234.02V"), {5, 6, 7, 8, 9});
    Soubor(QStringLiteral("1234.abV"), {42});
    // Belongs to another unit number, so it must be passed over without a warning.
    Soubor(QStringLiteral("5678.01V"), {77});
    // Created before the index is read, so that it is there to collect the warning.
    TTestovaciProtokol protokol;

    mCelek.ObnovSeznamOddeleni();
    EXPECT_TRUE(mCelek.SeznamOddeleni().JePrazdny()) << "filled by the first load";
    mCelek.NactiIndexLHP160();
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozky(),
              (QStringList{"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9"}));
    const QStringList soubory = mCelek.SeznamSouboruLHP160();
    // The file where a compartment starts wins: 5 stays with version 01 although 02 has it too,
    // and 6 is the first one under 02.
    EXPECT_TRUE(soubory.contains(QStringLiteral("  5=01")));
    EXPECT_TRUE(soubory.contains(QStringLiteral("  6=02")));
    // Two files of five numbers each give nine entries, since 5 counts once.
    EXPECT_EQ(soubory.size(), 9);
    ASSERT_EQ(protokol.Texty().size(), 1) << "a name whose version is no number is left out with a warning";
    EXPECT_TRUE(protokol.Texty().first().contains(QStringLiteral("1234.abV")));
    EXPECT_EQ(mCelek.NejnizsiVerzeLHP160(), 1);
    EXPECT_EQ(mCelek.NejvyssiVerzeLHP160(), 2);
}

TEST_F(ZaznamoveSoubory, WalkGoesOnWithTheNextVersionAcrossAGapAndInAnyLetterCase)
{
    Soubor(QStringLiteral("1234.01V"), {1, 2});
    // Version 02 is missing, so the next file has to be sought among the versions present and not
    // by adding one.
    Soubor(QStringLiteral("1234.03V"), {3, 4});
    // The small v must be recognised on file systems that tell letter case apart.
    Soubor(QStringLiteral("1234.04v"), {6});
    EXPECT_EQ(Projdi(mCelek), (QList<qint32>{1, 2, 3, 4, 6}));
    EXPECT_EQ(mCelek.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("1234.01V"))
        << "the header comes from the lowest version";
    EXPECT_TRUE(mCelek.JePosledniSouborLHP160());
    EXPECT_EQ(mCelek.DalsiSouborLHP160(), QString());

    // By number: the file it starts in is opened and read from its start.
    TOddeleni *ctvrte = mCelek.NactiAPridejOddeleni(4);
    ASSERT_NE(ctvrte, nullptr);
    EXPECT_EQ(ctvrte->ODD(), 4);
    // Loading 4 has opened version 03 again, so there is a next file once more, although the walk
    // had reached the last one. Its name comes back in the case it has on disk.
    EXPECT_EQ(mCelek.DalsiSouborLHP160(), QStringLiteral("1234.04v"));
    // Between 4 and 6 there is no 5 in any of the files. The failed load must leave the
    // compartment held before in place.
    EXPECT_EQ(mCelek.NactiAPridejOddeleni(5), nullptr);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), ctvrte);
}

TEST_F(ZaznamoveSoubory, EmptyFolderHasNoVersionsAndNoCompartment)
{
    // With no file the lowest version comes back above the highest, 1000 against -1, so a loop
    // from one to the other does nothing.
    EXPECT_EQ(mCelek.NejnizsiVerzeLHP160(), 1000);
    EXPECT_EQ(mCelek.NejvyssiVerzeLHP160(), -1);
    // The walk still yields one entry, the empty compartment with number 0, while the list of
    // compartments stays empty.
    EXPECT_EQ(Projdi(mCelek), QList<qint32>{0}) << "TLHC gets an empty compartment";
    EXPECT_TRUE(mCelek.SeznamOddeleni().JePrazdny());
    EXPECT_EQ(mCelek.JakBylNacten(), QStringLiteral("LHP160"));
}

TEST(ZaznamoveSouborySadou, TheSuitesReaderListsLoadsAndFindsCompartmentsAcrossFiles)
{
    platform::ui::ScopedInteraction ui;
    RegisterLesOddClasses();
    QTemporaryDir slozka;
    // Each compartment two sub-compartments; compartment 5 starts in the
    // first file and goes on in the second.
    const auto soubor = [&](const char *Jmeno, int Od, int Do) {
        QList<QByteArray> radky;
        for (int cislo = Od; cislo <= Do; ++cislo)
            for (const char *dil : {"a", "b"})
                radky.append(StaraVeta({{2, "1"}, {3, "23"}, {4, "4"}, {7, QByteArray::number(cislo).rightJustified(3)},
                                        {8, dil}, {10, "122"}, {16, " 1 "}, {18, "040"}, {23, "SM "}}));
        ZapisRadky(QDir(slozka.path()).filePath(QString::fromLatin1(Jmeno)), radky);
    };
    soubor("1234.01V", 1, 5);
    soubor("1234.02V", 5, 9);
    TLesniCelek celek;
    // No readers are handed over here, in contrast to the fixture, so the unit uses those it has
    // by default.
    celek.NastavDruhZdroje(DruhZdrojeLHP160);
    celek.SetadresarObecnychDatLHP(slozka.path());
    celek.LHC().SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 1234);

    celek.NactiIndexLHP160();
    EXPECT_EQ(celek.SeznamOddeleni().Polozky(),
              (QStringList{"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9"}));
    EXPECT_TRUE(celek.SeznamSouboruLHP160().contains(QStringLiteral("  5=01")));

    // Compartment 7 lies in the second file, so the load has to pick the file from the index
    // first.
    TOddeleni *sedme = celek.NactiAPridejOddeleni(7);
    ASSERT_NE(sedme, nullptr);
    EXPECT_EQ(sedme->ODD(), 7);
    // Both records of the compartment must be gathered into one object; the index 1 used below
    // depends on it.
    ASSERT_EQ(sedme->DilecMN()->PocetPrvku(), 2);
    EXPECT_EQ(DilecN(*sedme, 1)->DIL(), QStringLiteral("b"));
    EXPECT_EQ(DrevinaN(*EtazN(*PorostniSkupinaN(*PorostN(*DilecN(*sedme, 0), 0), 0), 0), 0)->DR_ZKR().trimmed(),
              QStringLiteral("SM"));
    // Neither file has its descriptions: each is said once, whatever the
    // files are opened for.
    const QStringList zpravy = ui->texts({platform::ui::ScriptedInteraction::Kind::Message});
    // The index and the load both need the files, yet the missing description of each is told
    // once. The name joins unit and version: 1234 and 01 give 123401.tlh.
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("123401.tlh")));
    EXPECT_TRUE(zpravy[1].contains(QStringLiteral("123402.tlh")));
}

} // namespace
