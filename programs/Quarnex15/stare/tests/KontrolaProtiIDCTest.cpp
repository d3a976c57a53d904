// The key check's merge, the keys of record files and of PP.FST, the key
// tables, the check of PP.FST against a unit of the IDC database, and what
// the source's key table holds when a check ends early.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/stare/KontrolaProtiIDC.h"

#include "programs/Quarnex15/stare/tests/ZaznamyLHP.h"

#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/tests/AplikaceSql.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The third field is fixed and Psk fills both the fourth and the fifth, so keys made here differ
// only in Odd, Dil, Psk, Dr and Id.
TKlicDreviny K(qint32 Odd, const char *Dil, const char *Psk, const char *Dr, double Id = 1)
{
    return {Odd, QString::fromLatin1(Dil), QStringLiteral("a"), QString::fromLatin1(Psk), QString::fromLatin1(Psk),
            QString::fromLatin1(Dr), Id};
}

// POR, ETAZ and ID are left out, so tests that care about them check them separately. A key
// without a species ends in a blank, as in "1c 1 ".
QStringList Texty(const QList<TKlicDreviny> &Klice)
{
    QStringList t;
    for (const TKlicDreviny &k : Klice)
        t.append(QStringLiteral("%1%2 %3 %4").arg(k.ODD).arg(k.DIL, k.PSK, k.DR_ZKR));
    return t;
}

// The result is 1 when the IDC key comes first, 2 when the source key does and 3 when they match.
// In the third case DIL settles it: "b" against "a" gives 1, although PSK alone ("1" against "2")
// would give 2.
TEST(PorovnejKlice, TheFirstDifferingFieldDecidesWhichSideComesFirst)
{
    const struct
    {
        TKlicDreviny Zdroj, IDC;
        int Vysledek;
    } pripady[] = {
        {K(2, "a", "1", "SM"), K(10, "a", "1", "SM"), 2}, // numbers, not texts
        {K(10, "a", "1", "SM"), K(2, "a", "1", "SM"), 1},
        {K(2, "b", "1", "SM"), K(2, "a", "2", "BK"), 1},
        {K(2, "a", "1", "BK"), K(2, "a", "1", "SM"), 2},
        {K(2, "a", "1", "SM", 1), K(2, "a", "1", "SM", 7), 3}, // ID takes no part
    };
    for (const auto &p : pripady)
        EXPECT_EQ(PorovnejKlice(&p.Zdroj, &p.IDC), p.Vysledek) << p.Zdroj.ODD << ' ' << p.IDC.ODD;
    const TKlicDreviny k = K(1, "a", "1", "SM");
    // A null key ranks behind any real one, so when one side has run out the other's key comes
    // first; two nulls count as a match.
    EXPECT_EQ(PorovnejKlice(nullptr, nullptr), 3);
    EXPECT_EQ(PorovnejKlice(nullptr, &k), 1);
    EXPECT_EQ(PorovnejKlice(&k, nullptr), 2);
}

TEST(RozdilyKlicu, UnsortedSidesGiveTheKeysOfOneSideOnlyInKeyOrder)
{
    // In key order the source reads 2a, 3b BK, 10a and IDC reads 1c, 2a, 3b DB. The 2a keys cancel
    // out despite the IDs 5 and 9, while the 3b keys differ in species only and so appear once on
    // each side.
    const TRozdilyKlicu r = RozdilyKlicu({K(10, "a", "1", "SM"), K(2, "a", "1", "SM", 5), K(3, "b", "2", "BK")},
                                         {K(3, "b", "2", "DB"), K(2, "a", "1", "SM", 9), K(1, "c", "1", "")});
    EXPECT_EQ(Texty(r.NeniVIdc), QStringList({"3b 2 BK", "10a 1 SM"}));
    EXPECT_EQ(Texty(r.NeniVIsh), QStringList({"1c 1 ", "3b 2 DB"}));
    const TRozdilyKlicu prazdne = RozdilyKlicu({}, {});
    EXPECT_TRUE(prazdne.NeniVIdc.isEmpty() && prazdne.NeniVIsh.isEmpty());
}

