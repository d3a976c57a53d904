#pragma once

#include "forest/model/obec/ELesObec.h"
#include "forest/unit/E_lesCelVysledky.h"

#include <QStringList>

#include <array>
#include <memory>
#include <stdexcept>

class TCiselNexor;
class TLHC;
class TObsahDezIni;
class TOddDilPorSkABlokMapyMN;
class TOddeleni;
class TOvr;
class TOvr98;
class TPoznNmdDto;
class TTransforDleMajiteleMN;
class tciselnik;

// The forest management unit (LHC) as a program works on it: it finds out
// what a folder holds, connects that source, owns the unit's element tree
// (TLHC, one compartment at a time), its code lists, the export item lists
// and the book print options, and writes the header and compartments back
// to the stand database. Every program with the forest model creates one.

// The source kinds of DruhZdroje; DruhZdrojeNenastaven (7) is "none found".
constexpr quint8 DruhZdrojeLHP160 = 0;      ///< old plan record files 1234.01V
constexpr quint8 DruhZdrojeZorvan97 = 1;    ///< the older stand database
constexpr quint8 DruhZdrojeZorvan98 = 2;    ///< the stand database (TOvr98)
constexpr quint8 DruhZdrojeStandard97 = 3;  ///< data-standard files PP, BZL, JP
constexpr quint8 DruhZdrojeStandard98 = 4;  ///< as 3 with LHC.FST, code lists and Maj.FST
constexpr quint8 DruhZdrojeIDC = 5;         ///< the IDC Oracle database ("ALIAS")
constexpr quint8 DruhZdrojeExport2000 = 6;  ///< set by the conversion program before an export
constexpr quint8 DruhZdrojeStandard2000 = 8; ///< handled as 4
constexpr quint8 DruhZdrojeZIR = 9;         ///< the state-forest Oracle database

// How the unit was connected (JakBylNacten).
inline const QString NactenZorvan97 = QStringLiteral("Zorvan97-Paradox");
inline const QString NactenZorvan98 = QStringLiteral("Zorvan98-Paradox");
inline const QString NactenLHP160 = QStringLiteral("LHP160");

/// A source of a kind whose records this version cannot read yet (the older
/// database, the data-standard files): connecting it says so, naming the
/// kind, and loads nothing.
class EZdrojNelzeNacist : public std::runtime_error
{
public:
    explicit EZdrojNelzeNacist(quint8 Druh);
    [[nodiscard]] quint8 Druh() const { return mDruh; }

private:
    quint8 mDruh;
};

/// The export item lists of the data standard, each read from a section of
/// a settings file on first use.
enum class TSeznamStandardu {
    ExportStandard, PP_FST, BZL_FST, CPP_FST, CPB_FST, CPJ_FST, JP_FST, OST_FST, LHC_FST,
    Pocet
};

class TLesniCelek : public TObecnyLesniPrvek, public TVysledkyCelku
{
    NEXOR_CLASS(TLesniCelek)
public:
    TLesniCelek();
    /// Frees the data modules, then the child elements.
    ~TLesniCelek() override;

    // ---- Finding and connecting the source (E_lesCelZdroj.cpp) -----------

