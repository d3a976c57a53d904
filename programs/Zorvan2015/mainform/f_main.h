#pragma once

#include "forest/ui/zobraz/U_Zobraz.h"
#include "framework/elements/ElementsHandles.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMenu;
class TComboBoxCiselnik;
class TEtaz;
class TLHC;
class TOddeleni;
class TLesniCelek;
class TPorost;
class TStringGridMuj;
struct TOvladaceZobrazeni;
enum class TUroven;
enum class TZasah;

/// The main window of the data-entry program: one band of fields per level
/// of the open forest unit, from the compartment down to the species lines
/// of the storey. Closing it ends the application.
///
/// Its work is split by concern, one source file each, and so are the
/// declarations below, one block per file (keep each block beside its file
/// so that parallel work on different concerns merges cleanly).
class TMainForm : public QWidget, public TObnovitelnyFormular
{
public:
    /// Builds the window; a failure in its guarded steps throws
    /// TChybaVytvoreniOkna (f_mainPole.h) naming the step.
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // --- construction, frame, wide-screen layout (f_main.cpp) ---
    /// A created control by its component name (an external interface:
    /// rule scripts name controls so); nullptr when there is none or it is
    /// of another class (the control classes carry no meta-object of their
    /// own, so Qt's typed look-up cannot tell them apart).
    template <class T> [[nodiscard]] T *Ovladac(const QString &jmeno) const
    {
        return dynamic_cast<T *>(findChild<QObject *>(jmeno));
    }
    /// Every created control of a kind, in creation order.
    template <class T> [[nodiscard]] QList<T *> Ovladace() const
    {
        QList<T *> ovladace;
        for (QObject *objekt : findChildren<QObject *>())
            if (auto *ovladac = dynamic_cast<T *>(objekt))
                ovladace.append(ovladac);
        return ovladace;
    }
    /// The open forest unit; nullptr until the first showing creates it.
    [[nodiscard]] TLesniCelek *LesniCelek() const { return LesniCelek_; }
    /// Sets the open unit (the start-up and tests); nil: none.
    void NastavLesniCelek(TLesniCelek *celek) { LesniCelek_ = celek; }
    /// The compact layout for wide monitors (vqv.ini [Monitor] Sirokouhly).
    [[nodiscard]] bool Sirokouhly() const { return Sirokouhly_; }
    /// The popup menus "Akce" and "Číselníky DEZ".
    [[nodiscard]] QMenu *PopupMenu1() const { return PopupMenu1_; }
    [[nodiscard]] QMenu *PopupCisDEZ() const { return PopupCisDEZ_; }
    /// The panel that holds every field.
    [[nodiscard]] QWidget *Panel1() const { return Panel1_; }
    /// Leaves the field or grid being edited before anything acts on the
    /// unit, so that its value reaches its element and its exit work (the
    /// rules, the compartment's renumbering) runs first: the focus moves to
    /// `cil`, or without one to the window when a field or grid holds it.
    /// Every button of the window does it when pressed, the page keys and
    /// the close before their work.
    void OpustEditovanePole(QWidget *cil = nullptr);

    // --- fields, grids and combos of the levels (f_mainPole.cpp) ---
    /// Creates, in the order of the layout tables (f_mainPole.h), every level
    /// field with its caption and code-list combo, the set grids with their
    /// cell combos and the level pickers, and places the pickers and level
    /// buttons. `sirokouhly`: the compact layout of wide monitors (taller
    /// grids, fields and rows 22 high). A failure among the first controls
    /// throws TChybaVytvoreniOkna naming the step begun last.
    void VytvorOvladaceUrovni(bool sirokouhly = false);
    /// The left a field combo jumps to while open on a form `sirkaFormulare`
    /// wide: in place (-1111) when its open width fits 10 pixels inside the
    /// form's right edge, else so that it ends there.
    static void NastavMaxLeft(TComboBoxCiselnik *combo, int sirkaFormulare);
    /// Fills the named combo of a field or grid column from a code-list
    /// table ("\ciselnik\..." under the program folder, else a path), the
    /// items from `polozky` and, for the modes that store another column,
    /// the values from `hodnoty`. A list that cannot be read is reported
    /// and leaves the combo empty.
    void NaplnComboZTabulky(const QString &combo, const QString &tabulka, const QString &polozky,
                            const QString &hodnoty = QString());
    /// The first showing's combos of the open unit: the special statuses
    /// (with or without nature protection, by the model's switch), owners,
    /// forest managers and management sets from the management-set folder
    /// `slozkaSady`, and in the Zelvory edition the terrain types by code.
    void NaplnCombaZDat(const QString &slozkaSady, bool zelvory);
    /// The cadastre and forest-office combos for the current stand group's
    /// cadastral code: up to 1000000 from the program's six-digit lists,
    /// above it from the management set's cadastres and the office list.
    void NaplnCombaKatastru(const QString &slozkaSady, qint64 kuKod);