TEST(KliceStareVety, EachFileNumbersItsRowsFromOneAndTheUnitCodeComesFromTheFirst)
{
    TSadaPrevodu sada;
    const QString prvni = QDir(sada.Sada()).filePath(QStringLiteral("1234.01V"));
    const QString druhy = QDir(sada.Sada()).filePath(QStringLiteral("1234.02V"));
    // The second record changes two fields of the default one: " 2 " comes back as group "2"
    // without its blanks, and the share "000" leaves the species empty.
    ZapisRadky(prvni, {ZaznamLHP("  1"), ZaznamLHP("  1", {{16, " 2 "}, {18, "000"}})});
    // Field 2 differs from the first file's, so a unit code taken from the last file would show up
    // in kod.
    ZapisRadky(druhy, {ZaznamLHP("  5", {{2, "9"}})});
    QString kod;
    const QList<TKlicDreviny> klice = KliceStareVety(sada.mRamec, {prvni, druhy}, kod);
    EXPECT_EQ(kod, QStringLiteral("123401"));
    ASSERT_EQ(klice.size(), 3);
    // The species from a record file keeps its trailing blank ("SM "), unlike a key read from
    // PP.FST.
    EXPECT_EQ(Texty(klice), QStringList({"1a 1 SM ", "1a 2 ", "5a 1 SM "})) << "no species without a share";
    EXPECT_EQ(klice[1].ID, 2);
    EXPECT_EQ(klice[2].ID, 1) << "each file counts from 1";

    const QString chybi = QDir(sada.Sada()).filePath(QStringLiteral("1234.03V"));
    // A missing file throws even though the file before it was readable; the keys already read are
    // not returned.
    EXPECT_THROW((void)KliceStareVety(sada.mRamec, {prvni, chybi}, kod), EPrevodZastaven);
    EXPECT_EQ(sada.mUi->texts({Kind::Message}).filter(QStringLiteral("starého LHP")),
              QStringList{QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(chybi)});
}

/// The keys of a key table in its order.
QStringList TabulkaKlicu(const QString &Slozka, const QString &Jmeno)
{
    // The rows come in the order the table yields them, with no sorting here, so the expected
    // lists also check the order of the key table. The ID follows the "#".
    platform::data::Database db(QStringLiteral("k"), Slozka);
    const auto tabulka = db.openTable(Jmeno);
    QStringList t;
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        t.append(QStringLiteral("%1%2 %3 %4 #%5")
                     .arg(tabulka->asInteger(u"ODD"))
                     .arg(tabulka->asString(u"DIL"), tabulka->asString(u"PSK"), tabulka->asString(u"DR_ZKR"))
                     .arg(tabulka->asFloat(u"ID")));
    return t;
}

TEST(ZapisTabulkuKlicu, AKeyTableIsReplacedInKeyOrderAndATwiceGivenKeyLeavesTheOldOne)
{
    QTemporaryDir slozka;
    const QString jmeno = QStringLiteral("NeniVIdc.DB");
    ZapisTabulkuKlicu(slozka.path(), jmeno, {K(1, "a", "1", "SM"), K(2, "b", "1", "BK")});
    // Nothing of the first call may remain. The order is numeric in ODD, with 10 after 3, and then
    // by DIL.
    ZapisTabulkuKlicu(slozka.path(), jmeno, {K(10, "a", "1", "SM", 4), K(3, "b", "2", "BK", 5), K(3, "a", "2", "", 6)});
    EXPECT_EQ(TabulkaKlicu(slozka.path(), jmeno), QStringList({"3a 2  #6", "3b 2 BK #5", "10a 1 SM #4"}));
    // The two keys agree in ID as well, so this says nothing about equal keys with different IDs.
    // The write must fail without touching the three rows already there.
    EXPECT_ANY_THROW(ZapisTabulkuKlicu(slozka.path(), jmeno, {K(1, "a", "1", "SM", 1), K(1, "a", "1", "SM", 1)}));
    EXPECT_EQ(TabulkaKlicu(slozka.path(), jmeno).size(), 3) << "no half-written table";
}

/// A PP.FST of the unit's key columns, one line per text ("LHC_KOD@LHP_OD@ODD@…").
QString ZapisPP(const QString &Slozka, const QList<QByteArray> &Radky)
{
    // The 8 is the number of column names that follow it, and the line count comes after the
    // names; adding a column means changing the 8 and the texts of all callers.
    QByteArray obsah = "@\r\n&\r\n8\r\nLHC_KOD\r\nLHP_OD\r\nODD\r\nDIL\r\nPOR\r\nPSK\r\nETAZ\r\nDR_ZKR\r\n"
                       + QByteArray::number(Radky.size()) + "\r\n";
    for (const QByteArray &radek : Radky)
        obsah += radek + "\r\n";
    QDir().mkpath(Slozka);
    QFile soubor(QDir(Slozka).filePath(QStringLiteral("PP.FST")));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
    return Slozka;
}

