#pragma once

#include "programs/Sardek15/checks/MnozinaKontrol.h"

#include <QString>

#include <functional>
#include <memory>

class TLesniCelek;
class TTabulkaChyb;

// What the checks window does, without the window: the start-up on the unit
// of vqv.ini, the check boxes' states with the changed flag and the
// rule-set file, the run with its status line and the interrupt. The window
// shows it; tests call it directly.

/// The settings key of the last rule-set file, its section, and the file's
/// name in the settings folder when the key is missing.
inline const QString SekceNastaveniKontrol = QStringLiteral("DATABASE");
inline const QString KlicNastaveniKontrol = QStringLiteral("Soubor_Nastaveni_Kontrol");
inline const QString VychoziSouborKontrol = QStringLiteral("sardek.vbk");

class TSpKont
{
public:
    /// Reads the last rule-set file of vqv.ini and checks the boxes by it.
    TSpKont();
    ~TSpKont();
    TSpKont(const TSpKont &) = delete;
    TSpKont &operator=(const TSpKont &) = delete;

    /// Called after every change the window shows (status line, boxes,
    /// file name, whether a run is going).
    void SetObnov(std::function<void()> obnov) { mObnov = std::move(obnov); }

    // ---- start-up --------------------------------------------------------

    /// The first showing: the stand database module of the data folder that
    /// vqv.ini names, the unit with its header, and the caption "Sardek 20"
    /// with the two-digit major version, a blank and the data folder.
    /// Throws the module's errors (EUkonceniAplikace when the choice of the
    /// data folder was cancelled).
    void NactiCelek(const QString &verzeSouboru);
    [[nodiscard]] bool JeNacten() const { return mCelek != nullptr; }
    [[nodiscard]] const QString &Titulek() const { return mTitulek; }

    // ---- the boxes and the rule-set file -------------------------------------

    [[nodiscard]] bool JeZaskrtnuto(int cislo) const { return mZaskrtnute.Obsahuje(cislo); }
    /// The user checks or unchecks a box.
    void SetZaskrtnuto(int cislo, bool zaskrtnuto) { mZaskrtnute.Nastav(cislo, zaskrtnuto); }
    /// A box received the input focus: the set counts as changed.
    void VstupDoPolicka() { mZmenaNastaveni = true; }
    /// "Odpoj vše", "Připoj vše": every box of both windows; the changed
    /// flag stays as it was.
    void OdpojVse();
    void PripojVse();
    /// The numbers of the checked boxes.
    [[nodiscard]] TMnozinaKontrol SestavMnozinuKontrol() const;
    [[nodiscard]] bool ZmenaNastaveni() const { return mZmenaNastaveni; }
    /// The current rule-set file.
    [[nodiscard]] const QString &SouborKontrol() const { return mSouborKontrol; }
    /// The file name the window shows (EdAdrKont).
    [[nodiscard]] const QString &ZobrazenySoubor() const { return mZobrazenySoubor; }

    /// Checks the boxes by the file's set (every box for a missing, empty or
    /// unreadable file).
    void RozmistiKontroly(const QString &soubor);
    /// Writes the set of the boxes into `soubor`, its name into vqv.ini and
    /// the window, then "Uloženo do souboru …" and the set counts as saved.
    /// A failed write is shown and changes nothing; false then.
    bool UlozNastaveniKontrol(const QString &soubor);
    /// When the set was changed: "Bylo měněno nastavení kontrol." / "Mám jej
    /// uložit?", and "Ano" saves it into the current file. False only when
    /// that save failed.
    bool NabidniUlozeni();
    /// "Ulož nastavení kontrol": a file chosen (a folder saves "Sardek.VBK"
    /// in it) becomes the current file once saved.
    void UlozNastaveniVyberem();
    /// "Načti nastavení kontrol": a chosen file that exists becomes the
    /// current one, checks the boxes, is written into vqv.ini, and the set
    /// counts as changed; one that does not exist is told and nothing changes.
    void NactiNastaveniVyberem();
    /// Whether the window may close: the question first when the set was
    /// changed (a failed save keeps it open); never while a run goes on.
    bool MuzeZavrit();

    // ---- the run -------------------------------------------------------------

    /// "Kontrolovat": a new unit over the same module, the question on a
    /// changed set, and the run of every compartment with the boxes' set of
    /// each moment. Refused (a beep) while a run goes on. An error ends the
    /// run with its message, the status line at its last text. Whether it ran.
    bool Kontroluj();
    /// "Přerušení kontrol": the run stops before it loads the next
    /// compartment; nothing while no run goes on.
    void Prerus();
    [[nodiscard]] bool Bezi() const { return mBezi; }
    [[nodiscard]] bool Preruseni() const { return mPreruseni; }
    /// The status line (Edit1).
    [[nodiscard]] const QString &Stav() const { return mStav; }
    /// The unit's data folder, where the error table is; empty before the
    /// first showing.
    [[nodiscard]] QString SlozkaDat() const;
    /// The error table of the last run; nil before the first one.
    [[nodiscard]] TTabulkaChyb *TabulkaChyb() const { return mTabulka.get(); }

private:
    void Obnov() const;
    void NastavStav(const QString &text);
    void NastavZobrazenySoubor(const QString &soubor);
    void NastavVse(bool zaskrtnuto);

    class TPrubehStavu;
    std::unique_ptr<TPrubehStavu> mPrubeh;
    std::unique_ptr<TLesniCelek> mCelek;
    std::unique_ptr<TTabulkaChyb> mTabulka;
    std::function<void()> mObnov;
    TMnozinaKontrol mZaskrtnute;
    QString mSouborKontrol;
    QString mZobrazenySoubor;
    QString mTitulek;
    QString mStav;
    bool mZmenaNastaveni = false;
    bool mBezi = false;
    bool mPreruseni = false;
};
