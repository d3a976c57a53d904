#pragma once

#include <QByteArray>
#include <QString>

class TCiselNexor;

namespace platform::data {
class Table;
}

/// Reads the management-set tables of a DEZ.POM that the export wrote into
/// the container, as the editor's import does: the forest types, the
/// management sets by forest type and the species and categories from the
/// file (letters upper-cased, the lists joined by ","), the management-set
/// list from TAB_HS (`TabHS`, none: an empty list) with management kind 2
/// and thinnings from cleanings + 15. The sets change only when the whole
/// file was read; a file that is missing or lacks a table throws, and a
/// species line before the first numbered row is skipped with a warning.
void NactiPHSPOMDoEditoru(TCiselNexor &Nexor, const QString &Soubor, platform::data::Table *TabHS);
/// The same from the bytes of the file.
void NactiPHSPOMDoEditoru(TCiselNexor &Nexor, const QByteArray &Obsah, platform::data::Table *TabHS);
