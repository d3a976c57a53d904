#pragma once

#include "bench/GenerovanyCelek.h"
#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// What the conversion program's benchmarks run on: the 2,000-compartment
// synthetic unit and an empty target beside its data folder.

namespace quarnex_bench {

constexpr int Oddeleni = 2000;

/// The synthetic suite, written once per process.
inline const QString &Sada()
{
    static const QString sada = [] {
        const QString cesta = lesodd_bench::SlozkaCelku(QStringLiteral("quarnex%1").arg(Oddeleni));
        if (!QFileInfo::exists(QDir(lhcgen::SlozkaDat(cesta)).filePath(QStringLiteral("ODDELENI.DB"))))
            lesodd_bench::GenerujCelek(cesta, Oddeleni);
        return cesta;
    }();
    return sada;
}

/// A folder of empty stand tables beside the unit's data folder, for a
/// copy's target; DataNacist names the unit, DATA the target.
inline QString PrazdnyCil()
{
    // A new interaction session forgets the places: set them again.
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    const QString cil = QFileInfo(lhcgen::SlozkaDat(Sada())).path() + QStringLiteral("/cil");
    QDir(cil).removeRecursively();
    QDir().mkpath(cil);
    const QDir sablona(QDir(Sada()).filePath(QStringLiteral("PRAZDDATA/ZDROJ")));
    for (const QString &soubor : sablona.entryList(QDir::Files))
        QFile::copy(sablona.filePath(soubor), QDir(cil).filePath(soubor));
    platform::text::IniFile vqv(QDir(Sada()).filePath(QStringLiteral("vqv.ini")));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("DataNacist"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    return cil;
}

} // namespace quarnex_bench
