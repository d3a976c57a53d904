#pragma once

#include "forest/model/obec/ELesObec.h"

// The general code lists of a forest management unit held as forest sets:
// codes with descriptions or areas, organisational units, protected areas,
// forest managers, decision types, selectable texts, the renaming of stands
// by owner, and the owners with their stands and further forest managers.

namespace platform::data {
class Table;
}

/// Registers the classes of the general code lists and of the management-set
/// tables, with the forest base; further calls do nothing.
void RegisterLesCisOrClasses();

class TKodPopis : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TKodPopis)
public:
    TKodPopis() = default;
    QString mKod;
    QString mPopis;
};

class TKodPopisMN : public TLesniMnozina
{
    NEXOR_CLASS(TKodPopisMN)
public:
    TKodPopisMN();

protected:
    TKodPopisMN(const TElementClass &elementClass, const QString &prefix);
};

class TKodPlocha : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TKodPlocha)
public:
    TKodPlocha() = default;
    QString mKod;
    double mPlocha = 0;
};

class TKodPlochaMN : public TLesniMnozina
{
    NEXOR_CLASS(TKodPlochaMN)
public:
    TKodPlochaMN();
};

/// A code with an area and the area's share in per cent, set by the user of the set.
class TKodPlochaZAST : public TKodPlocha
{
    NEXOR_CLASS(TKodPlochaZAST)
public:
    TKodPlochaZAST() = default;
    double mZastPl = 0;
};

class TKodPlochaZASTMN : public TLesniMnozina
{
    NEXOR_CLASS(TKodPlochaZASTMN)
public:
    TKodPlochaZASTMN();
};

/// An organisational unit.
class TOrgUr : public TKodPopis
{
    NEXOR_CLASS(TOrgUr)
public:
    TOrgUr() = default;
};

class TOrgUrMN : public TKodPopisMN
{
    NEXOR_CLASS(TOrgUrMN)
public:
    TOrgUrMN();
};

/// A protected area.
class TCisSCHU : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TCisSCHU)
public:
    TCisSCHU() = default;
    qint32 mSCHU_KOD = 0;
    QString mSCHU_NAZEV;
    QString mSCHU_SML;
    QString mSCHU_POPIS;
};

class TCisSCHUMN : public TLesniMnozina
{
    NEXOR_CLASS(TCisSCHUMN)
public:
    TCisSCHUMN();
};

/// A forest manager (OLH).
class TOLH : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TOLH)
public:
    TOLH() = default;
    QString mKOD;
    QString mJMENO;
    QString mOKR_URAD;
    QString mCIS_LIC;
};

class TOLHMN : public TLesniMnozina
{
    NEXOR_CLASS(TOLHMN)
public:
    TOLHMN();
};

class TTypRozhodnuti : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TTypRozhodnuti)
public:
    TTypRozhodnuti() = default;
    /// Typ_Dokum followed by Kod, without blanks.
    [[nodiscard]] QString JedinecnyTyp() const;
    QString mTyp_Dokum;
    QString mKod;
    QString mPopis;
};

class TTypRozhodnutiMN : public TLesniMnozina
{
    NEXOR_CLASS(TTypRozhodnutiMN)
public:
    TTypRozhodnutiMN();
};

class TVybText : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TVybText)
public:
    TVybText() = default;
    QString mVybTxt;
};

class TVybTextMN : public TLesniMnozina
{
    NEXOR_CLASS(TVybTextMN)
public:
    TVybTextMN();
};

/// The change state of a renaming row as text: 0 "nezmenilse",
/// 1 "bylNoveZaveden", 2 "BudeSmazan", anything else empty.
[[nodiscard]] QString TypZmenyNaText(quint8 State);
/// The reverse of TypZmenyNaText without regard to case; an unknown text
/// is reported and gives 0.
[[nodiscard]] quint8 TextNaTypZmeny(const QString &Text);

/// One stand renamed by owner.
class TTransforDleMajitele : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TTransforDleMajitele)
public:
    TTransforDleMajitele() = default;
    [[nodiscard]] QString Zmena_nazev() const { return TypZmenyNaText(mZmena); }
    void SetZmena_nazev(const QString &value) { mZmena = TextNaTypZmeny(value); }
    [[nodiscard]] QString celeOzn() const;
    /// Sort key: decimal ODD + 10000, then DIL and POR.
    [[nodiscard]] QString OddDilPor() const;

    qint32 mODD = 0;
    QString mDIL;
    QString mPOR;
    qint32 mMAJ_DRUH = 0;
    QString mMAJ_KOD;
    quint8 mZmena = 0;
};