    /// Decides DruhZdroje from what `Adresar` holds and records the folder in
    /// vqv.ini. Without a folder the user picks one ("Obecné hledání", with
    /// "ALIAS" and, when `NovyAdresar`, "Vytvoř nový adresář"), starting at
    /// [DATABASE] DATA_OBECNE. Old plan record files give 0 and the unit code
    /// (a second code is reported, the first one kept); PP.FST gives 3, 4 or
    /// 8 by JP.FST's header and KATALOG.FST; OST_POZ.DB gives 2 or 1 by
    /// LHC.DB's column LHC_PN_PRO, with the unit code from LHC.DB; "ALIAS"
    /// gives 5 and a folder text holding "ZIR-Oracle" 9. The tables are only
    /// read: nothing is locked or deleted in the folder. A stand database
    /// whose ETAZ.DB lacks PODIL_ET is reported and ends the program
    /// (EUkonceniAplikace) unless `BezKontrolyKompatibility`. When something
    /// was found, DATA_OBECNE and adresarObecnychDatLHP take the folder, and
    /// for a stand database DATA takes "PATH=" and the folder, MANAGER "NE"
    /// when `ZapsatManager` (else the stand database module is told not to
    /// ask for its folder). Nothing is written when nothing was found.
    /// Throws EHlavickaStandardu for a JP.FST whose header has no separators.
    void UrciZdroj(bool NovyAdresar, const QString &Adresar, bool ZapsatManager, bool BezKontrolyKompatibility);
    /// Connects the source of DruhZdroje; a kind this version cannot read is
    /// reported and nothing is loaded; kinds 5, 6, 7 and 9 connect nothing.
    void PripojZdroj();
    /// Reads the header and points the code lists at the older database
    /// handed over by NastavOvr97; throws EZdrojNelzeNacist without one.
    void PripojZdroj97();
    /// Reads the header from LHC.DB of the stand database module (created
    /// when none is held), hands the code lists its tables, and takes the
    /// module's editions and MZD filling mode. Throws the header's and the
    /// module's errors.
    void PripojZdroj98();
    void PripojZdrojLHP160();
    /// The older database handed over; throws EZdrojNelzeNacist without one.
    [[nodiscard]] TOvr &DejOvr97();
    /// The stand database module, created on first use without asking for
    /// the data folder (vqv.ini names it). Throws the module's errors.
    [[nodiscard]] TOvr98 &DejOvr98();
    /// Takes over a module the caller created; a module held before is freed
    /// unless it is the same one.
    void NastavOvr98(TOvr98 *Ovr);
    void NastavOvr97(TOvr *Ovr);

    [[nodiscard]] const QString &JakBylNacten() const { return mJakBylNacten; }
    void SetJakBylNacten(const QString &value) { mJakBylNacten = value; }
    [[nodiscard]] const QString &AdresarStandardu() const { return mAdresarStandardu; }
    void SetAdresarStandardu(const QString &value) { mAdresarStandardu = value; }
    [[nodiscard]] const QString &adresarObecnychDatLHP() const { return mAdresarObecnychDatLHP; }
    void SetadresarObecnychDatLHP(const QString &value) { mAdresarObecnychDatLHP = value; }
    /// The settings file of the data-standard item lists; set by the callers.
    [[nodiscard]] const QString &AdrStandardIniFile() const { return mAdrStandardIniFile; }
    void SetAdrStandardIniFile(const QString &value) { mAdrStandardIniFile = value; }
    [[nodiscard]] const QString &AdresarMapy() const { return mAdresarMapy; }
    void SetAdresarMapy(const QString &value) { mAdresarMapy = value; }
    /// The loading mode handed to every compartment load from the stand
    /// database: 1 after creation, the data-entry program sets 0.
    [[nodiscard]] quint8 RezimNacitani() const { return mRezimNacitani; }
    void SetRezimNacitani(quint8 value) { mRezimNacitani = value; }

    // ---- Folders -------------------------------------------------------------

    /// The folder of the connected older or current stand database; empty
    /// while none is connected, so that no path is built from it.
    [[nodiscard]] QString ZdrojNazev();
    /// The management-set folder (DEZ) of that database; empty while none.
    [[nodiscard]] QString DEZNazev();
    /// AdresarStandardu with "ISHULLCR" when AdrStandardIniFile names
    /// "ZIR.INI" in capitals, else with "ISHUL".
    [[nodiscard]] QString AdresarIshulu() const;
    /// TBSepMaj.DB of the stand database for kinds 1, 2 and 6 once one is
    /// connected; empty otherwise.
    [[nodiscard]] QString AdresarTabulky_TBSepMaj();
    /// The number of the compartment current before the last change of the
    /// current compartment; -1 before the unit has one or for a name that
    /// is no number.
    [[nodiscard]] qint32 stareOddeleni() const;

