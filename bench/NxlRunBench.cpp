// Compiled programs' run-time trees: a loop of 1,000,000 additions on a
// variable, and a walk of 10,000 elements reading one property each (the
// goals: 1 s and 50 ms); each against the same work done directly in C++,
// the cost the tree adds to.

#include "framework/elements/E_Class.h"
#include "framework/elements/E_type.h"
#include "framework/elements/Worlds.h"
#include "script/nxl/NxlClasses.h"
#include "script/nxl/T_NxlLines.h"
#include "script/nxl/T_NxlVars.h"
#include "script/nxl/T_NxlElemOper.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int Additions = 1000000;
constexpr int ElementCount = 10000;

struct TWorldModel
{
    TWorldModel()
    {
        RegisterNxlClasses();
        world = std::make_unique<DEDEDirar>();
        SetTheWorld(world.get());
        velka = new TOwnerEntity;
        velka->SetName(QStringLiteral("Velka"));
        world->GetObjectModel()->SetNextElement(velka);
        for (int i = 0; i < ElementCount; ++i)
            velka->SetNextElement(new TIntegerElement(QString::number(i), i));
    }
    std::unique_ptr<DEDEDirar> world;
    TOwnerEntity *velka = nullptr;
};

TWorldModel &Model()
{
    static TWorldModel model;
    return model;
}

TNxlConst *Int(qint32 value)
{
    return new TNxlConst(new TIntegerElement(value));
}

template <class Op> Op *Op2(TOperator *a, TOperator *b)
{
    auto *op = new Op;
    op->SetOperand1(a);
    op->SetOperand2(b);
    return op;
}

/// FOR i := from TO to DO s := s + value(i); s and i are the program's
/// variables 3 and 4.
std::unique_ptr<TNxlProgram> Loop(int from, int to, const std::function<TOperator *(TNxlProgram *)> &value)
{
    auto program = std::make_unique<TNxlProgram>();
    program->SetVarType(3, TType::_Integer);
    program->SetVarType(4, TType::_Integer);
    const auto var = [&program](int index) { return new TNormalVariable(program.get(), index); };
    auto *line = new TForLine;
    line->SetVariable(var(4));
    line->SetStart(Int(from));
    line->SetEnd(Int(to));
    line->SetBody(new TAssignLine(var(3), Op2<TNxlPlus>(var(3), value(program.get()))));
    program->AddLine(line);
    return program;
}

qint32 Sum(TNxlProgram &program)
{
    return static_cast<TTypeElement *>(program.GetStack()->GetElement(3))->GetAsInteger();
}

void BM_NxlAdditions(benchmark::State &state)
{
    (void)Model();
    const auto program = Loop(1, Additions, [](TNxlProgram *) { return Int(1); });
    for (auto _ : state) {
        program->Run();
        if (Sum(*program) != Additions)
            state.SkipWithError("wrong sum");
    }
    state.SetItemsProcessed(state.iterations() * Additions);
}
BENCHMARK(BM_NxlAdditions)->Unit(benchmark::kMillisecond);

void BM_NxlAdditionsDirect(benchmark::State &state)
{
    TIntegerElement s;
    for (auto _ : state) {
        s.SetAsInteger(0);
        for (int i = 1; i <= Additions; ++i) {
            s.SetAsInteger(s.GetAsInteger() + 1);
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * Additions);
}
BENCHMARK(BM_NxlAdditionsDirect)->Unit(benchmark::kMillisecond);

void BM_NxlPropertyWalk(benchmark::State &state)
{
    TWorldModel &data = Model();
    // FOR i := 0 TO 9999 DO s := s + Velka[i].AsInteger
    const auto program = Loop(0, ElementCount - 1, [&data](TNxlProgram *program) {
        auto *child = new TElementByNumberOperator;
        child->SetOperand1(new TNxlConst(new TPointerElement(data.velka)));
        child->SetPositionIndex(new TNormalVariable(program, 4));
        return new TPropVariable(child, QStringLiteral("AsInteger"));
    });
    const qint32 expected = ElementCount * (ElementCount - 1) / 2;
    for (auto _ : state) {
        program->Run();
        if (Sum(*program) != expected)
            state.SkipWithError("wrong sum");
    }
    state.SetItemsProcessed(state.iterations() * ElementCount);
}
BENCHMARK(BM_NxlPropertyWalk)->Unit(benchmark::kMillisecond);

void BM_NxlPropertyWalkDirect(benchmark::State &state)
{
    TWorldModel &data = Model();
    for (auto _ : state) {
        qint32 s = 0;
        for (int i = 0; i < ElementCount; ++i)
            s += GetPropValueByName(data.velka->GetElement(i), QStringLiteral("AsInteger")).toInt();
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * ElementCount);
}
BENCHMARK(BM_NxlPropertyWalkDirect)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
