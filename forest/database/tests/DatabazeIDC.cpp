#include "forest/database/tests/DatabazeIDC.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <stdexcept>

namespace {

const QString Jednotka = QStringLiteral("LHC_KOD INTEGER, LHC_KOD_ID INTEGER");
const QString DoPorostu = Jednotka + QStringLiteral(", ODD INTEGER, ODD_ID INTEGER, DIL TEXT, POR TEXT");
const QString DoSkupiny = DoPorostu + QStringLiteral(", PSK TEXT");
const QString DoEtaze = DoSkupiny + QStringLiteral(", ETAZ TEXT");

/// Each table and its columns after the key columns of its level.
const QList<std::pair<QString, QString>> &Tabulky()
{
    static const QList<std::pair<QString, QString>> tabulky{
        {"LHC", Jednotka + ", LHP_OD DATE, LHP_DO DATE, LHC_NAZ TEXT, MAVEX_KOD TEXT, ETAT_TO INTEGER, ETAT_TC "
                           "INTEGER, NAHRANO DATE, PUVOD_DAT TEXT"},
        {"MAJETEK", Jednotka + ", MAJ_KOD TEXT, MAJ_DRUH INTEGER, MAJ_NAZ TEXT"},
        {"POROST", DoPorostu + ", MAJ_KOD TEXT, LES_OBL TEXT, PAS_OHR TEXT, POR_TEXT TEXT"},
        {"PREKRYV", DoPorostu + ", KATEG_URC INTEGER, KATEGORIE TEXT"},
        {"POROST_SKUP", DoSkupiny + ", PSK_P REAL, PSK_TEXT TEXT"},
        {"PS_V_KU", DoSkupiny + ", KU_KOD INTEGER"},
        {"ETAZ", DoEtaze + ", ETAZ_PS REAL, VEK INTEGER"},
        {"DREVINA", DoEtaze + ", DR_ZKR TEXT, DR_ID INTEGER, ZAST INTEGER"},
        {"SKODY", DoEtaze + ", DR_ZKR TEXT, POSKOZ_D INTEGER, POSKOZ_R INTEGER"},
        {"DREV_ZALES", DoEtaze + ", DR_ZKR TEXT, ZAL_ID INTEGER, ZAL_P REAL"},
        {"BEZLESI", DoPorostu + ", BZL_ID INTEGER, DRUH_POZ TEXT, PLOCHA REAL"},
        {"JINE_POZ", DoPorostu + ", JP_ID INTEGER, DRUH_POZ TEXT, PLOCHA REAL"},
        {"PARC_PL_JP", Jednotka + ", ODD INTEGER, KATUZE_KOD INTEGER, PARC_CISLO TEXT"},
        {"TER_TYPY", "TER_TYP TEXT, TER_NAZ TEXT"},
    };
    return tabulky;
}

/// Inserts rows into one table, the statement prepared once.
class Vkladani
{
public:
    Vkladani(QSqlDatabase &Db, const QString &Tabulka, int Sloupcu)
        : mDotaz(Db)
    {
        mDotaz.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                           .arg(Tabulka, QStringList(Sloupcu, QStringLiteral("?")).join(u',')));
    }
    void operator()(const QVariantList &Hodnoty)
    {
        ProvedSQLite(mDotaz, Hodnoty);
    }

private:
    QSqlQuery mDotaz;
};

} // namespace

void SeSouboremSQLite(const QString &Soubor, const std::function<void(QSqlDatabase &)> &Prace)
{
    const QString spojeni = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojeni);
        db.setDatabaseName(Soubor);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        Prace(db);
    }
    QSqlDatabase::removeDatabase(spojeni);
}

void ProvedSQLite(QSqlQuery &Dotaz, const QVariantList &Hodnoty)
{
    for (qsizetype i = 0; i < Hodnoty.size(); ++i)
        Dotaz.bindValue(int(i), Hodnoty[i]);
    if (!Dotaz.exec())
        throw std::runtime_error(Dotaz.lastError().text().toStdString());
}

void VytvorDatabaziIDC(const QString &Soubor)
{
    SeSouboremSQLite(Soubor, [](QSqlDatabase &db) {
        for (const auto &[tabulka, sloupce] : Tabulky()) {
            QSqlQuery dotaz(db);
            dotaz.prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(tabulka, sloupce));
            ProvedSQLite(dotaz);
        }
    });
}

void VlozJednotkuIDC(const QString &Soubor, qint32 Kod, qint32 Varianta, const QString &Nazev, int Oddeleni,
                     const QString &PrvniPSK)
{
    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        db.transaction();
        Vkladani lhc(db, "LHC", 10), majetek(db, "MAJETEK", 5), porost(db, "POROST", 10), prekryv(db, "PREKRYV", 8),
            skupina(db, "POROST_SKUP", 9), kuSkupiny(db, "PS_V_KU", 8), etaz(db, "ETAZ", 10), drevina(db, "DREVINA", 11),
            skody(db, "SKODY", 11), zales(db, "DREV_ZALES", 11), bezlesi(db, "BEZLESI", 9), jine(db, "JINE_POZ", 9),
            parcely(db, "PARC_PL_JP", 5);
        const QDate od(2020, 1, 1);
        lhc({Kod, Varianta, od, od.addYears(10), Nazev, "M1", 100, 250, od, "test"});
        majetek({Kod, Varianta, "1", 1, "nevyplněn"});
        static const QStringList zkratky{"SM", "BK", "JD", "BO", "DB"};
        for (int odd = 1; odd <= Oddeleni; ++odd) {
            const QVariantList stand{Kod, Varianta, odd, odd * 10, "A", "1"};
            porost(stand + QVariantList{"1", "40", "", "text"});
            prekryv(stand + QVariantList{0, "10"});
            bezlesi(stand + QVariantList{0, "BZL", 0.5});
            jine(stand + QVariantList{0, "JP", 0.25});
            parcely({Kod, Varianta, odd, 600000, QString::number(odd)});
            for (int s = 1; s <= 5; ++s) {
                const QVariantList psk = stand + QVariantList{s == 1 ? PrvniPSK : QString::number(s)};
                skupina(psk + QVariantList{1.5, "skupina"});
                kuSkupiny(psk + QVariantList{600000});
                for (const QString &et : {QStringLiteral("1"), QStringLiteral("2")}) {
                    const QVariantList etazKlic = psk + QVariantList{et};
                    etaz(etazKlic + QVariantList{1.0, 40});
                    for (int d = 0; d < zkratky.size(); ++d)
                        drevina(etazKlic + QVariantList{zkratky[d], d, 20});
                }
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
        dotaz.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LHC_KOD = ? AND LHC_KOD_ID = ?").arg(Tabulka));
        dotaz.addBindValue(Kod);
        dotaz.addBindValue(Varianta);
        ProvedSQLite(dotaz);
        dotaz.next();
        radku = dotaz.value(0).toInt();
    });
    return radku;
}

void ProvedVDatabaziIDC(const QString &Soubor, const QString &Prikaz)
{
    SeSouboremSQLite(Soubor, [&](QSqlDatabase &db) {
        QSqlQuery dotaz(db);
        dotaz.prepare(Prikaz);
        ProvedSQLite(dotaz);
    });
}