TEST(KliceStandardu, EachLineGivesAKeyWithoutBlanksAndTheLastLineTheUnit)
{
    TSadaPrevodu sada;
    // Each line tests something else: blanks around and inside values (" 1 a" becomes "1a"), an
    // empty ODD and empty species, and a different unit on the last line.
    const QString slozka = ZapisPP(QDir(sada.Sada()).filePath(QStringLiteral("is")),
                                   {"1234@1.1.2020@ 12@a@1@ 1 a@ 1@SM ", "1234@1.1.2020@@b@2@3@2@", "1235@2.2.2021@7@c@1@4@1@BK"});
    TJednotkaZdroje jednotka;
    const QList<TKlicDreviny> klice = KliceStandardu(sada.mRamec, slozka, jednotka);
    EXPECT_EQ(Texty(klice), QStringList({"12a 1a SM", "0b 3 ", "7c 4 BK"})) << "an empty ODD reads 0";
    ASSERT_EQ(klice.size(), 3);
    EXPECT_EQ(klice[0].POR, QStringLiteral("1"));
    EXPECT_EQ(klice[0].ETAZ, QStringLiteral("1"));
    // The ID is the position of the line, counted from 1.
    EXPECT_EQ(klice[2].ID, 3);
    EXPECT_EQ(jednotka.LHC_KOD, QStringLiteral("1235"));
    EXPECT_EQ(jednotka.LHP_OD, QStringLiteral("2.2.2021"));
    EXPECT_TRUE(sada.mTexty.contains(QStringLiteral("Zkontrolovano radku 4")));

    TJednotkaZdroje zadna;
    // A missing folder gives an empty list here and no exception; KontrolaStandarduProtiIDC is the
    // one that stops on it.
    EXPECT_TRUE(KliceStandardu(sada.mRamec, QDir(sada.Sada()).filePath(QStringLiteral("nic")), zadna).isEmpty());
}

/// The check of PP.FST against unit 1234 of the IDC database (one compartment).
class KontrolaStandarduTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ZajistiAplikaciSql(); }

    // Runs after the members are initialised, so mIdc already holds the database that the unit is
    // inserted into.
    KontrolaStandarduTest() { VlozJednotkuIDC(mIdc, 1234, 0, QStringLiteral("Jednotka"), 1); }

    /// The check over these lines; the windows shown, each "caption: keys".
    QStringList Spust(const QList<QByteArray> &Radky)
    {
        const QString slozka = ZapisPP(QDir(mSada.Sada()).filePath(QStringLiteral("is")), Radky);
        // Queued before the check starts, since the login is asked for in the middle of it.
        mSada.mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QStringLiteral("heslo")});
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        QStringList okna;
        // A stopped check becomes the entry "zastaveno" behind any windows already shown, so a
        // test can compare the whole course as one list.
        try {
            KontrolaStandarduProtiIDC(mSada.mRamec, *form, slozka, [&](const QString &Titulek, const QString &Soubor) {
                // Taken while a window is being shown, from the table of IDC keys in the same
                // folder as the shown one. It stays 0 when no window opens.
                mIdcKlicu = int(TabulkaKlicu(QFileInfo(Soubor).path(), QStringLiteral("TBKoIDC1.DB")).size());
                okna.append(Titulek + u':' + TabulkaKlicu(QFileInfo(Soubor).path(), QFileInfo(Soubor).fileName()).join(u','));
            });
        } catch (const EPrevodZastaven &) {
            okna.append(QStringLiteral("zastaveno"));
        }
        return okna;
    }

    TSadaPrevodu mSada;
    // Must stay below mSada, from which it is initialised.
    QString mIdc = mSada.DatabazeIDC();
    int mIdcKlicu = 0;
};

