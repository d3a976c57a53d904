#pragma once

#include <QString>

// The designations, code names and texts of the forest elements: read-only
// published properties computed on every read from the element's codes, its
// owners and the unit's code lists. Nothing here is stored.

template <class T> class TPropertyBuilder;
class TLesniPrvek;
class TLHC;
class TOddeleni;
class TDilec;
class TPorost;
class TLesniPlosnyPrvek;
class TPorostniSkupina;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TLesniPlosnyNeporostniPrvek;
class TEtaz;
class TDrevina;
class TPoskozeni;
class TZalesneni;
class TKategorie1;
class TKategorie1MN;
class TZvlSt;
class TOrg_Uroven;

/// The accessors; each takes the element it reads. The element classes
/// befriend this struct, and their property tables append its properties.
struct TNazvyLesOdd
{
    // ---- property tables: each appends the class's own properties ----
    static void Vlastnosti(TPropertyBuilder<TOddeleni> &p);
    static void Vlastnosti(TPropertyBuilder<TDilec> &p);
    static void Vlastnosti(TPropertyBuilder<TPorost> &p);
    static void Vlastnosti(TPropertyBuilder<TLesniPlosnyPrvek> &p);
    static void Vlastnosti(TPropertyBuilder<TPorostniSkupina> &p);
    static void Vlastnosti(TPropertyBuilder<TBezlesi> &p);
    static void Vlastnosti(TPropertyBuilder<TJinyPozemek> &p);
    static void Vlastnosti(TPropertyBuilder<TOstatni> &p);
    static void Vlastnosti(TPropertyBuilder<TEtaz> &p);
    static void Vlastnosti(TPropertyBuilder<TDrevina> &p);
    static void Vlastnosti(TPropertyBuilder<TPoskozeni> &p);
    static void Vlastnosti(TPropertyBuilder<TZalesneni> &p);
    static void Vlastnosti(TPropertyBuilder<TKategorie1> &p);
    static void Vlastnosti(TPropertyBuilder<TKategorie1MN> &p);
    static void Vlastnosti(TPropertyBuilder<TZvlSt> &p);
    static void Vlastnosti(TPropertyBuilder<TOrg_Uroven> &p);

    // ---- full designations: the nearest owner's designation, a label, the value ----
    static QString CeleOznaceni(TDilec &e);
    static QString CeleOznaceniKratce(TDilec &e);
    static QString CeleOznaceni(TPorost &e);
    static QString CeleOznaceniKratce(TPorost &e);
    static QString CeleOznaceni(TPorostniSkupina &e);
    static QString CeleOznaceniKratce(TPorostniSkupina &e);
    static QString CeleOznaceni(TEtaz &e);
    static QString CeleOznaceni(TDrevina &e);
    static QString CeleOznaceni(TPoskozeni &e);
    static QString CeleOznaceni(TZalesneni &e);
    static QString CeleOznaceni(TBezlesi &e);
    static QString CeleOznaceniKratce(TBezlesi &e);
    static QString CeleOznaceni(TJinyPozemek &e);
    static QString CeleOznaceniKratce(TJinyPozemek &e);
    static QString CeleOznaceni(TOstatni &e);
    static QString CeleOznaceniKratce(TOstatni &e);
    static QString CeleOznaceni(TKategorie1 &e);
    static QString CeleOznaceni(TZvlSt &e);
    static QString CeleOznaceni(TOrg_Uroven &e);

    // ---- alternative forms of codes ----
    /// The stored text, "0" when empty.
    static QString MAVEX_KOD(TLHC &e);
    static void SetMAVEX_KOD(TLHC &e, const QString &value);
    /// 99 for "V", else the number (0 when none); writing stores it in decimal.
    static qint32 VYB_STRInt(TDrevina &e);
    static void SetVYB_STRInt(TDrevina &e, qint32 value);
    /// The stored code without blanks, "01" as "0/1", empty as "0"; a data
    /// source of kind 6 reads "4a"/"4b" as "4" and "hol" as "0". Reading
    /// never changes the stored value.
    static QString IMISE(TDrevina &e);
    /// "0/1" (blanks aside) is stored as "01", anything else as given.
    static void SetIMISE(TDrevina &e, const QString &value);
    /// The stored class A, B, S or D upper-cased, else "C" above the
    /// species' age limit, else empty.
    static QString GEN_KLAS(TDrevina &e);
    static void SetGEN_KLAS(TDrevina &e, const QString &value);
    /// An urgency for the interchange: "0"/"1" stay, "2", "3", "5" give "0", "4" gives "1".
    static QString NaleXml(const QString &nal);
    /// An urgency for the management records: 0→3, 1→1, 2→2, 3→3, 4→2, 5→1.
    static QString NalHosp(const QString &nal);
    static QString PRO_NAL_XML(TEtaz &e);
    static void SetPRO_NAL_XML(TEtaz &e, const QString &value);
    static QString ZAL_DRUH_Tarvik(TEtaz &e);
    static QString ZAL_DRUH_xml(TEtaz &e);
    static void SetZAL_DRUH_xml(TEtaz &e, const QString &value);
    static QString ZAL_P_xml(TEtaz &e);
    static bool JeIndex_vxyz(TEtaz &e);
    static QString POSKOZ_ciselne(TPoskozeni &e);
    /// The owner code and kind of the stand the element belongs to (its own for a stand).
    static QString MAJ_KOD(TLesniPrvek &e);
    static qint32 MAJ_DRUH(TLesniPrvek &e);
    /// The storeys' designations, last storey first, each without one trailing blank.
    static QString PSKzEtaziProKont1(TPorostniSkupina &e);
    /// The distinct storey designations between "   " and "ZZZ", descending.
    static QString PSKzEtazi3(TPorostniSkupina &e);
    /// 0 for an empty set; else the main category of the first category's stand as a number.
    static qint32 KATEGORIEint(TKategorie1MN &e);

