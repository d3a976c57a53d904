#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>

class TLHC;
class TOddeleni;

namespace platform::data {
class RemoteDatabase;
class Table;
} // namespace platform::data

namespace platform::ui {
class Progress;
}

/// The unit and its owner's keys as the IDC database names them.
struct TKlicLHC_IDC
{
    qint32 LHC_KOD = 0;
    qint32 LHC_KOD_ID = 0;

    friend bool operator==(const TKlicLHC_IDC &, const TKlicLHC_IDC &) = default;
};

/// The IDC Oracle database ("Seznam LHC") as the forest management unit
/// reads it: the unit list, the login, the header and the compartments
/// built from rows of POROST. The selections themselves are the unit's,
/// with every value bound. The form comes with the legacy-data subsystem.
class TFU_DTB_LES
{
public:
    virtual ~TFU_DTB_LES() = default;

    /// Shows the list of units modally; the unit picked, nothing when the
    /// user picked none.
    [[nodiscard]] virtual std::optional<TKlicLHC_IDC> VyberLHC() = 0;
    /// Logs in and opens the unit query (OtevriLHC); the database
    /// LHP_DATABASE when connected, nil when the login failed.
    [[nodiscard]] virtual platform::data::RemoteDatabase *OtevriLHC() = 0;
    /// The database while connected, else nil.
    [[nodiscard]] virtual platform::data::RemoteDatabase *Databaze() = 0;
    /// Fills the unit header (NactiLHC_IDC).
    virtual void NactiLHC_IDC(TLHC &LHC, const TKlicLHC_IDC &Klic) = 0;
    /// Builds the compartment of the rows of POROST from the current row on
    /// (NactiOddeleni_IDC).
    [[nodiscard]] virtual std::unique_ptr<TOddeleni> NactiOddeleni_IDC(platform::data::Table &Porosty,
                                                                      platform::ui::Progress *Prubeh) = 0;
};
