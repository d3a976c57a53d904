#pragma once

#include "forest/model/obec/ELesObec.h"
#include "framework/elements/ElementsHandles.h"

#include <memory>

// The element tree of one forest management unit, from the unit (TLHC) down
// to the damage record of a species line, with the sets that hold each level.
// The published properties are the columns of the stand tables; classes keep
// plain fields, and the property tables (E_LesOddVlastnosti.cpp) publish them.

class TLHC;
class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
class TPoskozeni;
class TZalesneni;
class TKategorie1;
class TZvlSt;
class TOrg_Uroven;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TCastParcely;
class TFPole;
class TOddeleniMN;
class TDilecMN;
class TPorostMN;
class TPorostniSkupinaMN;
class TEtazMN;
class TDrevinaMN;
class TPoskozeniMN;
class TZalesneniMN;
class TBezlesiMN;
class TJinyPozemekMN;
class TOstatniMN;
class TKategorie1MN;
class TZvlStMN;
class TOrg_UrovenMN;
class TCastParcelyMN;
class TNasobny_LongIntMN;
class TNasobny_VlastnikMN;
class TOwPopisTextMN;

/// A forest element of the tree.
class TLesniPrvek : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TLesniPrvek)
public:
    TLesniPrvek();

    [[nodiscard]] TKategorie1MN *Kategorie1MN();
    [[nodiscard]] TZvlStMN *ZvlStMN();
    [[nodiscard]] TOrg_UrovenMN *Org_UrovenMN();
    [[nodiscard]] TKategorie1MN *SmazanyKategorie1MN();
    [[nodiscard]] TZvlStMN *SmazanyZvlStMN();
    [[nodiscard]] TLHC *OwnerLHC();
    [[nodiscard]] TPorost *OwnerPorost();
    /// Moves a category to the deleted ones; frees it when it or this
    /// element was never stored.
    void PresunKategoriiDoSmazanych(TElement *child);
    /// The same for a special status; marks this element edited.
    void PresunZvlStDoSmazanych(TElement *child);
    bool GetMaSmazany() override;

    /// Made by a "Vzdy" read, not by a user or a table: the save path writes
    /// such an element only once it was edited or holds a real element.
    [[nodiscard]] bool VytvorenCtenim() const { return mVytvorenCtenim; }
    void SetVytvorenCtenim(bool value) { mVytvorenCtenim = value; }
    /// Made by a read, never edited, and nothing real below it.
    [[nodiscard]] bool JenZastupnyRekurz();
    // Special statuses.
    /// Some special status of this element has ZVL_STATUT equal to the text
    /// (upper-cased and trimmed); nothing is created to ask.
    [[nodiscard]] bool MaZvlSt(const QString &text);

protected:
    /// Whether `child` and this element are stored, so that removing the
    /// child leaves a row for the next save to delete.
    [[nodiscard]] bool MaRadekKeSmazani(TElement *child) const;
    /// Moves `child` of `set` to `deleted`; without `deleted` (nothing of
    /// it stored) frees it.
    void PresunDoSmazanych(TLesniMnozina *set, TLesniMnozina *deleted, TElement *child);
    /// The deleted set is not empty.
    [[nodiscard]] static bool NeniPrazdna(const TWeakElement &set);

private:
    qint32 mKontrolaP0110 = 0;
    bool mJeNactenCely = true;
    bool mVytvorenCtenim = false;
    TWeakElement mKategorie1MN;
    TWeakElement mZvlStMN;
    TWeakElement mOrg_UrovenMN;
    TWeakElement mSmazanyKategorie1MN;
    TWeakElement mSmazanyZvlStMN;
};

/// An element made of sub-elements.
class TLesniSlozenyPrvek : public TLesniPrvek
{
    NEXOR_CLASS(TLesniSlozenyPrvek)
    friend struct TOdvozeneHodnoty; // derived stand values
public:
    TLesniSlozenyPrvek() = default;
    /// The 40 rows that gather the cadastres of the stand groups.
    [[nodiscard]] TFPole *Pole();
    /// The row (from 1) that the row accessors of the area tables read.
    [[nodiscard]] qint32 PoradiAktualnihoKatastruZeSkupin() const { return mPoradiKatastru; }
    void SetPoradiAktualnihoKatastruZeSkupin(qint32 value) { mPoradiKatastru = value; }

protected:
    qint32 mPocetKatastru = 0;
    qint32 mPoradiKatastru = 0;

private:
    TWeakElement mPole;
};

/// How the storey's required soil-improving share is filled.
enum class TZpusobVyplneniPovinnehoMZD { normalne, dleBrixel, dleQuarn2011 };

/// The forest management unit.
class TLHC : public TLesniSlozenyPrvek
{
    NEXOR_CLASS(TLHC)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
public:
    TLHC();

    [[nodiscard]] TOddeleniMN *OddeleniMN();
    [[nodiscard]] TOddeleni *AktualniOddeleni();
    [[nodiscard]] TZpusobVyplneniPovinnehoMZD ZpusobVyplneniPovinnehoMZD() const { return mZpusobMZD; }
    void SetZpusobVyplneniPovinnehoMZD(TZpusobVyplneniPovinnehoMZD value) { mZpusobMZD = value; }
    /// The unit's management-evidence rows that the main program attaches; nil otherwise.
    [[nodiscard]] TElement *RadkyLHEvidence() const { return mRadkyLHEvidence.Get(); }
    void SetRadkyLHEvidence(TElement *rows) { mRadkyLHEvidence = rows; }

