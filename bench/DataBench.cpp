// Child lookup through the VAZBA index against a plain sequential read of the
// same table: all children of 2,000 parents in a table of 100,000 rows.

#include "platform/data/Database.h"
#include "platform/data/MemoryBackend.h"
#include "platform/data/Table.h"
#include "platform/data/TableData.h"
#include "platform/dbase/Table.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace platform::data;

namespace {

constexpr int Parents = 2000;
constexpr int Children = 100000;

const FieldDefs ChildFields{{QStringLiteral("VAZBA"), FieldType::Integer, 10},
                            {QStringLiteral("ID"), FieldType::Integer, 10},
                            {QStringLiteral("DR_ZKR"), FieldType::String, 3},
                            {QStringLiteral("ZAST"), FieldType::Float, 8, 2}};

// Children arrive scattered over their parents, as rows of a unit edited
// over years do.
QList<QVariantList> childRows()
{
    QList<QVariantList> rows;
    rows.reserve(Children);
    for (int i = 0; i < Children; ++i)
        rows.append({qint64(1 + (i * 7919) % Parents), qint64(i + 1), QStringLiteral("SM"), 0.25});
    return rows;
}

struct Fixture
{
    explicit Fixture(bool dbase)
    {
        const QList<QVariantList> rows = childRows();
        const FieldDefs parentFields{{QStringLiteral("ID"), FieldType::Integer, 10}};
        parents = Table::createInMemory(QStringLiteral("ETAZ"), parentFields);
        for (int id = 1; id <= Parents; ++id)
            parents->data().append({qint64(id)});
        if (dbase) {
            database = std::make_unique<Database>(QStringLiteral("DB_QV98"), dir.path());
            const QList<platform::dbase::Field> fields{
                {QStringLiteral("VAZBA"), 'N', 10, 0}, {QStringLiteral("ID"), 'N', 10, 0},
                {QStringLiteral("DR_ZKR"), 'C', 3, 0}, {QStringLiteral("ZAST"), 'N', 8, 2}};
            (void)platform::dbase::Table::create(dir.filePath(QStringLiteral("DREVINA.dbf")), fields, rows);
            children = database->openTable(QStringLiteral("DREVINA.dbf"));
        } else {
            children = Table::createInMemory(QStringLiteral("DREVINA"), ChildFields);
            for (const QVariantList &row : rows)
                children->data().append(QVariantList(row));
        }
        children->first();
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> database;
    std::unique_ptr<Table> parents;
    std::unique_ptr<Table> children;
};

Fixture &fixture(bool dbase)
{
    static Fixture memory(false);
    static Fixture file(true);
    return dbase ? file : memory;
}

void sequentialRead(benchmark::State &state)
{
    Table &children = *fixture(state.range(0) != 0).children;
    children.setMasterSource(nullptr, QString());
    children.setIndexFieldNames(QString());
    for (auto _ : state) {
        double sum = 0;
        for (children.first(); !children.eof(); children.next())
            sum += children.asFloat(3);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Children);
}

void childWalk(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0) != 0);
    f.children->setIndexFieldNames(QStringLiteral("VAZBA"));
    f.children->setMasterSource(f.parents.get(), QStringLiteral("ID"));
    for (auto _ : state) {
        double sum = 0;
        for (f.parents->first(); !f.parents->eof(); f.parents->next())
            for (f.children->first(); !f.children->eof(); f.children->next())
                sum += f.children->asFloat(3);
        benchmark::DoNotOptimize(sum);
    }
    f.children->setMasterSource(nullptr, QString());
    state.SetItemsProcessed(state.iterations() * Children);
}

} // namespace

// Argument 0: in-memory table, 1: dBase file.
BENCHMARK(sequentialRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(childWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
