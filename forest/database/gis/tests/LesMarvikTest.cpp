// The finder of the GIS area tables: where it looks, what it selects, and the
// faults it asks about.

#include "forest/database/gis/LesMarvik.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/data/Database.h"
#include "platform/dbase/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;
using Pole = QList<platform::dbase::Field>;

// The column order matters twice: the rows below are positional, and the fault test builds its
// incomplete layouts by picking entries with at(0) to at(5).
const Pole PoleP0110{
    {QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("DILEC"), 'C', 1, 0},
    {QStringLiteral("POROST"), 'C', 1, 0},   {QStringLiteral("SKUPINA"), 'C', 10, 0},
    {QStringLiteral("CISLO"), 'N', 6, 0},    {QStringLiteral("PLOCHA"), 'N', 10, 2},
};

// Each test gets its own temporary root with the folders gis and jinde and a settings file
// vqv.ini, so a search can be steered by writing a table, remembering a path and queueing the
// answers a user would give.
class LesMarvik : public ::testing::Test
{
protected:
    LesMarvik()
    {
        // All three search places are the same temporary root, which lets a remembered
        // C:\gis\P0110.dbf be found as gis/P0110.dbf below it. The call belongs in the body, after
        // mUi is constructed, because ScopedInteraction resets the places.
        NastavMistaVyhledavani({mKoren.path(), mKoren.path(), mKoren.path()});
        QDir(mKoren.path()).mkpath(QStringLiteral("gis"));
        QDir(mKoren.path()).mkpath(QStringLiteral("jinde"));
    }

    QString Cesta(const QString &Relativni) const { return QDir(mKoren.path()).filePath(Relativni); }

    void Tabulka(const QString &Relativni, const Pole &Sloupce, const QList<QVariantList> &Radky) const
    {
        (void)platform::dbase::Table::create(Cesta(Relativni), Sloupce, Radky);
    }

    // Puts the path where an earlier successful search would have left it, so a test can start
    // from a remembered table, right or wrong.
    void Zapamatuj(const QString &Hodnota) const
    {
        platform::text::IniFile(Cesta(QStringLiteral("vqv.ini")))
            .writeString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"), Hodnota);
    }

    QString Zapamatovana() const
    {
        return platform::text::IniFile(Cesta(QStringLiteral("vqv.ini")))
            .readString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"), QString());
    }

    // Joins DILEC, POROST and SKUPINA of each row, so {12, "A", "a", "12"} becomes Aa12. The row
    // order is kept, which makes the comparisons check the ordering as well as the selection.
    static QStringList Skupiny(const TRadkyPloch &Radky)
    {
        QStringList skupiny;
        for (int i = 0; i < Radky.PocetRadku(); ++i)
            skupiny.append(Radky.Text(i, Radky.Sloupec(QStringLiteral("DILEC"))) + Radky.Text(i, Radky.Sloupec(QStringLiteral("POROST")))
                           + Radky.Text(i, Radky.Sloupec(QStringLiteral("SKUPINA"))));
        return skupiny;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mKoren;
    tMarvikNacti mHledac;
};

// The rows stand out of order, so a sorted result cannot come from the file order alone. Four
// belong to compartment 12 and one to 13, and the groups "12" and "3" tell text order from numeric
// order.
const QList<QVariantList> Radky{
    {12, "B", "a", "2", 1, 1.5}, {12, "A", "b", "1", 2, 2.0}, {12, "A", "a", "12", 3, 0.25},
    {12, "A", "a", "3", 4, 1.0}, {13, "A", "a", "1", 5, 9.0},
};

} // namespace

TEST_F(LesMarvik, TheRememberedTableOpensWithoutAnyDialogAndSelectsByLevel)
{
    // The suffix is written in capitals while the remembered path has it in small letters; the
    // last check expects the name as it was written.
    Tabulka(QStringLiteral("gis/P0110.DBF"), PoleP0110, Radky);
    Zapamatuj(QStringLiteral("C:\\gis\\P0110.dbf"));
    struct TPripad
    {
        int Uroven;
        const char *Dil, *Por, *Psk;
        QStringList Ocekavane;
    };
    const TPripad pripady[] = {
        {0, "", "", "", {"Aa12", "Aa3", "Ab1", "Ba2"}}, // ordered by DILEC, POROST, SKUPINA
        {1, "A", "", "", {"Aa12", "Aa3", "Ab1"}},
        {2, "A", "a", "", {"Aa12", "Aa3"}},
        {3, "A", "a", "1 2", {"Aa12"}}, // blanks of the group removed
        {4, "", "", "", {"Aa1", "Aa12", "Aa3", "Ab1", "Ba2"}}, // above 3: the whole table
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Uroven);
        // The same finder serves all five levels, so each search has to replace the selection of
        // the one before. Compartment 12 is asked for throughout; at level 4 the row Aa1 of
        // compartment 13 appears too, since the compartment no longer limits the rows.
        ASSERT_TRUE(mHledac.VyhledejP0110(12, QString::fromLatin1(p.Dil), QString::fromLatin1(p.Por),
                                          QString::fromLatin1(p.Psk), false, p.Uroven));
        EXPECT_EQ(Skupiny(mHledac.Q_P0110()), p.Ocekavane);
    }
    EXPECT_TRUE(mUi->records().isEmpty());
    EXPECT_EQ(mHledac.AdresarMarviku, Cesta(QStringLiteral("gis/P0110.DBF")));
}