    // The chains through the current elements: "Vzdy" creates missing
    // levels, "KdyzJe" creates nothing and answers nil for a missing one.
    [[nodiscard]] TOddeleni *AktualniOddeleniVzdy();
    /// The current compartment, else the first one, else a new "Vzdy" one.
    [[nodiscard]] TOddeleni *AktualniOddeleniVzdyN();
    [[nodiscard]] TDilec *AktualniDilecVzdy();
    [[nodiscard]] TPorost *AktualniPorostVzdy();
    [[nodiscard]] TZvlSt *AktualniZvlStVzdy();
    [[nodiscard]] TPorostniSkupina *AktualniPorostniSkupinaVzdy();
    [[nodiscard]] TEtaz *AktualniEtazVzdy();
    [[nodiscard]] TDrevina *AktualniDrevinaVzdy();
    [[nodiscard]] TDrevina *AktualniDrevinaVzdyN();
    [[nodiscard]] TPoskozeni *AktualniPoskozeniVzdy();
    [[nodiscard]] TZalesneni *AktualniZalesneniVzdy();
    [[nodiscard]] TZalesneni *AktualniZalesneniVzdyN();
    [[nodiscard]] TJinyPozemek *AktualniJinyPozemekVzdy();
    [[nodiscard]] TOstatni *AktualniOstatniVzdy();
    [[nodiscard]] TBezlesi *AktualniBezlesiVzdy();
    [[nodiscard]] TOddeleni *AktualniOddeleniKdyzJe();
    [[nodiscard]] TDilec *AktualniDilecKdyzJe();
    [[nodiscard]] TPorost *AktualniPorostKdyzJe();
    [[nodiscard]] TPorostniSkupina *AktualniPorostniSkupinaKdyzJe();
    [[nodiscard]] TEtaz *AktualniEtazKdyzJe();
    [[nodiscard]] TDrevina *AktualniDrevinaKdyzJe();
    [[nodiscard]] TPoskozeni *AktualniPoskozeniKdyzJe();
    [[nodiscard]] TZalesneni *AktualniZalesneniKdyzJe();
    [[nodiscard]] TJinyPozemek *AktualniJinyPozemekKdyzJe();
    [[nodiscard]] TOstatni *AktualniOstatniKdyzJe();
    [[nodiscard]] TBezlesi *AktualniBezlesiKdyzJe();
    // Management-evidence rows: nil while the unit holds none.
    [[nodiscard]] TObecnyLesniPrvek *AktualniRadekLHEvidenceVzdy();
    // Special statuses: "29" reads "53" outside the state-enterprise export.
    [[nodiscard]] bool ExportProZIR() const { return mExportProZIR; }

private:
    qint32 mLHC_KOD = 0;
    qint32 mLHC_KOD_ID = 0;
    QString mLHC_NAZ, mLHP_OD, mLHP_DO, mPUVOD_DAT, mMAVEX_KOD;
    qint32 mETAT_TO = 0, mETAT_TV = 0, mETAT = 0;
    QString mLHP_ZORVAN;
    qint32 mETAT_TVYB = 0;
    QString mLHP_Z_OD, mLHP_Z_DO, mLHP_Z_ZORVAN;
    qint32 mTEZ_PROC = 0, mNOR_PAS = 0, mLHC_PN_PRO = 0, mLHC_IND = 0, mLHC_IND_TV = 0, mLHC_IND_TO = 0,
           mLHC_MAX = 0;
    QString mLHP_LIC, mLHP_Z_LIC;
    double mMVYCH_DO40 = 0, mVYCH_DO40 = 0;
    qint32 mLHP_NEZDAR = 0;
    QString mKU_DATUM;
    bool mVerzeProZeru1 = false, mVerzeProSLPZelvory = false, mVerzeProHoval = false,
         mVerzeProJelmensko = false, mExportProZIR = false;
    QString mLHO;
    TZpusobVyplneniPovinnehoMZD mZpusobMZD = TZpusobVyplneniPovinnehoMZD::dleQuarn2011;
    TWeakElement mRadkyLHEvidence;
    TWeakElement mOddeleniMN;
};

/// A compartment.
class TOddeleni : public TLesniSlozenyPrvek
{
    NEXOR_CLASS(TOddeleni)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
public:
    TOddeleni();
    [[nodiscard]] qint32 ODD() const { return mODD; }
    /// Stores the number and renames the element to the set's prefix and it.
    void SetODD(qint32 value);
    /// The sub-compartments; nil (after a message) when the set cannot be made.
    [[nodiscard]] TDilecMN *DilecMN();
    [[nodiscard]] TDilecMN *SmazanyDilecMN();
    /// Moves a sub-compartment to the deleted ones; frees it when this
    /// compartment is new.
    void PresunDilecDoSmazanych(TElement *child);
    [[nodiscard]] TDilec *Dilec();
    /// The sub-compartment of that designation, or nil; the cursor stays.
    [[nodiscard]] TDilec *DilecJmenem(const QString &dil);
    /// Creates a sub-compartment and stand "-" where none exists and puts the
    /// cursors on the first elements.
    void ZalozChybejiciDilecAPorost();
    // Description records of the old plan files.
    /// Appends to every stand of the compartment the lines of its record
    /// (compartment and sub-compartment matched); a duplicate is reported.
    void PrevezmiPopisyPorostu(TOwPopisTextMN *popisy);
    bool GetMaSmazany() override;

private:
    qint32 mODD = 0;
    bool mUlozeno = false;
    TWeakElement mDilecMN;
    TWeakElement mSmazanyDilecMN;
};

/// A sub-compartment.
class TDilec : public TLesniSlozenyPrvek
{
    NEXOR_CLASS(TDilec)
public:
    TDilec() = default;
    [[nodiscard]] const QString &DIL() const { return mDIL; }
    void SetDIL(const QString &value);
    [[nodiscard]] TPorostMN *PorostMN();
    [[nodiscard]] TPorost *AktualniPorost();
    [[nodiscard]] TOddeleni *OwnerOddeleni();
    void VytvorVlastnosti() override;
    // Deleted children.
    [[nodiscard]] TPorostMN *SmazanyPorostMN();
    void PresunPorostDoSmazanych(TElement *child);
    bool GetMaSmazany() override;

private:
    QString mDIL;
    TWeakElement mPorostMN;
    TWeakElement mSmazanyPorostMN;
};

