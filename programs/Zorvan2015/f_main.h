#pragma once

#include <QPointer>
#include <QWidget>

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

    // --- adding, deleting and renumbering levels (f_mainUrovne.cpp) ---

    // --- saving, header command, closing (f_mainUloz.cpp) ---

    // --- stand computations and proposals (f_mainVypocty.cpp) ---

    // --- stand-group note (f_mainPoznamka.cpp) ---
    /// Connects "NMD,DTO" and entering the stand-group text to the note
    /// prompt; a control not made yet is left out (a later call connects it).
    void PripojPoznamku();
    /// The note prompt for the current stand group, forced by the button;
    /// the stand-group text field shows a changed text at once.
    void ZobrazPoznamkuPSK(bool vynutit);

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
    QPointer<QWidget> mPripojeneNMD_DTO;
    QPointer<QWidget> mPripojenePSK_TEXT;
    /// The prompt's dialog is open: focus coming back does not ask again.
    bool mPoznamkaBezi = false;
};
