#pragma once

#include "programs/Rendal13/dokumenty/DokumentyWord.h"
#include "programs/Rendal13/dokumenty/TabulkyXlsx.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/vypocet/Vypocet.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class TLesniCelek;
struct TPolozkaMenu;

// What the main window of the output-tables program does, without the
// window: the start-up of its first showing, the flags its controls and
// options set, the menu's commands and the end of the run. The window shows
// it; tests call it directly.

/// The options of "Volitelná nastavení" as the dialog's check boxes hold them.
struct TVolitelnaNastaveni
{
    bool Odkorneno = true;
    bool DoSesitu = true;
    bool DoRTF = true;
    bool OddeleneSouse = true;
    /// "U subkategorie 32e počítat induktivní etát": kept as the box is
    /// left, OK or not, since the computation reads the box itself.
    bool Etat32eInduktivni = false;
};

class TRendalMn
{
public:
    using TPrikaz = std::function<void()>;
    /// The options dialog: shows the boxes, lets the user change them and
    /// answers whether it was closed with OK.
    using TDialogNastaveni = std::function<bool(TVolitelnaNastaveni &)>;

    TRendalMn();
    ~TRendalMn();
    TRendalMn(const TRendalMn &) = delete;
    TRendalMn &operator=(const TRendalMn &) = delete;

    /// The start-up of the first showing: the unit of the data folder that
    /// vqv.ini names, its code, name and validity, then the configuration.
    /// False after its message when no unit could be opened ("Nebyla
    /// vybrána žádná databáze." when the choice was cancelled) or the
    /// configuration failed; the program then ends.
    [[nodiscard]] bool NactiCelek(const QString &verzeSouboru);
    [[nodiscard]] bool JeNacten() const { return mCelek != nullptr; }
    [[nodiscard]] TLesniCelek &Celek() const { return *mCelek; }
    [[nodiscard]] RendalContext &Kontext() { return mKontext; }
    [[nodiscard]] const RendalContext &Kontext() const { return mKontext; }
    /// The Word documents: their writers, their run and its choice.
    [[nodiscard]] TDokumentyWord &DokumentyWord() { return mDokumentyWord; }

    /// "Osnova": a new state is written into the unit header.
    void SetOsnova(bool osnova);
    /// "Volitelná nastavení": OK copies the first four boxes into the flags;
    /// they always show the flags afterwards, so Cancel undoes their changes.
    void VolitelnaNastaveni(const TDialogNastaveni &dialog);
    /// What the dialog's boxes show: the flags.
    [[nodiscard]] TVolitelnaNastaveni BoxyNastaveni() const;

    /// "Výpočet pro všechny sestavy": every open view of the work tables and
    /// every report preview is closed, then the attached computation runs.
    void VypocetProVsechnySestavy();

    /// Attaches the command of a menu entry; the entry is enabled from now on.
    void NastavPrikaz(const QString &jmeno, TPrikaz prikaz);
    /// Whether the entry does something (a command attached, a check mark,
    /// an empty entry); submenus do nothing themselves, and no command runs
    /// while the computation or the Word documents do.
    [[nodiscard]] bool JePovolena(const TPolozkaMenu &polozka) const;
    /// Runs the entry's command; nothing for an entry without one.
    void Spust(const TPolozkaMenu &polozka);

    /// The end of the run: the work files go when "Zrušit pracovní soubory"
    /// is checked.
    void Ukonci();

private:
    void PripojPrikazy();
    /// ETAT, ETAT_TO and ETAT_TV of the loaded unit's header (zeros without one).
    [[nodiscard]] std::array<double, 3> EtatLHC() const;

    RendalContext mKontext;
    std::unique_ptr<TLesniCelek> mCelek;
    TVypocet mVypocet{mKontext};
    TTabulkyXlsx mTabulkyXlsx;
    TDokumentyWord mDokumentyWord{mKontext};
    QHash<QString, TPrikaz> mPrikazy;
    bool mUkonceno = false;
};
