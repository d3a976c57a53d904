#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class TLesniCelek;
enum class TUroven;
enum class TZasah;

/// The main window of the data-entry program: one band of fields per level
/// of the open forest unit, from the compartment down to the species lines
/// of the storey. Closing it ends the application.
///
/// Its work is split by concern, one source file each, and so are the
/// declarations below, one block per file (keep each block beside its file
/// so that parallel work on different concerns merges cleanly).
class TMainForm : public QWidget
{
public:
    explicit TMainForm(QWidget *parent = nullptr);

    // --- construction, frame, wide-screen layout (f_main.cpp) ---
    /// A created control by its component name (an external interface:
    /// rule scripts name controls so); nullptr when there is none.
    template <class T> [[nodiscard]] T *Ovladac(const QString &jmeno) const
    {
        return findChild<T *>(jmeno);
    }
    /// The open forest unit; nullptr until the first showing creates it.
    [[nodiscard]] TLesniCelek *LesniCelek() const { return LesniCelek_; }

    // --- fields, grids and combos of the levels (f_mainPole.cpp) ---

    // --- full redisplay and editions (f_mainZobraz.cpp) ---
    /// Binds every field and grid to the current element of its level and
    /// applies the edition rules and the without-bark lock.
    void ZobrazAktualniPrvky();

    // --- proportional scaling (f_mainMeritko.cpp) ---

    // --- start-up at the first showing (f_mainStart.cpp) ---
    /// The showing of the window: the first one reads the options, creates
    /// the unit from the data folder the user picks, takes the shared-use
    /// lock, upgrades the stand database, loads the code lists and returns
    /// to the last position; every showing then marks how values were
    /// entered, runs the rules' start actions and redisplays. A folder
    /// without stand data or a declined lock closes the window, writing
    /// nothing.
    void FormShow();

    // --- adding, deleting and renumbering levels (f_mainUrovne.cpp) ---
    /// The level buttons "Pr": add a compartment, sub-compartment, stand,
    /// stand group or storey, then focus its designation field.
    void ButPrOddClick();
    void ButPrDilClick();
    void ButPrPorClick();
    void ButPrPSKClick();
    void ButPrEtazClick();
    /// The compartment field: its text is remembered on entry; a changed
    /// number on exit renumbers the compartment or jumps to a listed one.
    void StGrm1ODDEnter();
    void StGrm1ODDExit();
    /// Ctrl+Delete in a level's designation field deletes the level's
    /// current element after a question; whether the key was consumed.
    bool UrovenKeyDown(TUroven uroven, int key, Qt::KeyboardModifiers modifiers);

    // --- saving, header command, closing (f_mainUloz.cpp) ---
    /// "Hlavička LHC": the header and settings dialog, then the question
    /// about header changes.
    void ButHlavLHCClick();
    /// The close: a cell being edited is taken over, a changed compartment
    /// saved (after the question when asking is on); a failed save asks
    /// whether to close anyway. Then the options and the last position are
    /// written and the shared-use lock is released. False when the window
    /// stays open.
    bool FormClose();

    // --- stand computations and proposals (f_mainVypocty.cpp) ---
    /// The "Akce" computations: each drives the flat row's actions on the
    /// current elements and shows the result.
    void VypocetZastoupeni1Click();
    void VypocetBonit1Click();
    void Urenkategorieporostuvetnpekryvu1Click();
    void Urenhospodskhosouboru1Click();
    void Nvrhhospodskchopaten1Click();
    /// The proposal buttons: each proposes its intervention on the current
    /// storey and focuses the field that completes it, or cancels one that
    /// is planned (or has traces) and leaves the focus alone.
    void ButProrClick();
    void ButTVClick();
    void ButTOClick();
    void ButZalesClick();

    // --- stand-group note (f_mainPoznamka.cpp) ---
    /// Connects "NMD,DTO" and entering the stand-group text to the note
    /// prompt; a control not made yet is left out (a later call connects it).
    void PripojPoznamku();
    /// The note prompt for the current stand group, forced by the button;
    /// the stand-group text field shows a changed text at once.
    void ZobrazPoznamkuPSK(bool vynutit);

    // --- commands: buttons and popup menus (f_mainPrikazy.cpp) ---
    /// Binds the command buttons and the items of the menus "Akce" and
    /// "Číselníky DEZ" to their handlers; commands still to come stay
    /// disabled. Controls that are missing are passed over.
    void PripojPrikazy();
    /// Opens the "Akce" menu just below its button.
    void ButAkceClick();
    /// Opens the "Číselníky DEZ" menu just below its button.
    void ButCisDEZClick();
    /// "POK": the volume text of the current species line.
    void Button9Click();
    /// "Barva": toggles the hand-entry colour of the field left last.
    void Button8Click();
    /// "Meze bezlesí, jiných a ost. ": the numbering limits dialog.
    void Mezebezlesjinchaost1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // --- construction state (f_main.cpp) ---
    TLesniCelek *LesniCelek_ = nullptr;

    // --- fields, grids and combos state (f_mainPole.cpp) ---

    // --- redisplay state (f_mainZobraz.cpp) ---

    // --- scaling state (f_mainMeritko.cpp) ---

    // --- start-up state (f_mainStart.cpp) ---
    /// Creates and connects the unit (step by step as FormShow says); false
    /// when the window is to close without writing anything.
    bool VytvorLesniCelek();
    /// Closes the window without its close work (nothing is written).
    void ZavriBezZapisu();
    /// Returns to the remembered sub-compartment, stand and stand group.
    void VratSeNaPozici();
    /// DEZ.INI of the management-set folder, which keeps the last position
    /// in the section named by the data folder's path; empty without one.
    [[nodiscard]] QString SouborPozice();
    /// Writes the current compartment, sub-compartment, stand and stand
    /// group there (empty for a level without one), and the cadastre-code
    /// setting. Throws the settings file's error.
    void ZapisPozici();
    /// The unit when no world holds it (a window made without the program).
    std::shared_ptr<TLesniCelek> VlastniCelek_;
    /// The window closes without its close work.
    bool ZavritBezZapisu_ = false;
    /// This program holds the shared-use lock of the data folder.
    bool DrziSdileni_ = false;
    /// The position read from DEZ.INI at the first showing.
    QString AktualDilec_, AktualPorost_, AktualSkupina_;

    // --- levels state (f_mainUrovne.cpp) ---
    /// Wires the level buttons and the designation fields.
    void PripojUrovne();
    /// Refills the compartment picker and selects the current compartment.
    void ObnovVyberOddeleni();
    /// The compartment field's text, without blanks, when it was entered.
    QString ZapamatovaneOddeleni_;
    /// The compartment field's exit work is running (it moves the focus).
    bool OdchodZOddeleni_ = false;

    // --- saving state (f_mainUloz.cpp) ---
    /// Wires the header command.
    void PripojUkladani();
    /// Writes the options, the last position and releases the lock; a
    /// settings file that cannot be written is reported.
    void ZapisPriZavreni();

    // --- computations state (f_mainVypocty.cpp) ---
    /// Runs the flat row's actions on the unit, then the full redisplay.
    void ProvedVypocet(const QStringList &akce);
    /// A proposal button: toggles the intervention, redisplays, and unless
    /// it cancelled focuses the field `pole`.
    void PrepniZasah(TZasah zasah, const QString &pole);

    // --- note state (f_mainPoznamka.cpp) ---
    QPointer<QWidget> mPripojeneNMD_DTO;
    QPointer<QWidget> mPripojenePSK_TEXT;
    /// The prompt's dialog is open: focus coming back does not ask again.
    bool mPoznamkaBezi = false;
};