/// A stand.
class TPorost : public TLesniSlozenyPrvek
{
    NEXOR_CLASS(TPorost)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
    friend struct TOperaceLesOdd; // storey, stand and area operations
public:
    TPorost();
    [[nodiscard]] const QString &POR() const { return mPOR; }
    /// A value that is blank after trimming is ignored.
    void SetPOR(const QString &value);
    [[nodiscard]] const QString &LES_OBL() const { return mLES_OBL; }
    void SetLES_OBL(const QString &value);
    [[nodiscard]] const QString &LES_PODOBL() const { return mLES_PODOBL; }
    void SetLES_PODOBL(const QString &value);
    [[nodiscard]] TPorostniSkupinaMN *PorostniSkupinaMN();
    [[nodiscard]] TBezlesiMN *BezlesiMN();
    [[nodiscard]] TJinyPozemekMN *JinyPozemekMN();
    [[nodiscard]] TOstatniMN *OstatniMN();
    [[nodiscard]] TPorostniSkupina *AktualniPorostniSkupina();
    [[nodiscard]] TBezlesi *AktualniBezlesi();
    [[nodiscard]] TJinyPozemek *AktualniJinyPozemek();
    [[nodiscard]] TOstatni *AktualniOstatni();
    [[nodiscard]] TDilec *OwnerDilec();
    void VytvorVlastnosti() override;
    // Deleted children and the stand's note lines.
    [[nodiscard]] TBezlesiMN *SmazanyBezlesiMN();
    [[nodiscard]] TJinyPozemekMN *SmazanyJinyPozemekMN();
    [[nodiscard]] TOstatniMN *SmazanyOstatniMN();
    [[nodiscard]] TPorostniSkupinaMN *SmazanyPorostniSkupinaMN();
    void PresunBezlesiDoSmazanych(TElement *child);
    void PresunJinyPozemekDoSmazanych(TElement *child);
    void PresunOstatniDoSmazanych(TElement *child);
    void PresunPorostniSkupinuDoSmazanych(TElement *child);
    bool GetMaSmazany() override;
    [[nodiscard]] QStringList &POR_TEXT() { return mPOR_TEXT; }
    // Special statuses, owner and nature protection of the stand.
    /// ZVL_STATUT of status n (from 1); empty when there are fewer.
    [[nodiscard]] QString ZVL_STATUTn(int n);
    /// Writes status n; missing earlier ones are made "0" first, and a blank
    /// value never creates the status n itself.
    void SetZVL_STATUTn(int n, const QString &value);
    void SetZVL_ST_Pridej(const QString &value);
    /// The non-blank status codes joined by `separator`.
    [[nodiscard]] QString ZVL_STATUTSpojene(const QString &separator);
    [[nodiscard]] QString ZVL_STATUT_XML();
    void SetZVL_STATUT_XML(const QString &value);
    /// MAJ_DRUH and MAJ_KOD padded to five: the six-character owner code.
    [[nodiscard]] QString VLASTNIK() const;
    /// Refused with a message unless the text has exactly six characters.
    void SetVLASTNIK(const QString &value);
    /// Sets the zone of every areal element of the stand.
    void SetCHKO_Z_POR(qint32 value);
    void OdstranNuloveKodyOchrany();

private:
    TWeakElement mSmazanyBezlesiMN, mSmazanyJinyPozemekMN, mSmazanyOstatniMN, mSmazanyPorostniSkupinaMN;
    QStringList mPOR_TEXT;
    QString mPOR, mPAS_OHR, mLES_OBL, mLES_PODOBL;
    qint32 mKAT_SPEC = 0;
    QString mMAJ_KOD;
    qint32 mMAJ_DRUH = 0;
    QString mSDR_POR, mDRUH_POZ, mOLH_98, mHIST_ROZD;
    qint32 mHIST_LHC = 0;
    QString mHIST_LHPOD, mKATEG_ST;
    qint32 mDRUH_UZIV_ST = 0;
    QString mTER_SK_POR_ST, mZONACE;
    qint32 mCISLO_ZONY = 0;
    QString mVyb_Les;
    qint32 mBezPrir = 0;
    TWeakElement mPorostniSkupinaMN, mBezlesiMN, mJinyPozemekMN, mOstatniMN;
};

