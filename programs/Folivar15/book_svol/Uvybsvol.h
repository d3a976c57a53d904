#pragma once

#include "programs/Folivar15/book/RadekKnihy.h"
#include "programs/Folivar15/book/SeznamKnihy.h"
#include "programs/Folivar15/book_svol/UvybsvolSeznam.h"
#include "programs/Folivar15/book_svol/UvybsvolStrana.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// What the selection form of the SVOL book does, apart from its window: the
// number edits, the options, the species of the records columns kept in
// DEZ.INI, the list, and the print commands that hand each stand to the page
// printer on the print program's printer or as a preview. The window
// (TFVybSVOL) shows this state and calls its handlers, so tests call them
// without a window.

class TDilec;
class TLesniCelek;
class TOddeleni;
class TPorost;

/// The edits of the form.
enum class TPoleSVOL : quint8 {
    Edit1,  ///< page counter of the book
    Edit2,  ///< print-only-page value (hidden)
    Edit3,  ///< rows of the from-row commands; 0 to the end
    Edit4,  ///< minimum rows per storey
    Edinfo, ///< the progress line
    Pocet
};

/// The check boxes of the form that change the pages.
enum class TVolbaSVOL : quint8 { CHDorvak, ChPorost, ChiDiliPor, Ch_Plan, Pocet };

class TVybSVOL
{
public:
    TVybSVOL();
    ~TVybSVOL();
    TVybSVOL(const TVybSVOL &) = delete;
    TVybSVOL &operator=(const TVybSVOL &) = delete;

    // ---- What the opener hands over --------------------------------------

    /// The loaded unit, not owned; it must be there before the form is shown.
    TLesniCelek *Celek = nullptr;
    /// Each print command ends the printer document after its run.
    bool UkoncovatTisk = false;

    /// Called whenever a value the window shows has changed.
    std::function<void()> Zmena;
    /// Called before the list is replaced, while the old one still exists.
    std::function<void()> PredZmenouSeznamu;
    /// Asks for the units of the overlay (the dialog "FSpsLhcP0444"): the
    /// cells of its grid, nothing when it was cancelled.
    std::function<std::optional<QStringList>()> ZadejLHC;

    // ---- Showing and closing ----------------------------------------------

    /// Reads the species of DEZ.INI and lists the stands.
    void FormShow();
    /// Writes the species back to DEZ.INI.
    void FormClose();

    // ---- Controls ---------------------------------------------------------

    [[nodiscard]] const QString &Text(TPoleSVOL pole) const { return mTexty[size_t(pole)]; }
    /// Sets an edit's text and runs its change handler: the number edits
    /// parse it and reset a text that is no integer.
    void SetText(TPoleSVOL pole, const QString &text);
    [[nodiscard]] bool Volba(TVolbaSVOL volba) const { return mVolby[size_t(volba)]; }
    void SetVolba(TVolbaSVOL volba, bool hodnota);
    /// The item of "Způsob tisku": 0 left pages only, 1 right pages only, 2 both.
    [[nodiscard]] int ZpusobTisku() const { return mZpusobTisku; }
    void SetZpusobTisku(int zpusob);
    /// The cells of "Dřeviny v evidenci" as they stand.
    [[nodiscard]] const std::array<QString, 4> &Dreviny() const { return mDreviny; }
    void SetDrevina(size_t radek, const QString &text);

    // ---- Unit state -------------------------------------------------------

    [[nodiscard]] qint32 CislovatOdStranky() const { return mCislovatOdStranky; }
    [[nodiscard]] qint32 TisknoutJenStranku() const { return mTisknoutJenStranku; }
    [[nodiscard]] int MinPocetRadku() const { return mMinPocetRadku; }
    /// A print command is running (a second one is refused meanwhile).
    [[nodiscard]] bool Bezi() const { return mBezi; }

    // ---- The list ---------------------------------------------------------

