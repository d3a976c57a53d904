// The module of the older stand database on folders made from the
// catalogue: where it finds its folders, what it opens, how it fails, how
// it upgrades older land tables, and the rules of its tables.

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/tests/SlozkyOvr97.h"

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"
#include "tools/tabledump/TableDump.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextStream>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr97;

namespace {

// A file that cannot be opened yields the marker text instead of an empty array, so a lost
// settings file cannot pass for an empty or an unchanged one when its bytes are compared.
QByteArray Obsah(const QString &Soubor)
{
    QFile f(Soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
}

/// The rows of a table as the dump tool prints them.
QString Vypis(const QString &Soubor)
{
    QString text;
    QTextStream vystup(&text);
    tabledump::dumpTable(Soubor, vystup);
    vystup.flush();
    return text;
}

// Tests change the folders first and then make their own TOvr97, because the module looks for its
// folders and opens its tables while it is constructed. A module local to the test body is
// destroyed before the members, and mSlozky goes before mUi.
class Ovr97 : public ::testing::Test
{
protected:
    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TSlozkyOvr97 mSlozky;
};

} // namespace

TEST_F(Ovr97, OpensEveryTableOfTheFolderWithTheirLinksAndViews)
{
    TOvr97 ovr;
    EXPECT_EQ(ovr.AdresarDat(), mSlozky.Data());
    EXPECT_EQ(ovr.AdresarDEZ(), mSlozky.Dez());
    EXPECT_EQ(ovr.DB_zr().name(), QStringLiteral("DB_Qv"));
    EXPECT_EQ(ovr.DB_ph().name(), QStringLiteral("DB_DEZ"));
    EXPECT_EQ(ovr.Db_cisel().folder(), mSlozky.Ciselnik());
    // The null test runs before isOpen(), and ASSERT ends the test at the first table that is
    // missing or closed, naming its component, so the link checks below work on open tables.
    for (const TKomponentaKatalogu97 &komponenta : Komponenty97())
        ASSERT_TRUE(ovr.Tabulka(komponenta.Komponenta) && ovr.Tabulka(komponenta.Komponenta)->isOpen())
            << komponenta.Jmeno;
    // The links are compared as pointers: the detail must hang on the very table object the module
    // hands out, since moving another cursor on the same file would not move the detail.
    EXPECT_EQ(ovr.Tabulka(K::TB_DL)->masterSource(), ovr.Tabulka(K::TB_ODD));
    EXPECT_EQ(ovr.Tabulka(K::Tb_jine)->masterSource(), ovr.Tabulka(K::TB_ODD)); // under the compartment
    EXPECT_EQ(ovr.Tabulka(K::Tb_ost)->masterSource(), ovr.Tabulka(K::TB_ODD));
    EXPECT_EQ(ovr.Tabulka(K::Tb_Poskoz)->masterSource(), ovr.Tabulka(K::TB_DR));
    EXPECT_EQ(ovr.Tabulka(K::TB_ZAL)->masterSource(), ovr.Tabulka(K::TB_ETAZ));
    EXPECT_EQ(ovr.Find_NAVRH().DataSource(), ovr.Tabulka(K::TB_NAVRH));
    EXPECT_EQ(ovr.Find_TEZOB().DataSource(), ovr.Tabulka(K::TB_TEZOB));
    EXPECT_EQ(ovr.Find_TEZOB().DataField(), QStringLiteral("N_Zkratka_Dreviny"));
    // A complete folder opens without a question or a message.
    EXPECT_TRUE(mUi->records().isEmpty());
}

// Fourteen proposal rows are written, seven kinds for each of two storeys, and the views are then
// counted with the cursor on storey 7. The counts add up to 3 + 1 + 1 + 1 = 6 of its seven rows,
// so one of the kinds 8, 10, 11 and 12 appears in no view. A view that ignored the storey would
// count double.
TEST_F(Ovr97, TheProposalViewsShowTheirKindsOfTheCurrentStorey)
{
    mSlozky.Radek(QStringLiteral("ETAZ.DB"), {{"VAZBA", 0}, {"ETAZ", "1"}, {"ID", 7}});
    mSlozky.Radek(QStringLiteral("ETAZ.DB"), {{"VAZBA", 0}, {"ETAZ", "2"}, {"ID", 8}});
    int id = 0;
    // The outer loop runs over kinds, so the rows of the two storeys alternate in the file and a
    // view cannot get the right count from a contiguous block of rows.
    for (int druh : {0, 3, 7, 8, 10, 11, 12})
        for (int etaz : {7, 8})
            mSlozky.Radek(QStringLiteral("NAVRH.DB"), {{"Vazba", etaz}, {"N_Druh_vykonu", druh}, {"ID", ++id}});
    TOvr97 ovr;
    // The storeys hang under the stand groups; here the first group row is none.
    Table &etaze = *ovr.Tabulka(K::TB_ETAZ);
    // Without a master the table shows both storeys, and first() can stand on the one with ID 7.
    etaze.setMasterSource(nullptr, QString());
    etaze.first();
    // Called once the cursor stands on the storey, because the views take their range from the
    // current storey.
    ovr.NastavRozsahyNavrhu();
    EXPECT_EQ(ovr.Tabulka(K::TB_ZAL)->recordCount(), 3); // 0, 3, 7
    EXPECT_EQ(ovr.Tabulka(K::TB_TEZOB)->recordCount(), 1);
    EXPECT_EQ(ovr.Tabulka(K::TB_NAVRH)->recordCount(), 1);
    EXPECT_EQ(ovr.Tabulka(K::TB_Pror)->recordCount(), 1);
    EXPECT_EQ(ovr.Tabulka(K::TB_Pror)->asInteger(u"Vazba"), 7);
}

TEST_F(Ovr97, ATableLackingAColumnOfItsComponentIsRefusedNamingTableAndColumn)
{
    // The column has to go before the module is made, as the check happens during opening.
    mSlozky.BezSloupcu(QStringLiteral("POROST.DB"), {QStringLiteral("SDR_POR")});
    try {
        TOvr97 ovr;
        FAIL() << "opened";
    } catch (const EOtevreniOvr97 &chyba) {
        // The text is decoded as UTF-8, and both names must be in it, so that the user learns
        // which file to mend and what it lacks.
        const QString zprava = QString::fromUtf8(chyba.what());
        EXPECT_TRUE(zprava.contains(u"POROST.DB") && zprava.contains(u"SDR_POR")) << zprava.toStdString();
    }
    // LHC.DB has no fixed columns.
    mSlozky.BezSloupcu(QStringLiteral("POROST.DB"), {});
    // POROST.DB has just been given its full columns again, so a failure here could come only from
    // LHC.DB.
    mSlozky.BezSloupcu(QStringLiteral("LHC.DB"), {QStringLiteral("ETAT_TO"), QStringLiteral("Puv_Dat")});
    EXPECT_NO_THROW(TOvr97());
}

// The first opening adds the missing columns with one message for each, and the second finds
// nothing left to add. Rows are compared through text dumps taken before and after.
TEST_F(Ovr97, OlderLandTablesGetTheirColumnsOnceWithTheirMessagesAndKeepTheirRows)
{
    mSlozky.Radek(QStringLiteral("BEZLESI.DB"), {{"VAZBA", 1}, {"ID", 2}, {"BZL", 3}, {"BZL_VYUZ", "louka"}});
    mSlozky.BezSloupcu(QStringLiteral("BEZLESI.DB"), {QStringLiteral("Vyuziti")});
    mSlozky.BezSloupcu(QStringLiteral("JINE_POZ.DB"), {QStringLiteral("Vyuziti"), QStringLiteral("Kategorie")});
    const QString bezlesi = QDir(mSlozky.Data()).filePath(QStringLiteral("BEZLESI.DB"));
    // Taken after the column was removed and before any module has touched the file, so it shows
    // the row in its old shape.
    const QString pred = Vypis(bezlesi);
    {
        // The inner block destroys the module before the file is dumped again.
        TOvr97 ovr;
        EXPECT_EQ(mUi->texts({Kind::Message}),
                  (QStringList{QStringLiteral("V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Opravy."),
                               QStringLiteral("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."),
                               QStringLiteral("V tabulce jiné vyplňte kolonku Katgorie. Použijte program Opravy.")}));
        EXPECT_TRUE(ovr.Tabulka(K::Tb_BZL)->hasField(u"Vyuziti"));
        EXPECT_TRUE(ovr.Tabulka(K::Tb_jine)->hasField(u"Kategorie"));
        EXPECT_EQ(ovr.Tabulka(K::Tb_BZL)->recordCount(), 0); // no stand is current
    }
    // The rows as they were, the new column empty at the end.
    const QStringList radkyPred = pred.split(u'\n');
    const QStringList radkyPo = Vypis(bezlesi).split(u'\n');
    ASSERT_EQ(radkyPred.size(), radkyPo.size());
    for (qsizetype i = 1; i < radkyPred.size(); ++i)
        EXPECT_TRUE(radkyPo[i].startsWith(radkyPred[i])) << radkyPo[i].toStdString();

    const qsizetype zprav = mUi->records().size();
    TOvr97 znovu;
    EXPECT_EQ(mUi->records().size(), zprav) << "a second opening is silent";
}

TEST_F(Ovr97, TheManagementSetFolderIsTheSiblingDEZWhateverTheDataValueEndsWith)
{
    // The three endings are nothing, a slash and a single backslash. All must give the same data
    // folder without the ending, and the DEZ folder beside it.
    for (const QString &konec : {QString(), QStringLiteral("/"), QStringLiteral("\\")}) {
        SCOPED_TRACE(konec.toStdString());
        mSlozky.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=") + mSlozky.Data() + konec);
        TOvr97 ovr;
        EXPECT_EQ(ovr.AdresarDat(), mSlozky.Data());
        EXPECT_EQ(ovr.AdresarDEZ(), mSlozky.Dez());
    }
}

// The chooser appears unless MANAGER is exactly NE; lower-case "ne" still offers it. The later
// parts build on the settings the last case leaves: MANAGER is ANO and DATA names the good folder.
TEST_F(Ovr97, OnlyManagerNEKeepsTheChooserAwayAndACancelledChoiceEndsTheOperation)
{
    struct Pripad
    {
        const char *manager;
        bool nabidnout;
    };
    for (const Pripad &p : {Pripad{"NE", false}, Pripad{"ne", true}, Pripad{"ANO", true}}) {
        SCOPED_TRACE(p.manager);
        mSlozky.NastavVqv(QStringLiteral("MANAGER"), QString::fromLatin1(p.manager));
        // Set anew in each pass, because a successful choice overwrites DATA and the next case
        // would otherwise start from a folder with tables.
        mSlozky.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=") + mSlozky.Cesta(u"data"));
        if (!p.nabidnout) { // the folder of the setting, which holds no tables
            EXPECT_THROW(TOvr97(), EOtevreniOvr97);
            continue;
        }
        // The answer is queued before the module is made, since the constructor itself asks for
        // the folder.
        mUi->pushFileName(mSlozky.Data());
        TOvr97 ovr;
        EXPECT_EQ(mUi->records().last().caption, QStringLiteral("Vyhledej adresář dat zorvanu97."));
        EXPECT_EQ(ovr.AdresarDat(), mSlozky.Data());
        // The chosen folder is written back with its PATH= prefix, the same form in which the
        // module reads it.
        EXPECT_EQ(platform::text::IniFile(mSlozky.Vqv()).readString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), {}),
                  QStringLiteral("PATH=") + mSlozky.Data());
    }

    // MANAGER is still ANO, so the chooser is offered again, this time with an empty name as the
    // answer.
    const QByteArray vqv = Obsah(mSlozky.Vqv());
    mUi->pushFileName(QString()); // cancelled
    try {
        TOvr97 ovr;
        FAIL() << "opened";
    } catch (const EOtevreniOvr97 &chyba) {
        EXPECT_EQ(QString::fromUtf8(chyba.what()), QStringLiteral("Neuspěšné otevření souboru s údaji."));
    }
    // A cancelled choice must leave the settings file the same to the last byte.
    EXPECT_EQ(Obsah(mSlozky.Vqv()), vqv);

    // With MANAGER still ANO, this flag alone keeps the chooser away. It belongs to the state of
    // Sp_ovr98, which the older module also obeys.
    PromenneSp_ovr98().NevyhledavatAdresar = true; // the unit's own creation
    const int pred = mUi->count(Kind::Folder);
    TOvr97 ovr;
    EXPECT_EQ(mUi->count(Kind::Folder), pred);
}

