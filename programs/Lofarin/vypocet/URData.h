#pragma once

#include <QString>

#include <memory>

class TLesniCelek;
namespace platform::data {
class Database;
}

/// "Čtení dat": the computation of the stands proposed for recognition. It
/// opens the forest unit once for the run, finds the work folder and writes
/// the work table TGENKL.DB there from one walk of the unit. The windows
/// call it; tests drive it directly.
class TFRData
{
public:
    TFRData();
    ~TFRData();
    TFRData(const TFRData &) = delete;
    TFRData &operator=(const TFRData &) = delete;

    /// Volumes under bark from now on; on the first call the user chooses
    /// the unit's source, which is then connected. No source chosen: the
    /// message "Nebyla vybrána žádná databáze." and EUkonceniAplikace.
    void OtevriLesniCelek();
    /// The folder "Tabulky" under the data folder that key Data of section
    /// Database of vqv.ini names (the unit's own data folder when the key
    /// is empty), created when missing. The letter case of the path is kept
    /// and an existing "Tabulky" is found in any case.
    void UrciPracovniAdresar();
    /// The work folder, with a separator at its end; empty before
    /// UrciPracovniAdresar.
    [[nodiscard]] const QString &PracovniAdresar() const { return mPracovniAdresar; }
    /// The database of the work folder, through which every window reads
    /// and writes the work table; valid after UrciPracovniAdresar.
    [[nodiscard]] platform::data::Database &Tabulky() const { return *mTabulky; }
    [[nodiscard]] bool ExistujeTabulka() const;

    /// Walks the unit compartment by compartment with a progress report and
    /// writes a row per qualifying species line into a new TGENKL.DB, which
    /// replaces the old one only once it is complete: a walk or write that
    /// fails, or is cancelled from the progress report ("Výpočet byl
    /// přerušen."), leaves the old table and its corrections as they were.
    void Vypocet();

    [[nodiscard]] TLesniCelek &Celek() const { return *mCelek; }

private:
    std::unique_ptr<TLesniCelek> mCelek;
    std::unique_ptr<platform::data::Database> mTabulky;
    QString mPracovniAdresar;
};