    void ButOddClick();
    void ButDlClick();
    void ButPorClick();
    /// "Výběr tabulky".
    void Button1Click();
    bool OtevriTabulku(const QString &cesta);
    [[nodiscard]] platform::data::Table *Seznam() const { return mSeznamKnihy.Seznam(); }
    [[nodiscard]] TSeznamKnihy &SeznamKnihy() { return mSeznamKnihy; }
    [[nodiscard]] int Radek() const { return mSeznamKnihy.Radek(); }
    void SetRadek(int radek) { mSeznamKnihy.SetRadek(radek); }

    // ---- Commands ---------------------------------------------------------

    void ButRadTiskClick(); ///< "Tisk dle řádku SVOL"
    void Button3Click();    ///< "Od řádku dle SVOL"
    void ButCelTabClick();  ///< "Celou tabulku"
    void ButVseClick();     ///< "Všechna data"
    void Button2Click();    ///< "Zobr. porostu dle řádku do SVOL"
    void ButPrazdStrClick(); ///< "Prázdná stránka"
    void ButRadTiskVypisClick(); ///< "Tisk dle řádku výpis"
    void ButZapiClick();         ///< "Od řádku výpis"
    void ButZobrVypClick();      ///< "Zobr. por. dle ř. do výpisu"
    /// "Výpis dle P0444": the units asked for, then the overlay file; every
    /// new compartment of the overlay listed as a job of its own.
    void Button4Click();

    /// The page printer's options as the form now stands, for the printer.
    [[nodiscard]] TVolbyTiskuSVOL VolbyTisku() const;

private:
    void Zmeneno();
    void PrectiCislo(TPoleSVOL pole);
    /// The print frame around a command's body; the job is not ended after
    /// a list without the column ODD.
    void Prikaz(const std::function<TVysledekRadku()> &telo);
    /// Prints what the current row names; the page counter follows.
    TVysledekRadku TiskniRadek();
    /// Rows from the current one: `pocet` of them, to the end when 0.
    TVysledekRadku TiskniRadky(int pocet);
    /// "Od řádku …": the count of Edit3 checked before anything is printed.
    void OdRadku();
    /// Puts the list of compartments on its first row whose ODD is `odd`.
    bool NajdiOddeleniVDotazu(qint32 odd);
    /// The overlay run over the rows of the file at `soubor`.
    void VypisDlePrekryvu(const QString &soubor, const QList<qint32> &lhc);
    void TiskniDilce(TOddeleni &oddeleni, TBehTiskuSVOL &beh);
    void TiskniPorosty(TDilec &dilec, TBehTiskuSVOL &beh);
    void TiskniPorost(TPorost &porost, TBehTiskuSVOL &beh, qint32 jenStrana);
    void NahledPorostu(TPorost &porost);
    /// "Zobr. …": the stand of the current row on the preview.
    void ZobrazRadek();
    /// What the list of designations is handed on the page of `volby`.
    [[nodiscard]] TVstupSeznamu VstupSeznamu(const TVolbyTiskuSVOL &volby);

    std::array<QString, size_t(TPoleSVOL::Pocet)> mTexty;
    std::array<bool, size_t(TVolbaSVOL::Pocet)> mVolby{false, true, false, false};
    int mZpusobTisku = 1;
    std::array<QString, 4> mDreviny;

    qint32 mCislovatOdStranky = 0;
    qint32 mTisknoutJenStranku = 0;
    int mMinPocetRadku = 6;
    bool mBezi = false;
    /// The compartment loaded in the current run, reused while the rows name
    /// it (the print only reads it).
    TOddeleni *mDrzene = nullptr;
    /// The title page has been printed in the current run.
    bool mTitulniStrana = false;
    /// Stands go to the list of designations instead of the book's pages.
    bool mRezimVypisu = false;
    /// The list starts afresh at the top of its page.
    bool mNovyVypis = false;
    /// The list printed a stand in the current job of the overlay run.
    bool mVypisVytisten = false;
    /// The overlay rows of the current old compartment; none outside the
    /// overlay run. Not owned.
    platform::data::Table *mDotazPrekryvu = nullptr;
    TSeznamOznaceni mSeznamOznaceni;
    TSeznamKnihy mSeznamKnihy;
};
