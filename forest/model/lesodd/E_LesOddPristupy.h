#pragma once

#include <QString>

// Accessors of the forest elements whose read or write form differs from the
// stored value, the park guideline sign of a stand group, the "také::" lists
// by which a stand group names others, the deep copies of the stand levels,
// and the interchange forms (mostly "_XML") that the exchange files read and
// write column by column.

template <class T> class TPropertyBuilder;
class TLesniPrvek;
class TLHC;
class TOddeleni;
class TDilec;
class TPorost;
class TPorostMN;
class TLesniPlosnyPrvek;
class TPorostniSkupina;
class TCastParcely;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TEtaz;
class TDrevina;
class TPoskozeni;
class TZalesneni;
class TKategorie1;
class TZvlSt;

/// The element classes befriend this struct; their property tables append
/// its properties. Each accessor takes the element it reads or writes.
struct TPristupyLesOdd
{
    // ---- property tables ----
    static void Vlastnosti(TPropertyBuilder<TLesniPrvek> &p);
    static void Vlastnosti(TPropertyBuilder<TLHC> &p);
    static void Vlastnosti(TPropertyBuilder<TOddeleni> &p);
    static void Vlastnosti(TPropertyBuilder<TPorost> &p);
    static void Vlastnosti(TPropertyBuilder<TLesniPlosnyPrvek> &p);
    static void Vlastnosti(TPropertyBuilder<TCastParcely> &p);
    static void Vlastnosti(TPropertyBuilder<TBezlesi> &p);
    static void Vlastnosti(TPropertyBuilder<TJinyPozemek> &p);
    static void Vlastnosti(TPropertyBuilder<TOstatni> &p);
    static void Vlastnosti(TPropertyBuilder<TEtaz> &p);
    static void Vlastnosti(TPropertyBuilder<TDrevina> &p);
    static void Vlastnosti(TPropertyBuilder<TPoskozeni> &p);
    static void Vlastnosti(TPropertyBuilder<TZalesneni> &p);

    // ---- storey ----
    /// PRO_NAL (TV_NAL) without blanks as a number; 0 when empty or not a number.
    static qint32 PRO_NALi(TEtaz &e);
    static qint32 TV_NALi(TEtaz &e);
    /// Empty for a stored "0", else the stored text without blanks.
    static QString TO_ZPUSOB(TEtaz &e);
    static QString TO_NAL(TEtaz &e);
    static QString TO_DUVOD(TEtaz &e);
    /// The stored percentage; -1 stands for PROC_HS of the storey.
    static qint32 M_TEZ_PROC(TEtaz &e);
    /// "I" (felling kept on site) or "D", from the management-set row with the
    /// option ODVOZ_TEZzHS, else from the stand's categories and protection.
    static QString ODVOZ_TEZ(TEtaz &e);

    // ---- species, damage and afforestation lines ----
    /// The stored code trimmed; "SOJ" or "SOL" for a line of dead trees only.
    static QString DR_ZKR(TDrevina &d);
    /// The damage records' texts joined by `separator`.
    static QString PoskozeniSpojene(TDrevina &d, const QString &prop, const QString &separator);
    static QString ZAL_DR(TZalesneni &z);
    /// The area right-aligned in 6 characters with 2 decimals.
    static QString ZAL_P_st(TZalesneni &z);
    /// Any decimal separator; a text without a number stores 0.
    static void SetZAL_P_st(TZalesneni &z, const QString &value);

    // ---- stand ----
    static QString PAS_OHR(TPorost &p);
    /// "D" for an empty or "-" protection-belt code.
    static QString PAS_OHR_XML(TPorost &p);
    /// For a source of kind 6 the first two characters and a blank.
    static QString LES_OBL(TPorost &p);
    /// Replaces the note lines by the pieces of the "@$&"-separated text.
    static void SetPOR_TEXT_Vse(TPorost &p, const QString &value);
    static qint32 PocetSkupinBezlaJPaOst(TPorost &p);
    static qint32 NejvyssiPocetzBzlJPOst(TPorost &p);

    // ---- areal elements ----
    /// The stored area, Plocha0 or Vymera := the number of the text (blanks removed).
    static void SetPlochaZTextu(TLesniPlosnyPrvek &e, const QString &value);
    static void SetPlocha0ZTextu(TLesniPlosnyPrvek &e, const QString &value);
    static void SetVymeraZTextu(TLesniPlosnyPrvek &e, const QString &value);
    /// The office field := the cadastre code div 100000.
    static void SetLES_URAD_Z_KU_KOD(TLesniPlosnyPrvek &e, qint32 value);
    /// The office := the ORP of the cadastre from the cadastre table.
    static void SetNactiORPzKU(TLesniPlosnyPrvek &e, qint32 value);
    /// The office := the ORP of the six-digit cadastre from the code lists.
    static void SetNactiORPzKU6(TLesniPlosnyPrvek &e, qint32 value);

    // ---- parcel part: areas in square metres ----
    static qint32 CP_P0(TCastParcely &c);
    static qint32 PAR_P0(TCastParcely &c);
    static qint32 PAR_V(TCastParcely &c);

    // ---- compartment ----
    static qint32 OwnerLHC_KOD(TOddeleni &o);
    static QString OwnerLHC_NAZ(TOddeleni &o);

