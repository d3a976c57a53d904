#pragma once

#include <QString>

#include <functional>
#include <span>

class TLesniCelek;
class TComboBoxCiselnikProTabulku;
class QWidget;

// Nature protection as the category tables record it: the special status
// and the kind of protection with its zone map to each other, and an area's
// name is looked up by its kind and code.

/// The kind of protection and the zone a special status stands for.
struct TOchrana
{
    QString Druh; ///< "NP", "CHKO", ... ; empty for any other status
    int Zona = 0;
};

[[nodiscard]] TOchrana ZvlStNaOchranu(int zvlastniStatut);
/// The special status of a protection text (upper-cased, spaces removed):
/// 999 for an unknown text, 0 for an empty one.
[[nodiscard]] int OchranaNaZvlSt(const QString &ochrana);

/// The name of the area `kod` of that kind (upper-cased, spaces removed)
/// in the unit's code lists; a contractually protected area ("SCHU") is
/// named from CisSCHU.db of the management-set folder. Empty when unknown.
[[nodiscard]] QString NazevOchrany(TLesniCelek &celek, const QString &druh, const QString &kod);

/// One picker of a protected area: the label, the code list its items come
/// from and what it writes.
struct TVyberOchrany
{
    const char *Jmeno;       ///< the picker's component name ("CobEVLKat")
    const char *Popisek;     ///< "EVL:"
    const char *Druh;        ///< "EVL"
    const char *Soubor;      ///< its code list (CisSCHU.db in the management-set folder)
    const char *SloupecKodu; ///< the code column of the per-stand table ("EVL_KOD")
    const char *Tabulka;     ///< the per-stand table ("PorEVL.DB")
};
[[nodiscard]] std::span<const TVyberOchrany> VyberyOchrany();

/// Makes the nine pickers in three rows of `rodic`'s layout, each after its
/// label and filled with its areas (the name shown, the code stored), and
/// below them the buttons that sort the eight national lists by name or by
/// code with the heading LabCis saying how; `nastav` gives each picker the
/// table and columns it writes into.
void VytvorVyberyOchrany(QWidget &rodic, TLesniCelek &celek,
                         const std::function<void(TComboBoxCiselnikProTabulku &, const TVyberOchrany &)> &nastav);
