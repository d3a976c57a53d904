// The export of the large synthetic unit (2,000 compartments of 48 species
// lines) in the 2000 set of data-standard files, every column of every file
// exported (the item lists of testdata/standardexport/zorvan.ini): goal at
// most 10 s, and at most 1.5 times one walk of the unit loading every
// compartment in the same run (counter "x_pruchod"): the export walks the
// compartments once for all its files, the owners and the line counts.

#include "bench/SeznamExportu.h"
#include "bench/VelkyCelek.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <chrono>

namespace {

const QString Polozky = QStringLiteral(SUITE_SOURCE_DIR "/testdata/standardexport/zorvan.ini");

/// The synthetic unit with the export list in its DEZ.INI.
struct TCelekSExportem
{
    TCelekSExportem() { lesodd_bench::ZapisSeznamExportu(mCelek.Data(), Polozky); }
    [[nodiscard]] const QString &Data() const { return mCelek.Data(); }

private:
    lesodd_bench::TVelkyCelek mCelek;
};

TCelekSExportem &Celek()
{
    static TCelekSExportem celek;
    return celek;
}

double Sekundy(std::chrono::steady_clock::time_point Od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Od).count();
}

void BM_Export2000(benchmark::State &state)
{
    TCelekSExportem &velky = Celek();
    double pruchod = 0, export_ = 0;
    int oddeleni = 0;
    for (auto _ : state) {
        {
            TLesniCelek celek;
            celek.UrciZdroj(false, velky.Data(), true, true);
            const auto t0 = std::chrono::steady_clock::now();
            oddeleni = 1;
            for (celek.ObnovSeznamANactiPrvniOddeleni(); !celek.JeKonecOddeleni(); ++oddeleni)
                celek.NactiDalsiOddeleni(false);
            pruchod = Sekundy(t0);
        }
        TLesniCelek celek;
        celek.UrciZdroj(false, velky.Data(), true, true);
        celek.SetAdrStandardIniFile(Polozky);
        const auto t0 = std::chrono::steady_clock::now();
        if (!celek.ExportDoStandardu2000())
            state.SkipWithError("not exported");
        export_ = Sekundy(t0);
        state.SetIterationTime(export_);
    }
    state.counters["oddeleni"] = oddeleni;
    state.counters["pruchod_s"] = pruchod;
    state.counters["export_s"] = export_;
    state.counters["x_pruchod"] = pruchod > 0 ? export_ / pruchod : 0;
}
BENCHMARK(BM_Export2000)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
