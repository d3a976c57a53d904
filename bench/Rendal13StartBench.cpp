// Start-up of the output-tables program to its shown main window: the unit
// of the data folder opened with its code lists, its identity and validity
// read, the folders derived and the work folder made, the settings files
// read, the window filled and shown offscreen. Goal: at most 2 s on the
// synthetic unit of 2,000 compartments and within 20 % of the unit of 50
// compartments (compare the two rows of one run).

#include "bench/StartProgramu.h"

#include "programs/Rendal13/shell/URendalMn.h"

namespace {

void BM_StartRendaluDoZobrazenehoOkna(benchmark::State &state)
{
    lesodd_bench::MerStartOkna<TFRendalMn>(state, [](TFRendalMn &okno) { return okno.FormShow(); });
}
BENCHMARK(BM_StartRendaluDoZobrazenehoOkna)
    ->Arg(lesodd_bench::OddeleniMalehoCelku)
    ->Arg(lesodd_bench::OddeleniVelkehoCelku)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    return lesodd_bench::SpustBenchmarkyStartu(argc, argv);
}
