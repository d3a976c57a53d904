#pragma once

#include <QWidget>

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

    // --- fields, grids and combos of the levels (f_mainPole.cpp) ---

    // --- full redisplay and editions (f_mainZobraz.cpp) ---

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

    // --- fields, grids and combos state (f_mainPole.cpp) ---

    // --- redisplay state (f_mainZobraz.cpp) ---

    // --- scaling state (f_mainMeritko.cpp) ---

    // --- start-up state (f_mainStart.cpp) ---

    // --- levels state (f_mainUrovne.cpp) ---

    // --- saving state (f_mainUloz.cpp) ---

    // --- computations state (f_mainVypocty.cpp) ---

    // --- note state (f_mainPoznamka.cpp) ---
};
