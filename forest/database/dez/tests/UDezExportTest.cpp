// The text exports of the management-set tables, compared byte for byte
// with files laid out by hand from the format (kept readable in UTF-8: the
// frame characters stand for their bytes of code page 852, a line end for
// CR LF).

#include "forest/database/dez/UDezExport.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/text/CodePage.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// A golden file as the bytes the export writes.
QByteArray Ocekavane(const char *Soubor)
{
    // These characters are missing from Windows-1250, so they are mapped to their bytes by hand
    // before the general encoding below is tried.
    static const QHash<QChar, char> ramecky{
        {u'┌', '\xDA'}, {u'┐', '\xBF'}, {u'└', '\xC0'}, {u'┘', '\xD9'}, {u'─', '\xC4'}, {u'│', '\xB3'},
        {u'┬', '\xC2'}, {u'┴', '\xC1'}, {u'├', '\xC3'}, {u'┤', '\xB4'}, {u'┼', '\xC5'}};
    QFile f(QDir(QStringLiteral(DEZ_GOLDEN_DIR)).filePath(QString::fromLatin1(Soubor)));
    // A golden file that cannot be read gives no bytes, and the comparison with a real export then
    // fails.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bajty;
    for (const QChar znak : QString::fromUtf8(f.readAll())) {
        if (znak == u'\n')
            bajty += "\r\n";
        else if (ramecky.contains(znak))
            bajty += ramecky.value(znak);
        else
            bajty += platform::text::encode(platform::text::Cp1250, QString(znak));
    }
    return bajty;
}

