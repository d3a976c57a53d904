// A unit of the older (97) stand tables (the tests' fixture builder, 50 and
// 500 compartments of 2 sub-compartments, 2 stands each, 2 stand groups with
// a storey of 3 species and their tending rows, non-forest land and other
// land): the module opened and every compartment loaded, against a raw read
// of every row of the same tables in the same run. Goals: at most 3 times
// the raw read, linear in the compartments, peak memory not growing with
// the compartments walked.

#include "bench/NejvetsiPamet.h"

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/tests/SlozkyOvr97.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

/// The folder of a unit of `Oddeleni` compartments, made once per size.
TSlozkyOvr97 &Jednotka(int Oddeleni)
{
    static std::map<int, std::unique_ptr<TSlozkyOvr97>> jednotky;
    std::unique_ptr<TSlozkyOvr97> &jednotka = jednotky[Oddeleni];
    if (jednotka)
        return *jednotka;
    jednotka = std::make_unique<TSlozkyOvr97>();
    std::map<QString, QList<QVariantMap>> radky;
    int id = 0;
    for (int odd = 1; odd <= Oddeleni; ++odd) {
        const int idOdd = ++id;
        radky["ODDELENI.DB"].append({{"VAZBA", 0}, {"ODD", odd}, {"ID", idOdd}});
        radky["JINE_POZ.DB"].append({{"VAZBA", idOdd}, {"JP", 501}, {"ID", idOdd}, {"JP_P", 0.5}});
        for (const char *dil : {"a", "b"}) {
            const int idDil = ++id;
            radky["DILEC.DB"].append({{"VAZBA", idOdd}, {"DIL", dil}, {"ID", idDil}});
            for (const char *por : {"1", "2"}) {
                const int idPor = ++id;
                radky["POROST.DB"].append({{"VAZBA", idDil}, {"POR", por}, {"ID", idPor}, {"MAJ_KOD", 1}});
                radky["BEZLESI.DB"].append({{"VAZBA", idPor}, {"ID", idPor}, {"BZL", 101}, {"BZL_P", 0.2}});
                for (const char *psk : {"1a", "2b"}) {
                    const int idPsk = ++id;
                    radky["PS.DB"].append({{"VAZBA", idPor}, {"PSK", psk}, {"ID", idPsk}, {"PSK_P", 1.5}});
                    const int idEtaz = ++id;
                    radky["ETAZ.DB"].append({{"VAZBA", idPsk}, {"ETAZ", "1"}, {"ID", idEtaz}, {"VEK", 60}});
                    for (const char *dr : {"SM", "BK", "JD"}) {
                        const int idDr = ++id;
                        radky["DREVINA.DB"].append({{"VAZBA", idEtaz}, {"ID", idDr}, {"DR_ZKR", dr}, {"ZAST", 30}});
                        radky["NAVRH.DB"].append({{"Vazba", idEtaz}, {"N_Druh_vykonu", 11}, {"ID", idDr},
                                                  {"N_Zkratka_dreviny", dr}, {"N_Objem", 10}});
                    }
                }
            }
        }
    }
    for (const auto &[soubor, tabulka] : radky)
        jednotka->Radky(soubor, tabulka);
    return *jednotka;
}

/// Every row of every stand table read, each value once.
void BM_CteniTabulek97(benchmark::State &state)
{
    const TSlozkyOvr97 &jednotka = Jednotka(int(state.range(0)));
    for (auto _ : state) {
        platform::data::Database data(QStringLiteral("DB_Qv"), jednotka.Data());
        qint64 hodnot = 0;
        for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu97()) {
            if (tabulka.Databaze != TDatabazeOvr98::DB_Qv)
                continue;
            const auto radky = data.openTable(QString::fromLatin1(tabulka.Soubor));
            for (radky->first(); !radky->eof(); radky->next())
                for (int i = 0; i < radky->fields().size(); ++i)
                    hodnot += radky->value(i).isValid();
        }
        benchmark::DoNotOptimize(hodnot);
    }
}
BENCHMARK(BM_CteniTabulek97)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

/// The module opened and every compartment loaded, one at a time.
void BM_NactiOddeleni_db(benchmark::State &state)
{
    const TSlozkyOvr97 &jednotka = Jednotka(int(state.range(0)));
    const platform::ui::ScopedInteraction ui;
    NastavMistaVyhledavani({jednotka.Cesta(u"nastaveni"), jednotka.Cesta(u"sada"), jednotka.Cesta(u"")});
    int oddeleni = 0;
    for (auto _ : state) {
        TOvr97 ovr(jednotka.Data());
        oddeleni = 0;
        for (ovr.PrvniOddeleni(); !ovr.KonecOddeleni(); ovr.DalsiOddeleni()) {
            std::unique_ptr<TOddeleni> odd = ovr.NactiOddeleni_db(nullptr);
            benchmark::DoNotOptimize(odd.get());
            ++oddeleni;
        }
    }
    if (oddeleni != state.range(0))
        state.SkipWithError("not every compartment was loaded");
    state.counters["pamet_MB"] = NejvetsiPametMB();
}
BENCHMARK(BM_NactiOddeleni_db)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
