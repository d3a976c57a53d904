#pragma once

#include "bench/GenerovanyCelek.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>

// What the benchmarks of the books' selection forms share: the synthetic
// unit of 2,000 compartments and the printer the forms print on. Needs
// SUITE_BINARY_DIR and LHCGEN_PATH.

namespace kniha_bench {

/// The suite folder of the unit, written once per run by the generator
/// program under that name (one name a program: the first one holds).
inline const QString &Celek(const QString &nazev)
{
    static const QString sada = [&nazev] {
        const QString cil = lesodd_bench::SlozkaCelku(nazev + QString::number(lesodd_bench::OddeleniVelkehoCelku));
        (void)lesodd_bench::GenerujCelek(cil, lesodd_bench::OddeleniVelkehoCelku);
        return cil;
    }();
    return sada;
}

/// The unit's folder for the file chooser and the book printer: a recording
/// A4 printer, or the PDF file `pdf` names.
struct TProstredi
{
    TProstredi(const QString &sada, platform::canvas::TPrinterOrientation orientace, const QString &pdf = {})
    {
        using namespace platform::canvas;
        tests::useTestFonts();
        lesodd_bench::Priprav();
        auto ui = std::make_unique<platform::ui::ScriptedInteraction>();
        ui->setDefaultYesNo(true);
        ui->setRecording(false);
        platform::ui::installInteraction(std::move(ui));
        NastavMistaVyhledavani({sada, sada, sada});
        if (pdf.isEmpty()) {
            installPrinterSystem(std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")},
                                                                          QStringLiteral("Laser")));
        } else {
            installPrinterSystem(std::make_shared<NoPrinterSystem>());
            platform::ui::PrintSetup nastaveni;
            nastaveni.landscape = orientace == TPrinterOrientation::poLandscape;
            nastaveni.outputFile = pdf;
            // The commands copy the application's printer into the book's.
            Printer().SetPrinter(QStringLiteral("PDF"), {}, {}, nastaveni);
            PrinterF().SetPrinter(QStringLiteral("PDF"), {}, {}, nastaveni);
        }
        PrinterF().SetOrientation(orientace);
    }
};

inline double PeakRssMb()
{
    rusage pouziti{};
    getrusage(RUSAGE_SELF, &pouziti);
    return double(pouziti.ru_maxrss) / 1024.0;
}

/// Times `tisk`, a command that leaves the book printer's job open, to the
/// end of the job: the pages ("stranky"), the milliseconds a page and the
/// peak memory ("rss_mb").
inline void MerPdf(benchmark::State &state, const std::function<void()> &tisk)
{
    using platform::canvas::PrinterF;
    int stranky = 0;
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tisk();
        if (!PrinterF().Printing()) {
            state.SkipWithError("no document was begun");
            break;
        }
        stranky = PrinterF().PageNumber() - 1;
        PrinterF().EndDoc();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["stranky"] = double(stranky);
    // A plain number: a rate counter would print it in seconds.
    state.counters["ms_na_stranku"] = ms / double(state.iterations()) / std::max(stranky, 1);
    state.counters["rss_mb"] = PeakRssMb();
}

} // namespace kniha_bench
