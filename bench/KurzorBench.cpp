// Enter in a species cell of the data-entry window under about 300 cursor
// rules, from the key to the moved focus (goal: 5 ms). The rules come from
// a rule script as a planner writes them, run restricted: the species-code
// cell holds 290 look-ahead jump rules whose conditions fail on the flat
// stand row, then one that holds, and ten actions whose conditions fail;
// the target is the share column of the current species line. The
// baseline is the same Enter on a cell without rules, which moves to the
// next column. The posted exit and entry actions run outside the timing.

#include "tools/lhcgen/LesOddSynteticke.h"

#include "bench/AplikaceBenchmarku.h"
#include "bench/MrizkaDrevin.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/kursor/EKursor.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
#include "platform/text/CodePage.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace lesodd_bench;

constexpr int Radku = 20, NesplnenychSkoku = 290, Akci = 10;

/// The rule script: the root, the species-code cell and its rules.
QString SkriptPravidel()
{
    QStringList radky{QStringLiteral("WORLD.ObjectModel.CREATEELEMENT(PohybKurzoru, PohybKurzoru)"),
                      QStringLiteral("ACTIVEELEMENT = WORLD.ObjectModel.PohybKurzoru"),
                      QStringLiteral("CREATEELEMENT(PohybKurzoru, stGrmDrevina#DR_ZKR)"),
                      QStringLiteral("ACTIVEELEMENT = stGrmDrevina#DR_ZKR")};
    const auto pravidlo = [&](const QString &trida, const QString &jmeno, const QString &podminka, const QString &cil) {
        radky << QStringLiteral("CREATEELEMENT(%1, %2)").arg(trida, jmeno)
              << QStringLiteral("%1.Podminka = \"%2\"").arg(jmeno, podminka);
        if (!cil.isEmpty())
            radky << QStringLiteral("%1.CREATEELEMENT(OkynkoTlacitko, %2)").arg(jmeno, cil);
    };
    for (int i = 0; i < NesplnenychSkoku; ++i)
        pravidlo(QStringLiteral("PodminkaSkoku"), QStringLiteral("Skok%1").arg(i),
                 QStringLiteral("DR_ZKR = 'X%1' AND ZAST > %2::NAPRED").arg(i % 26).arg(i), QStringLiteral("EdLT"));
    pravidlo(QStringLiteral("PodminkaSkoku"), QStringLiteral("NaZastoupeni"), QStringLiteral("VEK >= 0::NAPRED"),
             QStringLiteral("stGrmDrevina#ZAST"));
    for (int i = 0; i < Akci; ++i)
        pravidlo(QStringLiteral("AkcePoEntruIhned"), QStringLiteral("UpravDR_ZKR") + QString(i + 1, u'%'),
                 QStringLiteral("DR_ZKR = 'Y%1'").arg(i), QString());
    return radky.join(u'\n');
}

/// A window with the species grid over a storey of the synthetic unit's
/// compartment 12, which is loaded into a unit in the world's object model.
struct TOkno
{
    TOkno()
    {
        Priprav();
        RegisterForestUiClasses();
        SetTheWorld(svet.get());
        auto *celek = new TLesniCelek;
        svet->GetObjectModel()->SetNextElement(celek);
        celek->LHC().OddeleniMN()->SetNextElement(PostavOddeleniCelku(12).release());
        grid = MrizkaDrevin(okno, *celek->LHC().AktualniEtazKdyzJe(), Radku);

        const QString soubor = slozka.filePath(QStringLiteral("PohKurz.NXL"));
        QFile file(soubor);
        if (file.open(QIODevice::WriteOnly))
            file.write(platform::text::encode(platform::text::Cp1250, SkriptPravidel()));
        file.close();
        SpustSkriptKurzoru(soubor);
    }

    /// Enter in the cell of the column showing `vlastnost`, row after row;
    /// the column the focus moved to is checked against `cil`.
    void Enter(benchmark::State &state, const QString &vlastnost, const QString &cil)
    {
        const int sloupec = grid->NajdiSloupec(vlastnost);
        const int cilovy = grid->NajdiSloupec(cil);
        int row = 1;
        bool mimo = false;
        for (auto _ : state) {
            grid->FocusCell(sloupec, row);
            QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
            state.PauseTiming();
            mimo = mimo || grid->Col() != cilovy || grid->Row() != row;
            QCoreApplication::sendPostedEvents();
            row = row % (grid->RowCount() - 1) + 1;
            state.ResumeTiming();
        }
        if (mimo)
            state.SkipWithError("the focus did not move where the rules say");
    }

    QApplication &aplikace = AplikaceBenchmarku();
    std::unique_ptr<DEDEDirar> svet = std::make_unique<DEDEDirar>();
    QTemporaryDir slozka;
    QWidget okno;
    TStringGridMuj *grid = nullptr;
};

void BM_Kurzor_EnterPod300Pravidly(benchmark::State &state)
{
    TOkno o;
    o.Enter(state, QStringLiteral("DR_ZKR"), QStringLiteral("ZAST"));
    state.counters["rules"] = NesplnenychSkoku + 1 + Akci;
}
BENCHMARK(BM_Kurzor_EnterPod300Pravidly)->Unit(benchmark::kMillisecond);

void BM_Kurzor_EnterBezPravidel(benchmark::State &state)
{
    TOkno o;
    const int sloupec = o.grid->NajdiSloupec(QStringLiteral("ZAST"));
    o.Enter(state, QStringLiteral("ZAST"), PropertaSloupce(o.grid->SloupecSloupce(sloupec + 1)));
}
BENCHMARK(BM_Kurzor_EnterBezPravidel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
