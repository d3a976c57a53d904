/*
 * Builds a SQLite database in the LHP layout and fills it from the stand tables of a data folder.
 * One list of table descriptions drives both steps: creation takes each name and column text from
 * it, filling takes the source table, parent level and key column. Inserts are positional, so the
 * order of columns in a description is also the order of the values in a row. The tables must be
 * created before a unit is written, and rows are read back per unit through its two key columns.
 */
#include "forest/database/lhp/tests/VrstvaLHP.h"

#include "forest/database/tests/DatabazeIDC.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>


namespace {

// The three prefixes grow from one another, with 2, 6 and 7 columns, and are initialised in this
// order, so each must stay below the one it uses. Every table starts with the unit's two key
// columns, which the filling and the reading back rely on.
const QString Jednotka = QStringLiteral("LHC_KOD INTEGER, LHC_KOD_ID INTEGER");
const QString Porostu = Jednotka + QStringLiteral(", ODD INTEGER, ODD_ID INTEGER, DIL VARCHAR(1), POR VARCHAR(1)");
const QString Skupiny = Porostu + QStringLiteral(", PSK VARCHAR(12)");

/// Each LHP table: the stand table of a data folder it is made from, the
/// level of that table's parent (its key begins the row), the column that
/// follows with the row's own designation, and its columns.
struct TTabulkaLHP
{
    QString Jmeno;
    // Empty for a table that is created but not copied from a source: LHC gets its single row by
    // hand and DREV_ZALES stays empty.
    QString Zdroj;
    // Must name a level whose keys are collected before the copy starts; that level's key list
    // supplies the columns right after the unit's key.
    QString Rodic;
    // Empty where the remaining columns can all be found by name; ETAZ, for instance, takes its
    // own ETAZ column that way.
    QString Klic;
    QString Sloupce;
};

const QList<TTabulkaLHP> &Tabulky()
{
    // Built on the first call and shared afterwards. PS feeds both POROST_SKUP and PS_V_KU, which
    // differ only in their data columns.
    static const QList<TTabulkaLHP> tabulky{
        {"LHC", {}, {}, {}, Jednotka + ", LHC_NAZ VARCHAR(40), LHP_OD DATE"},
        {"POROST", "POROST", "DILEC", "POR",
         Porostu + ", KATEGORIE INTEGER, LES_OBL VARCHAR(3), MAJ_KOD REAL, POR_TEXT TEXT"},
        {"POROST_SKUP", "PS", "POROST", "PSK", Skupiny + ", PSK_P REAL, LT VARCHAR(3), TXTNEPIS VARCHAR(255)"},
        {"BEZLESI", "BEZLESI", "POROST", {}, Porostu + ", BZL INTEGER, BZL_ID INTEGER, BZL_P REAL, BZL_VYUZ VARCHAR(70)"},
        {"JINE_POZ", "JINE_POZ", "POROST", {}, Porostu + ", JP INTEGER, JP_ID INTEGER, JP_P REAL, JP_VYUZ VARCHAR(70)"},
        {"PREKRYV", "PREKRYV", "POROST", {}, Porostu + ", KTG_STR VARCHAR(4)"},
        {"PS_V_KU", "PS", "POROST", "PSK", Skupiny + ", KU_KOD INTEGER, PSK_V REAL"},
        {"ETAZ", "ETAZ", "PS", {}, Skupiny + ", ETAZ VARCHAR(3), VEK INTEGER, ETAZ_PS REAL"},
        {"DREV_ZALES", {}, {}, {}, Skupiny + ", DR_ZKR VARCHAR(3), ZAL_P REAL"},
        {"DREVINA", "DREVINA", "ETAZ", {},
         Skupiny + ", ETAZ VARCHAR(3), DR_ZKR VARCHAR(3), ZAST INTEGER, DR_ZAS_CELK REAL"},
        {"SKODY", "POSKOZ", "DREVINA", {},
         Skupiny + ", ETAZ VARCHAR(3), DR_ZKR VARCHAR(3), DRUH_POSKOZENI INTEGER, STUPEN_POSKOZENI INTEGER"},
    };
    return tabulky;
}

/// The column names of a column list "A INTEGER, B TEXT".
QStringList JmenaSloupcu(const QString &Sloupce)
{
    // Cuts at each comma and keeps the first word, so "LHC_KOD INTEGER, LHC_KOD_ID INTEGER" gives
    // LHC_KOD and LHC_KOD_ID. A type with a comma inside its brackets would be cut in two, so the
    // column texts must not use one.
    QStringList jmena;
    for (const QString &sloupec : Sloupce.split(u','))
        jmena.append(sloupec.trimmed().section(u' ', 0, 0));
    return jmena;
}

} // namespace

void VytvorVrstvuLHP(const QString &Soubor)
{
    SeSouboremSQLite(Soubor, [](QSqlDatabase &db) {
        for (const TTabulkaLHP &tabulka : Tabulky()) {
            QSqlQuery dotaz(db);
            // Names cannot be bound as values, so they go into the statement's text. A table that
            // already exists is left with its rows, so a second call on the same file changes
            // nothing.
            dotaz.prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(tabulka.Jmeno, tabulka.Sloupce));
            ProvedSQLite(dotaz);
        }
    });
}

