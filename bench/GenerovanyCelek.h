#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// The synthetic units of the benchmarks, written on demand into the build
// folder by the generator program (tools/lhcgen), never kept in the
// repository. The program runs apart, so that the generation's memory stays
// out of the benchmark's process. Needs SUITE_BINARY_DIR and LHCGEN_PATH.

namespace lesodd_bench {

/// Writes the synthetic unit of `oddeleni` compartments as the suite folder
/// `cil` (replacing what is there); returns the seconds it took. A failed
/// generation ends the benchmark.
inline double GenerujCelek(const QString &cil, int oddeleni)
{
    QDir(cil).removeRecursively();
    QProcess lhcgen;
    lhcgen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = std::chrono::steady_clock::now();
    lhcgen.start(QStringLiteral(LHCGEN_PATH), {QStringLiteral("synteticky"), QString::number(oddeleni), cil});
    if (!lhcgen.waitForFinished(600000) || lhcgen.exitCode() != 0) {
        std::fprintf(stderr, "lhcgen failed\n");
        std::abort();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The suite folder "synteticke/<nazev>" in the build folder.
inline QString SlozkaCelku(const QString &nazev)
{
    return QStringLiteral(SUITE_BINARY_DIR "/synteticke/") + nazev;
}

/// The suite folder of the unit of `oddeleni` compartments that the
/// conversion program's benchmarks share, written when its data folder
/// lacks its compartment table.
inline QString SadaQuarnexu(int oddeleni)
{
    const QString cesta = SlozkaCelku(QStringLiteral("quarnex%1").arg(oddeleni));
    if (!QFileInfo::exists(cesta + QStringLiteral("/zuv/data/zdroj/ODDELENI.DB")))
        GenerujCelek(cesta, oddeleni);
    return cesta;
}

} // namespace lesodd_bench
