#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class TZapisnik;

// The stand description "Popis porostu (skupiny, etáže)": the designation,
// age, area, unit name, date, designation text and comment of the notebook.

class TFPopisPor : public QDialog
{
public:
    explicit TFPopisPor(TZapisnik &zapisnik, QWidget *parent = nullptr);

    /// The fields from the notebook (on every showing).
    void Zobraz();
    /// OK: the fields into the notebook; an area that is no number is told
    /// and keeps the window open.
    void Potvrd();

    /// "LHC", "Odd", "Dílec", "Porost", "Porostní skupina", "Etáž", "Věk",
    /// "Plocha", "Název", "Datum", "Označení".
    std::array<QLineEdit *, 11> Pole;
    QPlainTextEdit *Komentar;

private:
    TZapisnik &mZapisnik;
};
