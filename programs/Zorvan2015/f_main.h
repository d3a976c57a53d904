#pragma once

#include <QWidget>

class TComboBoxCiselnik;
class TLesniCelek;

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
    /// rule scripts name controls so); nullptr when there is none or it is
    /// of another class (the control classes carry no meta-object of their
    /// own, so Qt's typed look-up cannot tell them apart).
    template <class T> [[nodiscard]] T *Ovladac(const QString &jmeno) const
    {
        return dynamic_cast<T *>(findChild<QObject *>(jmeno));
    }
    /// The open forest unit; nullptr until the first showing creates it.
    [[nodiscard]] TLesniCelek *LesniCelek() const { return LesniCelek_; }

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
    /// the values from `hodnoty`. The start-up fills so the combos whose
    /// tables belong to the open unit.
    void NaplnComboZTabulky(const QString &combo, const QString &tabulka, const QString &polozky,
                            const QString &hodnoty = QString());

    // --- full redisplay and editions (f_mainZobraz.cpp) ---
    /// Binds every field and grid to the current element of its level and
    /// applies the edition rules and the without-bark lock.
    void ZobrazAktualniPrvky();

    // --- proportional scaling (f_mainMeritko.cpp) ---

    // --- start-up at the first showing (f_mainStart.cpp) ---

    // --- adding, deleting and renumbering levels (f_mainUrovne.cpp) ---

    // --- saving, header command, closing (f_mainUloz.cpp) ---

    // --- stand computations and proposals (f_mainVypocty.cpp) ---

    // --- stand-group note (f_mainPoznamka.cpp) ---

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // --- construction state (f_main.cpp) ---
    TLesniCelek *LesniCelek_ = nullptr;

    // --- fields, grids and combos state (f_mainPole.cpp) ---

    // --- redisplay state (f_mainZobraz.cpp) ---

    // --- scaling state (f_mainMeritko.cpp) ---

    // --- start-up state (f_mainStart.cpp) ---

    // --- levels state (f_mainUrovne.cpp) ---

    // --- saving state (f_mainUloz.cpp) ---

    // --- computations state (f_mainVypocty.cpp) ---

    // --- note state (f_mainPoznamka.cpp) ---
};
