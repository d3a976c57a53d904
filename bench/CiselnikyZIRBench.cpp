// The state-forest code-list look-ups as a grid of stands asks them: one
// code 1,000 times after its first answer (goal: at most 1 ms), against the
// first answer itself, which asks the database (SQLite file).
#include "forest/database/tests/AplikaceSql.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/database/tests/DatabazeZIR.h"
#include "forest/database/zir/SpOraZIR.h"
#include "forest/model/lesodd/FOraZIR.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

struct TProstredi
{
    TProstredi()
    {
        ZajistiAplikaciSql();
        soubor = QDir(slozka.path()).filePath(QStringLiteral("zir.sqlite"));
        VytvorDatabaziZIR(soubor);
        ProvedVDatabaziIDC(soubor, QStringLiteral("INSERT INTO C_054 VALUES (7, 12, 'Jan Novák')"));
        nastaveni.Databaze = {QStringLiteral("QSQLITE"), {}, -1, soubor, {}, QStringLiteral("LHP")};
        nastaveni.SlozkaChyb = slozka.path();
    }

    const platform::ui::ScopedInteraction ui;
    const QTemporaryDir slozka;
    QString soubor;
    TNastaveniZIR nastaveni;
};

/// The first answer of a code: a prepared selection run once.
void PrvniDotaz(benchmark::State &state)
{
    TProstredi prostredi;
    for (auto _ : state) {
        state.PauseTiming();
        TOraZIR zir(prostredi.nastaveni);
        (void)zir.Databaze().open();
        zir.SetLhcIdZIR(QStringLiteral("7"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(zir.Ciselniky()->JmenoOLH(QStringLiteral("12")));
    }
}

/// 1,000 answers of that code after the first.
void TisicOpakovanych(benchmark::State &state)
{
    TProstredi prostredi;
    TOraZIR zir(prostredi.nastaveni);
    (void)zir.Databaze().open();
    zir.SetLhcIdZIR(QStringLiteral("7"));
    const std::shared_ptr<TFOraZIR> ciselniky = zir.Ciselniky();
    if (ciselniky->JmenoOLH(QStringLiteral("12")) != QStringLiteral("Jan Novák"))
        state.SkipWithError("the code has no name");
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(ciselniky->JmenoOLH(QStringLiteral("12")));
}

} // namespace

BENCHMARK(PrvniDotaz)->Unit(benchmark::kMicrosecond);
BENCHMARK(TisicOpakovanych)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
