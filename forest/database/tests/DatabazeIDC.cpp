/*
 * Creates SQLite files with the IDC tables, fills them with made-up units and runs single
 * statements on them. Each public function that takes a file name works through SeSouboremSQLite
 * on a connection of that call alone, so calls share nothing but the file. Every query is executed
 * by ProvedSQLite, which turns a database error into an exception. VytvorDatabaziIDC has to come
 * first: the insertions and counts expect its tables.
 */
#include "forest/database/tests/DatabazeIDC.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <stdexcept>

namespace {

// The key columns grow level by level, so a row repeats the whole key of its parent; a storey row,
// for example, begins with LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, PSK and ETAZ. Each constant
// is built from the one above it, so their order must stay.
const QString Jednotka = QStringLiteral("LHC_KOD INTEGER, LHC_KOD_ID INTEGER");
const QString DoPorostu = Jednotka + QStringLiteral(", ODD INTEGER, ODD_ID INTEGER, DIL TEXT, POR TEXT");
const QString DoSkupiny = DoPorostu + QStringLiteral(", PSK TEXT");
const QString DoEtaze = DoSkupiny + QStringLiteral(", ETAZ TEXT");

// SKODY takes this key as well as DREVINA, which ties a damage row to a species of a storey.
const QString DoDreviny = DoEtaze + QStringLiteral(", DR_ZKR TEXT");

/// Each table and its columns after the key columns of its level.
const QList<std::pair<QString, QString>> &Tabulky()
{
    // TER_TYPY is the one table without the unit's key, so RadkuJednotky cannot count its rows. A
    // column that a tested statement names must be listed here, or SQLite refuses the statement.
    static const QList<std::pair<QString, QString>> tabulky{
        {"LHC", Jednotka + ", LHP_OD DATE, LHP_DO DATE, LHC_NAZ TEXT, MAVEX_KOD TEXT, ETAT_TO INTEGER, ETAT_TC "
                           "INTEGER, NAHRANO DATE, PUVOD_DAT TEXT"},
        {"MAJETEK", Jednotka + ", MAJ_KOD TEXT, MAJ_DRUH INTEGER, MAJ_NAZ TEXT"},
        {"POROST", DoPorostu + ", MAJ_KOD TEXT, LES_OBL TEXT, PAS_OHR TEXT, OLH TEXT, OR_UR1_KOD INTEGER, "
                               "OR_UR2_KOD INTEGER, OR_UR3_KOD INTEGER, HIST_ROZD TEXT, SDR_POR TEXT, POR_TEXT TEXT, "
                               "HIST_LHC INTEGER, HIST_LHPOD DATE, KATEG_ST TEXT, DRUH_UZIV_ST INTEGER, "
                               "TER_SK_POR_ST TEXT"},
        {"PREKRYV", DoPorostu + ", KATEG_URC INTEGER, KATEGORIE TEXT"},
        {"POROST_SKUP", DoSkupiny + ", KVAL_P INTEGER, LES_URAD INTEGER, SLT TEXT, TER_TYP INTEGER, PSK_P0 REAL, "
                                    "PSK_V REAL, PSK_P REAL, LT TEXT, PRIB_VZD INTEGER, PSK_TEXT TEXT"},
        {"PS_V_KU", DoSkupiny + ", KU_KOD INTEGER"},
        {"ETAZ", DoEtaze + ", HOSP_TV TEXT, ETAZ_PS REAL, ETAZ_PP REAL, VEK INTEGER, ZAKM INTEGER, HS INTEGER, "
                           "OBMYTI INTEGER, OBN_DOBA INTEGER, PRO_P REAL, PRO_NAL TEXT, PRO_POC INTEGER, TV_P REAL, "
                           "TV_NAL TEXT, TV_POC INTEGER, TO_P REAL, TO_DUVOD NUMERIC, TO_NAL TEXT, TVYB_P REAL, "
                           "TVYB_NAL TEXT, ZP_TEZ_ST INTEGER, TER_TYP_ST INTEGER, NALEH_ST INTEGER"},
        {"DREVINA", DoDreviny + ", DR_ID INTEGER, DR_PUVOD TEXT, IMISE TEXT, GEN_KLAS TEXT, VYB_STR INTEGER, "
                                "ZAST INTEGER, VYSKA INTEGER, TLOUSTKA INTEGER, BON_R INTEGER, BON_A INTEGER, "
                                "DR_ZAS_HA INTEGER, DR_ZAS_CEL INTEGER, DR_KVAL TEXT, DR_TV INTEGER, DR_TO INTEGER, "
                                "PODIL_TN INTEGER, OBJ_SOUSI INTEGER, PROC_SOUSI INTEGER"},
        {"SKODY", DoDreviny + ", DR_ID INTEGER, POSKOZ_D INTEGER, POSKOZ_R INTEGER, POSKOZ_ST INTEGER"},
        {"DREV_ZALES", DoEtaze + ", ZAL_ID INTEGER, ZAL_DR TEXT, ZAL_DRUH NUMERIC, ZAL_P REAL, ZAL_DR_P INTEGER"},
        {"BEZLESI", DoPorostu + ", BZL INTEGER, BZL_ID INTEGER, KVAL_P INTEGER, KU_KOD INTEGER, BZL_P0 REAL, "
                                "BZL_V REAL, BZL_P REAL, BZL_DRUH TEXT, BZL_VYUZ TEXT"},
        {"JINE_POZ", DoPorostu + ", JP INTEGER, JP_ID INTEGER, KU_KOD INTEGER, MAJ_KOD TEXT, KVAL_P INTEGER, "
                                 "DRUH_POZ NUMERIC, LES_URAD INTEGER, JP_P0 REAL, JP_V REAL, JP_P REAL, JP_DRUH TEXT, "
                                 "JP_VYUZ TEXT"},
        {"PARC_PL_JP", Jednotka + ", ODD INTEGER, KATUZE_KOD INTEGER, PARC_CISLO TEXT"},
        {"TER_TYPY", "TER_TYP INTEGER, TER_NAZ TEXT"},
    };
    return tabulky;
}

/// The indexes the look-ups of the row readers and writers go through, as
/// the IDC database has them: a level's rows by their parent's key (rows of
/// one parent then come in the order they were written); a damage kind once
/// per species.
const QStringList &Indexy()
{
    // Only SKODY_K is unique. SQLite treats NULLs as different from one another, so damage rows
    // with an empty DR_ID, as VlozJednotkuIDC writes them, do not clash. The other tables accept
    // repeated keys: adding the same unit twice doubles its rows.
    static const QStringList indexy{
        "CREATE INDEX IF NOT EXISTS LHC_K ON LHC (LHC_KOD, LHC_KOD_ID)",
        "CREATE INDEX IF NOT EXISTS MAJETEK_K ON MAJETEK (LHC_KOD, LHC_KOD_ID, MAJ_KOD)",
        "CREATE INDEX IF NOT EXISTS POROST_K ON POROST (LHC_KOD, LHC_KOD_ID, ODD)",
        "CREATE INDEX IF NOT EXISTS PREKRYV_K ON PREKRYV (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR)",
        "CREATE INDEX IF NOT EXISTS POROST_SKUP_K ON POROST_SKUP (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR)",
        "CREATE INDEX IF NOT EXISTS PS_V_KU_K ON PS_V_KU (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR)",
        "CREATE INDEX IF NOT EXISTS ETAZ_K ON ETAZ (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, PSK)",
        "CREATE INDEX IF NOT EXISTS DREVINA_K ON DREVINA (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, PSK, ETAZ)",
        "CREATE UNIQUE INDEX IF NOT EXISTS SKODY_K ON SKODY (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, PSK, ETAZ, "
        "DR_ZKR, DR_ID, POSKOZ_D)",
        "CREATE INDEX IF NOT EXISTS DREV_ZALES_K ON DREV_ZALES (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR, PSK, ETAZ)",
        "CREATE INDEX IF NOT EXISTS BEZLESI_K ON BEZLESI (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR)",
        "CREATE INDEX IF NOT EXISTS JINE_POZ_K ON JINE_POZ (LHC_KOD, LHC_KOD_ID, ODD, ODD_ID, DIL, POR)",
        "CREATE INDEX IF NOT EXISTS TER_TYPY_K ON TER_TYPY (TER_TYP)",
    };
    return indexy;
}

/// Inserts rows into one table, the statement prepared once.
class Vkladani
{
public:
    /// Into the table's first columns, the unit's first.
    Vkladani(QSqlDatabase &Db, const QString &Tabulka, const QString &Sloupce)
        : mDotaz(Db)
    {
        // One placeholder per column, counted from the commas: the five columns of MAJETEK have
        // four commas and give ?,?,?,?,?. A comma inside a column name or expression would break
        // the count.
        mDotaz.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(Tabulka, Sloupce,
                                QStringList(Sloupce.count(u',') + 1, QStringLiteral("?")).join(u',')));
    }
    void operator()(const QVariantList &Hodnoty)
    {
        // Values go in by position, so a caller must list them in the order of the columns given
        // to the constructor. Columns not named there stay NULL.
        ProvedSQLite(mDotaz, Hodnoty);
    }

private:
    QSqlQuery mDotaz;
};

} // namespace

