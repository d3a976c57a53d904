#pragma once

#include "forest/database/lhp/UDtbVyb.h"
#include "forest/database/stare/UDtb_Les.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class TMrizkaTabulky;

namespace platform::data {
class RemoteDatabase;
}

/// The window "Výběry" of one unit of the LHP database (TFDtbVyb): the
/// selections in a grid, the copy, move and delete commands, the
/// destination unit, the compartment assignment and the log. Closing it ends
/// the transaction. A check window ("Kontrola") shows the destination over
/// this window's connection, without the commands that change anything.
class TFDtbVyb : public QWidget, private TRozhraniDtbVyb
{
public:
    /// `Vytvor` makes the window's logic with the window as its dialogs.
    using TVytvorLogiku =
        std::function<std::unique_ptr<TDtbVyb>(TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh)>;
    explicit TFDtbVyb(const TVytvorLogiku &Vytvor, QWidget *parent = nullptr);
    ~TFDtbVyb() override;

    [[nodiscard]] TDtbVyb &Logika() { return *mLogika; }
    /// The check window, while one is open.
    [[nodiscard]] TFDtbVyb *KontrolniOkno() const { return mKontrola.get(); }
    /// The dialog "Zadej LHC" (TFVybLHCID unless replaced).
    void NastavZadaniLHC(TZadejLHC Zadej) { mZadejLHC = std::move(Zadej); }

    /// Shows the grid, labels and buttons as the logic now stands.
    void Obnov();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::optional<TKlicLHC_IDC> ZadejLHC(const TKlicLHC_IDC &Predvyplneno) override;
    QString VyberODD_ID(const QString &Odd, const QStringList &Identity) override;
    bool PotvrditTransakci(int Chybnych) override;
    void Loguj(const QString &Radek) override;
    void VymazLog() override;
    void ZavriKontrolniOkno() override;

    /// Runs a command; tells its error, then shows the new state.
    void Proved(const std::function<void()> &Prikaz);
    void OtevriKontrolu();

    std::unique_ptr<platform::ui::Progress> mPrubeh;
    std::unique_ptr<TDtbVyb> mLogika;
    TZadejLHC mZadejLHC;
    std::unique_ptr<TFDtbVyb> mKontrola;
    QLineEdit *mInfoEdit;
    QTableView *mVyber;
    QPlainTextEdit *mLog;
    QLabel *mMazano;
    std::unique_ptr<TMrizkaTabulky> mMrizka;
    bool mZobrazeno = false;
};

/// "LHC výběry": opens the window of the unit over the connection of the
/// opener (its database and login, under the unit's own connection name);
/// nothing, after the message, when that connection cannot be made. The
/// window is not modal and deletes itself when closed.
TFDtbVyb *OtevriVyberyLHC(const platform::data::RemoteDatabase &Volajici, const TJednotkaLHP &Jednotka,
                          QWidget *parent);
