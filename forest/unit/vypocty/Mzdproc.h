#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"
#include "platform/data/FieldDef.h"

#include <QString>

#include <memory>

// The average share of improving and stabilising species (MZD) over the area
// planned for regeneration felling, per management set: once as the decree
// requires it for the set, once as the plan sets it for each storey. One row
// per management set in the order the sets first occur.

class TKSekvenFind;
class TLesniCelek;
namespace platform::data {
class Database;
class Table;
}
namespace platform::ui {
class Progress;
}

class TF_MZD
{
public:
    TF_MZD();
    ~TF_MZD();
    TF_MZD(const TF_MZD &) = delete;
    TF_MZD &operator=(const TF_MZD &) = delete;

    /// The columns of the result table, in their order.
    [[nodiscard]] static const platform::data::FieldDefs &PoleTb_MZD();

    /// The result table Tb_MZD; the caller points it at "vypocty/MZD_Proc.db"
    /// of the unit's data folder after making that folder.
    [[nodiscard]] const QString &Tb_MZD() const { return mTb_MZD; }
    void SetTb_MZD(const QString &cesta) { mTb_MZD = cesta; }
    /// The search over the result table by "HS", from the top, staying on
    /// the row found.
    [[nodiscard]] TKSekvenFind &KSekvenFind() { return *mKSekvenFind; }

    /// Makes the result table anew and fills it from every compartment of
    /// the source, showing "MZDproc  " and each compartment's number, then
    /// turns the sums into averages where a felled area above 0.001 ha
    /// allows and shows "MZDproc provedeno ". Throws the engine's errors.
    void VypoctiMZDProc(const TZdrojOddeleni &zdroj, platform::ui::Progress *prubeh = nullptr);
    /// The computation over every compartment of the unit's stand database
    /// (TLesniCelek::OddeleniZdroje) into "MZD_Proc.db" of the folder
    /// "vypocty" of its data folder, made when missing, with the unit's
    /// progress report. Any other source computes nothing and writes no
    /// table (the older database says why).
    void VypoctiMZDProc(TLesniCelek &celek);

private:
    QString mTb_MZD;
    std::unique_ptr<TKSekvenFind> mKSekvenFind;
};