void SeSouboremSQLite(const QString &Soubor, const std::function<void(QSqlDatabase &)> &Prace)
{
    // Qt replaces a connection when its name is registered again, so a fresh name for each call
    // keeps one call from cutting off another, even a nested one.
    const QString spojeni = QUuid::createUuid().toString();
    {
        // The handle lives in a block of its own because Qt wants no QSqlDatabase or query left on
        // a connection when removeDatabase is called. For the same reason Prace must not keep the
        // handle or a query beyond its return.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojeni);
        db.setDatabaseName(Soubor);
        // SQLite creates a missing file when it opens it, so a wrong file name gives an empty
        // database here and fails only at the first statement that needs a table.
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        Prace(db);
    }
    QSqlDatabase::removeDatabase(spojeni);
}

void ProvedSQLite(QSqlQuery &Dotaz, const QVariantList &Hodnoty)
{
    // Positions count from 0. An empty list binds nothing and leaves values bound before the call
    // in place, which RadkuJednotky relies on.
    for (qsizetype i = 0; i < Hodnoty.size(); ++i)
        Dotaz.bindValue(int(i), Hodnoty[i]);
    if (!Dotaz.exec())
        throw std::runtime_error(Dotaz.lastError().text().toStdString());
}

void VytvorDatabaziIDC(const QString &Soubor)
{
    // The statements are IF NOT EXISTS, so a second call on the same file keeps its rows; it does
    // not add columns to a table that is already there either.
    SeSouboremSQLite(Soubor, [](QSqlDatabase &db) {
        QStringList prikazy;
        for (const auto &[tabulka, sloupce] : Tabulky())
            prikazy.append(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(tabulka, sloupce));
        // Tables come before indexes, and each statement is prepared only after the one before it
        // has run: SQLite cannot prepare an index on a table that does not exist yet.
        for (const QString &prikaz : prikazy + Indexy()) {
            QSqlQuery dotaz(db);
            dotaz.prepare(prikaz);
            ProvedSQLite(dotaz);
        }
    });
}

