#pragma once

// What the table rules of both stand database generations share: the
// defaults, roundings and refusals of rows as their cursors post them.

#include "platform/data/Table.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

class TCitacID;

/// Each of the fields of the row being edited rounded to hundredths; a blank stays blank.
void NaSetiny(platform::data::Table &Tabulka, std::initializer_list<const char16_t *> Pole);
/// A current row without its designating field is dropped before a new one starts.
void ZrusPrazdnyRadek(platform::data::Table &Tabulka, QStringView Pole);
/// The stored values of the row being edited, on a cursor of their own;
/// none for a new row.
[[nodiscard]] std::unique_ptr<platform::data::Table> UlozenyRadek(const platform::data::Table &Tabulka);
/// Fills a new felling row of the storey on `Etaz` and the species on
/// `Drevina`: tending (kind 11, urgency 1 up to the age of 40, else 2) or
/// regeneration (kind 10, urgency 2, ZpZadTV "1"), no volume or area, one
/// intervention, reason 0; then its ID from the counter "NAVRH", which posts it.
void VyplnNovouTezbu(platform::data::Table &Pohled, const platform::data::Table &Etaz,
                     const platform::data::Table &Drevina, bool Vychovna, TCitacID &Citac);
/// Whether an afforestation row may be stored: kinds 1 to 5 only, with a
/// species the growth tables know or none; an unknown species is told as
/// "Chybně zales.dřevina " with ODD, DIL and POR of the current rows run
/// together, the storey and the species in quotation marks. The area is
/// rounded to hundredths first.
[[nodiscard]] bool ZalesneniLzeUlozit(platform::data::Table &Zalesneni, const platform::data::Table &Oddeleni,
                                      const platform::data::Table &Dilec, const platform::data::Table &Porost,
                                      const platform::data::Table &Etaz);
/// Whether another row of the damage table holds the species and kind of
/// damage of the row being posted (one row each); when so, the user is told
/// that the last row is dropped.
[[nodiscard]] bool OpakovanyDruhPoskozeni(const platform::data::Table &Poskozeni);
/// After a species row is posted (the proposal views showing its storey):
/// a felling view with rows, but fewer than the storey has species, starts
/// the felling row of the species (the view's own rules fill and store it)
/// unless `MaRadek` (tending or not) finds the row the species line already
/// has; the view then stays where it stood. Then the counters are posted.
void ZalozTezbyDreviny(const platform::data::Table &Drevina, platform::data::Table &Vychovne,
                       platform::data::Table &Obnovni, platform::data::Table &TabulkaID,
                       const std::function<bool(bool Vychovna)> &MaRadek = {});

/// One rule of a module `M`: a hook of the cursor of a component.
template <class M, class K> struct TUdalostModulu
{
    K Komponenta;
    platform::data::Table::Event Udalost;
    void (*Obsluha)(M &, platform::data::Table &);
    /// Of the species and felling cursors: detached during a full save.
    bool DrevinyANavrhy = false;
};

/// Binds the rules to the module's open cursors, or detaches them (all, or
/// only those of the species and felling cursors).
template <class M, class K>
void NavazUdalosti(M &Ovr, std::span<const TUdalostModulu<M, K>> Udalosti, bool Pripojit, bool JenDrevinyANavrhy)
{
    for (const TUdalostModulu<M, K> &udalost : Udalosti) {
        if (JenDrevinyANavrhy && !udalost.DrevinyANavrhy)
            continue;
        platform::data::Table *tabulka = Ovr.Tabulka(udalost.Komponenta);
        if (!tabulka)
            continue;
        platform::data::Table::Hook hak;
        if (Pripojit)
            hak = [&Ovr, obsluha = udalost.Obsluha](platform::data::Table &t) { obsluha(Ovr, t); };
        (void)tabulka->setHook(udalost.Udalost, std::move(hak));
    }
}
