#pragma once

#include "programs/Sorbel/core/SorKoef.h"

#include <QMainWindow>

#include <memory>

namespace sorbel {

class TFSorZap;
class TFSorZCel;
class TFVybPor;
class TSorSlozka;

// The main window of the relascope program `TFSorMenu`: its start on the
// data folder of Sorbel.ini with the coefficients of the program folder,
// the stand list and the notebook, the change of the data folder, the
// workbook export and the program information; closing it ends the run.

class TFSorMenu : public QMainWindow
{
public:
    /// `souborNastaveni`: Sorbel.ini; `adresarProgramu`: the folder of the
    /// coefficient tables.
    TFSorMenu(const QString &souborNastaveni, const QString &adresarProgramu);
    ~TFSorMenu() override;

    /// The start of the first showing: false when no data folder resulted.
    bool FormShow();

    void SeznamPorostu();
    void ZmenaAdresare();
    void UlozeniDoExcelu();
    void OProgramu();

    [[nodiscard]] TSorSlozka &Slozka() const { return *mSlozka; }
    [[nodiscard]] TFVybPor &Seznam() const { return *mSeznam; }
    [[nodiscard]] TFSorZap &Zapisnik() const { return *mZapisnik; }
    [[nodiscard]] TFSorZCel &Celkovy() const { return *mCelkovy; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void OtevriZapisnik(int klic);

    std::unique_ptr<TSorSlozka> mSlozka;
    TFSorKoef mKoeficienty;
    std::unique_ptr<TFVybPor> mSeznam;
    std::unique_ptr<TFSorZap> mZapisnik;
    std::unique_ptr<TFSorZCel> mCelkovy;
};

} // namespace sorbel
