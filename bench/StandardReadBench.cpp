// Reading a unit delivered as data-standard files, on the large synthetic
// unit (2,000 compartments, about 100,000 species lines) written as PP.FST,
// BZL.FST and JP.FST by the unit generator:
// - the reader alone over PP.FST, every line parsed into its values: goal at
//   least 200,000 lines a second (counter "radku_s");
// - the whole import compartment by compartment: the unit's walk (index,
//   then every compartment read, merged and imported into the tree): goal
//   at most 5 s.

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"
#include "tools/lhcgen/StandardSady.h"

#include "forest/database/standard/PrenasecZeSouboru.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

/// The synthetic unit's data-standard files, written once.
struct TSoubory
{
    TSoubory()
    {
        lesodd_bench::Priprav();
        lhcgen::ZapisStandardSady(mSlozka.path(), lhcgen::SyntetickyCelek(lesodd_bench::OddeleniVelkehoCelku));
    }
    [[nodiscard]] QString Slozka() const { return mSlozka.path(); }

private:
    QTemporaryDir mSlozka;
};

const TSoubory &Soubory()
{
    static const TSoubory soubory;
    return soubory;
}

void BM_CteniPP(benchmark::State &state)
{
    const QString pp = QDir(Soubory().Slozka()).filePath(QStringLiteral("PP.FST"));
    qint64 radku = 0;
    for (auto _ : state) {
        const auto ctenar = OtevriPrenasecData(pp);
        for (ctenar->NactiRadek(); !ctenar->Konec(); ctenar->NactiRadek())
            benchmark::DoNotOptimize(ctenar->CisloOddeleni());
        radku += ctenar->CisloNactenehoRadku() - 1;
    }
    state.counters["radku_s"] = benchmark::Counter(double(radku), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CteniPP)->Unit(benchmark::kMillisecond);

void BM_ImportCelku(benchmark::State &state)
{
    const QString slozka = Soubory().Slozka();
    int oddeleni = 0;
    for (auto _ : state) {
        TLesniCelek celek;
        celek.NastavDruhZdroje(DruhZdrojeStandard97);
        celek.SetAdresarStandardu(slozka);
        oddeleni = 0;
        for (celek.ObnovSeznamANactiPrvniOddeleni(); celek.LHC().AktualniOddeleni(); celek.NactiDalsiOddeleni(false)) {
            ++oddeleni;
            if (celek.JeKonecOddeleni())
                break;
        }
    }
    state.counters["oddeleni"] = oddeleni;
}
BENCHMARK(BM_ImportCelku)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
