/*
 * Creates the state-forest tables and code lists, one CREATE TABLE statement for each entry of a
 * list. The entries share strings of key columns that grow from stand to group to storey, and the
 * two kinds of non-stand land share a template. Each statement runs through ProvedVDatabaziIDC on
 * its own connection, so tables made before a failing statement remain.
 */
#include "forest/database/tests/DatabazeZIR.h"

#include "forest/database/tests/DatabazeIDC.h"

#include <QStringList>

namespace {

// MAJ_KOD is part of the shared columns, so group, storey and species rows carry it too. The two
// constants below build on this one and must stay after it.
const QString Porost = QStringLiteral("LHC_ID INTEGER, ODD INTEGER, DIL TEXT, POR TEXT, MAJ_KOD INTEGER");
const QString Skupina = Porost + QStringLiteral(", PSK TEXT");
const QString Etaz = Skupina + QStringLiteral(", ETAZ TEXT");
// Starts with the type of a column whose name the caller writes just before it: ", BZL" and the
// template filled with BZL give BZL INTEGER, KU_KOD INTEGER and so on to BZL_DRUH TEXT. One arg
// call replaces every %1.
const QString Neporostni = QStringLiteral(" INTEGER, KU_KOD INTEGER, LES_URAD INTEGER, %1_P0 REAL, %1_V REAL, %1_P "
                                          "REAL, KVAL_P INTEGER, %1_VYUZ TEXT, %1_DRUH TEXT");

} // namespace

void VytvorDatabaziZIR(const QString &Soubor)
{
    // Each entry is a table name with its columns in brackets. There are no keys or indexes, so
    // repeated rows are accepted.
    const QStringList tabulky{
        "T_LHC (LHC_KOD INTEGER, LHC_ID INTEGER, LHP_OD DATE, LHP_DO DATE, LHC_NAZ TEXT)",
        "T_ODD (LHC_ID INTEGER, ODD INTEGER)",
        "T_DIL (LHC_ID INTEGER, ODD INTEGER, DIL TEXT)",
        "T_POR (" + Porost
            + ", ORG_UR1 INTEGER, ORG_UR2 INTEGER, ORG_UR3 INTEGER, PAS_OHR TEXT, LES_OBL TEXT, SDR_POR TEXT, "
              "OLH INTEGER, POR_TEXT TEXT, HIST_ROZD TEXT, HIST_LHC TEXT, HIST_LHPOD TEXT)",
        "T_KATEG (" + Porost + ", PORADI INTEGER, KATEGORIE TEXT, KAT_SPEC INTEGER)",
        "T_ZVS (" + Porost + ", ZVL_STATUT INTEGER)",
        "T_PSK (" + Skupina
            + ", PSK_P0 REAL, PSK_V REAL, PSK_P REAL, KVAL_P INTEGER, LES_URAD INTEGER, SLT TEXT, LT TEXT, TER_TYP "
              "INTEGER, PRIB_VZD INTEGER, HOSP_ZP INTEGER, PSK_TEXT TEXT, KU_KOD INTEGER)",
        "T_ETAZ (" + Etaz
            + ", ETAZ_PS REAL, ETAZ_PP REAL, HS INTEGER, OBMYTI INTEGER, OBN_DOBA INTEGER, POC_OBNOVY INTEGER, MZD "
              "INTEGER, VEK INTEGER, ZAKM INTEGER, HOSP_TV TEXT, M_Z_ZASOBY INTEGER, PRO_P REAL, PRO_NAL INTEGER, "
              "PRO_POC INTEGER, TV_P REAL, TV_NAL INTEGER, TV_POC INTEGER, TO_P REAL, TO_NAL INTEGER, TO_DUVOD "
              "INTEGER, TO_ZPUSOB INTEGER, TVYB_P REAL, TVYB_NAL INTEGER, ZAL_DRUH TEXT, ZAL_P REAL, M_TEZ_PROC "
              "INTEGER, ODVOZ_TEZ TEXT)",
        "T_DREVIN (" + Etaz
            + ", DR_ZKR TEXT, PROC_SOUS INTEGER, DR_PUVOD TEXT, ZDR_REP TEXT, ZAST INTEGER, VYSKA INTEGER, TLOUSTKA "
              "INTEGER, BON_R INTEGER, BON_A INTEGER, GEN_KLAS TEXT, VYB_STR INTEGER, DR_ZAS_HA INTEGER, DR_ZAS_CEL "
              "INTEGER, DR_CBP REAL, DR_CPP REAL, DR_PMP REAL, HMOT REAL, IMISE TEXT, DR_KVAL TEXT, DR_TV INTEGER, "
              "DR_TO INTEGER, DR_TVYB INTEGER, DR_ZAS_TAB INTEGER, HK INTEGER)",
        "T_POSKOZ (" + Etaz + ", DR_ZKR TEXT, PROC_SOUS INTEGER, POSKOZ_D INTEGER, POSKOZ_R INTEGER)",
        "T_ZAL_DR (" + Etaz + ", ZAL_DR TEXT, ZAL_DR_P INTEGER)",
        "T_BZL (" + Porost + ", BZL" + Neporostni.arg(QStringLiteral("BZL")) + ")",
        "T_JP (" + Porost + ", JP" + Neporostni.arg(QStringLiteral("JP")) + ")",
        "C_054 (LHC_ID INTEGER, KOD INTEGER, JMENO TEXT)",
        "C_MAJ (LHC_ID INTEGER, MAJ_KOD INTEGER, MAJ_DRUH INTEGER, MAJ_NAZ TEXT)",
        "C_ORG_UR (LHC_ID INTEGER, PORADI INTEGER, KOD INTEGER, POPIS TEXT)",
        "C_KU (KOD TEXT, POPIS TEXT)",
    };
    // A table that already exists keeps its rows and its columns.
    for (const QString &tabulka : tabulky)
        ProvedVDatabaziIDC(Soubor, QStringLiteral("CREATE TABLE IF NOT EXISTS ") + tabulka);
}
