#pragma once

#include "platform/data/Table.h"
#include "platform/data/TableData.h"

#include <QString>

/// What a look-up structure of the code lists was built from: a table
/// replaced or changed since needs it built anew.
struct TStavTabulky
{
    const platform::data::TableData *data = nullptr;
    QString path;
    quint64 changes = 0;
    quint64 layouts = 0;

    [[nodiscard]] static TStavTabulky Z(platform::data::Table &table)
    {
        const platform::data::TableData &data = table.data();
        return {&data, table.path(), data.changeCount(), data.layoutCount()};
    }
    friend bool operator==(const TStavTabulky &, const TStavTabulky &) = default;
};
