#include "programs/Quarnex15/pipelines/PrevodyZeStandardu.h"

#include "programs/Quarnex15/pipelines/CilPrevodu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/idc/ZapisIDC.h"
#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/standard/CiselnikyZeStandardu.h"
#include "forest/database/standard/ImportStandardu.h"
#include "forest/database/standard/PrenasecZeSouboru.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/stare/Sp_ovr.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/zir/SpOraZIR.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/zdroje/Sp_vyhsoSoubory.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/ErrorText.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

const QString VyberSiSam = QStringLiteral("Vyber si sam.");

namespace {

enum class TGenerace { G97, G98, G2000 };

using namespace SloupecStandardu;

/// Where the compartments go.
class TCilImportu
{
public:
    virtual ~TCilImportu() = default;
    virtual void UlozHlavicku(TLHC &Lhc) = 0;
    virtual void UlozOddeleni(TOddeleni &Odd) = 0;
    /// After the last compartment: the target made whole.
    virtual void Dokonci() {}
};

/// A stand database module on the working copy of a folder, its tables in
/// one commit for the run, the copy put in the folder's place at the end.
template <class M> class TCilSlozky : public TCilImportu
{
public:
    void Dokonci() override
    {
        mZapis->commit();
        mZapis.reset();
        mModul.reset();
        mCil->Potvrd();
    }

protected:
    TCilSlozky(TLesniCelek &Celek, const QString &Slozka, const QString &Sablona) : mCelek(Celek)
    {
        mCil.emplace(Slozka, Sablona);
        mModul.emplace(mCil->Pracovni());
    }
    void ZapisujTabulky(const QList<platform::data::Table *> &Tabulky) { mZapis.emplace(Tabulky); }

    TLesniCelek &mCelek;
    std::optional<TCilPrevodu> mCil;
    std::optional<M> mModul;
    std::optional<platform::data::CommitGroup> mZapis;
};

/// The unit's own older tables (vqv.ini), the module let go first so that
/// the run writes a copy; added to after a question.
QString SlozkaOvr97(TLesniCelek &Celek)
{
    const QString slozka = Celek.DejOvr97().AdresarDat();
    Celek.NastavOvr97(nullptr);
    return slozka;
}

class TCil97 final : public TCilSlozky<TOvr97>
{
public:
    TCil97(TLesniCelek &Celek, const QString &Slozka) : TCilSlozky(Celek, Slozka, {})
    {
        PotvrdDoplneni97(*mModul, Slozka);
        UlozCiselniky_db(Celek.CiselNexor(), *mModul);
        ZapisujTabulky(mModul->TabulkyOddeleni());
    }
    void UlozHlavicku(TLHC &Lhc) override
    {
        platform::data::Table &lhc = mModul->OtevriTabulku(TKomponentaOvr97::TB_LHC);
        lhc.first();
        if (lhc.isEmpty())
            lhc.append();
        UlozLHC_db(Lhc, *mModul);
    }
    void UlozOddeleni(TOddeleni &Odd) override { UlozOddeleni_db(Odd, *mModul, mCelek.EditPrubehu()); }
};

/// New stand tables of a folder the user picks (with the new-folder
/// button), emptied after a question; the code lists the files gave
/// (`Ciselniky`, a mask of TCiselnikyDB98) go into the management-set
/// tables once the stand tables are in place.
class TCil98 final : public TCilSlozky<TOvr98>
{
public:
    TCil98(TLesniCelek &Celek, const QString &Slozka, unsigned Ciselniky)
        : TCilSlozky(Celek, Slozka, SlozkaSablonyDat()), mCiselniky(Ciselniky)
    {
        mModul->AktualizujStrukturu();
        ZapisujTabulky(TabulkyDat98(*mModul));
    }
    void Dokonci() override
    {
        TCilSlozky::Dokonci();
        // The management-set folder lies beside the target, outside its
        // working copy: each of its tables is written whole on its own, and
        // one that fails leaves the compartments saved.
        try {
            TOvr98 modul(mCil->Slozka());
            UlozCiselnikyDB98(mCelek.CiselNexor(), modul, mCiselniky);
        } catch (const std::exception &chyba) {
            throw std::runtime_error(
                QStringLiteral("Oddělení jsou uložena v %1, číselníky ne všechny:\n%2")
                    .arg(mCil->Slozka(), platform::data::errorText(chyba))
                    .toStdString());
        }
    }
    void UlozHlavicku(TLHC &Lhc) override { UlozLHC98(Lhc, *mModul); }
    void UlozOddeleni(TOddeleni &Odd) override
    {
        if (!UlozOddeleni_DB98(Odd, *mModul, mCelek.RezimNacitani() != 0, mCelek.EditPrubehu()))
            throw std::runtime_error(QStringLiteral("Oddělení %1 nelze uložit.").arg(Odd.ODD()).toStdString());
    }

private:
    unsigned mCiselniky;
};

/// An Oracle database under the code and variant the user gives: the pair
/// asked for again for as long as the target's unit table holds it.
class TCilOracleImportu : public TCilImportu
{
protected:
    TCilOracleImportu(const TCilOracle &Oracle, bool ZadatKlic) : mOracle(Oracle), mNastavitKlic(ZadatKlic) {}

