#pragma once

#include <QWidget>

#include <memory>

class QTableView;
class RendalContext;

namespace platform::data {
class Table;
}

// "LHP - Základní údaje podle kategorií lesa": the rows of TABULKA1.DB with
// a stand area, its areas as "0.00" and volumes as "0.", edited straight
// into the work table, and the navigator's moves.

class TFRendal1D : public QWidget
{
public:
    /// The table must exist.
    TFRendal1D(RendalContext &kontext, QWidget *parent = nullptr);
    ~TFRendal1D() override;

    [[nodiscard]] QTableView &Mrizka() const { return *mMrizka; }

private:
    std::unique_ptr<platform::data::Table> mTabulka;
    QTableView *mMrizka;
};

/// Databáze "1. Základní údaje podle kategorií lesa": after table 1's check
/// ("Dosud nebyl proveden výpočet !!!" and nullptr when it fails) the grid
/// "TFRendal1D", one while open, captioned with the unit name.
QWidget *OtevriDataTabulky1(RendalContext &kontext);
