#pragma once

#include <QtGlobal>

#include <memory>

class TFOraZIR;
class TLHC;
class TOddeleni;

namespace platform::data {
class RemoteDatabase;
class Table;
} // namespace platform::data

/// The loader of the state-forest Oracle tables (T_LHC ... T_JP) as the
/// forest management unit uses it for its source kind 9: every selection
/// compares typed key values, bound as parameters.
class TNacitaniZIR
{
public:
    virtual ~TNacitaniZIR() = default;

    /// The database "ZIR_ORAC".
    [[nodiscard]] virtual platform::data::RemoteDatabase &Databaze() = 0;
    /// Fills the unit header from T_LHC (NactiLHCzZIR).
    virtual void NactiLHCzZIR(TLHC &LHC, qint32 LHC_KOD, qint32 LHC_ID) = 0;
    /// Builds the compartment of the current row of a T_ODD selection with
    /// everything below it (NactiOddeleniZLCR).
    [[nodiscard]] virtual std::unique_ptr<TOddeleni> NactiOddeleniZLCR(platform::data::Table &Oddeleni) = 0;
    /// The compartment of that number (NajdiANactiOddeleniZIR); nil when
    /// T_ODD has no row of it.
    [[nodiscard]] virtual std::unique_ptr<TOddeleni> NajdiANactiOddeleniZIR(qint32 LHC_KOD, qint32 LHC_ID,
                                                                           qint32 ODD) = 0;
    /// The state-forest code lists for the code-list container of a unit
    /// loaded from here, so that its elements show the database's names;
    /// they live as long as the loader.
    [[nodiscard]] virtual std::shared_ptr<TFOraZIR> Ciselniky() = 0;
};
