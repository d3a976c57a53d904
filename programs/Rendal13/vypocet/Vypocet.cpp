// The computation driver of the output tables.

#include "programs/Rendal13/vypocet/Vypocet.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/vypocet/Klasifikace.h"
#include "programs/Rendal13/vypocet/PracovniTabulky.h"
#include "programs/Rendal13/vypocet/RekapSesit.h"
#include "programs/Rendal13/vypocet/SesityTabulek.h"
#include "programs/Rendal13/vypocet/Tabulka1.h"
#include "programs/Rendal13/vypocet/Tabulky23.h"
#include "programs/Rendal13/vypocet/Tabulky456.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/office/OfficeError.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace {

const QString ZakladniText = QStringLiteral("Probíhá výpočet");
/// Told beside the progress while stocks and fellings are read with bark.
const QString SKurou = QStringLiteral("Zásoby a těžby se počítají s kůrou !");

bool JeSlozka(const QString &slozka)
{
    return !slozka.isEmpty() && QFileInfo(slozka).isDir();
}

// The busy flag of a run, cleared however the run ends.
class TZamekVypoctu
{
public:
    explicit TZamekVypoctu(bool &probiha) : mProbiha(probiha) { mProbiha = true; }
    ~TZamekVypoctu() { mProbiha = false; }
    TZamekVypoctu(const TZamekVypoctu &) = delete;
    TZamekVypoctu &operator=(const TZamekVypoctu &) = delete;

private:
    bool &mProbiha;
};

// CasVyp.txt of the diagnostic folder: one time stamp per stage, written
// only when the folder exists.
class TCasVypoctu
{
public:
    explicit TCasVypoctu(const QString &slozkaLadeni)
    {
        if (!JeSlozka(slozkaLadeni))
            return;
        mSoubor.setFileName(QDir(slozkaLadeni).filePath(QStringLiteral("CasVyp.txt")));
        if (!mSoubor.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            throw std::runtime_error(QStringLiteral("Nelze zapsat %1").arg(mSoubor.fileName()).toStdString());
    }
    void Zapis(const QString &uvod)
    {
        if (!mSoubor.isOpen())
            return;
        QTextStream(&mSoubor) << uvod << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                              << '\n';
    }

private:
    QFile mSoubor;
};

// One phase: every compartment in turn, the selected ones worked by the
// step; false when the progress report asked to stop.
bool Faze(TPruchodOddeleni &pruchod, const QStringList &omezeni, platform::ui::Progress &prubeh,
          const TKrokVypoctu &krok, TStavVypoctu &stav)
{
    pruchod.PripravCteniOddeleni();
    const int pocet = pruchod.PocetOddeleni();
    prubeh.setMaximum(pocet);
    if (pocet < 1)
        return true;
    for (int zpracovano = 1;; ++zpracovano) {
        const std::optional<int> cislo = pruchod.CisloOddeleni();
        const bool vybrane = omezeni.isEmpty() || (cislo && omezeni.contains(QString::number(*cislo)));
        if (krok)
            krok(stav, pruchod.Oddeleni(), vybrane);
        prubeh.setValue(zpracovano);
        if (prubeh.cancelRequested())
            return false;
        if (pruchod.KonecOddeleni())
            return true;
        pruchod.NactiDalsiOddeleni();
    }
}

bool NemeckePopiskyZVqv(const RendalContext &kontext)
{
    const QString vqv = platform::text::PathResolver::entryPath(kontext.SlozkaProgramu, QStringLiteral("vqv.ini"));
    return platform::text::IniFile(vqv)
               .readString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"), QString())
               .trimmed()
               .toLower()
           == QStringLiteral("nemecky");
}

void ZapisVypoctenyCelek(const RendalContext &kontext, const TStavVypoctu &stav, const QString &typDat)
{
    ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    const THlavickaVypoctu hlavicka{kontext.KodLHC, kontext.NazevLHC, kontext.PlatnostOd, kontext.PlatnostDo};
    const QStringList urady = TextyNazvu(stav.Urady, 3);
    const QStringList oblasti = TextyNazvu(stav.Oblasti, 2);
    zaznam.ZapisHlavicku(TRodinaVypoctu::A1, hlavicka);
    zaznam.ZapisUdajeTabulky1({typDat, urady[0], oblasti[0], urady[1], oblasti[1], urady[2]});
    for (TRodinaVypoctu rodina : {TRodinaVypoctu::A2, TRodinaVypoctu::A3, TRodinaVypoctu::A4, TRodinaVypoctu::A5,
                                  TRodinaVypoctu::A6, TRodinaVypoctu::PlT, TRodinaVypoctu::VYCH})
        zaznam.ZapisHlavicku(rodina, hlavicka);
    zaznam.ZapisVybernyLes(stav.VybernyLes);
    zaznam.ZapisJazyk(kontext.NemeckePopisky);
    zaznam.ZapisEtat32e(kontext.Etat32eInduktivni);
}

platform::data::Database *DatabazeKontextu(const RendalContext &kontext, const QString &jmeno)
{
    return kontext.Databaze ? kontext.Databaze->database(jmeno) : nullptr;
}

// The settings and species lists a run starts from.
void PripravStav(const RendalContext &kontext, TStavVypoctu &stav)
{
    stav.Nastaveni.pravidlo31c = kontext.Pravidlo31c;
    stav.Nastaveni.etat32eInduktivni = kontext.Etat32eInduktivni;
    stav.Nastaveni.odvozZHS = kontext.DeduktivniEtat;
    stav.Nastaveni.rokyPlatnosti = RokyPlatnosti(kontext.PlatnostOd, kontext.PlatnostDo);
    platform::data::Database *ciselniky = DatabazeKontextu(kontext, QStringLiteral("RendalCiselnik"));
    stav.Drevin.emplace(ciselniky ? NactiCiselnikDrevin(*ciselniky) : QList<TRadekCiselnikuDrevin>{},
                        kontext.OddeleneSouse, kontext.NemeckePopisky);
    stav.RadkyProbirek = JeSlozka(kontext.SlozkaLadeni);
    stav.UdajeLHC = {kontext.KodLHC.trimmed().toInt(), kontext.NazevLHC,
                     kontext.PlatnostOd.trimmed() + u'-' + kontext.PlatnostDo.trimmed()};
}

void ZapisSeznamy(const RendalContext &kontext, const TStavVypoctu &stav)
{
    platform::data::Database *pracovni = DatabazeKontextu(kontext, QStringLiteral("RendalPracovni"));
    if (!pracovni)
        return;
    ZapisSeznamPloch(*pracovni, QStringLiteral("TabOkresy.DB"), stav.Urady);
    ZapisSeznamPloch(*pracovni, QStringLiteral("TabOblasti.DB"), stav.Oblasti);
}

// The work tables of the tables, from what the run accumulated, and the
// workbook of the recapitulation beside them; false without a work folder.
// A workbook that cannot be written is told and leaves the tables whole.
bool ZapisTabulky(const RendalContext &kontext, TStavVypoctu &stav)
{
    platform::data::Database *pracovni = DatabazeKontextu(kontext, QStringLiteral("RendalPracovni"));
    if (!pracovni)
        return false;
    ZapisKoncoveTabulky(*pracovni, stav);
    try {
        UlozRekapXlsx(QDir(kontext.SlozkaSpoustenych).filePath(SlozkaSablon + u'/' + SablonaRekapitulace),
                      QDir(kontext.PracovniSlozka).filePath(QStringLiteral("TRekap.xlsx")), stav.Rekapitulace,
                      stav.UdajeLHC);
    } catch (const platform::office::OfficeError &chyba) {
        platform::ui::interaction().error(chyba.text());
    }
    return true;
}

} // namespace