    // ---- park guideline sign and "také::" lists ----
    /// "1" to "4" by the park guideline row of the group; "0" without a row.
    static QString ZnakPSKDleHoval(TPorostniSkupina &s);
    /// Puts or replaces the item "ZnakPSKDleHoval=<sign>;" in TxtNepis.
    static void DoplnZnakPSKDleHoval(TPorostniSkupina &s);
    /// Whether PSK_TEXT lists the designation after "také::" (or "take::").
    /// A malformed list is reported and sets `chyba`; one without its ";"
    /// answers false.
    static bool JeVSeznamuTake(TPorostniSkupina *s, const QString &oznaceni, bool &chyba);

    // ---- interchange forms ----
    static QString PLOCHA_DREVINY_XML(TDrevina &d);
    static void SetPLOCHA_DREVINY_XML(TDrevina &d, const QString &value);
    static QString BON_A_XML(TDrevina &d);
    static void SetBON_A_XML(TDrevina &d, const QString &value);
    static QString BON_R_XML(TDrevina &d);
    static void SetBON_R_XML(TDrevina &d, const QString &value);
    static QString ETAZ_XML(TEtaz &e);
    static void SetETAZ_XML(TEtaz &e, const QString &value);
    /// The afforestation area through ZAL_P_ZORVAN.
    static void SetZAL_P_xml(TEtaz &e, const QString &value);
    /// 10 for a storey without species lines whose stocking and age are 0.
    static qint32 ZAKM_XML(TEtaz &e);
    /// A reader's value that replaces a non-zero urgency only when smaller.
    static void SetTO_NAL_P0135(TEtaz &e, const QString &value);
    /// A reader's value that replaces a non-zero felling way only when greater.
    static void SetTO_ZPUSOB_P0135(TEtaz &e, const QString &value);
    static QString POSKOZ_D_xml(TPoskozeni &p);
    static void SetPOSKOZ_D_xml(TPoskozeni &p, const QString &value);
    static QString POSKOZ_R_xml(TPoskozeni &p);
    static void SetPOSKOZ_R_xml(TPoskozeni &p, const QString &value);
    static QString PSK_XML(TPorostniSkupina &s);
    /// Stores OLH_98n and offers the manager to the container's OLH list.
    static void SetOLH_XML(TPorost &p, const QString &value);
    static QString KU_KOD_xml(TLesniPlosnyPrvek &e);
    /// Offers the cadastre to the container's list, then stores the code.
    static void SetKU_KOD_xml(TLesniPlosnyPrvek &e, const QString &value);
    static QString PLT_XML(TLesniPlosnyPrvek &e);
    static qint32 LVS_XML(TLesniPlosnyPrvek &e);
    static QString SLT_XML(TLesniPlosnyPrvek &e);
    /// LHC_KOD converted between the state-administration and state-enterprise numbering.
    static qint32 LHC_KOD_XML(TLHC &l);
    static QString LHO(TLHC &l);
    static void SetLHO(TLHC &l, const QString &value);
};

// ---- element-level helpers ----

/// Whether level A is B or above it (the level-wise import of a unit).
[[nodiscard]] bool JeUrovenNeboNadrazena(qint32 urovenA, qint32 cilovaUrovenB);
/// "tisknout" 0, "netisknout" 1, anything else 2 ("podle dat").
[[nodiscard]] qint32 VolbaTiskuZTextu(const QString &text);
/// The text of a print option; any other value leaves `text` as it is.
void VolbaTiskuNaText(qint32 value, QString &text);
/// The first letter from "a" up that no stand of the set has as POR.
[[nodiscard]] QString PrvniVolnePismeno(TPorostMN &set);
/// The last stand group of the set's stands that lists the designation
/// after "také::"; `jedinecna` is false when more than one does.
[[nodiscard]] TPorostniSkupina *NajdiPSKdleTake(TPorostMN &set, const QString &oznaceni, bool &jedinecna,
                                                bool &chyba);

// ---- deep copies: new elements marked as new, owned by the caller ----

/// The element with copies of its special statuses and forest categories.
[[nodiscard]] TLesniPrvek *KopieSKategoriemi(TLesniPrvek &e);
/// The stand with its groups, storeys, lines, non-forest land, other land and other areas.
[[nodiscard]] TPorost *KopieCela(TPorost &p);
[[nodiscard]] TPorostniSkupina *KopieSEtazemi(TPorostniSkupina &s);
[[nodiscard]] TEtaz *KopieSDrevinami(TEtaz &e);
[[nodiscard]] TDrevina *KopieSPoskozenim(TDrevina &d);

// ---- index accessors: the element at a 0-based index of one set; nil outside it ----

[[nodiscard]] TDilec *DilecN(TOddeleni &o, int index);
[[nodiscard]] TPorost *PorostN(TDilec &d, int index);
[[nodiscard]] TPorostniSkupina *PorostniSkupinaN(TPorost &p, int index);
[[nodiscard]] TBezlesi *BezlesiN(TPorost &p, int index);
[[nodiscard]] TJinyPozemek *JinyPozemekN(TPorost &p, int index);
[[nodiscard]] TOstatni *OstatniN(TPorost &p, int index);
[[nodiscard]] TKategorie1 *Kategorie1N(TLesniPrvek &e, int index);
[[nodiscard]] TZvlSt *ZvlStN(TLesniPrvek &e, int index);
[[nodiscard]] TEtaz *EtazN(TPorostniSkupina &s, int index);
[[nodiscard]] TDrevina *DrevinaN(TEtaz &e, int index);
[[nodiscard]] TZalesneni *ZalesneniN(TEtaz &e, int index);
[[nodiscard]] TPoskozeni *PoskozeniN(TDrevina &d, int index);
