#pragma once

#include "forest/database/stare/NacitaniZIR.h"
#include "platform/data/RemoteDatabase.h"

#include <QString>

#include <memory>

class TCiselnikyZIR;
class TCteniZIR;
class TZapisZIR;

namespace platform::text {
class IniFile;
}

/// Where the state-forest database is and how it is logged into.
struct TNastaveniZIR
{
    /// The connection; the user of its stored login ("LHP" unless set).
    platform::data::RemoteSettings Databaze;
    /// The password of the stored login.
    QString UlozeneHeslo;
    /// The password PripojZIR logs in with as user "ZIR".
    QString HesloZIR;
    /// The folder of the statement log ChybyORA.TXT.
    QString SlozkaChyb;
};

/// The section [ZIR_ORAC] of a settings file (readRemoteSettings) with the
/// passwords "Heslo" (default "vqz") and "HesloZIR" (default "VQZ").
[[nodiscard]] TNastaveniZIR NactiNastaveniZIR(const platform::text::IniFile &Ini, const QString &SlozkaChyb);

/// The state-forest data module (TFOraZIR of SpOraZIR): the database
/// ZIR_ORAC, the unit's identifier in its code lists (LhcIdZIR), the
/// look-ups the elements ask through the code-list container, the loader
/// of compartments and the export. Passwords are never shown or logged.
class TOraZIR final : public TNacitaniZIR
{
public:
    explicit TOraZIR(TNastaveniZIR Nastaveni);
    ~TOraZIR() override;

    /// ZIR_Database; its first opening logs in with the stored login.
    [[nodiscard]] platform::data::RemoteDatabase &Databaze() override { return *mDatabaze; }
    /// Also makes LHC_ID the unit's LhcIdZIR.
    void NactiLHCzZIR(TLHC &LHC, qint32 LHC_KOD, qint32 LHC_ID) override;
    /// Also makes the row's LHC_ID the unit's LhcIdZIR.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniZLCR(platform::data::Table &Oddeleni) override;
    [[nodiscard]] std::unique_ptr<TOddeleni> NajdiANactiOddeleniZIR(qint32 LHC_KOD, qint32 LHC_ID, qint32 ODD) override;
    [[nodiscard]] std::shared_ptr<TFOraZIR> Ciselniky() override;

    [[nodiscard]] const QString &LhcIdZIR() const;
    void SetLhcIdZIR(const QString &Hodnota);

    /// Connects as user "ZIR" with the state-forest password, asking
    /// nothing; true when connected. A refusal shows the database's error
    /// and "Databázi nelze připojit. Zkuste to znovu." once.
    bool PripojZIR();
    /// The unit's T_LHC row.
    void VlozLHC_ZIR(TLHC &LHC);
    /// One compartment with everything below it, in one transaction.
    void UlozOddeleni_ZIR(TOddeleni &Oddeleni);
    /// The export rows the database refused in this module's life, each in ChybyORA.TXT.
    [[nodiscard]] int PocetChyb() const;
    /// The path of ChybyORA.TXT.
    [[nodiscard]] QString SouborChyb() const;

private:
    TCteniZIR &Cteni();
    TZapisZIR &Zapis();

    TNastaveniZIR mNastaveni;
    std::unique_ptr<platform::data::RemoteDatabase> mDatabaze;
    std::shared_ptr<TCiselnikyZIR> mCiselniky;
    std::unique_ptr<TCteniZIR> mCteni;
    std::unique_ptr<TZapisZIR> mZapis;
};
