// Published-property access: one property by name on a class with 600
// properties (against a linear scan, the look-up the hash replaces), by a
// resolved index, and a walk over all properties of 100,000 elements.

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

// The look-up names further down are tied to this count: the columns run from COLUMN_0 to
// COLUMN_599, so a smaller count would leave the last column's name without a property and a
// larger one would make it no longer the last.
constexpr int WideCount = 600;

class TWideRow : public TOwnerEntity
{
    // The macro declares DeclareProperties, which is defined outside the class below.
    NEXOR_CLASS(TWideRow)
public:
    // std::array of integers has no initial values of its own, so without the fill the first reads
    // would be of indeterminate values.
    TWideRow() { mValues.fill(0); }
    std::array<qint32, WideCount> mValues;
};

NEXOR_IMPLEMENT_CLASS(TWideRow, TOwnerEntity, "ElementsBench")

void TWideRow::DeclareProperties(TPropertyBuilder<TWideRow> &p)
{
    for (int i = 0; i < WideCount; ++i) {
        const std::string name = "COLUMN_" + std::to_string(i);
        // The accessors run long after the loop has ended, so each keeps its own copy of i:
        // COLUMN_300 reads and writes mValues[300].
        p.Integer(name.c_str(), [i](TWideRow &e) { return e.mValues[size_t(i)]; },
                  [i](TWideRow &e, qint32 v) { e.mValues[size_t(i)] = v; });
    }
}

/// A stand-like element: integers, floats and texts.
class TSmallRow : public TOwnerEntity
{
    NEXOR_CLASS(TSmallRow)
public:
    TSmallRow() = default;
    qint32 mA = 1, mB = 22, mC = 333, mD = -4;
    double mX = 1.5, mY = 0.25, mZ = 12345.678;
    // The texts include a leading space and letters outside ASCII, not just plain words.
    QString mS = QStringLiteral("ODD"), mT = QStringLiteral(" 1a"), mU = QStringLiteral("Žluť");
    bool mFlag = true;
};

NEXOR_IMPLEMENT_CLASS(TSmallRow, TOwnerEntity, "ElementsBench")

void TSmallRow::DeclareProperties(TPropertyBuilder<TSmallRow> &p)
{
    using R = TSmallRow;
    p.Integer("A", [](R &e) { return e.mA; }, [](R &e, qint32 v) { e.mA = v; });
    p.Integer("B", [](R &e) { return e.mB; }, [](R &e, qint32 v) { e.mB = v; });
    p.Integer("C", [](R &e) { return e.mC; }, [](R &e, qint32 v) { e.mC = v; });
    p.Integer("D", [](R &e) { return e.mD; }, [](R &e, qint32 v) { e.mD = v; });
    p.Float("X", [](R &e) { return e.mX; }, [](R &e, double v) { e.mX = v; });
    p.Float("Y", [](R &e) { return e.mY; }, [](R &e, double v) { e.mY = v; });
    p.Float("Z", [](R &e) { return e.mZ; }, [](R &e, double v) { e.mZ = v; });
    p.String("S", [](R &e) { return e.mS; }, [](R &e, const QString &v) { e.mS = v; });
    p.String("T", [](R &e) { return e.mT; }, [](R &e, const QString &v) { e.mT = v; });
    p.String("U", [](R &e) { return e.mU; }, [](R &e, const QString &v) { e.mU = v; });
    p.Boolean("Flag", [](R &e) { return e.mFlag; }, [](R &e, bool v) { e.mFlag = v; });
}

/// The look-up the hash replaces: upper-case and scan from the start.
int ScanIndexOf(const TElement &e, const QString &name)
{
    const TElementClass &cls = e.ClassType();
    // The wanted name is folded once, but every property name is folded again on each step of the
    // scan, which is part of the cost being compared.
    const QString wanted = name.toUpper();
    for (int i = 0; i < cls.PropCount(); ++i) {
        if (cls.Property(i).Name.toUpper() == wanted)
            return i;
    }
    // No property has the name. The callers here pass the result straight on as an index, so they
    // must ask only for declared columns.
    return -1;
}

