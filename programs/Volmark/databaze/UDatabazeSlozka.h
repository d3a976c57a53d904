#pragma once

#include "programs/Volmark/databaze/UDatabaze.h"

#include <QString>

#include <memory>

namespace platform::data {
class Database;
}

// The folder of the stand database: the one remembered in VOLMARK.INI
// ([DataBase] Path) when it holds a complete database, else one the user
// picks; an empty folder gets the five tables, one with only some of them
// is made anew after a question, and older tables are brought up to date.

class TFDatabaze
{
public:
    /// `souborNastaveni`: VOLMARK.INI; `slozkaProgramu`: where the choice
    /// starts without a remembered folder.
    TFDatabaze(QString souborNastaveni, QString slozkaProgramu);
    ~TFDatabaze();
    TFDatabaze(const TFDatabaze &) = delete;
    TFDatabaze &operator=(const TFDatabaze &) = delete;

    /// The choice at program start; the folder chosen is remembered in the
    /// settings. False, after "Nebyla vybrána žádná databáze, program
    /// končí !", when none was chosen.
    bool VyberData();
    /// Lets the user pick a folder until it holds a complete database (made
    /// when it was empty); true when one became the data folder.
    bool VyberSlozkuDat();
    /// Writes the data folder into the settings.
    void ZapisSlozku() const;

    [[nodiscard]] const QString &SlozkaDat() const { return mSlozka; }
    [[nodiscard]] const TStavSlozky &Stav() const { return mStav; }
    /// The database of the data folder; only after a choice.
    [[nodiscard]] platform::data::Database &Databaze() const;

private:
    /// Opens the database on `slozka`, makes the tables of an empty folder
    /// and upgrades a complete one.
    void PouzijSlozku(const QString &slozka);

    QString mSouborNastaveni;
    QString mSlozka;
    TStavSlozky mStav;
    std::unique_ptr<platform::data::Database> mDatabaze;
};