TEST_F(LesMarvik, AWrongRememberedPathAsksAgainThenShowsTheChooser)
{
    Tabulka(QStringLiteral("jinde/P0110.dbf"), PoleP0110, Radky);
    Zapamatuj(QStringLiteral("C:\\gis\\P0110.dbf")); // no table there
    // Answers are queued before the search because it asks while it runs: Yes to looking for
    // another table, then the folder the chooser returns.
    mUi->pushAnswer(platform::ui::Answer::Yes);
    mUi->pushFileName(Cesta(QStringLiteral("jinde")));
    ASSERT_TRUE(mHledac.VyhledejP0110(12, {}, {}, {}, false, 0));
    EXPECT_EQ(mUi->texts({Kind::Repeated}),
              QStringList{QStringLiteral("Z tabulku výměr z marviku \"%1\" nelze otevřít.\nVyhledat jinou tabulku výměr?")
                              .arg(QDir::toNativeSeparators(Cesta(QStringLiteral("gis/P0110.dbf"))))});
    EXPECT_EQ(mUi->count(Kind::Folder), 1);
    EXPECT_EQ(mHledac.Q_P0110().PocetRadku(), 4);
    EXPECT_EQ(Zapamatovana(), Cesta(QStringLiteral("jinde/P0110.dbf")));
}

// Covers the order of the checks: rows of the compartment first, then CISLO, then the area column.
// A layout lacking both columns therefore reports CISLO, and compartment 99 is reported before the
// absent CISLO.
TEST_F(LesMarvik, FaultsAreReportedInTheirOrderAndAFaultyTableIsNotRemembered)
{
    const Pole vymera{PoleP0110.at(0), PoleP0110.at(1), PoleP0110.at(2), PoleP0110.at(3), PoleP0110.at(4),
                      {QStringLiteral("VYMERA"), 'N', 10, 2}};
    const Pole bezCisla{PoleP0110.at(0), PoleP0110.at(1), PoleP0110.at(2), PoleP0110.at(3), PoleP0110.at(5)};
    const Pole bezPlochy{PoleP0110.at(0), PoleP0110.at(1), PoleP0110.at(2), PoleP0110.at(3), PoleP0110.at(4)};
    const Pole bezObou{PoleP0110.at(0), PoleP0110.at(1), PoleP0110.at(2), PoleP0110.at(3)};
    struct TPripad
    {
        const char *Nazev;
        Pole Sloupce;
        qint32 Odd;
        QString Zprava; ///< empty: found
    };
    const QString cesta = QDir::toNativeSeparators(Cesta(QStringLiteral("gis/P0110.DBF")));
    const TPripad pripady[] = {
        {"VYMERA stands for PLOCHA", vymera, 12, {}},
        {"no CISLO", bezCisla, 12, QStringLiteral("V tabulce výměr z marviku \"%1\" chybí kolonka číslo plochy. ")},
        {"no area", bezPlochy, 12, QStringLiteral("V tabulce výměr z marviku \"%1\" chybí plocha.")},
        {"no CISLO before no area", bezObou, 12, QStringLiteral("V tabulce výměr z marviku \"%1\" chybí kolonka číslo plochy. ")},
        {"no row before no CISLO", bezCisla, 99, QStringLiteral("V tabulce výměr z marviku \"%1\" není oddělení 99 .")},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // Rows are cut to the number of columns. Without CISLO the fifth value, a plot number,
        // lands in PLOCHA; that does no harm, as the case depends on which columns exist and not
        // on their values.
        QList<QVariantList> radky;
        for (const QVariantList &r : Radky)
            radky.append(r.mid(0, p.Sloupce.size()));
        Tabulka(QStringLiteral("gis/P0110.DBF"), p.Sloupce, radky);
        // Written anew in each round, because the successful first case replaces it with the real
        // path.
        Zapamatuj(QStringLiteral("C:\\gis\\P0110.dbf"));
        platform::ui::ScopedInteraction ui; // it resets the places too
        NastavMistaVyhledavani({mKoren.path(), mKoren.path(), mKoren.path()});
        ui->pushAnswer(platform::ui::Answer::No);
        tMarvikNacti hledac;
        EXPECT_EQ(hledac.VyhledejP0110(p.Odd, {}, {}, {}, false, 0), p.Zprava.isEmpty());
        if (p.Zprava.isEmpty()) {
            EXPECT_TRUE(ui->records().isEmpty());
            EXPECT_EQ(Zapamatovana(), Cesta(QStringLiteral("gis/P0110.DBF")));
        } else {
            EXPECT_EQ(ui->texts({Kind::Repeated}),
                      QStringList{p.Zprava.arg(cesta) + QStringLiteral("\nVyhledat jinou tabulku výměr?")});
            EXPECT_EQ(Zapamatovana(), QStringLiteral("C:\\gis\\P0110.dbf"));
            EXPECT_TRUE(hledac.AdresarMarviku.isEmpty());
        }
    }
}

