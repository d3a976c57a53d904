#pragma once

#include "forest/database/lhp/KopieLHC.h"
#include "forest/database/stare/FU_DTB_LES.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform::data {
class RemoteDatabase;
class Table;
} // namespace platform::data

namespace platform::ui {
class Progress;
}

/// A unit of the LHP database as the maintenance window shows it.
struct TJednotkaLHP
{
    qint32 LHC_KOD = 0;
    qint32 LHC_KOD_ID = 0;
    QString LHC_NAZ;
};

/// What the current selection lists (DruhVyberu).
enum class TDruhVyberu { Zadny = 0, ODD = 1, POR = 2, PSK = 3, BZL = 4, JP = 5 };

/// What the maintenance logic asks of its window: the dialogs, the log and
/// the check window.
class TRozhraniDtbVyb
{
public:
    virtual ~TRozhraniDtbVyb() = default;
    /// "Zadej LHC" pre-filled with a unit: the pair entered, nothing on "Storno".
    virtual std::optional<TKlicLHC_IDC> ZadejLHC(const TKlicLHC_IDC &Predvyplneno) = 0;
    /// "Výběr ODD_ID": the identities the destination has for the
    /// compartment `Odd`; the text the user leaves in the edit.
    virtual QString VyberODD_ID(const QString &Odd, const QStringList &Identity) = 0;
    /// "Ukončení transakce": true for "ANO - provést definitivně změny".
    /// `Chybnych` rows of this transaction's copies were refused; then "NE"
    /// is the default.
    virtual bool PotvrditTransakci(int Chybnych) = 0;
    virtual void Loguj(const QString &Radek) = 0;
    virtual void VymazLog() = 0;
    /// Closes the check window of this window, when one is open.
    virtual void ZavriKontrolniOkno() = 0;
};

/// The maintenance of one unit's stands in the LHP database (the logic of
/// the window "Výběry"): the selections, the copy, move and delete of the
/// selected element into or from another unit, all in one transaction the
/// user confirms or undoes at its end. A check window's logic shares its
/// opener's connection and transaction and changes nothing.
class TDtbVyb
{
public:
    /// The window of `Jednotka` over its own connection.
    TDtbVyb(TJednotkaLHP Jednotka, std::shared_ptr<platform::data::RemoteDatabase> Spojeni,
            TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh = nullptr);
    ~TDtbVyb();
    TDtbVyb(const TDtbVyb &) = delete;
    TDtbVyb &operator=(const TDtbVyb &) = delete;

    /// The check window of the destination: its logic over this window's
    /// connection, its compartment selection open. Nil without a destination.
    [[nodiscard]] std::unique_ptr<TDtbVyb> KontrolniOkno(TRozhraniDtbVyb &Rozhrani,
                                                          platform::ui::Progress *Prubeh = nullptr) const;

    [[nodiscard]] const TJednotkaLHP &Jednotka() const { return mJednotka; }
    [[nodiscard]] bool JeKontrolni() const { return mKontrolni; }
    [[nodiscard]] const std::optional<TJednotkaLHP> &CilovaJednotka() const { return mCil; }
    [[nodiscard]] const QString &LOdd() const { return mLOdd; }
    [[nodiscard]] const QString &LODD_ID() const { return mLODD_ID; }
    [[nodiscard]] bool Mazano() const { return mMazano; }

    /// FormShow: connects, starts the transaction and selects the compartments.
    void Zobrazeno();
    /// FormClose: ends the transaction and disconnects.
    void Zavreno();

    /// A button "Výběr …": the selection of that kind.
    void Vyber(TDruhVyberu Druh);
    /// The current selection, standing on the selected row; nil when none.
    [[nodiscard]] platform::data::Table *Vyber() const { return mVyber.get(); }
    [[nodiscard]] TDruhVyberu DruhVyberu() const;
    /// ObnovVyber: reopens the selection on the same row (or the first).
    void ObnovVyber();

    /// "Kopíruj do jiného LHC"; true when the element was copied.
    bool Kopiruj();
    /// "Přesuň do jiného LHC": the copy, then the delete, which runs only when
    /// every row was copied.
    void Presun();
    /// "Smaž" (the whole element) or "Smaž por.půdu" (`JenPorostniPuda`:
    /// the stand groups and below, then empty stands after a question).
    void Smaz(bool JenPorostniPuda);
    /// "Ukonči transakci".
    void UkonciTransakci();
    /// VyberCiloveLHC: true when a destination unit was accepted.
    bool VyberCiloveLHC();

private:
    TDtbVyb(TJednotkaLHP Jednotka, std::shared_ptr<platform::data::RemoteDatabase> Spojeni,
            TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh, bool Kontrolni);

    [[nodiscard]] QString Hodnota(const QString &Sloupec) const;
    [[nodiscard]] platform::data::ColumnValues PodminkaVyberu(TDruhVyberu Druh, const TJednotkaLHP &Jednotka,
                                                              const QVariant &OddId) const;
    [[nodiscard]] platform::data::ColumnValues PodminkaZdroje(TDruhVyberu Druh) const;
    [[nodiscard]] QString CiloveODD_ID() const;
    [[nodiscard]] bool ExistujeVCili(TDruhVyberu Druh) const;
    void PriradODD_ID();
    void KopirujTabulky(TKopieLHC &Kopie, const QStringList &Tabulky, TDruhVyberu Druh);
    /// The copy by kind; true when the element was copied.
    bool KopirujVyber(TKopieLHC &Kopie);
    void SmazTabulky(const QStringList &Tabulky, TDruhVyberu Druh);
    /// The question whether to delete a stand left without groups and plots.
    void DotazNaPrazdnyPorost(const QString &Odd, const QVariant &OddId, const QString &Dil, const QString &Por);
    void Ukaz(const QString &Text) const;
    void ZacniTransakci();
    void VymazCil();

    TJednotkaLHP mJednotka;
    std::shared_ptr<platform::data::RemoteDatabase> mSpojeni;
    TRozhraniDtbVyb &mRozhrani;
    platform::ui::Progress *mPrubeh;
    bool mKontrolni;
    std::optional<TJednotkaLHP> mCil;
    QString mLOdd;
    QString mLODD_ID;
    bool mMazano = false;
    /// Rows of this transaction's copies the target refused.
    int mChybnych = 0;
    TDruhVyberu mDruh = TDruhVyberu::Zadny;
    std::unique_ptr<platform::data::Table> mVyber;
};