    static TKlicLHC_IDC Klic(TLHC &Lhc)
    {
        return {Lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")),
                Lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"))};
    }
    /// The dialog again while the pair entered is a row of `Tabulka` (its
    /// variant in column `SloupecId`); a cancel ends the run, nothing written.
    void ZadejVolnyKlic(platform::data::RemoteDatabase &Db, TLHC &Lhc, const QString &Tabulka,
                        const QString &SloupecId)
    {
        if (!mNastavitKlic)
            return;
        TKlicLHC_IDC klic = Klic(Lhc);
        for (;;) {
            const std::optional<TKlicLHC_IDC> zadano = mOracle.ZadejLHC(klic);
            if (!zadano)
                throw EPrevodZastaven();
            klic = *zadano;
            if (Db.count(Tabulka, {{QStringLiteral("LHC_KOD"), klic.LHC_KOD}, {SloupecId, klic.LHC_KOD_ID}}) == 0)
                break;
            platform::ui::interaction().message(
                QStringLiteral("Nelze zkopírovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" již existuje. Zadej znovu.")
                    .arg(klic.LHC_KOD)
                    .arg(klic.LHC_KOD_ID));
        }
        mKlic = klic;
    }
    /// The header read from the files gives way to the pair entered; the
    /// 97 generation keeps the unit's own, which its first lines give.
    void NastavKlic(TLHC &Lhc)
    {
        if (!mNastavitKlic) {
            mKlic = Klic(Lhc);
            return;
        }
        Lhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), mKlic.LHC_KOD);
        Lhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"), mKlic.LHC_KOD_ID);
    }
    void NastavKlic(TOddeleni &Odd)
    {
        if (TLHC *lhc = Odd.OwnerLHC())
            NastavKlic(*lhc);
    }

    const TCilOracle &mOracle;
    TKlicLHC_IDC mKlic;

private:
    bool mNastavitKlic;
};

class TCilIDCImportu final : public TCilOracleImportu
{
public:
    TCilIDCImportu(TLesniCelek &Celek, const TCilOracle &Oracle, bool ZadatKlic) : TCilOracleImportu(Oracle, ZadatKlic)
    {
        mOracle.Idc->NastavEditPrubehu(Celek.EditPrubehu());
        platform::data::RemoteDatabase *db = mOracle.Idc->OtevriLHC();
        if (!db)
            throw EPrevodZastaven(QStringLiteral("V databázi LHC nebudou tabulky otevřeny."));
        ZadejVolnyKlic(*db, Celek.LHC(), QStringLiteral("LHC"), QStringLiteral("LHC_KOD_ID"));
    }
    void UlozHlavicku(TLHC &Lhc) override
    {
        NastavKlic(Lhc);
        mZapis = mOracle.Idc->ZapisIDC(mKlic);
        mZapis->VlozLHC_IDC(Lhc);
    }
    void UlozOddeleni(TOddeleni &Odd) override
    {
        NastavKlic(Odd);
        mZapis->UlozOddeleni_IDC(Odd);
    }

private:
    std::unique_ptr<TZapisIDC> mZapis;
};

class TCilZIRImportu final : public TCilOracleImportu
{
public:
    TCilZIRImportu(TLesniCelek &Celek, const TCilOracle &Oracle) : TCilOracleImportu(Oracle, true)
    {
        if (!mOracle.Zir->PripojZIR())
            throw EPrevodZastaven(QStringLiteral("V databázi ZIR nebudou tabulky otevřeny."));
        ZadejVolnyKlic(mOracle.Zir->Databaze(), Celek.LHC(), QStringLiteral("T_LHC"), QStringLiteral("LHC_ID"));
    }
    void UlozHlavicku(TLHC &Lhc) override
    {
        NastavKlic(Lhc);
        mOracle.Zir->VlozLHC_ZIR(Lhc);
    }
    void UlozOddeleni(TOddeleni &Odd) override
    {
        NastavKlic(Odd);
        mOracle.Zir->UlozOddeleni_ZIR(Odd);
    }
};

/// One data file: its reader and its importer.
struct TSouborStandardu
{
    std::unique_ptr<TPrenasecZeStandarduData> Ctenar;
    std::unique_ptr<TImportStandardPP_FST> Import;

