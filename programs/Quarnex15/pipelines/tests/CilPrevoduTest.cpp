// A target folder written whole or not at all: the working copy beside it,
// what the copy takes and leaves out, and what stays after each ending.

#include "programs/Quarnex15/pipelines/CilPrevodu.h"

#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a small target folder in a temporary directory, lets TCilPrevodu work on it and checks
// what is on disk afterwards. The fixture's constructor writes the tables, a template folder and a
// folder outside that the target links to. The tests write through the path from Pracovni() and
// read back with Precti. Whether Potvrd() was called before the object went out of scope decides
// which content the target shows, so the target is read after that scope has closed.
void Zapis(const QString &Soubor, const QByteArray &Obsah)
{
    // Opening a QFile for writing creates no directories, so names such as vypocty/PLO.xlsx need
    // their folder made first.
    QDir().mkpath(QFileInfo(Soubor).path());
    QFile f(Soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Obsah);
}

// A file that cannot be opened reads as a marker text, so a failed comparison tells a missing file
// from an empty one.
QByteArray Precti(const QString &Soubor)
{
    QFile f(Soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
}

class CilPrevoduTest : public ::testing::Test
{
protected:
    CilPrevoduTest()
    {
        Zapis(Cil(u"ODDELENI.DB"), "stará oddělení");
        // Lower case on purpose: the table and the template's index are spelled ODDELENI, so the
        // match by name has to ignore case.
        Zapis(Cil(u"oddeleni.PX"), "starý index");
        Zapis(Cil(u"ODDELENI.X02"), "starý druhý index");
        Zapis(Cil(u"TBSepMaj.DB"), "separáty");
        Zapis(Cil(u"vypocty/PLO.xlsx"), "sešit");
        Zapis(mKoren.filePath(QStringLiteral("sablona/ODDELENI.DB")), "prázdná oddělení");
        Zapis(mKoren.filePath(QStringLiteral("sablona/ODDELENI.PX")), "prázdný index");
        Zapis(mKoren.filePath(QStringLiteral("mimo/tajne.txt")), "mimo");
        // The link leads out of the target; a copy that followed it would carry tajne.txt along.
        QFile::link(mKoren.filePath(QStringLiteral("mimo")), Cil(u"odkaz"));
    }
    [[nodiscard]] QString Cil(QStringView Soubor = {}) const
    {
        return QDir(mKoren.filePath(QStringLiteral("data/zdroj"))).filePath(Soubor.toString());
    }
    [[nodiscard]] QString Sablona() const { return mKoren.filePath(QStringLiteral("sablona")); }
    [[nodiscard]] QStringList Polozky(const QString &Slozka) const
    {
        // Hidden and system entries are listed too, so a leftover working folder with a dotted
        // name would not escape the check.
        return QDir(Slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mKoren;
};

TEST_F(CilPrevoduTest, TheFolderChangesOnlyWhenTheRunConfirmsAndNothingIsLeftBeside)
{
    const QStringList predtim = Polozky(Cil());
    // The unconfirmed pass comes first: after a confirmed one the table would already hold the new
    // text and a discarded change could not be told from a kept one.
    for (const bool potvrdit : {false, true}) {
        SCOPED_TRACE(potvrdit);
        {
            TCilPrevodu cil(Cil());
            EXPECT_EQ(Precti(QDir(cil.Pracovni()).filePath(QStringLiteral("ODDELENI.DB"))), "stará oddělení");
            Zapis(QDir(cil.Pracovni()).filePath(QStringLiteral("ODDELENI.DB")), "nová oddělení");
            if (potvrdit)
                cil.Potvrd();
        }
        EXPECT_EQ(Precti(Cil(u"ODDELENI.DB")), potvrdit ? "nová oddělení" : "stará oddělení");
        EXPECT_EQ(Precti(Cil(u"vypocty/PLO.xlsx")), "sešit");
        EXPECT_EQ(Polozky(mKoren.filePath(QStringLiteral("data"))), QStringList{"zdroj"});
    }
    // The link is not copied, and what it leads to is never touched.
    QStringList bezOdkazu = predtim;
    // The list was taken before the first pass, with the link in it; the confirmed pass put the
    // copy in the folder's place.
    bezOdkazu.removeAll(QStringLiteral("odkaz"));
    EXPECT_EQ(Polozky(Cil()), bezOdkazu);
    EXPECT_EQ(Precti(mKoren.filePath(QStringLiteral("mimo/tajne.txt"))), "mimo");
}

TEST_F(CilPrevoduTest, EmptiedFromTheTemplateTheTablesOfItsNamesGoWithEveryIndexAndTheOtherFilesStay)
{
    TCilPrevodu cil(Cil(), Sablona());
    const QString pracovni = cil.Pracovni();
    EXPECT_EQ(Precti(QDir(pracovni).filePath(QStringLiteral("ODDELENI.DB"))), "prázdná oddělení");
    EXPECT_EQ(Precti(QDir(pracovni).filePath(QStringLiteral("ODDELENI.PX"))), "prázdný index");
    EXPECT_FALSE(QFile::exists(QDir(pracovni).filePath(QStringLiteral("oddeleni.PX"))));
    // The template has no X02 file, so this index goes because its table's name matches, not
    // because something overwrote it.
    EXPECT_FALSE(QFile::exists(QDir(pracovni).filePath(QStringLiteral("ODDELENI.X02"))));
    EXPECT_EQ(Precti(QDir(pracovni).filePath(QStringLiteral("TBSepMaj.DB"))), "separáty");
}

TEST_F(CilPrevoduTest, AMissingFolderIsRefusedNamingIt)
{
    try {
        TCilPrevodu cil(mKoren.filePath(QStringLiteral("neni")));
        ADD_FAILURE();
    } catch (const std::runtime_error &chyba) {
        EXPECT_TRUE(QString::fromUtf8(chyba.what()).contains(QStringLiteral("neni"))) << chyba.what();
    }
}

} // namespace
