// Schema upgrades: a database in the current layout is never written, one
// in the oldest layout ends in the current one with its values, and a table
// that cannot be upgraded stays as it was, open, with one message.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/paradox/reading/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr98;

namespace {

/// The upgrades the data-entry program's main window runs when it is first shown.
void UpravyHlavnihoOkna(TOvr98 &Ovr)
{
    Ovr.DoplnBarevneSloupce();
    Ovr.DoplnStareOzn();
    Ovr.DoplnCilHS();
    Ovr.DoplnOchranuPrirody();
    Ovr.DoplnTBH();
    // With the parameter value 0 neither of the two conditional steps runs, so the five calls
    // above are the whole upgrade.
    if (Ovr.VerzeProHOVAL())
        Ovr.DoplnFace();
    if (Ovr.VerzeProNarodniPark())
        Ovr.DoplnPrirStan();
}

// Writes "ANO" only for the bits that are set and leaves the other entries as they are. Both
// callers run it before they construct a TOvr98, which then has the edition from the start.
void NastavVydani(const TSlozkyOvr98 &Slozky, unsigned Vydani)
{
    const std::pair<unsigned, const char *> klice[] = {{VydaniNarodniPark, "VerzeProNarodniPark"},
                                                       {VydaniSLPZelvory, "VerzeProSLPZelvory"},
                                                       {VydaniHOVAL, "VerzeProHOVAL"},
                                                       {VydaniJelmensko, "VerzeProJelmensko"}};
    for (const auto &[bit, klic] : klice)
        if (Vydani & bit)
            Slozky.NastavDezIni(QString::fromLatin1(klic), QStringLiteral("ANO"));
}

// Reads the names from the file itself, in field order and upper case. An index found here
// therefore also serves as the field index for value(row, index), and names looked up in the list
// must be written in upper case.
QStringList Sloupce(const QString &Soubor)
{
    QStringList jmena;
    const platform::paradox::Table tabulka(Soubor);
    for (const platform::paradox::Field &pole : tabulka.fields())
        jmena.append(pole.name.toUpper());
    return jmena;
}

class Upravy : public ::testing::TestWithParam<unsigned>
{
protected:
    // Lives as long as the test, so it records what each TOvr98 made in the test shows,
    // constructors included.
    platform::ui::ScopedInteraction mUi;
};

} // namespace

TEST_P(Upravy, ADatabaseInTheCurrentLayoutIsNeverWritten)
{
    const unsigned vydani = GetParam();
    TSlozkyOvr98 slozky(vydani);
    NastavVydani(slozky, vydani);
    // Taken after the edition entries are set, so that writing them does not count as a change.
    const auto pred = OtiskySlozky(slozky.Cesta(u""));
    // Each round constructs and destroys its own TOvr98. The comparison after the loop thus covers
    // what closing might write as well as what opening and upgrading might.
    for (int beh = 0; beh < 2; ++beh) {
        TOvr98 ovr;
        // Stops the test on a mismatch, because the edition decides which upgrade steps run.
        ASSERT_EQ(ovr.Vydani(), vydani);
        UpravyHlavnihoOkna(ovr);
        // Relies on the stand tables being consecutive enumerators; one placed outside TB_LHC to
        // TB_ID would not be checked.
        for (int i = int(K::TB_LHC); i <= int(K::TB_ID); ++i) // every stand table
            EXPECT_TRUE(ovr.Tabulka(K(i))->isOpen()) << Komponenta(K(i)).Jmeno;
    }
    EXPECT_EQ(OtiskySlozky(slozky.Cesta(u"")), pred);
    EXPECT_TRUE(mUi->records().isEmpty());
}

