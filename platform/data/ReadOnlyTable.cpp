#include "platform/data/ReadOnlyTable.h"

#include "platform/data/ParadoxBackend.h"
#include "platform/data/Table.h"
#include "platform/data/TableData.h"
#include "platform/paradox/reading/ParadoxFile.h"

namespace platform::data {

std::unique_ptr<Table> openParadoxReadOnly(const QString &path, const QString &reason)
{
    auto backend = std::make_unique<ParadoxBackend>(path, reason, QStringList());
    return std::make_unique<Table>(std::make_shared<TableData>(std::move(backend)));
}

QStringList paradoxFieldNames(const QString &path)
{
    QStringList names;
    const paradox::ParadoxFile header = paradox::ParadoxFile::readHeader(path);
    for (const paradox::Field &field : header.fields())
        names.append(field.name);
    return names;
}

} // namespace platform::data