    [[nodiscard]] bool Data() const { return !Ctenar->Konec(); }
    [[nodiscard]] qint32 Cislo() const { return Ctenar->CisloOddeleni(); }
    [[nodiscard]] QString Sloupce(std::initializer_list<int> Cisla) const
    {
        QStringList hodnoty;
        for (const int cislo : Cisla)
            hodnoty.append(Ctenar->HodnotaSloupce(cislo));
        return hodnoty.join(u',');
    }
};

class TImportStandardu
{
public:
    TImportStandardu(TRamecPrevodu &Ramec, TGenerace Generace, quint8 Druh, const TCilOracle *Oracle)
        : mRamec(Ramec), mCelek(Ramec.Celek()), mGenerace(Generace), mDruh(Druh), mOracle(Oracle)
    {
    }

    bool Proved(QString Adresar)
    {
        if (Adresar == VyberSiSam)
            Adresar = VyberAdresarFST(mCelek.adresarObecnychDatLHP());
        // A cancelled question is the user's stop, not a folder to name.
        if (Adresar == NicSeNevybralo)
            throw EPrevodZastaven();
        if (Adresar.isEmpty() || !QFileInfo(Adresar).isDir())
            throw EPrevodZastaven(QStringLiteral("Adresář ISHÚL \"%1\" neexistuje.").arg(Adresar));
        mAdresar = Adresar;
        NactiCiselniky();
        const bool oracle = mDruh == DruhCileStandardu::IDC || mDruh == DruhCileStandardu::ZIR;
        std::unique_ptr<TCilImportu> cil = oracle ? nullptr : VytvorCilSlozky();
        OtevriSoubory();
        if (mGenerace != TGenerace::G97) {
            TSouborStandardu &lhc = *mLHC;
            lhc.Import->SetNastavuj(true);
            lhc.Import->Execute();
        }
        // The unit's code and variant in the database are asked for with the header read.
        if (oracle)
            cil = VytvorCilOracle();
        const bool probehl = ProjdiOddeleni(*cil);
        cil->Dokonci();
        return probehl;
    }

private:
    [[nodiscard]] QString Soubor(const char *Jmeno) const
    {
        return platform::text::PathResolver::entryPath(mAdresar, QString::fromLatin1(Jmeno));
    }

    void NactiCiselniky()
    {
        TCiselNexor &nexor = mCelek.CiselNexor();
        const bool g98 = mGenerace == TGenerace::G98;
        // Cis_054.FST of the 2000 generation holds the soil-improving species
        // per management set, not forest managers: it makes no OLH rows.
        const unsigned olh = mGenerace == TGenerace::G2000 ? 0u : unsigned(CiselnikOLH);
        const std::array<std::tuple<TLesniMnozina *, const char *, bool, unsigned>, 5> ciselniky{{
            {nexor.CisHsMN(), "Cis_051.FST", true, CiselnikHS},
            {nexor.OrgUr1MN(), "Cis_052.FST", true, CiselnikOrgUr},
            {nexor.OrgUr2MN(), "Cis_053.FST", true, CiselnikOrgUr},
            {nexor.OLHMN(), "Cis_054.FST", !g98, olh},
            {nexor.katastryMN(), "Cis_055.FST", !g98 || QFileInfo(Soubor("Cis_055.FST")).isFile(), CiselnikKatastry},
        }};
        for (const auto &[mnozina, jmeno, cist, tabulka] : ciselniky) {
            if (!cist || !mnozina)
                continue;
            // The lists are the folder's own, not added to those of an earlier run.
            mnozina->Vyprazdni();
            NactiCiselnikZeStandardu(*OtevriPrenasecCiselnik(Soubor(jmeno)), *mnozina);
            // Only a list the files gave replaces a table of the target: one
            // they lack would empty it or fill it with another unit's list.
            mNacteneCiselniky |= tabulka;
        }
        const QString maj = Soubor("Maj.FST");
        if (TmajetkyMN *majetky = nexor.MajetkyMN(); majetky && QFileInfo(maj).isFile()) {
            majetky->Vyprazdni();
            NactiMajetkyZeStandardu(*OtevriPrenasecData(maj), *majetky);
        }
    }

