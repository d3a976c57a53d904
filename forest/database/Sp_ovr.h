#pragma once

#include <QString>

class TLHC;
class tciselnik;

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
};
