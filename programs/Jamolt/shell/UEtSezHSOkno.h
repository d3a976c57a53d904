#pragma once

#include <QDialog>

#include <vector>

class QTableWidget;
struct TZaznamHS;

/// "Těžební procenta - seznam hospodářských souborů": a row per entry in
/// the 15 columns of the list; a double click or Enter on a row opens the
/// entry's detail window.
class TFEtSezHS final : public QDialog
{
public:
    explicit TFEtSezHS(QWidget *rodic = nullptr);

    /// Fills the grid from the entries; false (and the message "Dosud nebyl
    /// proveden výpočet") when there is none. The detail windows take the
    /// entries' descriptions in the report language.
    bool ZobrazSeznam(const std::vector<TZaznamHS> &seznam, bool nemecky);
    [[nodiscard]] QTableWidget *Mrizka() const { return mMrizka; }
    /// The detail window of the entry on that row, made on first use.
    QDialog *Detail(int radek);

private:
    QTableWidget *mMrizka;
    const std::vector<TZaznamHS> *mSeznam = nullptr;
    bool mNemecky = false;
    std::vector<QDialog *> mDetaily;
};
