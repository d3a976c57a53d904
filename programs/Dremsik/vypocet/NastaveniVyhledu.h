#pragma once

#include <QString>
#include <QStringList>

/// The folders of the harvest outlook, read once at start from vqv.ini.
struct TNastaveniVyhledu
{
    QString Data;      ///< key Data of section Database, "PATH=" removed, in its own letter case
    QString Nadrazena; ///< the data folder up to and including its last separator before its final character
    QString Vystup;    ///< "Tabulky" under the data folder: the workbooks and the chart picture
    QString Ciselnik;  ///< key TCiselnik, or the suite folder's "Ciselnik" when that exists: RustTab.DB
    QString Ladeni;    ///< the suite folder's "LadVyst" when it exists: the trace table of every run; else empty
};

/// The outlook's folders from vqv.ini of the suite folder. Both checks run
/// and each failure adds its message ("Chybí adresář číselníků !",
/// "Nenalezena cesta k datům !"); the settings hold only when none failed.
[[nodiscard]] TNastaveniVyhledu NactiNastaveni(QStringList &chyby);

/// The parent folder of a data folder: up to and including its last "/" or
/// ":" before its final character; empty when it has none.
[[nodiscard]] QString NadrazenaSlozka(const QString &data);
