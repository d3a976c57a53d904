// Tables 2 to 5 of the output-tables program: table 3 of 100 species drawn
// to the recording canvas of a 600-dpi sheet (goal: at most 100 ms,
// counters "tabulka3_ms" and "tabulka3_cpu_ms"), and the afforestation
// editor opened over a TBHolina.DB of 20,000 rows, its four pages of that
// table filtered by kind (goal: at most 200 ms, "editor_ms" and
// "editor_cpu_ms"). Wall time; "_cpu_ms" in processor time.

#include "bench/AplikaceBenchmarku.h"
#include "bench/CteniPorostu.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/tabulky/SeznamyEditory.h"
#include "programs/Rendal13/tabulky/Tabulka3.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/text/PathResolver.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Hodiny = std::chrono::steady_clock;

// Makes 101 rows of 27 columns, ten named ones and seventeen numbered ones; each row must hold its
// values in the order of `pole`.
TUdajeTabulky Tabulka3()
{
    TUdajeTabulky u;
    u.Hlavicka.Vypocet = {QStringLiteral("512007"), QStringLiteral("LHC Horní Ves"), QStringLiteral("2021"),
                          QStringLiteral("2030")};
    u.Hlavicka.VybernyLes = true;
    QStringList pole{"CDr", "Drevina", "Holina", "Holina_vyb", "Celk", "Plocha_vyb", "Bonita", "Zasoba", "ZasProc",
                     "PloProc"};
    // The number is padded to two digits, giving VS01 to VS17.
    for (int stupen = 1; stupen <= 17; ++stupen)
        pole.append(QStringLiteral("VS%1").arg(stupen, 2, 10, QLatin1Char('0')));
    // The list starts with a row of zeros in every column, its species code included, so the
    // species with code i stands at index i.
    QList<QVariantList> radky{QVariantList(pole.size(), 0.0)};
    for (int i = 1; i <= 100; ++i) {
        QVariantList radek{i, QStringLiteral("dřevina %1").arg(i)};
        // The first two columns are already filled, so the numbers start at index 2: species 1 has
        // 1.25 * 3 = 3.75 in Holina, species 100 has 1.25 * 126 = 157.5 in VS17.
        for (qsizetype j = 2; j < pole.size(); ++j)
            radek.append(1.25 * double(j + i));
        radky.append(radek);
    }
    u.Radky = {pole, radky};
    return u;
}

void BM_Tabulka3(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const TUdajeTabulky udaje = Tabulka3();
    double cas = 0, casCpu = 0;
    for (auto _ : state) {
        // One upright A4 canvas takes all four sides of the table; the callback lets the drawing
        // code start further pages on it, and their cost is timed too.
        platform::canvas::RecordingCanvas platno({4960, 7016}, 600);
        const auto t0 = Hodiny::now();
        const double c0 = CasProcesoru();
        for (const TStranaTabulky3 strana :
             {TStranaTabulky3::A, TStranaTabulky3::B, TStranaTabulky3::C, TStranaTabulky3::D})
            KresliTabulku3(platno, udaje, strana, [&platno] { platno.newPage(); });
        cas += std::chrono::duration<double, std::milli>(Hodiny::now() - t0).count();
        casCpu += (CasProcesoru() - c0) * 1000;
        benchmark::DoNotOptimize(platno.recording().pageCount());
    }
    const double n = double(state.iterations());
    // Each iteration draws four sides, so the figure is the mean for one side: 8000 ms over 20
    // iterations would give 8000 / 20 / 4 = 100 ms.
    state.counters["tabulka3_ms"] = cas / n / 4;
    state.counters["tabulka3_cpu_ms"] = casCpu / n / 4;
}
BENCHMARK(BM_Tabulka3)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_EditorZalesneni(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    // Declared before the context so that it is destroyed after it: the folder is removed only
    // once the context has let go of its session.
    QTemporaryDir slozka;
    RendalContext kontext;
    kontext.PracovniSlozka = slozka.path() + u'/';
    kontext.Databaze = std::make_shared<platform::data::Session>();
    // The session owns the database; the reference serves to fill the tables below before the
    // editor is opened on the same context.
    platform::data::Database &pracovni = kontext.Databaze->addDatabase(
        QStringLiteral("RendalPracovni"), slozka.path(), platform::text::PathResolver(slozka.path()));
    using platform::data::FieldType;
    const platform::data::FieldDefs holina{{"Odd", FieldType::String, 4},      {"Dil", FieldType::String, 1},
                                           {"Por", FieldType::String, 1},      {"Skup", FieldType::String, 12},
                                           {"Zp_zal", FieldType::String, 1},   {"PlochZal", FieldType::Float},
                                           {"Drev", FieldType::String, 4},     {"Procento", FieldType::Integer},
                                           {"PlochDrev", FieldType::Float}};
    QList<QVariantList> radky;
    // Forty rows share one Odd, so the 20,000 rows run from 1 to 500, within the field's four
    // characters. Zp_zal cycles through 0 to 6, about 2,857 rows for each value.
    for (int i = 0; i < 20000; ++i)
        radky.append({QString::number(i / 40 + 1), QStringLiteral("a"), QString::number(i % 10), QStringLiteral("1"),
                      QString::number(i % 7), 0.5 * (i % 13), QStringLiteral("SM"), 50, 0.25});
    pracovni.replaceTable(QStringLiteral("TBHolina.DB"), holina, 0, radky);
    // One species row is enough, as each row of TBHolina.DB carries the same SM.
    pracovni.replaceTable(QStringLiteral("TBZalDre.DB"),
                          {{"Kod", FieldType::Integer}, {"DREV", FieldType::String, 4}, {"PlochCel", FieldType::Float}},
                          0, {{1, QStringLiteral("SM"), 5000.0}});
    double cas = 0, casCpu = 0;
    for (auto _ : state) {
        const auto t0 = Hodiny::now();
        const double c0 = CasProcesoru();
        QWidget *okno = OtevriHolina(kontext);
        cas += std::chrono::duration<double, std::milli>(Hodiny::now() - t0).count();
        casCpu += (CasProcesoru() - c0) * 1000;
        // Checked after the clocks are read, so the test is not timed. Returning here also leaves
        // the counters unset, so no figure is reported for a failed opening.
        if (!okno) {
            state.SkipWithError("the editor did not open");
            return;
        }
        okno->close();
        // No event loop runs between iterations, so deletions put off by closing the window are
        // carried out here, outside the timed part; otherwise such windows would pile up over the
        // iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double n = double(state.iterations());
    state.counters["editor_ms"] = cas / n;
    state.counters["editor_cpu_ms"] = casCpu / n;
}
BENCHMARK(BM_EditorZalesneni)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
