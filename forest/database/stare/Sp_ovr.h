#pragma once

#include <QString>

#include <memory>

class TLHC;
class TOddeleni;
class tciselnik;

namespace platform::ui {
class Progress;
}

/// The stand database module of the older generation ("97"), as the forest
/// management unit uses it. The module itself comes with the legacy tables;
/// until then a program may hand the unit one (TLesniCelek::NastavOvr97).
class TOvr
{
public:
    virtual ~TOvr() = default;

    /// The folder of the stand tables (database DB_QV).
    [[nodiscard]] virtual QString AdresarDat() const = 0;
    /// The folder of the management-set tables (database DB_DEZ).
    [[nodiscard]] virtual QString AdresarDEZ() const = 0;
    /// Fills the unit header from the current row of the module's LHC table.
    virtual void NactiLHC_db(TLHC &LHC) = 0;
    /// Points the holder's code-list tables at the module's tables.
    virtual void PriradTabulkyCiselniku(tciselnik &Ciselnik) = 0;
    /// Unbinds what PriradTabulkyCiselniku bound, before the module goes.
    virtual void UvolniTabulkyCiselniku(tciselnik &Ciselnik) = 0;

    // The compartment table ODDELENI.DB, walked row by row.

    /// Opens the compartment table and goes to its first row.
    virtual void PrvniOddeleni() = 0;
    virtual void DalsiOddeleni() = 0;
    /// Past the last row of the compartment table.
    [[nodiscard]] virtual bool KonecOddeleni() const = 0;
    [[nodiscard]] virtual int PocetOddeleni() const = 0;
    /// ODD of the current row of the compartment table.
    [[nodiscard]] virtual qint32 ODDAktualnihoOddeleni() const = 0;
    /// Builds the compartment of the current row (NactiOddeleni_db); the
    /// table stays on the row. Progress texts go to `Prubeh` when given.
    [[nodiscard]] virtual std::unique_ptr<TOddeleni> NactiOddeleni_db(platform::ui::Progress *Prubeh) = 0;
    /// Positions on the compartment of that number and builds it
    /// (NajdiANactiOddeleni_db); nil when the table lacks it.
    [[nodiscard]] virtual std::unique_ptr<TOddeleni> NajdiANactiOddeleni_db(qint32 Cislo) = 0;
};