    // --- full redisplay and editions (f_mainZobraz.cpp) ---
    /// Binds every field and grid to the current element of its level and
    /// applies the edition rules and the without-bark lock.
    void ZobrazAktualniPrvky();
    /// A field or grid asks for the window again after its rules ran.
    void ObnovFormular() override { ZobrazAktualniPrvky(); }

private:
    /// The species grid with the edition's columns.
    void ZobrazDreviny(TEtaz *etaz, TPorost *porost, bool hoval, bool tarvp, bool zelvory);
    /// The damage grid of the current species line, over the species grid
    /// while it is opened.
    void ZobrazPoskozeni(TLHC &lhc, bool hoval);

public:

    // --- proportional scaling (f_mainMeritko.cpp) ---
    /// The window's height divided by its width, kept on resizing.
    [[nodiscard]] double PomerVyskyKSirce() const { return PomerVyskyKSirce_; }
    /// The width the species-grid columns are designed for.
    [[nodiscard]] int ReferencniSirka() const { return ReferencniSirka_; }
    /// Scales the window, its controls, fonts, grid rows and columns and the
    /// alternative positions by m / d.
    void PrepocitejMeritko(int m, int d);
    /// Scales the window as it is by the largest quarter step (1.25, 1.5,
    /// ...) at which it takes at most 92 % of the height and 95 % of the
    /// width of the free area of a screen (room for its frame), and centres
    /// it there; nothing on a screen that has no room for a step.
    void PrizpusobObrazovce(const QRect &dostupna);

    // --- start-up at the first showing (f_mainStart.cpp) ---
    /// The showing of the window: the first one reads the options, creates
    /// the unit from the data folder the user picks, takes the shared-use
    /// lock, upgrades the stand database, loads the code lists and returns
    /// to the last position, and only then writes the folder into the
    /// settings; every showing then marks how values were entered, runs the
    /// rules' start actions and redisplays. A folder without stand data, a
    /// declined lock or a folder that cannot be opened closes the window,
    /// writing nothing.
    void FormShow();