void VlozJednotkuDoLHP(const QString &Soubor, const QString &SlozkaDat, qint32 Kod, qint32 Varianta,
                       const QString &Nazev)
{
    platform::data::Database data(QStringLiteral("LHP_ZDROJ"), SlozkaDat, nullptr,
                                  platform::data::Database::Access::ReadOnly);
    // The key values of each row of a stand table by its ID, per table:
    // ODD, ODD_ID, DIL, POR, PSK, ETAZ, DR_ZKR as far as the level reaches.
    QHash<QString, QHash<qint64, QVariantList>> klice;
    // Each row copies its parent's key list and adds its own designation. An ODDELENI row with ODD
    // 12 and ID 5 gives [12, 5]; a DILEC row with VAZBA 5 and DIL "A" then gives [12, 5, "A"].
    auto ctiUroven = [&](const QString &Jmeno, const QString &Rodic, const QString &Sloupec) {
        std::unique_ptr<platform::data::Table> radky = data.openTable(Jmeno);
        // This reference survives the lookups of klice[Rodic] below only because the parent's
        // entry already exists; inserting one there could move the entries of the hash.
        QHash<qint64, QVariantList> &uroven = klice[Jmeno];
        for (radky->first(); !radky->eof(); radky->next()) {
            QVariantList klic = Rodic.isEmpty() ? QVariantList{radky->asInteger(u"ODD"), radky->asInteger(u"ID")}
                                                : klice[Rodic].value(radky->asInteger(u"VAZBA"));
            if (!Rodic.isEmpty())
                klic.append(radky->value(Sloupec));
            uroven.insert(radky->asInteger(u"ID"), klic);
        }
    };
    // The levels go from the top down, since each one looks its parents up in the level read just
    // before it.
    ctiUroven(QStringLiteral("ODDELENI"), {}, {});
    ctiUroven(QStringLiteral("DILEC"), QStringLiteral("ODDELENI"), QStringLiteral("DIL"));
    ctiUroven(QStringLiteral("POROST"), QStringLiteral("DILEC"), QStringLiteral("POR"));
    ctiUroven(QStringLiteral("PS"), QStringLiteral("POROST"), QStringLiteral("PSK"));
    ctiUroven(QStringLiteral("ETAZ"), QStringLiteral("PS"), QStringLiteral("ETAZ"));
    ctiUroven(QStringLiteral("DREVINA"), QStringLiteral("ETAZ"), QStringLiteral("DR_ZKR"));

    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        // One transaction for the whole unit spares SQLite a commit after every inserted row.
        db.transaction();
        QSqlQuery lhc(db);
        lhc.prepare(QStringLiteral("INSERT INTO LHC VALUES (?, ?, ?, ?)"));
        ProvedSQLite(lhc, {Kod, Varianta, Nazev, QDate(2020, 1, 1)});
        for (const TTabulkaLHP &tabulka : Tabulky()) {
            if (tabulka.Zdroj.isEmpty())
                continue;
            const QStringList sloupce = JmenaSloupcu(tabulka.Sloupce);
            QSqlQuery vloz(db);
            // One placeholder per column, so the statement is prepared once and run for each row
            // with a full list of values.
            vloz.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                             .arg(tabulka.Jmeno, QStringList(sloupce.size(), QStringLiteral("?")).join(u',')));
            std::unique_ptr<platform::data::Table> radky = data.openTable(tabulka.Zdroj);
            const QHash<qint64, QVariantList> &rodice = klice[tabulka.Rodic];
            for (radky->first(); !radky->eof(); radky->next()) {
                // For DREVINA the unit gives 2 values and the ETAZ key 6 (ODD, ODD_ID, DIL, POR,
                // PSK, ETAZ), so the filling by name starts at index 8, DR_ZKR.
                QVariantList hodnoty{Kod, Varianta};
                hodnoty += rodice.value(radky->asInteger(u"VAZBA"));
                // The row's own key beyond its parent's; the lower levels' keys are columns taken by name.
                if (!tabulka.Klic.isEmpty())
                    hodnoty.append(radky->value(tabulka.Klic));
                // The number of values gathered so far is the index of the next column to fill.
                while (hodnoty.size() < sloupce.size()) {
                    const QString &sloupec = sloupce[hodnoty.size()];
                    // BZL_ID and JP_ID take the row's own ID. ODD_ID is left out because it
                    // belongs to the compartment, not to the row being copied.
                    if (sloupec.endsWith(QStringLiteral("_ID")) && sloupec != QStringLiteral("ODD_ID"))
                        hodnoty.append(radky->asInteger(u"ID"));
                    else if (radky->hasField(sloupec))
                        hodnoty.append(radky->isNull(radky->field(sloupec)) ? QVariant() : radky->value(sloupec));
                    else
                        hodnoty.append(QVariant());
                }
                ProvedSQLite(vloz, hodnoty);
            }
        }
        db.commit();
    });
}

void ProvedVLHP(const QString &Soubor, const QString &Prikaz, const QVariantList &Hodnoty)
{
    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        QSqlQuery dotaz(db);
        dotaz.prepare(Prikaz);
        ProvedSQLite(dotaz, Hodnoty);
    });
}

QList<QVariantList> RadkyJednotkyLHP(const QString &Soubor, const QString &Tabulka, qint32 Kod, qint32 Varianta)
{
    QList<QVariantList> radky;
    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        QStringList sloupce;
        const QSqlRecord zaznam = db.record(Tabulka);
        // Skips LHC_KOD and LHC_KOD_ID, the first two columns of every table created here.
        for (int i = 2; i < zaznam.count(); ++i)
            sloupce.append(zaznam.fieldName(i));
        QSqlQuery dotaz(db);
        // Sorting by all the selected columns makes the result independent of the order of
        // insertion, so the rows of two units can be compared as lists.
        dotaz.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE LHC_KOD = ? AND LHC_KOD_ID = ? ORDER BY %1")
                          .arg(sloupce.join(u','), Tabulka));
        ProvedSQLite(dotaz, {Kod, Varianta});
        while (dotaz.next()) {
            QVariantList radek;
            for (int i = 0; i < sloupce.size(); ++i)
                radek.append(dotaz.isNull(i) ? QVariant() : dotaz.value(i));
            radky.append(radek);
        }
    });
    return radky;
}
