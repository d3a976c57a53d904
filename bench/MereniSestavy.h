#pragma once

#include "bench/PracovniSlozkaRendalu.h"

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/SestCanvas.h"

#include <benchmark/benchmark.h>

/// Times one of a canvas report's three steps, chosen by the benchmark's
/// argument: 0 its pagination ("strankovani"), 1 the preview of its last page
/// ("nahled"), 2 the printing of its last page alone on the recording
/// printer ("tisk"); "stranek" is its page count.
inline void ZmerKrokSestavy(benchmark::State &state, platform::canvas::TSestCanvas &sestava)
{
    const int posledni = sestava.PocetStranek();
    const auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(
        QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
    platform::canvas::installPrinterSystem(tiskarny);
    switch (state.range(0)) {
    case 0:
        ZmerSestavu(state, "strankovani", [&] { sestava.Strankuj(); });
        break;
    case 1:
        ZmerSestavu(state, "nahled", [&] { benchmark::DoNotOptimize(sestava.Stranka(posledni, 96)); });
        break;
    default:
        ZmerSestavu(state, "tisk", [&] { platform::canvas::TiskniRozsah(sestava, posledni, posledni); });
        if (tiskarny->jobs().isEmpty() || tiskarny->jobs().back()->pages->pageCount() != 1)
            state.SkipWithError("the last page alone was not printed");
        break;
    }
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
    state.counters["stranek"] = posledni;
}
