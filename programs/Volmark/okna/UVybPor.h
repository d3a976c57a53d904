#pragma once

#include <QDialog>

namespace platform::data {
class Database;
}
class QCheckBox;
class QPushButton;
class QTableWidget;

// The stand list "Seznam porostů": the stored stands, filtered by whether
// they are computed, to load one into the notebook, add one to it, or delete
// one.

class TFVybPor : public QDialog
{
public:
    explicit TFVybPor(QWidget *parent = nullptr);

    /// Fills the list from `db` and stands on the stand of `klic` (the first
    /// without it); "Vyber porost" only while the notebook is stored.
    void Zobraz(platform::data::Database &db, int klic, bool ulozeno);
    /// The list again after a change of the two filter boxes.
    void Filtruj();
    /// "Zruš porost": deletes the current stand after the question.
    void ZrusPorost();
    /// "Vyber porost" (`pricist` false) or "Přičti porost": the current
    /// stand is chosen and the window closes.
    void VyberPorost(bool pricist);

    bool Vybrano = false;
    bool Pricist = false;
    int Klic = 0;

    QTableWidget *Seznam;
    QCheckBox *Vypoctene;
    QCheckBox *Nevypoctene;
    QPushButton *Zrus;
    QPushButton *Vyber;
    QPushButton *Pricti;

private:
    [[nodiscard]] int KlicRadku() const;

    platform::data::Database *mDb = nullptr;
    bool mUlozeno = true;
};
