// A compiled five-term condition evaluated on 100,000 elements (the data
// entry's and the selectors' pattern), against the same test made through
// property texts by name, the string work the compiled tree avoids.

#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TBenchRow : public TOwnerEntity
{
    NEXOR_CLASS(TBenchRow)
public:
    TBenchRow() = default;
    qint32 mA = 0, mB = 0;
    double mX = 0.0;
    QString mS;
    bool mFlag = false;
};

NEXOR_IMPLEMENT_CLASS(TBenchRow, TOwnerEntity, "ConditionBench")

void TBenchRow::DeclareProperties(TPropertyBuilder<TBenchRow> &p)
{
    p.Integer("A", FieldOf(&TBenchRow::mA));
    p.Integer("B", FieldOf(&TBenchRow::mB));
    p.Float("X", FieldOf(&TBenchRow::mX));
    p.String("S", FieldOf(&TBenchRow::mS));
    p.Boolean("Flag", FieldOf(&TBenchRow::mFlag));
}

constexpr int RowCount = 100000;
const QString Condition = QStringLiteral("A MOD 3 = 1 AND B > 20 AND X < 2.5 AND S = 'ODD' AND Flag");

/// 100,000 rows in one set; about every sixth satisfies the condition.
struct TRows
{
    TRows()
    {
        for (int i = 0; i < RowCount; ++i) {
            auto *row = new TBenchRow;
            row->mA = i;
            row->mB = 10 + i % 30;
            row->mX = (i % 5) * 0.75;
            row->mS = i % 2 ? QStringLiteral("ODD") : QStringLiteral("EVEN");
            row->mFlag = i % 7 != 0;
            set.SetNextElement(row);
            rows.push_back(row);
        }
    }
    TOwnerEntity set;
    std::vector<TElement *> rows;
};

TRows &Rows()
{
    static TRows rows;
    return rows;
}

void BM_CompiledCondition(benchmark::State &state)
{
    TRows &data = Rows();
    std::unique_ptr<TCondition> condition(CompileCondition(Condition));
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (TElement *row : data.rows) {
            condition->SetVar(0, row);
            hits += condition->Evaluate() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_CompiledCondition)->Unit(benchmark::kMillisecond);

/// The same test through property texts read by name.
void BM_ConditionByPropertyTexts_Baseline(benchmark::State &state)
{
    TRows &data = Rows();
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), x = QStringLiteral("X"),
                  s = QStringLiteral("S"), flag = QStringLiteral("Flag");
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (TElement *row : data.rows) {
            const bool holds = StrToIntOrZero(row->GetPropertyAsString(a)) % 3 == 1 &&
                               StrToIntOrZero(row->GetPropertyAsString(b)) > 20 &&
                               StrToFloatOrZero(row->GetPropertyAsString(x)) < 2.5 &&
                               row->GetPropertyAsString(s) == QLatin1String("ODD") &&
                               TextToBool(row->GetPropertyAsString(flag));
            hits += holds ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_ConditionByPropertyTexts_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
