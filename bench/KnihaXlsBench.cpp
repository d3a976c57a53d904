// The DAZ book written into each workbook layout for the synthetic unit of
// 500 compartments, written by the generator into the build folder once per
// run: every compartment loaded, every stand handed to the layout, the
// layout's end and the workbook saved. Goal: each layout 30 s and a peak of
// 600 MB ("rss_mb"; run one layout alone, --benchmark_filter=KnihaXls/1, so
// that the others' peak does not count).

#include "bench/ProstrediKnihy.h"

#include "programs/Folivar15/book/RadekKnihy.h"
#include "programs/Folivar15/book_zir/hkCanvOR.h"
#include "programs/Folivar15/workbooks/SesityKnihy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/office/ExcelZapis.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int Oddeleni = 500;

const QString &Celek()
{
    static const QString sada = [] {
        const QString cil = lesodd_bench::SlozkaCelku(QStringLiteral("knihaxls%1").arg(Oddeleni));
        (void)lesodd_bench::GenerujCelek(cil, Oddeleni);
        return cil;
    }();
    return sada;
}

/// The argument: the layout (TRozvrhSesitu).
void BM_KnihaXls(benchmark::State &state)
{
    kniha_bench::TProstredi prostredi(Celek(), platform::canvas::TPrinterOrientation::poLandscape);
    const auto rozvrh = TRozvrhSesitu(state.range(0));
    QTemporaryDir vystup;
    qint32 stran = 0;
    int porostu = 0;
    for (auto _ : state) {
        TLesniCelek celek;
        const std::unique_ptr<TSesitKnihy> sesit = SesitKnihy(rozvrh, true);
        if (!platform::office::otevriExcelASablonu(QDir(QStringLiteral(FOLIVAR15_DIR "/sablonyKnih")).filePath(sesit->Sablona()),
                                                   false)) {
            state.SkipWithError("template");
            return;
        }
        const TTiskDoSesitu tisk;
        const TVolbyTiskuZIR volby;
        sesit->Zacni(tisk);
        qint32 strana = 1;
        porostu = 0;
        ProjdiOddeleni(celek, [&](TOddeleni &oddeleni) {
            for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
                for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
                    sesit->ZapisPorost(*porost, strana, volby, tisk);
                    ++porostu;
                }
            return true;
        });
        sesit->Ukonci(tisk);
        platform::office::ulozSesitJako(vystup.filePath(QStringLiteral("zzz.xlsx")));
        platform::office::zavriVsechnySesity();
        stran = strana - 1;
    }
    state.counters["stranky"] = double(stran);
    state.counters["porosty"] = double(porostu);
    state.counters["rss_mb"] = kniha_bench::PeakRssMb();
}
BENCHMARK(BM_KnihaXls)
    ->Arg(int(TRozvrhSesitu::Obecny))
    ->Arg(int(TRozvrhSesitu::Tarvik))
    ->Arg(int(TRozvrhSesitu::Tarvik2008))
    ->Arg(int(TRozvrhSesitu::Horvale))
    ->Arg(int(TRozvrhSesitu::Zelvory))
    ->Arg(int(TRozvrhSesitu::Meravin))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
