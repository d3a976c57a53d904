#pragma once

#include <QString>

/// The data folder a stand database module made now without a folder of its
/// own opens: the key of vqv.ini the unit state names (DataNacist or DATA),
/// the chooser offered first unless MANAGER is "NE" or NevyhledavatAdresar
/// is set, its answer written back to that key. Opens nothing. Throws
/// EUkonceniAplikace when the choice was cancelled.
[[nodiscard]] QString SlozkaDatNovehoModulu();
