// The comparisons with the GIS tables: a compartment built in code against
// small tables written for each case, and runs over the sample with the
// tables mapped from its own areas.

#include "TestoveOddeleni.h"
#include "VzorekKontrol.h"

#include "programs/Sardek15/checks/BehKontrol.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"
#include "programs/Sardek15/checks/kontroly2/SloupceGIS.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/dbase/Table.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Pole = QList<platform::dbase::Field>;

// The expected messages hold Czech letters beyond Latin-1, so their bytes are read as UTF-8. The
// fixtures' property names and numbers are plain ASCII and go through fromLatin1.
QString T(const char *text)
{
    return QString::fromUtf8(text);
}

// Flattens each error row to "number: note", keeping the order of the rows, so a test compares the
// findings, their wording and their order at once.
QStringList Nalezy(const QList<TRadekChyby> &radky)
{
    QStringList nalezy;
    for (const TRadekChyby &r : radky)
        nalezy.append(r.CisKont + QStringLiteral(": ") + r.Poznamka);
    return nalezy;
}

// Leading columns shared by P0110 and P0135. The helpers put 7, "A", "a" before each row, so the
// order here must stay compartment, part, stand, group, number.
const Pole KlicP0110{
    {QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("DILEC"), 'C', 2, 0},
    {QStringLiteral("POROST"), 'C', 2, 0},   {QStringLiteral("SKUPINA"), 'C', 10, 0},
    {QStringLiteral("CISLO"), 'N', 8, 0},
};

/// Compartment 7 with stand A/a and the GIS tables of a case in a folder
/// that vqv.ini names.
class KontrolyGIS : public ::testing::Test
{
protected:
    // Search places and the ini entry both point into the temporary folder, so the tables of the
    // case are the ones found. P0110.dbf does not exist yet at this point; each test writes it
    // before it runs the checks.
    KontrolyGIS()
    {
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
        platform::text::IniFile(QDir(mSlozka.path()).filePath(QStringLiteral("vqv.ini")))
            .writeString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"), Cesta("P0110.dbf"));
        mPorost = &mT.Porost(mT.Dilec(QStringLiteral("A")), QStringLiteral("a"));
    }

    QString Cesta(const char *soubor) const { return QDir(mSlozka.path()).filePath(QString::fromLatin1(soubor)); }

    /// P0110 with the key columns, `dalsi` after them, and rows of compartment 7, A/a.
    void P0110(const Pole &dalsi, const QList<QVariantList> &radky) const
    {
        // A row given by a test starts with SKUPINA and CISLO, followed by one value for each
        // column of `dalsi` in the same order.
        QList<QVariantList> plne;
        for (const QVariantList &r : radky)
            plne.append(QVariantList{7, "A", "a"} + r);
        (void)platform::dbase::Table::create(Cesta("P0110.dbf"), KlicP0110 + dalsi, plne);
    }

    /// P0135 of rows (SKUPINA, PLOCHA, KOD_SRF) of compartment 7, A/a.
    void P0135(const QList<QVariantList> &radky) const
    {
        // CISLO is not given by the caller but counted from 1 in the order of the rows. Each row
        // needs its three values, as they are taken by position.
        QList<QVariantList> plne;
        int cislo = 0;
        for (const QVariantList &r : radky)
            plne.append(QVariantList{7, "A", "a", r[0], ++cislo, r[1], r[2]});
        (void)platform::dbase::Table::create(
            Cesta("P0135.dbf"),
            KlicP0110 + Pole{{QStringLiteral("PLOCHA"), 'N', 10, 4}, {QStringLiteral("KOD_SRF"), 'N', 6, 0}}, plne);
    }

    TPorostniSkupina &Skupina(const char *psk, const char *plocha0)
    {
        TPorostniSkupina &s = mT.Skupina(*mPorost, QString::fromLatin1(psk));
        s.SetPropertyAsString(QStringLiteral("Plocha0"), QString::fromLatin1(plocha0));
        return s;
    }

    // May be called several times in a test: the compartment stays the same, while a table
    // rewritten in between is picked up by the next run.
    QStringList Kontroluj(const TMnozinaKontrol &mnozina) { return Nalezy(mT.Kontroluj(mnozina)); }

    QTemporaryDir mSlozka;
    TTestoveOddeleni mT;
    TPorost *mPorost;
};

const Pole Plocha{{QStringLiteral("PLOCHA"), 'N', 10, 4}};

