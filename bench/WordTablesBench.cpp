// The Word tables 2 to 5 and the felling indicators of the output-tables
// program filled from their templates: table 3 of a unit with 100 species,
// and every one of these documents in both passes from the work tables of
// the large synthetic unit (2,000 compartments, computed once). Goals: table
// 3 at most 1 s (counter "tabulka3_s"), all documents at most 5 s
// ("dokumenty_s"); "..._cpu_s" in processor time.

#include "bench/AplikaceBenchmarku.h"
#include "bench/PracovniSlozkaRendalu.h"
#include "bench/SouctyRendalu.h"
#include "bench/VelkyCelek.h"

#include "programs/Rendal13/dokumenty/WordEtat.h"
#include "programs/Rendal13/dokumenty/WordTabulky23.h"
#include "programs/Rendal13/dokumenty/WordTabulky45.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "platform/canvas/ReportRows.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/text/PathResolver.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

// A work folder with the computed unit's header and the program's templates.
struct TSlozkaDokumentu
{
    TSlozkaDokumentu()
    {
        kontext.SlozkaSpoustenych = QStringLiteral(RENDAL13_DIR);
        kontext.PracovniSlozka = slozka.path() + u'/';
        kontext.Databaze = std::make_shared<platform::data::Session>();
        kontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), slozka.path(),
                                      platform::text::PathResolver(slozka.path()));
        ComputedUnitRecord(kontext.SouborRendalIni())
            .ZapisHlavicku(TRodinaVypoctu::A1, {QStringLiteral("900000"), QStringLiteral("Syntetický celek"),
                                                QStringLiteral("2021"), QStringLiteral("2030")});
    }
    QTemporaryDir slozka;
    RendalContext kontext;
};

void BM_Tabulka3Drevin100(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    QStringList pole{"CDr", "Drevina", "Holina", "HolinaSkut"};
    for (const QString pripona : {"", "Skut"}) {
        for (int j = 1; j <= 17; ++j)
            pole << QStringLiteral("VS%1").arg(j, 2, 10, QLatin1Char('0')) + pripona;
        pole << QStringLiteral("Celk") + pripona;
    }
    pole << "Bonita" << "BonitaSkut" << "Zasoba" << "PloProc" << "PloSkutProc" << "ZasProc";
    QList<QVariantList> radky;
    for (int i = 0; i <= 102; ++i) {
        QVariantList r{i, i == 101 ? QStringLiteral("Celkem") : QStringLiteral("Dřevina %1").arg(i)};
        while (r.size() < pole.size())
            r << (i == 0 ? 0.0 : 12.5 + r.size());
        radky << r;
    }
    const platform::canvas::ReportRows tabulka(pole, radky);
    const TSlozkaDokumentu slozka;
    ZmerSestavu(state, "tabulka3", [&] { ZapisTabulku3(slozka.kontext, tabulka, false); });
}
BENCHMARK(BM_Tabulka3Drevin100)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DokumentyCelku(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    static const lesodd_bench::TVelkyCelek velky;
    const TSlozkaDokumentu slozka;
    {
        const QString sada = QDir(velky.Data()).absoluteFilePath(QStringLiteral("../../.."));
        TStavVypoctu stav = SoucetCelku(velky, QDir(sada).filePath(QStringLiteral("CISELNIK")));
        ZapisKoncoveTabulky(*slozka.kontext.Databaze->database(QStringLiteral("RendalPracovni")), stav);
    }
    const RendalContext &k = slozka.kontext;
    ZmerSestavu(state, "dokumenty", [&] {
        // As the run does it: each table read, then its two passes.
        const auto obe = [&](const char *tabulka, const auto &zapis) {
            const platform::canvas::ReportRows radky = RadkyPracovniTabulky(k, QString::fromLatin1(tabulka));
            for (const bool skutecne : {false, true})
                zapis(radky, skutecne);
        };
        obe("TABULKA2.DB", [&](const auto &r, bool s) { ZapisTabulku2(k, r, s); });
        obe("TABULKA3.DB", [&](const auto &r, bool s) { ZapisTabulku3(k, r, s); });
        obe("TABULKA4.DB", [&](const auto &r, bool s) { ZapisTabulku4(k, r, s); });
        obe("TABULKA5.DB", [&](const auto &r, bool s) { ZapisTabulku5(k, r, s); });
        obe("TABULKAE.DB", [&](const auto &r, bool s) { ZapisTabulku7(k, r, s, TVolbyEtatu{}); });
    });
    state.counters["radku_tabulky4"] = RadkyPracovniTabulky(k, QStringLiteral("TABULKA4.DB")).rowCount();
}
BENCHMARK(BM_DokumentyCelku)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
