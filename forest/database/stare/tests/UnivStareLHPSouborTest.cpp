// The reader of old-plan records: the field layout, the text and dBase
// sources, and the description records that follow the sub-compartments.

#include "forest/database/stare/PopisyTLH.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/database/tests/StareVety.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/dbase/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

// Gives each test a temporary folder, scripted user interaction and a reader of its own. Members
// are destroyed in reverse order, so the reader goes before the folder its files lie in.
class StareVety : public ::testing::Test
{
protected:
    StareVety() { RegisterLesOddClasses(); }

    [[nodiscard]] QString Cesta(const QString &Jmeno) const { return QDir(mSlozka.path()).filePath(Jmeno); }

    /// Opens the reader on a text file of these lines.
    void Otevri(const QList<QByteArray> &Radky, const QString &Jmeno = QStringLiteral("PLAN.160"))
    {
        // The file has to exist before Open, which already stands on the first record: tests read
        // D() straight away, without First(). A test that needs descriptions calls Popisy before
        // this, since the first record's description is available at once too.
        ZapisRadky(Cesta(Jmeno), Radky);
        mCtenar.SetJmenoSouboru(Cesta(Jmeno));
        mCtenar.Open();
    }

    /// Writes the description file PLAN16.tlh of these records.
    void Popisy(const QList<QStringList> &Zaznamy)
    {
        // The name pairs with the default PLAN.160 of Otevri; a plan opened under another name
        // would not find these records.
        QFile soubor(Cesta(QStringLiteral("PLAN16.tlh")));
        // An ASSERT in a helper leaves only the helper, so the test itself runs on after a failure
        // here.
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        for (const QStringList &zaznam : Zaznamy)
            soubor.write(ZaznamPopisu(zaznam));
    }

    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }

    /// Line 2 of the current description; "-" without one.
    [[nodiscard]] QString Popis() const
    {
        const TOwPopisText *popis = mCtenar.Popis();
        return popis ? popis->Retezec(2) : QStringLiteral("-");
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TUnivStareLHPSoubor mCtenar;
};

/// A record of compartment 12 with the sub-compartment letter.
QByteArray Dilec12(const char *Dil)
{
    // Pairs of field number and text: D1 to D6 take 13 characters, so D7 fills positions 14 to 16
    // and the letter D8 stands at 17.
    return StaraVeta({{7, " 12"}, {8, Dil}});
}

TEST_F(StareVety, EachFieldIsReadAtItsPositionAndWidth)
{
    // The widths of D1 to D65 as the record layout gives them; the fields
    // follow one another from position 1.
    const QList<int> sirky{5, 1, 2, 2, 1, 2, 3, 1, 2, 3, 2, 2, 1, 1, 5, 3, 4, 3, 3, 5, 3, 2, 3, 3, 4, 2,
                           2, 2, 1, 4, 3, 5, 2, 2, 2, 2, 1, 2, 4, 5, 3, 4, 2, 4, 2, 1, 4, 2, 1, 4, 2, 1,
                           4, 2, 1, 4, 2, 2, 1, 2, 1, 1, 2, 2, 1};
    // Every field is filled with a character of its own, from '!' for D1 to 'a' (33 + 64 = 97) for
    // D65, so a field read one position off shows a neighbour's character.
    QByteArray radek;
    for (int n = 0; n < sirky.size(); ++n)
        radek += QByteArray(sirky[n], char('!' + n));
    // Checks the width table itself first: a mistyped width would otherwise look like a fault of
    // the reader.
    ASSERT_EQ(radek.size(), 160);
    Otevri({radek + "XYZ"});
    for (int n = 0; n < sirky.size(); ++n)
        EXPECT_EQ(mCtenar.D(n + 1), QString(sirky[n], QChar(u'!' + n))) << "D" << n + 1;
    EXPECT_EQ(mCtenar.D(65), QStringLiteral("a")) << "characters after position 160 are never read";
}

TEST_F(StareVety, AShortLineCutsTheFieldsAtItsEnd)
{
    // D1 to D38 take 96 characters together, so "1234" is exactly D39 and D40 would begin behind
    // the end of the line. The second line ends with D1, whose leading blanks are kept.
    QByteArray radek(96, ' ');
    radek += "1234";
    Otevri({radek, "  abc"});
    EXPECT_EQ(mCtenar.D(39), QStringLiteral("1234"));
    EXPECT_EQ(mCtenar.D(40), QString());
    mCtenar.Next();
    EXPECT_EQ(mCtenar.D(1), QStringLiteral("  abc"));
    EXPECT_EQ(mCtenar.D(2), QString());
}

