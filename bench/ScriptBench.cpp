// The line interpreter headless: 10,000 statement lines (assignments over
// three-step paths), and FOR IN over 100,000 children reading one property
// each; each against the same work done directly through the framework's
// property calls, the cost the interpreter adds to.

#include "framework/elements/E_type.h"
#include "framework/elements/Worlds.h"
#include "script/ScriptClasses.h"
#include "script/T_cmdln.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int LineCount = 10000;
constexpr int ChildCount = 100000;

/// The world's object model holds Model: Skupina (Hodnota, a string element)
/// and Velka (100,000 string elements).
struct TWorldModel
{
    TWorldModel()
    {
        RegisterScriptClasses();
        world = std::make_unique<DEDEDirar>();
        SetTheWorld(world.get());
        model = Add<TOwnerEntity>(*world->GetObjectModel(), QStringLiteral("Model"));
        hodnota = Add<TStringElement>(*Add<TOwnerEntity>(*model, QStringLiteral("Skupina")), QStringLiteral("Hodnota"));
        velka = Add<TOwnerEntity>(*model, QStringLiteral("Velka"));
        for (int i = 0; i < ChildCount; ++i)
            velka->SetNextElement(new TStringElement(QString::number(i), QStringLiteral("hodnota %1").arg(i)));
    }
    template <class C> static C *Add(TEntity &holder, const QString &name)
    {
        auto *child = new C;
        child->SetName(name);
        holder.SetNextElement(child);
        return child;
    }

    std::unique_ptr<DEDEDirar> world;
    TOwnerEntity *model = nullptr;
    TStringElement *hodnota = nullptr;
    TOwnerEntity *velka = nullptr;
};

TWorldModel &Model()
{
    static TWorldModel model;
    return model;
}

std::unique_ptr<TCommandLine> Interpreter(const QStringList &lines)
{
    auto interpreter = std::make_unique<TCommandLine>();
    interpreter->NastavAktivniPrvek(TheWorld()->GetObjectModel());
    interpreter->Radky() = lines;
    return interpreter;
}

void BM_StatementLines(benchmark::State &state)
{
    (void)Model();
    QStringList lines{QStringLiteral("s:STRING")};
    for (int i = 1; i < LineCount; ++i)
        lines.append(i % 2 ? QStringLiteral("Model.Skupina.Hodnota.AsString = 'řádek %1'").arg(i)
                           : QStringLiteral("s = Model.Skupina.Hodnota.AsString"));
    const auto interpreter = Interpreter(lines);
    for (auto _ : state)
        interpreter->Execute();
    state.SetItemsProcessed(state.iterations() * LineCount);
}
BENCHMARK(BM_StatementLines)->Unit(benchmark::kMillisecond);

void BM_StatementLinesDirect(benchmark::State &state)
{
    TWorldModel &data = Model();
    QString s;
    for (auto _ : state) {
        for (int i = 1; i < LineCount; ++i) {
            auto *skupina = static_cast<TEntity *>(data.model->FindElementByName(QStringLiteral("Skupina")));
            TElement *hodnota = skupina->FindElementByName(QStringLiteral("Hodnota"));
            if (i % 2)
                hodnota->SetPropertyAsString(QStringLiteral("AsString"), QStringLiteral("řádek %1").arg(i));
            else
                s = hodnota->GetPropertyAsString(QStringLiteral("AsString"));
        }
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * LineCount);
}
BENCHMARK(BM_StatementLinesDirect)->Unit(benchmark::kMillisecond);

void BM_ForInChildren(benchmark::State &state)
{
    (void)Model();
    const auto interpreter = Interpreter({QStringLiteral("s:STRING"), QStringLiteral("FOR x IN Model.Velka"),
                                          QStringLiteral("s = x.AsString"), QStringLiteral("END")});
    for (auto _ : state)
        interpreter->Execute();
    state.SetItemsProcessed(state.iterations() * ChildCount);
}
BENCHMARK(BM_ForInChildren)->Unit(benchmark::kMillisecond);

void BM_ForInChildrenDirect(benchmark::State &state)
{
    TWorldModel &data = Model();
    QString s;
    for (auto _ : state) {
        for (int i = 0; i < data.velka->GetCount(); ++i)
            s = data.velka->GetElement(i)->GetPropertyAsString(QStringLiteral("AsString"));
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * ChildCount);
}
BENCHMARK(BM_ForInChildrenDirect)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