/// An element with an area and a land-register location.
class TLesniPlosnyPrvek : public TLesniPrvek
{
    NEXOR_CLASS(TLesniPlosnyPrvek)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    friend struct TOdvozeneHodnoty; // derived stand values
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
    friend struct TOperaceLesOdd; // storey, stand and area operations
public:
    TLesniPlosnyPrvek() = default;
    /// The area in hundredths (halves away from zero): Vymera while
    /// PouzivatPlochuJakoVymeru is on, else the stored area.
    [[nodiscard]] double Plocha() const;
    void SetPlocha(double value) { mPlocha = value; }
    [[nodiscard]] TNasobny_LongIntMN *EVL_KODmn();
    [[nodiscard]] TNasobny_LongIntMN *NPP_KODmn();
    [[nodiscard]] TNasobny_LongIntMN *NPR_KODmn();
    [[nodiscard]] TNasobny_VlastnikMN *Nasobny_VlastnikMN();
    /// Appends the nature-protection descriptors to the element's descriptor set.
    void DoplnVlastnostiOchrany();
    // Nature protection, office, cadastre and owners' telephone numbers.
    /// The three multiple nature-protection codes.
    enum class TDruhKodu { EVL, NPP, NPR };
    /// The code set when it was ever created; nil otherwise (nothing is made).
    [[nodiscard]] TNasobny_LongIntMN *ExistujiciKody(TDruhKodu druh);
    [[nodiscard]] TNasobny_LongIntMN *Kody(TDruhKodu druh);
    /// The codes of the kind joined by `separator`; empty without any.
    [[nodiscard]] QString SpojeneKody(TDruhKodu druh, const QString &separator);
    /// Rebuilds the set from a list (blanks removed); an unchanged list changes nothing.
    void NastavKody(TDruhKodu druh, const QString &text, const QString &separator);
    [[nodiscard]] QString KodyXML(TDruhKodu druh);
    void SetKodyXML(TDruhKodu druh, const QString &text);
    [[nodiscard]] QString OCHR_PRIR();
    /// Sets every code from the tagged text; a missing tag clears its code.
    void SetOCHR_PRIR(const QString &value);
    [[nodiscard]] QString OCHR_PRIR_tarvika();
    /// The entries of OCHR_PRIR_Nazvy, one line each ("@$&" after each).
    [[nodiscard]] QString OCHR_PRIR_Nazvy();
    /// The kinds of nature-protection entries, in the order they are listed.
    enum class TDruhOchrany { EVL, PO, CHKO, NP, NPP, NPR, PP, PR, SCHU };
    /// One nature-protection entry: its kind, a key that names its code (and
    /// zone), so that parts of a stand can be compared, and its printed line.
    struct TZaznamOchrany
    {
        TDruhOchrany druh;
        QString klic;
        QString radek;
    };
    /// Every entry of the element, in the order of OCHR_PRIR_Nazvy.
    [[nodiscard]] QList<TZaznamOchrany> ZaznamyOchrany();
    [[nodiscard]] qint32 OCHR_PRIR_pocet_RadkuProTisk();
    [[nodiscard]] QString ChybaVOchrPrir();
    /// The code-list name of single code i (see JednoduchyKod).
    [[nodiscard]] QString NazevJednoduchehoKodu(int i);
    /// The code-list names of the kind's codes, in set order.
    [[nodiscard]] QStringList NazvyKodu(TDruhKodu druh);
    [[nodiscard]] QString SCHU_KOD_XML() const { return QString::number(mSCHU_KOD); }
    void SetSCHU_KOD_XML(const QString &value);
    void SetCHKO_Z_KOD(qint32 value) { mCHKO_Z_KOD = value; }
    /// Single code i (0..7): PO, CHKO, CHKO_Z, NP, NP_Z, PP, PR, SCHU.
    [[nodiscard]] qint32 &JednoduchyKod(int i);
    /// Every code 0 and every set empty; MNG_REZIM stays.
    void VymazOchranu();
    /// Frees the codes 0 of the three sets.
    void OdstranNuloveKody();
    /// Selection test: the kind's code text holds the mask ("*": any code).
    [[nodiscard]] bool VyhovujeOchranePrirody(const QString &kind, const QString &mask);
    [[nodiscard]] bool VyhovujeZoneOchrany(const QString &kind, const QString &mask) const;
    [[nodiscard]] bool MaEVLneboPO();
    [[nodiscard]] qint32 KU_KOD() const { return mKU_KOD; }
    void SetKU_KOD(qint32 value) { mKU_KOD = value; }
    /// The office or ORP code without the 200000 that marks an ORP.
    [[nodiscard]] qint32 LES_URAD() const;
    /// Stores the office code as RezimKatastru decides.
    void SetLES_URAD(qint32 value);
    void SetORP(qint32 value);
    [[nodiscard]] TNasobny_VlastnikMN *ExistujiciCislaTel();
    /// The telephone-list numbers joined by `separator`.
    [[nodiscard]] QString CislaTel(const QString &separator);
    /// Rebuilds the telephone-list numbers from a list, on every write.
    void NastavCislaTel(const QString &text, const QString &separator);
    [[nodiscard]] QString CISLO_TEL_XML();
    void SetPridejCislo_TEL(const QString &value);

protected:
    double mPlocha = 0;

protected:
    double mStaraPlocha = 0, mPlocha0 = 0, mVymera = 0, mPlochaDleP0110 = 0, mVymeraDleP0110 = 0;
    qint32 mKVAL_P = 0, mKAT_PAR_KOD = 0;
    QString mSKUPPARC;
    qint32 mLLES_URAD = 0, mKU_KOD = 0;
    bool mPouzivatPlochuJakoVymeru = false;
    QString mZona1, mPLT, mLT, mSLT;
    qint32 mPO_KOD = 0, mCHKO_KOD = 0, mCHKO_Z_KOD = 0, mNP_KOD = 0, mNP_Z_KOD = 0, mPP_KOD = 0,
           mPR_KOD = 0, mSCHU_KOD = 0, mLVS = 0;
    QString mMNG_REZIM;
    TWeakElement mEVL_KODmn, mNPP_KODmn, mNPR_KODmn, mNasobny_VlastnikMN;
};

/// A stand group.
class TPorostniSkupina : public TLesniPlosnyPrvek
{
    NEXOR_CLASS(TPorostniSkupina)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
    friend struct TOperaceLesOdd; // storey, stand and area operations
public:
    TPorostniSkupina();
    [[nodiscard]] const QString &PSK() const { return mPSK; }
    /// Normalised; refused with a warning when a sibling has the designation.
    void SetPSK(const QString &value);
    [[nodiscard]] TEtazMN *EtazMN();
    [[nodiscard]] TCastParcelyMN *CastParcelyMN();
    [[nodiscard]] TEtaz *AktualniEtaz();
    [[nodiscard]] TCastParcely *AktualniCastParcely();
    void VytvorVlastnosti() override;
    // Deleted children.
    [[nodiscard]] TEtazMN *SmazanyEtazMN();
    void PresunEtazDoSmazanych(TElement *child);
    bool GetMaSmazany() override;

private:
    TWeakElement mSmazanyEtazMN;
    QString mPSK;
    qint32 mPRIB_VZD = 0, mCIL_HS = 0;
    QString mHOSP_TVAR, mTER_TYP, mTerenni_skupina;
    qint32 mUzivatel = 0, mHOSP_ZP = 0;
    QString mDAN, mPSK_TEXT;
    qint32 mSRAFA = 0;
    QString mPSK_Nactene, mStareOzn, mTxtNepis;
    qint32 mPocetCasti = 0;
    TWeakElement mEtazMN, mCastParcelyMN;

