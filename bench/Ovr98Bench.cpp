// Opening the stand database module on a unit whose DREVINA.DB of 100,000
// species rows is in the oldest layout: the module's creation and the main
// window's upgrades bring it to the current layout (two rewrites: its
// origin columns, then its colour columns). The baseline in the same run
// opens the module on the same unit already upgraded, which writes nothing.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "platform/paradox/writing/TableWriter.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <memory>

namespace {

constexpr int kRadky = 100000;

const QStringList kSoubory{QStringLiteral("DREVINA.DB"), QStringLiteral("DREVINA.PX")};

struct TJednotka
{
    TJednotka()
    {
        Slozky.StaryFormat();
        const QString drevina = QDir(Slozky.Data()).filePath(QStringLiteral("DREVINA.DB"));
        {
            platform::paradox::TableWriter zapis(drevina);
            const qsizetype pocetPoli = zapis.fields().size();
            zapis.setAutoCommit(false);
            for (int id = 1; id <= kRadky; ++id) {
                QList<platform::paradox::Value> radek(pocetPoli);
                radek[0] = platform::paradox::Value(double(1 + id / 3)); // VAZBA: three species a storey
                radek[1] = platform::paradox::Value(double(id));         // ID
                radek[2] = platform::paradox::Value(QStringLiteral("SM"));
                radek[3] = platform::paradox::Value(qint64(id % 100));   // ZAST
                zapis.append(radek);
            }
            zapis.commit();
        }
        Stara = QDir(Slozky.Cesta(u"stara")).path();
        QDir().mkpath(Stara);
        for (const QString &soubor : kSoubory)
            QFile::copy(QDir(Slozky.Data()).filePath(soubor), QDir(Stara).filePath(soubor));
        { // everything but DREVINA.DB is upgraded once, outside the measurement
            TOvr98 ovr;
            ovr.DoplnBarevneSloupce();
        }
    }

    /// Puts the old DREVINA.DB back.
    void VratStarouDrevinu() const
    {
        for (const QString &soubor : kSoubory) {
            QFile::remove(QDir(Slozky.Data()).filePath(soubor));
            QFile::copy(QDir(Stara).filePath(soubor), QDir(Slozky.Data()).filePath(soubor));
        }
    }

    platform::ui::ScopedInteraction Ui;
    TSlozkyOvr98 Slozky;
    QString Stara;
};

TJednotka &Jednotka()
{
    static TJednotka jednotka;
    return jednotka;
}

void BM_OtevreniSUpravouDreviny100k(benchmark::State &state)
{
    TJednotka &jednotka = Jednotka();
    for (auto _ : state) {
        state.PauseTiming();
        jednotka.VratStarouDrevinu();
        state.ResumeTiming();
        TOvr98 ovr;
        ovr.DoplnBarevneSloupce();
    }
}
BENCHMARK(BM_OtevreniSUpravouDreviny100k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OtevreniUpraveneJednotky(benchmark::State &state)
{
    TJednotka &jednotka = Jednotka();
    {
        TOvr98 ovr;
        ovr.DoplnBarevneSloupce();
    }
    for (auto _ : state) {
        TOvr98 ovr;
        ovr.DoplnBarevneSloupce();
    }
    (void)jednotka;
}
BENCHMARK(BM_OtevreniUpraveneJednotky)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
