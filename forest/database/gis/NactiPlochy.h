#pragma once

#include <functional>
#include <memory>

// The GIS area import of one compartment: the areas of its stand groups and
// plots loaded from the area table P0110 through the mapping file
// P0110NAC.INI of the suite's folder, after the planner has seen the check
// list. The data-entry program runs it for the current compartment; the
// conversion program runs it for every compartment with one finder.

class TOddeleni;
class TSumNactP0110Mn;
class TTabulkuDoOdd;
class tMarvikNacti;

/// Shows the check list to the planner (the window of forest/ui); returns
/// when the planner has closed it.
using TZobrazKontroluPloch = std::function<void(TSumNactP0110Mn &)>;

/// Imports at the level (0 compartment, 1 its current sub-compartment, 2 that
/// one's current stand, 3 that one's current stand group). A compartment the
/// table lacks is reported ("Oddělení "12" neni v P0110."); a faulty mapping
/// file stops the import with its message before anything is changed. True
/// when the areas were transferred.
bool NactiPlochyOddeleniZP0110(tMarvikNacti &Hledac, TOddeleni &Oddeleni, int Uroven,
                               const TZobrazKontroluPloch &ZobrazKontrolu);

/// The same over a walk of the unit: one finder for every compartment, the
/// mapping file read once (again after a faulty read, which is reported).
class TNacitaniPlochP0110
{
public:
    explicit TNacitaniPlochP0110(tMarvikNacti &Hledac);
    ~TNacitaniPlochP0110();
    TNacitaniPlochP0110(const TNacitaniPlochP0110 &) = delete;
    TNacitaniPlochP0110 &operator=(const TNacitaniPlochP0110 &) = delete;

    bool Oddeleni(TOddeleni &Oddeleni, int Uroven, const TZobrazKontroluPloch &ZobrazKontrolu);

private:
    tMarvikNacti &mHledac;
    std::unique_ptr<TTabulkuDoOdd> mMapa;
};