void VlozJednotkuIDC(const QString &Soubor, qint32 Kod, qint32 Varianta, const QString &Nazev, int Oddeleni,
                     const QString &PrvniPSK)
{
    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        // All rows go in one transaction; without it SQLite would commit every insertion
        // separately, which is slow for a unit with many compartments.
        db.transaction();
        const QString jednotka = QStringLiteral("LHC_KOD, LHC_KOD_ID");
        const QString porost = jednotka + QStringLiteral(", ODD, ODD_ID, DIL, POR");
        const QString skupina = porost + QStringLiteral(", PSK");
        const QString etazSloupce = skupina + QStringLiteral(", ETAZ");
        // Each column list here must match the value lists below in number and order. The
        // inserters are local to the lambda, so their queries end before the connection is
        // removed.
        Vkladani lhc(db, "LHC", jednotka + ", LHP_OD, LHP_DO, LHC_NAZ, MAVEX_KOD, ETAT_TO, ETAT_TC, NAHRANO, PUVOD_DAT"),
            majetek(db, "MAJETEK", jednotka + ", MAJ_KOD, MAJ_DRUH, MAJ_NAZ"),
            porosty(db, "POROST", porost + ", MAJ_KOD, LES_OBL, PAS_OHR, POR_TEXT"),
            prekryv(db, "PREKRYV", porost + ", KATEG_URC, KATEGORIE"),
            skupiny(db, "POROST_SKUP", skupina + ", PSK_P, PSK_TEXT"), kuSkupiny(db, "PS_V_KU", skupina + ", KU_KOD"),
            etaz(db, "ETAZ", etazSloupce + ", ETAZ_PS, VEK"), drevina(db, "DREVINA", etazSloupce + ", DR_ZKR, DR_ID, ZAST"),
            skody(db, "SKODY", etazSloupce + ", DR_ZKR, POSKOZ_D, POSKOZ_R"),
            zales(db, "DREV_ZALES", etazSloupce + ", ZAL_DR, ZAL_ID, ZAL_P"),
            bezlesi(db, "BEZLESI", porost + ", BZL_ID, BZL_DRUH, BZL_P"),
            jine(db, "JINE_POZ", porost + ", JP_ID, JP_DRUH, JP_P"),
            parcely(db, "PARC_PL_JP", jednotka + ", ODD, KATUZE_KOD, PARC_CISLO");
        const QDate od(2020, 1, 1);
        // The plan runs from 1 January 2020 to 1 January 2030. This row and the MAJETEK row are
        // written once per unit, so with 0 compartments they are the only ones.
        lhc({Kod, Varianta, od, od.addYears(10), Nazev, "M1", 100, 250, od, "test"});
        majetek({Kod, Varianta, "1", 1, "nevyplněn"});
        static const QStringList zkratky{"SM", "BK", "JD", "BO", "DB"};
        for (int odd = 1; odd <= Oddeleni; ++odd) {
            // ODD_ID is ten times ODD, so compartment 3 has ODD_ID 30 and a statement that mixes
            // the two columns finds no row in a small unit. Every row below the stand starts with
            // these six values.
            const QVariantList stand{Kod, Varianta, odd, odd * 10, "A", "1"};
            porosty(stand + QVariantList{"1", "40", "", "text"});
            prekryv(stand + QVariantList{0, "10"});
            bezlesi(stand + QVariantList{0, "BZL", 0.5});
            jine(stand + QVariantList{0, "JP", 0.25});
            parcely({Kod, Varianta, odd, 600000, QString::number(odd)});
            // A group makes 16 rows: itself, its KU_KOD row, two storeys with five species each
            // (12), one damage and one afforestation. Five groups give 80, and the four
            // stand-level rows above make 84.
            for (int s = 1; s <= 5; ++s) {
                // Only the first group takes PrvniPSK; the rest are "2" to "5". Passing one of
                // those would give two groups the same key.
                const QVariantList psk = stand + QVariantList{s == 1 ? PrvniPSK : QString::number(s)};
                skupiny(psk + QVariantList{1.5, "skupina"});
                kuSkupiny(psk + QVariantList{600000});
                for (const QString &et : {QStringLiteral("1"), QStringLiteral("2")}) {
                    const QVariantList etazKlic = psk + QVariantList{et};
                    etaz(etazKlic + QVariantList{1.0, 40});
                    // DR_ID runs from 0 to 4, and five species with ZAST 20 add up to 100 in each
                    // storey.
                    for (int d = 0; d < zkratky.size(); ++d)
                        drevina(etazKlic + QVariantList{zkratky[d], d, 20});
                }
                // Damage and afforestation hang on storey "1" only, so storey "2" has species rows
                // but neither of these.
                skody(psk + QVariantList{"1", "SM", 1, 10});
                zales(psk + QVariantList{"1", "BK", 0, 0.1});
            }
        }
        db.commit();
    });
}

int RadkuJednotky(const QString &Soubor, const QString &Tabulka, qint32 Kod, qint32 Varianta)
{
    int radku = 0;
    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        QSqlQuery dotaz(db);
        // A table name cannot be bound as a parameter, so it is put into the text; the unit's key
        // is bound.
        dotaz.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LHC_KOD = ? AND LHC_KOD_ID = ?").arg(Tabulka));
        dotaz.addBindValue(Kod);
        dotaz.addBindValue(Varianta);
        ProvedSQLite(dotaz);
        // COUNT gives exactly one row, also for a unit without data, where the result is 0.
        dotaz.next();
        radku = dotaz.value(0).toInt();
    });
    return radku;
}

void ProvedVDatabaziIDC(const QString &Soubor, const QString &Prikaz)
{
    // The connection ends with the call, so temporary tables, temporary triggers and connection
    // settings do not last until the next one; a trigger meant for later calls must be an ordinary
    // one.
    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        QSqlQuery dotaz(db);
        dotaz.prepare(Prikaz);
        ProvedSQLite(dotaz);
    });
}
