// The conversion program's runs over older data. Goals:
// - the older tables of the 2,000-compartment synthetic unit into an empty
//   stand database (Prevod97Do98): at most 10 s, quoted beside the identity
//   copy between stand databases of the same unit, and its reading of the
//   older tables alone beside it;
// - the key check's merge of 100,000 species keys per side, both sides
//   sorted in memory and the three key tables written: at most 2 s.

#include "bench/CelekQuarnexu.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/GeneratorCelku97.h"

#include "programs/Quarnex15/pipelines/Prevody98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"
#include "programs/Quarnex15/stare/KontrolaProtiIDC.h"

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using quarnex_bench::PrazdnyCil;
using quarnex_bench::Sada;

/// The synthetic unit as older tables, written once per process; their data folder.
const QString &Sada97()
{
    static const QString data = [] {
        const QString sada = lesodd_bench::SlozkaCelku(QStringLiteral("quarnex97_%1").arg(quarnex_bench::Oddeleni));
        if (!QFileInfo::exists(QDir(lhcgen::SlozkaDat(sada)).filePath(QStringLiteral("ODDELENI.DB"))))
            lhcgen::GenerujSadu97(sada, lhcgen::SyntetickyCelek(quarnex_bench::Oddeleni));
        return lhcgen::SlozkaDat(sada);
    }();
    return data;
}

void Pripravit()
{
    RegisterLesOddClasses();
    (void)Sada();
    (void)Sada97();
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    platform::text::IniFile(QDir(Sada()).filePath(QStringLiteral("vqv.ini")))
        .writeString(QStringLiteral("DATABASE"), QStringLiteral("MANAGER"), QStringLiteral("NE"));
}

/// Prevod97Do98 into an empty stand database, stocks given over bark.
void BM_Prevod97Do98(benchmark::State &state)
{
    Pripravit();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        PrazdnyCil();
        ui->pushAnswer(platform::ui::Answer::No); // the older data are over bark
        TLesniCelek celek;
        celek.NastavOvr97(new TOvr97(Sada97()));
        TStavovyRadek stav({}, false);
        TRamecPrevodu ramec(celek, stav);
        state.ResumeTiming();
        ramec.Spust([&] { Prevod97Do98(ramec); });
    }
}

/// The first half of Prevod97Do98 alone: every compartment of the older
/// tables read into its element tree, which is dropped again.
void BM_Nacteni97(benchmark::State &state)
{
    Pripravit();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        NastavMistaVyhledavani({Sada(), Sada(), Sada()}); // the session forgot them
        TOvr97 ovr(Sada97());
        state.ResumeTiming();
        int pocet = 0;
        for (ovr.PrvniOddeleni(); !ovr.KonecOddeleni(); ovr.DalsiOddeleni())
            pocet += ovr.NactiOddeleni_db(nullptr) != nullptr;
        if (pocet != quarnex_bench::Oddeleni) {
            state.SkipWithError("not every compartment was read");
            break;
        }
    }
}

/// The baseline: the identity copy of the unit's stand database into another.
void BM_KopieMezi98(benchmark::State &state)
{
    Pripravit();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        PrazdnyCil();
        TLesniCelek celek;
        TStavovyRadek stav({}, false);
        TRamecPrevodu ramec(celek, stav);
        state.ResumeTiming();
        ramec.Spust([&] { PrevodPopisuTLH(ramec, nullptr); });
    }
}

/// `Pocet` keys of distinct designations in random order; every tenth left
/// out of one side and replaced by one of its own.
QList<TKlicDreviny> Klice(int Pocet, bool Idc)
{
    static const char *const dreviny[] = {"SM ", "BO ", "BK ", "DB ", "MD "};
    QList<TKlicDreviny> klice;
    klice.reserve(Pocet);
    for (int i = 0; i < Pocet; ++i) {
        const bool vlastni = i % 10 == (Idc ? 3 : 7);
        klice.append({i / 50 + 1, QString(QChar(u'a' + (i / 10) % 5)), QStringLiteral("a"),
                      QString::number(i % 10 + (vlastni ? 20 : 1)), QString::number(i % 10 + 1),
                      QString::fromLatin1(dreviny[i % 5]), double(i + 1)});
    }
    QRandomGenerator nahoda(92);
    std::shuffle(klice.begin(), klice.end(), nahoda);
    return klice;
}

/// The merge of two sides and the three key tables, as the check writes them.
void BM_KontrolaKlicu(benchmark::State &state)
{
    const int pocet = int(state.range(0));
    const QList<TKlicDreviny> zdroj = Klice(pocet, false), idc = Klice(pocet, true);
    for (auto _ : state) {
        state.PauseTiming();
        const QTemporaryDir slozka;
        state.ResumeTiming();
        ZapisTabulkuKlicu(slozka.path(), QStringLiteral("TBKonISH.DB"), zdroj);
        const TRozdilyKlicu rozdily = RozdilyKlicu(zdroj, idc);
        ZapisTabulkuKlicu(slozka.path(), QStringLiteral("NeniVIdc.DB"), rozdily.NeniVIdc);
        ZapisTabulkuKlicu(slozka.path(), QStringLiteral("NeniVIsh.DB"), rozdily.NeniVIsh);
        // Each side's own keys, and the keys the other side replaced.
        if (rozdily.NeniVIdc.size() != pocet / 5 || rozdily.NeniVIsh.size() != pocet / 5) {
            state.SkipWithError("the merge found other differences than were made");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_Prevod97Do98)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_Nacteni97)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_KopieMezi98)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_KontrolaKlicu)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
