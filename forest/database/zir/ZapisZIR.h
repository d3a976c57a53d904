#pragma once

#include "forest/database/idc/ChybyORA.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>

class TLHC;
class TOddeleni;

namespace platform::data {
class RemoteDatabase;
class RemoteInsert;
} // namespace platform::data

/// The export of the element tree into the state-forest tables T_LHC,
/// T_ODD ... T_JP. Each table's insert is prepared once for the object's
/// life (a run) and run with the values bound. A row the database refuses
/// is logged in ChybyORA.TXT, counted and skipped: the compartment's other
/// rows are still committed.
class TZapisZIR
{
public:
    /// The database must outlive the object; `SlozkaChyb` holds the log.
    TZapisZIR(platform::data::RemoteDatabase &Databaze, const QString &SlozkaChyb);
    ~TZapisZIR();

    /// The unit's T_LHC row (VlozLHC_ZIR); no transaction of its own.
    void VlozLHC_ZIR(TLHC &LHC);
    /// One compartment with everything below it (UlozOddeleni_ZIR), in one
    /// transaction: committed at its end, rolled back when anything but a
    /// refused row breaks it off (the error goes on). LHC_ID is the
    /// LHC_KOD_ID of the unit that holds the compartment, else of the unit
    /// of the last VlozLHC_ZIR.
    void UlozOddeleni_ZIR(TOddeleni &Oddeleni);

    /// The rows refused since the object was made.
    [[nodiscard]] int PocetChyb() const { return mPocetChyb; }
    [[nodiscard]] const TChybyORA &Chyby() const { return mChyby; }

private:
    class TRadek;
    class TOddeleniZIR;
    /// Runs the table's insert (ProvedSQL_ZIR): a refusal is logged and counted.
    void ProvedSQL_ZIR(const QString &Tabulka, const TRadek &Radek);

    platform::data::RemoteDatabase &mDatabaze;
    TChybyORA mChyby;
    std::map<QString, std::unique_ptr<platform::data::RemoteInsert>> mVlozeni;
    int mPocetChyb = 0;
    qint32 mLHC_ID = 0;
};
