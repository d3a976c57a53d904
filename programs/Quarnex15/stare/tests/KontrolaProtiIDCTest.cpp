// The key check's merge, the keys of record files and the key tables.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/stare/KontrolaProtiIDC.h"

#include "programs/Quarnex15/stare/tests/ZaznamyLHP.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

TKlicDreviny K(qint32 Odd, const char *Dil, const char *Psk, const char *Dr, double Id = 1)
{
    return {Odd, QString::fromLatin1(Dil), QStringLiteral("a"), QString::fromLatin1(Psk), QString::fromLatin1(Psk),
            QString::fromLatin1(Dr), Id};
}

QStringList Texty(const QList<TKlicDreviny> &Klice)
{
    QStringList t;
    for (const TKlicDreviny &k : Klice)
        t.append(QStringLiteral("%1%2 %3 %4").arg(k.ODD).arg(k.DIL, k.PSK, k.DR_ZKR));
    return t;
}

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
    EXPECT_EQ(PorovnejKlice(nullptr, nullptr), 3);
    EXPECT_EQ(PorovnejKlice(nullptr, &k), 1);
    EXPECT_EQ(PorovnejKlice(&k, nullptr), 2);
}

TEST(RozdilyKlicu, UnsortedSidesGiveTheKeysOfOneSideOnlyInKeyOrder)
{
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
    ZapisRadky(prvni, {ZaznamLHP("  1"), ZaznamLHP("  1", {{16, " 2 "}, {18, "000"}})});
    ZapisRadky(druhy, {ZaznamLHP("  5", {{2, "9"}})});
    QString kod;
    const QList<TKlicDreviny> klice = KliceStareVety(sada.mRamec, {prvni, druhy}, kod);
    EXPECT_EQ(kod, QStringLiteral("123401"));
    ASSERT_EQ(klice.size(), 3);
    EXPECT_EQ(Texty(klice), QStringList({"1a 1 SM ", "1a 2 ", "5a 1 SM "})) << "no species without a share";
    EXPECT_EQ(klice[1].ID, 2);
    EXPECT_EQ(klice[2].ID, 1) << "each file counts from 1";

    const QString chybi = QDir(sada.Sada()).filePath(QStringLiteral("1234.03V"));
    EXPECT_THROW((void)KliceStareVety(sada.mRamec, {prvni, chybi}, kod), EPrevodZastaven);
    EXPECT_EQ(sada.mUi->texts({Kind::Message}).filter(QStringLiteral("starého LHP")),
              QStringList{QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(chybi)});
}

/// The keys of a key table in its order.
QStringList TabulkaKlicu(const QString &Slozka, const QString &Jmeno)
{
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
    ZapisTabulkuKlicu(slozka.path(), jmeno, {K(10, "a", "1", "SM", 4), K(3, "b", "2", "BK", 5), K(3, "a", "2", "", 6)});
    EXPECT_EQ(TabulkaKlicu(slozka.path(), jmeno), QStringList({"3a 2  #6", "3b 2 BK #5", "10a 1 SM #4"}));
    EXPECT_ANY_THROW(ZapisTabulkuKlicu(slozka.path(), jmeno, {K(1, "a", "1", "SM", 1), K(1, "a", "1", "SM", 1)}));
    EXPECT_EQ(TabulkaKlicu(slozka.path(), jmeno).size(), 3) << "no half-written table";
}

} // namespace
