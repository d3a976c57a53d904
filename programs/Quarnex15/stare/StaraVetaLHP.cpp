#include "programs/Quarnex15/stare/StaraVetaLHP.h"

#include "programs/Quarnex15/pipelines/CilPrevodu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/gis/LesMarvik.h"
#include "forest/database/idc/ZapisIDC.h"
#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/radky98/SkupinyZTabulky.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/zdroje/Sp_vyhsoSoubory.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

const QString HledejTabulkuPloch = QStringLiteral("hledej_si_ho");

namespace {

const QString KlicSlozky = QStringLiteral("Stara_Veta_LHP");

/// The stand groups of the compartment's sub-compartments from the area
/// table; the search for the table, when asked, once per file, after
/// which the table tried last serves the file's other compartments.
void DoplnSkupiny(TOddeleni &Oddeleni, QString &ZdrojSkupin)
{
    if (ZdrojSkupin.compare(HledejTabulkuPloch, Qt::CaseInsensitive) == 0) {
        tMarvikNacti hledac;
        if (!hledac.VyhledejP0110(Oddeleni.ODD(), {}, {}, {}, true, 0) || hledac.Q_P0110().PocetRadku() == 0)
            platform::ui::interaction().message(QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(Oddeleni.ODD()));
        ZdrojSkupin = hledac.AdresarMarviku;
    }
    if (!ZdrojSkupin.isEmpty())
        DoplnSkupinyZTabulky(ZdrojSkupin, Oddeleni);
}

using TDalsiOddeleni = std::function<std::unique_ptr<TOddeleni>()>;
using TKrokOddeleni = std::function<void(TOddeleni &)>;

/// The store the record files go into: the header of the first file, then
/// the compartments of each file.
class TCilStareVety
{
public:
    virtual ~TCilStareVety() = default;
    /// Where the compartments are saved, as the progress names it ("Zorvanu 98").
    [[nodiscard]] virtual QString Kam() const = 0;
    /// Before each file is read.
    virtual void PredSouborem() {}
    /// The header of the first file (`Jmeno` the file in double quotes).
    virtual void UlozHlavicku(TLHC &Lhc, const QString &Jmeno) = 0;
    /// The compartments of a file from `Dalsi`, each after `Krok`, through
    /// the frame's walk, its text on each ending with `Dovetek`.
    virtual void UlozOddeli(const TDalsiOddeleni &Dalsi, const TKrokOddeleni &Krok, const QString &Dovetek) = 0;
};

const QString Pripojeni = QStringLiteral("Před připojením oddělení ");

/// One record file into the store: the header from its first record (and,
/// for the first file, into the store), then every compartment.
void PrevodStareVetyLHP(TRamecPrevodu &Ramec, const QString &Soubor, QString ZdrojSkupin, TCilStareVety &Cil,
                        bool Prvni)
{
    TLesniCelek &celek = Ramec.Celek();
    const QString jmeno = QStringLiteral("\"%1\"").arg(Soubor);
    // The file's header is read into the unit's own.
    Ramec.Ukaz(QStringLiteral("Před vytvořením LHC"));
    Ramec.Ukaz(QStringLiteral("Před vytvořením "));
    TUnivStareLHPSoubor ctenar;
    ctenar.SetJmenoSouboru(Soubor);
    Ramec.Ukaz(QStringLiteral("Před vytvořením tabulky ") + jmeno);
    Ramec.Ukaz(QStringLiteral("Před otevřením tabulky ") + jmeno);
    ctenar.Open();
    ctenar.First();
    Ramec.Ukaz(QStringLiteral("Tabulka ") + jmeno + QStringLiteral(" otevřena."));
    ctenar.NactiLHC_LHP(celek.LHC());
    Ramec.Ukaz(QStringLiteral("Načteny položky LHC z tabulky ") + jmeno);
    if (Prvni)
        Cil.UlozHlavicku(celek.LHC(), jmeno);
    Cil.UlozOddeli(
        [&]() -> std::unique_ptr<TOddeleni> {
            if (ctenar.Eof())
                return nullptr;
            Ramec.Ukaz(QStringLiteral("Před načtením oddělení %1 z tabulky %2 do zorvanu97").arg(ctenar.D7(), jmeno));
            return ctenar.NactiOddeleni_LHP(celek.EditPrubehu());
        },
        [&](TOddeleni &odd) {
            DoplnSkupiny(odd, ZdrojSkupin);
            Ramec.Ukaz(QStringLiteral("Před uložením oddělení %1 do %2.").arg(odd.ODD()).arg(Cil.Kam()));
        },
        // The same wording for every store, as for the reading.
        QStringLiteral(" z tabulky %1 do zorvanu97").arg(jmeno));
    ctenar.Close();
}

/// The files in list order into the store, the first writing the header. A
/// file that does not exist is told and ends the run there; the files
/// before it stay converted.
void PrevedSoubory(TRamecPrevodu &Ramec, const QStringList &Soubory, const QString &ZdrojSkupin, TCilStareVety &Cil)
{
    for (qsizetype i = 0; i < Soubory.size(); ++i) {
        if (!ExistujeSouborStareVety(Soubory[i]))
            return;
        Cil.PredSouborem();
        PrevodStareVetyLHP(Ramec, Soubory[i], ZdrojSkupin, Cil, i == 0);
    }
}

/// A stand database, each file's compartments in one commit per table.
class TCil98 final : public TCilStareVety
{
public:
    TCil98(TRamecPrevodu &Ramec, TOvr98 &Modul) : mRamec(Ramec), mModul(Modul) {}
    [[nodiscard]] QString Kam() const override { return QStringLiteral("Zorvanu 98"); }
    void UlozHlavicku(TLHC &Lhc, const QString &Jmeno) override
    {
        mRamec.Ukaz(QStringLiteral("Před uložením položek LHC z tabulky %1 do zorvanu98").arg(Jmeno));
        UlozLHC98(Lhc, mModul);
    }
    void UlozOddeli(const TDalsiOddeleni &Dalsi, const TKrokOddeleni &Krok, const QString &Dovetek) override
    {
        UlozOddeliDo98(mRamec, mModul, Pripojeni, Dalsi, Krok, {}, Dovetek);
    }

private:
    TRamecPrevodu &mRamec;
    TOvr98 &mModul;
};

/// Older stand tables, emptied of their compartments by the first file;
/// each file's compartments in one commit per table.
class TCil97 final : public TCilStareVety
{
public:
    TCil97(TRamecPrevodu &Ramec, TOvr97 &Ovr) : mRamec(Ramec), mOvr(Ovr) {}
    [[nodiscard]] QString Kam() const override { return QStringLiteral("Zorvanu 97"); }
    void UlozHlavicku(TLHC &Lhc, const QString &Jmeno) override
    {
        mRamec.Ukaz(QStringLiteral("Před vyprazdněním tabulek "));
        mOvr.SmazVsechnaOddeleni();
        mRamec.Ukaz(QStringLiteral("Před otevřením tabulek "));
        mOvr.OtevriTabulky();
        mRamec.Ukaz(QStringLiteral("Před uložením položek LHC z tabulky %1 do zorvanu97").arg(Jmeno));
        platform::data::Table &lhc = mOvr.OtevriTabulku(TKomponentaOvr97::TB_LHC);
        lhc.first();
        if (lhc.isEmpty())
            lhc.append();
        UlozLHC_db(Lhc, mOvr);
    }
    void UlozOddeli(const TDalsiOddeleni &Dalsi, const TKrokOddeleni &Krok, const QString &Dovetek) override
    {
        platform::data::CommitGroup zapis(mOvr.TabulkyOddeleni());
        mRamec.ProjdiOddeleni(
            Pripojeni, Dalsi,
            [&](TOddeleni &odd) {
                Krok(odd);
                return UlozOddeleni_db(odd, mOvr, mRamec.Celek().EditPrubehu());
            },
            Dovetek);
        zapis.commit();
    }

private:
    TRamecPrevodu &mRamec;
    TOvr97 &mOvr;
};

/// The IDC database through a logged-in form: the unit row under the first
/// file's code and variant, each compartment committed on its own.
class TCilIDC final : public TCilStareVety
{
public:
    TCilIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form) : mRamec(Ramec), mForm(Form) {}
    [[nodiscard]] QString Kam() const override { return QStringLiteral("IDC"); }
    void PredSouborem() override
    {
        mRamec.Ukaz(QStringLiteral("Přihašení do databáze IDC ze stare věty"));
        if (!mForm.OtevriTabulky())
            throw EPrevodZastaven();
        mRamec.Ukaz(QStringLiteral("Databáze otevřena "));
    }
    void UlozHlavicku(TLHC &Lhc, const QString &Jmeno) override
    {
        mRamec.Ukaz(QStringLiteral("Před přidáním řádku LHC do IDC. "));
        mRamec.Ukaz(QStringLiteral("Před uložením položek LHC z tabulky %1 do IDC").arg(Jmeno));
        mZapis = mForm.ZapisIDC({Lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")),
                                 Lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"))});
        mZapis->VlozLHC_IDC(Lhc);
    }
    void UlozOddeli(const TDalsiOddeleni &Dalsi, const TKrokOddeleni &Krok, const QString &Dovetek) override
    {
        mRamec.ProjdiOddeleni(
            Pripojeni, Dalsi,
            [&](TOddeleni &odd) {
                Krok(odd);
                mZapis->UlozOddeleni_IDC(odd);
                return true;
            },
            Dovetek);
    }
    /// What the run ends with: "Operace provedena" or how many rows the
    /// database refused and where they are logged.
    [[nodiscard]] QString Zaver() const
    {
        return mZapis ? mZapis->Zaver() : QStringLiteral("Operace provedena");
    }

private:
    TRamecPrevodu &mRamec;
    TDtbLesIDC &mForm;
    std::unique_ptr<TZapisIDC> mZapis;
};

} // namespace

bool ExistujeSouborStareVety(const QString &Soubor)
{
    if (QFileInfo(Soubor).isFile())
        return true;
    platform::ui::interaction().message(QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(Soubor));
    return false;
}

QStringList VyberSouboruStarehoLHP()
{
    const QString vqv = SouborNastaveni(QStringLiteral("vqv.ini"));
    QString slozka = CestaVyhledavani(CtiZIni(vqv, QStringLiteral("DATABASE"), KlicSlozky, QStringLiteral("C:\\")));
    if (!QFileInfo(slozka).isDir())
        slozka = CestaVyhledavani(QStringLiteral("C:\\"));
    const QStringList soubory = platform::ui::interaction().chooseOpenFiles(
        QStringLiteral("Vyhledej  soubor starých dat LHP."), slozka, QStringLiteral("LHP (*.*v *.*V)"));
    if (!soubory.isEmpty())
        ZapisDoIni(vqv, QStringLiteral("DATABASE"), KlicSlozky, QFileInfo(soubory.first()).absolutePath());
    return soubory;
}

void StaraVetaDo98(TRamecPrevodu &Ramec, const QStringList &Soubory, const QString &ZdrojSkupin)
{
    if (Soubory.isEmpty())
        throw EPrevodZastaven();
    TLesniCelek &celek = Ramec.Celek();
    celek.SetRezimNacitani(1);
    const QString slozka = SlozkaCile98();
    PotvrdVymazani(slozka);
    // Emptied before the first file is read: the target is written whole or not at all.
    Ramec.Ukaz(QStringLiteral("Před vyprazdněním tabulek "));
    TCilPrevodu cil(slozka, SlozkaSablonyDat());
    {
        TOvr98 modul(cil.Pracovni());
        Ramec.Ukaz(QStringLiteral("Před otevřením tabulek "));
        modul.AktualizujStrukturu();
        TCil98 cil98(Ramec, modul);
        PrevedSoubory(Ramec, Soubory, ZdrojSkupin, cil98);
    }
    cil.Potvrd();
}

void StaraVetaDo97(TRamecPrevodu &Ramec, const QStringList &Soubory)
{
    if (Soubory.isEmpty())
        throw EPrevodZastaven();
    TLesniCelek &celek = Ramec.Celek();
    // The unit's own older tables, let go so that the run writes a copy of their folder.
    const QString slozka = celek.DejOvr97().AdresarDat();
    celek.NastavOvr97(nullptr);
    TCilPrevodu cil(slozka);
    {
        TOvr97 ovr(cil.Pracovni());
        TCil97 cil97(Ramec, ovr);
        PrevedSoubory(Ramec, Soubory, {}, cil97);
    }
    cil.Potvrd();
}

QString StaraVetaDoIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const std::function<QStringList()> &VyberSoubory)
{
    Form.NastavEditPrubehu(Ramec.Celek().EditPrubehu());
    Ramec.Ukaz(QStringLiteral("Přihašení do databáze IDC "));
    // A cancelled login is told by the form ("V datbázi LHC nebudou tabulky otevřeny.").
    if (!Form.OtevriTabulky())
        throw EPrevodZastaven();
    const QStringList soubory = VyberSoubory();
    if (soubory.isEmpty())
        throw EPrevodZastaven();
    TCilIDC cil(Ramec, Form);
    PrevedSoubory(Ramec, soubory, {}, cil);
    return cil.Zaver();
}
