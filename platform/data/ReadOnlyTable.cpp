#include "platform/data/ReadOnlyTable.h"

#include "platform/data/ParadoxBackend.h"
#include "platform/data/Table.h"
#include "platform/data/TableData.h"

namespace platform::data {

std::unique_ptr<Table> openParadoxReadOnly(const QString &path, const QString &reason)
{
    auto backend = std::make_unique<ParadoxBackend>(path, reason, QStringList());
    return std::make_unique<Table>(std::make_shared<TableData>(std::move(backend)));
}

} // namespace platform::data
