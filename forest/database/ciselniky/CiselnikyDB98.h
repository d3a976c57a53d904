#pragma once

#include <QChar>
#include <QString>

class TCiselNexor;
class TOvr98;
class tciselnik;

// The code lists of the element model filled from the stand database
// module's tables: the management-set lists of the code-list container (and
// written back into them), and the module's open code-list tables handed to
// the code-list holder.

/// Fills the lists of the code-list container from the management-set
/// tables of the module, each element added in table order: forest managers
/// (OLH.DB, CIS_LIC or an older table's OLH_LIC), management sets
/// (TAB_HS.DB), the minimum shares of soil-improving species (MEL_DREV.DB,
/// expanded to one row per species and forest type), protected areas
/// (CisSCHU.db, with the entry "Není SCHU" of code 0 when the table has none),
/// the organisational levels (ORGUR1.DB, ORGUR2.DB and, when the
/// management-set folder has it, ORGUR3.DB), thinning percentages (Probir.DB
/// of either layout, when present) and the park's management guidelines
/// (HovalRSH.DB, when present). A list is filled only while it is empty, so a
/// second run leaves the container as it was. A table or column that must
/// exist and does not throws; a failure in ORGUR3.DB or Probir.DB goes to the
/// protocol and leaves that list as far as it got. A table the module held
/// open stays open, one it held closed is closed again.
void NactiCiselnikyDB98(TCiselNexor &Ciselniky, TOvr98 &Modul);

/// The tables UlozCiselnikyDB98 writes, as a mask.
enum TCiselnikyDB98 : unsigned {
    CiselnikHS = 1,       ///< TAB_HS.DB from the management sets
    CiselnikOrgUr = 2,    ///< ORGUR1.DB and ORGUR2.DB from the first and second organisational levels
    CiselnikKatastry = 4, ///< KATASTRY.DB from the cadastral areas
    CiselnikOLH = 8,      ///< OLH.DB from the forest managers
    VsechnyCiselnikyDB98 = 15,
};

/// Replaces the rows of the management-set tables in `Ktere` with the
/// container's lists, in list order: TAB_HS (CISLO_HS, NAZEV_HS, OBMYTI,
/// OBN_DOBA, POD_MEL_DR, ODVOZ_TEZ, SEST_DTO), ORGUR1 and ORGUR2 (KOD,
/// POPIS), KATASTRY (KOD, POPIS) and OLH (KOD, POPIS and CIS_LIC, or an
/// older table's OLH_LIC); each table keeps its columns and key, and its
/// other columns stay empty. A table is written whole into new files that
/// replace the old ones at once, or not at all: one that fails (locked,
/// read-only, damaged, without a column it needs) stays as it was, and the
/// next is written all the same; the failures, each naming its table, are
/// thrown together at the end. A row whose value does not fit its column or
/// whose key a row before it has is left out, and the rows left out are told
/// in one warning. The module's cursors of a table are let go while it is
/// replaced and opened again when they were open, so nothing else may hold
/// them (a code-list holder bound to them is unbound first).
void UlozCiselnikyDB98(TCiselNexor &Ciselniky, TOvr98 &Modul, unsigned Ktere = VsechnyCiselnikyDB98);

/// Reads the thinning percentages of Probir.DB anew into the code-list
/// container, in place of the rows read before (none when the table is
/// missing), so that the next thinning proposal uses the table as it is now.
/// A failure goes to the protocol, as at the first reading.
void NactiProbirkyZnovu(TCiselNexor &Ciselniky, TOvr98 &Modul);

/// Binds the module's code-list and management-set tables to the holder's
/// table properties, in place of whatever the holder held, so that its
/// look-ups read the module's tables. A table the module has not opened yet
/// is opened when its file exists; one that cannot be opened goes to the
/// protocol and leaves the property unbound. The holder does not own the
/// tables: UvolniTabulky unbinds them before the module goes.
void PrevezmiTabulky(tciselnik &Ciselnik, TOvr98 &Modul);
/// Unbinds what PrevezmiTabulky bound.
void UvolniTabulky(tciselnik &Ciselnik);

/// The text trimmed, each run of blanks reduced to one, and every blank
/// replaced by `Oddelovac`.
[[nodiscard]] QString NahradMezery(const QString &Text, const QString &Oddelovac);
/// Every `Znak` of the text replaced by `Nahrada`.
[[nodiscard]] QString NahradZnak(QChar Znak, const QString &Text, const QString &Nahrada);