    /// The fields few units fill: the fellings of the GIS felling table and
    /// the texts of the national-park and HOVAL editions. They are made on
    /// the first value other than the empty one, so that the stand group of
    /// most units stays small enough to be allocated from the cache of
    /// freed blocks.
    struct TRidkaPole
    {
        qint32 ZPUSOB_P0135 = 0;
        double TO_P_P0135 = 0, TV_P_P0135 = 0, PRO_P_P0135 = 0, TV_PRO_P_P0135 = 0, PomRek_P_P0135 = 0,
               Proc_P0135 = 0, ProcTO_P0135 = 0;
        QString Face, BotanLok, ZoolLok, StupPrir, TypManag, KodPrirStan, Biotop, RSO, Revize, Prioritni;
        qint32 Rok_Sum = 0;
        QString StupPriroz, KodLokDruh;
    };
    /// The fields as they are; the empty ones while none was set.
    [[nodiscard]] const TRidkaPole &Ridka() const;
    /// The fields to be written, made on first use.
    [[nodiscard]] TRidkaPole &RidkaKZapisu();
    std::unique_ptr<TRidkaPole> mRidka;
};

/// A part of a cadastral parcel.
class TCastParcely : public TLesniPlosnyPrvek
{
    NEXOR_CLASS(TCastParcely)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
public:
    TCastParcely() = default;

private:
    QString mPAR_SKU_KN, mPAR_CIS, mPAR_POD, mPAR_DIL;
    double mCP_P0r = 0;
    QString mCP_CAST, mDRUH_POZ;
};

/// An area element without stand data.
class TLesniPlosnyNeporostniPrvek : public TLesniPlosnyPrvek
{
    NEXOR_CLASS(TLesniPlosnyNeporostniPrvek)
public:
    TLesniPlosnyNeporostniPrvek() = default;
    [[nodiscard]] TCastParcelyMN *CastParcelyMN();
    [[nodiscard]] TCastParcely *AktualniCastParcely();

protected:
    /// Stores an integer designation and renames the element.
    void NastavCisloOznaceni(qint32 &field, qint32 value);

protected:
    QString mVYUZITI, mINV_CIS;
    TWeakElement mCastParcelyMN;
};

/// Non-forest land of a stand.
class TBezlesi : public TLesniPlosnyNeporostniPrvek
{
    NEXOR_CLASS(TBezlesi)
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
    friend struct TOperaceLesOdd; // storey, stand and area operations
public:
    TBezlesi() = default;
    [[nodiscard]] qint32 BZL() const { return mBZL; }
    void SetBZL(qint32 value) { NastavCisloOznaceni(mBZL, value); }
    void VytvorVlastnosti() override;

private:
    qint32 mBZL = 0;
    QString mBZL_VYUZ;
};

/// Other land of a stand.
class TJinyPozemek : public TLesniPlosnyNeporostniPrvek
{
    NEXOR_CLASS(TJinyPozemek)
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
public:
    TJinyPozemek() = default;
    [[nodiscard]] qint32 JP() const { return mJP; }
    void SetJP(qint32 value) { NastavCisloOznaceni(mJP, value); }
    void VytvorVlastnosti() override;

private:
    qint32 mJP = 0;
    QString mJP_PUPFL, mDRUH_POZ, mJP_VYUZ;
};

/// Another area of a stand.
class TOstatni : public TLesniPlosnyNeporostniPrvek
{
    NEXOR_CLASS(TOstatni)
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
public:
    TOstatni() = default;
    [[nodiscard]] qint32 OP() const { return mOP; }
    void SetOP(qint32 value) { NastavCisloOznaceni(mOP, value); }
    void VytvorVlastnosti() override;

private:
    qint32 mOP = 0;
    QString mDRUH_POZ, mOP_VYUZ;
};

