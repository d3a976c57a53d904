// The workbooks of the print program on the 500-compartment synthetic unit:
// the management book in the general layout (every stand copied from the
// prototype rows, page breaks measured, the prototypes deleted, the workbook
// saved; goal 30 s and 600 MB), and "XLS-sestava" of the area-table window
// (every compartment loaded from the stand database into ploTab.db, the
// records filled into the template, the workbook saved; goal 20 s). The
// counter maxrss_mb is the peak memory of the process after the run.

#include "bench/AplikaceBenchmarku.h"
#include "bench/NejvetsiPamet.h"
#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "programs/Folivar15/areatables/E_leslhc.h"
#include "programs/Folivar15/areatables/TFVybPT.h"
#include "programs/Folivar15/book_zir/hkCanvOR.h"
#include "programs/Folivar15/workbooks/KnihaXls.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/office/ExcelZapis.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;

void BM_KnihaXlsCelku(benchmark::State &state)
{
    Priprav();
    QTemporaryDir slozka;
    qint64 porostu = 0;
    for (auto _ : state) {
        ZacniHkXls();
        if (!platform::office::otevriExcelASablonu(QStringLiteral(FOLIVAR15_DIR "/sablonyKnih/vzorPok1.xltx"), false)) {
            state.SkipWithError("vzorPok1.xltx");
            return;
        }
        TVolbyTiskuZIR volby;
        volby.rezimStran = 3;
        volby.Tisk_Majitele = true;
        qint32 strana = 1;
        porostu = 0;
        for (int cislo = 1; cislo <= OddeleniStrednihoCelku; ++cislo) {
            const std::unique_ptr<TOddeleni> oddeleni = PostavOddeleniCelku(cislo);
            for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni->DilecMN()))
                for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
                    ZapisPorostDoXls(nullptr, *porost, strana, volby, 400.5);
                    ++porostu;
                }
        }
        SmazSablonuHkXls();
        platform::office::ulozSesitJako(slozka.filePath(QStringLiteral("kniha.xlsx")));
        platform::office::zavriVsechnySesity();
        state.counters["stran"] = strana - 1;
    }
    state.counters["porostu"] = double(porostu);
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_KnihaXlsCelku)->Unit(benchmark::kSecond)->Iterations(1);

void BM_XlsSestavaCelku(benchmark::State &state)
{
    (void)AplikaceBenchmarku();
    platform::canvas::tests::useTestFonts();
    Priprav();
    RegisterLesLhcClasses();
    QTemporaryDir slozka;
    const QString sada = slozka.filePath(QStringLiteral("sada"));
    lhcgen::GenerujSadu(sada, lhcgen::SyntetickyCelek(OddeleniStrednihoCelku));
    NastavMistaVyhledavani({sada, sada, sada});
    TLesniCelek celek;
    celek.UrciZdroj(false, lhcgen::SlozkaDat(sada), false, false);
    TFVybPT okno(celek);
    okno.SetSlozkaProgramu(QStringLiteral(FOLIVAR15_DIR));
    okno.Priprav();
    for (auto _ : state)
        okno.Tlacitko(2, QStringLiteral("XLS-sestava"))->click();
    state.counters["maxrss_mb"] = NejvetsiPametMB();
}
BENCHMARK(BM_XlsSestavaCelku)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