    // --- adding, deleting and renumbering levels (f_mainUrovne.cpp) ---
    /// The level buttons "Pr": add a compartment, sub-compartment, stand,
    /// stand group or storey, then focus its designation field. The levels
    /// with a picker first run its change handler (its save point).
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
    /// "Co je nového": the release notes.
    void ButCoJeNovClick();
    /// "Nexor-les" and "Svět": the model explorer on the loaded unit or on the world.
    void ButNexorClick();
    void ButSvetClick();
    /// "POK": the volume text of the current species line.
    void Button9Click();
    /// "Barva": toggles the hand-entry colour of the field left last.
    void Button8Click();
    /// "Meze bezlesí, jiných a ost. ": the numbering limits dialog.
    void Mezebezlesjinchaost1Click();
    // --- code-list editors of the management-set folder (f_mainCiselniky.cpp) ---
    /// "Číselník majetků", "Číselník OLH", "Číselník katastrů", "Číselník
    /// správ a revírů": the editor shown modally; the combos of the window
    /// are filled again from the lists and the window shown afresh.
    void selnkmajetk1Click();
    void selnkOLH1Click();
    void selnkkatastr1Click();
    void selnksprvarevr1Click();
    /// "Číselníky hosp.souborů": the management-set list with its interventions.
    void selnkyhospsoubor1Click();
    /// "Seznam kategorií porostů": the stand categories table KATEGPOR.
    void se1Click();
    /// "Ktg, zvlst a ochr. prir.": the per-stand category and protection tables.
    void ktgzvlstaochrprir1Click();
    // --- decree tables of the management set ---
    /// "MZD dle LT a HS": the soil-improving species by management set and forest type.
    void MZDdleLTaHS1Click();
    /// "Probírky": the management set's thinning table and options.
    void Probrky1Click();
    // --- nature protection and unstocked plots (f_mainOchrana.cpp) ---
    /// Connects entering the stand group's protection field to its dialog;
    /// a control not made yet is left out (a later call connects it).
    void PripojOchranu();
    /// The nature-protection dialog for the current stand group (nothing
    /// without one); the group counts as edited when its summary text
    /// OCHR_PRIR changed.
    void StGrm1OCHR_PRIREnter();
    /// "Bezlesí,jiné,ost": the unstocked plots of the current stand.
    void ButBezlClick();
    /// "PLT dle  LT" and "Smluv.chr.území": the two tables of the module.
    void PLTdleLT1Click();
    void Sml1Click();
    // --- stand-structure commands (f_mainStruktura.cpp) ---
    /// "Kop" of the stand-group and of the stand row: the copy dialog,
    /// filled from the current elements, after the picker's change
    /// handling; a finished copy is shown.
    void ButKopPSKClick();
    void ButKopPorClick();
    /// "Vlož porost do dílce": a new stand in front of the current one.
    void Vloporostdodlce1Click();
    /// "Ulož oddělení": saves the current compartment and says so.
    void ButUlOddClick();
    /// "Uprav ID v ODDELENI.DB": the compartments' links to the header row.
    void Upr1Click();
    /// "První znak PSK dle Hoval": the mark in the stand group's internal note.
    void PrvnznakPSKdleHoval1Click();
    /// "Vygeneruj data pro Hoval": the park's inventory table chosen and
    /// built into the unit from the current compartment on.
    void VygenerujdataproHoval1Click();
    /// "Zálohuj": the data folder packed into a chosen folder.
    void ButZalohClick();
    // --- GIS area import (f_mainPlochy.cpp) ---
    /// "Načtení ploch": the areas of the current compartment loaded from the
    /// GIS area table at the level of the settings, after the check grid;
    /// then the full redisplay.
    void ButNacPlochyClick();
    // --- rows of the set grids (f_mainRadky.cpp) ---
    /// The set grids whose rows come and go with the planner's keys.
    enum class TMrizkaRadku { Drevina, Poskozeni, Zalesneni, Kategorie1, ZvlSt, CISLO_TEL };
    [[nodiscard]] TStringGridMuj *MrizkaRadku(TMrizkaRadku mrizka) const;
    /// Connects the set grids' handlers below; a grid not made yet is left out.
    void PripojRadky();
    /// Entering a grid whose set is empty adds a row.
    void MrizkaRadkuEnter(TMrizkaRadku mrizka);
    /// Leaving a grid drops its empty rows; the damage grid closes.
    void MrizkaRadkuExit(TMrizkaRadku mrizka);
    /// Ctrl+Delete deletes the current row after a question; Down on the
    /// last row appends one.
    void MrizkaRadkuKeyDown(TMrizkaRadku mrizka, int &key, Qt::KeyboardModifiers modifiers);
    /// A double click on a coded column opens its code-list combo over it.
    void MrizkaRadkuDblClick(TMrizkaRadku mrizka, int col, int row);
    /// Choosing the damage column of a species line opens the damage grid
    /// over the species grid.
    void stGrmDrevinaSelectCell(int col, int row, bool &povolit);

