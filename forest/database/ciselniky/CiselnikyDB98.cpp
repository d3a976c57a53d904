#include "forest/database/ciselniky/CiselnikyDB98.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <array>
#include <memory>

using platform::data::Table;
using K = TKomponentaOvr98;
using T = TCiselnikTab;

namespace {

const QString kOddelovacJmena = QStringLiteral(" - ");

/// A component opened for reading its rows: left open or closed afterwards
/// as the module held it before.
class TCteniTabulky
{
public:
    TCteniTabulky(TOvr98 &Modul, K Komponenta)
        : mBylaOtevrena(Modul.Tabulka(Komponenta) && Modul.Tabulka(Komponenta)->isOpen())
        , mTabulka(Modul.OtevriTabulku(Komponenta))
    {
    }
    ~TCteniTabulky()
    {
        try {
            if (mBylaOtevrena)
                mTabulka.open();
            else
                mTabulka.close();
        } catch (const std::exception &chyba) {
            ReportFailure(mTabulka.path(), chyba);
        }
    }
    TCteniTabulky(const TCteniTabulky &) = delete;
    TCteniTabulky &operator=(const TCteniTabulky &) = delete;

    [[nodiscard]] Table &Tabulka() { return mTabulka; }

private:
    bool mBylaOtevrena;
    Table &mTabulka;
};

/// Adds one element of class `Prvek` per row of the component to the set,
/// in table order; `Vypln` fills it from the row and gives its name.
template <class Prvek, class Vypln>
void NactiSeznam(TLesniMnozina &Mnozina, TOvr98 &Modul, K Komponenta, Vypln vypln)
{
    TCteniTabulky cteni(Modul, Komponenta);
    Table &tabulka = cteni.Tabulka();
    for (tabulka.first(); !tabulka.eof(); tabulka.next()) {
        auto prvek = std::make_unique<Prvek>();
        prvek->SetName(vypln(static_cast<const Table &>(tabulka), *prvek));
        Mnozina.SetNextElement(prvek.release());
    }
}

bool JePrazdna(TLesniMnozina *Mnozina)
{
    return Mnozina && Mnozina->PocetPrvku() == 0;
}

qint32 Cele(const Table &Tabulka, QStringView Sloupec)
{
    return qint32(Tabulka.asInteger(Sloupec));
}

/// The species of a MEL_DREV row: MEL_DR1, then each further one that is
/// not blank, joined by "$".
QString SeznamDrevin(const Table &Tabulka)
{
    QString drevinyText = Tabulka.asString(u"MEL_DR1");
    for (int i = 2; i <= 10; ++i) {
        const QString drevina = Tabulka.asString(QStringLiteral("MEL_DR%1").arg(i));
        if (!BezMezer(drevina).isEmpty())
            drevinyText += u'$' + drevina;
    }
    return drevinyText;
}

/// The forest types of a MEL_DREV row: separated by blanks or commas, joined
/// by "$", without a closing "X" (a marker of the table, not a type).
QString SeznamLesnichTypu(const QString &LT)
{
    QString typy = NahradZnak(u',', NahradMezery(LT, QStringLiteral("$")), QStringLiteral("$"));
    if (typy.size() > 1 && typy.endsWith(u"$X"))
        typy.chop(2);
    return typy;
}

QString JmenoKodPopis(const Table &Tabulka, TKodPopis &Prvek)
{
    Prvek.mKod = Tabulka.asString(u"KOD");
    Prvek.mPopis = Tabulka.asString(u"POPIS");
    return Prvek.mKod + kOddelovacJmena + Prvek.mPopis;
}

/// The thinning percentages of a Probir.DB row: ProcTV1 to ProcTV16 (and
/// 17 to 19 where the table has them), or the five-year columns of the
/// older layout, Proc06_10 to Proc96_100.
void NactiProcenta(const Table &Tabulka, TProbirkaDez &Probirka)
{
    if (Tabulka.hasField(u"ProcTV1")) {
        for (int k = 1; k <= int(Probirka.mProcTV.size()); ++k) {
            const QString sloupec = QStringLiteral("ProcTV%1").arg(k);
            if (k <= 16 || Tabulka.hasField(sloupec))
                Probirka.mProcTV[k - 1] = Cele(Tabulka, sloupec);
        }
        return;
    }
    for (int k = 0; k < int(Probirka.mProcTV.size()); ++k) {
        const int od = 6 + 5 * k;
        Probirka.mProcTV[k] = Cele(Tabulka, QStringLiteral("Proc%1_%2").arg(od, 2, 10, QLatin1Char('0')).arg(od + 4));
    }
}

void NactiOLH(TOLHMN &Mnozina, TOvr98 &Modul)
{
    NactiSeznam<TOLH>(Mnozina, Modul, K::TB_OLH, [](const Table &t, TOLH &olh) {
        olh.mKOD = t.asString(u"KOD");
        olh.mJMENO = t.asString(u"POPIS");
        if (t.hasField(u"CIS_LIC"))
            olh.mCIS_LIC = t.asString(u"CIS_LIC");
        else if (t.hasField(u"OLH_LIC"))
            olh.mCIS_LIC = t.asString(u"OLH_LIC");
        return olh.mKOD;
    });
}

void NactiHS(TCisHsMN &Mnozina, TOvr98 &Modul)
{
    // SEST_DTO is added to an older table when the module is created.
    NactiSeznam<TCisHs>(Mnozina, Modul, K::TB_HS, [](const Table &t, TCisHs &hs) {
        hs.mCISLO_HS = Cele(t, u"Cislo_HS");
        hs.mNAZEV_HS = t.asString(u"NAZEV_HS");
        hs.mOBMYTI = Cele(t, u"OBMYTI");
        hs.mOBN_DOBA = Cele(t, u"OBN_DOBA");
        hs.mMZD = Cele(t, u"POD_MEL_DR");
        hs.mODVOZ_TEZ = t.asString(u"ODVOZ_TEZ");
        hs.SetJdeDoSestavDTO(t.asString(u"SEST_DTO"));
        return t.asString(u"Cislo_HS");
    });
}

void NactiMZD(TMZDHospSoubMN &Mnozina, TOvr98 &Modul)
{
    NactiSeznam<TMZDHospSoub>(Mnozina, Modul, K::TB_MEL_DREV, [](const Table &t, TMZDHospSoub &radek) {
        radek.mCISLO_HS = Cele(t, u"Cislo_HS");
        radek.mMZD = Cele(t, u"MZD");
        radek.mDR_ZKR = SeznamDrevin(t);
        radek.mLT_SLT = SeznamLesnichTypu(t.asString(u"LT"));
        return t.asString(u"Cislo_HS") + kOddelovacJmena + t.asString(u"MZD");
    });
    Mnozina.RozvinRadky();
}

void NactiSCHU(TCisSCHUMN &Mnozina, TOvr98 &Modul)
{
    NactiSeznam<TCisSCHU>(Mnozina, Modul, K::Tb_cisSchu, [](const Table &t, TCisSCHU &schu) {
        schu.mSCHU_KOD = Cele(t, u"SCHU_KOD");
        schu.mSCHU_NAZEV = t.asString(u"SCHU_NAZEV");
        schu.mSCHU_SML = t.asString(u"SCHU_SML");
        schu.mSCHU_POPIS = t.asString(u"SCHU_POPIS");
        return t.asString(u"SCHU_KOD") + kOddelovacJmena + schu.mSCHU_NAZEV;
    });
    // Land outside every protected area has its entry too.
    for (int i = 0; i < Mnozina.GetCount(); ++i)
        if (const auto *schu = dynamic_cast<TCisSCHU *>(Mnozina.GetElement(i)); schu && schu->mSCHU_KOD == 0)
            return;
    auto zadne = std::make_unique<TCisSCHU>();
    zadne->mSCHU_NAZEV = QStringLiteral("Není SCHU");
    zadne->mSCHU_SML = QStringLiteral("Není");
    zadne->mSCHU_POPIS = QStringLiteral("Plocha není součástí žádného smluvně chráněného území");
    zadne->SetName(QStringLiteral("0") + kOddelovacJmena + zadne->mSCHU_NAZEV);
    Mnozina.SetNextElement(zadne.release());
}

void NactiOrgUr(TOrgUrMN &Mnozina, TOvr98 &Modul, K Komponenta)
{
    NactiSeznam<TOrgUr>(Mnozina, Modul, Komponenta, JmenoKodPopis);
}

void NactiProbirky(TProbirkaDezMN &Mnozina, TOvr98 &Modul)
{
    NactiSeznam<TProbirkaDez>(Mnozina, Modul, K::Tb_probir, [](const Table &t, TProbirkaDez &probirka) {
        probirka.mDrevina = t.asString(u"DREVINA");
        probirka.mPodminka = t.asString(u"PODMINKA");
        NactiProcenta(t, probirka);
        return probirka.mDrevina;
    });
}

/// A list the module can do without: its failure goes to the protocol.
template <class Cteni>
void NepovinnyCiselnik(const QString &Soubor, TOvr98 &Modul, Cteni cteni)
{
    if (!Modul.DB_ph98().tableExists(Soubor))
        return;
    try {
        cteni();
    } catch (const std::exception &chyba) {
        ReportFailure(Modul.DB_ph98().tablePath(Soubor), chyba);
    }
}

/// One table property of the holder and the module's component behind it.
struct TPrevzataTabulka
{
    TCiselnikTab Drzitel;
    K Komponenta;
};

constexpr std::array<TPrevzataTabulka, 54> PrevzateTabulky{{
    // the management-set folder
    {T::Tb_PorPO, K::Tb_PorPO},
    {T::Tb_PorPP, K::Tb_PorPP},
    {T::Tb_PorPR, K::Tb_PorPR},
    {T::Tb_PorNPP, K::Tb_PorNPP},
    {T::Tb_PorNPR, K::Tb_PorNPR},
    {T::Tb_PorSCHU, K::Tb_PorSCHU},
    {T::Tb_PorEVL, K::Tb_PorEVL},
    {T::Tb_PorNP, K::Tb_PorNP},
    {T::Tb_PorCHKO, K::Tb_PorCHKO},
    {T::Tb_PorKtg, K::TB_PorKtg},
    {T::Tb_PorZvl, K::Tb_PorZvl},
    {T::Tb_HS, K::TB_HS},
    {T::Tb_PorKtg1, K::TB_porKTG1},
    {T::Tb_PorZvlSt, K::Tb_porZvlSt},
    {T::tb_Majetky, K::TB_Majetky},
    {T::tb_Katastry, K::TB_KATAStry},
    {T::tb_OLH, K::TB_OLH},
    {T::Tb_OrgUr1, K::TB_OrgUr1},
    {T::Tb_OrgUr2, K::TB_OrgUr2},
    {T::Tb_OrgUr3, K::Tb_OrgUr3},
    {T::TB_Mel_Drev, K::TB_MEL_DREV},
    // the national code lists
    {T::Tb_LT, K::Tb_LT},
    {T::Tb_SLT, K::Tb_SLT},
    {T::Tb_Ktg, K::Tb_kategorie},
    {T::tb_PLT_LT, K::Tb_PLT_LT},
    {T::tb_nal, K::Tb_Nal},
    {T::tb_tvar, K::Tb_tvar},
    {T::tb_HZ, K::TB_HZ},
    {T::tb_ZJZ, K::TB_ZJZ},
    {T::tb_ZVL_Stat, K::Tb_Zvl_Stat},
    {T::tb_Druh_vla, K::Tb_DRUH_VLA},
    {T::Tb_PaOh, K::Tb_paoh},
    {T::tb_LeOb98, K::Tb_leob98},
    {T::tb_LeOb99, K::Tb_leob99},
    {T::tb_sdr_por, K::Tb_sdr_por},
    {T::tb_Druh_poz, K::Tb_druh_poz},
    {T::tb_Pot_vla, K::Tb_pot_vla},
    {T::tb_TeTy1, K::Tb_tety1},
    {T::tb_LDU, K::TB_LDU},
    {T::tb_Kval_P, K::Tb_kval_p},
    {T::tb_Duv_tezb, K::Tb_duv_tezb},
    {T::tb_Druh_Zal, K::Tb_druh_zal},
    {T::tb_Dan, K::Tb_dan},
    {T::tb_genKl, K::TB_GenKL},
    {T::tb_imise98, K::tb_imise98},
    {T::tb_imise99, K::TB_Imise99},
    {T::Tb_puvod, K::Tb_Puvod},
    {T::tb_posk, K::TB_POSK},
    {T::tb_DrevCis, K::tb_DrevCis},
    {T::TB_Cis_Bezl, K::Tb_CIS_BEZL},
    {T::TB_Cis_Jine, K::TB_Cis_Jine},
    {T::TB_Zp_TEZBY, K::Tb_ZP_TEZBY},
    {T::TB_ODVOZ_TEZ, K::Tb_ODVOZ_TEZ},
    {T::Tb_RustTab, K::Tb_RustTab},
}};

/// The module's cursor of a component, opened when the module has not
/// opened it yet and its file exists; nullptr otherwise.
Table *Kurzor(TOvr98 &Modul, K Komponenta)
{
    if (Table *kurzor = Modul.Tabulka(Komponenta))
        return kurzor;
    const TKomponentaKatalogu &popis = ::Komponenta(Komponenta);
    const QString soubor = QString::fromLatin1(popis.Soubor);
    platform::data::Database &databaze = Modul.Databaze(TabulkaKatalogu(soubor)->Databaze);
    if (!databaze.tableExists(soubor))
        return nullptr;
    try {
        return &Modul.OtevriTabulku(Komponenta);
    } catch (const std::exception &chyba) {
        ReportFailure(databaze.tablePath(soubor), chyba);
        return nullptr;
    }
}

} // namespace

