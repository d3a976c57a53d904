// The synthetic unit (tools/lhcgen) written into an empty IDC database in a
// SQLite file, compartment by compartment each in its own transaction, and
// read back compartment by compartment from its stand rows. Goals for 2,000
// compartments (about 100,000 species lines): writing 15 s, reading 15 s,
// both linear in the unit (500 compartments for comparison).

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/idc/CteniIDC.h"
#include "forest/database/idc/ZapisIDC.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr TKlicLHC_IDC Klic{1234, 0};

void Aplikace()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication aplikace(argc, argv);
    lesodd_bench::Priprav();
}

/// An IDC database in a SQLite file in memory-backed storage where there is
/// some, so that the figures measure the statements and not the disk's
/// flushes, connected.
struct TDatabaze
{
    explicit TDatabaze(const platform::ui::ScopedInteraction &Ui)
    {
        VytvorDatabaziIDC(Soubor);
        Ui->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QString()});
        if (!Db.open())
            std::abort();
    }
    QTemporaryDir Slozka{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/idc-bench-XXXXXX")
                                                                   : QDir::tempPath() + QStringLiteral("/idc-bench-XXXXXX")};
    QString Soubor = QDir(Slozka.path()).filePath(QStringLiteral("idc.sqlite"));
    platform::data::RemoteDatabase Db{QStringLiteral("LHP_ORAC"),
                                      {QStringLiteral("QSQLITE"), {}, -1, Soubor, {}, QStringLiteral("LHP")}};
};

/// Writes the unit of `Oddeleni` compartments; false when a row was refused.
bool Zapis(TDatabaze &Databaze, int Oddeleni, benchmark::State *Mereni = nullptr)
{
    const lhcgen::TObsahCelku celek = lhcgen::SyntetickyCelek(Oddeleni);
    TZapisIDC zapis(Databaze.Db, Klic, Databaze.Slozka.path());
    TLHC lhc;
    celek.Hlavicka(lhc);
    zapis.VlozLHC_IDC(lhc);
    for (int i = 0; i < celek.PocetOddeleni; ++i) {
        if (Mereni)
            Mereni->PauseTiming();
        std::unique_ptr<TOddeleni> oddeleni = celek.Oddeleni(i); // building the tree is not the write's
        if (Mereni)
            Mereni->ResumeTiming();
        zapis.UlozOddeleni_IDC(*oddeleni);
        if (Mereni)
            Mereni->PauseTiming();
        oddeleni.reset();
        if (Mereni)
            Mereni->ResumeTiming();
    }
    return zapis.PocetChyb() == 0;
}

void BM_UlozOddeleni_IDC(benchmark::State &state)
{
    Aplikace();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<TDatabaze> databaze(std::in_place, ui);
        state.ResumeTiming();
        if (!Zapis(*databaze, int(state.range(0)), &state))
            state.SkipWithError("a row was refused");
        state.PauseTiming();
        databaze.reset();
        state.ResumeTiming();
    }
    state.counters["oddeleni"] = double(state.range(0));
}
BENCHMARK(BM_UlozOddeleni_IDC)->Arg(500)->Arg(2000)->Unit(benchmark::kSecond)->Iterations(1);

void BM_NactiOddeleni_IDC(benchmark::State &state)
{
    Aplikace();
    const platform::ui::ScopedInteraction ui;
    TDatabaze databaze(ui);
    if (!Zapis(databaze, int(state.range(0))))
        state.SkipWithError("a row was refused");
    int drevin = 0;
    for (auto _ : state) {
        // As the unit list's window reads: in the transaction it keeps open while browsing.
        databaze.Db.transaction();
        TCteniIDC cteni(databaze.Db);
        TLHC lhc;
        cteni.NactiLHC_IDC(lhc, Klic);
        const auto porosty = databaze.Db.select(QStringLiteral("POROST"), {{"LHC_KOD", Klic.LHC_KOD}, {"LHC_KOD_ID", Klic.LHC_KOD_ID}},
                                                {"ODD", "ODD_ID", "DIL", "POR"});
        int oddeleni = 0;
        for (porosty->first(); !porosty->eof(); ++oddeleni) {
            std::unique_ptr<TOddeleni> odd = cteni.NactiOddeleni_IDC(*porosty, nullptr);
            state.PauseTiming();
            odd.reset(); // the tree's release is not the read's
            state.ResumeTiming();
        }
        databaze.Db.commit();
        if (oddeleni != state.range(0))
            state.SkipWithError("compartments missing");
        state.PauseTiming();
        drevin = RadkuJednotky(databaze.Soubor, QStringLiteral("DREVINA"), Klic.LHC_KOD, Klic.LHC_KOD_ID);
        state.ResumeTiming();
    }
    state.counters["drevin"] = drevin;
}
BENCHMARK(BM_NactiOddeleni_IDC)->Arg(500)->Arg(2000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
