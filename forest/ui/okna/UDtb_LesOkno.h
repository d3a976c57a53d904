#pragma once

#include "forest/database/stare/UDtb_Les.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class TMrizkaTabulky;

/// The window "Seznam LHC": the units of the IDC database in a grid, the
/// whole-unit commands and the progress line. Showing it logs in and opens
/// the list. While a command runs the commands are disabled, so that none
/// starts inside another.
class TFU_DTB_LESOkno : public QDialog
{
public:
    /// The form must outlive the window.
    explicit TFU_DTB_LESOkno(TDtbLesIDC &Form, QWidget *parent = nullptr);
    ~TFU_DTB_LESOkno() override;

    /// The dialog "Zadej LHC" of the copy and the renumbering (TFVybLHCID unless replaced).
    void NastavZadaniLHC(TZadejLHC Zadej) { mZadejLHC = std::move(Zadej); }
    /// Opens the selection window of a unit for "LHC výběry" (the window
    /// "Výběry" unless replaced); without one the button is disabled.
    using TOtevriVybery = std::function<void(const TKlicLHC_IDC &Klic, const QString &Nazev)>;
    void NastavVybery(TOtevriVybery Otevri);

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Runs a command with the commands disabled; tells its error.
    void Proved(const std::function<void()> &Prikaz);
    /// Shows the list as the form now holds it, on its current unit.
    void ObnovSeznam();
    void ZobrazJenLHC();
    void VybCarka();
    void Vybery();

    TDtbLesIDC &mForm;
    TZadejLHC mZadejLHC;
    TOtevriVybery mOtevriVybery;
    QTableView *mSeznam;
    QPlainTextEdit *mRadkyCarky;
    QWidget *mPanelCarky;
    QLineEdit *mEdit1;
    QWidget *mPrikazy;
    QPushButton *mVybery = nullptr;
    std::unique_ptr<platform::ui::Progress> mPrubeh;
    std::unique_ptr<TMrizkaTabulky> mMrizka;
    bool mBezi = false;
};

/// The window as the unit's VyberLHC shows it (TUkazSeznamLHC): modal, until
/// the user closes it.
void UkazSeznamLHC(TDtbLesIDC &Form);