TEST_F(KontrolyGIS, TheBaseAreaAgreesWithinFiftyTenThousandthsAndRowsAreSummed)
{
    Skupina("1", "2");
    Skupina("2", "2");
    Skupina("3", "2");
    // Group 1 differs by 0.0050 and passes, group 2 by 0.0052 and is reported. Group 3 has two
    // rows, 1.2 + 0.8 = 2.0, which agree with its 2 ha when they are added up; either row alone
    // would not.
    P0110(Plocha, {{"1", 1, 2.0050}, {"2", 2, 2.0052}, {"3", 3, 1.2}, {"3", 4, 0.8}});
    EXPECT_EQ(Kontroluj(Jen({72, 70})),
              QStringList{T("70: Není chyba, pouze námět k zamyšlení. Načtená plocha P0 skup. 2.0000 neodpovídá "
                            "ploše v P0110  2.0052.")});
}

TEST_F(KontrolyGIS, WhatOnlyOneSideHasIsNumber72)
{
    Skupina("1", "1");
    Skupina("2", "1");
    mT.JinyPozemek(*mPorost, 4);
    // Group 1 is on both sides and stays silent. Row 9 has no group in the compartment, while
    // group 2 and the other land 4 have no row.
    P0110(Plocha, {{"1", 1, 1.0}, {"9", 2, 1.0}});
    // The order counts too: the surplus row of the table comes first, then the land and the group
    // left without a row.
    EXPECT_EQ(Kontroluj(Jen({72})),
              (QStringList{T("72: Skupina \"9\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je 2"),
                           T("72: Jiný pozemek 4 není v P0110."), T("72: Skupina není v P0110.")}));
}

TEST_F(KontrolyGIS, ARowFindsItsStandAndGroupByDesignationBlanksAside)
{
    // A stand of its own for each case: the row's POROST and SKUPINA, the
    // stand's POR and the group's PSK, whether the row is the group's.
    const struct
    {
        // Blanks are dropped on both sides, also inside the text, so "1 b" finds "1b". What
        // remains must be equal in full: "1" and "1b" do not meet in either direction, nor do
        // "1bb" and "1b", or the stands "j" and "jj".
        const char *RadekPor, *RadekPsk, *Por, *Psk;
        bool Najde;
    } pripady[] = {
        {"b", "1b", "b", "1b", true},     {"c", "1 b", "c", "1b", true},   {"d", " 1b", "d", "1 b", true},
        {"e", "1b", " e", "  1 b ", true}, {"f", "1", "f", "1b", false},   {"g", "1b", "g", "1", false},
        {"h", "1b", "h", "1c", false},    {"i", "1bb", "i", "1b", false},  {"j", "1b", "jj", "1b", false},
        {" k", "2", "k", "2", true},
    };
    // Part A, which the fixture made; the stands of the cases are added beside its stand a.
    TDilec &dilec = *PrvkyMnoziny<TDilec>(mT.Oddeleni().DilecMN()).first();
    QList<QVariantList> radky;
    QList<TPorostniSkupina *> skupiny;
    for (const auto &p : pripady) {
        // Groups are collected in the order of the cases, so one index later serves both lists.
        skupiny.append(&mT.Skupina(mT.Porost(dilec, T(p.Por)), T(p.Psk)));
        // The size is read before the append, which numbers the rows 1 to 10. The rows are built
        // in full here because the helper P0110 would put them all into stand a.
        radky.append({7, "A", p.RadekPor, p.RadekPsk, int(radky.size() + 1), 1.0});
    }
    (void)platform::dbase::Table::create(Cesta("P0110.dbf"), KlicP0110 + Plocha, radky);
    (void)Kontroluj(Jen({72}));
    // The message for a group without a row does not name the group, so the cases are told apart
    // by the mark the run leaves on each group: 1 when a row was found, 0 when not.
    for (qsizetype i = 0; i < skupiny.size(); ++i)
        EXPECT_EQ(skupiny[i]->GetPropertyAsInteger(QStringLiteral("KontrolaP0110")), pripady[i].Najde ? 1 : 0)
            << pripady[i].RadekPor << "/" << pripady[i].RadekPsk;
}

