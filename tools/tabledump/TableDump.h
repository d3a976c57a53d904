#pragma once

#include <QString>

class QTextStream;

namespace platform::paradox {
class Table;
}

namespace tabledump {

/// A field list line and one line per record in physical order.
void dumpRecords(const platform::paradox::Table &table, QTextStream &out);

/// The header's fields, one `name=value` a line.
void dumpHeader(const QString &path, QTextStream &out);

/// The entries of a .PX, .Xnn, .Ynn, .XGn or .YGn file in stored order.
void dumpIndex(const QString &path, QTextStream &out);

} // namespace tabledump
