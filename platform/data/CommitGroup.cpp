#include "platform/data/CommitGroup.h"

#include "platform/data/Table.h"
#include "platform/data/TableData.h"
#include "platform/ui/Interaction.h"

#include <exception>
#include <utility>

namespace platform::data {

CommitGroup::CommitGroup(const QList<Table *> &tables)
{
    for (Table *table : tables)
        if (table && !mTables.contains(&table->data())) {
            mTables.append(&table->data());
            table->data().beginDeferred();
        }
}

CommitGroup::~CommitGroup()
{
    try {
        commit();
    } catch (const std::exception &error) {
        ui::interaction().error(QString::fromUtf8(error.what()));
    }
}

void CommitGroup::commit()
{
    std::exception_ptr first;
    const QList<TableData *> tables = std::exchange(mTables, {});
    for (TableData *table : tables) {
        try {
            table->commitDeferred();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

} // namespace platform::data
