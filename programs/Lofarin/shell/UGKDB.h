#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QTableView;
namespace platform::data {
class Database;
class Table;
class TableModel;
} // namespace platform::data

/// "Seznam uznaných porostů": the work table in a read-only grid with the
/// current row's unit, office and region beside it, and edits for the items
/// the plan data cannot give (tenant, old designation, phenotype class,
/// vegetation zone). A pending edit is posted when the row changes and when
/// the window closes.
class TFGKDB final : public QDialog
{
public:
    /// What "Tisková sestava" and "Uložit RTF" run.
    struct TPrikazy
    {
        std::function<void()> TiskovaSestava;
        std::function<void()> UlozitRTF;
    };

    TFGKDB(platform::data::Database &tabulky, TPrikazy prikazy, QWidget *rodic = nullptr);
    ~TFGKDB() override;

    void NastavPrikazy(TPrikazy prikazy) { mPrikazy = std::move(prikazy); }
    /// Opens the table on its first row; Otevri then shows the window modally.
    void Priprav();
    void Otevri();
    /// The edit of a field ("NAJEMCE", "Stary_Kod", "Fenotyp", "LVS").
    [[nodiscard]] QLineEdit *Editace(const QString &pole) const;
    [[nodiscard]] QTableView *Mrizka() const { return mMrizka; }
    /// Moves to the row (from 0), posting a pending edit first.
    void NaRadek(int radek);
    /// Writes a pending edit; a refused one is told and stays pending.
    bool Uloz();

protected:
    void done(int vysledek) override;

private:
    void Zobraz();
    void Zavri();

    platform::data::Database &mTabulky;
    TPrikazy mPrikazy;
    std::unique_ptr<platform::data::Table> mTabulka;
    std::unique_ptr<platform::data::TableModel> mModel;
    QTableView *mMrizka;
    QLabel *mInfo;
    QList<std::pair<QString, QLineEdit *>> mEditace;
    bool mZobrazuje = false;
};
