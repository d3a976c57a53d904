// "Všechna data" of the SVOL book's selection form over the synthetic unit
// of 2,000 compartments, written by the generator into the build folder
// once per run, both page sides. Goals:
// - the layout of the whole book (on the measuring canvas, no output)
//   including opening the unit and loading every compartment: 30 s;
// - the whole book into a PDF file: 20 ms a page on average ("rss_mb" the
//   peak; run it alone, --benchmark_filter=Pdf).

#include "bench/ProstrediKnihy.h"

#include "programs/Folivar15/book/RadekKnihy.h"
#include "programs/Folivar15/book_svol/Uvybsvol.h"
#include "programs/Folivar15/book_svol/UvybsvolStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>


namespace {

using namespace platform::canvas;

const QString &Celek()
{
    return kniha_bench::Celek(QStringLiteral("knihasvol"));
}

/// Every stand of the unit laid out with the form's options on a measuring
/// canvas of the printer's resolution, nothing output.
void BM_VsechnaData_Rozvrzeni(benchmark::State &state)
{
    kniha_bench::TProstredi prostredi(Celek(), TPrinterOrientation::poPortrait);
    qint32 stranky = 0;
    for (auto _ : state) {
        TLesniCelek celek;
        TVybSVOL vyber;
        vyber.Celek = &celek;
        vyber.SetZpusobTisku(2);
        TVolbyTiskuSVOL volby = vyber.VolbyTisku();
        MeasuringCanvas mereni(PrinterF().GetCanvas().pixelsPerInch());
        volby.platno = &mereni;
        volby.naTiskarnu = false;
        TBehTiskuSVOL beh;
        beh.P = 1;
        ProjdiOddeleni(celek, [&](TOddeleni &oddeleni) {
            for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
                for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                    TiskPorostuSVOL(*porost, beh, volby);
            return true;
        });
        stranky = beh.P - 1;
    }
    state.counters["stranky"] = double(stranky);
}
BENCHMARK(BM_VsechnaData_Rozvrzeni)->Unit(benchmark::kSecond)->Iterations(1);

void BM_VsechnaData_Pdf(benchmark::State &state)
{
    QTemporaryDir slozka;
    kniha_bench::TProstredi prostredi(Celek(), TPrinterOrientation::poPortrait,
                                      slozka.filePath(QStringLiteral("kniha.pdf")));
    kniha_bench::MerPdf(state, [] {
        TLesniCelek celek;
        TVybSVOL vyber;
        vyber.Celek = &celek;
        vyber.SetZpusobTisku(2);
        vyber.SetText(TPoleSVOL::Edit1, QStringLiteral("1"));
        vyber.ButVseClick();
    });
}
BENCHMARK(BM_VsechnaData_Pdf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
