// Old-plan record files read into element trees one compartment at a time,
// each freed before the next, as a conversion walks them. A file of 50
// records a compartment (5 sub-compartments of 2 stand groups of 5 species
// lines) is written once per size into a temporary folder; writing it is not
// timed. Goal: 100,000 records (2,000 compartments) in 2 s. Run at 200 and
// 2,000 compartments: the counter maxrss_mb, the peak memory of the process
// after the run, shows whether memory grows with the file.

#include "bench/NejvetsiPamet.h"

#include "forest/database/stare/StaraVetaStrom.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/database/tests/StareVety.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int ZaznamuNaOddeleni = 50;

/// Writes the record file of `Oddeleni` compartments into the folder, a
/// record at a time, so that writing it does not raise the peak memory. The
/// records hold three digits of the compartment number; neighbours differ.
QString ZapisSoubor(const QString &Slozka, int Oddeleni)
{
    static const char *const Dreviny[] = {"SM ", "BK ", "JD ", "BO ", "MD "};
    const QString jmeno = QDir(Slozka).filePath(QStringLiteral("1234.01V"));
    QFile soubor(jmeno);
    if (!soubor.open(QIODevice::WriteOnly))
        std::abort();
    for (int odd = 1; odd <= Oddeleni; ++odd)
        for (const char *dil : {"a", "b", "c", "d", "e"})
            for (const char *psk : {" 1 ", " 2 "})
                for (const char *drevina : Dreviny)
                    soubor.write(StaraVeta({{2, "1"}, {3, "23"}, {4, "40"}, {5, "1"},
                                            {7, QByteArray::number(odd % 1000).rightJustified(3)}, {8, dil},
                                            {10, "122"}, {31, "045"}, {16, psk}, {17, "0250"}, {18, "045"},
                                            {19, "123"}, {20, "10030"}, {21, "3K1"}, {23, drevina}, {24, "020"},
                                            {25, "0050"}, {32, "00600"}, {33, "07"}, {34, "2"}, {42, "0100"},
                                            {43, "20"}, {44, "0040"}, {46, "2"}})
                                 + "\r\n");
    return jmeno;
}

void BM_StaraVeta_OddeleniJednoPoDruhem(benchmark::State &state)
{
    RegisterLesOddClasses();
    platform::ui::ScopedInteraction ui;
    ui->setRecording(false);
    QTemporaryDir slozka;
    const QString soubor = ZapisSoubor(slozka.path(), int(state.range(0)));
    for (auto _ : state) {
        TUnivStareLHPSoubor ctenar;
        ctenar.SetJmenoSouboru(soubor);
        ctenar.Open();
        while (!ctenar.Eof()) {
            const std::unique_ptr<TOddeleni> odd = NactiOddeleni_LHP(ctenar, nullptr);
            benchmark::DoNotOptimize(odd.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * ZaznamuNaOddeleni);
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_StaraVeta_OddeleniJednoPoDruhem)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
