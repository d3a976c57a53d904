// The document outputs of the output-tables program: the table workbooks
// Tabulky.xlsx and Tabulky_skutp.xlsx from the sums of the large synthetic
// unit (2,000 compartments, gathered and turned into work tables once), and
// an RTF list of 10,000 rows built and saved. Goals: the workbooks at most
// 1 s (counter "sesity_s"), the list at most 1 s ("rtf_s"); "..._cpu_s" in
// processor time.

#include "bench/AplikaceBenchmarku.h"
#include "bench/PracovniSlozkaRendalu.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/dokumenty/SestavyRTF.h"
#include "programs/Rendal13/dokumenty/TabulkyXlsx.h"
#include "programs/Rendal13/vypocet/StavVypoctu.h"
#include "programs/Rendal13/vypocet/Vypocet.h"

#include "platform/canvas/ReportRows.h"
#include "platform/data/Database.h"
#include "platform/office/Rtf.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

// The sums of the unit as the work-table writers leave them (totals made).
const TAkumulatory &Soucty()
{
    static const TAkumulatory soucty = [] {
        static const lesodd_bench::TVelkyCelek velky;
        const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
        TStavVypoctu stav = SoucetCelku(velky, QDir(sada).filePath(QStringLiteral("CISELNIK")));
        QTemporaryDir slozka;
        platform::data::Database pracovni(QStringLiteral("RendalPracovni"), slozka.path());
        ZapisKoncoveTabulky(pracovni, stav);
        return stav.Akumulatory;
    }();
    return soucty;
}

void BM_SesityTabulek(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    const TAkumulatory &a = Soucty();
    QTemporaryDir slozka;
    TTabulkyXlsx tabulky([&] { return slozka.path(); }, [] { return std::array<double, 3>{1000, 700, 300}; });
    ZmerSestavu(state, "sesity", [&] {
        tabulky.Zacni({512007, QStringLiteral("Syntetický celek"), QStringLiteral("2020-2029")}, true);
        tabulky.Tabulka2(a.matice);
        tabulky.Tabulka3(a.drevin);
        tabulky.Tabulka4(a.tridyObmyti);
        tabulky.Tabulka5(a.tabulka5);
        tabulky.Tabulka6(a.katastry);
        tabulky.Tabulka1(a.kategorie);
        tabulky.TezebniUkazatele(a.bloky);
        tabulky.Zavri();
    });
    state.counters["katastru"] = double(a.katastry.size());
}
BENCHMARK(BM_SesityTabulek)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SeznamRTF(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    QList<QVariantList> radky;
    for (int i = 0; i < 10000; ++i)
        radky.append({QStringLiteral("Syntetický celek"), QStringLiteral("2020-2029"), QStringLiteral("Lesní úřad"),
                      i / 5 + 1, QStringLiteral("a"), QStringLiteral("1"), QString::number(i % 5 + 1),
                      QStringLiteral("1"), 1.25, 13, QStringLiteral("5B"), 25.0, 18.0,
                      QStringLiteral("zdůvodnění nedodržení podílu")});
    const platform::canvas::ReportRows tabulka({"LHC_NAZ", "Platnost", "Okr_nazev", "Odd", "Dil", "Por", "Skup",
                                                "Etaz", "ETAZ_PS", "HS", "LT", "MZDDleHS", "MZD", "Poznamka"},
                                               radky);
    QTemporaryDir slozka;
    ZmerSestavu(state, "rtf", [&] {
        if (!VytvorMelDr(tabulka).save(slozka.filePath(QStringLiteral("SMelDr.rtf"))))
            state.SkipWithError("the list was not saved");
    });
}
BENCHMARK(BM_SeznamRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
