// Finding the row of a species line (NajdiDrevinu) in a DREVINA.DB of
// 100,000 rows, five species to each of 20,000 storeys: 10,000 species
// looked up in a shuffled order, each with its storey current (as a save
// finds them), and over the whole table without the storey. The baseline
// in the same run is the table layer's own key search (findKey) over the
// whole table. The counter "us_na_vyhledani" is the time of one look-up.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Table.h"
#include "platform/paradox/writing/TableWriter.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

namespace {

using platform::data::Table;
using K = TKomponentaOvr98;

constexpr int kEtaze = 20000;
constexpr int kDrevinNaEtaz = 5;
constexpr int kHledanych = 10000;

/// Writes the rows of a table at once: each row from its number (1, 2, ...).
template <class Radek> void Zapis(const QString &Soubor, int Pocet, Radek &&Hodnoty)
{
    platform::paradox::TableWriter zapis(Soubor);
    const qsizetype pocetPoli = zapis.fields().size();
    zapis.setAutoCommit(false);
    for (int i = 1; i <= Pocet; ++i) {
        QList<platform::paradox::Value> radek(pocetPoli);
        Hodnoty(i, radek);
        zapis.append(radek);
    }
    zapis.commit();
}

struct TJednotka
{
    TJednotka()
    {
        const QDir data(Slozky.Data());
        // Storeys 1..20,000 of one stand group; species ID i in storey (i - 1) / 5 + 1.
        Zapis(data.filePath(QStringLiteral("ETAZ.DB")), kEtaze, [](int id, auto &radek) {
            radek[0] = platform::paradox::Value(1.0);
            radek[1] = platform::paradox::Value(QStringLiteral("1"));
            radek[2] = platform::paradox::Value(double(id));
        });
        Zapis(data.filePath(QStringLiteral("DREVINA.DB")), kEtaze * kDrevinNaEtaz, [](int id, auto &radek) {
            radek[0] = platform::paradox::Value(double((id - 1) / kDrevinNaEtaz + 1));
            radek[1] = platform::paradox::Value(double(id));
            radek[2] = platform::paradox::Value(QStringLiteral("SM"));
        });
        // Every tenth species, in an order a save would not keep.
        for (int i = 0; i < kHledanych; ++i) {
            auto drevina = std::make_unique<TDrevina>();
            const int id = 1 + i * (kEtaze * kDrevinNaEtaz / kHledanych);
            drevina->SetRId(id);
            drevina->SetVazba((id - 1) / kDrevinNaEtaz + 1);
            Dreviny.push_back(std::move(drevina));
        }
        std::shuffle(Dreviny.begin(), Dreviny.end(), std::mt19937(32));
        Ovr.emplace();
        // The storeys without their stand group, so that any of them can be current.
        Ovr->Tabulka(K::TB_ETAZ)->setMasterSource(nullptr, QString());
    }

    platform::ui::ScopedInteraction Ui;
    TSlozkyOvr98 Slozky;
    std::vector<std::unique_ptr<TDrevina>> Dreviny;
    std::optional<TOvr98> Ovr;
};

TJednotka &Jednotka()
{
    static TJednotka jednotka;
    return jednotka;
}

/// Runs `Hledej` for every species, timing only the look-ups.
template <class Priprav, class Hledej>
void Mer(benchmark::State &state, Priprav &&PripravDrevinu, Hledej &&Najdi)
{
    TJednotka &jednotka = Jednotka();
    std::chrono::duration<double, std::micro> celkem{0};
    for (auto _ : state) {
        std::chrono::duration<double, std::micro> cas{0};
        for (const auto &drevina : jednotka.Dreviny) {
            PripravDrevinu(*drevina);
            const auto zacatek = std::chrono::steady_clock::now();
            const bool nalezena = Najdi(*drevina);
            cas += std::chrono::steady_clock::now() - zacatek;
            if (!nalezena)
                state.SkipWithError("a species row was not found");
        }
        celkem += cas;
        state.SetIterationTime(cas.count() / 1e6);
    }
    state.counters["us_na_vyhledani"] = celkem.count() / (double(kHledanych) * double(state.iterations()));
}

void BM_NajdiDrevinu_VeSveEtazi(benchmark::State &state)
{
    TOvr98 &ovr = *Jednotka().Ovr;
    Table &etaze = *ovr.Tabulka(K::TB_ETAZ);
    ovr.Tabulka(K::TB_DR)->setMasterSource(&etaze, QStringLiteral("ID"));
    Mer(
        state,
        [&](const TDrevina &drevina) {
            if (!etaze.findKey({1, QStringLiteral("1"), drevina.Vazba()}))
                state.SkipWithError("a storey row was not found");
        },
        [&](const TDrevina &drevina) { return ovr.NajdiDrevinu(drevina); });
}
BENCHMARK(BM_NajdiDrevinu_VeSveEtazi)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NajdiDrevinu_CelaTabulka(benchmark::State &state)
{
    TOvr98 &ovr = *Jednotka().Ovr;
    ovr.Tabulka(K::TB_DR)->setMasterSource(nullptr, QString());
    Mer(
        state, [](const TDrevina &) {}, [&](const TDrevina &drevina) { return ovr.NajdiDrevinu(drevina); });
}
BENCHMARK(BM_NajdiDrevinu_CelaTabulka)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_findKey_CelaTabulka(benchmark::State &state)
{
    Table &dreviny = *Jednotka().Ovr->Tabulka(K::TB_DR);
    dreviny.setMasterSource(nullptr, QString());
    Mer(
        state, [](const TDrevina &) {},
        [&](const TDrevina &drevina) { return dreviny.findKey({drevina.Vazba(), drevina.RId()}); });
}
BENCHMARK(BM_findKey_CelaTabulka)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
