// The data-file writers and their line parts on compartments built in
// code: the header, the values in the header's order, the number forms
// and the code page of the texts.

#include "forest/unit/standard/SouborStandardu.h"
#include "forest/unit/standard/ZapisovacStandardu.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// Builds a small unit in memory and reads back the files written from it. Etaz has to run before
// Soubor, since it sets the mOddeleni that Soubor dereferences.
class ZapisovacStandardu : public ::testing::Test
{
protected:
    ZapisovacStandardu()
    {
        // The display's decimal comma must not reach the files.
        QLocale::setDefault(QLocale(QLocale::Czech));
        mCelek.Lhc().SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 512007);
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    ~ZapisovacStandardu() override { QLocale::setDefault(QLocale::c()); }

    /// A stand group 1a of stand 1 in compartment 7 with one storey.
    TEtaz &Etaz()
    {
        mPorost = &mCelek.NovyPorost(7);
        // Read right after NovyPorost, while the new stand's compartment is the current one.
        mOddeleni = static_cast<TOddeleni *>(mCelek.Lhc().AktualniOddeleni());
        mSkupina = &PridejSkupinu(*mPorost, {"1a", 2.5, "4K9"});
        return PridejEtaz(*mSkupina, {"1", 85, 2.5});
    }

    /// The file the writer of `Druh` with those columns gives for the compartment.
    QList<QByteArray> Soubor(TDruhSouboru Druh, const QStringList &Sloupce)
    {
        TZapisovacStandardu zapisovac(Druh, Sloupce, mCelek.Lhc(), mSlozka.path());
        zapisovac.Zapis(*mOddeleni);
        zapisovac.Dokonci();
        QFile soubor(mSlozka.filePath(JmenoSouboru(Druh)));
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        const QByteArray obsah = soubor.readAll();
        EXPECT_TRUE(obsah.endsWith("\r\n"));
        // The text ends with a line feed, so the split leaves an empty last piece, which is
        // dropped.
        QList<QByteArray> radky = obsah.split('\n');
        radky.removeLast();
        for (QByteArray &radek : radky) {
            EXPECT_TRUE(radek.endsWith('\r')) << "every line ends with CR LF";
            radek.chop(1);
        }
        // The header announces its columns and its lines.
        const int sloupcu = radky.value(2).toInt();
        EXPECT_EQ(radky.mid(0, 2), (QList<QByteArray>{"@", "&"}));
        EXPECT_EQ(sloupcu, Sloupce.size());
        for (int i = 0; i < sloupcu; ++i)
            EXPECT_EQ(radky.value(3 + i), Sloupce[i].toLatin1());
        // Two marks, the column count, the titles and the line count come first. With two columns
        // the titles are at 3 and 4, the line count at 5 and the data from 6.
        const QList<QByteArray> data = radky.mid(4 + sloupcu);
        EXPECT_EQ(radky.value(3 + sloupcu).toInt(), data.size());
        // A line has one separator fewer than columns; a value that kept its own "@" would break
        // this count.
        for (const QByteArray &radek : data)
            EXPECT_EQ(radek.count('@') + 1, sloupcu) << radek.constData();
        return data;
    }

    TVzorovyCelek mCelek;
    // The three pointers refer to elements of the tree in mCelek and stay null until Etaz has run.
    TOddeleni *mOddeleni = nullptr;
    TPorost *mPorost = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    QTemporaryDir mSlozka;
};

// PSK is missing from the export list and VEK from the kind's list, so neither becomes a column.
// "odd" still matches ODD, and the lower-case dr_zkr both keeps its spelling and finds its value.
TEST_F(ZapisovacStandardu, TheHeaderNamesTheKindsItemsThatTheExportListHolds)
{
    const QStringList sloupce = SloupceSouboru({"ODD", "DIL", "POR", "PSK", "dr_zkr"}, {"odd", "DIL", "POR", "DR_ZKR", "VEK"});
    EXPECT_EQ(sloupce, (QStringList{"ODD", "DIL", "POR", "dr_zkr"}));
    TEtaz &etaz = Etaz();
    PridejDrevinu(etaz, "SM", 70);
    PridejDrevinu(etaz, "BK", 30);
    EXPECT_EQ(Soubor(TDruhSouboru::PP, sloupce), (QList<QByteArray>{"7@a@1@SM", "7@a@1@BK"}));
}