    // ---- Members made on first use -----------------------------------------

    /// The unit root, a child named "TLHC".
    [[nodiscard]] TLHC &LHC();
    /// The code-list holder, filled by PripojZdroj97 and PripojZdroj98.
    [[nodiscard]] tciselnik &Ciselnik();
    /// The code-list container "CiselNexor" with the decision types of
    /// CISELNIK/CisDokum.DB of the suite's folder.
    [[nodiscard]] TCiselNexor &CiselNexor();
    [[nodiscard]] TPoznNmdDto &PoznNmdDto();
    [[nodiscard]] TTransforDleMajiteleMN &TransforDleMajiteleMN();
    /// Links of stand groups to map blocks: the unit has no entry in the
    /// list of forest units that would name them, so the set stays empty.
    [[nodiscard]] TOddDilPorSkABlokMapyMN &OddDilPorSkABlokMapy();
    /// Map blocks of compartments: empty, as OddDilPorSkABlokMapy.
    [[nodiscard]] const QStringList &OddeleniABlokMapy() const { return mOddeleniABlokMapy; }
    /// The book print options of DEZ.ini [Hosp_Kniha], read on the first
    /// call (defaults while no database is connected); later calls give the
    /// same object without reading the file again.
    [[nodiscard]] TObsahDezIni &ObsahDezIni();
    /// An item list, read once and added as a child; nil while the unit is
    /// connected to neither stand database, with the message "Nevím jak byl
    /// načten lesní celek." for the lists of the export, PP, JP, OST and LHC.
    [[nodiscard]] TLesniStringListElement *SeznamStandardu(TSeznamStandardu Seznam);

    [[nodiscard]] TEntity *GetCiselnik() override;
    [[nodiscard]] TOwnerEntity *GetciselNexorOwnEnt() override;
    [[nodiscard]] TLesniStringListElement *GetSeznamExportStandard() override;

    // ---- Writing back to the stand database ---------------------------------

    /// Deletes the compartment's rows from the stand database (kind 2);
    /// false when its row is not found or for any other kind.
    bool SmazOddeleni(TOddeleni &Oddeleni);
    /// Writes the header into LHC.DB (kind 2; nothing for other kinds).
    /// Throws the header writer's error.
    void UlozLHC();

    // ---- Summary computation (E_lesCelVysledky) ------------------------------

    using TVysledkyCelku::UlozVysledkyDoTabulek;
    /// Writes the result tables into "vypocty" of the connected stand
    /// database. The older database's tables are not written while its
    /// compartments cannot be read (said in a message); any other source
    /// writes none, its progress texts shown all the same.
    void UlozVysledkyDoTabulek();

private:
    /// Makes the child of class C on first use, named `Jmeno`.
    template <class C> C &Dite(TWeakElement &Clen, const QString &Jmeno = {});
    /// Frees the held stand database modules, unbinding the code lists first.
    void UvolniOvr98();
    void UvolniOvr97();
    /// The stand or management-set folder of the connected 97 or 98
    /// database; empty while none is connected.
    [[nodiscard]] QString SlozkaDatabaze(bool Dez) const;

    std::unique_ptr<TObsahDezIni> mObsahDezIni;
    TWeakElement mTransforDleMajiteleMN;
    TWeakElement mOddDilPorSkABlokMapy;
    QStringList mOddeleniABlokMapy;
    QString mJakBylNacten;
    QString mAdresarStandardu;
    QString mAdresarObecnychDatLHP;
    QString mAdrStandardIniFile;
    QString mAdresarMapy;
    std::unique_ptr<TOvr> mOvr97;
    std::unique_ptr<TOvr98> mOvr98;
    TWeakElement mLHC;
    TWeakElement mCiselnik;
    TWeakElement mCiselNexor;
    TWeakElement mPoznNmdDto;
    std::array<TWeakElement, size_t(TSeznamStandardu::Pocet)> mSeznamy;
    quint8 mRezimNacitani = 1;
};