    // ---- main category and special status ----
    static QString HlavniKATEGORIE(TPorost &e);
    static QString HlavniZVL_STATUT(TPorost &e);
    /// The main category as a number: "10" gives "100", "32A" gives "321"; empty otherwise.
    static QString CisHlKATEG(TPorost &e);

    // ---- organisation levels ----
    /// ORG_UROVEN of level n (1 to 3) in decimal; empty when the set is shorter.
    static QString OrgUroven(TPorost &e, int n);
    /// Writes level n, filling missing lower levels with "0" elements.
    static void SetOrgUroven(TPorost &e, int n, const QString &value);
    /// Every level joined by "$".
    static QString ORG_UROVEN(TPorost &e);
    /// Rebuilds the set from the "$"-joined levels.
    static void SetORG_UROVEN(TPorost &e, const QString &value);
    /// The levels of the first stand: level 1 alone for "LHP 160" data,
    /// else level 1 × 1000000 + level 2 × 1000 + level 3.
    static qint32 Id_z_Orgur(TOddeleni &e);

    // ---- stand-group note with its "NMD:" and "DTO:" sections ----
    static bool JePritomenNMD_DTO(TPorostniSkupina &e);
    static QString NMD_Text(TPorostniSkupina &e);
    static QString DTO_Text(TPorostniSkupina &e);
    static QString Poznamka_Text(TPorostniSkupina &e);
    /// Adds a remark before the sections; a note of 1024 characters or
    /// more is refused with a message and the note stays.
    static void PRIDPOZN(TPorostniSkupina &e, const QString &value);

    // ---- names from the code lists ----
    // A name comes from the state-forest service when the code-list container
    // refers to one, else from the container's set, else from the code-list
    // table; a name beginning with "*" marks a code the code list lacks.
    /// The owner's name; without any source a message and empty.
    static QString MAJ_NAZ(TLesniPrvek &e, const QString &kod, qint32 druh);
    static QString OLH_nazev(TPorost &e);
    /// The name of organisation level n (1 to 3).
    static QString OrgUrovenNazev(TPorost &e, int n);
    /// The cadastre's name; "xx" when nothing applies.
    static QString NazevKatastru(TLesniPlosnyPrvek &e);
    static QString HS_nazev(TEtaz &e);
    static bool HS_JdeDoSestavDTO(TEtaz &e);
    static QString SCHU_Nazev(TLesniPlosnyPrvek &e);
    /// The species name; the code itself without code lists, empty for a blank code.
    static QString DR_NAZ(TDrevina &e);
    /// The species number; -1 when the code list holds no number, 1 after a
    /// message when the code list cannot be read.
    static qint32 DR_KOD(TDrevina &e);
    static QString POSKOZ_D_nazev(TPoskozeni &e);
    static QString POSKOZ_Slovne(TPoskozeni &e);
    static QString TO_ZPUSOB_nazev(TEtaz &e);
    static QString ZAL_DRUH_nazev(TEtaz &e);
    /// The name from after its first "-" (the whole name without one).
    static QString TO_ZPUSOB_JenomNazev(TEtaz &e);
    static QString ZAL_DRUH_JenomNazev(TEtaz &e);
    static QString LES_URAD_Nazev(TLesniPlosnyPrvek &e);
    /// The region of a municipality office; "*++" otherwise or when unknown.
    static QString KRAJ(TLesniPlosnyPrvek &e);
    static qint32 ORPzKatastru(TLesniPlosnyPrvek &e);
    /// The names of the index-th code of the multi-valued protection codes.
    static QString NPP_NazevN(TLesniPlosnyPrvek &e, int index);
    static QString NPR_NazevN(TLesniPlosnyPrvek &e, int index);
    static QString EVL_NazevN(TLesniPlosnyPrvek &e, int index);

    // ---- stand text lines ----
    /// The lines trimmed and joined: "@$&" before the 4th, 5th and 7th line,
    /// a blank before every other line after the first.
    static QString POR_TEXT_Vse(TPorost &e);
    /// Appends a blank and the value to POR_TEXT_Vse unless it holds the value.
    static void PRIDPOZN(TPorost &e, const QString &value);

    // ---- storey texts for care plans ----
    static QString ZalesneniDoPece(TEtaz &e);
    static QString PlanovanyZasah(TEtaz &e);
    static QString NalehavostProPlanPece(TEtaz &e);
    static qint32 PrumernaVyskaProPlanPece(TEtaz &e);
};