TEST_F(ZapisovacStandardu, ValuesFollowTheHeadersOrderWhateverTheItemListsOrder)
{
    // A storey designation is written as the tree stores it.
    PridejDrevinu(Etaz(), "SM", 100);
    // The blanks around the 1 belong to the stored designation; unlike PSK, ETAZ is not stripped.
    EXPECT_EQ(Soubor(TDruhSouboru::PP, {"DR_ZKR", "ETAZ", "ODD", "LHC_KOD"}), QList<QByteArray>{"SM@ 1 @7@512007"});
}

// No species is added, so each case gives the single line of a storey without species. 7.126 is
// rounded to 7.13, and 2.5 is filled up to two decimals.
TEST_F(ZapisovacStandardu, NumbersTakeAPointAndTextsTheirCodePage)
{
    // A case without Vlastnost sets nothing and checks a value that Etaz has already put into the
    // tree.
    struct Pripad
    {
        const char *Sloupec;
        const char *Vlastnost;
        QString Hodnota;
        QByteArray Zapsano;
    };
    const Pripad pripady[] = {
        {"ETAZ_PS", "ETAZ_PS", QStringLiteral("2.5"), "2.50"},
        {"ETAZ_PS", "ETAZ_PS", QStringLiteral("7.126"), "7.13"},
        {"PSK", nullptr, {}, "1a"},
        {"LHC_NAZ", "LHC_NAZ", QStringLiteral("Les@Háj&č"), "Les H\xA0j \x9F"},
        {"MVYCH_DO40", "MVYCH_DO40", QStringLiteral("3.456"), "3.46"},
    };
    for (const Pripad &p : pripady) {
        TEtaz &etaz = Etaz();
        if (p.Vlastnost) {
            // The column's prefix picks the element to change. The casts give both branches the
            // common type that the conditional needs to yield a reference.
            TElement &prvek = QByteArray(p.Sloupec).startsWith("ETAZ") ? static_cast<TElement &>(etaz)
                                                                       : static_cast<TElement &>(mCelek.Lhc());
            prvek.SetPropertyAsString(QString::fromLatin1(p.Vlastnost), p.Hodnota);
        }
        EXPECT_EQ(Soubor(TDruhSouboru::PP, {QString::fromLatin1(p.Sloupec)}), QList<QByteArray>{p.Zapsano})
            << p.Sloupec << " " << p.Hodnota.toStdString();
    }
}

// Blanks go from inside the designation too: " 1a 2" becomes "1a2". The test adds 32a; the 10a
// before it comes with the stand as built, and "&" joins the two.
TEST_F(ZapisovacStandardu, AGroupDesignationLosesItsBlanksAndSetsJoinTheirValues)
{
    TEtaz &etaz = Etaz();
    mSkupina->SetPSK(QStringLiteral(" 1a 2"));
    PridejKategorii(*mPorost, QStringLiteral("32a"));
    PridejDrevinu(etaz, "SM", 100);
    EXPECT_EQ(Soubor(TDruhSouboru::PP, {"PSK", "KATEGORIE"}), QList<QByteArray>{"1a2@10a&32a"});
}

// Five columns with just the first filled leave four separators after " 1 ".
TEST_F(ZapisovacStandardu, AStoreyWithoutSpeciesGivesOneLineWithEmptySpeciesValues)
{
    TEtaz &etaz = Etaz();
    EXPECT_EQ(Soubor(TDruhSouboru::PP, {"ETAZ", "DR_ZKR", "ZAST", "ZAL_DR", "ZAL_P"}), QList<QByteArray>{" 1 @@@@"});
    EXPECT_EQ(etaz.DrevinaMN()->PocetPrvku(), 0) << "the tree keeps no species line";
}

