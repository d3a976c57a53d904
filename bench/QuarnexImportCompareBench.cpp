// The conversion program's data-standard import and comparison of two
// sources over the 2,000-compartment synthetic unit (written by the
// generator into the build folder). Goals:
// - the import of the unit's 98 set of data-standard files (every column
//   of testdata/standardexport/zorvan.ini) into empty stand tables: at most
//   10 s; quoted beside the identity copy of the stand tables into empty
//   ones in the same run (BM_KopieMezi98, the same target and frame);
// - the comparison of the unit with a copy of itself, every property of
//   every level compared, Rozdily.DB open for the run: at most 5 s; quoted
//   beside the walk of both sources alone (counter "pruchod_s").

#include "bench/CelekQuarnexu.h"
#include "bench/SeznamExportu.h"
#include "tools/lhcgen/GeneratorCelku.h"

#include "programs/Quarnex15/pipelines/Prevody98.h"
#include "programs/Quarnex15/pipelines/PrevodyZeStandardu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"
#include "programs/Quarnex15/porovnani/PorovnaniZdroju.h"
#include "programs/Quarnex15/porovnani/TabulkaRozdilu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/porovnani/PorovnavaneProperty.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

using quarnex_bench::Oddeleni;
using quarnex_bench::Sada;

const QString Polozky = QStringLiteral(SUITE_SOURCE_DIR "/testdata/standardexport/zorvan.ini");

QString Data()
{
    return lhcgen::SlozkaDat(Sada());
}

void NastavVqv(const char *Klic, const QString &Hodnota)
{
    platform::text::IniFile(QDir(Sada()).filePath(QStringLiteral("vqv.ini")))
        .writeString(QStringLiteral("DATABASE"), QString::fromLatin1(Klic), Hodnota);
}

void Pripravit()
{
    RegisterLesOddClasses();
    (void)Sada();
    // The code lists of the suite's folder: the export reads them.
    qputenv("LESNISADA_SUITE_DIR", Sada().toLocal8Bit());
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    NastavVqv("MANAGER", QStringLiteral("NE"));
    NastavVqv("DataNacist", QStringLiteral("PATH=\\zuv\\data\\zdroj"));
}

/// A folder beside the unit's data folder: empty stand tables, or a copy of
/// the data folder; DATA names it.
QString Slozka(const char *Jmeno, bool Kopie)
{
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    const QString cil = QFileInfo(Data()).path() + u'/' + QString::fromLatin1(Jmeno);
    QDir(cil).removeRecursively();
    QDir().mkpath(cil);
    const QDir zdroj(Kopie ? Data() : QDir(Sada()).filePath(QStringLiteral("PRAZDDATA/ZDROJ")));
    for (const QString &soubor : zdroj.entryList(QDir::Files))
        QFile::copy(zdroj.filePath(soubor), QDir(cil).filePath(soubor));
    NastavVqv("DATA", QStringLiteral("PATH=\\zuv\\data\\") + QString::fromLatin1(Jmeno));
    return cil;
}

/// The unit's 98 set, exported once per process; its folder.
const QString &Standard()
{
    static const QString ishul = [] {
        Pripravit();
        lesodd_bench::ZapisSeznamExportu(Data(), Polozky);
        TLesniCelek exportujici;
        exportujici.UrciZdroj(false, Data(), true, true);
        exportujici.SetAdrStandardIniFile(Polozky);
        if (!exportujici.ExportDoStandardu98())
            std::abort();
        return QDir(Data()).filePath(QStringLiteral("ISHUL"));
    }();
    return ishul;
}

double Sekundy(std::chrono::steady_clock::time_point Od)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Od).count();
}

/// A pipeline run into empty stand tables, each time with a new unit.
void DoPrazdnych(benchmark::State &state, const std::function<void(TRamecPrevodu &)> &Prevod)
{
    Pripravit();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        Slozka("cil", false);
        TLesniCelek celek;
        TStavovyRadek stav({}, false);
        TRamecPrevodu ramec(celek, stav);
        state.ResumeTiming();
        ramec.Spust([&] { Prevod(ramec); });
    }
}

void BM_Import98(benchmark::State &state)
{
    const QString &ishul = Standard();
    DoPrazdnych(state, [&](TRamecPrevodu &Ramec) {
        PrevodZeStandardu98(Ramec, DruhCileStandardu::Ovr98, nullptr, ishul);
    });
}

/// The baseline of the import: the stand tables copied into empty ones.
void BM_KopieMezi98(benchmark::State &state)
{
    DoPrazdnych(state, [](TRamecPrevodu &Ramec) { PrevodPopisuTLH(Ramec, nullptr); });
}

void BM_PorovnaniSKopii(benchmark::State &state)
{
    Pripravit();
    const platform::ui::ScopedInteraction ui;
    Slozka("kopie", true);
    const QTemporaryDir prace;
    double pruchod = 0;
    qint64 radku = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The walk alone, in the same run.
            TLesniCelek a, b;
            TStavovyRadek stav({}, false);
            TRamecPrevodu ramec(a, stav);
            TOvr98 zdrojA(Data());
            TOvr98 zdrojB(QFileInfo(Data()).path() + QStringLiteral("/kopie"));
            const auto t0 = std::chrono::steady_clock::now();
            ProjdiDvaZdroje(ramec, zdrojA, a, zdrojB, b,
                            {[](TOddeleni &, TOddeleni &) {}, [](TOddeleni &) {}, [](TOddeleni &) {}, {}});
            pruchod = Sekundy(t0);
        }
        platform::data::Database db(QStringLiteral("Prace"), prace.path());
        const std::unique_ptr<platform::data::Table> rozdily = VytvorTabulkuRozdilu(db);
        TSadyPorovnani sady;
        sady.NastavVse(true);
        TLesniCelek celek, druhy;
        TStavovyRadek stav({}, false);
        TRamecPrevodu ramec(celek, stav);
        state.ResumeTiming();
        ramec.Spust([&] { PorovnaniDvouZdroju(ramec, druhy, sady, *rozdily); });
        state.PauseTiming();
        radku = 0;
        for (rozdily->first(); !rozdily->eof(); rozdily->next())
            ++radku;
        state.ResumeTiming();
    }
    state.counters["pruchod_s"] = pruchod;
    state.counters["radku"] = double(radku);
}

} // namespace

BENCHMARK(BM_Import98)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_KopieMezi98)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_PorovnaniSKopii)->Unit(benchmark::kSecond)->Iterations(2);

BENCHMARK_MAIN();
