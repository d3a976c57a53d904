#pragma once

#include <QString>

// The RTF files of the area tables: the lines a page printer collected,
// saved into the data folder's RTF folder.

namespace platform::office {
class RtfLines;
}

/// Creates the folder of the path with its missing parents and writes the
/// lines there as RTF, replacing a previous file whole. "Není vytvořen
/// adresář " and the folder when the folder cannot be made; "Nepodařilo se
/// uložení do souboru " and the path when the file cannot be written (a
/// previous file then stays as it was). Whether the file was written.
bool UlozRichEditDoSouboru(const platform::office::RtfLines &richEdit, const QString &cesta);
