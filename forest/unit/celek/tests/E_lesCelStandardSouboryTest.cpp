// A unit delivered as a folder of data-standard files, read by the real
// readers and importers: the sample's folder in testdata opens as the
// sample unit, and the files merge by compartment number.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/tests/PopisyOddeleni.h"
#include "tools/lhcgen/StandardSady.h"
#include "forest/unit/celek/E_lesCelSeznam.h"

#include "forest/database/standard/PrevodyStandardu.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The sample is opened in place inside the source tree, so no test may write there; tests that
// need their own files use the temporary folder of the fixture below.
const QString SlozkaStandardu = QStringLiteral(SUITE_SOURCE_DIR "/testdata/standard");

// Nothing here replaces the unit's readers: what a test writes as bytes into the temporary folder
// goes through file lookup, header parsing, character decoding and import. The index and merge
// logic over lines held in memory is tested in the neighbouring suite.
class SouboryStandarduNaDisku : public ::testing::Test
{
protected:
    // The body runs after mCelek is constructed but before a test loads a compartment from it.
    SouboryStandarduNaDisku() { RegisterLesOddClasses(); }

    /// A data file of the folder: the columns joined by "@" as the lines.
    void Napis(const char *Jmeno, const QByteArray &Sloupce, const QList<QByteArray> &Radky)
    {
        // The column count in the header comes from this split, so count and names cannot
        // disagree. The data lines are not checked against it; a test must give them as many "@"
        // parts as there are columns.
        const QList<QByteArray> jmena = Sloupce.split('@');
        // The header is a line "@", a line "&", the number of columns, the column names one to a
        // line, and the number of data lines. For "ODD@DIL@POR@PSK" with three lines that is "@",
        // "&", "4", four names, "3", then the data.
        QByteArray obsah = "@\r\n&\r\n" + QByteArray::number(jmena.size()) + "\r\n" + jmena.join("\r\n") + "\r\n"
                           + QByteArray::number(Radky.size()) + "\r\n";
        // With an empty list the header ends in "0" and nothing follows, which is a valid file
        // with columns but no data.
        for (const QByteArray &radek : Radky)
            obsah += radek + "\r\n";
        QFile soubor(mSlozka.filePath(QString::fromLatin1(Jmeno)));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        // The local QFile closes when the helper returns, so the bytes are on disk before the unit
        // opens the folder.
        soubor.write(obsah);
    }

    /// The unit on the folder as the 1997 generation.
    void Otevri()
    {
        // The kind is set by hand, so these tests do not depend on ZjistiZdroj recognising a
        // folder that holds just one or two files.
        mCelek.NastavDruhZdroje(DruhZdrojeStandard97);
        mCelek.SetAdresarStandardu(mSlozka.path());
    }

    platform::ui::ScopedInteraction mUi; // first: outlives the unit
    // Destroyed after mCelek and before mUi, so the folder is removed once the unit that read from
    // it is gone.
    QTemporaryDir mSlozka;
    TLesniCelek mCelek;
};

