#pragma once

#include "forest/database/stare/FU_DTB_LES.h"

#include <QVariantList>

#include <memory>

class TLHC;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;

namespace platform::data {
class RemoteDatabase;
class RemoteSelect;
class Table;
} // namespace platform::data

namespace platform::ui {
class Progress;
}

/// The IDC database read back into element trees: the unit row and the
/// compartments built from the rows of POROST. The selections of the child
/// rows are prepared once and bound with the designations of the element
/// being read; the elements of the lists that the writer numbers (categories,
/// species, afforestation, non-forest and other land) come in that order.
class TCteniIDC
{
public:
    /// Prepares the selections on the connected database; throws DataError
    /// when a table or column is missing.
    explicit TCteniIDC(platform::data::RemoteDatabase &Databaze);
    ~TCteniIDC();
    TCteniIDC(const TCteniIDC &) = delete;
    TCteniIDC &operator=(const TCteniIDC &) = delete;

    /// NactiLHC_IDC: the unit from its LHC row; a unit without one keeps its values.
    void NactiLHC_IDC(TLHC &LHC, const TKlicLHC_IDC &Klic);
    /// NactiOddeleni_IDC: a new compartment from the stand rows from the
    /// current one on, up to the first row of another compartment (ODD and
    /// ODD_ID), which stays current. The rows of a compartment must come
    /// together. Progress texts go to `Prubeh`.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_IDC(platform::data::Table &Porosty,
                                                              platform::ui::Progress *Prubeh);

private:
    struct Vybery;

    void NactiPorost(TPorost &Porost, const platform::data::Table &Radek, const QVariantList &Klic);
    void NactiPorostniSkupinu(TPorostniSkupina &Skupina, const QVariantList &Klic);
    void NactiEtaz(TEtaz &Etaz, const QVariantList &Klic);
    void NactiDrevinu(TDrevina &Drevina, const QVariantList &Klic);

    std::unique_ptr<Vybery> mVybery;
    platform::ui::Progress *mPrubeh = nullptr;
};