QByteArray Obsah(const QString &Cesta)
{
    // An unreadable file and an empty one look the same here; the tests compare with content that
    // is not empty, so a missing file still fails them.
    QFile f(Cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapis(const QString &Cesta, const QByteArray &Bajty)
{
    QFile f(Cesta);
    // ASSERT_TRUE leaves only this helper, not the test that called it; the failure is recorded
    // all the same. The file is closed when `f` goes out of scope.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bajty);
}

/// Three sets (the last with a number and a management kind wider than
/// their cells), a forest-type row, two overview rows (one cell wider than
/// its column) and four rows of species and categories: a category list of
/// 30 characters, one of 29, one without commas and a species list of three
/// lines.
struct TDezKVyvozu
{
    // The body runs after the member initialisers, so mNexor already refers to a list holder
    // inside mCelek when the rows are added.
    TDezKVyvozu()
    {
        TCisHs &hs = PridejHS(mNexor, 245, 100, 20, 2);
        hs.mPOC_PROR = 10;
        hs.mPOC_PROB = 40;
        PridejHS(mNexor, 1305, 0, 0, 3);
        PridejHS(mNexor, 123456, 0, 0, 12345);
        auto *typ = new TLesTypDez;
        typ->mSlLesTyp[0] = "4K9", typ->mSlLesTyp[1] = "4K1", typ->mSlLesTyp[2] = "5S1";
        typ->mSlLesTyp[25] = "9Z9"; // beyond the 21 columns
        mNexor.LesTypDezMN()->SetNextElement(typ);
        // The row numbers 1 and 12 have one and two digits, which tests how the number is set in
        // its cell. "12345" is the overview cell wider than its column.
        RadekHS(1, {"245", "245", "255"});
        RadekHS(12, {"1305", "", "12345"});
        QStringList dreviny;
        // Nine rounds of ten two-letter codes give 90 codes, joined by 89 commas into 269
        // characters, enough to make the list wrap more than once.
        for (int i = 0; i < 9; ++i)
            dreviny << QStringList{"SM", "BK", "JD", "BO", "DB", "MD", "LP", "JV", "HB", "BR"};
        RadekDrevin(1, "21b/32a:2/16,32a", "SM,BK");
        RadekDrevin(2, "21b:2,32a:16,32b:2/16,32c,32dd", dreviny.join(u','));
        // Nine categories joined by slashes make 35 characters without a single comma, so this
        // list can only be cut by width.
        RadekDrevin(10, "21b/32a/32b/32c/32d/32e/32f/32g/32h", "");
        RadekDrevin(11, "21b:2,32a:16,32b:2/16,32c,32d", "SM");
    }
    void RadekHS(qint32 Cislo, const QStringList &Sloupce)
    {
        auto *radek = new THospSoubDez;
        radek->mCisRad1 = Cislo;
        for (int i = 0; i < Sloupce.size(); ++i)
            radek->mSlHospSoub[std::size_t(i)] = Sloupce[i];
        // Index 30 lies far past the columns of the table, so a "999" in the output would show
        // that the export reads too many cells.
        radek->mSlHospSoub[30] = "999";
        mNexor.HospSoubDezMN()->SetNextElement(radek);
    }
    void RadekDrevin(qint32 Cislo, const QString &Kategorie, const QString &Dreviny)
    {
        auto *radek = new TDrKtgDez;
        radek->mCisRadku = Cislo;
        radek->mKtg_ZvlSt = Kategorie;
        radek->mZkrDrev = Dreviny;
        radek->mDrevPodpur = "XX"; // not exported
        mNexor.DrKtgDezMN()->SetNextElement(radek);
    }

    // Must stand before mNexor, whose initialiser uses it; members are initialised in the order
    // they are declared.
    TObecnyLesniPrvek mCelek;
    TCiselNexor &mNexor = PridejCiselNexor(mCelek);
};

TEST(VyvozDez, ListsWrapAtTheirLastCommaWithinTheWidth)
{
    // A text that fits stays whole, as the one of exactly 29 characters does. At 30 characters the
    // cut falls on the last comma, which is dropped: 25 characters remain and "32dd" goes to the
    // next piece. Without a usable comma a piece takes one character less than the width, so
    // "abcdefgh" at 5 gives "abcd" and "efgh", while in "abcdefghi" the rest "efghi" fills the
    // full 5. A comma at the very start leaves an empty first piece.
    const struct
    {
        const char *seznam;
        int sirka;
        QStringList kusy;
    } pripady[] = {
        {"", 29, {""}},
        {"21b:2,32a:16,32b:2/16,32c,32d", 29, {"21b:2,32a:16,32b:2/16,32c,32d"}},
        {"21b:2,32a:16,32b:2/16,32c,32dd", 29, {"21b:2,32a:16,32b:2/16,32c", "32dd"}},
        {"abcdefgh", 5, {"abcd", "efgh"}},
        {"abcdefghi", 5, {"abcd", "efghi"}},
        {"ab,cdefghij", 5, {"ab", "cdef", "ghij"}},
        {",abcdef", 5, {"", "abcd", "ef"}},
    };
    for (const auto &pripad : pripady)
        EXPECT_EQ(ZalomSeznam(QString::fromLatin1(pripad.seznam), pripad.sirka), pripad.kusy) << pripad.seznam;
}

TEST(VyvozDez, TheFramedAndTheTabbedTextsAreLaidOutByTheFormat)
{
    TDezKVyvozu dez;
    const QByteArray pom = ObsahPHSPOM(dez.mNexor);
    EXPECT_EQ(pom, Ocekavane("DEZ.POM.utf8"));
    EXPECT_EQ(ObsahPHSTXT(dez.mNexor), Ocekavane("DEZ.TXT.utf8"));
    // The marks by which readers find the tables.
    EXPECT_TRUE(pom.contains(QByteArray("\r\n\xC3\xC4\xC4\xC4\xC4\xC4\xC5")));
    // The line ends on both sides make the mark count only as a complete line, and a count of 1
    // means a reader cannot stop at the wrong table.
    EXPECT_EQ(pom.count("\r\n" + ZnackaPrehleduPOM() + "\r\n"), 1);
    EXPECT_EQ(pom.count("\r\n" + ZnackaDrevinPOM() + "\r\n"), 1);
}

TEST(VyvozDez, EmptyTablesKeepTheirHeadersAndBorders)
{
    TObecnyLesniPrvek celek;
    // With no rows at all the three tables must still be recognisable by their frames.
    EXPECT_EQ(ObsahPHSPOM(PridejCiselNexor(celek)), Ocekavane("PrazdnyDEZ.POM.utf8"));
}

TEST(VyvozDez, FilesReplaceTheOldOnesWhole)
{
    platform::ui::ScopedInteraction ui;
    TDezKVyvozu dez;
    QTemporaryDir slozka;
    // A file of another letter case is the one replaced.
    const QString pom = slozka.filePath(QStringLiteral("dez.pom")), txt = slozka.filePath(QStringLiteral("DEZ.TXT"));
    // The old file is given a lower-case name on purpose. If the export did not find it, a
    // separate DEZ.POM would appear beside it where file names are case-sensitive, and the count
    // of two files below would fail. That count also shows that no temporary file is left behind.
    Zapis(pom, "stary");
    ZapisPHSPOM(dez.mNexor, slozka.path());
    ZapisPHSTXT(dez.mNexor, slozka.path());
    EXPECT_EQ(Obsah(pom), Ocekavane("DEZ.POM.utf8"));
    EXPECT_EQ(Obsah(txt), Ocekavane("DEZ.TXT.utf8"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(ui->records().isEmpty());
}

TEST(VyvozDez, ATextTheCodePageLacksIsAnErrorAndLeavesTheOldFile)
{
    platform::ui::ScopedInteraction ui;
    TDezKVyvozu dez;
    // The Cyrillic letter has no byte in Windows-1250. One such character in one row is enough to
    // fail both exports.
    PrvkyMnoziny<TDrKtgDez>(dez.mNexor.DrKtgDezMN()).front()->mZkrDrev = QStringLiteral("SM,Ж");
    QTemporaryDir slozka;
    const QString pom = slozka.filePath(QStringLiteral("DEZ.POM"));
    Zapis(pom, "stary");
    EXPECT_THROW(ZapisPHSPOM(dez.mNexor, slozka.path()), platform::text::EncodeError);
    EXPECT_THROW(ZapisPHSTXT(dez.mNexor, slozka.path()), platform::text::EncodeError);
    // The old content is intact and DEZ.TXT was not even begun, so a failed encoding leaves no
    // trace in the folder.
    EXPECT_EQ(Obsah(pom), "stary");
    EXPECT_FALSE(QFile::exists(slozka.filePath(QStringLiteral("DEZ.TXT"))));
}

TEST(VyvozDez, AFileThatCannotBeCreatedIsReportedAndNothingWritten)
{
    platform::ui::ScopedInteraction ui;
    TDezKVyvozu dez;
    QTemporaryDir slozka;
    // The folder is never created, so no file can be opened in it. This case is reported by a
    // message and does not throw, unlike the encoding error.
    const QString chybi = slozka.filePath(QStringLiteral("chybi"));
    ZapisPHSPOM(dez.mNexor, chybi);
    ZapisPHSTXT(dez.mNexor, chybi);
    EXPECT_EQ(ui->texts({Kind::Message}),
              (QStringList{QStringLiteral(" DEZ.POM ponechán původní."), QStringLiteral(" DEZ.TXT ponechán původní.")}));
    // The export must not create the missing folder by itself either.
    EXPECT_FALSE(QFileInfo::exists(chybi));
}

} // namespace