class TTransforDleMajiteleMN : public TLesniMnozina
{
    NEXOR_CLASS(TTransforDleMajiteleMN)
public:
    TTransforDleMajiteleMN();
    /// The rows of one compartment, kept by the management unit.
    int mPrvniIndex = 0;
    int mPocet = 0;
};

/// The three lists of selectable texts for notes, soil-improving species
/// shortfalls and regeneration fellings.
class TPoznNmdDto : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TPoznNmdDto)
public:
    TPoznNmdDto();
    [[nodiscard]] TVybTextMN *VyberPoznamek() const { return mVyberPoznamek; }
    [[nodiscard]] TVybTextMN *VyberNMD() const { return mVyberNMD; }
    [[nodiscard]] TVybTextMN *VyberDTO() const { return mVyberDTO; }
    /// Replaces the lists by those stored in Folder ("VybPozn.NEX" decides
    /// whether they are there), or by empty ones.
    void NactiVybery(const QString &Folder);
    /// Saves the lists into Folder with one backup generation.
    void UlozVybery(const QString &Folder);

private:
    void Vymen(TVybTextMN *&field, std::unique_ptr<TElement> loaded);

    TVybTextMN *mVyberPoznamek = nullptr;
    TVybTextMN *mVyberNMD = nullptr;
    TVybTextMN *mVyberDTO = nullptr;
};

/// One stand of an owner.
class TMajPoPorostech : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TMajPoPorostech)
public:
    TMajPoPorostech() = default;
    void SetPSK(const QString &value);
    [[nodiscard]] QString ODD_DIL_POR() const;
    /// Sort key: ODD left-padded with "0" to 4 characters, then DIL and POR.
    [[nodiscard]] QString ODD_DIL_PORtr() const;

    qint32 mMAJ_DRUH = 0;
    QString mMAJ_KOD;
    qint32 mODD = 0;
    QString mDIL;
    QString mPOR;
    QString mPSK;
    qint32 mJP = 0;
    qint32 mKU_KOD = 0;
    QString mOLH;
};

class TMajPoPorostechMN : public TLesniMnozina
{
    NEXOR_CLASS(TMajPoPorostechMN)
public:
    TMajPoPorostechMN();
    /// The last matching stand; JP or KU_KOD -1 match any value.
    [[nodiscard]] TMajPoPorostech *NajdiPorost(qint32 MAJ_DRUH, const QString &MAJ_KOD, qint32 ODD,
                                               const QString &DIL, const QString &POR, qint32 JP,
                                               qint32 KU_KOD);
};

/// The last stand of List with these ODD, DIL, POR and, without blanks, PSK; nil when none.
[[nodiscard]] TMajPoPorostech *PorostVSeznamu(qint32 ODD, const QString &DIL, const QString &POR,
                                              TMajPoPorostechMN *List, const QString &PSK);

/// A stand designation without separators (12A1, 12Ab1a) taken apart.
struct TOznaceniPorostu
{
    QString ODD;
    QString DIL;
    QString POR;
    QString PSK;
};
[[nodiscard]] TOznaceniPorostu RozlozOznaceniPorostu(const QString &Text);
/// Parses and checks an item of an OLH stand list; the error is empty for a
/// valid item, whose PSK comes back normalised.
[[nodiscard]] TOznaceniPorostu KontrolaOznaceniPorostu(const QString &Text, QString &Error);

/// One owner.
class Tmajetky : public TObecnyLesniPrvek
{
    NEXOR_CLASS(Tmajetky)
public:
    Tmajetky();

    [[nodiscard]] QString MAJ_KOD_C0() const;
    [[nodiscard]] QString MAJ_NAZ_C1() const;
    void SetMAJ_NAZ_C1(const QString &value) { mMAJ_NAZ_C = value; }
    [[nodiscard]] QString MAJ_NAZ_C2() const;
    void SetMAJ_NAZ_C2(const QString &value) { mMAJ_NAZ_C += value; }
    void SetMAJ_NAZ_C_DBF(const QString &value);
    [[nodiscard]] double LesniPoz_C() const;
    [[nodiscard]] double JinePoz_C() const;
    [[nodiscard]] QString PSC_txt_C() const;
    void SetPSC_txt_C(const QString &value);
    /// The owner's stands as text; "příliš mnoho" above 100 stands.
    [[nodiscard]] QString NamePorostu();

    /// The stands of further forest manager `n` (1 to 3) as text, and the
    /// write that moves stands into that list (refused with a message when
    /// it would drop a stand or holds a bad item).
    [[nodiscard]] QString NamePorostuOLH(int n);
    void SetNamePorostuOLH(int n, const QString &value);

