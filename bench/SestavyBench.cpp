// The cleaning and thinning report TQRFProbEt over a generated Pror.db of
// 20,000 and 40,000 rows: the table read once, the pages laid out and written
// to a PDF file. The counters give the pages and the process's peak memory.

#include "bench/NejvetsiPamet.h"
#include "programs/Folivar15/reports/QRFormulare.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

/// Pror.db as the computation writes it: the storey's designation, the
/// cleaning area and the stand group's area.
void VytvorProrezavky(data::Database &vypocty, int radku)
{
    const data::FieldDefs pole{{QStringLiteral("ODD"), data::FieldType::Integer},
                               {QStringLiteral("DIL"), data::FieldType::String, 1},
                               {QStringLiteral("POR"), data::FieldType::String, 1},
                               {QStringLiteral("PSK"), data::FieldType::String, 15},
                               {QStringLiteral("ETAZ"), data::FieldType::String, 4},
                               {QStringLiteral("PLOPROB"), data::FieldType::Float},
                               {QStringLiteral("PLOPSK"), data::FieldType::Float}};
    QList<QVariantList> radky;
    radky.reserve(radku);
    for (int i = 0; i < radku; ++i)
        radky.append({1 + i / 40, QString(QChar(u'A' + i / 8 % 5)), QString::number(1 + i / 2 % 4),
                      QStringLiteral("%1a").arg(1 + i % 2), QStringLiteral("1"), 0.05 + (i % 37) * 0.11,
                      0.5 + (i % 53) * 0.23});
    vypocty.replaceTable(QStringLiteral("Pror.db"), pole, 5, std::move(radky));
}

void BM_ProbEtDoPDF(benchmark::State &state)
{
    canvas::tests::useTestFonts();
    QTemporaryDir slozka;
    data::Database vypocty(QStringLiteral("vypocty"), slozka.path());
    VytvorProrezavky(vypocty, int(state.range(0)));
    const auto formular = qrformulare::VytvorFormular(u"TQRFProbEt");
    formular->setText(qrformulare::LabelNadpis, QStringLiteral("Prořezávky celkem :"));
    ui::PrintSetup nastaveni;
    nastaveni.outputFile = slozka.filePath(QStringLiteral("pror.pdf"));
    int stranek = 0;
    for (auto _ : state) {
        auto tabulka = vypocty.openTable(QStringLiteral("Pror.db"));
        QStringList pole;
        for (const data::FieldDef &f : tabulka->fields())
            pole.append(f.name);
        const canvas::ReportRows radky(pole, data::select(*tabulka, pole));
        tabulka.reset();
        auto uloha = canvas::beginPdfJob(nastaveni, QStringLiteral("Prořezávky"));
        if (!uloha) {
            state.SkipWithError("the PDF file cannot be written");
            return;
        }
        canvas::Canvas platno(canvas::kPrinterDotsPerInch, &uloha->device());
        stranek = formular->print(platno, radky, [&] { (void)uloha->newPage(); });
        if (!uloha->end())
            state.SkipWithError("the PDF file was not finished");
    }
    state.counters["stran"] = stranek;
    state.counters["spicka MB"] = NejvetsiPametMB();
}

BENCHMARK(BM_ProbEtDoPDF)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
