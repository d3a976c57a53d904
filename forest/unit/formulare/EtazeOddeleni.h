#pragma once

#include <functional>

// The walk over the storeys of one compartment that the lists of species
// lines share (the recognised seed stands of the print program, the stands
// proposed for recognition): sub-compartments, their stands, the stand
// groups and the storeys, each set in its own order.

class TDilec;
class TEtaz;
class TOddeleni;
class TPorost;
class TPorostniSkupina;

/// Where a storey lies in its compartment.
struct TMistoEtaze
{
    TOddeleni &Oddeleni;
    TDilec &Dilec;
    TPorost &Porost;
    TPorostniSkupina &Skupina;
    TEtaz &Etaz;
};

/// Hands every storey of the compartment to `zpracuj`, in the sets' order;
/// `predPorostem` (when given) runs before each stand.
void ProjdiEtaze(TOddeleni &oddeleni, const std::function<void(const TMistoEtaze &)> &zpracuj,
                 const std::function<void()> &predPorostem = {});
