#pragma once

#include <QList>
#include <QVariantList>

class TOddeleni;
struct TUdajeSeznamu;

namespace platform::data {
class Database;
}

// The lists of minimum tending up to 40 years (TABVYCHO.DB: the urgent or
// repeated thinnings and cleanings of young storeys, each designation on
// its first row only) and of the share of soil-improving and stabilising
// species (TBMelDr1.DB: the storeys whose share differs from the one their
// management set requires).

class TSeznamyVychovyAMZD
{
public:
    /// Adds the rows of the compartment's storeys, "Neu" left out.
    void PridejOddeleni(TOddeleni &oddeleni, const TUdajeSeznamu &lhc);

    /// The rows of each table, their values in the fields' order.
    QList<QVariantList> vychova;
    QList<QVariantList> melioracni;
};

/// TABVYCHO.DB in walk order; TBMelDr1.DB in the order of its key
/// (authority, unit, compartment, sub-compartment, stand, stand group,
/// storey), every row kept.
void ZapisVychovuAMZD(platform::data::Database &databaze, const TSeznamyVychovyAMZD &seznamy);

/// How a share of soil-improving species compares with the required one:
/// below 0 short of it, 0 kept, above 0 over it. Both are whole percentages
/// that may travel as reals: each is rounded half to even first, so that
/// every list that compares them agrees.
[[nodiscard]] int OdchylkaMZD(double mzd, double mzdDleHS);
