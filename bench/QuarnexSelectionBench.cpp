// Values loaded from a table (NactiHodnotyZTabulky) over the 2,000-compartment
// synthetic unit: a 20,000-row dBase table of stand-group texts, at most
// 10 s, the table read once; quoted as a ratio to the frame's identity copy
// of the same unit into the same empty target (PrevodMezi98 with nothing of
// its own), measured in the same run.

#include "bench/CelekQuarnexu.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"
#include "programs/Quarnex15/vyber/NacteniHodnot.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using quarnex_bench::Oddeleni;
using quarnex_bench::Sada;

constexpr int RadkuNaOddeleni = 10;

/// The value table beside the unit: ten stand groups of every compartment.
const QString &TabulkaHodnot()
{
    static const QString soubor = [] {
        const QString cesta = QDir(Sada()).filePath(QStringLiteral("hodnoty.dbf"));
        using platform::data::FieldType;
        platform::data::Database slozka(QStringLiteral("Hodnoty"), Sada());
        const auto tabulka = slozka.createTable(QFileInfo(cesta).fileName(),
                                                {{QStringLiteral("ODDELENI"), FieldType::Float, 6, 0},
                                                 {QStringLiteral("DILEC"), FieldType::String, 4, 0},
                                                 {QStringLiteral("POROST"), FieldType::String, 4, 0},
                                                 {QStringLiteral("SKUPINA"), FieldType::String, 6, 0},
                                                 {QStringLiteral("PSK_TEXT"), FieldType::String, 40, 0}});
        for (int odd = 1; odd <= Oddeleni; ++odd)
            for (int i = 0; i < RadkuNaOddeleni; ++i) {
                tabulka->append();
                tabulka->setValue(0, odd);
                tabulka->setValue(1, i < 6 ? QStringLiteral("a") : QStringLiteral("b"));
                tabulka->setValue(2, QString::number(1 + i % 6 / 2));
                tabulka->setValue(3, QString::number(1 + i % 2) + u'a');
                tabulka->setValue(4, QStringLiteral("Text z tabulky %1/%2").arg(odd).arg(i));
                tabulka->post();
            }
        return cesta;
    }();
    return soubor;
}

void Beh(benchmark::State &state, const std::function<void(TRamecPrevodu &)> &Prevod)
{
    RegisterLesOddClasses();
    (void)TabulkaHodnot();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        quarnex_bench::PrazdnyCil();
        platform::text::IniFile(QDir(Sada()).filePath(QStringLiteral("vqv.ini")))
            .writeString(QStringLiteral("DATABASE"), QStringLiteral("MANAGER"), QStringLiteral("NE"));
        TLesniCelek celek;
        TStavovyRadek stav({}, false);
        TRamecPrevodu ramec(celek, stav);
        state.ResumeTiming();
        ramec.Spust([&] { Prevod(ramec); });
    }
    if (!ui->texts({platform::ui::ScriptedInteraction::Kind::Message}).isEmpty())
        state.SkipWithError("the run told something");
}

void BM_NactiHodnotyZTabulky(benchmark::State &state)
{
    Beh(state, [](TRamecPrevodu &ramec) { NactiHodnotyZTabulky(ramec, TabulkaHodnot()); });
}

/// The baseline: the same frame's copy without the sorting and the values.
void BM_KopieMezi98(benchmark::State &state)
{
    Beh(state, [](TRamecPrevodu &ramec) { PrevodMezi98(ramec, {}); });
}

} // namespace

BENCHMARK(BM_KopieMezi98)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_NactiHodnotyZTabulky)->Unit(benchmark::kSecond)->Iterations(2);

BENCHMARK_MAIN();
