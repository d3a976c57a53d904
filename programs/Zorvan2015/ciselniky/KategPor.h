#pragma once

#include <QString>

#include <memory>

class QWidget;
class TFEditorTabulek;
class TLesniCelek;

namespace platform::data {
class Database;
class Table;
}

// The stand categories table KATEGPOR.DB of the management-set folder: the
// forest category, special status and nature protection that the stands a
// row designates get. Its rows are keyed by ODD, DIL, POR and ID; a row
// whose key is taken is stored under the next free ID.

/// Adds the columns an older table lacks (SpecOchr with PskBzlJp, ZONA,
/// OchrPrir with OchrJmeno), each group when its first column is missing.
/// A failure leaves the table as it was.
void DoplnSloupceKategPor(platform::data::Database &dez);

/// Brings the row being edited into agreement by the column just edited:
/// "ORG_UROVEN2" asks before it changes a protection kind already given,
/// "OchrPrir" sets the special status, "SpecOchr" the kind, zone and name.
void PrepocitejRadekKategPor(platform::data::Table &kategpor, const QString &sloupec, TLesniCelek &celek);

/// Stores the row being edited or inserted; while its key is taken the ID
/// goes up by one, up to 100, after which the key error is thrown.
void UlozSVolnymID(platform::data::Table &tabulka);

/// A copy of the current row stored under the next free ID.
void KopirujRadekKategPor(platform::data::Table &kategpor);
/// A copy of every row of the current row's designation (ODD, DIL, POR).
void KopirujRadkyOznaceni(platform::data::Table &kategpor);
/// Every row's kind, zone and area name from its special status and code.
void DoplnOchranuHromadne(platform::data::Table &kategpor, TLesniCelek &celek);
/// The rows of another KATEGPOR table appended, columns matched by name.
/// When it has columns this one lacks the user is asked; "Ne" appends
/// nothing. False when nothing was appended.
bool PripojKategPor(platform::data::Table &kategpor, const QString &soubor);
/// Each category of a row written into the per-stand table PorKtg.DB once:
/// a stand that has the category already gets no second row. A table that
/// is not empty is emptied first when the user agrees.
void PrevedDoPorKtg(platform::data::Table &kategpor, platform::data::Table &porKtg);

/// "Kategorie porostů": the editor over KATEGPOR.DB, its layout brought up
/// to date, read-only when the code lists are locked, positioned on the
/// current stand, with the protection pickers and the commands above.
[[nodiscard]] std::unique_ptr<TFEditorTabulek> VytvorKategPor(TLesniCelek &celek, QWidget *parent = nullptr);