TEST(SloupceGIS, ColumnsAreFoundInTheRowsOfEachLayoutTheIndexesServe)
{
    using S = TSloupecGIS;
    // One set of indexes serves both layouts. DILEC is column 0 in the first and column 2 in the
    // second, CISLO column 1 and column 0, so a position remembered for one layout would read the
    // wrong value in the other.
    TIndexySloupcuGIS indexy;
    const TRadkyPloch a({QStringLiteral("DILEC"), QStringLiteral("CISLO")}, {{"A", 1}});
    const TRadkyPloch b({QStringLiteral("cislo"), QStringLiteral("POROST"), QStringLiteral("DILEC")}, {{2, "b", "B"}});
    // The second round comes back to the first layout after the second has been used.
    for (int kolo = 0; kolo < 2; ++kolo) {
        {
            const TSloupceGIS t(a, indexy);
            EXPECT_EQ(t.Text(0, S::DILEC), QStringLiteral("A"));
            EXPECT_EQ(t.Text(0, S::CISLO), QStringLiteral("1"));
            // A column the layout lacks can be asked for and reads as empty text. In the other
            // layout "cislo" is found despite its lower case.
            EXPECT_FALSE(t.Ma(S::POROST));
            EXPECT_EQ(t.Text(0, S::POROST), QString());
        }
        const TSloupceGIS t(b, indexy);
        EXPECT_EQ(t.Text(0, S::DILEC), QStringLiteral("B"));
        EXPECT_EQ(t.Cislo(0, S::CISLO), 2.0);
        EXPECT_EQ(t.Text(0, S::POROST), QStringLiteral("b"));
    }
}

TEST_F(KontrolyGIS, ACompartmentMissingFromP0110IsOneRowAndEachOfItsAreasAnother)
{
    Skupina("1", "1");
    mT.Bezlesi(*mPorost, 2);
    (void)platform::dbase::Table::create(Cesta("P0110.dbf"), KlicP0110 + Plocha, {{8, "A", "a", "1", 1, 1.0}});
    // The remembered table lacks the compartment: the finder offers another, which is declined.
    mT.mUi->pushAnswer(platform::ui::Answer::No);
    // The one row belongs to compartment 8 and gives no finding of its own here. Compartment 7 is
    // reported once as a whole, then its land and its group each once more.
    EXPECT_EQ(Kontroluj(Jen({72})),
              (QStringList{T("72: Oddělení \"7\" neni v P0110."), T("72: Bezlesí 2 katastr 0 sk.parcel  není v P0110."),
                           T("72: Skupina není v P0110.")}));
}

TEST_F(KontrolyGIS, OfSeveralLandsOfANumberTheOneOfTheRowsParcelGroupIsCompared)
{
    TBezlesi &prvni = mT.Bezlesi(*mPorost, 2);
    TBezlesi &druhe = mT.Bezlesi(*mPorost, 2);
    prvni.SetPropertyAsString(QStringLiteral("SKUPPARC"), QStringLiteral("1"));
    druhe.SetPropertyAsString(QStringLiteral("SKUPPARC"), QStringLiteral("2"));
    // Both lands have number 2, so SK_PARC decides: the row with "2" goes to the second land and
    // leaves the first without a row.
    P0110(Plocha + Pole{{QStringLiteral("SK_PARC"), 'C', 4, 0}}, {{"2", 1, 0.5, "2"}});
    EXPECT_EQ(Kontroluj(Jen({72, 78})), QStringList{T("72: Bezlesí 2 katastr 0 sk.parcel 1 není v P0110.")})
        << "the land of the row's parcel group agrees";
    EXPECT_EQ(prvni.GetPropertyAsInteger(QStringLiteral("KontrolaP0110")), 0);
    EXPECT_EQ(druhe.GetPropertyAsInteger(QStringLiteral("KontrolaP0110")), 1);
    // The matched land also receives the area of the row, as text with a decimal comma.
    EXPECT_EQ(druhe.GetPropertyAsString(QStringLiteral("PlochaDleP0110")), QStringLiteral("0,5"));
    P0110(Plocha + Pole{{QStringLiteral("SK_PARC"), 'C', 4, 0}, {QStringLiteral("POZNAMKA"), 'C', 10, 0}},
          {{"2", 1, 0.5, "3", "louka"}});
    // Parcel group "3" fits neither land, so the first takes the row and its differences are
    // reported. The second, matched in the run before, is now missing: a match does not carry over
    // from run to run.
    EXPECT_EQ(Kontroluj(Jen({72, 78, 81})),
              (QStringList{T("78: Bezlesi 2. Skupina parcel v P0110 \"3\" je různá od skupiny parcel v zápisníku "
                             "\"1\". Čís.pl. v P0110 je 1"),
                           T("81: Bezlesi 2. Poznámka v P0110 \"louka\" je různý od způsobu využití v zápisníku "
                             "\"\". Čís.pl. v P0110 je 1"),
                           T("72: Bezlesí 2 katastr 0 sk.parcel 2 není v P0110.")}))
        << "of equal scores the first; its parcel group and use compared";
}

