// Copying a unit of 2,000 compartments (about 100,000 species rows, 168,000
// data rows) into another LHP database in a SQLite file with the row copy
// of the maintenance in its bulk mode: one prepared insert per table, every
// value bound, a commit every 100 rows. The commits bound the time: the
// figures are of the disk's syncs as much as of the copy.
#include "bench/JednotkaIDC.h"
#include "forest/database/lhp/KopieLHC.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void KopieJednotkyLHP(benchmark::State &state)
{
    const platform::ui::ScopedInteraction ui;
    const QTemporaryDir slozka;
    const QString zdroj = JednotkaIDC(slozka, QStringLiteral("zdroj.sqlite"), int(state.range(0)));
    const QString cil = QDir(slozka.path()).filePath(QStringLiteral("cil.sqlite"));
    auto databaze = [&](const QString &Soubor) {
        auto db = std::make_unique<platform::data::RemoteDatabase>(
            QStringLiteral("LHP"),
            platform::data::RemoteSettings{QStringLiteral("QSQLITE"), {}, -1, Soubor, {}, QStringLiteral("LHP")});
        ui->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QString()});
        db->open();
        return db;
    };
    const auto zdrojova = databaze(zdroj);
    const platform::data::ColumnValues jednotka{{QStringLiteral("LHC_KOD"), 1234}, {QStringLiteral("LHC_KOD_ID"), 1}};
    int zapsano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(cil);
        VytvorDatabaziIDC(cil);
        if (state.range(1) != 0)
            ProvedVDatabaziIDC(cil, QStringLiteral("PRAGMA journal_mode=WAL"));
        const auto cilova = databaze(cil);
        state.ResumeTiming();
        TKopieLHC kopie(TRezimKopieLHC::CeleLHC, *cilova, {"1234", "2", ""});
        for (const QString &tabulka : TabulkyLHP())
            kopie.KopirujTabulkuLHC(tabulka, *zdrojova, jednotka);
        if (kopie.Chybnych() > 0)
            state.SkipWithError("rows were refused");
        zapsano = kopie.Zapsano();
    }
    state.counters["radky"] = double(zapsano);
}

} // namespace

// The second argument: 0 the target keeps SQLite's rollback journal, where
// every commit waits for several writes to reach the disk; 1 a write-ahead log.
BENCHMARK(KopieJednotkyLHP)->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kSecond)->Iterations(2);

BENCHMARK_MAIN();
