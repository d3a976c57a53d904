// The table catalogue against the golden layouts typed from the description
// of the stand database, and its inner consistency: what the cursors and
// the upgrade steps name exists in the tables.

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

/// The golden layout of one template folder in the editions of the mask:
/// the columns without a mark, and those marked with one of its editions.
QString ZlatySoubor(const QString &Nazev, unsigned Vydani)
{
    // A file that cannot be opened yields a text with its path, so the comparison in the test
    // fails and shows which file is missing.
    QFile soubor(QStringLiteral(SUITE_SOURCE_DIR "/testdata/prazddata/") + Nazev);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(chybí %1)").arg(soubor.fileName());
    static const QMap<QString, unsigned> znacky{{QStringLiteral("NP"), VydaniNarodniPark},
                                                {QStringLiteral("SLP"), VydaniSLPZelvory},
                                                {QStringLiteral("HOVAL"), VydaniHOVAL},
                                                {QStringLiteral("JELM"), VydaniJelmensko}};
    // The mark is the last bracket on the line, after one space: a line ending in " [NP,HOVAL]"
    // gives the column text as capture 1 and "NP,HOVAL" as capture 2.
    static const QRegularExpression oznaceni(QStringLiteral("^(.*) \\[([A-Z,]+)\\]$"));
    QMap<QString, QString> tabulky; // by file name in lower case, the order of the dump
    QString aktualni;
    for (const QString &radek : QString::fromUtf8(soubor.readAll()).split(u'\n')) {
        // Empty lines have to go first: they do not begin with a space, so the next test would
        // take one for a table with an empty name.
        if (radek.isEmpty() || radek.startsWith(u'#'))
            continue;
        // A line without indentation opens a table. Its first word in lower case is the key, while
        // the whole line goes to the result as written; the indented lines after it are added
        // under that key.
        if (!radek.startsWith(u' ')) {
            aktualni = radek.section(u' ', 0, 0).toLower();
            tabulky[aktualni] = radek + u'\n';
            continue;
        }
        const QRegularExpressionMatch m = oznaceni.match(radek);
        if (m.hasMatch()) {
            unsigned maska = 0;
            // A mark that is not in the map adds 0, so a line with no known mark is left out in
            // every edition.
            for (const QString &znacka : m.captured(2).split(u','))
                maska |= znacky.value(znacka);
            // One common edition is enough: [NP,HOVAL] is kept for HOVAL alone, and with a mask of
            // 0 every marked column drops out.
            if ((maska & Vydani) == 0)
                continue;
        }
        tabulky[aktualni] += (m.hasMatch() ? m.captured(1) : radek) + u'\n';
    }
    QString vysledek;
    for (const QString &tabulka : std::as_const(tabulky))
        vysledek += tabulka;
    return vysledek;
}

class Sablony : public ::testing::TestWithParam<unsigned>
{
};

} // namespace

TEST_P(Sablony, TemplatesHoldTheTablesOfTheDescriptionColumnForColumn)
{
    const unsigned vydani = GetParam();
    QTemporaryDir koren;
    QDir(koren.path()).mkpath(QStringLiteral("ZDROJ"));
    QDir(koren.path()).mkpath(QStringLiteral("DEZ"));
    VytvorSablony(koren.filePath(QStringLiteral("ZDROJ")), koren.filePath(QStringLiteral("DEZ")), vydani);
    EXPECT_EQ(SchemaSlozky(koren.filePath(QStringLiteral("ZDROJ"))), ZlatySoubor(QStringLiteral("ZDROJ.txt"), vydani));
    EXPECT_EQ(SchemaSlozky(koren.filePath(QStringLiteral("DEZ"))), ZlatySoubor(QStringLiteral("DEZ.txt"), vydani));
    // Written once, never over an existing table.
    EXPECT_ANY_THROW(
        VytvorSablony(koren.filePath(QStringLiteral("ZDROJ")), koren.filePath(QStringLiteral("DEZ")), vydani));
}

// 0 asks for the unmarked columns alone; the last value joins two editions, so the columns of
// either must be present together.
INSTANTIATE_TEST_SUITE_P(Vydani, Sablony,
                         ::testing::Values(0u, unsigned(VydaniNarodniPark), unsigned(VydaniSLPZelvory),
                                           unsigned(VydaniHOVAL), unsigned(VydaniJelmensko),
                                           unsigned(VydaniNarodniPark | VydaniHOVAL)));