// With the chooser forced by true, the empty file name stands for a user who leaves it. The search
// returns false without a message or a repeated question.
TEST_F(LesMarvik, ALeftChooserGivesUpWithoutAMessage)
{
    Zapamatuj(QStringLiteral("C:\\gis\\P0110.dbf"));
    mUi->pushFileName(QString());
    EXPECT_FALSE(mHledac.VyhledejP0110(12, {}, {}, {}, true, 0));
    EXPECT_EQ(mUi->count(Kind::Message), 0);
    EXPECT_EQ(mUi->count(Kind::Repeated), 0);
}

TEST_F(LesMarvik, TheListQueriesReadTheRememberedTable)
{
    // The extra row shares compartment, sub-compartment, stand and group with an existing one and
    // differs in CISLO and area.
    Tabulka(QStringLiteral("gis/P0110.DBF"), PoleP0110,
            Radky + QList<QVariantList>{{12, "A", "a", "3", 6, 0.5}});
    mHledac.AdresarMarviku = Cesta(QStringLiteral("gis/P0110.DBF"));
    mHledac.vyhledejQ_P0110ODD();
    // Five rows of compartment 12 and one of 13 give two entries, one for each compartment.
    ASSERT_EQ(mHledac.Q_P0110ODD().PocetRadku(), 2);
    EXPECT_EQ(mHledac.Q_P0110ODD().Text(1, 0), QStringLiteral("13"));

    // The per-cadastre rows come from P0110 in the folder of the stored path.
    mHledac.VyhledejQ_P0110BzlJineOstPoKatastrech(QStringLiteral("12"), QStringLiteral("A"), QStringLiteral("a"),
                                                  QStringLiteral("3"));
    // Both rows of group 3, with CISLO 4 and 6, are returned separately and not merged.
    EXPECT_EQ(mHledac.Q_P0110BzlJineOstPoKatastrech().PocetRadku(), 2);

    // The folder nikde does not exist, so the query reports that it cannot open the table instead
    // of asking a question.
    mHledac.AdresarMarviku = Cesta(QStringLiteral("nikde/P0110.DBF"));
    mHledac.vyhledejQ_P0110ODD();
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Nemohu otevřít tabulku P0110ODD")});
}

TEST_F(LesMarvik, AParadoxTableStandsInWhenTheFolderHasNoDbaseOne)
{
    using platform::data::FieldType;
    {
        // The inner block ends the database object's lifetime before the search, so the finder
        // opens the folder only after this object is gone.
        platform::data::Database slozka(QStringLiteral("GIS"), Cesta(QStringLiteral("gis")));
        slozka.replaceTable(QStringLiteral("P0110"),
                            {{QStringLiteral("ODDELENI"), FieldType::Integer, 0, 0},
                             {QStringLiteral("DILEC"), FieldType::String, 1, 0},
                             {QStringLiteral("POROST"), FieldType::String, 1, 0},
                             {QStringLiteral("SKUPINA"), FieldType::String, 10, 0},
                             {QStringLiteral("CISLO"), FieldType::Integer, 0, 0},
                             {QStringLiteral("VYMERA"), FieldType::Float, 0, 0}},
                            0, {{12, "A", "a", "1", 1, 2.5}, {13, "A", "a", "1", 2, 1.0}});
    }
    Zapamatuj(QStringLiteral("C:\\gis\\P0110.dbf"));
    ASSERT_TRUE(mHledac.VyhledejP0110(12, {}, {}, {}, false, 0));
    EXPECT_EQ(Skupiny(mHledac.Q_P0110()), QStringList{QStringLiteral("Aa1")});
    EXPECT_EQ(QFileInfo(mHledac.AdresarMarviku).suffix().toLower(), QStringLiteral("db"));
}

