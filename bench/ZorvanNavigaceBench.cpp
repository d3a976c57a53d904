// The data-entry window's page keys over the synthetic unit of 2,000
// compartments (written on demand into the build folder by the generator,
// tools/lhcgen), each move with the window's redisplay and repaint:
// - Alt+PgDn: the next compartment loaded from the stand database;
// - PgDn: the next storey, across stand groups, stands and sub-compartments.
// Goal: at most 30 ms per move.

#include "bench/AplikaceBenchmarku.h"
#include "bench/GenerovanyCelek.h"
#include "bench/ProstrediZorvanu.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kOddeleni = lesodd_bench::OddeleniVelkehoCelku;

/// The unit's suite folder, written once per run by the generator program.
const QString &Sada()
{
    static const QString sada = [] {
        const QString cil = lesodd_bench::SlozkaCelku(QStringLiteral("navigace%1").arg(kOddeleni));
        (void)lesodd_bench::GenerujCelek(cil, kOddeleni);
        return cil;
    }();
    return sada;
}

template <class E> bool JePosledni(TLesniMnozina *mnozina, E *prvek)
{
    const QList<E *> prvky = PrvkyMnoziny<E>(mnozina);
    return !prvky.isEmpty() && prvky.last() == prvek;
}

/// The cursor on the compartment's last storey: PgDn leaves the compartment.
bool NaKonci(TLHC &lhc)
{
    TDilec *dilec = lhc.AktualniDilecKdyzJe();
    TPorost *porost = lhc.AktualniPorostKdyzJe();
    TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe();
    return dilec && porost && skupina && JePosledni(lhc.AktualniOddeleni()->DilecMN(), dilec)
           && JePosledni(dilec->PorostMN(), porost) && JePosledni(porost->PorostniSkupinaMN(), skupina)
           && JePosledni(skupina->EtazMN(), lhc.AktualniEtazKdyzJe());
}

/// A window over the unit from its first compartment, one key per move.
void Prochazej(benchmark::State &state, int key, Qt::KeyboardModifiers modifiers)
{
    lesodd_bench::Priprav();
    (void)AplikaceBenchmarku();
    const platform::ui::ScopedInteraction ui; // a message or question would be a failure
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    const lesodd_bench::TProstrediZorvanu prostredi;
    {
        TLesniCelek celek;
        celek.UrciZdroj(false, lhcgen::SlozkaDat(Sada()), false, false);
        celek.SetRezimNacitani(0);
        TMainForm okno;
        okno.NastavLesniCelek(&celek);
        okno.show();
        const QString prvni = QStringLiteral("  1");
        ZmenOddeleni(&okno, celek, prvni, false);
        okno.ZobrazAktualniPrvky();
        QCoreApplication::processEvents();
        const int zprav = ui->count(platform::ui::ScriptedInteraction::Kind::Message);
        int otazek = 0;
        for (auto _ : state) {
            state.PauseTiming();
            TOddeleni *oddeleni = celek.LHC().AktualniOddeleni();
            // The list's end: back to the start.
            if (oddeleni->ODD() == kOddeleni)
                ZmenOddeleni(&okno, celek, prvni, false);
            // A compartment holding changes asks when it is left, and is told
            // not to save; a walk without edits meets none.
            else if ((modifiers == Qt::AltModifier || NaKonci(celek.LHC()))
                     && (oddeleni->BylEditovanNeboNoveVytvorenRekurz() || oddeleni->GetMaSmazanyRekurz())) {
                ui->pushAnswer(platform::ui::Answer::No);
                ++otazek;
            }
            state.ResumeTiming();
            okno.FormKeyDown(key, modifiers);
            // The repaint the move asked for.
            QCoreApplication::processEvents();
        }
        state.counters["otazek"] = otazek;
        if (ui->count(platform::ui::ScriptedInteraction::Kind::Message) != zprav
            || ui->count(platform::ui::ScriptedInteraction::Kind::Repeated) != otazek)
            state.SkipWithError("a move asked or reported something unexpected");
    }
}

void BM_AltPgDn(benchmark::State &state)
{
    Prochazej(state, Qt::Key_PageDown, Qt::AltModifier);
}
BENCHMARK(BM_AltPgDn)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_PgDn(benchmark::State &state)
{
    Prochazej(state, Qt::Key_PageDown, Qt::NoModifier);
}
BENCHMARK(BM_PgDn)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace

BENCHMARK_MAIN();
