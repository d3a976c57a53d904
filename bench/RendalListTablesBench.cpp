// The list tables of the output-tables computation (minimum tending,
// soil-improving species, deviating final fellings, afforestation,
// phenotype classes, the recapitulation) and the recapitulation workbook
// TRekap.xlsx for the large synthetic unit (2,000 compartments): the sums of
// both phases are gathered once, then only the writers are timed. Goals: the
// tables at most 1 s (counter "seznamy_s"), the workbook at most 2 s
// ("sesit_s"); "..._cpu_s" in processor time. "radku_rekapitulace" is the
// number of TREKAP rows.

#include "bench/AplikaceBenchmarku.h"
#include "bench/PracovniSlozkaRendalu.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/vypocet/OdchylkyTezby.h"
#include "programs/Rendal13/vypocet/RekapSesit.h"
#include "programs/Rendal13/vypocet/Rekapitulace.h"
#include "programs/Rendal13/vypocet/StavVypoctu.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "platform/data/Database.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

const TStavVypoctu &Soucty()
{
    static const lesodd_bench::TVelkyCelek velky;
    const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
    static const TStavVypoctu soucty = SoucetCelku(velky, QDir(sada).filePath(QStringLiteral("CISELNIK")));
    return soucty;
}

// Times `prace` per iteration into the counters `jmeno`_s and `jmeno`_cpu_s.
void Mer(benchmark::State &state, const char *jmeno, const std::function<void()> &prace)
{
    ZmerSestavu(state, jmeno, prace);
    state.counters["radku_rekapitulace"] = double(Soucty().Rekapitulace.porosty.size());
}

void BM_SeznamoveTabulky(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const TStavVypoctu &s = Soucty();
    QTemporaryDir slozka;
    platform::data::Database pracovni(QStringLiteral("RendalPracovni"), slozka.path());
    Mer(state, "seznamy", [&] {
        ZapisVychovuAMZD(pracovni, s.VychovaAMZD);
        ZapisOdchylkyTezby(pracovni, s.OdchylkyTezby);
        ZapisZalesneni(pracovni, s.Zalesneni, s.UdajeLHC);
        ZapisGenKlasy(pracovni, s.Zalesneni, s.UdajeLHC);
        ZapisRekapitulaci(pracovni, s.Rekapitulace, s.UdajeLHC);
    });
}
BENCHMARK(BM_SeznamoveTabulky)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SesitRekapitulace(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const TStavVypoctu &s = Soucty();
    QTemporaryDir slozka;
    const QString sablona = QStringLiteral(RENDAL13_DIR "/") + SlozkaSablon + u'/' + SablonaRekapitulace;
    Mer(state, "sesit", [&] {
        UlozRekapXlsx(sablona, slozka.filePath(QStringLiteral("TRekap.xlsx")), s.Rekapitulace, s.UdajeLHC);
    });
}
BENCHMARK(BM_SesitRekapitulace)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
