// Copying a unit of 2,000 compartments (about 100,000 species rows, 168,000
// data rows) between two IDC databases in SQLite files, each table through
// one prepared statement with a commit every 100 rows.
#include "bench/JednotkaIDC.h"
#include "forest/database/stare/UDtb_Les.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void KopieJednotky(benchmark::State &state)
{
    const platform::ui::ScopedInteraction ui;
    const QTemporaryDir slozka;
    const QString orac = JednotkaIDC(slozka, QStringLiteral("orac.sqlite"), int(state.range(0)));
    const QString nova = QDir(slozka.path()).filePath(QStringLiteral("nova.sqlite"));
    TNastaveniIDC nastaveni;
    nastaveni.Orac = {QStringLiteral("QSQLITE"), {}, -1, orac, {}, QStringLiteral("LHP")};
    nastaveni.Nova = {QStringLiteral("QSQLITE"), {}, -1, nova, {}, QStringLiteral("LHP")};
    const TZadejLHC zadej = [](const TKlicLHC_IDC &) { return TKlicLHC_IDC{1234, 2}; };
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(nova);
        VytvorDatabaziIDC(nova);
        TDtbLesIDC form(nastaveni);
        ui->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QString()});
        ui->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QString()});
        (void)form.OtevriLHC();
        form.NastavLHC(1234, 1);
        state.ResumeTiming();
        if (!form.KopirujLHC(zadej))
            state.SkipWithError("the copy did not run");
    }
    state.counters["radky"] = double(RadkuJednotky(nova, QStringLiteral("DREVINA"), 1234, 2));
}

} // namespace

BENCHMARK(KopieJednotky)->Arg(2000)->Unit(benchmark::kSecond)->Iterations(2);

BENCHMARK_MAIN();
