// A canvas report of the output-tables program over 20,000 rows (table 6
// with 20,000 cadastral areas, about 530 pages): its pagination, the
// preview of its last page and the printing of its last page alone on the
// recording printer. Goals: pagination at most 1 s ("strankovani_s"); the
// last page, previewed or printed, at most 1.5 × pagination ("nahled_s",
// "tisk_s"), since a page is found by its first row, not by walking to it.
// "..._cpu_s" in processor time.

#include "bench/AplikaceBenchmarku.h"
#include "bench/MereniSestavy.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/Tabulka6.h"

#include "platform/canvas/SestCanvas.h"
#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Radku = 20000;

// The work folder with TABULKA6.DB of 20,000 rows.
struct TPracovniSlozka : TPracovniSlozkaRendalu
{
    TPracovniSlozka()
    {
        using platform::data::FieldType;
        const platform::data::FieldDefs pole = {
            {QStringLiteral("Nazev"), FieldType::String, 20},  {QStringLiteral("Kod"), FieldType::Integer, 4},
            {QStringLiteral("Porostni"), FieldType::Float},    {QStringLiteral("Bezlesi"), FieldType::Float},
            {QStringLiteral("Jine_poz"), FieldType::Float},    {QStringLiteral("Porostni_v"), FieldType::Float},
            {QStringLiteral("Bezlesi_v"), FieldType::Float},   {QStringLiteral("Jine_poz_v"), FieldType::Float}};
        QList<QVariantList> radky;
        for (int i = 0; i < Radku; ++i)
            radky.append({QStringLiteral("Katastr %1").arg(i), 600000 + i, 12.5, 0.75, 0.1, 12.5, 0.75, 0.1});
        Pracovni().replaceTable(QStringLiteral("TABULKA6.DB"), pole, 0, radky);
    }
};

void BM_SestavaNaCanvasu(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const platform::ui::ScopedInteraction ui;
    static TPracovniSlozka pracovni;
    const std::unique_ptr<platform::canvas::TSestCanvas> sestava = SestavaTabulky6(pracovni.kontext);
    ZmerKrokSestavy(state, *sestava);
}
BENCHMARK(BM_SestavaNaCanvasu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
