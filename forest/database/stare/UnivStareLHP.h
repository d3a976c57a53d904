#pragma once

#include <QString>

#include <memory>

class TLHC;
class TOddeleni;

namespace platform::ui {
class Progress;
}

/// The reader of the old plan record files (1234.01V: one 160-character
/// record a line), as the forest management unit walks them. The records of
/// one compartment are consecutive; field D7 holds the compartment number.
/// The suite's reader is TUnivStareLHPSoubor (UnivStareLHPSoubor.h).
class TUnivStareLHP
{
public:
    virtual ~TUnivStareLHP() = default;

    /// The file the next Open reads (a full path).
    [[nodiscard]] virtual QString JmenoSouboru() const = 0;
    virtual void SetJmenoSouboru(const QString &Soubor) = 0;
    /// Opens the file; throws when it cannot be read.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    /// Past the last record of the file.
    [[nodiscard]] virtual bool Eof() const = 0;
    /// Field D7 of the current record: the compartment number as the file
    /// holds it.
    [[nodiscard]] virtual QString D7() const = 0;

    /// Fills the unit header from the current record (NactiLHC_LHP).
    virtual void NactiLHC_LHP(TLHC &LHC) = 0;
    /// Reads the compartment that starts at the current record and leaves
    /// the reader after it (NactiOddeleni_LHP).
    [[nodiscard]] virtual std::unique_ptr<TOddeleni> NactiOddeleni_LHP(platform::ui::Progress *Prubeh) = 0;
};