// The same sample is read twice, from the standard files and from the stand database, and the
// descriptions must agree line by line.
TEST_F(SouboryStandarduNaDisku, TheSampleFolderOpensAsTheSampleUnit)
{
    // No kind is set beforehand: ZjistiZdroj has to find the 1997 generation from the folder's
    // contents.
    mCelek.ZjistiZdroj(false, SlozkaStandardu, false, false);
    ASSERT_EQ(mCelek.DruhZdroje(), DruhZdrojeStandard97);
    const QMap<qint32, QStringList> zeStandardu = PopisyOddeleni(mCelek);
    EXPECT_EQ(zeStandardu.keys(), (QList<qint32>{1, 2, 3, 4, 5}));

    TKopieVzorku kopie;
    TLesniCelek celek98;
    celek98.UrciZdroj(false, kopie.Data(), false, false);
    ASSERT_EQ(celek98.DruhZdroje(), DruhZdrojeZorvan98);
    const QMap<qint32, QStringList> zTabulek = PopisyOddeleni(celek98);
    // The loop runs over the database's compartments. One missing from the files gives an empty
    // list from value() and fails the comparison under its number.
    for (auto i = zTabulek.cbegin(); i != zTabulek.cend(); ++i)
        EXPECT_EQ(zeStandardu.value(i.key()).join(u'\n').toStdString(), i.value().join(u'\n').toStdString())
            << "compartment " << i.key();
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

// PP.FST holds compartments 1, 2 and 3, BZL.FST 2 and 4, JP.FST 3, so the union is 1 to 4 and
// compartment 4 exists without a line in PP.FST.
TEST_F(SouboryStandarduNaDisku, TheFilesMergeByCompartmentAndEachStartsAtItsFirstLine)
{
    Napis("PP.FST", "ODD@DIL@POR@PSK", {"1@A@1@1a", "2@A@1@2a", "3@B@2@3a"});
    Napis("BZL.FST", "ODD@DIL@POR@BZL", {"2@A@1@5", "4@A@1@6"});
    Napis("JP.FST", "ODD@DIL@JP", {"3@B@1"});
    Otevri();
    // The walk from compartment 1 still reads the non-forest plots of 2
    // and 4, although BZL.FST holds no line of 1.
    const QMap<qint32, QStringList> oddeleni = PopisyOddeleni(mCelek);
    // The list's items are numbers padded with blanks to three characters, so 1 is "  1" and 12
    // would be " 12".
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozky(), (QStringList{"  1", "  2", "  3", "  4"}));
    EXPECT_EQ(oddeleni.keys(), (QList<qint32>{1, 2, 3, 4}));
    EXPECT_TRUE(oddeleni.value(2).join(u'\n').contains(QStringLiteral("BZL ODD=2 DIL=A POR=1 BZL=5")));
    EXPECT_TRUE(oddeleni.value(3).join(u'\n').contains(QStringLiteral("JP ODD=3 DIL=B JP=1")));

    // Loading by number works after the walk has run to its end, and for a compartment found in
    // BZL.FST alone. BZL_P and KU_KOD appear in its description with zero values although the file
    // has no such columns.
    TOddeleni *ctvrte = mCelek.NactiAPridejOddeleni(4);
    ASSERT_NE(ctvrte, nullptr);
    EXPECT_EQ(lhcgen::PopisPodleStandardu(*ctvrte),
              QStringList{"BZL ODD=4 DIL=A POR=1 BZL=6 BZL_P=0.00 KU_KOD=0"});
}

// Compartment 1 starts at the first and again at the third data line. The map returned by
// PopisyOddeleni has one entry per number, so the repeated visit does not show in its keys.
TEST_F(SouboryStandarduNaDisku, ACompartmentTwiceInAFileIsFoundAtItsFirstStartAndASecondWalkReadsAgain)
{
    Napis("PP.FST", "ODD@DIL@POR@PSK", {"1@A@1@1a", "2@A@1@2a", "1@B@7@1a"});
    Otevri();
    EXPECT_EQ(PopisyOddeleni(mCelek).keys(), (QList<qint32>{1, 2}));
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozky(), (QStringList{"  1", "  2"}));
    // The load starts at the first data line and stops where ODD changes to 2, so the line
    // "1@B@7@1a" is not reached.
    TOddeleni *prvni = mCelek.NactiAPridejOddeleni(1);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(lhcgen::PopisPodleStandardu(*prvni).size(), 0) << "a stand group without storeys writes no line";
    EXPECT_EQ(prvni->DilecMN()->PocetPrvku(), 1) << "only the lines of its first start";
    EXPECT_EQ(prvni->Dilec()->DIL(), QStringLiteral("A"));
    // After compartment 1 is loaded the reader stands on the second data line, whose number is 2.
    EXPECT_EQ(mCelek.NejmensiCisloOddeleniStd(), 2);
    EXPECT_EQ(PopisyOddeleni(mCelek).keys(), (QList<qint32>{1, 2})) << "a second walk indexes the file again";
}