/// A storey of a stand group.
class TEtaz : public TLesniPrvek
{
    NEXOR_CLASS(TEtaz)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    friend struct TOdvozeneHodnoty; // derived stand values
    friend struct TZasobyLesOdd; // stock, thinning and felling volumes
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
    friend struct TOperaceLesOdd; // storey, stand and area operations
    friend struct TMZDLesOdd; // soil-improving species and storey rules
public:
    TEtaz();
    [[nodiscard]] const QString &ETAZ() const { return mETAZ; }
    /// Normalised as a short designation; the element is renamed.
    void SetETAZ(const QString &value);
    /// The species lines; a set read from a stored file is adopted.
    [[nodiscard]] TDrevinaMN *DrevinaMN();
    [[nodiscard]] TZalesneniMN *ZalesneniMN();
    /// The afforestation lines when the storey ever had them; nil otherwise (nothing is made).
    [[nodiscard]] TZalesneniMN *ExistujiciZalesneniMN();
    [[nodiscard]] TZalesneniMN *SmazanyZalesneniMN();
    [[nodiscard]] TDrevina *AktualniDrevina();
    [[nodiscard]] TZalesneni *AktualniZalesneni();
    [[nodiscard]] TPorostniSkupina *OwnerPorostniSkupina();
    void PresunZalesneniDoSmazanych(TElement *child);
    bool GetMaSmazany() override;
    void VytvorVlastnosti() override;
    // Deleted species lines and the management-evidence rows.
    [[nodiscard]] TDrevinaMN *SmazanyDrevinaMN();
    /// Removes a species line; marks the storey edited.
    void PresunDrevinuDoSmazanych(TElement *child);
    /// The unit's evidence rows of this storey, in a set of the unit set's
    /// class; nil while the unit holds no evidence rows.
    [[nodiscard]] TLesniMnozina *RadekLHEvidenceMN();
    /// The key by which evidence rows name this storey (the free function
    /// of that name over its owners).
    [[nodiscard]] QString OddDilPorPskEtMinus();

private:
    TWeakElement mSmazanyDrevinaMN, mRadekLHEvidenceMN;
    QString mETAZ, mETAZ_nactene;
    qint32 mHS = 0;
    double mETAZ_PP = 0, mETAZ_PS = 0;
    bool mETAZ_PSMenit = false;
    qint32 mPODIL_ET = 100, mOBMYTI = 0, mOBN_DOBA = 0, mPOC_OBNOVY = 0, mVEK = 0, mZAKM = 0,
           mKVAL_HS = 0, mM_Z_ZASOBY = 0, mM_TEZ_PROC = -1;
    QString mODVOZ_TEZ;
    qint32 mRok_zjisteni_zasoby = 0, mMZDi = 0;
    QString mHOSP_TV, mEtVedle, mEKOL_HOD, mSTR_VRS;
    double mPRO_P = 0;
    bool mPRO_PMenit = false;
    QString mPRO_NAL;
    qint32 mPRO_POC = 0;
    double mTV_P = 0;
    bool mTV_PMenit = false;
    QString mTV_NAL;
    qint32 mTV_POC = 0;
    double mTO_P = 0;
    bool mTO_PMenit = false;
    QString mTO_NAL, mTO_DUVOD, mTO_ZPUSOB;
    double mTBH_P = 0;
    qint32 mProcentoTBH = 0;
    double mTVYB_P = 0;
    QString mTVYB_NAL;
    qint32 mZP_TEZ_ST = 0, mTER_TYP_ST = 0, mNALEH_ST = 0;
    double mZAL_P = 0;
    QString mZAL_DRUH = QStringLiteral("-");
    QString mChybaHSDleDez;
    bool mPlochaZalesneniMenit = false;
    double mPodil_TO_P = 0;
    TWeakElement mDrevinaMN, mZalesneniMN, mSmazanyZalesneniMN;
};

/// The key by which evidence rows name a storey: the compartment number
/// left-padded with "-" to four characters (compartment 0 when there is
/// none), then DIL, POR, PSK and ETAZ (empty where a level is missing),
/// every blank written as "-" as the rows write it.
[[nodiscard]] QString OddDilPorPskEtMinus(TOddeleni *odd, TDilec *dilec, TPorost *porost, TPorostniSkupina *skupina,
                                          TEtaz *etaz);

/// A species line of a storey.
class TDrevina : public TLesniPrvek
{
    NEXOR_CLASS(TDrevina)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    friend struct TOdvozeneHodnoty; // derived stand values
    friend struct TZasobyLesOdd; // stock, thinning and felling volumes
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
    friend struct TOperaceLesOdd; // storey, stand and area operations
public:
    TDrevina() = default;
    [[nodiscard]] const QString &DR_ZKR() const { return mDR_ZKR; }
    /// Normalised as a species code; the element is renamed.
    void SetDR_ZKR(const QString &value);
    /// IMISE and GEN_KLAS as stored, which the published reads normalise
    /// (blanks removed, upper case, a class derived from the age).
    [[nodiscard]] const QString &UlozenaIMISE() const { return mIMISE; }
    [[nodiscard]] const QString &UlozenyGEN_KLAS() const { return mGEN_KLAS; }
    [[nodiscard]] TPoskozeniMN *PoskozeniMN();
    /// The damage lines when the line ever had them; nil otherwise (nothing is made).
    [[nodiscard]] TPoskozeniMN *ExistujiciPoskozeniMN();
    [[nodiscard]] TPoskozeniMN *SmazanyPoskozeniMN();
    /// Moves a damage line to the deleted ones; frees it when this line is new.
    void PresunPoskozeniDoSmazanych(TElement *child);
    [[nodiscard]] TPoskozeni *Poskozeni();
    [[nodiscard]] TEtaz *OwnerEtaz();
    bool GetMaSmazany() override;
    void VytvorVlastnosti() override;

private:
    QString mDR_ZKR;
    qint32 mZAST = 0, mTLOUSTKA = 0, mVYSKA = 0, mBON_A = 0, mZAS_TAB_HA = 0, mDR_ZAS_HA = 0,
           mDR_ZAS_CEL = 0, mPOCET_KMENU = 0;
    double mVYCETNI_ZAKLADNA = 0;
    QString mGEN_KLAS, mVYB_STR, mDR_PUVOD, mIMISE;
    qint32 mPROC_SOUS = 0;
    QString mDR_KVAL;
    qint32 mBON_R = 0;
    double mVi = 0;
    qint32 mMETODA_ZJISTENI_PRIRUSTU = 0, mDR_CBP = 0;
    double mPLOCHA_DREVINY = 0;
    qint32 mPOC_JEHL = 0;
    QString mZPZADZAS, mDR_STAV_ZPRAC;
    qint32 mDR_TV = 0, mN_ProcentoTV = 0, mN_ObjemHaTV = 0;
    QString mZpZadTV, mTV_STAV_ZPRAC;
    qint32 mDR_TO = 0;
    QString mZpZadTO, mTO_STAV_ZPRAC;
    qint32 mDR_TVYB = 0;
    QString mZDR_REP;
    qint32 mTVyb = 0, mTL8_16 = 0, mTL16_24 = 0, mTL24_36 = 0, mTL36_52 = 0, mTL52_72 = 0, mTL72_plus = 0,
           mGEN_PUVOD = 0;
    QString mGEN_PUVOD_OBLAST;
    qint32 mRS_KLON = 0, mHK = 0, mVolny = 0;
    bool mJedinaProTO_P = false, mJedinaProTV_P = false;
    TWeakElement mPoskozeniMN, mSmazanyPoskozeniMN;
};

