// The compiler of PROGRAM scripts on a 10,000-line program (the goal:
// 200 ms): procedures, declarations, loops, conditions, paths and calls.

#include "framework/elements/Worlds.h"
#include "script/nxl/NxlClasses.h"
#include "script/nxl/T_NxlCompiler.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int LineCount = 10000;

/// Procedures of ten lines each, then a body calling them.
QStringList Script()
{
    QStringList lines{QStringLiteral("PROGRAM Velky;")};
    int procedure = 0;
    while (lines.size() < LineCount - 12) {
        lines << QStringLiteral("PROCEDURE P%1(a: INTEGER; VAR b: FLOAT; e: TELEMENT);").arg(procedure)
              << QStringLiteral("BEGIN")
              << QStringLiteral("  i, k: INTEGER; s: STRING := 'text ' + 'more';")
              << QStringLiteral("  FOR i := 1 TO a * 2 + 3 DO")
              << QStringLiteral("    IF (i mod 3 = 0) AND NOT (b > 10.5) THEN b := b + i / 2 ELSE k := k - 1;")
              << QStringLiteral("  WHILE k < 10 DO k := k + 1; (* a comment *)")
              << QStringLiteral("  CASE k OF 1: s := 'one' 2: s := \"two\" ELSE s := s + 'x';")
              << QStringLiteral("  TRY e\\Child.Number := k; e.Label := s; END;")
              << QStringLiteral("  REPEAT k := k - 1; UNTIL k <= 0; // done")
              << QStringLiteral("END;");
        ++procedure;
    }
    lines << QStringLiteral("BEGIN") << QStringLiteral("  x: FLOAT;");
    for (int i = 0; lines.size() < LineCount - 1; ++i)
        lines << QStringLiteral("  P%1(%1, x, ACTIVEELEMENT);").arg(i % procedure);
    lines << QStringLiteral("END.");
    return lines;
}

void BM_NxlCompile(benchmark::State &state)
{
    RegisterNxlClasses();
    const QStringList lines = Script();
    for (auto _ : state) {
        TProgramCompiler compiler;
        compiler.SetSourceLines(lines);
        const std::unique_ptr<TElement> program(compiler.CompileTree());
        benchmark::DoNotOptimize(program.get());
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_NxlCompile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