TEST_F(StareVety, TextsAreWindows1250AsStored)
{
    // In Windows-1250 the byte C8 is Č and E1 is á. The literal is split because the "e" that
    // follows is a hexadecimal digit and would be taken into the escape.
    Otevri({StaraVeta({{1, "\xc8" "ern\xe1"}})});
    EXPECT_EQ(mCtenar.D(1), QStringLiteral("Černá"));
}

TEST_F(StareVety, EofTurnsTrueAtTheNextAfterTheLastRecordWhichStaysReadable)
{
    // With three records Eof is still false on the third and turns true only at the third Next,
    // which leaves the fields of "c" in place. A loop may therefore test Eof before each record
    // and lose none.
    Otevri({Dilec12("a"), Dilec12("b"), Dilec12("c")});
    QStringList dilce;
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(mCtenar.Eof()) << i;
        dilce.append(mCtenar.D(8));
        mCtenar.Next();
    }
    EXPECT_TRUE(mCtenar.Eof());
    EXPECT_EQ(dilce, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(mCtenar.D(8), QStringLiteral("c"));

    mCtenar.First();
    EXPECT_FALSE(mCtenar.Eof());
    EXPECT_EQ(mCtenar.D(8), QStringLiteral("a"));
}

TEST_F(StareVety, AnEmptyFileHasNoRecordAndAMissingOneIsRefused)
{
    // Opening the empty file succeeds and reports its missing descriptions. The failed Open
    // afterwards throws and adds no message, hence the single one counted at the end.
    Otevri({}, QStringLiteral("PRAZDNY.160"));
    EXPECT_TRUE(mCtenar.Eof());

    mCtenar.SetJmenoSouboru(Cesta(QStringLiteral("NENI.160")));
    try {
        mCtenar.Open();
        FAIL() << "a missing file opens";
    } catch (const std::exception &chyba) {
        EXPECT_EQ(QString::fromUtf8(chyba.what()),
                  QStringLiteral("Nemohu otevřít soubor LHP160 \"%1\"").arg(Cesta(QStringLiteral("NENI.160"))));
    }
    EXPECT_TRUE(mCtenar.Eof());
    EXPECT_EQ(Zpravy().size(), 1) << "only the empty file's descriptions are said to be missing";
}

TEST_F(StareVety, TheDescriptionFileIsTheNameUpToItsFirstDotWithTwoCharactersOfTheSuffix)
{
    struct Pripad
    {
        const char *Soubor;
        const char *Popisy;
    };
    // For PLAN.X.160 the name ends at the first dot, giving PLAN, and the two characters after
    // that dot are "X.", so the result is PLANX. followed by .tlh. A dot in a folder name, as in
    // a.b, does not count.
    for (const Pripad &p : {Pripad{"/data/PLAN.160", "/data/PLAN16.tlh"}, Pripad{"/data/1234.01V", "/data/123401.tlh"},
                            Pripad{"/data/a.b/PLAN.160", "/data/a.b/PLAN16.tlh"},
                            Pripad{"/data/PLAN.X.160", "/data/PLANX..tlh"}})
        EXPECT_EQ(SouborPopisuTLH(QString::fromLatin1(p.Soubor)), QString::fromLatin1(p.Popisy)) << p.Soubor;

    // In whatever letter case the folder holds it.
    ZapisRadky(Cesta(QStringLiteral("PLAN16.TLH")), {});
    // The returned path has the spelling found in the folder, not the lower-case suffix the rule
    // alone would give.
    EXPECT_EQ(SouborPopisuTLH(Cesta(QStringLiteral("PLAN.160"))), Cesta(QStringLiteral("PLAN16.TLH")));
}

