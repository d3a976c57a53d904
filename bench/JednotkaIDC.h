#pragma once

#include "forest/database/tests/DatabazeIDC.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

/// The IDC (LHP) database `Jmeno` in the folder, a SQLite file holding unit
/// 1234/1 "Velky" of `Oddeleni` compartments; the application object QtSql
/// loads its drivers through is made first.
inline QString JednotkaIDC(const QTemporaryDir &Slozka, const QString &Jmeno, int Oddeleni)
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication aplikace(argc, argv);
    const QString soubor = QDir(Slozka.path()).filePath(Jmeno);
    VytvorDatabaziIDC(soubor);
    VlozJednotkuIDC(soubor, 1234, 1, QStringLiteral("Velky"), Oddeleni);
    return soubor;
}
