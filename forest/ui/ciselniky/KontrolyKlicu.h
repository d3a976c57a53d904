#pragma once

#include "forest/database/ovr98/KatalogTabulek.h"

#include <QString>

#include <span>
#include <stdexcept>

class TOvr98;

namespace platform::data {
class Table;
}

// The checks of a code list whose key the stand tables use: the key is
// filled (a new row takes the next free number), no two rows share it, and
// a key in use is neither deleted nor changed. A refusal is an exception
// with the message the user sees; the row is not written.

/// A row refused by the checks; its text is the whole message.
class EOdmitnutyRadek : public std::runtime_error
{
public:
    explicit EOdmitnutyRadek(const QString &zprava) : std::runtime_error(zprava.toStdString()) {}
};

/// A column of a stand table that holds keys of a code list.
struct TUzivatelKlice
{
    TKomponentaOvr98 Tabulka;
    const char *Sloupec;
    const char *Nazev; ///< what a row of the table is called in a message ("porost")
};

/// The key column of a code list and who uses its keys.
struct TKlicCiselniku
{
    const char *Sloupec;
    std::span<const TUzivatelKlice> Uzivatele;
};

/// The first row of the stand tables that uses `hodnota` (its kind and
/// designation: "porost 12a1"); empty when none does. A table the module has
/// not opened is passed over.
[[nodiscard]] QString KdoPouzivaKlic(TOvr98 &ovr, std::span<const TUzivatelKlice> uzivatele, const QString &hodnota);

/// Attaches the checks to the editor's own cursor over the code list (its
/// BeforePost and BeforeDelete hooks).
void PripojKontrolyKlice(platform::data::Table &tabulka, TOvr98 &ovr, const TKlicCiselniku &klic);
