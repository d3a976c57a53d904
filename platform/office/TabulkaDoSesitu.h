#pragma once

#include <QString>

namespace platform::data {
class Table;
}

namespace platform::office {

class TF1Book;

// A table copied into the spreadsheet control: field names in row 1, one
// row per record below, numbers as numbers and everything else as text.

/// Opens the table file (Paradox or dBase by its suffix), copies it and
/// closes it. A failure is shown and ends the copy; what was copied stays.
void NactiSouborDoSesitu(const QString &soubor, TF1Book &sesit);
/// Copies an open table from its first record. A table of more than 26
/// fields or more records than MaxRow − 1 is refused with a message and the
/// sheet left as it was; false then.
bool NactiTabulkuDoSesitu(data::Table &tabulka, TF1Book &sesit);
/// Clears every cell of the sheet, values and formats.
void VymazSesit(TF1Book &sesit);

} // namespace platform::office
