// The walk of a unit over its stand database (ObnovSeznamANactiPrvniOddeleni,
// then NactiDalsiOddeleni until JeKonecOddeleni), each compartment replacing
// the one before in TLHC, on the large synthetic unit: 2,000 compartments of
// 48 species lines. The baseline in the same run reads every value of every
// row of the same stand tables through the table layer. Goal: the walk at
// most three times the baseline; the memory the walk holds does not grow
// with the compartments walked (counter "rust_MB": resident memory after the
// walk less after its first tenth).

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/E_lesCel.h"
#include "platform/data/ReadOnlyTable.h"
#include "platform/data/Table.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

/// Resident memory of the process in MB.
double RezidentniMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> cisla = statm.readAll().split(' ');
    return cisla.size() > 1 ? cisla[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

/// The synthetic unit as the generator writes it, in a suite folder of its own.
struct TVelkyCelek
{
    TVelkyCelek()
    {
        lesodd_bench::Priprav();
        const QString sada = mKoren.filePath(QStringLiteral("sada"));
        lhcgen::GenerujSadu(sada, lhcgen::SyntetickyCelek(lesodd_bench::OddeleniVelkehoCelku));
        NastavMistaVyhledavani({sada, sada, sada});
        mData = lhcgen::SlozkaDat(sada);
    }
    [[nodiscard]] const QString &Data() const { return mData; }

private:
    QTemporaryDir mKoren;
    QString mData;
};

TVelkyCelek &Celek()
{
    static TVelkyCelek celek;
    return celek;
}

void BM_ProchazeniCelku98(benchmark::State &state)
{
    TVelkyCelek &velky = Celek();
    double rust = 0;
    for (auto _ : state) {
        TLesniCelek celek;
        celek.UrciZdroj(false, velky.Data(), true, true);
        const auto t0 = std::chrono::steady_clock::now();
        celek.ObnovSeznamANactiPrvniOddeleni();
        // Opening the module, the list and the first compartment.
        state.counters["prvni_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        int nacteno = 1;
        double poDesetine = 0;
        while (!celek.JeKonecOddeleni()) {
            celek.NactiDalsiOddeleni(false);
            if (++nacteno == lesodd_bench::OddeleniVelkehoCelku / 10)
                poDesetine = RezidentniMB();
        }
        rust = RezidentniMB() - poDesetine;
        if (nacteno != lesodd_bench::OddeleniVelkehoCelku)
            state.SkipWithError("the walk did not visit every compartment");
    }
    state.counters["rust_MB"] = rust;
    state.counters["oddeleni"] = lesodd_bench::OddeleniVelkehoCelku;
}
BENCHMARK(BM_ProchazeniCelku98)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CteniTabulekPorostu(benchmark::State &state)
{
    TVelkyCelek &velky = Celek();
    const QStringList soubory = QDir(velky.Data()).entryList({QStringLiteral("*.DB")}, QDir::Files);
    for (auto _ : state) {
        qint64 hodnot = 0;
        for (const QString &soubor : soubory) {
            const auto tabulka = platform::data::openParadoxReadOnly(QDir(velky.Data()).filePath(soubor),
                                                                     QStringLiteral("benchmark"));
            const int poli = int(tabulka->fields().size());
            for (tabulka->first(); !tabulka->eof(); tabulka->next()) {
                for (int pole = 0; pole < poli; ++pole)
                    benchmark::DoNotOptimize(tabulka->value(pole));
                hodnot += poli;
            }
        }
        state.counters["hodnot"] = double(hodnot);
    }
}
BENCHMARK(BM_CteniTabulekPorostu)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
