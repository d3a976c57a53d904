#pragma once

#include "forest/database/tests/KopieVzorku.h"
#include "platform/text/tests/TextPrinting.h"
#include "platform/ui/ScopedInteraction.h"

#include <QString>

#include <memory>

#include <gtest/gtest.h>

class TEtaz;
class TLHC;
class TMainForm;
class TStringGridMujJednoPole;

// The main window started as a planner starts it, on a copy of the sample
// unit: the data folder is chosen through the scripted service, which
// answers every question.

class OknoNaVzorku : public ::testing::Test
{
protected:
    OknoNaVzorku();
    ~OknoNaVzorku() override;

    /// Writes a key of vqv.ini [DATABASE] before the window starts.
    void Volba(const char *Klic, const char *Hodnota);
    /// vqv.ini of the copy the chooser's places point at.
    [[nodiscard]] QString Vqv() const;
    [[nodiscard]] QString DezIni() const;
    /// Shows a window; the chooser has been answered before.
    std::unique_ptr<TMainForm> Ukaz();
    /// Shows a window on the copy's data folder.
    std::unique_ptr<TMainForm> Otevri();
    /// The window started on the copy, kept by the fixture and made the
    /// active one, so that the focus moves in it as it does for a user.
    TMainForm &OtevriAktivni();
    /// Whether the window closed by itself (it closes after its showing).
    static bool ZavreloSe(TMainForm &Okno);
    /// Edits the age of the current storey in memory.
    static void UpravVek(TMainForm &Okno, int Vek);

    /// The one-cell field of the window kept by the fixture.
    [[nodiscard]] TStringGridMujJednoPole &Pole(const char *Jmeno) const;
    /// Types the text over the field's text as a user does: the focus goes
    /// into the field, its editor opens with the text selected.
    void Napis(const char *Pole, const QString &Text);
    [[nodiscard]] TLHC &Lhc() const;

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TKopieVzorku mKopie;
    std::unique_ptr<TMainForm> mOkno;
};
