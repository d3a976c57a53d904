#pragma once

#include "programs/Volmark/prumerka/Uprumerk.h"

#include <QDialog>

class QTableWidget;

// The species mapping of a caliper import, "Data z registrační průměrky
// HAGLOV " (or "... VADUZ"): the caliper's species of a stand, each given
// one of the program's codes; the codes can be kept in VOLMARK.INI for later
// imports.

class TPrumerka : public QDialog
{
public:
    /// `vaduz`: the dialog of the VADUZ caliper, which refuses two species
    /// of one code.
    TPrumerka(QString souborNastaveni, bool vaduz, QWidget *parent = nullptr);

    /// The grid filled with the species of the tagged lines, preassigned.
    void NaplnSeznamDrevin(const QStringList &znacky, bool jedenPorost);
    /// The grid filled with the species, preassigned.
    void NaplnDreviny(const QStringList &dreviny);
    /// The rows as the user assigned them.
    [[nodiscard]] std::vector<TPrirazeniDreviny> Radky() const;
    /// OK: an empty list closes without converting, an unassigned species
    /// keeps the dialog open, two species of one code close it only when
    /// the user agrees to sum them (never for VADUZ).
    void Potvrd();
    /// Remembers the dialog's place (at the end of the run).
    void UlozPolohu() const;

    [[nodiscard]] QTableWidget *Mrizka() const { return mMrizka; }
    /// Whether OK closed the dialog to convert.
    [[nodiscard]] bool Prevest() const { return mPrevest; }

private:
    QString mSouborNastaveni;
    bool mVaduz;
    QTableWidget *mMrizka;
    bool mPrevest = false;
};