TEST_P(Upravy, TheOldestLayoutEndsInTheCurrentOneWithItsValues)
{
    const unsigned vydani = GetParam();
    // Unlike the test above, the constructor is not told the edition. Only the ini entries name
    // it, so the columns of the edition have to come from the upgrade.
    TSlozkyOvr98 slozky;
    slozky.StaryFormat();
    NastavVydani(slozky, vydani);
    const QString vyuziti = QStringLiteral("Louka u potoka, kosená dvakrát za rok, ž");
    {
        // The block closes this database before TOvr98 opens the same files.
        platform::data::Database data(QStringLiteral("DB_QV98"), slozky.Data());
        auto bezlesi = data.openTable(QStringLiteral("BEZLESI.DB"));
        auto etaz = data.openTable(QStringLiteral("ETAZ.DB"));
        for (int id = 1; id <= 3; ++id) {
            bezlesi->append();
            bezlesi->setValue(u"VAZBA", 7);
            bezlesi->setValue(u"BZL", 100 + id);
            bezlesi->setValue(u"ID", id);
            // The lengths are 39, 40 and 38 for id 1, 2 and 3. The full text has 40 characters, so
            // the values end in a blank, in "ž" and in a comma, and a lost last character would
            // show in each row.
            bezlesi->setValue(u"BZL_VYUZ", vyuziti.left(38 + id % 3));
            bezlesi->post();
            etaz->append();
            etaz->setValue(u"VAZBA", 7);
            etaz->setValue(u"ETAZ", QString::number(id));
            etaz->setValue(u"ID", id);
            // Row 2 keeps EKOL_HOD null, so the comparison with STR_VRS further down also meets a
            // row without a value.
            if (id != 2)
                etaz->setValue(u"EKOL_HOD", QStringLiteral("E%1").arg(id));
            etaz->post();
        }
    }
    const QString bzl = QDir(slozky.Data()).filePath(QStringLiteral("BEZLESI.DB"));
    // Remembered from the old layout: the checks below use this index on the upgraded table, which
    // proves that the column was widened in its place and not moved.
    const int poziceVyuziti = Sloupce(bzl).indexOf(QStringLiteral("BZL_VYUZ"));
    {
        TOvr98 ovr;
        // Checked before UpravyHlavnihoOkna runs, so both messages come from the constructor. They
        // are compared exactly and in order.
        EXPECT_EQ(mUi->texts({Kind::Message}),
                  (QStringList{"V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy.",
                               "V tabulce jiné vyplňte kolonku Kategorie. Použijte program Opravy."}));
        UpravyHlavnihoOkna(ovr);
        EXPECT_EQ(mUi->count(Kind::Error), 0) << mUi->texts({Kind::Error}).join(u'\n').toStdString();
    }

    // Every table has the columns of its edition's current layout.
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu()) {
        // An entry without a Sablona is not compared.
        if (!tabulka.Sablona)
            continue;
        const QString slozka = tabulka.Databaze == TDatabazeOvr98::DB_QV98 ? slozky.Data() : slozky.Dez();
        const QString soubor = QDir(slozka).filePath(QString::fromLatin1(tabulka.Soubor));
        QStringList ocekavane;
        for (const auto &pole : PoleTabulky(tabulka, vydani))
            ocekavane.append(pole.name.toUpper());
        QStringList sloupce = Sloupce(soubor);
        // Sorting both lists leaves the column order out of the comparison; only missing, extra or
        // misnamed columns fail.
        ocekavane.sort();
        sloupce.sort();
        EXPECT_EQ(sloupce.join(u' ').toStdString(), ocekavane.join(u' ').toStdString()) << tabulka.Soubor;
    }
    const platform::paradox::Table bezlesi(bzl);
    EXPECT_EQ(bezlesi.fields()[poziceVyuziti].name, QStringLiteral("BZL_VYUZ"));
    EXPECT_EQ(bezlesi.fields()[poziceVyuziti].size, 70);
    ASSERT_EQ(bezlesi.recordCount(), 3);
    // Row i holds id i + 1, so the formula used for writing gives the lengths 39, 40 and 38 again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bezlesi.value(i, poziceVyuziti).as<QString>(), vyuziti.left(38 + (i + 1) % 3));
    const QStringList jine = Sloupce(QDir(slozky.Data()).filePath(QStringLiteral("JINE_POZ.DB")));
    const QStringList ostatni = Sloupce(QDir(slozky.Data()).filePath(QStringLiteral("OST_POZ.DB")));
    // These names are spelled out here and do not come from PoleTabulky, so a mistake in the
    // catalogue itself would show too.
    EXPECT_TRUE(jine.contains(QStringLiteral("LVS")) && jine.contains(QStringLiteral("LT")));
    EXPECT_FALSE(jine.contains(QStringLiteral("PLT")) || jine.contains(QStringLiteral("SLT")));
    EXPECT_FALSE(ostatni.contains(QStringLiteral("LVS")) || ostatni.contains(QStringLiteral("PLT")));
    EXPECT_TRUE(Sloupce(QDir(slozky.Data()).filePath(QStringLiteral("ZvlSt.DB"))).contains(QStringLiteral("IZVL_STAT")));
    const platform::paradox::Table ktg(QDir(slozky.Dez()).filePath(QStringLiteral("PorKtg.DB")));
    // A Paradox primary key consists of the leading fields, which is why the first four names are
    // compared in order.
    EXPECT_EQ(ktg.header().keyFieldCount, 4);
    EXPECT_EQ(Sloupce(ktg.path()).mid(0, 4), (QStringList{"ODDELENI", "DILEC", "POROST", "ID"}));

    const platform::paradox::Table etaz(QDir(slozky.Data()).filePath(QStringLiteral("ETAZ.DB")));
    const int strVrs = Sloupce(etaz.path()).indexOf(QStringLiteral("STR_VRS"));
    // Checks both directions: the column must exist in the national park edition and must be
    // absent in the others.
    EXPECT_EQ(strVrs >= 0, (vydani & VydaniNarodniPark) != 0);
    if (strVrs >= 0) {
        const int ekolHod = Sloupce(etaz.path()).indexOf(QStringLiteral("EKOL_HOD"));
        // Null and empty count as equal on both sides. The rows are expected to give "E1", an
        // empty text and "E3".
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(etaz.value(i, strVrs).isNull() ? QString() : etaz.value(i, strVrs).as<QString>(),
                      etaz.value(i, ekolHod).isNull() ? QString() : etaz.value(i, ekolHod).as<QString>());
    }

    // Upgraded once, left alone from then on.
    const auto upravene = OtiskySlozky(slozky.Cesta(u"data"));
    {
        // A new object opens the folder as the first one left it, so the steps must recognise the
        // finished upgrade from the files.
        TOvr98 ovr;
        UpravyHlavnihoOkna(ovr);
    }
    EXPECT_EQ(OtiskySlozky(slozky.Cesta(u"data")), upravene);
}