/// A damage record of a species line.
class TPoskozeni : public TLesniPrvek
{
    NEXOR_CLASS(TPoskozeni)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    friend struct TOdvozeneHodnoty; // derived stand values
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
public:
    TPoskozeni() = default;
    [[nodiscard]] qint32 POSKOZ_D() const { return mPOSKOZ_D; }
    void SetPOSKOZ_D(qint32 value);
    [[nodiscard]] TDrevina *OwnerDrevina();
    void VytvorVlastnosti() override;

private:
    qint32 mPOSKOZ_D = 0, mPOSKOZ_R = 0, mPOSKOZ_ST = 0;
};

/// An afforestation line of a storey.
class TZalesneni : public TLesniPrvek
{
    NEXOR_CLASS(TZalesneni)
    friend struct TPristupyLesOdd; // accessors, copies and interchange forms
    friend struct TOdvozeneHodnoty; // derived stand values
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
    friend struct TOperaceLesOdd; // storey, stand and area operations
public:
    TZalesneni() = default;
    [[nodiscard]] const QString &ZAL_DR() const { return mZAL_DR; }
    void SetZAL_DR(const QString &value);
    [[nodiscard]] TEtaz *OwnerEtaz();
    void VytvorVlastnosti() override;

private:
    QString mZAL_DRUH;
    double mZAL_P = 0;
    QString mZAL_DR;
    qint32 mZAL_DR_P = 0, mZpZadZal = 0;
};

/// A forest category of a stand.
class TKategorie1 : public TLesniPrvek
{
    NEXOR_CLASS(TKategorie1)
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
public:
    TKategorie1() = default;
    void VytvorVlastnosti() override;
    [[nodiscard]] const QString &KATEGORIE() const { return mKATEGORIE; }

private:
    QString mKATEGORIE;
};

/// A special status of a stand.
class TZvlSt : public TLesniPrvek
{
    NEXOR_CLASS(TZvlSt)
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
public:
    TZvlSt() = default;
    void VytvorVlastnosti() override;
    // Special statuses.
    [[nodiscard]] const QString &ZVL_STATUT() const { return mZVL_STATUT; }
    /// Stores the code and renames the status within its set.
    void SetZVL_STATUT(const QString &value);
    /// The code as exported: "29" reads "53" unless the unit is exported for ZIR.
    [[nodiscard]] QString ZVL_STATUT_P();
    /// ZVL_STATUT_P; empty when an earlier status of the set reads the same.
    [[nodiscard]] QString ZVL_STATUT_XML();
    [[nodiscard]] qint32 CisloZvlStInduktDopredu() const;

private:
    QString mZVL_STATUT;
    bool mZ_Porostu = false;
};

/// An organisation level of a stand.
class TOrg_Uroven : public TLesniPrvek
{
    NEXOR_CLASS(TOrg_Uroven)
    // Designations, names and texts (E_LesOddNazvy)
    friend struct TNazvyLesOdd;
public:
    TOrg_Uroven() = default;

private:
    qint32 mORG_UROVEN = 0;
};

/// One integer of a multi-valued code.
class TNasobny_LongInt : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TNasobny_LongInt)
public:
    TNasobny_LongInt() = default;
    // Nature protection.
    [[nodiscard]] qint32 CISLO_LongInt() const { return mCISLO_LongInt; }
    /// Stores the code and renames the element within its set.
    void SetCISLO_LongInt(qint32 value);

private:
    qint32 mCISLO_LongInt = 0;
};

/// One owner number of an areal element.
class TNasobny_Vlastnik : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TNasobny_Vlastnik)
public:
    TNasobny_Vlastnik() = default;
    // Owners' telephone numbers.
    [[nodiscard]] qint32 CISLO_TEL() const { return mCISLO_TEL; }
    /// Stores the number and renames the element within its set.
    void SetCISLO_TEL(qint32 value);

private:
    qint32 mCISLO_TEL = 0;
};

// The registered names under which stored element files and scripts create the levels.
class TLHCMoje : public TLHC
{
    NEXOR_CLASS(TLHCMoje)
public:
    TLHCMoje() = default;
};
class TOddeleniMoje : public TOddeleni
{
    NEXOR_CLASS(TOddeleniMoje)
public:
    TOddeleniMoje() = default;
};
class TDilecMoje : public TDilec
{
    NEXOR_CLASS(TDilecMoje)
public:
    TDilecMoje() = default;
};
class TPorostMoje : public TPorost
{
    NEXOR_CLASS(TPorostMoje)
public:
    TPorostMoje() = default;
};
class TPorostniSkupinaMoje : public TPorostniSkupina
{
    NEXOR_CLASS(TPorostniSkupinaMoje)
public:
    TPorostniSkupinaMoje() = default;
};

/// One of the 40 cadastre rows of a stand.
class TRadekPole : public TElement
{
    NEXOR_CLASS(TRadekPole)
    friend struct TOdvozeneHodnoty; // derived stand values
public:
    TRadekPole() = default;
    [[nodiscard]] const QString &Klasifikator() const { return mKlasifikator; }
    /// Cut to 30 characters after a warning.
    void SetKlasifikator(const QString &value);

private:
    QString mKlasifikator;
    double mProPlocha = 0;
    qint32 mSoucet = 0;
};

/// The 40 cadastre rows of a stand.
class TFPole : public TOwnerEntity
{
    NEXOR_CLASS(TFPole)
public:
    static constexpr int PocetRadku = 40;
    TFPole() = default;
    /// Adds the rows missing up to 40; a loaded array brings its own rows,
    /// so the constructor makes none.
    void DoplnRadky();
    /// Row n, counted from 1; nil outside 1..40.
    [[nodiscard]] TRadekPole *Radek(int n);
};

