#pragma once

#include <QString>

class TRamecPrevodu;

/// The values of the selection dialog "S_UrOkr", each "*" when not used.
struct TKriteriaVyberu
{
    QString ORG_UR1 = QStringLiteral("*");
    QString ORG_UR2 = QStringLiteral("*");
    QString ORG_UR3 = QStringLiteral("*");
    QString LES_URAD = QStringLiteral("*");
    QString KU_KOD = QStringLiteral("*");
    QString Kategorie = QStringLiteral("*");
    QString ZVL_STATUT = QStringLiteral("*");
    QString ZVL_STATUTbezprekryvu = QStringLiteral("*");
    QString OLH = QStringLiteral("*");
    QString KAT_PAR_KOD = QStringLiteral("*");
    /// The district of the cadastre (by the cadastre-to-district table).
    QString KU_REVIR = QStringLiteral("*");
    QString OchrPrir = QStringLiteral("*");
    QString SpecOchr = QStringLiteral("*");
    QString Zona = QStringLiteral("*");
    /// The mature stands of EVL, PO and special statuses 55, 56.
    bool VybiratEVL_PO_Zvlst55_56 = false;
    /// "induktivní" or "deduktivní".
    QString VybIndDedukt = QStringLiteral("*");
    /// "Nad 3 ha" or "Pod 3 ha".
    QString Majitele3ha = QStringLiteral("*");
    QString MAJ_DRUH = QStringLiteral("*");
    QString MAJ_KOD = QStringLiteral("*");
    QString CISLO_TEL = QStringLiteral("*");
    QString HS = QStringLiteral("*");
    QString CIL_HS = QStringLiteral("*");
    QString DruhyZnakPSK = QStringLiteral("*");
};

// The selections of a unit into an emptied other folder: every compartment
// of the source filtered in memory, the stands and sub-compartments left
// empty dropped, and a compartment written only when a sub-compartment
// remains. The compartment-loading flag of the unit is 0 for them.

/// "Výběry": by the dialog's criteria. The cadastre-to-district table is
/// read (vqv.ini [DATABASE] TbKURevir) when a district is asked for, and
/// the owners' areas are summed over the whole source first when an owner
/// size is; a table that cannot be read ends the run before any question.
void VyberyDleKriterii(TRamecPrevodu &Ramec, const TKriteriaVyberu &Kriteria);
/// "Výběry dle vlád.naříz. MZD": the stand groups of class 1 to 4 of the
/// increased MZD share.
void VyberyDleNarizeniMZD(TRamecPrevodu &Ramec, int Trida);
/// "Výběry dle dřevin": the stand groups by the share of conifers (1: a
/// storey below 10, 2: over 50).
void VyberyDleDrevin(TRamecPrevodu &Ramec, int Druh);