TEST_F(KontrolaStandarduTest, TheKeysOfOneSideOnlyAreShownUnderTheStandardsCaptions)
{
    // The first line is a key that IDC holds too; the second differs only in group 9, so it alone
    // appears in the first window, with its line number as "#2".
    const QStringList okna = Spust({"1234@1.1.2020@1@A@1@1@1@SM", "1234@1.1.2020@1@A@1@9@1@SM"});
    ASSERT_EQ(okna.size(), 2);
    EXPECT_EQ(okna[0], QStringLiteral("Zobrazené řádky jsou v IS HÚL, ale nejsou v IDC:1A 9 SM #2"));
    EXPECT_TRUE(okna[1].startsWith(QStringLiteral("Zobrazené řádky jsou v IDC, ale nejsou v IS HÚL:"))) << okna[1].toStdString();
    // Each key prints one "#", so counting them counts the keys: all of IDC's except the shared
    // one.
    EXPECT_EQ(okna[1].count(u'#'), mIdcKlicu - 1) << "the one key both sides hold left out";
    EXPECT_FALSE(okna[1].contains(QStringLiteral("1A 1 SM #1,"))) << "IDC's first key, which PP.FST holds as its first";
}

TEST_F(KontrolaStandarduTest, AUnitThatIDCLacksIsToldWithTheDatesAndEndsTheCheck)
{
    // The list holds nothing but "zastaveno", so no window was opened before the check ended.
    EXPECT_EQ(Spust({"9999@3.3.2023@1@A@1@1@1@SM"}), QStringList{QStringLiteral("zastaveno")});
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("hledam lhc :9999: OD :3.3.2023 ale nasel jsem lhc :1234: OD :1.1.2020")});
}

TEST_F(KontrolaStandarduTest, AFolderThatDoesNotExistEndsTheCheckAtOnce)
{
    // No login is queued, as the check has to end before it needs one; any window shown would fail
    // the test through the callback.
    const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
    EXPECT_THROW(KontrolaStandarduProtiIDC(mSada.mRamec, *form, QDir(mSada.Sada()).filePath(QStringLiteral("nic")),
                                           [](const QString &, const QString &) { ADD_FAILURE(); }),
                 EPrevodZastaven);
    EXPECT_TRUE(mSada.mUi->texts({Kind::Message}).isEmpty());
}

TEST_F(KontrolaStandarduTest, TheSourceKeyTableIsMadeAnewBeforeTheSourceIsReadAndKeepsWhatWasReadWhole)
{
    const QString prvni = QDir(mSada.Sada()).filePath(QStringLiteral("1234.01V"));
    ZapisRadky(prvni, {ZaznamLHP("  1"), ZaznamLHP("  2")});
    const QString chybi = QDir(mSada.Sada()).filePath(QStringLiteral("1234.02V"));
    // The keys of the one readable file, expected in both cases where it is read to its end.
    const QStringList prvnihoKlice{QStringLiteral("1a 1 SM  #1"), QStringLiteral("2a 1 SM  #2")};
    const struct
    {
        const char *Konec;
        std::function<void(TDtbLesIDC &)> Kontrola;
        // Whether the check gets as far as the login. The missing record file stops it earlier, so
        // the source is read before IDC is opened.
        bool Prihlaseni;
        QStringList Klice;
    } pripady[] = {
        {"a record file that does not exist, after one read whole",
         [&](TDtbLesIDC &Form) { KontrolaProtiIDC(mSada.mRamec, Form, {prvni, chybi}, {}); }, false, prvnihoKlice},
        {"a unit IDC lacks", [&](TDtbLesIDC &Form) { KontrolaProtiIDC(mSada.mRamec, Form, {prvni}, {}); }, true,
         prvnihoKlice},
        {"a standard folder that does not exist",
         [&](TDtbLesIDC &Form) {
             // The empty callback is enough, because the check must end before a window would be
             // shown.
             KontrolaStandarduProtiIDC(mSada.mRamec, Form, QDir(mSada.Sada()).filePath(QStringLiteral("nic")), {});
         },
         false, {}},
    };
    // The stale key 99x must be gone in each case. With the missing folder nothing is read, so the
    // table is expected to exist and be empty, which shows that it is replaced before the source
    // is looked at.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Konec);
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        // What an earlier check left.
        ZapisTabulkuKlicu(form->PracovniSlozka(), QStringLiteral("TBKonISH.DB"), {K(99, "x", "9", "XX")});
        if (p.Prihlaseni)
            mSada.mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QStringLiteral("heslo")});
        EXPECT_THROW(p.Kontrola(*form), EPrevodZastaven);
        // Read while form is still alive, because the table lies in its working folder.
        const QStringList klice = TabulkaKlicu(form->PracovniSlozka(), QStringLiteral("TBKonISH.DB"));
        EXPECT_EQ(klice, p.Klice) << klice.join(u',').toStdString();
    }
}

} // namespace