/// A text row of a description record.
class TOwPopisText : public TOwnerEntity
{
    NEXOR_CLASS(TOwPopisText)
public:
    TOwPopisText() = default;
    // Description records.
    static constexpr int PocetRetezcu = 9;
    static constexpr int DelkaRetezce = 88;
    /// String i (1..9) of the record; empty outside.
    [[nodiscard]] QString Retezec(int i) const;
    /// Cut to 88 characters; an index outside 1..9 does nothing.
    void SetRetezec(int i, const QString &value);
    /// Lines 2 to 9 as a stand's text lines take them, each after the
    /// prefix of its line ("Popis porostu: ", "Zdravotní stav: " ...).
    [[nodiscard]] QStringList RadkyPorostu() const;

private:
    QString mRetezce[PocetRetezcu];
};

// Sets whose only addition is the typed cursor read.
#define LESODD_MNOZINA(Set, Elem, Cursor)                                                          \
    class Set : public TLesniMnozina                                                               \
    {                                                                                              \
        NEXOR_CLASS(Set)                                                                           \
    public:                                                                                        \
        Set();                                                                                     \
        [[nodiscard]] Elem *Cursor() const { return static_cast<Elem *>(AktualniPrvek()); }        \
    };

LESODD_MNOZINA(TOddeleniMN, TOddeleni, Oddeleni)
LESODD_MNOZINA(TDilecMN, TDilec, Dilec)
LESODD_MNOZINA(TPorostMN, TPorost, Porost)
LESODD_MNOZINA(TDrevinaMN, TDrevina, Drevina)
LESODD_MNOZINA(TPoskozeniMN, TPoskozeni, Poskozeni)
LESODD_MNOZINA(TZalesneniMN, TZalesneni, Zalesneni)
LESODD_MNOZINA(TBezlesiMN, TBezlesi, Bezlesi)
LESODD_MNOZINA(TJinyPozemekMN, TJinyPozemek, JinyPozemek)
LESODD_MNOZINA(TOstatniMN, TOstatni, Ostatni)
LESODD_MNOZINA(TKategorie1MN, TKategorie1, Kategorie1)
LESODD_MNOZINA(TNasobny_VlastnikMN, TNasobny_Vlastnik, Nasobny_Vlastnik)
LESODD_MNOZINA(TOwPopisTextMN, TOwPopisText, OwPopisText)
#undef LESODD_MNOZINA

/// Whether `set` is one of the sets that keep an element's removed children
/// until the save deletes their rows: they are no longer part of the tree.
[[nodiscard]] bool JeMnozinaSmazanych(const TElement &set);

// Special statuses and nature protection: sets with operations of their own.
/// Special statuses of a stand.
class TZvlStMN : public TLesniMnozina
{
    NEXOR_CLASS(TZvlStMN)
public:
    TZvlStMN();
    [[nodiscard]] TZvlSt *ZvlSt() const { return static_cast<TZvlSt *>(AktualniPrvek()); }
    /// The statuses in set order (helper children left out).
    [[nodiscard]] QList<TZvlSt *> Statuty();
    /// A status has ZVL_STATUT equal to the text, upper-cased and trimmed.
    [[nodiscard]] bool ObsahujeZvlSt(const QString &text);
    /// Frees, last to first, every status whose ZVL_STATUT cell is not aqua.
    void SmazNeoznacene();
};

/// The codes of one multiple nature-protection kind.
class TNasobny_LongIntMN : public TLesniMnozina
{
    NEXOR_CLASS(TNasobny_LongIntMN)
public:
    TNasobny_LongIntMN();
    [[nodiscard]] TNasobny_LongInt *Nasobny_LongInt() const
    {
        return static_cast<TNasobny_LongInt *>(AktualniPrvek());
    }
    /// The codes in set order (helper children left out).
    [[nodiscard]] QList<TNasobny_LongInt *> Cisla();
    /// The codes joined by `separator`.
    [[nodiscard]] QString Spojene(const QString &separator);
    /// Rebuilds the set from a list; blanks are removed, an unchanged list changes nothing.
    void NastavZeSeznamu(QString text, const QString &separator);
    /// "VymazVse" empties the set; another text adds its number unless present.
    void NoveCislo(const QString &text);
    [[nodiscard]] bool ObsahujeCislo(const QString &text);
    /// Frees the codes 0.
    void OdstranNuly();

protected:
    /// Adds an element with the number, present or not.
    void PridejCislo(qint32 value);
};

/// Stand groups: designations are normalised before the look-up.
class TPorostniSkupinaMN : public TLesniMnozina
{
    NEXOR_CLASS(TPorostniSkupinaMN)
public:
    TPorostniSkupinaMN();
    [[nodiscard]] TPorostniSkupina *PorostniSkupina() const;
    void SetNovyPrvek(const QString &name) override;
    void SetJmenoAktualnihoPrvku(const QString &name) override;
};

/// Storeys: designations are normalised before the look-up.
class TEtazMN : public TLesniMnozina
{
    NEXOR_CLASS(TEtazMN)
public:
    TEtazMN();
    [[nodiscard]] TEtaz *Etaz() const;
    void SetNovyPrvek(const QString &name) override;
    void SetJmenoAktualnihoPrvku(const QString &name) override;
};

/// Organisation levels: a new element every time.
class TOrg_UrovenMN : public TLesniMnozina
{
    NEXOR_CLASS(TOrg_UrovenMN)
public:
    TOrg_UrovenMN();
    [[nodiscard]] TOrg_Uroven *Org_Uroven() const;
    void SetNovyPrvek(const QString &name) override;
};

/// Parcel parts: the cursor read never answers nil.
class TCastParcelyMN : public TLesniMnozina
{
    NEXOR_CLASS(TCastParcelyMN)
public:
    TCastParcelyMN();
    [[nodiscard]] TCastParcely *CastParcely();
};