    /// The folder targets, made before the files are read.
    std::unique_ptr<TCilImportu> VytvorCilSlozky()
    {
        if (mDruh == DruhCileStandardu::Ovr97 && mGenerace == TGenerace::G97)
            return std::make_unique<TCil97>(mCelek, SlozkaOvr97(mCelek));
        if (mDruh == DruhCileStandardu::Ovr98 && mGenerace != TGenerace::G97) {
            const QString slozka = SlozkaCile98();
            PotvrdVymazani(slozka);
            return std::make_unique<TCil98>(mCelek, slozka, mNacteneCiselniky);
        }
        throw std::invalid_argument("Import ze standardu do tohoto cíle není.");
    }

    std::unique_ptr<TCilImportu> VytvorCilOracle()
    {
        if (mDruh == DruhCileStandardu::IDC && mOracle && mOracle->Idc && mGenerace != TGenerace::G2000)
            return std::make_unique<TCilIDCImportu>(mCelek, *mOracle, mGenerace != TGenerace::G97);
        if (mDruh == DruhCileStandardu::ZIR && mOracle && mOracle->Zir && mGenerace == TGenerace::G2000)
            return std::make_unique<TCilZIRImportu>(mCelek, *mOracle);
        throw std::invalid_argument("Import ze standardu do tohoto cíle není.");
    }

    void OtevriSoubor(TSouborStandardu &S, const char *Jmeno, const QString &Puvod)
    {
        S.Ctenar = OtevriPrenasecData(Soubor(Jmeno));
        S.Import = VytvorImportStandardu();
        S.Import->Navaz(mCelek.LHC());
        S.Import->SetOddelovac(S.Ctenar->OddelovacMeziNasobnymiHodnotami());
        S.Import->SetJmenoTextFile(QString::fromLatin1(Jmeno));
        S.Import->SetPUVOD_DAT_PP(Puvod);
        S.Import->SetInput(S.Ctenar.get());
        S.Ctenar->NactiRadek();
    }

    void OtevriSoubory()
    {
        const bool g97 = mGenerace == TGenerace::G97;
        const QString is97 = QStringLiteral("IS 97");
        const QString is98 = QStringLiteral("IS 98");
        OtevriSoubor(mPP, "PP.FST", g97 ? is97 : QString());
        OtevriSoubor(mBZL, "BZL.FST", g97 ? is97 : is98);
        OtevriSoubor(mJP, "JP.FST", g97 ? is97 : is98);
        if (!g97) {
            mLHC.emplace();
            OtevriSoubor(*mLHC, "LHC.FST", is98);
        }
    }

    [[nodiscard]] TOddeleni *Aktualni() const { return mCelek.LHC().AktualniOddeleni(); }

    /// The lines of the file's current compartment: each set up, then read.
    void NactiRadky(TSouborStandardu &S, const QString &Nastavuju, const QString &Nacitam,
                    const std::function<QString()> &Popis)
    {
        do {
            const QString popis = Popis();
            mRamec.Ukaz(Nastavuju + popis);
            S.Import->SetNastavuj(true);
            S.Import->Execute();
            mRamec.Ukaz(Nacitam + popis);
            S.Import->SetNastavuj(false);
            S.Import->Execute();
            S.Ctenar->NactiRadek();
        } while (S.Data() && Aktualni() && Aktualni()->ODD() == S.Cislo());
    }

    /// Whether the lines of number `Cislo` may go into the current compartment:
    /// always once it is saved.
    [[nodiscard]] bool Shoda(qint32 Cislo) const
    {
        TOddeleni *odd = Aktualni();
        return !odd || odd->GetPropertyAsBoolean(QStringLiteral("Ulozeno")) || odd->ODD() == Cislo;
    }

    /// The compartments saved before the current one leave the unit.
    void UvolniUlozena()
    {
        TOddeleniMN &mnozina = *mCelek.LHC().OddeleniMN();
        TOddeleni *aktualni = Aktualni();
        for (int i = mnozina.GetCount() - 1; i >= 0; --i) {
            auto *odd = static_cast<TOddeleni *>(mnozina.GetElement(i));
            if (odd != aktualni && odd->GetPropertyAsBoolean(QStringLiteral("Ulozeno"))) {
                mnozina.SetElementToRemove(odd);
                delete odd;
            }
        }
    }