TEST_F(KontrolyGIS, TheFellingOfP0135AgainstTheStoreysWithinItsTolerances)
{
    struct TPripad
    {
        const char *Nazev;
        const char *TO_P;
        double P0135;
        int KOD_SRF;
        QStringList Nalezy;
    };
    // The size of the difference relative to the area matters: 0.10 ha on 1.00 passes, while 0.05
    // ha on 0.05 is reported. With code 99999 the row does not count as felling, so its equal area
    // of 1.0 does not help and the felling is reported as missing.
    const TPripad pripady[] = {
        {"1.02 against 1.00", "1", 1.02, 1, {}},
        {"1.10 against 1.00 is a share of 0.10", "1", 1.10, 31002, {}},
        {"1.20 against 1.00", "1", 1.20, 1, {T("103: V P0135 je těžba 1.200 ha , ale v zápisníku je 1.000 ha.")}},
        {"0.10 against 0.05", "0.05", 0.10, 1, {T("103: V P0135 je těžba 0.100 ha , ale v zápisníku je 0.050 ha.")}},
        {"a hatch code of no felling slot", "1", 1.0, 99999, {T("103: V zápisníku je těžba 1.000, ale v P0135 chybí.")}},
    };
    TPorostniSkupina &s = Skupina("1", "2");
    TEtaz &etaz = mT.Etaz(s, QStringLiteral(" 1"), 90);
    // P0110 agrees with the group's 2 ha and is written once; the loop changes the storey's TO_P
    // and P0135.
    P0110(Plocha, {{"1", 1, 2.0}});
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        etaz.SetPropertyAsString(QStringLiteral("TO_P"), QString::fromLatin1(p.TO_P));
        // Replaces the whole table, so the row of the previous case does not add to this one.
        P0135({{"1", p.P0135, p.KOD_SRF}});
        EXPECT_EQ(Kontroluj(Jen({103})), p.Nalezy);
    }
}

TEST_F(KontrolyGIS, AP0110WithoutCadastreNorMeasuredAreaGivesNo71)
{
    TPorostniSkupina &s = Skupina("1", "1");
    s.SetPropertyAsString(QStringLiteral("Vymera"), QStringLiteral("1"));
    P0110(Plocha + Pole{{QStringLiteral("VYMERA"), 'N', 10, 4}}, {{"1", 1, 1.0, 1.0}});
    EXPECT_EQ(Kontroluj(Jen({72, 70, 71})), QStringList());
    // The base area still agrees at 1.0, so the 0.02 ha between the measured areas shows up as 71
    // alone.
    P0110(Plocha + Pole{{QStringLiteral("VYMERA"), 'N', 10, 4}}, {{"1", 1, 1.0, 1.02}});
    EXPECT_EQ(Kontroluj(Jen({72, 70, 71})),
              QStringList{T("71: Výměra skupiny 1.000 neodpovídá výměře v P0110  1.020.")});
}

TEST_F(KontrolyGIS, TheCadastreOfAGroupIsComparedWhereTheTableHasIt)
{
    TPorostniSkupina &s = Skupina("1", "1");
    s.SetKU_KOD(612345);
    // A text column, so that a case can also hold a code that is not a number.
    const Pole katastr{{QStringLiteral("KU_KOD"), 'C', 10, 0}};
    P0110(Plocha, {{"1", 1, 1.0}});
    EXPECT_EQ(Kontroluj(Jen({72, 76, 77})), QStringList()) << "no column KU_KOD: no test of 76";
    P0110(Plocha + katastr, {{"1", 1, 1.0, "612345"}});
    EXPECT_EQ(Kontroluj(Jen({72, 76})), QStringList());
    // Both rows belong to group 1 and each is judged by itself: 612346 is a number but differs
    // from 612345, while "61x" is reported as no whole number instead of being compared.
    P0110(Plocha + katastr, {{"1", 1, 1.0, "612346"}, {"1", 2, 0.0, "61x"}});
    EXPECT_EQ(Kontroluj(Jen({72, 76})),
              (QStringList{T("76: K.ú. v P0110 \"612346\" různý od Zorvanu \"612345\".Čís.pl. v P0110 je 1"),
                           T("76: Katastr \"61x\" není celé číslo. Čís.pl. v P0110 je 2")}));
}

// ---- runs over the sample ---------------------------------------------------

