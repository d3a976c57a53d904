#pragma once

#include <QString>

struct TPolozkaMenu;

// The workbook items of the menu: each opens a workbook that a computation
// wrote into "vypocty" of the data folder.

/// The item's workbook in "vypocty" of the data folder `data`, the folder and
/// the file matched without regard to letter case; empty when it is missing.
[[nodiscard]] QString SouborSesitu(const QString &data, const TPolozkaMenu &polozka);
/// Opens the item's workbook with the desktop's program through the
/// interaction service; when it is missing shows the item's message and does
/// nothing else.
void OtevriSesit(const QString &data, const TPolozkaMenu &polozka);
