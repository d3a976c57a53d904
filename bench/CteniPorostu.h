#pragma once

#include "forest/database/ovr98/KatalogTabulek.h"
#include "platform/paradox/reading/Table.h"

#include <QDir>

#include <ctime>

// The baseline of the benchmarks that walk a unit: every value of every row
// of its stand tables read with the Paradox engine alone, measured in the
// same run so that the ratio holds on a loaded machine.

/// Reads every row of the stand tables in the data folder; returns the
/// number of values read.
inline qint64 PrectiTabulkyPorostu(const QString &Slozka)
{
    qint64 hodnot = 0;
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu())
        if (tabulka.Databaze == TDatabazeOvr98::DB_QV98) {
            const platform::paradox::Table t(QDir(Slozka).filePath(QString::fromLatin1(tabulka.Soubor)));
            for (qint64 i = 0; i < t.recordCount(); ++i)
                hodnot += t.record(i).size();
        }
    return hodnot;
}

/// The processor time of the process in seconds: a walk and its baseline
/// compared by it keep their ratio when other work shares the machine.
inline double CasProcesoru()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}
