#include "platform/data/Record.h"

#include "platform/data/DataError.h"
#include "platform/data/TableBackend.h"
#include "platform/data/TableData.h"
#include "platform/data/Values.h"

namespace platform::data {

QVariant Record::value(QStringView name) const
{
    const int field = mTable.fieldIndex(name);
    if (field < 0)
        throw DataError(QStringLiteral("%1: no field %2").arg(mTable.backend().path(), name.toString()));
    return mValues.value(field);
}

bool Record::isNull(QStringView name) const
{
    return isBlank(value(name));
}

} // namespace platform::data