    bool ProjdiOddeleni(TCilImportu &Cil)
    {
        bool prvni = true;
        platform::ui::Progress *prubeh = mCelek.EditPrubehu();
        while (mPP.Data() || mBZL.Data() || mJP.Data()) {
            if (prubeh && prubeh->cancelRequested())
                throw EPrevodZastaven();
            UvolniUlozena();
            const qint32 p = mPP.Cislo();
            const qint32 b = mBZL.Cislo();
            const qint32 j = mJP.Cislo();
            if (mPP.Data() && (!mBZL.Data() || p <= b) && (!mJP.Data() || p <= j)) {
                mRamec.Ukaz(QStringLiteral("Z IS HÚL načítám oddělení %1").arg(p));
                NactiRadky(mPP, QStringLiteral("Z IS HÚL nastavuju PP "), QStringLiteral("Z IS HÚL načítám PP "),
                           [this] { return u'"' + mPP.Sloupce({ODD, DIL, POR, PSK, ETAZ, DR_ZKR}) + u'"'; });
            }
            const qint32 pp = mPP.Cislo();
            if (mBZL.Data() && (!mPP.Data() || b < pp) && (!mJP.Data() || b <= j) && Shoda(b))
                NactiRadky(mBZL, QStringLiteral("Z IS HÚL nastavuju BZL"), QStringLiteral("Z IS HÚL načítám BZL"),
                           [this] {
                               return u'"' + mBZL.Sloupce({ODD, DIL, POR}) + QStringLiteral(",Bezlesi \"")
                                      + mBZL.Ctenar->HodnotaSloupce(BZL) + u'"';
                           });
            const qint32 bb = mBZL.Cislo();
            if (mJP.Data() && (!mPP.Data() || j < pp) && (!mBZL.Data() || j < bb) && Shoda(j))
                NactiRadky(mJP, QStringLiteral("Z IS HÚL nastavuju JINY POZ "),
                           QStringLiteral("Z IS HÚL načítám JINY POZ "), [this] {
                               return u'"' + mJP.Sloupce({ODD, DIL, POR}) + QStringLiteral(",JINY \"")
                                      + mJP.Ctenar->HodnotaSloupce(JP) + u'"';
                           });
            TOddeleni *odd = Aktualni();
            if (prvni) {
                Cil.UlozHlavicku(mCelek.LHC());
                prvni = false;
            }
            if (!odd || odd->GetPropertyAsBoolean(QStringLiteral("Ulozeno")))
                continue;
            mRamec.Ukaz(QStringLiteral("Z IS HÚL načítám pred vypoctenim Tab Zasob "));
            PrepocitejTabulkoveZasobyRekurz(odd);
            mRamec.Ukaz(QStringLiteral("Z IS HÚL načítám pred ulozenim typ ulozeni=%1").arg(mDruh));
            Cil.UlozOddeleni(*odd);
            odd->SetPropertyAsBoolean(QStringLiteral("Ulozeno"), true);
            mRamec.Ukaz((mGenerace == TGenerace::G2000 ? QStringLiteral("Do ZIR oddeleni ")
                                                       : QStringLiteral("Ulozeno oddeleni "))
                        + QString::number(odd->ODD()));
            mUlozeno = true;
        }
        return mUlozeno;
    }

    TRamecPrevodu &mRamec;
    TLesniCelek &mCelek;
    TGenerace mGenerace;
    quint8 mDruh;
    const TCilOracle *mOracle;
    QString mAdresar;
    TSouborStandardu mPP, mBZL, mJP;
    std::optional<TSouborStandardu> mLHC;
    unsigned mNacteneCiselniky = 0;
    bool mUlozeno = false;
};

} // namespace

bool PrevodZeStandardu97(TRamecPrevodu &Ramec, quint8 Druh, const TCilOracle *Oracle, const QString &Adresar)
{
    return TImportStandardu(Ramec, TGenerace::G97, Druh, Oracle).Proved(Adresar);
}

bool PrevodZeStandardu98(TRamecPrevodu &Ramec, quint8 Druh, const TCilOracle *Oracle, const QString &Adresar)
{
    return TImportStandardu(Ramec, TGenerace::G98, Druh, Oracle).Proved(Adresar);
}

bool PrevodZeStandardu2000(TRamecPrevodu &Ramec, quint8 Druh, const TCilOracle *Oracle, const QString &Adresar)
{
    return TImportStandardu(Ramec, TGenerace::G2000, Druh, Oracle).Proved(Adresar);
}
