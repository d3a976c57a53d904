// Finding out what a folder holds (TLesniCelek::UrciZdroj) on a stand
// database whose ETAZ.DB holds the storeys of a large unit (40,000 rows):
// only the headers of LHC.DB and ETAZ.DB and the one row of LHC.DB are
// needed. The baseline in the same run opens LHC.DB alone through the table
// layer.

#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/ReadOnlyTable.h"
#include "platform/data/Table.h"
#include "platform/paradox/writing/TableWriter.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

constexpr int kEtaze = 40000;

struct TJednotka
{
    TJednotka()
    {
        platform::paradox::TableWriter etaze(QDir(Slozky.Data()).filePath(QStringLiteral("ETAZ.DB")));
        const qsizetype pocetPoli = etaze.fields().size();
        etaze.setAutoCommit(false);
        for (int id = 1; id <= kEtaze; ++id) {
            QList<platform::paradox::Value> radek(pocetPoli);
            radek[0] = platform::paradox::Value(double(1 + id / 2)); // VAZBA: two storeys a stand group
            radek[1] = platform::paradox::Value(QString::number(1 + id % 2));
            radek[2] = platform::paradox::Value(double(id));
            etaze.append(radek);
        }
        etaze.commit();
        platform::paradox::TableWriter lhc(QDir(Slozky.Data()).filePath(QStringLiteral("LHC.DB")));
        QList<platform::paradox::Value> radek(lhc.fields().size());
        radek[0] = platform::paradox::Value(1.0);
        lhc.append(radek);
        lhc.commit();
    }

    platform::ui::ScopedInteraction Ui;
    TSlozkyOvr98 Slozky;
};

TJednotka &Jednotka()
{
    static TJednotka jednotka;
    return jednotka;
}

void BM_UrciZdrojVelkeJednotky(benchmark::State &state)
{
    TJednotka &jednotka = Jednotka();
    for (auto _ : state) {
        TLesniCelek celek;
        celek.UrciZdroj(false, jednotka.Slozky.Data(), true, false);
        if (celek.DruhZdroje() != DruhZdrojeZorvan98)
            state.SkipWithError("the stand database was not recognised");
    }
}
BENCHMARK(BM_UrciZdrojVelkeJednotky)->Unit(benchmark::kMillisecond);

void BM_HlavickaLHCSamotna(benchmark::State &state)
{
    TJednotka &jednotka = Jednotka();
    const QString lhc = QDir(jednotka.Slozky.Data()).filePath(QStringLiteral("LHC.DB"));
    for (auto _ : state) {
        const auto tabulka = platform::data::openParadoxReadOnly(lhc, QStringLiteral("benchmark"));
        benchmark::DoNotOptimize(tabulka->hasField(u"LHC_PN_PRO"));
    }
}
BENCHMARK(BM_HlavickaLHCSamotna)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
