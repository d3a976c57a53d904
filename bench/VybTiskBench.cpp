// "Všechna data" of the DAZ book's selection form over the synthetic unit of
// 2,000 compartments, written by the generator into the build folder once
// per run. Goals:
// - the layout of the whole book without output (pass 1 of the two-pass
//   print, on the measuring canvas) including opening the unit and loading
//   every compartment: 30 s; the loading alone is measured beside it;
// - pass 1 with a list of 500 stands: within 10 % of pass 1 without a list;
// - the whole book into a PDF file: 20 ms a page on average and a peak of
//   200 MB ("rss_mb"; run it alone, --benchmark_filter=Pdf, so that the
//   other benchmarks' peak does not count).

#include "bench/ProstrediKnihy.h"

#include "programs/Folivar15/book_zir/Uvybtisk.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Printers_f.h"
#include "platform/data/Table.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>


namespace {

using namespace platform::canvas;

const QString &Celek()
{
    return kniha_bench::Celek(QStringLiteral("knihazir"));
}

/// The unit and the form's options as the program has them; the printer a
/// recording one of landscape A4 unless `pdf` names a file.
struct TProstredi : kniha_bench::TProstredi
{
    explicit TProstredi(const QString &pdf = {})
        : kniha_bench::TProstredi(Celek(), TPrinterOrientation::poLandscape, pdf)
    {
    }
};

/// The form over a unit opened anew, with the options of DEZ.INI.
struct TFormular
{
    TFormular()
    {
        vyber.Celek = &celek;
        vyber.NactiDezIni();
        vyber.SetText(TPoleVyberu::Edit1, QStringLiteral("1"));
    }
    TLesniCelek celek;
    TVybTisk vyber;
};

/// Every 40th stand of the unit's stand list, 500 rows.
std::unique_ptr<platform::data::Table> SeznamPorostu(TVybTisk &vyber)
{
    vyber.ButPorClick();
    platform::data::Table &porosty = *vyber.Seznam();
    auto seznam = platform::data::Table::createInMemory(QStringLiteral("Vyber"), porosty.fields());
    int n = 0;
    for (porosty.first(); !porosty.eof() && seznam->recordCount() < 500; porosty.next(), ++n) {
        if (n % 40 != 0)
            continue;
        seznam->append();
        for (int i = 0; i < porosty.fields().size(); ++i)
            seznam->setValue(i, porosty.value(i));
        seznam->post();
    }
    return seznam;
}

/// Every compartment loaded in table order into the unit; the argument 1
/// leaves the colour columns out.
void BM_VsechnaData_Nacteni(benchmark::State &state)
{
    TProstredi prostredi;
    for (auto _ : state) {
        TLesniCelek celek;
        TOvr98 &modul = celek.DejOvr98();
        platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
        for (oddeleni.first(); !oddeleni.eof();)
            celek.LHC().OddeleniMN()->SetNextElement(NactiOddeleniCele_DB98(modul, state.range(0) != 0).release());
    }
}
BENCHMARK(BM_VsechnaData_Nacteni)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

/// Pass 1 over the whole book; the argument 1 adds the list of 500 stands.
void BM_VsechnaData_Rozvrzeni(benchmark::State &state)
{
    TProstredi prostredi;
    qint32 stranky = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TFormular formular;
        std::unique_ptr<platform::data::Table> seznam;
        if (state.range(0) != 0)
            seznam = SeznamPorostu(formular.vyber);
        state.ResumeTiming();
        stranky = formular.vyber.PrvniPruchod(seznam.get()) - 1;
    }
    state.counters["stranky"] = double(stranky);
}
BENCHMARK(BM_VsechnaData_Rozvrzeni)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

void BM_VsechnaData_Pdf(benchmark::State &state)
{
    QTemporaryDir slozka;
    TProstredi prostredi(slozka.filePath(QStringLiteral("kniha.pdf")));
    kniha_bench::MerPdf(state, [] {
        TFormular formular;
        formular.vyber.ButVseClick();
    });
}
BENCHMARK(BM_VsechnaData_Pdf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
