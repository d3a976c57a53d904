// The Word lists 17 (phenotype classes) and 18 (tending up to 40 years)
// built row after row from copies of their template rows, from work-table
// rows made in memory: 10,000 and 20,000 rows (list 18 over 50 compartment
// keys). Goals: 10,000 rows of each list at most 2 s ("seznam_s"; processor
// time "seznam_cpu_s"), and twice the rows at most twice the time.

#include "bench/AplikaceBenchmarku.h"
#include "bench/PracovniSlozkaRendalu.h"

#include "programs/Rendal13/dokumenty/WordSeznamy1718.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using platform::canvas::ReportRows;

// A work folder with the computed unit's header beside the program's templates.
struct TSlozkaSeznamu
{
    TSlozkaSeznamu()
    {
        kontext.SlozkaSpoustenych = QStringLiteral(RENDAL13_DIR);
        kontext.PracovniSlozka = slozka.path() + u'/';
        ComputedUnitRecord(kontext.SouborRendalIni())
            .ZapisHlavicku(TRodinaVypoctu::A1, {QStringLiteral("900000"), QStringLiteral("Syntetický celek"),
                                                QStringLiteral("2021"), QStringLiteral("2030")});
    }
    QTemporaryDir slozka;
    RendalContext kontext;
};

ReportRows TBGenKl(int pocet)
{
    const QStringList pole{"LHC_NAZ", "Platnost", "Okres", "Majetek",  "LesObl",     "Odd",   "Dil",
                           "Por",     "Skup",     "StareOzn", "Drev",  "GenKl",      "Vek",   "Plocha",
                           "PlDrev",  "LVS",      "LT",    "HospSoub", "ZasobaDrev", "ObnTez"};
    QList<QVariantList> radky;
    for (int i = 0; i < pocet; ++i)
        radky << QVariantList{"Syntetický celek", "2021-2030", "3702", "1", "16", QString::number(1 + i / 200),
                              "a", QString::number(1 + i % 9), "1", "12a1", "BK", "A", 60 + i % 80, 2.5 + i % 7,
                              1.25, "4", "3B", "01", 120.0 + i % 50, 30.0};
    return {pole, radky};
}

ReportRows TABVYCHO(int pocet)
{
    const QStringList pole{"POddel", "Oddel",  "Dilec",  "Porost", "PorSk", "Etaz",
                           "PloPor", "Probir", "Prorez", "Naleh",  "PocZas"};
    QList<QVariantList> radky;
    for (int i = 0; i < pocet; ++i) {
        const QString klic = QString::number(1 + i * 50 / pocet);
        radky << QVariantList{klic, klic, "a", QString::number(1 + i % 9), "1", "1", 1.5 + i % 5, 0.5, 0.25, "1", "2"};
    }
    return {pole, radky};
}

void BM_Seznam17(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const TSlozkaSeznamu slozka;
    const ReportRows radky = TBGenKl(int(state.range(0)));
    ZmerSestavu(state, "seznam", [&] { ZapisSestavuGenKl(slozka.kontext, [&] { return radky; }, nullptr); });
    state.counters["radku"] = double(radky.rowCount());
}
BENCHMARK(BM_Seznam17)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Seznam18(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const TSlozkaSeznamu slozka;
    const ReportRows radky = TABVYCHO(int(state.range(0)));
    ZmerSestavu(state, "seznam", [&] { ZapisSestavuVychova(slozka.kontext, radky, nullptr); });
    state.counters["radku"] = double(radky.rowCount());
}
BENCHMARK(BM_Seznam18)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
