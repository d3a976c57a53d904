#pragma once

#include <QHash>
#include <QString>

class TOddeleni;

// The selections of a loaded compartment: each keeps the elements of one
// level that pass its test and frees the others from their sets, in memory
// only. A selection whose criterion is "*" (or, where said, empty) keeps
// everything. Texts are compared as the criterion dialog gives them after
// the normalising each selection names (blank-free, upper-cased, digits).

/// Owner code (MAJ_KOD) → the forest-land area of its stands in the unit.
using TPlochyMajitelu = QHash<QString, double>;
/// Cadastre number as text (KOD_KU) → its district (REVIR).
using TRevireKatastru = QHash<QString, QString>;

// ---- area elements: stand groups, non-forest land, other land, other areas ----
void VyberDleLesnihoUradu(TOddeleni &Oddeleni, qint32 Urad);
void VyberDleKatastru(TOddeleni &Oddeleni, qint32 Katastr);
/// A cadastre the table lacks never matches.
void VyberDleReviruKatastru(TOddeleni &Oddeleni, const TRevireKatastru &Revire, const QString &Revir);
void VyberDleCislaLV(TOddeleni &Oddeleni, const QString &CislaLV);
/// Throws std::runtime_error when the text is no whole number.
void VyberDleKatParKod(TOddeleni &Oddeleni, const QString &Kod);
void VyberDleOchranyPrirody(TOddeleni &Oddeleni, const QString &Druh, const QString &Maska);
void VyberDleZonyOchrany(TOddeleni &Oddeleni, const QString &Druh, const QString &Zona);

// ---- stands ----
void VyberDleMajitele(TOddeleni &Oddeleni, const QString &MAJ_KOD);
void VyberDleDruhuVlastnictvi(TOddeleni &Oddeleni, const QString &MAJ_DRUH);
/// ORG_UROVEN1 to 3, each skipped on "*".
void VyberDleOrgUrovni(TOddeleni &Oddeleni, const QString &Uroven1, const QString &Uroven2, const QString &Uroven3);
void VyberDleOLH(TOddeleni &Oddeleni, const QString &OLH);
void VyberDleKategorie(TOddeleni &Oddeleni, const QString &Kategorie);
void VyberDleZvlStatutu(TOddeleni &Oddeleni, const QString &Statuty);
void VyberDleZvlStatutuBezPrekryvu(TOddeleni &Oddeleni, const QString &Statut);
/// Adds the forest-land area of every stand to its owner's total.
void SectiPlochyMajitelu(TOddeleni &Oddeleni, TPlochyMajitelu &Plochy);
/// "Nad 3 ha" keeps the stands of owners above 3.0001 ha in total, "Pod 3 ha"
/// the others. A stand whose owner is not in `Plochy` is named with
/// " nenalezen majitel" and kept.
void VyberDleVelikostiMajetku(TOddeleni &Oddeleni, const TPlochyMajitelu &Plochy, const QString &Velikost);

// ---- stand groups and storeys ----
/// "induktivní" or "deduktivní" by the first storey's ODVOZ_TEZ; a group
/// without storeys stays.
void VyberDleOdvozeniTezby(TOddeleni &Oddeleni, const QString &Odvozeni);
void VyberDleDruhehoZnakuPSK(TOddeleni &Oddeleni, const QString &Znak);
void VyberDleCiloveHS(TOddeleni &Oddeleni, const QString &CIL_HS);
/// Storeys of that management set; a group left without storeys goes.
void VyberDleHS(TOddeleni &Oddeleni, const QString &HS);
/// Kind 1: a storey whose conifers, DBC and AK share below 10; kind 2: over 50.
void VyberDleZastoupeniJehlicnanu(TOddeleni &Oddeleni, qint32 Druh);

/// Frees the stands without stand groups and non-stocked land, then the
/// sub-compartments without stands.
void OdstranPrazdnePorostyADilce(TOddeleni &Oddeleni);