// Both files are removed before opening. The module creates them, offers each table for filling in
// the order ORGUR1, ORGUR2, and has the new list open with its columns when the constructor
// returns.
TEST_F(Ovr97, MissingOrganisationalUnitListsAreMadeAndOfferedForFilling)
{
    QDir dez(mSlozky.Dez());
    for (const char *soubor : {"ORGUR1.DB", "ORGUR2.DB"})
        ASSERT_TRUE(dez.remove(QString::fromLatin1(soubor)));
    TOvr97 ovr;
    EXPECT_EQ(mUi->texts({Kind::Table}),
              (QStringList{QStringLiteral("Zapiš čiselník správ( lesních závodů )."),
                           QStringLiteral("Zapiš čiselník revírů")}));
    EXPECT_TRUE(dez.exists(QStringLiteral("ORGUR1.DB")));
    EXPECT_TRUE(ovr.Tabulka(K::TB_OrgUr2)->hasField(u"POPIS"));
}

TEST_F(Ovr97, TheCodeListHolderTakesTheModulesTablesForBothEditionsOfAListAndGivesThemBack)
{
    TOvr97 ovr;
    tciselnik ciselnik;
    ovr.PriradTabulkyCiselniku(ciselnik);
    using T = TCiselnikTab;
    // The 98 and 99 members of a pair must lead to one file, as this database has a single edition
    // of each such list.
    for (const auto &[drzitel, soubor] : {std::pair{T::tb_LeOb98, "CIS_LEOB.DB"}, std::pair{T::tb_LeOb99, "CIS_LEOB.DB"},
                                          std::pair{T::tb_imise98, "IMISE.DB"}, std::pair{T::tb_imise99, "IMISE.DB"},
                                          std::pair{T::Tb_PorKtg1, "KATEGPOR.DB"}, std::pair{T::tb_OLH, "OLH.DB"}}) {
        platform::data::Table *tabulka = ciselnik.Tabulka(drzitel);
        ASSERT_NE(tabulka, nullptr) << soubor;
        // Only the end of the path is compared, without regard to case, so the folder and the
        // spelling of the file name on disk do not matter.
        EXPECT_TRUE(tabulka->path().endsWith(QString::fromLatin1(soubor), Qt::CaseInsensitive)) << soubor;
    }
    ovr.UvolniTabulkyCiselniku(ciselnik);
    // After the release the holder is pointed at a folder without the lists. A null table then
    // shows that it no longer keeps the one borrowed from the module.
    ciselnik.NastavSlozkuCiselniku(mSlozky.Cesta(u"nic"));
    EXPECT_EQ(ciselnik.Tabulka(T::tb_imise99), nullptr);
}
