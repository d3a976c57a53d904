#pragma once

#include <memory>

class TLesniCelek;

/// The start-up the programs over the stand database share: the unit of the
/// data folder that vqv.ini names, connected to its stand database module
/// (without the offer of a new folder), with its general data folder, the
/// management-set code lists and the code lists of the module's tables.
/// Throws EUkonceniAplikace when the choice of the data folder was
/// cancelled, and the module's and the code lists' errors.
[[nodiscard]] std::unique_ptr<TLesniCelek> OtevriCelekDatovehoAdresare();