void KrokPrvniFaze(TStavVypoctu &stav, TOddeleni *oddeleni, bool vybrane)
{
    if (!oddeleni || !vybrane)
        return;
    PrvniFazeOddeleni(*oddeleni, stav);
    stav.Rekapitulace.PridejOddeleni(*oddeleni, stav.Nastaveni.pravidlo31c);
}

void KrokDruheFaze(TStavVypoctu &stav, TOddeleni *oddeleni, bool vybrane)
{
    if (!oddeleni)
        return;
    if (vybrane)
        DruhaFazeOddeleni(*oddeleni, stav);
    SectiTabulky5a6Oddeleni(*oddeleni, stav);
    stav.Plochy.PridejOddeleni(*oddeleni);
    if (stav.Drevin)
        stav.Zalesneni.PridejOddeleni(*oddeleni, *stav.Drevin);
    stav.VychovaAMZD.PridejOddeleni(*oddeleni, stav.UdajeLHC);
    stav.OdchylkyTezby.PridejOddeleni(*oddeleni, stav.UdajeLHC);
}

void TPruchodLesnimCelkem::PripravCteniOddeleni()
{
    mCelek.ObnovSeznamANactiPrvniOddeleni();
}

int TPruchodLesnimCelkem::PocetOddeleni()
{
    return mCelek.SeznamOddeleni().Pocet();
}

bool TPruchodLesnimCelkem::KonecOddeleni()
{
    return mCelek.JeKonecOddeleni();
}

void TPruchodLesnimCelkem::NactiDalsiOddeleni()
{
    mCelek.NactiDalsiOddeleni(false);
}

std::optional<int> TPruchodLesnimCelkem::CisloOddeleni()
{
    if (TOddeleni *oddeleni = Oddeleni())
        return oddeleni->ODD();
    return std::nullopt;
}

TOddeleni *TPruchodLesnimCelkem::Oddeleni()
{
    return mCelek.LHC().AktualniOddeleni();
}

QString TPruchodLesnimCelkem::TypDat()
{
    return mCelek.LHC().GetPropertyAsString(QStringLiteral("PUVOD_DAT"));
}

