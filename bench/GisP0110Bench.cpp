// The conversion program's loading of areas from the GIS table P0110 over
// the large synthetic unit (2,000 compartments) into another folder: a
// P0110.dbf of 50,000 rows (every stand group of the unit in pieces) and a
// mapping file that sums the pieces' areas. Goal: the run at most 10 s
// (counter "nacteni_s", processor time), the table read once; the baseline
// in the same run is the identity copy of the unit into the same folder
// ("kopie_s").

#include "bench/BehPrevodu.h"
#include "bench/CteniPorostu.h"
#include "bench/TabulkaP0110.h"
#include "bench/VelkyCelek.h"

#include "programs/Quarnex15/pipelines/NacteniGIS.h"
#include "programs/Quarnex15/pipelines/Prevody98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

constexpr int RadkuTabulky = 50000;

/// The unit with its area table in pieces, the mapping file and the target folder.
struct TCelekSTabulkou
{
    TCelekSTabulkou()
    {
        const QString sada = MistaVyhledavani().SlozkaSady;
        struct TSkupina
        {
            qint32 Odd;
            QString Dil, Por, Psk;
        };
        QList<TSkupina> skupiny;
        {
            TLesniCelek celek;
            celek.UrciZdroj(false, Celek.Data(), true, true);
            celek.ObnovSeznamANactiPrvniOddeleni();
            for (;;) {
                TOddeleni &oddeleni = *celek.LHC().AktualniOddeleni();
                for (TDilec *d : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
                    for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                        for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                            skupiny.append({oddeleni.ODD(), d->DIL(), p->POR(), s->PSK().trimmed()});
                if (celek.JeKonecOddeleni())
                    break;
                celek.NactiDalsiOddeleni(false);
            }
        }
        QList<QVariantList> radky;
        for (int cislo = 0; cislo < RadkuTabulky; ++cislo) {
            const TSkupina &s = skupiny[cislo % skupiny.size()];
            radky.append({s.Odd, s.Dil, s.Por, s.Psk, cislo + 1, 0.25 + (cislo % 7) * 0.05});
        }
        ZapisTabulkuP0110(sada, radky);
        Cil = KopieJakoCil(Celek.Data());
        Gis = QDir(sada).filePath(QStringLiteral("gis"));
    }
    lesodd_bench::TVelkyCelek Celek;
    QString Cil, Gis;
};

void BM_NacteniPlochP0110(benchmark::State &state)
{
    static TCelekSTabulkou celek;
    const TMistaVyhledavani mista = MistaVyhledavani();
    const platform::ui::ScopedInteraction ui;
    ui->setRecording(false);
    NastavMistaVyhledavani(mista); // the reset of the session state forgot them
    double kopie = 0, nacteni = 0;
    for (auto _ : state) {
        ui->pushAnswer(platform::ui::Answer::Yes); // empty the target
        kopie += BehPrevodu([](TRamecPrevodu &r) { PrevodPopisuTLH(r, nullptr); });
        ui->pushAnswer(platform::ui::Answer::Yes);
        ui->pushFileName(celek.Gis); // the search window of the first compartment
        nacteni += BehPrevodu([](TRamecPrevodu &r) { NacteniPlochP0110(r, {}); });
    }
    state.counters["radku_P0110"] = RadkuTabulky;
    state.counters["kopie_s"] = benchmark::Counter(kopie, benchmark::Counter::kAvgIterations);
    state.counters["nacteni_s"] = benchmark::Counter(nacteni, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NacteniPlochP0110)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
