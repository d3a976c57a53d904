// The record of the computed unit in Rendal.ini and the checks that compare
// it with the unit loaded now.

#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture puts these values into the context and most tests record them unchanged, so the
// record and the loaded unit agree until a test alters one side. The name has accented letters and
// a dash, which must survive the way through Rendal.ini.
const THlavickaVypoctu HorniVes{"512007", "LHC Horní Ves – ukázkový celek", "2021", "2030"};

// Every test gets its own fixture and with it a new temporary folder, so it starts with no
// Rendal.ini and no tables. The context already matches HorniVes; a test adds the record and the
// tables it needs, or changes one value to make the comparison fail.
class Vypocet : public testing::Test
{
protected:
    Vypocet()
    {
        // QTemporaryDir::path() ends without a separator, so the slash has to be added here.
        mKontext.PracovniSlozka = mSlozka.path() + u'/';
        mKontext.KodLHC = HorniVes.Kod;
        mKontext.NazevLHC = HorniVes.Nazev;
        mKontext.PlatnostOd = HorniVes.Od;
        mKontext.PlatnostDo = HorniVes.Do;
    }
    // Creates an empty file; the checks under test accept it, so the content of a table plays no
    // part. A failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
    void Tabulka(const char *jmeno) const
    {
        QFile soubor(mSlozka.filePath(QString::fromLatin1(jmeno)));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    }
    // Each call builds a new record object on the same file, so a value read through it can't be
    // left over from an earlier object.
    [[nodiscard]] ComputedUnitRecord Zaznam() const { return ComputedUnitRecord(mKontext.SouborRendalIni()); }

    QTemporaryDir mSlozka;
    RendalContext mKontext;
};