    /// The owner's stand list, created when missing.
    [[nodiscard]] TMajPoPorostechMN *MajPoPorostech();
    /// The stands of further forest manager `n` (1 to 3); nil when none.
    [[nodiscard]] TMajPoPorostechMN *PorostyOLH(int n);
    [[nodiscard]] TMajPoPorostechMN *ZajistiPorostyOLH(int n);

    QString mMAJ_KOD_C = QStringLiteral("99999");
    QString mMAJ_KOD_C0;
    QString mKU_KOD_C;
    QString mMAJ_NAZ_C;
    QString mMAJ_DRUH_C = QStringLiteral("0");
    QString mOLH_C;
    QString mLV_C, mPARCIS_C, mPARPOD_C, mPARDIL_C, mPARVYM_C, mDRUH_POZ_C, mPUPFL_C;
    qint32 mTEZB_VYP_C = 0;
    qint32 mTEZB_MAX_C = 0;
    double mLesniPoz_C = 0;
    double mJinePoz_C = 0;
    QString mRodneCis_C, mJmePrijm_C, mICO_C, mObchodJm_C, mZastupce_C;
    qint32 mPSC_C = 0;
    QString mAdrObec_C, mAdrUlice_C, mAdrCDomu_C, mObec_C, mOSTATNI_C;
    qint32 mKOD_C = 0;
    qint32 mDOPLKOD_C = 0;
    QString mCISJEDN_C, mDATVYDANI_C, mUZIVATEL_C, mZADATEL_C, mCISORG_C;
    QString mNAJDATE_C, mNAJPLAT_C, mCJ_ROZHOD_C, mNAHRADA_C, mPOZN_C, mUZIV_C, mDOHODA_C, mCjOU_C,
        mLES_URAD_nazev_C1;
    QString mJmePrijmZpln_C, mPSCZpln_C, mEMailZpln_C, mObecZpln_C, mTelefonZpln_C, mUliceZpln_C,
        mCDomuZpln_C, mFaxZpln_C;
    QString mVPred_C, mDnePred_C, mPrilohyPred_C, mZastOU_C;
    qint32 mTEZB_VYCH_C = 0;
    qint32 mZAS_CEL_C = 0;
    QString mPSC_txt;
    QString mPoznamkaDoMapy_C;
    QString mOLH1_C, mOLH2_C, mOLH3_C;

private:
    TWeakElement mMajPoPorostech;
};

class TmajetkyMN : public TLesniMnozina
{
    NEXOR_CLASS(TmajetkyMN)
public:
    TmajetkyMN();
    /// The last owner of that kind and code (both trimmed); nil when none.
    [[nodiscard]] Tmajetky *NajdiMajitele(const QString &Kind, const QString &Code);
    /// The forest manager of an owner's stand: the owner's, or that of the
    /// further manager whose list holds the stand; empty for an unknown owner.
    [[nodiscard]] QString OLHPorostu(const QString &Kind, const QString &Code, qint32 ODD, const QString &DIL,
                                     const QString &POR, const QString &PSK);
    /// Adds a new owner, or merges the forest manager into the present one;
    /// a merged record stays with the caller.
    void PridejMajitele(Tmajetky *Owner);
    /// The last stand of any owner with these ODD, DIL, POR and PSK (without blanks).
    [[nodiscard]] TMajPoPorostech *NajdiMajitelePorostu(qint32 ODD, const QString &DIL, const QString &POR,
                                                         const QString &PSK, Tmajetky *&Owner);

    QString mTridenoPodle;
};

/// A cadastral area found in the conversion table of cadastral codes.
struct TNalezenyKatastr
{
    bool nalezeno = false;
    qint32 ORP = 0;
    qint32 IDENTCIS = 0;
};
/// Positions Cadastres at the nearest row by its key "KATUZ" (the index is
/// chosen when another one is current): found when that row's KATUZ is Code;
/// IDENTCIS is the row's also when not found; ORP is "CISORP" of the current
/// row of Offices + 200000 when Offices is given (a detail that follows
/// Cadastres), else 0. Errors of the tables reach the caller.
[[nodiscard]] TNalezenyKatastr NajdiKatastr(qint32 Code, platform::data::Table &Cadastres,
                                            platform::data::Table *Offices);
/// The old cadastral code of a new one: positions Table at the nearest row
/// by its key "N_KATUZ" and gives that row's "KATUZ", or -1 when the row's
/// N_KATUZ is not Code.
[[nodiscard]] qint32 StaryKatastrZNoveho(qint32 Code, platform::data::Table &Table);