TEST_F(LesMarvik, P0135IsRememberedUnderItsOwnKeySoP0110IsFoundAgainWithoutAsking)
{
    Tabulka(QStringLiteral("gis/P0110.dbf"), PoleP0110, Radky);
    Tabulka(QStringLiteral("gis/P0135.dbf"), PoleP0110, Radky);
    Tabulka(QStringLiteral("jinde/P0135.dbf"), PoleP0110, Radky);
    Zapamatuj(Cesta(QStringLiteral("gis/P0110.dbf")));
    const auto zapamatovanaP0135 = [this] {
        return platform::text::IniFile(Cesta(QStringLiteral("vqv.ini")))
            .readString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK_P0135"), QString());
    };
    // Not found before: sought beside P0110.
    ASSERT_TRUE(mHledac.VyhledejP0135(12, false));
    EXPECT_EQ(zapamatovanaP0135(), Cesta(QStringLiteral("gis/P0135.dbf")));
    mUi->pushFileName(Cesta(QStringLiteral("jinde")));
    ASSERT_TRUE(mHledac.VyhledejP0135(12, true));
    EXPECT_EQ(mHledac.AdresarMarviku, Cesta(QStringLiteral("jinde/P0135.dbf")));
    EXPECT_EQ(zapamatovanaP0135(), Cesta(QStringLiteral("jinde/P0135.dbf")));
    // Choosing another P0135 must leave the MARVIK key alone, otherwise the next P0110 search
    // would look in jinde, where there is no P0110.
    EXPECT_EQ(Zapamatovana(), Cesta(QStringLiteral("gis/P0110.dbf")));
    // Without the chooser each table is found where it was.
    ASSERT_TRUE(mHledac.VyhledejP0110(13, {}, {}, {}, false, 0));
    EXPECT_EQ(mHledac.AdresarMarviku, Cesta(QStringLiteral("gis/P0110.dbf")));
    ASSERT_TRUE(mHledac.VyhledejP0135(13, false));
    EXPECT_EQ(mHledac.AdresarMarviku, Cesta(QStringLiteral("jinde/P0135.dbf")));
    EXPECT_EQ(mUi->count(Kind::Folder), 1);
    EXPECT_TRUE(mUi->texts({Kind::Repeated}).isEmpty());
}

TEST_F(LesMarvik, ASearchWithoutTheChooserFollowsTheRememberedPathAsItIsNow)
{
    Tabulka(QStringLiteral("gis/P0110.dbf"), PoleP0110, Radky);
    Tabulka(QStringLiteral("jinde/P0110.dbf"), PoleP0110, {{12, "C", "c", "7", 1, 3.0}});
    Zapamatuj(QStringLiteral("C:\\gis\\P0110.dbf"));
    // The second round repeats the search with the finder already holding a result, so a repeated
    // search must agree with the first one.
    for (int hledani = 0; hledani < 2; ++hledani) {
        ASSERT_TRUE(mHledac.VyhledejP0110(12, {}, {}, {}, false, 0));
        EXPECT_EQ(mHledac.AdresarMarviku, Cesta(QStringLiteral("gis/P0110.dbf")));
    }
    // Another program points the settings elsewhere between two compartments.
    Zapamatuj(QStringLiteral("C:\\jinde\\P0110.dbf"));
    for (int hledani = 0; hledani < 2; ++hledani) {
        ASSERT_TRUE(mHledac.VyhledejP0110(12, {}, {}, {}, false, 0));
        EXPECT_EQ(mHledac.AdresarMarviku, Cesta(QStringLiteral("jinde/P0110.dbf")));
        // Group 7 of stand c exists only in the table in jinde, so this proves that the rows
        // changed along with the path.
        EXPECT_EQ(Skupiny(mHledac.Q_P0110()), QStringList{QStringLiteral("Cc7")});
    }
    // The table removed, the settings unchanged: asked about.
    ASSERT_TRUE(QFile::remove(Cesta(QStringLiteral("jinde/P0110.dbf"))));
    mUi->pushAnswer(platform::ui::Answer::No);
    // A finder that served rows it had read before would return true here; the missing file has to
    // be noticed.
    EXPECT_FALSE(mHledac.VyhledejP0110(12, {}, {}, {}, false, 0));
    EXPECT_EQ(mUi->texts({Kind::Repeated}),
              QStringList{QStringLiteral("Z tabulku výměr z marviku \"%1\" nelze otevřít.\nVyhledat jinou tabulku výměr?")
                              .arg(QDir::toNativeSeparators(Cesta(QStringLiteral("jinde/P0110.dbf"))))});
    EXPECT_EQ(mUi->count(Kind::Folder), 0);
}
