#pragma once

#include "platform/dbase/Field.h"

#include <QByteArray>
#include <QDate>
#include <QList>

#include <optional>

class QFile;

namespace platform::dbase {

/// The fixed part of a .dbf header and its field descriptors.
struct DbfHeader
{
    quint8 version = 0;
    QDate lastUpdate;
    quint32 recordCount = 0;
    quint16 headerLength = 0;
    quint16 recordLength = 0;
    quint8 languageDriver = 0;
    /// Set when dBase keeps a production index (.mdx) for the table.
    bool hasProductionIndex = false;
    QList<Field> fields;
    /// Byte offset of each field inside a record; byte 0 is the deleted mark.
    QList<int> offsets;
};

/// The code page of a table: the override, else the one of its language
/// driver, else DefaultCodePage.
[[nodiscard]] int resolveCodePage(quint8 languageDriver, std::optional<int> override);

/// Reads and checks the header of an open .dbf. Throws DbaseError naming the
/// file when it is truncated, damaged or of a kind this engine does not read.
[[nodiscard]] DbfHeader readDbfHeader(QFile &file, std::optional<int> codePageOverride,
                                      int &codePage);

/// The header of a new table (version, lengths and offsets computed) and its
/// bytes, descriptors and end mark included.
[[nodiscard]] DbfHeader newDbfHeader(const QList<Field> &fields, quint8 languageDriver, bool dBase4Memo);
[[nodiscard]] QByteArray dbfHeaderBytes(const DbfHeader &header, int codePage);

/// Bytes 1 to 7 of a header: date of last update and record count.
[[nodiscard]] QByteArray headerStamp(const QDate &date, quint32 recordCount);
inline constexpr qint64 HeaderStampOffset = 1;

} // namespace platform::dbase
