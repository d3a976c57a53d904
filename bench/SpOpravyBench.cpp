// The batch-correction run of the checklist with every option ticked over
// the large synthetic unit (2,000 compartments) into another folder. Goal:
// at most 20 s (counter "upravy_s", processor time), linear in the unit;
// the baseline in the same run is the identity copy of the unit into the
// same folder ("kopie_s").

#include "bench/BehPrevodu.h"
#include "bench/CteniPorostu.h"
#include "bench/VelkyCelek.h"

#include "programs/Quarnex15/davky/KrokyUprav.h"
#include "programs/Quarnex15/davky/SpustUpravy.h"
#include "programs/Quarnex15/pipelines/CelkovePruchody.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

/// The unit and a copy of it as the target.
struct TCelekACil
{
    lesodd_bench::TVelkyCelek Celek;
    QString Cil = KopieJakoCil(Celek.Data());
};

void BM_SpustUpravyVse(benchmark::State &state)
{
    static TCelekACil celek;
    const TMistaVyhledavani mista = MistaVyhledavani();
    const platform::ui::ScopedInteraction ui;
    ui->setRecording(false);
    ui->setDefaultYesNo(false); // a management set entered by hand is kept
    NastavMistaVyhledavani(mista); // the reset of the session state forgot them
    double kopie = 0, upravy = 0;
    for (auto _ : state) {
        ui->pushAnswer(platform::ui::Answer::Yes); // empty the target
        kopie += BehPrevodu([](TRamecPrevodu &r) { NacteniDalsichLT(r); });
        VolbyUprav().Volby.fill(true);
        ui->pushAnswer(platform::ui::Answer::Yes);
        upravy += BehPrevodu([](TRamecPrevodu &r) { SpustUpravy(r, {}); });
    }
    state.counters["kopie_s"] = benchmark::Counter(kopie, benchmark::Counter::kAvgIterations);
    state.counters["upravy_s"] = benchmark::Counter(upravy, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpustUpravyVse)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
