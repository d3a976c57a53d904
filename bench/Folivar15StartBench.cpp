// Start-up of the print program to its shown main window: the stand database
// module of the data folder, the unit connected with its header and code
// lists, the management-set code lists, the window filled and shown
// offscreen. Goal: at most 2 s on the synthetic unit of 2,000 compartments
// and within 20 % of the unit of 50 compartments (compare the two rows of one
// run): nothing of the start-up may grow with the unit. The module's opening
// of every stand table, each cursor indexed in memory as it opens, still
// does.

#include "bench/StartProgramu.h"

#include "programs/Folivar15/shell/Uvybhkpt.h"

namespace {

void BM_StartDoZobrazenehoOkna(benchmark::State &state)
{
    lesodd_bench::MerStartOkna<TFVybHkPt>(state, [](TFVybHkPt &okno) {
        okno.FormShow();
        return true;
    });
}
BENCHMARK(BM_StartDoZobrazenehoOkna)
    ->Arg(lesodd_bench::OddeleniMalehoCelku)
    ->Arg(lesodd_bench::OddeleniVelkehoCelku)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    return lesodd_bench::SpustBenchmarkyStartu(argc, argv);
}
