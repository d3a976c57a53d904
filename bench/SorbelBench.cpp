// The relascope program: the recomputation after every typed cell of a
// notebook (the goal: a large notebook of 100 points and 12 species well
// within a frame, 16 ms), and the workbook export of 300 stands into two
// workbooks.

#include "programs/Sorbel/core/SorKoef.h"
#include "programs/Sorbel/core/SorZapisnik.h"
#include "programs/Sorbel/databaze/SorData.h"
#include "programs/Sorbel/sestavy/SorExc.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace sorbel;

/// A notebook of `bodu` points and `drevin` species with counts, slopes and
/// measured means at every point.
void Naplnit(TSorZapisnik &z, int bodu, int drevin)
{
    const char *zkratky[] = {"SM", "JD", "BO", "MD", "DB", "BK", "HB", "JS", "BR", "OL", "TP", "KL"};
    for (int i = 0; i < drevin; ++i)
        z.NovaDrevina(QString::fromLatin1(zkratky[i]));
    for (int r = 1; r < bodu; ++r)
        z.NoveStanovisko();
    for (int r = 1; r <= bodu; ++r) {
        z.SGZaujKm.NastavBunku(r, 1, QString::number(r % 25));
        for (int i = 1; i <= drevin; ++i) {
            z.SGZaujKm.NastavBunku(r, 1 + i, QString::number((r + i) % 7));
            z.SGVysTlou.NastavBunku(r, 2 * i - 1, QString::number(20 + (r * i) % 20));
            z.SGVysTlou.NastavBunku(r, 2 * i, QString::number(15 + (r + i) % 15));
        }
    }
}

/// One typed cell: the cell changes and the notebook is recomputed.
void PrepocetPoBunce(benchmark::State &state)
{
    const TFSorKoef koeficienty;
    TSorZapisnik z(koeficienty);
    const int bodu = static_cast<int>(state.range(0));
    const int drevin = static_cast<int>(state.range(1));
    Naplnit(z, bodu, drevin);
    int n = 0;
    for (auto _ : state) {
        z.SGZaujKm.NastavBunku(1 + n % bodu, 2, QString::number(n % 9));
        z.Prepocti();
        ++n;
    }
}
BENCHMARK(PrepocetPoBunce)->Args({10, 3})->Args({100, 12})->Unit(benchmark::kMicrosecond);

/// 300 stands of three species at eight points exported to Sorbel001 and
/// Sorbel002.
void Export300Porostu(benchmark::State &state)
{
    platform::ui::ScopedInteraction ui;
    QTemporaryDir slozka;
    platform::data::Database db(NazevDatabaze, slozka.path());
    ZalozTabulky(db);
    (void)UpgradeStruktury(db);
    {
        auto por = db.openTable(SorPor);
        auto zap = db.openTable(SorZap);
        platform::data::CommitGroup zapis({por.get(), zap.get()});
        for (int k = 1; k <= 300; ++k) {
            por->append();
            por->setValue(u"KLIC", k);
            por->setValue(u"USED", true);
            por->setValue(u"ODD", k);
            por->post();
            for (int b = 1; b <= 8; ++b)
                for (int i = 1; i <= 3; ++i) {
                    zap->append();
                    zap->setValue(u"KLIC", k);
                    zap->setValue(u"STANOVISKO", b);
                    zap->setValue(u"POR_V_ZAP", i);
                    zap->setValue(u"DR_ZKR", QStringLiteral("SM"));
                    zap->setValue(u"ZAUJATO", double(b + i));
                    zap->post();
                }
        }
        zapis.commit();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(UlozDoExcelu(db, slozka.path()));
}
BENCHMARK(Export300Porostu)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