void NactiCiselnikyDB98(TCiselNexor &Ciselniky, TOvr98 &Modul)
{
    if (JePrazdna(Ciselniky.OLHMN()))
        NactiOLH(*Ciselniky.OLHMN(), Modul);
    if (JePrazdna(Ciselniky.CisHsMN()))
        NactiHS(*Ciselniky.CisHsMN(), Modul);
    if (JePrazdna(Ciselniky.MZDHospSoubMN()))
        NactiMZD(*Ciselniky.MZDHospSoubMN(), Modul);
    if (JePrazdna(Ciselniky.CisSCHUMN()))
        NactiSCHU(*Ciselniky.CisSCHUMN(), Modul);
    if (JePrazdna(Ciselniky.OrgUr1MN()))
        NactiOrgUr(*Ciselniky.OrgUr1MN(), Modul, K::TB_OrgUr1);
    if (JePrazdna(Ciselniky.OrgUr2MN()))
        NactiOrgUr(*Ciselniky.OrgUr2MN(), Modul, K::TB_OrgUr2);
    if (JePrazdna(Ciselniky.OrgUr3MN()))
        NepovinnyCiselnik(QStringLiteral("ORGUR3.DB"), Modul,
                          [&] { NactiOrgUr(*Ciselniky.OrgUr3MN(), Modul, K::Tb_OrgUr3); });
    if (JePrazdna(Ciselniky.ProbirkaDezMN()))
        NactiProbirkyZnovu(Ciselniky, Modul);
    if (JePrazdna(Ciselniky.HovalRSHMN()) && Modul.DB_ph98().tableExists(QStringLiteral("HovalRSH.DB"))) {
        TCteniTabulky cteni(Modul, K::Tb_HovalRSH);
        Ciselniky.HovalRSHMN()->NactiRadkyZTabulky(cteni.Tabulka());
    }
}

void PrevezmiTabulky(tciselnik &Ciselnik, TOvr98 &Modul)
{
    for (const TPrevzataTabulka &tabulka : PrevzateTabulky)
        Ciselnik.NastavTabulku(tabulka.Drzitel, Kurzor(Modul, tabulka.Komponenta));
}

void UvolniTabulky(tciselnik &Ciselnik)
{
    for (const TPrevzataTabulka &tabulka : PrevzateTabulky)
        Ciselnik.NastavTabulku(tabulka.Drzitel, nullptr);
}

QString NahradMezery(const QString &Text, const QString &Oddelovac)
{
    return Text.trimmed().split(u' ', Qt::SkipEmptyParts).join(Oddelovac);
}

QString NahradZnak(QChar Znak, const QString &Text, const QString &Nahrada)
{
    return QString(Text).replace(Znak, Nahrada);
}

void NactiProbirkyZnovu(TCiselNexor &Ciselniky, TOvr98 &Modul)
{
    TProbirkaDezMN *probirky = Ciselniky.ProbirkaDezMN();
    if (!probirky)
        return;
    probirky->Vyprazdni();
    NepovinnyCiselnik(QStringLiteral("Probir.DB"), Modul, [&] { NactiProbirky(*probirky, Modul); });
}
