#pragma once

#include <QString>

#include <functional>
#include <memory>

class TDtbLesIDC;
class TFU_DTB_LES;
class TImportStandardPP_FST;
class TNacitaniZIR;
class TOvr;
class TPrenasecZeStandardu;
class TPrenasecZeStandarduData;
class TUnivStareLHP;

/// What the forest management unit creates of the legacy-data subsystem to
/// read the sources other than the stand databases: the old record files,
/// the data-standard files and the two Oracle databases. A program installs
/// one (TLesniCelek::NastavCtenareZdroju); each creator that is not there
/// yet gives nil, and the unit then says that it cannot read such a source.
class TCtenariZdroju
{
public:
    virtual ~TCtenariZdroju();

    /// The reader of the old 160-character record files.
    [[nodiscard]] virtual std::unique_ptr<TUnivStareLHP> VytvorUnivStareLHP();
    /// A reader of one data file of the standard, standing before its first
    /// data line (at its end for a file that cannot be opened).
    [[nodiscard]] virtual std::unique_ptr<TPrenasecZeStandarduData> VytvorPrenasecData(const QString &Soubor);
    /// A reader of one code-list file of the standard; a file that cannot
    /// be opened throws EHlavickaStandardu naming it.
    [[nodiscard]] virtual std::unique_ptr<TPrenasecZeStandardu> VytvorPrenasecCiselnik(const QString &Soubor);
    /// An importer of data-standard lines, unbound.
    [[nodiscard]] virtual std::unique_ptr<TImportStandardPP_FST> VytvorImport();
    /// The IDC form over the databases of [LHP_ORAC] and [LHP_NOVA] in vqv.ini.
    [[nodiscard]] virtual std::unique_ptr<TFU_DTB_LES> VytvorFormUDtbLes();
    /// The same form with its writing side, for a unit written into IDC;
    /// `UkazSeznam` is the window "Seznam LHC" its VyberLHC shows.
    [[nodiscard]] static std::unique_ptr<TDtbLesIDC>
    VytvorDtbLesIDC(std::function<void(TDtbLesIDC &)> UkazSeznam = {});
    /// The state-forest module over the section [ZIR_ORAC] of vqv.ini.
    [[nodiscard]] virtual std::unique_ptr<TNacitaniZIR> VytvorFormOraZIR();
    /// The module of the older stand database on the data folder of vqv.ini
    /// (TOvr97); throws EOtevreniOvr97 when it cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<TOvr> VytvorOvr97();
};
