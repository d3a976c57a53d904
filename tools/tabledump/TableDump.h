#pragma once

#include <QString>

class QTextStream;

namespace platform::paradox {
class Table;
}
namespace platform::dbase {
class Table;
}

namespace tabledump {

/// A field list line and one line per record in physical order.
void dumpRecords(const platform::paradox::Table &table, QTextStream &out);

/// The same for a dBase table; records marked deleted are left out.
void dumpRecords(const platform::dbase::Table &table, QTextStream &out);

/// A table of either kind, told apart by the file's extension (.dbf is dBase).
void dumpTable(const QString &path, QTextStream &out);

/// The header's fields, one `name=value` a line.
void dumpHeader(const QString &path, QTextStream &out);

/// The entries of a .PX, .Xnn, .Ynn, .XGn or .YGn file in stored order.
void dumpIndex(const QString &path, QTextStream &out);

} // namespace tabledump