TEST_F(StareVety, EachChangeOfSubCompartmentTakesTheNextDescriptionRecord)
{
    // Descriptions are matched by order and not by letter. For the letters a, a, b, a the second
    // record keeps "prvni", b takes "druhy", and the return to a counts as a new change and takes
    // "treti". The fourth is left over without a message.
    Popisy({{"1", "prvni"}, {"2", "druhy"}, {"3", "treti"}, {"4", "ctvrty"}});
    Otevri({Dilec12("a"), Dilec12("a"), Dilec12("b"), Dilec12("a")});
    QStringList popisy;
    for (; !mCtenar.Eof(); mCtenar.Next())
        popisy.append(Popis());
    EXPECT_EQ(popisy, (QStringList{"prvni", "prvni", "druhy", "treti"}));

    // Rewinding starts the description file again.
    mCtenar.Next();
    // First is called after one more Next past the end, so the rewind must work from there as
    // well. Two steps later the letter changes to b and the second description comes again.
    mCtenar.First();
    EXPECT_EQ(Popis(), QStringLiteral("prvni"));
    mCtenar.Next();
    mCtenar.Next();
    EXPECT_EQ(Popis(), QStringLiteral("druhy"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(StareVety, ARecordWithoutSubCompartmentLetterReadsNoDescription)
{
    Popisy({{"1", "prvni"}, {"2", "druhy"}});
    // The middle line has nine characters, so it ends before D7 and D8 and its letter is empty. It
    // is reported but stays readable, keeps the description before it and uses up none: the record
    // with b still gets "druhy".
    Otevri({Dilec12("a"), "   ab  12", Dilec12("b")});
    EXPECT_EQ(Popis(), QStringLiteral("prvni"));
    mCtenar.Next();
    EXPECT_EQ(mCtenar.D(1), QStringLiteral("   ab"));
    EXPECT_EQ(Zpravy(), QStringList{"chyba TUnivStareLHP.Next 10"});
    EXPECT_EQ(Popis(), QStringLiteral("prvni"));
    mCtenar.Next();
    EXPECT_EQ(Popis(), QStringLiteral("druhy"));
}

TEST_F(StareVety, DescriptionsThatRunOutAreSaidOnceAndGiveNone)
{
    Popisy({{"1", "prvni"}});
    // The only description goes to a. For b there is none left, and Popis gives nullptr instead of
    // keeping the text of a; the change to c fails again but adds no second message.
    Otevri({Dilec12("a"), Dilec12("b"), Dilec12("c")});
    mCtenar.Next();
    EXPECT_EQ(Popis(), QStringLiteral("-"));
    mCtenar.Next();
    EXPECT_EQ(Popis(), QStringLiteral("-"));
    EXPECT_EQ(Zpravy(), QStringList{"Nešel načíst popis file"});
}

TEST_F(StareVety, AMissingDescriptionFileIsSaidOncePerFile)
{
    Otevri({Dilec12("a")});
    EXPECT_FALSE(mCtenar.MaPopisy());
    EXPECT_EQ(Popis(), QStringLiteral("-"));
    // Opening the same file again and rewinding it both pass the missing description file once
    // more, yet the message must not be repeated.
    mCtenar.Open();
    mCtenar.First();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Soubor popisů porostů \"%1\" nebyl nalezen, porosty budou "
                                                   "načteny bez popisů.")
                                        .arg(Cesta(QStringLiteral("PLAN16.tlh")))});
}

TEST_F(StareVety, ADbaseTableGivesItsColumnsByNameWhateverTheirWidth)
{
    using platform::dbase::Field;
    // D8 stands before D7 here and D7 is six characters wide, against three in the text layout, so
    // only a look-up by column name gives the right values.
    const QList<Field> pole{{QStringLiteral("D8"), 'C', 1, 0}, {QStringLiteral("D7"), 'C', 6, 0},
                            {QStringLiteral("D23"), 'C', 3, 0}};
    {
        auto tabulka = platform::dbase::Table::create(
            Cesta(QStringLiteral("plan.dbf")), pole,
            {{QStringLiteral("a"), QStringLiteral("000012"), QStringLiteral("SM")},
             {QStringLiteral("x"), QStringLiteral("000099"), QStringLiteral("BK")},
             {QStringLiteral("b"), QStringLiteral("000013"), QStringLiteral("BO")}});
        // Rows count from 0, so this marks the row "x" as deleted. The enclosing block closes the
        // table before the reader opens the file.
        tabulka.setDeleted(1, true);
    }
    mCtenar.SetJmenoSouboru(Cesta(QStringLiteral("plan.dbf")));
    mCtenar.Open();
    EXPECT_EQ(mCtenar.D7(), QStringLiteral("000012"));
    EXPECT_EQ(mCtenar.D(8), QStringLiteral("a"));
    EXPECT_EQ(mCtenar.D(9), QString()) << "a column the table lacks";
    mCtenar.Next();
    EXPECT_EQ(mCtenar.D7(), QStringLiteral("000013")) << "a deleted row is passed over";
    mCtenar.Next();
    EXPECT_TRUE(mCtenar.Eof());
    mCtenar.First();
    EXPECT_EQ(mCtenar.D(8), QStringLiteral("a"));
    EXPECT_FALSE(mCtenar.MaPopisy());
    EXPECT_TRUE(Zpravy().isEmpty()) << "a table has no description file";
}

