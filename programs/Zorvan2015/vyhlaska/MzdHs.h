#pragma once

#include <QString>

#include <memory>

class TOvr98;

namespace platform::data {
class Table;
}

/// What the dialog of soil-improving species by management set and forest
/// type does, without a window: the upper table MEL_DREV.DB edited (its
/// forest types normalised as rows are stored), the lower table
/// MelDRVyhl.DB shown, made from the decree's built-in rows or deleted, and
/// the line saying which of the three sources the MZD is taken from.
class TMzdHs
{
public:
    /// Opens both tables of the module's management-set folder. `Zamceno`
    /// (the code lists are locked) refuses edits, copies and changes of the
    /// lower table. A table that cannot be opened is told.
    TMzdHs(TOvr98 &Modul, bool Zamceno);
    ~TMzdHs();
    TMzdHs(const TMzdHs &) = delete;
    TMzdHs &operator=(const TMzdHs &) = delete;

    /// The upper table, or nullptr when it cannot be opened.
    [[nodiscard]] platform::data::Table *Horni() const { return mHorni; }
    /// The lower table while it exists and opens, else nullptr.
    [[nodiscard]] platform::data::Table *Dolni() const { return mDolni.get(); }
    [[nodiscard]] bool Zamceno() const { return mZamceno; }
    /// Which source is in force, as found when the dialog opened.
    [[nodiscard]] const QString &Stav() const { return mStav; }

    /// "Zkopiruj soubor": the rows of the management set of upper row
    /// `Radek` (from 0) copied under the set's number + 10000. Answers the
    /// rows copied.
    int ZkopirujSoubor(int Radek);
    /// "Vytvoř dolní tabulku": an existing lower table is replaced only when
    /// the user agrees, and only once the new one is complete. Answers
    /// whether the table was made.
    bool VytvorDolni();
    /// "Smaž dolní tabulku" after the question; a missing table does
    /// nothing. Answers whether it was deleted.
    bool SmazDolni();
    /// The dialog closes: pending rows of both tables stored (a failure is
    /// told, nothing more), the upper table's rule detached.
    void Zavri();

private:
    /// The MZD table of the running program read again from the folder.
    void NactiMzdBehu();
    [[nodiscard]] QString CestaDolni() const;

    TOvr98 &mModul;
    bool mZamceno;
    platform::data::Table *mHorni = nullptr;
    std::unique_ptr<platform::data::Table> mDolni;
    QString mStav;
};