class KontrolyGISVzorku : public ::testing::Test
{
protected:
    // Runs the checks over the whole sample and returns the error table as read back from the data
    // folder, not from `tabulka`. Each row is a list of trimmed texts, with the compartment in
    // column 0 and the number of the check in column 5.
    QList<QStringList> Spust(const TMnozinaKontrol &mnozina, const std::function<void(const QString &)> &stav = {})
    {
        TLesniCelek celek;
        celek.NastavOvr98(new TOvr98(mVzorek.Data()));
        std::unique_ptr<TTabulkaChyb> tabulka;
        const TOknoBehu okno{[mnozina] { return mnozina; },
                             [stav](const QString &text) {
                                 // Most tests pass no status function, and calling an empty
                                 // std::function would throw.
                                 if (stav)
                                     stav(text);
                             },
                             [] { return false; }};
        // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_EQ(KontrolujCelek(celek, tabulka, okno), TKonecBehu::Provedeno);
        QList<QStringList> radky;
        for (const QVariantList &r : NactiTabulkuChyb(mVzorek.Data()).Radky) {
            QStringList radek;
            for (const QVariant &v : r)
                radek.append(v.toString().trimmed());
            radky.append(radek);
        }
        return radky;
    }

    TVzorekKontrol mVzorek;
};

const TMnozinaKontrol CislaGIS = Jen({70, 71, 72, 103, 116});

TEST_F(KontrolyGISVzorku, TablesMappedFromTheSampleGiveNoGISRowEvenWithEveryBox)
{
    // Other checks may report rows of their own here, so the numbers are tested and not the
    // emptiness of the list.
    for (const QStringList &radek : Spust(TMnozinaKontrol::Plna()))
        EXPECT_FALSE(QStringList({"70", "71", "72", "103", "116"}).contains(radek[5])) << radek.join(u'|').toStdString();
}

TEST_F(KontrolyGISVzorku, OneGroupsAreaChangedBy001HaIsOneRowOf70)
{
    // 0.01 ha is above the 0.0050 that still passes. The change is made in memory and reaches the
    // run through Zapis.
    mVzorek.GIS.P0110[0][SloupecPlochyP0110] = mVzorek.GIS.P0110[0][SloupecPlochyP0110].toDouble() + 0.01;
    mVzorek.GIS.Zapis(mVzorek.SlozkaGIS());
    const QList<QStringList> radky = Spust(CislaGIS);
    // Fatal, as the lines below index the first row.
    ASSERT_EQ(radky.size(), 1);
    EXPECT_EQ(radky[0][5], QStringLiteral("70"));
    EXPECT_EQ(radky[0][0], mVzorek.GIS.P0110[0][0].toString());
}

TEST_F(KontrolyGISVzorku, TheTablesAreReadOnceARun)
{
    // Gone after the first compartment: the later ones still find their rows.
    const auto stav = [this](const QString &text) {
        // This status text marks the moment to delete the tables. It is compared in full, so it
        // has to follow any change in the wording of the status; otherwise the files would stay
        // and the test would prove nothing.
        if (text == QStringLiteral("Kont xx 2")) {
            QFile::remove(QDir(mVzorek.SlozkaGIS()).filePath(QStringLiteral("P0110.dbf")));
            QFile::remove(QDir(mVzorek.SlozkaGIS()).filePath(QStringLiteral("P0135.dbf")));
        }
    };
    // An empty list means that the compartments checked after the deletion still had their rows; a
    // second reading would not find the files.
    EXPECT_EQ(Spust(Jen({70, 71, 72, 103}), stav), QList<QStringList>());
}

TEST_F(KontrolyGISVzorku, CompartmentsOfP0110TheUnitLacksAreNumber116BlanksAside)
{
    (void)platform::dbase::Table::create(QDir(mVzorek.SlozkaGIS()).filePath(QStringLiteral("P0110.dbf")),
                                         {{QStringLiteral("ODDELENI"), 'C', 4, 0}, {QStringLiteral("CISLO"), 'N', 4, 0}},
                                         {{" 3", 1}, {" 12", 2}, {"5 ", 3}});
    // The text column lets the numbers carry blanks: " 3" and "5 " are still recognised as
    // compartments of the unit. Only 12 is left over, reported without its blank and with the
    // columns between compartment and check number empty.
    EXPECT_EQ(Spust(Jen({116})), (QList<QStringList>{{"12", "", "", "", "", "116",
                                                      T("Oddeleni je v P0110 ale chybí v zorvanu")}}));
}

} // namespace
