#pragma once

#include <QString>

// The number ranges that tell apart, in the designations (SKUPINA) of the GIS
// area tables, stand groups, non-forest land, other land and other areas. A
// designation that is a plain number belongs to a kind when it reaches that
// kind's lower limit and stays below the next one's; below all three it is a
// stand group. The limits are program-wide and kept in "TERMARVIK.INI",
// section Global, shared with the GIS product.

/// The three lower limits, always whole numbers in ascending order.
struct TMezeOznaceniBZ
{
    int SpodniMezBezlesi = 100;
    int SpodniMezJine = 500;
    int SpodniMezOstatni = 900;
    bool operator==(const TMezeOznaceniBZ &) const = default;
};

/// The limits of the running program (the defaults until read or set).
[[nodiscard]] const TMezeOznaceniBZ &MezeOznaceniBZ();
/// Sets the limits when they ascend; otherwise changes nothing and returns
/// the message that says why.
[[nodiscard]] QString NastavMezeOznaceniBZ(const TMezeOznaceniBZ &Meze);
/// Sets all three limits from the texts of "Bezlesí", "Jiné" and "Ostatní"
/// when each is a whole number and they ascend; otherwise changes none and
/// returns the message that says why.
[[nodiscard]] QString PrevezmiMezeOznaceniBZ(const QString &Bezlesi, const QString &Jine, const QString &Ostatni);

/// "TERMARVIK.INI" in the folder that stands in for the Windows folder.
[[nodiscard]] QString SouborMeziOznaceniBZ();
/// Reads the limits; a missing file or key gives the default. Values that
/// are not whole numbers or do not ascend are reported with a warning and
/// the limits stay as they were.
void NactiMezeOznaceniBZ(const QString &Soubor = SouborMeziOznaceniBZ());
/// Writes the three limits, creating the file and its folder when missing.
/// Throws platform::text::IniFileError when the file cannot be written.
void UlozMezeOznaceniBZ(const QString &Soubor = SouborMeziOznaceniBZ());

/// Whether the designation is a number from the non-forest limit up to
/// below the other-land limit. A number is digits alone; blanks may lead but
/// not trail, so " 150" is a number and "150 " or "12a" are none.
[[nodiscard]] bool JeOznaceniBezlesi(const QString &Oznaceni);
/// The same from the other-land limit up to below the other-areas limit.
[[nodiscard]] bool JeOznaceniJinehoPozemku(const QString &Oznaceni);
/// The same from the other-areas limit up.
[[nodiscard]] bool JeOznaceniOstatniPlochy(const QString &Oznaceni);
