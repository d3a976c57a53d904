#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform::data {
class Table;
}

/// (field of the table, column title of the file) pairs of a code-list file.
using TMapaSloupcu = QList<QPair<QString, QString>>;

/// A code-list file of the data standard: the list name, the column count,
/// LHC_KOD when `KodLHC` is given, the titles of the pairs whose field the
/// table has, "@", the row count, then one line per row. Texts are in code
/// page 852 with "@" and "&" blanked; the list LES_OBL writes its codes
/// without blanks. A missing table gives a file without rows and columns
/// of its own.
[[nodiscard]] QByteArray CiselnikProStandard(const platform::data::Table *Tabulka, const QString &Jmeno,
                                             const QString &KodLHC, const TMapaSloupcu &Mapa);
