#pragma once

#include <QString>

#include <memory>

class TPrenasecZeStandardu;
class TPrenasecZeStandarduData;

// The readers of the files of the national data-exchange standard on disk.

/// A reader of one data file (PP.FST, BZL.FST, JP.FST, LHC.FST, Maj.FST …),
/// standing before its first data line; for a file that is missing or
/// cannot be read it has no columns and is at its end at once. The file is
/// read in blocks of 40000 bytes; each value keeps its bytes (code page 852,
/// one character per byte) and at most its first 2000 characters. A CR or
/// LF inside a value other than the last is dropped and the value goes on on
/// the next text line: a line ends only at the line end after its last
/// value. Throws EHlavickaStandardu when a separator line of the header is
/// empty.
[[nodiscard]] std::unique_ptr<TPrenasecZeStandarduData> OtevriPrenasecData(const QString &Soubor);

/// A reader of one code-list file (cis_NNN.FST): its name, the column
/// count, the column names, the value separator and the line count, each on
/// a line. A file that cannot be opened or has no separator throws
/// EHlavickaStandardu naming it, a count that is not an integer
/// EPrevodStandardu. A line with more values than columns is told
/// ("Chybná délka řádku") and the rest of it skipped; the reader ends at the
/// end of the file even when the header announced more lines.
[[nodiscard]] std::unique_ptr<TPrenasecZeStandardu> OtevriPrenasecCiselnik(const QString &Soubor);
