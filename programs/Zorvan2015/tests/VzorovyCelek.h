#pragma once

#include "forest/database/tests/KopieVzorku.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDialog>

#include <functional>

#include <gtest/gtest.h>

// The program's dialogs in the tests: a copy of the sample unit connected
// as the program connects it, and a way to act on a dialog once it is
// shown modally.

class VzorovyCelek : public ::testing::Test
{
protected:
    VzorovyCelek();

    /// DEZ.ini of the unit's management-set folder.
    [[nodiscard]] QString DezIni();

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TKopieVzorku mKopie;
    TLesniCelek mCelek;
};

/// Runs `akce` on the modal dialog as soon as the event loop shows it.
void NaDialogu(const std::function<void(QDialog &)> &akce);
