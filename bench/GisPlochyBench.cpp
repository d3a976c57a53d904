// The GIS area import over the large synthetic unit (2,000 compartments):
// every compartment loaded, the areas of its stand groups and plots reset
// and transferred from an area table P0110 of every group of the unit (one
// finder and one read of the mapping file for the whole walk, as the
// conversion program runs it) and saved, against the same walk that loads
// and saves them alone, the same elements given a new area (a save of
// unchanged values writes nothing and would be no baseline). Goal: the
// import walk at most 1.5 times the plain one (counter "x_bez_prenosu",
// processor times measured in the same run).

#include "bench/CteniPorostu.h"
#include "bench/TabulkaP0110.h"
#include "bench/VelkyCelek.h"

#include "forest/database/gis/LesMarvik.h"
#include "forest/database/gis/NactiPlochy.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

/// The stand groups and plots of the compartment: what the import fills.
QList<TLesniPlosnyPrvek *> Plosne(TOddeleni &Oddeleni)
{
    QList<TLesniPlosnyPrvek *> prvky;
    for (TDilec *d : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
        for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN())) {
            prvky.append(PrvkyMnoziny<TLesniPlosnyPrvek>(p->PorostniSkupinaMN()));
            prvky.append(PrvkyMnoziny<TLesniPlosnyPrvek>(p->BezlesiMN()));
            prvky.append(PrvkyMnoziny<TLesniPlosnyPrvek>(p->JinyPozemekMN()));
            prvky.append(PrvkyMnoziny<TLesniPlosnyPrvek>(p->OstatniMN()));
        }
    return prvky;
}

/// Walks every compartment of the unit: `zpracuj` on each, then its save.
/// False when a save failed or not every compartment was visited.
bool Projdi(const QString &Data, const std::function<void(TOddeleni &)> &Zpracuj)
{
    TLesniCelek celek;
    celek.UrciZdroj(false, Data, true, true);
    celek.ObnovSeznamANactiPrvniOddeleni();
    int nacteno = 0;
    for (;;) {
        TOddeleni *oddeleni = celek.LHC().AktualniOddeleni();
        if (!oddeleni)
            return false;
        Zpracuj(*oddeleni);
        if (!celek.UlozOddeleni(*oddeleni))
            return false;
        ++nacteno;
        if (celek.JeKonecOddeleni())
            break;
        celek.NactiDalsiOddeleni(false);
    }
    return nacteno == lesodd_bench::OddeleniVelkehoCelku;
}

/// The unit with the area table of all its groups and the mapping file.
struct TCelekSTabulkou
{
    TCelekSTabulkou()
    {
        const QString sada = MistaVyhledavani().SlozkaSady;
        QList<QVariantList> radky;
        int cislo = 0;
        Projdi(Celek.Data(), [&](TOddeleni &oddeleni) {
            for (TDilec *d : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
                for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                    for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN())) {
                        ++cislo;
                        radky.append({oddeleni.ODD(), d->DIL(), p->POR(), s->PSK().trimmed(), cislo,
                                      1.0 + (cislo % 7) * 0.25});
                    }
        });
        ZapisTabulkuP0110(sada, radky);
        Radku = int(radky.size());
        platform::text::IniFile(SouborNastaveni(QStringLiteral("vqv.ini")))
            .writeString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"), QStringLiteral("C:\\gis\\P0110.dbf"));
    }
    lesodd_bench::TVelkyCelek Celek;
    int Radku = 0;
};

void BM_NacteniPlochCelku(benchmark::State &state)
{
    static TCelekSTabulkou celek;
    const TMistaVyhledavani mista = MistaVyhledavani();
    const platform::ui::ScopedInteraction ui;
    ui->setRecording(false);
    NastavMistaVyhledavani(mista); // the reset of the session state forgot them
    double bez = 0, s = 0;
    for (auto _ : state) {
        const double c0 = CasProcesoru();
        const bool jen = Projdi(celek.Celek.Data(), [](TOddeleni &oddeleni) {
            for (TLesniPlosnyPrvek *prvek : Plosne(oddeleni)) {
                prvek->SetPlocha(prvek->Plocha() + 0.01);
                prvek->SetBylEditovan(true);
            }
        });
        const double c1 = CasProcesoru();
        tMarvikNacti hledac;
        TNacitaniPlochP0110 nacitani(hledac);
        bool prenesene = true;
        const bool sPrenosem = Projdi(celek.Celek.Data(), [&](TOddeleni &oddeleni) {
            prenesene = nacitani.Oddeleni(oddeleni, 0, nullptr) && prenesene;
        });
        const double c2 = CasProcesoru();
        if (!jen || !sPrenosem || !prenesene)
            state.SkipWithError("a walk, a transfer or a save failed");
        bez += c1 - c0;
        s += c2 - c1;
    }
    state.counters["radku_P0110"] = celek.Radku;
    state.counters["bez_prenosu_s"] = benchmark::Counter(bez, benchmark::Counter::kAvgIterations);
    state.counters["s_prenosem_s"] = benchmark::Counter(s, benchmark::Counter::kAvgIterations);
    state.counters["x_bez_prenosu"] = s / bez;
}
BENCHMARK(BM_NacteniPlochCelku)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
