#pragma once

#include "forest/model/tests/LesniTestPrvky.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "framework/elements/Worlds.h"
#include "platform/text/tests/TextPrinting.h"

#include <QWidget>

#include <memory>
#include <ostream>

class TStringGridMuj;

// Windows of the data-entry grids in the tests: a world that delivers the
// grids' posted messages and a window that is shown and active, so that
// focus moves as it does for a user.

/// A window that counts the refreshes the grids and combos ask for.
class TTestovaciOkno : public QWidget, public TObnovitelnyFormular
{
public:
    void ObnovFormular() override { ++obnoveni; }
    int obnoveni = 0;
};

class ZobrazTest : public LesniTest
{
protected:
    ZobrazTest();
    ~ZobrazTest() override;

    /// Shows the window and makes it the active one.
    void Ukaz();
    /// Delivers the framework messages posted so far.
    static void Dorucit();
    /// Makes the grid's columns for its set and shows those of the test
    /// element's own properties: HODNOTA, then CISLO.
    static void SloupceTestovacihoPrvku(TStringGridMuj &grid);
    /// The warning beeps so far.
    [[nodiscard]] int Pipnuti() const;

    std::unique_ptr<DEDEDirar> mSvet;
    TTestovaciOkno mOkno;
};