    // --- level pickers and page keys (f_mainNavigace.cpp) ---
    /// Connects the pickers of sub-compartments, stands and stand groups and
    /// the page keys, seen before the focused control has them.
    void PripojNavigaci();
    /// The pickers' change handlers (stand groups, stands, sub-compartments),
    /// run while the element current before is still current: the lazy load
    /// of the chosen one and the save point of the save level. False when the
    /// picker is not to make its choice current (the window stayed, or made
    /// it current itself after reloading the compartment).
    bool ComboBox1Change();
    bool ComboBox2Change();
    bool ComboBox3Change();
    /// PgDn and PgUp alone or with Shift, Ctrl or Alt: a move over storeys,
    /// stands, sub-compartments or compartments; true when the key was one
    /// of them (it is swallowed then).
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The proportions are kept here: Qt offers no veto before a resize.
    void resizeEvent(QResizeEvent *event) override;

private:
    // --- construction state (f_main.cpp) ---
    void VytvorRam();
    /// Reads the monitor settings; whether they gave the window a size.
    bool NactiNastaveniMonitoru();
    void RozvrhniSirokouhle();
    TLesniCelek *LesniCelek_ = nullptr;
    QWidget *Panel1_ = nullptr;
    QMenu *PopupMenu1_ = nullptr;
    QMenu *PopupCisDEZ_ = nullptr;
    bool Sirokouhly_ = false;

    // --- fields, grids and combos state (f_mainPole.cpp) ---

    // --- redisplay state (f_mainZobraz.cpp) ---
    /// The controls the redisplay works on, found once when they are built.
    std::unique_ptr<TOvladaceZobrazeni> Zobrazeni_;

    // --- scaling state (f_mainMeritko.cpp) ---
    /// The width a resize check proposes for the height.
    [[nodiscard]] int SirkaKVysce(int vyska) const;
    bool ScalovatPriZmene_ = false;
    bool MeniSeVlastniVelikost_ = false;
    double PomerVyskyKSirce_ = 0;
    int ReferencniSirka_ = 0;

public:
    /// Where the HOVAL edition puts stand-group fields; scaled with the window.
    struct TAlternativniPozice
    {
        int PSK_P = 186;
        int PSK_V = 229;
        int LT = 233;
        int LTSirka = 30;
        int LVS = 265;
        int SLT = 278;
        int Terenni_skupina = 304;
        int TypManag = 125;
    };
    [[nodiscard]] const TAlternativniPozice &AlternativniPozice() const { return AlternativniPozice_; }

private:
    TAlternativniPozice AlternativniPozice_;

    // --- start-up state (f_mainStart.cpp) ---
    /// Creates and connects the unit (step by step as FormShow says); false
    /// when the window is to close without writing anything.
    bool VytvorLesniCelek();
    /// Closes the window without its close work (nothing is written, a lock
    /// taken is given back) and lets go of the unit whose start-up failed;
    /// the program ends with the exit code 1.
    void ZavriBezZapisu();
    /// After a start-up that succeeded: the data folder into vqv.ini and
    /// among the chooser's remembered sources.
    void ZapamatujZdroj();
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
    /// The compartment field shows `oddeleni` (nil: none): the number of a
    /// compartment other than the remembered one is remembered.
    void NavazanoOddeleni(TOddeleni *oddeleni);
    /// Remembers the compartment and its number (nothing for nil).
    void ZapamatujOddeleni(TOddeleni *oddeleni);
    /// The number, without blanks, the compartment field's exit compares
    /// with, and the compartment it belongs to.
    QString ZapamatovaneOddeleni_;
    TWeakElement ZapamatovanyPrvekOddeleni_;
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

    // --- stand-structure state (f_mainStruktura.cpp) ---
    /// The copy dialog for the current stand (`porost`) or stand group.
    void OtevriKopii(bool porost);

    // --- note state (f_mainPoznamka.cpp) ---
    QPointer<QWidget> mPripojeneNMD_DTO;
    QPointer<QWidget> mPripojenePSK_TEXT;
    /// The prompt's dialog is open: focus coming back does not ask again.
    bool mPoznamkaBezi = false;

    // --- nature-protection state (f_mainOchrana.cpp) ---
    QPointer<QWidget> mPripojeneOCHR_PRIR;
};