// Declared last and written in lower case, so that the match has to ignore case: "column_599"
// finds COLUMN_599.
const QString LastColumn = QStringLiteral("column_599");
// Half of the columns are declared before this one, so the write benchmarks do not use the longest
// search.
const QString MiddleColumn = QStringLiteral("COLUMN_300");

void BM_ReadByName_Hash(benchmark::State &state)
{
    TWideRow row;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPropValueByName(&row, LastColumn));
}
BENCHMARK(BM_ReadByName_Hash);

void BM_ReadByName_ScanBaseline(benchmark::State &state)
{
    TWideRow row;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPropValueByIndex(&row, ScanIndexOf(row, LastColumn)));
}
BENCHMARK(BM_ReadByName_ScanBaseline);

void BM_WriteByName_Hash(benchmark::State &state)
{
    TWideRow row;
    // The setter takes a qint32, so turning the text into 42 is part of each timed write.
    const QString text = QStringLiteral("42");
    for (auto _ : state)
        benchmark::DoNotOptimize(SetPropValueByName(&row, MiddleColumn, text));
}
BENCHMARK(BM_WriteByName_Hash);

void BM_WriteByName_ScanBaseline(benchmark::State &state)
{
    TWideRow row;
    const QString text = QStringLiteral("42");
    for (auto _ : state)
        SetPropValueByIndex(&row, ScanIndexOf(row, MiddleColumn), text);
}
BENCHMARK(BM_WriteByName_ScanBaseline);

void BM_ReadByResolvedIndex(benchmark::State &state)
{
    TWideRow row;
    // The name is resolved once, before the timing, so the loop measures the read alone.
    const int index = IndexOfPropName(&row, LastColumn);
    const TPropInfo &prop = row.ClassType().Property(index);
    for (auto _ : state)
        benchmark::DoNotOptimize(prop.ReadOrd(row));
}
BENCHMARK(BM_ReadByResolvedIndex);

void BM_WalkAllProperties_100k(benchmark::State &state)
{
    TOwnerEntity set;
    // The rows are built before the loop, so their allocation stays out of the timing.
    for (int i = 0; i < 100000; ++i)
        set.SetNextElement(new TSmallRow);
    // One count serves the whole set because every element is a TSmallRow.
    const int count = GetPropCount(set.GetElement(0));
    // Summing the text lengths uses every value read; the sum runs on over all iterations, hence
    // 64 bits.
    qint64 chars = 0;
    for (auto _ : state) {
        for (int i = 0; i < set.GetCount(); ++i) {
            TElement *row = set.GetElement(i);
            for (int p = 0; p < count; ++p)
                chars += GetPropValueByIndex(row, p).size();
        }
    }
    benchmark::DoNotOptimize(chars);
    // An item is one property read: the eleven properties declared above alone give 1,100,000
    // items per iteration.
    state.SetItemsProcessed(state.iterations() * 100000LL * count);
}
BENCHMARK(BM_WalkAllProperties_100k)->Unit(benchmark::kMillisecond);

void BM_WalkAllProperties_100k_Typed(benchmark::State &state)
{
    TOwnerEntity set;
    for (int i = 0; i < 100000; ++i)
        set.SetNextElement(new TSmallRow);
    // The class description is fetched once for all rows, which holds only while the set contains
    // nothing but TSmallRow.
    const TElementClass &cls = TSmallRow::StaticClass();
    const int count = cls.PropCount();
    for (auto _ : state) {
        for (int i = 0; i < set.GetCount(); ++i) {
            TElement &row = *set.GetElement(i);
            for (int p = 0; p < count; ++p)
                benchmark::DoNotOptimize(ReadPropValue(row, cls.Property(p)));
        }
    }
    state.SetItemsProcessed(state.iterations() * 100000LL * count);
}
BENCHMARK(BM_WalkAllProperties_100k_Typed)->Unit(benchmark::kMillisecond);

} // namespace

// This defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