void ZapisKoncoveTabulky(platform::data::Database &pracovni, TStavVypoctu &stav)
{
    TAkumulatory &a = stav.Akumulatory;
    TSesityTabulek *sesity = stav.Sesity;
    if (sesity)
        sesity->Zacni(stav.UdajeLHC, stav.VybernyLes);
    ZapisDataTabulky2(pracovni, a);
    if (sesity)
        sesity->Tabulka2(a.matice);
    ZapisDataTabulky3(pracovni, a, *stav.Drevin);
    if (sesity)
        sesity->Tabulka3(a.drevin);
    ZapisDataTabulek4az6(pracovni, a);
    if (sesity) {
        sesity->Tabulka4(a.tridyObmyti);
        sesity->Tabulka5(a.tabulka5);
        sesity->Tabulka6(a.katastry);
    }
    ZapisSumarPloch(pracovni, stav.Plochy.Sumar());
    ZapisPlosneTabulky(pracovni, stav.Plochy);
    ZapisZalesneni(pracovni, stav.Zalesneni, stav.UdajeLHC);
    ZapisGenKlasy(pracovni, stav.Zalesneni, stav.UdajeLHC);
    ZapisVychovuAMZD(pracovni, stav.VychovaAMZD);
    ZapisOdchylkyTezby(pracovni, stav.OdchylkyTezby);
    ZapisRekapitulaci(pracovni, stav.Rekapitulace, stav.UdajeLHC);
    stav.UkazateleLHC = ZapisDataTabulky1AUkazatelu(pracovni, a, stav.Nastaveni.rokyPlatnosti);
    if (sesity) {
        sesity->Tabulka1(a.kategorie);
        sesity->TezebniUkazatele(a.bloky);
        sesity->Zavri();
    }
}

double RokyPlatnosti(const QString &od, const QString &do_)
{
    const double roky = do_.trimmed().toInt() - od.trimmed().toInt() + 1;
    return roky < 1 ? 10 : roky;
}

TVypocet::TVypocet(RendalContext &kontext)
    : mKontext(kontext), mPrvniFaze(KrokPrvniFaze), mDruhaFaze(KrokDruheFaze)
{
}

void TVypocet::NastavKroky(TKrokVypoctu prvniFaze, TKrokVypoctu druhaFaze)
{
    mPrvniFaze = std::move(prvniFaze);
    mDruhaFaze = std::move(druhaFaze);
}

bool TVypocet::Vypocet(TPruchodOddeleni &pruchod)
{
    if (mProbiha)
        return false;
    const TZamekVypoctu zamek(mProbiha);
    const QDateTime zacatek = QDateTime::currentDateTime();
    ComputedUnitRecord(mKontext.SouborRendalIni()).SmazHlavicky();
    mKontext.NemeckePopisky = NemeckePopiskyZVqv(mKontext);

    TStavVypoctu stav;
    PripravStav(mKontext, stav);
    stav.Sesity = mKontext.DoSesitu ? mSesity : nullptr;
    const std::unique_ptr<platform::ui::Progress> prubeh = platform::ui::interaction().beginProgress(
        mKontext.Odkorneno ? ZakladniText : ZakladniText + u'\n' + SKurou, 0);
    TCasVypoctu cas(mKontext.SlozkaLadeni);

    prubeh->setText(ZakladniText + QStringLiteral(" - 1. fáze"));
    cas.Zapis(QStringLiteral(" Start : "));
    bool preruseno = !Faze(pruchod, mKontext.OmezeniOddeleni, *prubeh, mPrvniFaze, stav);
    if (!preruseno) {
        stav.PrumerneZakmeneni.SpoctiPrumery();
        if (JeSlozka(mKontext.SlozkaLadeni)) {
            platform::data::Database ladeni(QStringLiteral("prumzakm"), mKontext.SlozkaLadeni);
            ZapisPrumZakm(ladeni, mKontext.KodLHC, stav.PrumerneZakmeneni, *stav.Drevin);
        }
    }

    prubeh->setText(ZakladniText + QStringLiteral(" - 2. fáze"));
    cas.Zapis(QStringLiteral(" Po 1. fazi : "));
    if (!preruseno)
        preruseno = !Faze(pruchod, mKontext.OmezeniOddeleni, *prubeh, mDruhaFaze, stav);

    prubeh->setText(QStringLiteral("Dokončují se finální sestavy XLS a RTF"));
    stav.Urady.SortPlo();
    stav.Oblasti.SortPlo();
    ZapisSeznamy(mKontext, stav);
    if (stav.RadkyProbirek) {
        platform::data::Database ladeni(QStringLiteral("prumzakm"), mKontext.SlozkaLadeni);
        ZapisProbirky(ladeni, mKontext.KodLHC, stav.Probirky);
    }
    cas.Zapis(QStringLiteral(" Po 2. fazi : "));
    ComputedUnitRecord(mKontext.SouborRendalIni()).ZapisDatetimeName(zacatek);
    const bool tabulky = ZapisTabulky(mKontext, stav);
    if (tabulky && mKontext.DoRTF && mSestavyRTF)
        mSestavyRTF(stav.UdajeLHC);
    if (preruseno)
        return true;
    // Partial sums never reach the unit header: not after a stop, not over
    // a restriction list.
    if (tabulky && mKontext.OmezeniOddeleni.isEmpty() && mZapisHlavicky)
        mZapisHlavicky(stav.UkazateleLHC);
    ZapisVypoctenyCelek(mKontext, stav, pruchod.TypDat());
    return true;
}
