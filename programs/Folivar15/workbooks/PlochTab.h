#pragma once

#include <QString>

#include <functional>

// The area table with parcels: one block of rows per stand with the
// cadastral parcels it lies on and its areas, a line per compartment and
// one for the unit. The template's sheet gives the header (row 3), a parcel
// row (row 9) and a compartment line (rows 16 and 17); rows 8 to 30 are
// patterns, removed when the table is finished, and writing starts below.

class TLHC;
class TOddeleni;

/// Loads compartment `odd` in place of the one loaded before; nullptr when
/// the stand data lack it.
using TNactiOddeleni = std::function<TOddeleni *(qint32 odd)>;

/// Writes "vypocty/PlochTab.xls" of `slozkaDat` from "PlochTab.xlt" of
/// `slozkaSablon` for the parcels of the overlay table `tabulka`, merged
/// per parcel and stand. A table without parcels is reported and nothing
/// is written; a stand the data lack is reported and its parcels are listed
/// without areas. A failure is named in a message; false then.
bool PlochTabDoXLS(const QString &tabulka, TLHC &lhc, const TNactiOddeleni &nacti, const QString &slozkaSablon,
                   const QString &slozkaDat);
