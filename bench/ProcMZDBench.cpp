// The MZD workbook at the size of a large unit: a table of 500 management
// sets written into the template, a row inserted for each, the unit's named
// cells filled and the workbook saved.
#include "programs/Folivar15/commands/Vypocty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/vypocty/Mzdproc.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSady = 500;

/// "vypocty/MZD_Proc.db" of the folder with a row per management set.
void tabulkaMZD(const QString &data)
{
    QDir(data).mkpath(QStringLiteral("vypocty"));
    platform::data::Database db(QStringLiteral("vypocty"), QDir(data).filePath(QStringLiteral("vypocty")));
    const auto t = db.createTable(QStringLiteral("MZD_Proc.db"), TF_MZD::PoleTb_MZD());
    for (int hs = 1; hs <= kSady; ++hs) {
        t->append();
        t->setValue(u"HS", hs);
        t->setValue(u"PrcVyhl", 10.0 + hs % 20);
        t->setValue(u"SumPrcVyhl", 0.01 * hs);
        t->setValue(u"PrcLHP", 15.0 + hs % 30);
        t->setValue(u"SumPrcLHP", 0.02 * hs);
        t->setValue(u"PloTezProc", 0.5 + hs % 7);
        t->setValue(u"SumPlocha", 3.0 + hs % 11);
        t->post();
    }
    t->close();
}

void BM_ProcMZD500Sets(benchmark::State &state)
{
    RegisterLesOddClasses();
    QTemporaryDir data;
    tabulkaMZD(data.path());
    TLHC lhc;
    lhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Horní Les"));
    platform::ui::ScopedInteraction ui;
    ui->setRecording(false);
    for (auto _ : state) {
        if (!ProcMZDDoXLS(QStringLiteral(FOLIVAR15_SABLONY "/ProcMZD.xltx"), data.path(), lhc))
            state.SkipWithError("the workbook was not written");
    }
}
BENCHMARK(BM_ProcMZD500Sets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
