// The six-digit cadastres written into a dBase area table and into a
// cadastre code list keyed on its code.

#include "programs/Quarnex15/pipelines/KatastryTabulek.h"

#include "programs/Quarnex15/opravy/Katastry.h"

#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/dbase/Table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::data::FieldType;

// Creates small dBase and keyed tables in a temporary folder, runs PrevedKatastryTabulky over them
// and reads the files back through Database. The shared mPrevod turns 712345678 into 587001 and
// 734000001 into 600011; other codes have no entry. The returned record is checked along with the
// stored rows: the column chosen, the number of rows changed, the codes without a translation and
// the changes the key did not allow. The third argument decides whether a column named KOD may be
// taken.
QByteArray Otisk(const QString &Soubor)
{
    QFile f(Soubor);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

// The file's folder is opened as the database and the file name as the table, so one reader serves
// both .dbf and .db. Values come back as trimmed text in the table's order.
QStringList Sloupec(const QString &Cesta, const QString &Nazev)
{
    platform::data::Database db(QStringLiteral("t"), QFileInfo(Cesta).absolutePath());
    const auto t = db.openTable(QFileInfo(Cesta).fileName());
    QStringList hodnoty;
    for (t->first(); !t->eof(); t->next())
        hodnoty.append(t->asString(t->field(Nazev)).trimmed());
    return hodnoty;
}

class KatastryTabulekTest : public ::testing::Test
{
protected:
    QString Cesta(const char *Soubor) const { return QDir(mSlozka.path()).filePath(QString::fromLatin1(Soubor)); }

    QTemporaryDir mSlozka;
    // The first number of a pair is the code the tests expect in the column after the conversion.
    const TPrevodKatastru mPrevod{{{712345678, {587001, 3105}}, {734000001, {600011, 3106}}}, {}};
};

TEST_F(KatastryTabulekTest, LongCodesOfAnAreaTableBecomeSixDigitOnesOnceAndTheUnknownAreListedOnce)
{
    const QString p0110 = Cesta("P0110.dbf");
    (void)platform::dbase::Table::create(p0110, {{QStringLiteral("CISLO"), 'N', 6, 0}, {QStringLiteral("KATASTR"), 'N', 10, 0}},
                                         {{1, 600011}, {2, 712345678}, {3, 799999999}, {4, 712345678}, {5, 799999999}});
    const TPrevodKatastruTabulky prvni = PrevedKatastryTabulky(p0110, mPrevod, false);
    EXPECT_EQ(prvni.Sloupec, QStringLiteral("KATASTR"));
    // Rows 2 and 4 hold 712345678 and are converted. Row 1 is six digits long already, and rows 3
    // and 5 share the unknown 799999999, which is therefore reported once.
    EXPECT_EQ(prvni.Prevedeno, 2);
    EXPECT_EQ(prvni.Neprevedene, QStringList{QStringLiteral("799999999")});
    EXPECT_EQ(Sloupec(p0110, QStringLiteral("KATASTR")),
              (QStringList{"600011", "587001", "799999999", "587001", "799999999"}));

    // Taken after the first run. The second finds no long code with a translation, and equal
    // hashes show that the header was not rewritten either, which comparing the values would miss.
    const QByteArray otisk = Otisk(p0110);
    const TPrevodKatastruTabulky druhy = PrevedKatastryTabulky(p0110, mPrevod, false);
    EXPECT_EQ(druhy.Prevedeno, 0);
    EXPECT_EQ(Otisk(p0110), otisk) << "a converted table stays as it is";
}

TEST_F(KatastryTabulekTest, TheColumnIsTheFirstThatFitsAndATableWithoutOneIsRefused)
{
    // KATASTR stands first but is a character column, so the numeric KU_KOD behind it has to be
    // chosen.
    const QString text = Cesta("text.dbf");
    (void)platform::dbase::Table::create(text, {{QStringLiteral("KATASTR"), 'C', 10, 0}, {QStringLiteral("KU_KOD"), 'N', 10, 0}},
                                         {{"Brno", 712345678}});
    EXPECT_EQ(PrevedKatastryTabulky(text, mPrevod, false).Sloupec, QStringLiteral("KU_KOD"));
    EXPECT_EQ(Sloupec(text, QStringLiteral("KU_KOD")), QStringList{QStringLiteral("587001")});

    const QString bez = Cesta("bez.dbf");
    (void)platform::dbase::Table::create(bez, {{QStringLiteral("KOD"), 'N', 10, 0}}, {{712345678}});
    try {
        (void)PrevedKatastryTabulky(bez, mPrevod, false);
        ADD_FAILURE();
    } catch (const platform::data::DataError &chyba) {
        EXPECT_EQ(chyba.message(), QStringLiteral("V tabulce \"%1\" chybí pole pro katastr.").arg(bez));
    }
    // The same table that was just refused is accepted with true, so the refusal hangs on the
    // argument and not on the column's type or content.
    EXPECT_EQ(PrevedKatastryTabulky(bez, mPrevod, true).Sloupec, QStringLiteral("KOD"));
}

TEST_F(KatastryTabulekTest, ACodeListKeyedOnItsCodeKeepsItsKeyAndACodeTakenAlreadyStays)
{
    platform::data::Database db(QStringLiteral("t"), mSlozka.path());
    {
        // The inner scope lets go of the table before the conversion opens the same file.
        const auto t = db.createTable(QStringLiteral("katastry.db"),
                                      {{QStringLiteral("KOD"), FieldType::Integer, 0, 0},
                                       {QStringLiteral("POPIS"), FieldType::String, 20, 0}},
                                      1);
        // 712345678 becomes 587001, which is free. 734000001 would become 600011, which Bílovice
        // already holds; storing it would duplicate the key, so that row keeps its long code and
        // is reported.
        for (const auto &[kod, popis] : {std::pair{600011, "Bílovice"}, {712345678, "Adamov"}, {734000001, "Útěchov"}}) {
            t->append();
            t->setValue(u"KOD", kod);
            t->setValue(u"POPIS", QString::fromUtf8(popis));
            t->post();
        }
    }
    const TPrevodKatastruTabulky vysledek = PrevedKatastryTabulky(Cesta("katastry.db"), mPrevod, true);
    EXPECT_EQ(vysledek.Prevedeno, 1);
    EXPECT_EQ(vysledek.Neulozene, QStringList{QStringLiteral("734000001 → 600011")});

    const auto t = db.openTable(QStringLiteral("katastry.db"));
    EXPECT_EQ(t->indexFieldNames(), QStringList{QStringLiteral("KOD")});
    // The lookup goes through the key, so it also shows that the index follows the changed code
    // and not just the row.
    ASSERT_TRUE(t->findKey({587001}));
    EXPECT_EQ(t->asString(u"POPIS"), QStringLiteral("Adamov"));
    ASSERT_TRUE(t->findKey({734000001}));
    EXPECT_EQ(t->asString(u"POPIS"), QStringLiteral("Útěchov"));
}

} // namespace
