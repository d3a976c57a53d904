// The data-entry window's stand-structure work:
// - the backup of the data folder of the synthetic unit of 2,000
//   compartments (written on demand into the build folder by the generator,
//   tools/lhcgen) through the command, against reading every file of the
//   folder once (the baseline); goal: at most 10 s;
// - the copy of a stand group of 5 storeys to a new designation in its
//   stand; goal: at most 30 ms.

#include "bench/AplikaceBenchmarku.h"
#include "bench/GenerovanyCelek.h"
#include "programs/Zorvan2015/core/KopieDilPorPsk.h"
#include "programs/Zorvan2015/core/Zaloha.h"
#include "programs/Zorvan2015/tests/CelekVPameti.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kOddeleni = lesodd_bench::OddeleniVelkehoCelku;

const QString &Sada()
{
    static const QString sada = [] {
        const QString cil = lesodd_bench::SlozkaCelku(QStringLiteral("zaloha%1").arg(kOddeleni));
        (void)lesodd_bench::GenerujCelek(cil, kOddeleni);
        return cil;
    }();
    return sada;
}

void BM_CteniSlozkyDat(benchmark::State &state)
{
    const QString data = lhcgen::SlozkaDat(Sada());
    for (auto _ : state) {
        qint64 bajtu = 0;
        for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile soubor(it.next());
            if (soubor.open(QIODevice::ReadOnly))
                bajtu += soubor.readAll().size();
        }
        state.counters["MB"] = double(bajtu) / 1e6;
    }
}
BENCHMARK(BM_CteniSlozkyDat)->Unit(benchmark::kSecond)->Iterations(2);

void BM_ZalohaSlozkyDat(benchmark::State &state)
{
    lesodd_bench::Priprav();
    (void)AplikaceBenchmarku();
    RegisterLesOddClasses();
    platform::ui::ScopedInteraction ui;
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    TLesniCelek celek;
    celek.UrciZdroj(false, lhcgen::SlozkaDat(Sada()), true, true);
    celek.PripojZdroj();
    QTemporaryDir cil;
    for (auto _ : state) {
        ui->pushFileName(cil.path());
        if (!Zalohuj(celek, cil.path())) {
            const QStringList zpravy = ui->texts({platform::ui::ScriptedInteraction::Kind::Message});
            state.SkipWithError(zpravy.join(u'|').toStdString().c_str());
        }
    }
    state.counters["MB"] = double(QFileInfo(cil.filePath(ZalohaDat)).size()) / 1e6;
}
BENCHMARK(BM_ZalohaSlozkyDat)->Unit(benchmark::kSecond)->Iterations(2)->MeasureProcessCPUTime()->UseRealTime();

/// A stand group of five storeys of five species lines each, copied within
/// its stand; the copy is freed outside the measured time.
void BM_KopieSkupinyPetiEtazi(benchmark::State &state)
{
    RegisterLesOddClasses();
    platform::ui::ScopedInteraction ui;
    TLesniCelek celek;
    TEtaz *prvni = NaplnCelek(celek, nullptr, 5);
    TLHC &lhc = celek.LHC();
    lhc.AktualniDilecKdyzJe()->SetDIL(QStringLiteral("a"));
    TPorost &porost = *lhc.AktualniPorostKdyzJe();
    porost.SetPOR(QStringLiteral("b"));
    TPorostniSkupina &skupina = *lhc.AktualniPorostniSkupinaKdyzJe();
    skupina.SetPSK(QStringLiteral("1a"));
    for (int i = 2; i <= 5; ++i) {
        TEtaz *etaz = KopieSDrevinami(*prvni);
        etaz->SetETAZ(QString::number(i));
        skupina.EtazMN()->SetNextElement(etaz);
    }
    const TMistoKopie odkud{QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1a")};
    const TMistoKopie kam{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("2a")};
    for (auto _ : state) {
        porost.PorostniSkupinaMN()->SetAktualniPrvek(&skupina);
        if (!KopirujNaMisto(nullptr, celek, TRezimKopie::Skupina, odkud, kam))
            state.SkipWithError("the copy was refused");
        state.PauseTiming();
        porost.PorostniSkupinaMN()->FreeElement(lhc.AktualniPorostniSkupinaKdyzJe());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KopieSkupinyPetiEtazi)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
