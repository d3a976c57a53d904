// The conversion program's runs over the 2,000-compartment synthetic unit
// (written by the generator into the build folder). Goals:
// - the identity copy of one stand database into another (PrevodPopisuTLH
//   with no descriptions): at most 10 s, and with the window's status line
//   (a line edit on an offscreen window, events run by the interaction
//   service) within 10 % of a null status line;
// - the stand tables into empty older tables (Prevod98Do97), quoted as a
//   ratio to loading every compartment and saving it into the older tables
//   alone (one commit per table, without the frame and the working copy).

#include "bench/AplikaceBenchmarku.h"
#include "bench/GenerovanyCelek.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/GeneratorCelku97.h"

#include "programs/Quarnex15/pipelines/Prevody98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/QtInteraction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

constexpr int Oddeleni = 2000;

/// The synthetic suite, written once per process.
const QString &Sada()
{
    static const QString sada = lesodd_bench::SadaQuarnexu(Oddeleni);
    return sada;
}

/// A folder of empty stand tables beside the unit's data folder, for the
/// identity copy's target; DataNacist names the unit, DATA the target.
QString PrazdnyCil()
{
    // A new interaction session forgets the places: set them again.
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    const QString cil = QFileInfo(lhcgen::SlozkaDat(Sada())).path() + QStringLiteral("/cil");
    QDir(cil).removeRecursively();
    QDir().mkpath(cil);
    const QDir sablona(QDir(Sada()).filePath(QStringLiteral("PRAZDDATA/ZDROJ")));
    for (const QString &soubor : sablona.entryList(QDir::Files))
        QFile::copy(sablona.filePath(soubor), QDir(cil).filePath(soubor));
    platform::text::IniFile vqv(QDir(Sada()).filePath(QStringLiteral("vqv.ini")));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("DataNacist"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    return cil;
}

/// Empty older tables in a suite folder of their own; their data folder.
QString PrazdneTabulky97(const QTemporaryDir &Koren)
{
    const QString sada = Koren.filePath(QStringLiteral("sada97"));
    lhcgen::TObsahCelku prazdny;
    prazdny.Hlavicka = [](TLHC &) {};
    lhcgen::GenerujSadu97(sada, prazdny);
    return lhcgen::SlozkaDat(sada);
}

void Pripravit()
{
    RegisterLesOddClasses();
    (void)Sada();
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    // The folders come from vqv.ini without the chooser.
    platform::text::IniFile(QDir(Sada()).filePath(QStringLiteral("vqv.ini")))
        .writeString(QStringLiteral("DATABASE"), QStringLiteral("MANAGER"), QStringLiteral("NE"));
}

/// PrevodPopisuTLH without descriptions; argument 1: the window's status line.
void BM_KopieMezi98(benchmark::State &state)
{
    Pripravit();
    const bool okno = state.range(0) != 0;
    QLineEdit *radek = nullptr;
    std::unique_ptr<platform::ui::Interaction> predchozi;
    std::unique_ptr<platform::ui::ScopedInteraction> skript;
    if (okno) {
        AplikaceBenchmarku();
        predchozi = platform::ui::installInteraction(std::make_unique<platform::ui::QtInteraction>());
        radek = new QLineEdit;
        radek->resize(657, 21);
        radek->show();
    } else {
        skript = std::make_unique<platform::ui::ScopedInteraction>();
    }
    for (auto _ : state) {
        state.PauseTiming();
        PrazdnyCil();
        TLesniCelek celek;
        TStavovyRadek stav(okno ? TStavovyRadek::TZobraz([radek](const QString &t) { radek->setText(t); })
                                : TStavovyRadek::TZobraz(),
                           okno);
        TRamecPrevodu ramec(celek, stav);
        state.ResumeTiming();
        ramec.Spust([&] { PrevodPopisuTLH(ramec, nullptr); });
    }
    if (okno) {
        delete radek;
        platform::ui::installInteraction(std::move(predchozi));
    }
}

/// Prevod98Do97 into empty older tables.
void BM_Prevod98Do97(benchmark::State &state)
{
    Pripravit();
    const platform::ui::ScopedInteraction ui;
    platform::text::IniFile(QDir(Sada()).filePath(QStringLiteral("vqv.ini")))
        .writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    for (auto _ : state) {
        state.PauseTiming();
        const QTemporaryDir koren;
        const QString cil = PrazdneTabulky97(koren);
        NastavMistaVyhledavani({Sada(), Sada(), Sada()});
        ui->pushFileName(cil);
        TLesniCelek celek;
        TStavovyRadek stav({}, false);
        TRamecPrevodu ramec(celek, stav);
        state.ResumeTiming();
        ramec.Spust([&] { Prevod98Do97(ramec); });
    }
}

/// The baseline: every compartment loaded and saved into empty older tables.
void BM_NactiAUloz97(benchmark::State &state)
{
    Pripravit();
    const platform::ui::ScopedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        const QTemporaryDir koren;
        const QString cil = PrazdneTabulky97(koren);
        NastavMistaVyhledavani({Sada(), Sada(), Sada()});
        state.ResumeTiming();
        TOvr98 zdroj(lhcgen::SlozkaDat(Sada()));
        TOvr97 ovr97(cil);
        TLHC lhc;
        platform::data::CommitGroup zapis(ovr97.TabulkyOddeleni());
        platform::data::Table &odd = zdroj.OtevriTabulku(TKomponentaOvr98::TB_ODD);
        for (odd.first(); !odd.eof();) {
            TOddeleni *o = NactiOddeleniCele_DB98(zdroj, true).release();
            lhc.OddeleniMN()->SetNextElement(o);
            if (!UlozOddeleni_db(*o, ovr97))
                state.SkipWithError("a compartment was not saved");
        }
        zapis.commit();
    }
}

} // namespace

BENCHMARK(BM_KopieMezi98)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_Prevod98Do97)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_NactiAUloz97)->Unit(benchmark::kSecond)->Iterations(2);

BENCHMARK_MAIN();