TEST(KatalogTabulek, CursorsAndUpgradeStepsNameColumnsOfTheirTables)
{
    for (const TKomponentaKatalogu &komponenta : Komponenty()) {
        const TTabulkaKatalogu *tabulka = TabulkaKatalogu(QString::fromLatin1(komponenta.Soubor));
        ASSERT_NE(tabulka, nullptr) << komponenta.Jmeno;
        // The answers kept per component are those of the file's name.
        EXPECT_EQ(TabulkaKomponenty(komponenta.Komponenta), tabulka) << komponenta.Jmeno;
        EXPECT_EQ(CitacKomponenty(komponenta.Komponenta),
                  tabulka->Citac ? QString::fromLatin1(tabulka->Citac) : QString())
            << komponenta.Jmeno;
        if (!komponenta.Index || tabulka->Sloupce.empty())
            continue;
        for (const QString &jmeno : QString::fromLatin1(komponenta.Index).split(u';')) {
            EXPECT_NE(SloupecTabulky(*tabulka, jmeno), nullptr) << komponenta.Jmeno;
        }
    }
    for (const TKrokUpravy &krok : KrokyUprav()) {
        // UpravTabulku dereferences what SloupecTabulky returns without a test for null, so a
        // misspelt column in a step would crash an upgrade; the checks below catch it here.
        const TTabulkaKatalogu *tabulka = TabulkaKatalogu(QString::fromLatin1(krok.Soubor));
        ASSERT_NE(tabulka, nullptr) << krok.Soubor;
        const TSloupecKatalogu *znacka = SloupecTabulky(*tabulka, QString::fromLatin1(krok.Znacka));
        ASSERT_NE(znacka, nullptr) << krok.Soubor << " " << krok.Znacka;
        // A widening step has its marker as the column to widen. UpravTabulku widens text fields
        // only and passes over others in silence, so the type is checked here.
        if (krok.Rozsireni) {
            EXPECT_EQ(znacka->Typ, TTypSloupce::A) << krok.Znacka;
            continue;
        }
        const QStringList sloupce = QString::fromLatin1(krok.Sloupce).split(u';');
        // The marker must be among the columns the step adds: UpravTabulku skips a step whose
        // marker the table already has, so a marker left out would never show the step as done.
        EXPECT_TRUE(sloupce.contains(QString::fromLatin1(krok.Znacka), Qt::CaseInsensitive)) << krok.Znacka;
        for (const QString &jmeno : sloupce) {
            // The column's editions must cover those of the step. A step for NP and HOVAL over a
            // column of NP alone leaves the HOVAL bit and fails, and a step with mask 0 may add
            // only columns with mask 0.
            const TSloupecKatalogu *sloupec = SloupecTabulky(*tabulka, jmeno);
            ASSERT_NE(sloupec, nullptr) << krok.Soubor << " " << jmeno.toStdString();
            // A step adds only columns that its editions have.
            EXPECT_TRUE(sloupec->Vydani == 0 || (krok.Vydani != 0 && (krok.Vydani & ~sloupec->Vydani) == 0))
                << krok.Soubor << " " << jmeno.toStdString();
        }
        if (krok.Kopie) {
            EXPECT_NE(SloupecTabulky(*tabulka, QString::fromLatin1(krok.Kopie)), nullptr) << krok.Kopie;
        }
    }
    // Pointers are compared: two file names, written in different letter case, lead to one and the
    // same entry.
    EXPECT_EQ(TabulkaKatalogu(QStringLiteral("zvl_stbzochr.db")), TabulkaKatalogu(QStringLiteral("ZVL_STAT.DB")));
    EXPECT_EQ(TabulkaKatalogu(QStringLiteral("NENI.DB")), nullptr);
    EXPECT_TRUE(JeBarevnySloupec(u"KVAL_HS_BR"));
    EXPECT_FALSE(JeBarevnySloupec(u"BRIZA"));
}

TEST(KatalogTabulek, TheOlderTablesAreASecondListWhoseCursorsAndStepsNameTheirColumns)
{
    for (const TKomponentaKatalogu97 &komponenta : Komponenty97()) {
        const TTabulkaKatalogu *tabulka = TabulkaKatalogu97(QString::fromLatin1(komponenta.Soubor));
        ASSERT_NE(tabulka, nullptr) << komponenta.Jmeno;
        // SkipEmptyParts lets an empty index pass; without it split would return one empty name
        // and the test would look that up as a column.
        for (const QString &jmeno : QString::fromLatin1(komponenta.Index).split(u';', Qt::SkipEmptyParts))
            EXPECT_NE(SloupecTabulky(*tabulka, jmeno), nullptr) << komponenta.Jmeno;
        // Pocet stands for no master here; a component that has a master needs the column VAZBA.
        if (komponenta.Master != TKomponentaOvr97::Pocet) {
            EXPECT_NE(SloupecTabulky(*tabulka, u"VAZBA"), nullptr) << komponenta.Jmeno;
        }
    }
    for (const TKrokUpravy &krok : KrokyUprav97()) {
        const TTabulkaKatalogu *tabulka = TabulkaKatalogu97(QString::fromLatin1(krok.Soubor));
        ASSERT_NE(tabulka, nullptr) << krok.Soubor;
        // The text is not split at semicolons, so each older step has to name a single column.
        EXPECT_NE(SloupecTabulky(*tabulka, QString::fromLatin1(krok.Sloupce)), nullptr) << krok.Sloupce;
        EXPECT_NE(krok.Zprava, nullptr);
    }
    // The same file names, the older layouts: no colour columns, the other
    // land under the compartment, the urgency list of its own.
    const TTabulkaKatalogu &bezlesi = *TabulkaKatalogu97(QStringLiteral("bezlesi.db"));
    EXPECT_NE(&bezlesi, TabulkaKatalogu(QStringLiteral("BEZLESI.DB")));
    EXPECT_EQ(bezlesi.Sloupce.size(), 15u);
    EXPECT_EQ(SloupecTabulky(bezlesi, u"BZL_br"), nullptr);
    EXPECT_EQ(Komponenta(TKomponentaOvr97::Tb_jine).Master, TKomponentaOvr97::TB_ODD);
    EXPECT_NE(TabulkaKatalogu97(QStringLiteral("CIS_NALE.DB")), nullptr);
    EXPECT_EQ(TabulkaKatalogu97(QStringLiteral("ZvlSt.DB")), nullptr);
}
