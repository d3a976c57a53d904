// The full redisplay of the data-entry window for a storey of 20 species
// lines, in each edition. Goal: at most 10 ms, so that a compartment move
// with its redraw stays within 30 ms.

#include "bench/AplikaceBenchmarku.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/CelekVPameti.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace {

/// The editions by their flag of the header; nullptr: the standard one.
constexpr std::array<const char *, 5> Vydani{nullptr, "VerzeProZeru1", "VerzeProSLPZelvory", "VerzeProHoval",
                                             "VerzeProJelmensko"};

void BM_ZobrazAktualniPrvky(benchmark::State &state)
{
    AplikaceBenchmarku();
    const char *vydani = Vydani[std::size_t(state.range(0))];
    state.SetLabel(vydani ? vydani : "standard");
    platform::ui::ScopedInteraction ui;
    QTemporaryDir slozka;
    NastavMistaVyhledavani({slozka.path(), slozka.path(), slozka.path()});
    RegisterForestUiClasses();
    RegisterLesOddClasses();
    const auto svet = std::make_unique<DEDEDirar>();
    SetTheWorld(svet.get());
    PrepinaceRadku().ZobrazovatPoskozeniSwitch = true;
    {
        TLesniCelek celek;
        NaplnCelek(celek, vydani, 20);
        TMainForm okno;
        okno.NastavLesniCelek(&celek);
        okno.show();
        okno.ZobrazAktualniPrvky();
        QCoreApplication::processEvents();
        for (auto _ : state) {
            okno.ZobrazAktualniPrvky();
            // The repaint the redisplay asked for.
            QCoreApplication::processEvents();
        }
    }
    PrepinaceRadku().ZobrazovatPoskozeniSwitch = false;
    SetTheWorld(nullptr);
}
BENCHMARK(BM_ZobrazAktualniPrvky)->DenseRange(0, int(Vydani.size()) - 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
