#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TLesniCelek;
namespace platform::data {
class Database;
}

/// "Čtení dat" of the field notebook: opens the forest unit once for the
/// run, finds the work folder and writes the form lines of the chosen
/// compartments into a new Hunvald.DB there. The windows call it; tests
/// drive it directly.
class TFRDataZapisniku
{
public:
    TFRDataZapisniku();
    ~TFRDataZapisniku();
    TFRDataZapisniku(const TFRDataZapisniku &) = delete;
    TFRDataZapisniku &operator=(const TFRDataZapisniku &) = delete;

    /// Volumes over bark from now on; on the first call the user chooses
    /// the unit's source (the storey table's compatibility check skipped),
    /// which is then connected. No source chosen: the message "Nebyla
    /// vybrána žádná databáze." and EUkonceniAplikace.
    void OtevriLesniCelek();
    [[nodiscard]] bool JeCelekOtevren() const { return mOtevren; }
    /// The folder "Tabulky" of the data folder (PracovniSlozkaTabulek).
    void UrciPracovniAdresar();
    /// The work folder, with a separator at its end; empty before
    /// UrciPracovniAdresar.
    [[nodiscard]] const QString &PracovniAdresar() const { return mPracovniAdresar; }
    /// The database of the work folder; valid after UrciPracovniAdresar.
    [[nodiscard]] platform::data::Database &Tabulky() const { return *mTabulky; }
    [[nodiscard]] bool ExistujeTabulka() const;

    /// The compartments of the items, in their order (an item is read as a
    /// whole number, leading blanks allowed; one that is none counts as 1),
    /// written with at most `maxPoskozeni` damage entries per species into
    /// a new Hunvald.DB, which replaces the old one only once it is
    /// complete, with a progress step per item. A walk that fails or is
    /// cancelled ("Výpočet byl přerušen.") leaves the old table; a second
    /// walk while one runs is refused.
    void Vypocet(const QStringList &vybranaOddeleni, int maxPoskozeni);

    [[nodiscard]] TLesniCelek &Celek() const { return *mCelek; }

private:
    std::unique_ptr<TLesniCelek> mCelek;
    std::unique_ptr<platform::data::Database> mTabulky;
    QString mPracovniAdresar;
    bool mOtevren = false;
    bool mBezi = false;
};

/// The compartment number of a list item: leading blanks allowed, 1 for a
/// text that is no whole number.
[[nodiscard]] qint32 CisloPolozky(const QString &polozka);