// 100 and 0 become 99 and 1, so the sum stays 100. The second check shows that the writer changes
// the tree itself and not a copy.
TEST_F(ZapisovacStandardu, AZeroShareTakesOnePointFromTheLargestBeforeTheLineIsWritten)
{
    TEtaz &etaz = Etaz();
    PridejDrevinu(etaz, "SM", 100);
    TDrevina &bk = PridejDrevinu(etaz, "BK", 0);
    EXPECT_EQ(Soubor(TDruhSouboru::PP, {"DR_ZKR", "ZAST"}), (QList<QByteArray>{"SM@99", "BK@1"}));
    EXPECT_EQ(bk.GetPropertyAsInteger(QStringLiteral("ZAST")), 1) << "in the tree as well";
}

// The first run has no text and must still keep the empty place between the separators. The second
// writes over the same PP.FST and joins the two text lines with a blank.
TEST_F(ZapisovacStandardu, AnEmptyStandTextIsAnEmptyValueBetweenItsSeparators)
{
    PridejDrevinu(Etaz(), "SM", 100);
    EXPECT_EQ(Soubor(TDruhSouboru::PP, {"POR", "POR_TEXT", "DR_ZKR"}), QList<QByteArray>{"1@@SM"});
    mPorost->POR_TEXT() = QStringList{QStringLiteral("první"), QStringLiteral("druhý")};
    EXPECT_EQ(Soubor(TDruhSouboru::PP, {"POR", "POR_TEXT", "DR_ZKR"}),
              QList<QByteArray>{"1@prvn\xA1 druh\xEC@SM"});
}

// Soubor hands the writer a compartment here as well; it adds no line, and the one expected comes
// from Dokonci.
TEST_F(ZapisovacStandardu, TheUnitFileAnnouncesOneLine)
{
    Etaz();
    mCelek.Lhc().SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Vzor"));
    EXPECT_EQ(Soubor(TDruhSouboru::LHC, {"LHC_KOD", "LHC_NAZ"}), QList<QByteArray>{"512007@Vzor"});
}

// The test creates no parcel part. The writer adds one to the group before the walk, so a line
// appears with an empty PAR_CIS, and the part stays in the tree.
TEST_F(ZapisovacStandardu, ParcelFilesGiveEveryAreaElementAParcelPart)
{
    TEtaz &etaz = Etaz();
    PridejDrevinu(etaz, "SM", 100);
    EXPECT_EQ(Soubor(TDruhSouboru::CPP, {"PSK", "PAR_CIS"}), QList<QByteArray>{"1a@"});
    EXPECT_EQ(mSkupina->CastParcelyMN()->PocetPrvku(), 1);
}

// A folder named PP.FST takes the place of the target. The temporary body has another name, so the
// constructor and Zapis succeed and the failure comes in Dokonci.
TEST_F(ZapisovacStandardu, AFileThatCannotBeWrittenIsNamedAndLeavesNothingBehind)
{
    PridejDrevinu(Etaz(), "SM", 100);
    ASSERT_TRUE(QDir(mSlozka.path()).mkdir(QStringLiteral("PP.FST")));
    {
        // The inner block ends the writer's life before the folder is listed, because its
        // temporary body goes away with it.
        TZapisovacStandardu zapisovac(TDruhSouboru::PP, {"ODD"}, mCelek.Lhc(), mSlozka.path());
        zapisovac.Zapis(*mOddeleni);
        try {
            zapisovac.Dokonci();
            ADD_FAILURE() << "no error";
        } catch (const EZapisStandardu &chyba) {
            EXPECT_TRUE(QString::fromUtf8(chyba.what()).startsWith(QStringLiteral("Soubor PP.FST nebyl zapsán"))) << chyba.what();
        }
    }
    // The filter lists files alone, so the folder PP.FST made above does not count.
    EXPECT_EQ(QDir(mSlozka.path()).entryList(QDir::Files), QStringList()) << "no body, no half-written file";
}

} // namespace