TEST_F(Vypocet, EveryKeyFamilyIsWrittenAndReadBack)
{
    ComputedUnitRecord zaznam = Zaznam();
    const TRodinaVypoctu rodiny[] = {TRodinaVypoctu::A1, TRodinaVypoctu::A2, TRodinaVypoctu::A3,  TRodinaVypoctu::A4,
                                     TRodinaVypoctu::A5, TRodinaVypoctu::A6, TRodinaVypoctu::PlT, TRodinaVypoctu::VYCH};
    int i = 0;
    for (TRodinaVypoctu rodina : rodiny) {
        // Each family gets its own code, 1 for A1 up to 8 for VYCH, so a family stored under
        // another one's prefix shows up as a wrong number. A3 must therefore read back as 3.
        const THlavickaVypoctu h{QString::number(++i), HorniVes.Nazev, HorniVes.Od, HorniVes.Do};
        zaznam.ZapisHlavicku(rodina, h);
    }
    zaznam.ZapisUdajeTabulky1({"Zorvan98-Paradox", "Úřad", "Oblast", "", "Oblast 2", "Úřad 3"});
    zaznam.ZapisVybernyLes(true);
    zaznam.ZapisEtat32e(false);
    // Only the date and the hour go into the key: 7 March 2026, 9:41 is expected as 2026030709,
    // with zeros filled in and the minutes dropped.
    zaznam.ZapisDatetimeName(QDateTime(QDate(2026, 3, 7), QTime(9, 41)));
    zaznam.ZapisJazyk(true);

    // The keys as the other parts name them.
    platform::text::IniFile ini(mKontext.SouborRendalIni());
    const QString sekce = QStringLiteral("Vypoctene LHC");
    EXPECT_EQ(ini.readString(sekce, QStringLiteral("A3_LHC_KOD"), {}), QStringLiteral("3"));
    EXPECT_EQ(ini.readString(sekce, QStringLiteral("PlT_LHC_NAZ"), {}), HorniVes.Nazev);
    EXPECT_EQ(ini.readString(sekce, QStringLiteral("VYCH_LHC_DO"), {}), QStringLiteral("2030"));
    EXPECT_EQ(ini.readString(sekce, QStringLiteral("A1_LES_OBL1"), {}), QStringLiteral("Oblast 2"));
    EXPECT_EQ(ini.readString(sekce, QStringLiteral("Vyberny_Les"), {}), QStringLiteral("Ano"));
    EXPECT_EQ(ini.readString(sekce, QStringLiteral("DatetimeName"), {}), QStringLiteral("2026030709"));
    // The key is stored as "jazyk" while the next check reads it as "Jazyk", so lookups have to
    // ignore letter case.
    EXPECT_TRUE(ini.readSection(QStringLiteral("Sestavy")).contains(QStringLiteral("jazyk")));
    EXPECT_EQ(ini.readString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"), {}), QStringLiteral("nemecky"));

    // The counter starts again so that the same order of families gives the same codes as in the
    // writing loop.
    i = 0;
    for (TRodinaVypoctu rodina : rodiny)
        EXPECT_EQ(zaznam.Hlavicka(rodina).Kod, QString::number(++i));
    EXPECT_EQ(zaznam.UdajeTabulky1().LesUrad2, QStringLiteral("Úřad 3"));
    EXPECT_TRUE(zaznam.VybernyLes());
    EXPECT_FALSE(zaznam.Etat32eInduktivni());
    // Both flags are turned over, which proves that a second write replaces the stored value in
    // either direction.
    zaznam.ZapisVybernyLes(false);
    zaznam.ZapisEtat32e(true);
    EXPECT_FALSE(zaznam.VybernyLes());
    EXPECT_TRUE(zaznam.Etat32eInduktivni());
}

TEST_F(Vypocet, RemovingTheRecordLeavesNoFamilyComputedAndKeepsOtherKeys)
{
    ComputedUnitRecord zaznam = Zaznam();
    const TRodinaVypoctu rodiny[] = {TRodinaVypoctu::A1, TRodinaVypoctu::A2, TRodinaVypoctu::A3,
                                     TRodinaVypoctu::A4, TRodinaVypoctu::A5, TRodinaVypoctu::A6,
                                     TRodinaVypoctu::PlT, TRodinaVypoctu::VYCH};
    for (TRodinaVypoctu rodina : rodiny)
        zaznam.ZapisHlavicku(rodina, HorniVes);
    zaznam.ZapisUdajeTabulky1({"PUV", "1", "2", "3", "4", "5"});
    zaznam.ZapisEtat32e(true);
    // Besides the headers of all eight families this must also clear the extra data of table 1,
    // but leave the Etat32e flag, which was set to true just before.
    zaznam.SmazHlavicky();
    for (TRodinaVypoctu rodina : rodiny) {
        const THlavickaVypoctu h = zaznam.Hlavicka(rodina);
        EXPECT_TRUE(h.Kod.isEmpty() && h.Nazev.isEmpty() && h.Od.isEmpty() && h.Do.isEmpty())
            << static_cast<int>(rodina);
    }
    EXPECT_TRUE(zaznam.UdajeTabulky1().TypDat.isEmpty());
    EXPECT_TRUE(zaznam.UdajeTabulky1().LesUrad2.isEmpty());
    EXPECT_TRUE(zaznam.Etat32eInduktivni());
}

TEST_F(Vypocet, TableOneCountsAsComputedButTableSixWithoutItsKeysDoesNot)
{
    Tabulka("TABULKA1.DB");
    // The file of table 6 exists but no A6 header is written, so the missing keys alone must make
    // that family count as not computed.
    Tabulka("TABULKA6.DB");
    Zaznam().ZapisHlavicku(TRodinaVypoctu::A1, HorniVes);
    THlavickaVypoctu hlavicka;
    // On success the recorded header is also handed out through the pointer; the calls further
    // down leave the pointer out.
    EXPECT_TRUE(JeVypocetAktualni(mKontext, &hlavicka));
    EXPECT_EQ(hlavicka.Nazev, HorniVes.Nazev);
    EXPECT_FALSE(JeVypoctenaRodina(mKontext, TRodinaVypoctu::A6));

    // Renaming the unit makes both fail.
    mKontext.NazevLHC = QStringLiteral("LHC Horní Ves");
    EXPECT_FALSE(JeVypocetAktualni(mKontext));
    EXPECT_FALSE(JeVypoctenaRodina(mKontext, TRodinaVypoctu::A6));
}

// Each case changes either the set of tables or one field of the stored header, so a wrong result
// points at a single rule. Letter case is ignored in file names but counts in the unit's name.
TEST_F(Vypocet, TheComparisonIsExactAndNeedsEveryTableOfTheFamily)
{
    struct Pripad
    {
        const char *popis;
        THlavickaVypoctu ulozena;
        // The list does not own its strings' array. That array lives as long as `pripady`, because
        // the cases are initialised in place there.
        std::initializer_list<const char *> tabulky;
        bool vypoctena;
    };
    const THlavickaVypoctu malaPismena{HorniVes.Kod, HorniVes.Nazev.toLower(), HorniVes.Od, HorniVes.Do};
    const THlavickaVypoctu jinaPlatnost{HorniVes.Kod, HorniVes.Nazev, HorniVes.Od, "2031"};
    const Pripad pripady[] = {
        {"both tables", HorniVes, {"TABULKA3.DB", "TABDETA3.DB"}, true},
        {"tables in another letter case", HorniVes, {"tabulka3.db", "Tabdeta3.DB"}, true},
        {"only TABULKA3", HorniVes, {"TABULKA3.DB"}, false},
        {"only TABDETA3", HorniVes, {"TABDETA3.DB"}, false},
        {"name in another letter case", malaPismena, {"TABULKA3.DB", "TABDETA3.DB"}, false},
        {"another validity", jinaPlatnost, {"TABULKA3.DB", "TABDETA3.DB"}, false},
    };
    for (const Pripad &p : pripady) {
        // A folder for each case keeps the tables of one case from completing the family in the
        // next.
        QTemporaryDir slozka;
        RendalContext kontext = mKontext;
        kontext.PracovniSlozka = slozka.path() + u'/';
        // The temporary QFile closes at the end of the statement and leaves an empty file behind.
        for (const char *tabulka : p.tabulky)
            QFile(slozka.filePath(QString::fromLatin1(tabulka))).open(QIODevice::WriteOnly);
        ComputedUnitRecord(kontext.SouborRendalIni()).ZapisHlavicku(TRodinaVypoctu::A3, p.ulozena);
        EXPECT_EQ(JeVypoctenaRodina(kontext, TRodinaVypoctu::A3), p.vypoctena) << p.popis;
    }
}

TEST_F(Vypocet, TheLoadedValuesAreTrimmed)
{
    Tabulka("TABVYCHO.DB");
    Zaznam().ZapisHlavicku(TRodinaVypoctu::VYCH, HorniVes);
    // Only the loaded name gets the spaces, the recorded one has none, so the match depends on
    // trimming the context's value.
    mKontext.NazevLHC = u' ' + HorniVes.Nazev + u' ';
    EXPECT_TRUE(JeVypoctenaVychova(mKontext));
}

TEST_F(Vypocet, WithoutRecordOrWorkFolderNothingCountsAsComputed)
{
    Tabulka("TABULKA1.DB");
    EXPECT_FALSE(JeVypocetAktualni(mKontext)) << "no Rendal.ini";
    Zaznam().ZapisHlavicku(TRodinaVypoctu::A1, HorniVes);
    // The copy differs from the fully valid context only in its empty work folder, so that alone
    // must turn the result to false.
    RendalContext bezSlozky = mKontext;
    bezSlozky.PracovniSlozka.clear();
    EXPECT_FALSE(JeVypocetAktualni(bezSlozky));
}

TEST_F(Vypocet, RowsPerPageOfTableThreeDefaultTo38)
{
    platform::text::IniFile ini(mSlozka.filePath(QStringLiteral("Rendal.ini")));
    EXPECT_EQ(Zaznam().PocetRadkuNaStranceA3(), 38);
    // Only the first element names its type; the others are converted to the same pair. A text
    // that is no number and an empty value both fall back to 38, just like the missing key above.
    for (const auto &[hodnota, pocet] : {std::pair{"40", 40}, {"x", 38}, {"", 38}}) {
        ini.writeString(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"), QString::fromLatin1(hodnota));
        EXPECT_EQ(Zaznam().PocetRadkuNaStranceA3(), pocet) << hodnota;
    }
}

} // namespace
