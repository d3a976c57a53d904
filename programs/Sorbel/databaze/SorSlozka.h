#pragma once

#include "programs/Sorbel/databaze/SorData.h"

#include <QString>

#include <memory>

namespace platform::data {
class Database;
}

namespace sorbel {

// The data folder of the relascope program: the one Sorbel.ini names
// ([DataBase] Path) when the file exists and the folder holds complete
// tables, else one the user picks by a table file in it; an empty folder
// gets the tables, an incomplete one is made anew after a question, and
// the tables are brought up to date.

inline const QString NastaveniSorbelu = QStringLiteral("Sorbel.ini");

class TSorSlozka
{
public:
    /// `souborNastaveni`: Sorbel.ini; `adresarProgramu`: the folder of the
    /// coefficient tables and where the choice starts without a setting.
    TSorSlozka(QString souborNastaveni, QString adresarProgramu);
    ~TSorSlozka();
    TSorSlozka(const TSorSlozka &) = delete;
    TSorSlozka &operator=(const TSorSlozka &) = delete;

    /// The choice at program start. False, after "Nebyla vybrána žádná
    /// databáze, program končí !", when no folder results.
    bool Start();
    /// "Změna adresáře s daty": true when another folder was taken.
    bool ZmenaAdresare();
    /// Writes [Data] Vkladani at the end of the run.
    void UlozVkladani(bool stanoviska) const;

    [[nodiscard]] const QString &AdresarProgramu() const { return mAdresarProgramu; }
    [[nodiscard]] const QString &AdresarDat() const { return mAdresarDat; }
    /// "Stanoviska": new stands open in the point notebook.
    [[nodiscard]] bool Stanoviska() const { return mStanoviska; }
    [[nodiscard]] const TVychoziLHC &VychoziLHC() const { return mVychoziLHC; }
    void NastavVychoziLHC(const TVychoziLHC &lhc) { mVychoziLHC = lhc; }
    /// The stand tables (DBSorData); only after a choice.
    [[nodiscard]] platform::data::Database &Data() const;
    /// The coefficient tables of the program folder (DBSorbel).
    [[nodiscard]] platform::data::Database &Program() const { return *mProgram; }

private:
    /// Asks for a folder until a complete or accepted one; its state.
    [[nodiscard]] bool VyberSlozku(QString &slozka, bool &prazdna) const;
    void PouzijSlozku(const QString &slozka, bool prazdna);

    QString mSouborNastaveni;
    QString mAdresarProgramu;
    QString mAdresarDat;
    /// The folder as Sorbel.ini names it, and the folder that names.
    QString mCestaNastaveni;
    QString mSlozkaNastaveni;
    bool mStanoviska = true;
    TVychoziLHC mVychoziLHC;
    std::unique_ptr<platform::data::Database> mProgram;
    std::unique_ptr<platform::data::Database> mData;
};

} // namespace sorbel