// Besides the compartments, the folder gives the header line, one code list and the owners, and
// the generation is to be recognised from the files.
TEST_F(SouboryStandarduNaDisku, The1998GenerationReadsItsHeaderLineCodeListsAndOwners)
{
    Napis("PP.FST", "ODD@DIL@POR@PSK", {"1@A@1@1a"});
    // There is no data line, so the POR column in the header is what this file contributes to
    // recognising the 1998 generation.
    Napis("JP.FST", "ODD@DIL@POR@JP", {});
    // The text is in DOS code page bytes: \xa1 must come out as "í" below. A hex escape swallows
    // following hex digits, so a letter from a to f right after one would change the byte.
    Napis("LHC.FST", "LHC_KOD@LHC_NAZ", {"512007@Horn\xa1 Ves"});
    Napis("Maj.FST", "MAJ_KOD@MAJ_NAZ@MAJ_DRUH", {"101@Obec@2", "102@Soukrom\xa0@1"});
    // Written by hand because a code list is laid out differently from what Napis makes: title,
    // column count, names, separator, line count, then the lines.
    QFile ciselnik(mSlozka.filePath(QStringLiteral("cis_052.FST")));
    ASSERT_TRUE(ciselnik.open(QIODevice::WriteOnly));
    ciselnik.write("Organiza\x9fn\xa1 jednotky\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n2\r\n1@Spr\xa0va\r\n2@Lesy\r\n");
    // The file object lives on to the end of the test, so it is closed explicitly to have its data
    // on disk before the unit reads.
    ciselnik.close();

    mCelek.ZjistiZdroj(false, mSlozka.path(), false, false);
    ASSERT_EQ(mCelek.DruhZdroje(), DruhZdrojeStandard98) << "JP.FST with POR";
    mCelek.NactiPrvniOddeleni();
    EXPECT_EQ(mCelek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 512007);
    EXPECT_EQ(mCelek.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("Horní Ves"));
    EXPECT_EQ(mCelek.LHC().GetPropertyAsString(QStringLiteral("PUVOD_DAT")), QStringLiteral("IS 98"));
    EXPECT_EQ(mCelek.CiselNexor().OrgUr1MN()->PocetPrvku(), 2);
    EXPECT_EQ(mCelek.CiselNexor().OrgUr2MN()->PocetPrvku(), 0) << "no file, no list and no error";
    EXPECT_EQ(mCelek.CiselNexor().MajetkyMN()->PocetPrvku(), 2);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(mCelek.LHC().AktualniOddeleni(), nullptr);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 1);
    // (The suite's own code lists are not there: only their absence is told.)
    for (const QString &zprava : mUi->texts({Kind::Message}))
        EXPECT_FALSE(zprava.contains(QStringLiteral(".FST"), Qt::CaseInsensitive)) << zprava.toStdString();
}

TEST_F(SouboryStandarduNaDisku, BlanksAndLeadingZerosOfOddNameTheSameCompartment)
{
    // " 012" and "12" are different texts but the same number, so they form one run of lines in
    // the index instead of two compartments.
    Napis("PP.FST", "ODD@DIL@POR@PSK", {"1@A@1@1a", " 012@A@1@1a", "12@A@2@1a"});
    Otevri();
    EXPECT_EQ(PopisyOddeleni(mCelek).keys(), (QList<qint32>{1, 12}));
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozky(), (QStringList{"  1", " 12"}));
    TOddeleni *oddeleni = mCelek.NactiAPridejOddeleni(12);
    ASSERT_NE(oddeleni, nullptr);
    EXPECT_EQ(oddeleni->ODD(), 12);
    EXPECT_EQ(oddeleni->Dilec()->PorostMN()->PocetPrvku(), 2) << "both lines land in compartment 12";
}

TEST_F(SouboryStandarduNaDisku, AnIntegerColumnThatIsNoIntegerEndsTheWalkNamingTheFile)
{
    // HS is the sixth column and gets 12.5, while the other five hold usable values, so the error
    // can be pinned to one column.
    Napis("PP.FST", "ODD@DIL@POR@PSK@ETAZ@HS", {"1@A@1@1a@1@12.5"});
    Otevri();
    try {
        // The exception has to leave this call. If it returns normally, ADD_FAILURE fails the
        // test.
        mCelek.ObnovSeznamANactiPrvniOddeleni();
        ADD_FAILURE() << "HS 12.5 is no integer";
    } catch (const EPrevodStandardu &chyba) {
        EXPECT_TRUE(QString::fromUtf8(chyba.what()).startsWith(QStringLiteral("PP.FST, řádek 1, sloupec HS")));
    }
}

} // namespace
