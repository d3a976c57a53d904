#pragma once

#include "forest/database/ovr98/KatalogTabulek.h"

#include <memory>
#include <span>

class TOvr98;

namespace platform::data {
class Table;
}

// The levels of the stand tables as a transfer walks them: each row of a
// level belongs (VAZBA) to a row of its parent level, and a copy takes a
// new ID from the target's counter of its level.

enum class THladinaPrenosu {
    Oddeleni, Dilec, Porost,
    // below a stand, in the order they are copied
    Skupina, PoznamkaSkupiny, Etaz, Drevina, Poskozeni, Navrh,
    Bezlesi, JinyPozemek, Ostatni, Prekryv, ZvlSt, PoznamkaPorostu,
    Pocet
};

struct TPopisHladiny
{
    THladinaPrenosu Hladina;
    TKomponentaOvr98 Komponenta;
    /// The level whose row the VAZBA names; Pocet for a compartment.
    THladinaPrenosu Rodic;
    /// The field naming a row among its parent's; nullptr: rows are not named.
    const char *Oznaceni;
    /// The counter of ID.DB giving a copy its ID.
    const char *Citac;
    /// How the clash question names the item (" Oddelení ").
    const char *Polozka = nullptr;
    /// Whether the clash question offers to merge both.
    bool Sehratelna = false;
    int NejkratsiOznaceni = 0;
    int NejdelsiOznaceni = 0;
    /// Told when a typed designation has the wrong length, or exists.
    const char *ZpravaDelky = nullptr;
    const char *ZpravaExistuje = nullptr;
};

[[nodiscard]] const TPopisHladiny &PopisHladiny(THladinaPrenosu Hladina);
/// Every level, parents before their children.
[[nodiscard]] std::span<const TPopisHladiny> Hladiny();
/// The catalogue's entry of the level's table (its name, file and index).
[[nodiscard]] const TKomponentaKatalogu &KomponentaHladiny(THladinaPrenosu Hladina);
/// A cursor of its own over the level's table of a module, without the
/// module's rules and master link, in the order of the module's cursor, so
/// that a range on VAZBA gives the rows of one parent.
[[nodiscard]] std::unique_ptr<platform::data::Table> KurzorHladiny(TOvr98 &Modul, THladinaPrenosu Hladina);
