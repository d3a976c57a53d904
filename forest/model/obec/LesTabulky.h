#pragma once

#include <QString>

// Table helpers of the forest model: elements filled from a table row
// through a property-to-field map, indexes from such maps, the renumbering
// overlay of the owners-association book.
//
// A map is a string-list element whose items are named by a property of
// the element and hold a field name; an item named "index:" + property
// (blanks and letter case ignored) marks a key field.

class TElement;
class TStringListElement;
namespace platform::data {
class Table;
}

/// Builds and selects an index over the key fields of the map, then opens
/// the table. A failure is shown and gives false.
bool VytvorIndexTabulky(platform::data::Table &table, TStringListElement *map, const QString &indexName);
/// Finds the element's row by its key properties and copies every mapped
/// field the table has into the element's properties.
void NactiPrvekZTabulky(platform::data::Table &table, TElement *element, TStringListElement *map);
/// Checks that every mapped property exists in the element and every
/// mapped field in the table; each failure is shown and gives false.
bool OverMapovaniTabulky(platform::data::Table &table, TElement *element, TStringListElement *map);

/// New designations of a stand group from the overlay table.
struct TNoveOznaceni
{
    bool nalezeno = false;
    QString NODDELENI;
    QString NDILEC;
    QString NPOROST;
};

/// The last overlay record whose DILEC, POROST and SKUPINA equal the given
/// ones (blanks removed).
[[nodiscard]] TNoveOznaceni NajdiNoveOznaceni(platform::data::Table &overlay, const QString &DILEC,
                                              const QString &POROST, const QString &SKUPINA);
/// True when the table is closed or has no records.
[[nodiscard]] bool DataSetPrazdny(const platform::data::Table &table);
