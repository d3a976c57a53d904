#pragma once

#include <QDialog>

#include <memory>

class QTableView;
class QWidget;
class TOvr98;
enum class TKomponentaOvr98;

namespace platform::data {
class TableModel;
}

/// A table of the stand database module shown for editing: a grid
/// (DBGrid1) over its rows filling the upper panel, an empty bottom panel.
/// Edits go through the table's cursor, so its checks apply; a table opened
/// read-only refuses them. The windows "PLT dle LT" (TFPLT_LT) and
/// "Smluvně chráněná území" (TFSmlChrUz) of the "Číselníky DEZ" menu.
class TFTabulkaModulu : public QDialog
{
public:
    TFTabulkaModulu(const QString &jmeno, const QString &titulek, TOvr98 &modul, TKomponentaOvr98 tabulka,
                    QWidget *parent = nullptr);
    ~TFTabulkaModulu() override;

    [[nodiscard]] QTableView *DBGrid1() const { return mGrid; }
    [[nodiscard]] platform::data::TableModel &DataSource1() const { return *mModel; }

private:
    std::unique_ptr<platform::data::TableModel> mModel;
    QTableView *mGrid;
};

/// The substitute forest types by forest type (PLT_LT.DB of the code lists).
std::unique_ptr<TFTabulkaModulu> VytvorTFPLT_LT(TOvr98 &modul, QWidget *parent);
/// The contract-protected areas of the management set (CisSCHU.db).
std::unique_ptr<TFTabulkaModulu> VytvorTFSmlChrUz(TOvr98 &modul, QWidget *parent);
