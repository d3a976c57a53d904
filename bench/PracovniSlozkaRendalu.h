#pragma once

#include "bench/CteniPorostu.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/text/PathResolver.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <string>

// What the benchmarks of the canvas reports of the output-tables program
// share: a work folder of their own with its database, and the timing of a
// step in wall-clock and processor time.

struct TPracovniSlozkaRendalu
{
    TPracovniSlozkaRendalu()
    {
        kontext.PracovniSlozka = slozka.path() + u'/';
        kontext.Databaze = std::make_shared<platform::data::Session>();
        kontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), slozka.path(),
                                      platform::text::PathResolver(slozka.path()));
    }
    [[nodiscard]] platform::data::Database &Pracovni()
    {
        return *kontext.Databaze->database(QStringLiteral("RendalPracovni"));
    }

    QTemporaryDir slozka;
    RendalContext kontext;
};

/// Runs `prace` every iteration: "<jmeno>_s" its mean wall-clock time,
/// "<jmeno>_cpu_s" its processor time.
inline void ZmerSestavu(benchmark::State &state, const char *jmeno, const std::function<void()> &prace)
{
    using Hodiny = std::chrono::steady_clock;
    double cas = 0, casCpu = 0;
    for (auto _ : state) {
        const auto t0 = Hodiny::now();
        const double c0 = CasProcesoru();
        prace();
        cas += std::chrono::duration<double>(Hodiny::now() - t0).count();
        casCpu += CasProcesoru() - c0;
    }
    const double n = double(state.iterations());
    state.counters[std::string(jmeno) + "_s"] = cas / n;
    state.counters[std::string(jmeno) + "_cpu_s"] = casCpu / n;
}