// Runs both tests with no edition and with each edition alone, ten cases in all; combinations of
// editions are not covered.
INSTANTIATE_TEST_SUITE_P(Vydani, Upravy,
                         ::testing::Values(0u, unsigned(VydaniNarodniPark), unsigned(VydaniSLPZelvory),
                                           unsigned(VydaniHOVAL), unsigned(VydaniJelmensko)));

TEST(UpravyTabulek, ATableThatCannotBeUpgradedStaysAsItWasOpenAndIsToldOnce)
{
    platform::ui::ScopedInteraction ui;
    TSlozkyOvr98 slozky;
    slozky.StaryFormat();
    // The original engine uses the data folder: its tables open read-only.
    QFile zamek(QDir(slozky.Data()).filePath(QStringLiteral("PDOXUSRS.LCK")));
    ASSERT_TRUE(zamek.open(QIODevice::WriteOnly));
    zamek.close();
    // Taken with the lock file in place, since that lies in the same folder and would otherwise
    // count as a difference.
    const auto pred = OtiskySlozky(slozky.Data());
    {
        TOvr98 ovr;
        UpravyHlavnihoOkna(ovr);
        // Repeats a step that has already failed once; the counts of 1 below show that the failure
        // is not reported again.
        ovr.DoplnBarevneSloupce(); // as the compartment writer does before each write
        for (K komponenta : {K::TB_SK, K::TB_ETAZ, K::Tb_BZL, K::TB_ODD})
            EXPECT_TRUE(ovr.Tabulka(komponenta)->isOpen()) << Komponenta(komponenta).Jmeno;
        // The oldest layout has no such table and it cannot be created here, so there is nothing
        // to open and the pointer is nil.
        EXPECT_EQ(ovr.Tabulka(K::Tb_ZvlSt), nullptr);
    }
    EXPECT_EQ(OtiskySlozky(slozky.Data()), pred);
    EXPECT_EQ(ui->count(Kind::Warning), 1);
    const QStringList chyby = ui->texts({Kind::Error});
    // Only the beginning of a message is compared, so the text after it may vary.
    const auto chybyTabulky = [&](const QString &zacatek) {
        return std::count_if(chyby.begin(), chyby.end(), [&](const QString &t) { return t.startsWith(zacatek); });
    };
    // One message names the columns of several steps together, so PS.DB is reported once and not
    // once per step.
    EXPECT_EQ(chybyTabulky(QStringLiteral("Do tabulky PS.DB nelze přidat kolonky StareOzn, StareOzn_br, CIL_HS, ")), 1);
    EXPECT_EQ(chybyTabulky(QStringLiteral("Do tabulky ODDELENI.DB nelze přidat kolonku ODD_br.\n")), 1);
    EXPECT_EQ(chybyTabulky(QStringLiteral("Do tabulky BEZLESI.DB nelze přidat kolonky")), 1);
    EXPECT_EQ(chybyTabulky(QStringLiteral("nemuzu vytvorit tabulku \"ZvlSt.DB\"")), 1);
    EXPECT_EQ(ui->count(Kind::Message), 0);
}
