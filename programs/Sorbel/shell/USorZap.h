#pragma once

#include "programs/Sorbel/core/SorZapisnik.h"
#include "programs/Sorbel/databaze/SorData.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QTableWidget;
namespace platform::data {
class Database;
}

namespace sorbel {

class TFSorKoef;

// "Sorbelický zápisník": the relascope notebook of one stand over
// TSorZapisnik, with the stand's header fields, the four grids, the point
// and species buttons, the computation and storing, the print of the stand
// and the comment. Every change of a cell is recomputed at once.

class TFSorZap : public QDialog
{
public:
    TFSorZap(platform::data::Database &db, const TFSorKoef &koeficienty, QWidget *parent = nullptr);

    /// The species of the chooser and their codes, from the program folder.
    void NastavSeznam(std::vector<TDrevinaSeznamu> seznam) { mSeznam = std::move(seznam); }
    /// Opens the stand of `klic` (`AktualniKlic`).
    void Otevri(int klic);
    /// "Tisk komentáře", mirrored with the stand list's box.
    [[nodiscard]] QCheckBox *TiskKomentare() const { return mTiskKomentare; }
    /// The species chooser: the abbreviation chosen for a preset one, empty
    /// when none was; by default the dialog "Dřevina".
    void NastavVyberDreviny(std::function<QString(const QString &)> vyber) { mVyberDreviny = std::move(vyber); }
    /// Called after a permitted close with the stand's key.
    void NaZavreni(std::function<void(int)> akce) { mNaZavreni = std::move(akce); }

    [[nodiscard]] TSorZapisnik &Zapisnik() { return mZapisnik; }
    [[nodiscard]] int Klic() const { return mKlic; }

    /// The buttons' commands, as their clicks run them.
    void NoveStanovisko();
    void ZrusStanovisko();
    void ZmenCisloStanoviska();
    void NovaDrevina();
    void ZrusDrevinu();
    void ZmenDrevinu();
    /// "Vypočítej a ulož data".
    void VypoctiAUloz();
    void TiskovaSestava();
    void Komentar();
    /// "Návrat": asks first when the notebook changed.
    void Navrat();

    /// The grids (tests type into them as the user does).
    [[nodiscard]] QTableWidget *MrizkaZaujatych() const { return mZaujate; }
    [[nodiscard]] QTableWidget *MrizkaVysek() const { return mVysky; }
    [[nodiscard]] QTableWidget *SouctyZaujatych() const { return mZaujateCel; }
    [[nodiscard]] QTableWidget *SouctyVysek() const { return mVyskyCel; }
    [[nodiscard]] QLineEdit *Pole(const QString &jmeno) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Zobraz();
    void ZmenaBunky(QTableWidget *mrizka, int radek, int sloupec);
    /// The header fields into the stand's row.
    void UlozHlavicku();
    [[nodiscard]] int VybranaDrevina() const;

    platform::data::Database &mDb;
    TSorZapisnik mZapisnik;
    std::vector<TDrevinaSeznamu> mSeznam;
    int mKlic = 0;
    TPorost mPorost;
    bool mPlni = false;
    QTableWidget *mZaujate;
    QTableWidget *mZaujateCel;
    QTableWidget *mVysky;
    QTableWidget *mVyskyCel;
    QLineEdit *mOprKoef;
    QCheckBox *mTiskKomentare;
    std::vector<std::pair<QString, QLineEdit *>> mPole;
    std::function<void(int)> mNaZavreni;
    std::function<QString(const QString &)> mVyberDreviny;
};

} // namespace sorbel
