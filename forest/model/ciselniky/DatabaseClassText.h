#pragma once

#include <QString>

#include <memory>

namespace platform::data {
class Table;
}

/// A delimited text file as a table, as the original's text driver read it:
/// the first line names the columns, fields are separated by "," and may be
/// quoted with '"', the bytes are Windows-1250. Every column is text. The file
/// is found in `folder` without regard to case. Throws DataError when the file
/// cannot be read or has no header line.
[[nodiscard]] std::unique_ptr<platform::data::Table> NactiTextovyZdroj(const QString &folder, const QString &file,
                                                                       const QString &name);
