#pragma once

#include <QList>
#include <QVariantList>

class TOddeleni;
struct TUdajeSeznamu;

namespace platform::data {
class Database;
}

// The lists of final fellings that need the forest authority's consent:
// TBDuvTO.DB for the placed fellings and TBDuvTO_N.DB widened by the storeys
// that may receive unplaced felling. A storey whose felling reason is "5"
// has a row under "§31 odstavec 2", a final felling below 80 years one under
// "§33 odstavec 4".

class TOdchylkyTezby
{
public:
    /// Adds the rows of the compartment's storeys, "Neu" included.
    void PridejOddeleni(TOddeleni &oddeleni, const TUdajeSeznamu &lhc);

    /// The rows of each table, their values in the fields' order.
    QList<QVariantList> umistene;
    QList<QVariantList> vcetneNeumistenych;
};

/// Both tables in the order of their key (provision, authority, unit,
/// compartment, sub-compartment, stand, stand group, storey), every row
/// kept.
void ZapisOdchylkyTezby(platform::data::Database &databaze, const TOdchylkyTezby &odchylky);
