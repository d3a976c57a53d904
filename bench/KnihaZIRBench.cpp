// The state-enterprise book laid out on the measuring canvas (no output):
// the stand headers and both records pages of the 100-stand compartment of
// LesOddSynteticke, and one stand at page 1 against the same stand at page
// 20,001 (the same place in the page list), with and without a page list,
// whose cost must not grow with the page number. Then whole book pages of a
// compartment of the large unit's average size (stand groups, storeys,
// species table) printed on the recording printer and into a PDF file, with
// their pages and the time per page.

#include "tools/lhcgen/LesOddSynteticke.h"

#include "programs/Folivar15/book_zir/hkCanvOR.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/text/Rounding.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace lesodd_bench;
using platform::canvas::kPrinterDotsPerInch;
using platform::canvas::MeasuringCanvas;

/// Landscape A4 at printer resolution, the whole sheet printable.
constexpr int kSirkaTiskarny = 7017;
constexpr int kVyskaTiskarny = 4961;

struct TKniha
{
    TKniha()
    {
        platform::canvas::tests::useTestFonts();
        Priprav();
        lhc = PostavOddeleni();
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(lhc->AktualniOddeleni()->DilecMN()))
            porosty += PrvkyMnoziny<TPorost>(dilec->PorostMN());
        // A list of every other sheet up to page 40,000.
        for (int n = 1; n <= 40000; n += 4) {
            seznam.NoveCislo(QString::number(n));
            seznam.NoveCislo(QString::number(n + 1));
        }
        // The preview path on the measuring canvas: every page is laid out
        // and drawn, nothing is output.
        volby.naTiskarnu = false;
        volby.nahled = true;
        volby.platno = &platno;
        volby.sirkaStranky = int(platform::text::roundHalfEven(1.15 * kSirkaTiskarny));
        volby.vyskaStranky = kVyskaTiskarny;
        volby.vyskaObrazovky = kVyskaTiskarny * 9 / 10;
        volby.Evidence_ZIR = true;
        volby.Evidence_Obce = true;
        volby.Tisk_Majitele = true;
        volby.textMajitele = true;
    }

    MeasuringCanvas platno{kPrinterDotsPerInch};
    std::unique_ptr<TLHC> lhc;
    QList<TPorost *> porosty;
    TSeznamStranek seznam;
    TVolbyTiskuZIR volby;
};

TKniha &Kniha()
{
    static TKniha kniha;
    return kniha;
}

void BM_KnihaZIR_Oddeleni100Porostu(benchmark::State &state)
{
    TKniha &kniha = Kniha();
    for (auto _ : state) {
        TBehTiskuZIR beh;
        for (TPorost *porost : kniha.porosty) {
            beh.y = 0;
            TiskPorostuVyberStran(*porost, beh, kniha.volby);
        }
        benchmark::DoNotOptimize(beh.P);
    }
    state.SetItemsProcessed(state.iterations() * kniha.porosty.size());
}
BENCHMARK(BM_KnihaZIR_Oddeleni100Porostu)->Unit(benchmark::kMillisecond);

/// One stand from the given page; the second argument adds the page list.
void BM_KnihaZIR_PorostOdStrany(benchmark::State &state)
{
    TKniha &kniha = Kniha();
    TVolbyTiskuZIR volby = kniha.volby;
    if (state.range(1) != 0)
        volby.seznamStranek = &kniha.seznam;
    TPorost &porost = *kniha.porosty.value(37);
    for (auto _ : state) {
        TBehTiskuZIR beh;
        beh.P = qint32(state.range(0));
        TiskPorostuVyberStran(porost, beh, volby);
        benchmark::DoNotOptimize(beh.P);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KnihaZIR_PorostOdStrany)
    ->Args({1, 0})
    ->Args({20001, 0})
    ->Args({1, 1})
    ->Args({20001, 1})
    ->Unit(benchmark::kMicrosecond);

/// The book compartment, its stands printed one per page from page 1.
struct TKnihaOddeleni
{
    TKnihaOddeleni()
    {
        platform::canvas::tests::useTestFonts();
        Priprav();
        lhc = PostavOddeleniKnihy();
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(lhc->AktualniOddeleni()->DilecMN()))
            porosty += PrvkyMnoziny<TPorost>(dilec->PorostMN());
    }

    /// One job on PrinterF; the pages of the book.
    qint32 Tiskni()
    {
        using platform::canvas::PrinterF;
        TVolbyTiskuZIR volby;
        volby.platno = &PrinterF().GetCanvas();
        volby.sirkaStranky = int(platform::text::roundHalfEven(1.15 * PrinterF().GetPageWidth()));
        volby.vyskaStranky = PrinterF().GetPageHeight();
        TBehTiskuZIR beh;
        PrinterF().BeginDoc();
        for (TPorost *porost : porosty) {
            beh.y = 0;
            TiskPorostuVyberStran(*porost, beh, volby);
        }
        PrinterF().EndDoc();
        return beh.P - 1;
    }

    std::unique_ptr<TLHC> lhc;
    QList<TPorost *> porosty;
};

TKnihaOddeleni &KnihaOddeleni()
{
    static TKnihaOddeleni kniha;
    return kniha;
}

void Stranky(benchmark::State &state, qint32 stranek)
{
    state.counters["stranky"] = double(stranek);
    state.counters["s_na_stranku"] = benchmark::Counter(
        double(stranek), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_KnihaZIR_OddeleniNaZaznamTiskarny(benchmark::State &state)
{
    using namespace platform::canvas;
    TKnihaOddeleni &kniha = KnihaOddeleni();
    qint32 stranek = 0;
    for (auto _ : state) {
        // A printer of its own each time, so the recorded jobs do not pile up.
        state.PauseTiming();
        installPrinterSystem(std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")},
                                                                      QStringLiteral("Laser")));
        PrinterF().SetOrientation(TPrinterOrientation::poLandscape);
        state.ResumeTiming();
        stranek = kniha.Tiskni();
    }
    Stranky(state, stranek);
}
BENCHMARK(BM_KnihaZIR_OddeleniNaZaznamTiskarny)->Unit(benchmark::kMillisecond);

void BM_KnihaZIR_OddeleniDoPdf(benchmark::State &state)
{
    using namespace platform::canvas;
    TKnihaOddeleni &kniha = KnihaOddeleni();
    QTemporaryDir slozka;
    installPrinterSystem(std::make_shared<NoPrinterSystem>());
    platform::ui::PrintSetup pdf;
    pdf.landscape = true;
    pdf.outputFile = slozka.filePath(QStringLiteral("kniha.pdf"));
    PrinterF().SetPrinter(QStringLiteral("PDF"), {}, {}, pdf);
    qint32 stranek = 0;
    for (auto _ : state)
        stranek = kniha.Tiskni();
    Stranky(state, stranek);
}
BENCHMARK(BM_KnihaZIR_OddeleniDoPdf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
