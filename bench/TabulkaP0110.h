#pragma once

#include "forest/database/gis/tests/MapaP0110.h"
#include "platform/dbase/Table.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QVariantList>

// The GIS benchmarks' area table: a P0110.dbf of the given rows (compartment,
// sub-compartment, stand, stand group, number, area) in "gis" of the suite
// folder, and its mapping file P0110NAC.INI beside the suite's settings.
inline void ZapisTabulkuP0110(const QString &sada, const QList<QVariantList> &radky)
{
    QDir(sada).mkpath(QStringLiteral("gis"));
    (void)platform::dbase::Table::create(QDir(sada).filePath(QStringLiteral("gis/P0110.dbf")),
                                         {{QStringLiteral("ODDELENI"), 'N', 4, 0},
                                          {QStringLiteral("DILEC"), 'C', 1, 0},
                                          {QStringLiteral("POROST"), 'C', 1, 0},
                                          {QStringLiteral("SKUPINA"), 'C', 10, 0},
                                          {QStringLiteral("CISLO"), 'N', 8, 0},
                                          {QStringLiteral("PLOCHA"), 'N', 10, 2}},
                                         radky);
    QFile mapa(QDir(sada).filePath(QStringLiteral("P0110NAC.INI")));
    if (mapa.open(QIODevice::WriteOnly))
        mapa.write(MapaP0110);
}
