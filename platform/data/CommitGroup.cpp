/*
 * Puts tables into deferred writing and hands the collected list to TableData, to be committed or
 * dropped.
 */
#include "platform/data/CommitGroup.h"

#include "platform/data/Table.h"
#include "platform/data/TableData.h"
#include "platform/ui/Interaction.h"

#include <exception>
#include <utility>

namespace platform::data {

CommitGroup::CommitGroup(const QList<Table *> &tables)
    : mExceptions(std::uncaught_exceptions())
{
    for (Table *table : tables)
        if (table && !mTables.contains(&table->data())) {
            mTables.append(&table->data());
            table->data().beginDeferred();
        }
}

CommitGroup::~CommitGroup()
{
    // A group built while another exception is already unwinding starts above zero, so only a
    // higher count means its own scope is failing.
    const bool unwinding = std::uncaught_exceptions() > mExceptions;
    try {
        if (unwinding)
            TableData::abandonDeferred(std::exchange(mTables, {}));
        else
            commit();
    } catch (const std::exception &error) {
        ui::interaction().error(QString::fromUtf8(error.what()));
    }
}

void CommitGroup::commit()
{
    // The list is emptied before the call, so the destructor does not repeat a commit that threw.
    TableData::commitDeferred(std::exchange(mTables, {}));
}

} // namespace platform::data
