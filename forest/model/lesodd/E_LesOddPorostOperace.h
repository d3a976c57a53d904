#pragma once

#include <QString>

// Operations of stands, compartments and stand groups above the single
// storey: prevailing site values, search, marking, merging of stand groups,
// and a few small derived attributes.

class TDilec;
class TEtaz;
class TKategorie1;
class TBezlesi;
class TDrevina;
class TJinyPozemek;
class TLesniPlosnyPrvek;
class TOddeleni;
class TOstatni;
class TPorost;
class TPorostniSkupina;
template <class T> class TPropertyBuilder;

// ---- read and write accessors ----
/// The stored SLT; when blank the first two characters of LT (LT itself when shorter).
[[nodiscard]] QString SLT(TLesniPlosnyPrvek &p);
/// The second character of SLT; empty when SLT is shorter.
[[nodiscard]] QString STAN_RADA(TPorostniSkupina &s);
/// "" for 1 part or less, "3 části.", "7 částí.".
[[nodiscard]] QString PocetCastiSlovne(TPorostniSkupina &s);
/// The biotope's description from the code table; empty without code lists.
[[nodiscard]] QString TypPrirStan(TPorostniSkupina &s);
[[nodiscard]] QString GEN_PUVOD_NAZEV(TDrevina &d);
/// The first three characters of GEN_PUVOD_OBLAST when it has four or more.
[[nodiscard]] QString GEN_PUVOD_OBLAST_ZKR(TDrevina &d);
/// The area; 0.001 or less is ignored.
void SetPSK_P(TPorostniSkupina &s, double value);
/// A new area that the storeys and their stock follow (0.001 or less is ignored).
void SetPSK_P_ZORVAN(TPorostniSkupina &s, double value);

// ---- prevailing site values: the value with the greatest summed area ----
[[nodiscard]] QString PrevazujiciSLT(TPorost &p);
[[nodiscard]] QString PrevazujiciLT(TPorost &p);
[[nodiscard]] qint32 PrevazujiciLVS(TPorost &p);
[[nodiscard]] QString PrevazujiciSLT(TOddeleni &o);
[[nodiscard]] QString PrevazujiciLT(TOddeleni &o);
[[nodiscard]] qint32 PrevazujiciLVS(TOddeleni &o);

// ---- site codes and notes of a stand ----
/// PLT of every stand group and non-forest land from the PLT table.
void SpoctiPLT(TPorost &p);
/// The same with the shortened look-up of the PLT table.
void SpoctiPLTNahradni(TPorost &p);
/// CIL_HS of every stand group from the PLT table.
void SpoctiCIL_HS(TPorost &p);
/// The notes of every areal element of the stand from the stand's categories
/// (first the stand text from the per-stand tables, when the switch says so).
void DoplnPoznamkuDleKategPor(TPorost &p);

// ---- search, marking and merging ----
/// The stand group of that designation (blanks removed on both sides); the last match wins.
[[nodiscard]] TPorostniSkupina *NajdiPSK(TPorost &p, const QString &oznaceni);
[[nodiscard]] TEtaz *NajdiEtaz(TPorostniSkupina &s, const QString &oznaceni);
/// Marks the group and everything in it edited.
void OznacVseEditovane(TPorostniSkupina &s);
/// Merges the stand groups of the "/"-separated list into the first one, in
/// the first stand that has it; with `prepocitatPlochu` the merged group's
/// area comes from its storeys.
void SlucPorostniSkupiny(TDilec &d, const QString &seznam, bool prepocitatPlochu);

// The published forms of the values above.
void PorostOperaceVlastnosti(TPropertyBuilder<TPorostniSkupina> &p);
void PorostOperaceVlastnosti(TPropertyBuilder<TBezlesi> &p);
void PorostOperaceVlastnosti(TPropertyBuilder<TJinyPozemek> &p);
void PorostOperaceVlastnosti(TPropertyBuilder<TOstatni> &p);
void PorostOperaceVlastnosti(TPropertyBuilder<TDrevina> &p);
void PorostOperaceVlastnosti(TPropertyBuilder<TKategorie1> &p);
