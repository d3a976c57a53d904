#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// The header of a data file of the national data-exchange standard (.FST in
// the data layout): the value separator, the separator of multiple values,
// the column names and the number of data lines, each on a line of its own
// ended by CR LF.

/// A file of the standard that cannot be taken: its header's separator
/// lines are empty, or a code-list file cannot be opened.
class EHlavickaStandardu : public std::runtime_error
{
public:
    explicit EHlavickaStandardu(const QString &Zprava);
};

struct THlavickaStandardu
{
    QChar OddelovacPropert;
    QChar OddelovacMeziNasobnymiHodnotami;
    /// The column names, upper-cased, in file order.
    QStringList Sloupce;
    /// -1 for a file that cannot be read.
    int PocetDatovychRadku = -1;
    /// The byte offset of the first data line, just past the header.
    qint64 ZacatekDat = 0;
};

/// Reads the header and no data line. A file that is missing or cannot be
/// read gives no columns and -1 data lines; a count line without digits
/// gives 0. Throws EHlavickaStandardu when a separator line is empty.
[[nodiscard]] THlavickaStandardu NactiHlavickuStandardu(const QString &Soubor);
