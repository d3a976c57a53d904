#pragma once

#include "programs/Rendal13/dokumenty/DokumentyWord.h"

#include <QDialog>

class QCheckBox;
class QListWidget;

/// "Nastavení výstupů do dokumentu MS Word": whether the tables are joined
/// into one document and which outputs are written; an output without a
/// writer is shown disabled. "Uložit nastavení" keeps the choice in
/// Rendal.ini, "&Návrat" closes.
class TFWordOle : public QDialog
{
public:
    TFWordOle(const TDokumentyWord &dokumenty, QString rendalIni, QWidget *parent = nullptr);

    /// The choice as the dialog shows it.
    [[nodiscard]] TNastaveniWordu Nastaveni() const;
    /// "&Všechno", "Nic" and "&Tabulky" (the items whose caption begins
    /// with "Tabulka").
    void VyberVse(bool vse);
    void VyberTabulky();
    /// "Uložit nastavení".
    void UlozNastaveni();

private:
    QString mRendalIni;
    TNastaveniWordu mNastaveni;
    QCheckBox *mCheckBox1;
    QListWidget *mCheckListBox1;
};
