#pragma once

#include "programs/Rendal13/vypocet/Akumulatory.h"
#include "programs/Rendal13/vypocet/OdchylkyTezby.h"
#include "programs/Rendal13/vypocet/PlosnaTabulka.h"
#include "programs/Rendal13/vypocet/PrumerneZakmeneni.h"
#include "programs/Rendal13/vypocet/Rekapitulace.h"
#include "programs/Rendal13/vypocet/SeznPlo.h"
#include "programs/Rendal13/vypocet/SeznamyDrevin.h"
#include "programs/Rendal13/vypocet/Tabulka1.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class TSesityTabulek;

// What one run of the computation reads and accumulates.

/// The settings of a run that change the classification.
struct TNastaveniVypoctu
{
    /// dez.ini VerzeProJelmensko: only a nature reserve makes the budget
    /// inductive, and 31c may govern.
    bool pravidlo31c = false;
    /// "U subkategorie 32e počítat induktivní etát".
    bool etat32eInduktivni = false;
    /// dez.ini ODVOZ_TEZzHS: each storey's budget follows its management set.
    bool odvozZHS = false;
    /// Plan years: validity to − from + 1, 10 when that is below 1.
    double rokyPlatnosti = 10;
};

/// A row of the diagnostic thinning table: a species line of the second
/// phase with its estimates.
struct TRadekProbirek
{
    int odd = 0;
    QString dil, por, psk, etaz, kategorie;
    int zvlastniStatut = 0;
    QString skupinaKategorii; // "HospL", "ZvUL", "SHosp", "OchL", "ZvUP", "SOchr", "Celk"
    QString odvozEtatu;       // "Ded" or "Ind"
    QString hs;
    int obmyti = 0, obnovniDoba = 0, vek = 0, stupen = 0;
    double plochaPorostni = 0;
    QString zkratka, skupinaProbirky;
    int bonitaA = 0;
    double prumerEtaze = 0, zakmeneniEtaze = 0, zakmeneniSkupiny = 0, zasoba = 0, obnova = 0, probirka = 0;
};

struct TStavVypoctu
{
    TNastaveniVypoctu Nastaveni;
    /// The species lists, prepared at the start of the run.
    std::optional<TSeznamyDrevin> Drevin;
    /// A stand group of a selected compartment (not "Neu") lies in
    /// selection forest.
    bool VybernyLes = false;
    TSeznPlo Urady;
    TSeznPlo Oblasti;
    THSDrevPrIntVek PrumerneZakmeneni;
    TAkumulatory Akumulatory;
    /// The area table and the lists of afforestation and phenotype classes
    /// take every compartment, also outside the restriction.
    TPlosnaTabulka Plochy;
    TSeznamyZalesneni Zalesneni;
    TSeznamyVychovyAMZD VychovaAMZD;
    TOdchylkyTezby OdchylkyTezby;
    /// The recapitulation of the management book takes the selected
    /// compartments of the first phase.
    TRekapitulace Rekapitulace;
    /// The unit's code, name and validity on the rows of the lists.
    TUdajeSeznamu UdajeLHC;
    /// Whether the second phase keeps the rows of the diagnostic thinning
    /// table (only with the diagnostic folder), and the rows.
    bool RadkyProbirek = false;
    std::vector<TRadekProbirek> Probirky;
    /// The workbook writer the tables are handed to; none while the
    /// spreadsheet output is not available.
    TSesityTabulek *Sesity = nullptr;
    /// The indicators of the unit header that the table writers computed.
    TUkazateleLHC UkazateleLHC;
    /// The abbreviations missing from the species code list that the user
    /// has been told of.
    QSet<QString> Nezname;
};