TEST_F(StareVety, DescriptionFilesLoadEveryRecordInOrder)
{
    Popisy({{"hlava      5a", "prvni"}, {"hlava     12b", "druhy"}});
    QFile druhy(Cesta(QStringLiteral("DRUHY.tlh")));
    ASSERT_TRUE(druhy.open(QIODevice::WriteOnly));
    druhy.write(ZaznamPopisu({"dalsi", "Žluťoučký"}));
    // Closing writes the buffered record out; the loader opens the file by its name and would
    // otherwise find it incomplete.
    druhy.close();

    const auto popisy =
        NactiPopisyTLH({Cesta(QStringLiteral("PLAN16.tlh")), Cesta(QStringLiteral("DRUHY.tlh"))}, nullptr);
    QStringList texty;
    for (TOwPopisText *p : PrvkyMnoziny<TOwPopisText>(popisy.get()))
        texty.append(p->Retezec(1) + u'|' + p->Retezec(2));
    EXPECT_EQ(texty, (QStringList{"hlava      5a|prvni", "hlava     12b|druhy", "dalsi|Žluťoučký"}));

    // Three stray bytes behind a whole record make the file end inside a record, and the load must
    // throw instead of returning the records before it.
    druhy.open(QIODevice::Append);
    druhy.write("kus");
    druhy.close();
    EXPECT_THROW((void)NactiPopisyTLH({Cesta(QStringLiteral("DRUHY.tlh"))}, nullptr), std::runtime_error);
}

TEST_F(StareVety, TheDescriptionFilesAreChosenFromTheRememberedFolder)
{
    // All search places are the test's folder, so the vqv.ini used is the one written here.
    NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
    const QString vqv = Cesta(QStringLiteral("vqv.ini"));
    QDir(mSlozka.path()).mkdir(QStringLiteral("popisy"));
    // The remembered folder is a Windows path. The chooser must open in the folder "popisy" under
    // the test's folder, which is why that one is created above.
    ZapisDoIni(vqv, QStringLiteral("DATABASE"), QStringLiteral("Popisy_TLH"), QStringLiteral("C:\\popisy"));
    const QString soubor = Cesta(QStringLiteral("jinde/PLAN16.tlh"));
    QDir(mSlozka.path()).mkdir(QStringLiteral("jinde"));
    QFile tlh(soubor);
    ASSERT_TRUE(tlh.open(QIODevice::WriteOnly));
    tlh.write(ZaznamPopisu({"hlava      1a", "prvni"}));
    tlh.close();

    // An empty file name stands for a cancelled choice.
    mUi->pushFileName(QString());
    EXPECT_TRUE(VyberSouboryTLH().isEmpty());
    EXPECT_EQ(CtiZIni(vqv, QStringLiteral("DATABASE"), QStringLiteral("Popisy_TLH"), {}), QStringLiteral("C:\\popisy"))
        << "a cancelled choice remembers nothing";

    mUi->pushFileName(soubor);
    const auto popisy = NactiPopisyTLH(nullptr);
    ASSERT_EQ(popisy->PocetPrvku(), 1);
    EXPECT_EQ(PrvkyMnoziny<TOwPopisText>(popisy.get()).first()->Retezec(2), QStringLiteral("prvni"));
    EXPECT_EQ(CtiZIni(vqv, QStringLiteral("DATABASE"), QStringLiteral("Popisy_TLH"), {}), Cesta(QStringLiteral("jinde")));
    // Record 0 belongs to the cancelled choice, made while vqv.ini still held C:\popisy; the
    // second choice then stored the folder of the chosen file.
    const auto volby = mUi->records();
    ASSERT_GE(volby.size(), 2);
    EXPECT_EQ(volby[0].text, Cesta(QStringLiteral("popisy"))) << "the chooser opens in the remembered folder";
    EXPECT_EQ(volby[0].caption, QStringLiteral("Vyhledej a označ(vymodři) soubory textů v popisu porostů - TLH ."));
}

} // namespace
