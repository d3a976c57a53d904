// Compartments of the data-standard files, kinds 3, 4 and 8: PP.FST (stand
// groups down to species), BZL.FST (non-forest plots) and JP.FST (other
// plots) read side by side, each in ascending compartment order, merged on
// the compartment number; LHC.FST holds the header line of the 1998 and
// 2000 generations.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"

#include "forest/database/standard/CiselnikyZeStandardu.h"
#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/ElementsMessages.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kVyberSiSam = QStringLiteral("Vyber si sam.");
/// The number NejmensiCisloOddeleniStd gives a reader at its end.
constexpr qint32 ZadneOddeleni = 30000;

// The position here is also the index of the file's reader and importer, so the order must agree
// with StdPP, StdBZL, StdJP and StdLHC. Swapping two names would feed the lines of one file to the
// importer of the other.
constexpr std::array<const char *, 4> JmenaSouboru{"PP.FST", "BZL.FST", "JP.FST", "LHC.FST"};

/// The values of some columns of the reader's line joined by commas.
QString Sloupce(const TPrenasecZeStandarduData &Ctenar, std::initializer_list<int> Cisla)
{
    QStringList hodnoty;
    for (const int cislo : Cisla)
        hodnoty.append(Ctenar.HodnotaSloupce(cislo));
    return hodnoty.join(u',');
}

} // namespace

// Chooses the generation for the code shared by 1998 and 2000: a source of the 2000 kind keeps its
// own, whatever else the source says counts as 1998.
quint8 TLesniCelek::DruhStandardu98()
{
    return DruhZdroje() == DruhZdrojeStandard2000 ? DruhZdrojeStandard2000 : DruhZdrojeStandard98;
}

QString TLesniCelek::SouborStandardu(const QString &Jmeno) const
{
    return platform::text::PathResolver::entryPath(CestaVyhledavani(mAdresarStandardu), Jmeno);
}

// A folder picked by the user replaces the placeholder in mAdresarStandardu, so later calls check
// that folder without asking again. A missing folder is reported here; the callers only pass the
// false on.
bool TLesniCelek::OverAdresarStandardu()
{
    if (mAdresarStandardu == kVyberSiSam)
        mAdresarStandardu = VyberAdresarFST(mAdresarObecnychDatLHP);
    // No folder named is no folder, not the root of the drive.
    if (!mAdresarStandardu.isEmpty() && QFileInfo(CestaVyhledavani(mAdresarStandardu)).isDir())
        return true;
    platform::ui::interaction().message(QStringLiteral("Adresář ISHÚL \"%1\" neexistuje.").arg(mAdresarStandardu));
    return false;
}

// The reader and the importer of a file are stored as a pair or not at all: if either cannot be
// made, the exception leaves before both are moved into their slots.
void TLesniCelek::VytvorCtenareStandardu(quint8 Druh, bool SLHC, const QString &Puvod)
{
    TCteniCelku &cteni = Cteni();
    TCtenariZdroju &ctenari = Ctenari(Druh);
    // The offsets belong to the readers being replaced. Dropping them first also makes
    // PripravenStandard see the state as not ready if a file below fails halfway.
    cteni.Pozice.reset();
    for (size_t i = 0; i < JmenaSouboru.size(); ++i) {
        cteni.Ctenar[i].reset();
        cteni.Import[i].reset();
        // The slot was emptied above, so after a 1997 setup the header reader is missing. A later
        // 1998 request notices that in PripravenStandard and builds the readers anew.
        if (i == StdLHC && !SLHC)
            continue;
        const QString jmeno = QString::fromLatin1(JmenaSouboru[i]);
        auto ctenar = ctenari.VytvorPrenasecData(SouborStandardu(jmeno));
        auto import = ctenari.VytvorImport();
        if (!ctenar || !import)
            throw EZdrojNelzeNacist(Druh);
        import->Navaz(LHC());
        import->SetOddelovac(ctenar->OddelovacMeziNasobnymiHodnotami());
        import->SetJmenoTextFile(jmeno);
        import->SetPUVOD_DAT_PP(Puvod);
        import->SetInput(ctenar.get());
        // Moving the unique_ptr does not move the reader itself, so the raw pointer given to the
        // importer stays valid while this slot keeps the reader.
        cteni.Ctenar[i] = std::move(ctenar);
        cteni.Import[i] = std::move(import);
    }
}

bool TLesniCelek::PripravStandard97()
{
    // Without readers the folder is not asked for.
    (void)Ctenari(DruhZdrojeStandard97);
    if (!OverAdresarStandardu())
        return false;
    VytvorCtenareStandardu(DruhZdrojeStandard97, false, QStringLiteral("IS 97"));
    return true;
}

// Fills the code lists before it makes the data readers, so that the codes are there when the
// first line is imported. False means only that the folder was not accepted; a reader that cannot
// be made ends in an exception.
bool TLesniCelek::PripravStandard98()
{
    const quint8 druh = DruhStandardu98();
    TCtenariZdroju &ctenari = Ctenari(druh);
    if (!OverAdresarStandardu())
        return false;
    TCiselNexor &nexor = CiselNexor();
    const std::array<std::pair<TLesniMnozina *, const char *>, 5> ciselniky{{
        {nexor.CisHsMN(), "Cis_051.FST"},
        {nexor.OrgUr1MN(), "Cis_052.FST"},
        {nexor.OrgUr2MN(), "Cis_053.FST"},
        {nexor.OLHMN(), "Cis_054.FST"},
        {nexor.katastryMN(), "Cis_055.FST"},
    }};
    for (const auto &[mnozina, jmeno] : ciselniky) {
        // Without its file the list stays empty.
        const QString soubor = SouborStandardu(QString::fromLatin1(jmeno));
        // Only an empty list is filled, so preparing the readers again for a new walk does not
        // load the codes a second time.
        if (mnozina && mnozina->PocetPrvku() == 0 && QFileInfo(soubor).isFile()) {
            const auto ctenar = ctenari.VytvorPrenasecCiselnik(soubor);
            if (!ctenar)
                throw EZdrojNelzeNacist(druh);
            NactiCiselnikZeStandardu(*ctenar, *mnozina);
        }
    }
    const QString maj = SouborStandardu(QStringLiteral("Maj.FST"));
    TmajetkyMN *majetky = nexor.MajetkyMN();
    if (majetky && majetky->PocetPrvku() == 0 && QFileInfo(maj).isFile()) {
        const auto ctenar = ctenari.VytvorPrenasecData(maj);
        if (!ctenar)
            throw EZdrojNelzeNacist(druh);
        NactiMajetkyZeStandardu(*ctenar, *majetky);
    }
    VytvorCtenareStandardu(druh, true, QStringLiteral("IS 98"));
    return true;
}

// Reads the three files once from start to end and notes where each compartment begins, so that it
// can later be reached by a seek. New readers come without Pozice and therefore get a new index
// even if Seznam is still filled.
void TLesniCelek::NactiIndexStandardu()
{
    TCteniCelku &cteni = Cteni();
    if (cteni.Seznam && !cteni.Seznam->JePrazdny() && cteni.Pozice)
        return;
    auto &pozice = cteni.Pozice.emplace();
    TPrenasecZeStandarduData &pp = *cteni.Ctenar[StdPP];
    const auto prubeh = TF_gaugeForm(QStringLiteral("Načítám seznam oddělení v ISHUL"), pp.PocetDatovychRadku());
    for (int soubor : {StdPP, StdBZL, StdJP}) {
        TPrenasecZeStandarduData &ctenar = *cteni.Ctenar[soubor];
        // Both switches hold for the index pass only; they are taken back after it, and the
        // records are loaded with them off.
        ctenar.SetKonecJenDleRadku(true);
        ctenar.SetCistJenPoODD(true);
        ctenar.NactiRadek();
    }
    std::array<std::optional<qint32>, 3> posledni;
    // Each turn takes one line from every file not yet at its end, and the loop stops after a turn
    // that found all of them there. Files of 3, 1 and 0 lines take three turns, and the fourth
    // ends the loop.
    for (bool vsechnyNaKonci = false; !vsechnyNaKonci;) {
        vsechnyNaKonci = true;
        for (int soubor : {StdPP, StdBZL, StdJP}) {
            TPrenasecZeStandarduData &ctenar = *cteni.Ctenar[soubor];
            if (ctenar.Konec())
                continue;
            vsechnyNaKonci = false;
            const qint32 cislo = ctenar.CisloOddeleni();
            // Remembering the last number spares the lookup within a run of equal numbers. It
            // starts without a value, so the first line counts as a change even for compartment 0.
            // In 12, 12, 13, 12 the last line is a change too, but the lookup keeps the first
            // offset of 12.
            if (posledni[soubor] != cislo) {
                posledni[soubor] = cislo;
                // The first start of a compartment only.
                if (!pozice[soubor].contains(cislo))
                    pozice[soubor].insert(cislo, ctenar.SeekRadku());
            }
            ctenar.NactiRadek();
            if (soubor == StdPP && ctenar.CisloNactenehoRadku() % 50 == 0)
                prubeh->setValue(ctenar.CisloNactenehoRadku());
        }
    }
    for (int soubor : {StdPP, StdBZL, StdJP}) {
        cteni.Ctenar[soubor]->SetKonecJenDleRadku(false);
        cteni.Ctenar[soubor]->SetCistJenPoODD(false);
    }
    TSeznamOddeleni &seznam = cteni.Seznam.emplace();
    // A compartment found in any one of the files gets into the list. Pridej sorts and drops
    // repeats, so the order of the files does not matter.
    for (int soubor : {StdPP, StdJP, StdBZL}) {
        for (auto i = pozice[soubor].cbegin(); i != pozice[soubor].cend(); ++i)
            seznam.Pridej(i.key());
    }
}

void TLesniCelek::NastavCtenareStandardu(const TPoziceCtenaru &Pozice, bool JPBezChyb)
{
    TCteniCelku &cteni = Cteni();
    for (int soubor : {StdPP, StdBZL, StdJP}) {
        const auto postav = [&] {
            TPrenasecZeStandarduData &ctenar = *cteni.Ctenar[soubor];
            if (Pozice[soubor]) {
                ctenar.Seek(*Pozice[soubor]);
                ctenar.SetCisloNactenehoRadku(0);
            } else {
                // No position means that the file has nothing for this load. A reader at its end
                // is passed over by NejmensiCisloOddeleniStd and by the merge conditions, which
                // test Konec() before they compare numbers.
                ctenar.SeekNaKonec();
            }
            ctenar.NactiBlok();
            ctenar.NactiRadek();
        };
        if (soubor != StdJP || !JPBezChyb) {
            postav();
            continue;
        }
        // The 1997 loader goes on without the other plots when JP.FST fails.
        try {
            postav();
        } catch (const std::exception &chyba) {
            ReportFailure(SouborStandardu(QStringLiteral("JP.FST")), chyba, this);
        }
    }
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniNaPozicich(const TPoziceCtenaru &Pozice,
                                                                 bool Std98)
{
    TCteniCelku &cteni = Cteni();
    NastavCtenareStandardu(Pozice, !Std98);
    if (Std98) {
        // The header is applied before each compartment, in the setting mode only. Its line was
        // read once in PripravenStandard and is used again for every load.
        TImportStandardPP_FST &hlavicka = *cteni.Import[StdLHC];
        hlavicka.SetNastavuj(true);
        hlavicka.SetInput(cteni.Ctenar[StdLHC].get());
        hlavicka.Execute();
    }
    if (JeKonecOddeleni())
        return {};
    return NactiOddeleniZeStandardu(true);
}

// Ready means that the readers and the index exist and, for 1998 and 2000, the header reader too.
// Otherwise all of it is built from the start, and the header line is read only then.
bool TLesniCelek::PripravenStandard(bool Std98)
{
    TCteniCelku &cteni = Cteni();
    if (cteni.Ctenar[StdPP] && cteni.Pozice && (!Std98 || cteni.Ctenar[StdLHC]))
        return true;
    if (!(Std98 ? PripravStandard98() : PripravStandard97()))
        return false;
    NactiIndexStandardu();
    if (Std98)
        cteni.Ctenar[StdLHC]->NactiRadek();
    return true;
}

void TLesniCelek::NactiPrvniOddeleniStandardu(bool Std98)
{
    TCteniCelku &cteni = Cteni();
    // Every walk reads the files again: new readers, a new index.
    cteni.Ctenar[StdPP].reset();
    if (!PripravenStandard(Std98) || cteni.Seznam->JePrazdny())
        return;
    // Each reader starts at its own first line, so that a file without a
    // line of the first compartment still takes part in the walk.
    TPoziceCtenaru zacatky;
    for (int soubor : {StdPP, StdBZL, StdJP}) {
        const auto &pozice = *cteni.Pozice;
        // Takes the smallest offset, which is the first indexed line of the file, and not the
        // offset of the smallest number. A file without lines keeps no position and is sent to its
        // end.
        if (!pozice[soubor].isEmpty())
            zacatky[soubor] = *std::min_element(pozice[soubor].cbegin(), pozice[soubor].cend());
    }
    PridejDoLHC(NactiOddeleniNaPozicich(zacatky, Std98), nullptr);
}

void TLesniCelek::NactiPrvniOddeleniStd97()
{
    NactiPrvniOddeleniStandardu(false);
}

void TLesniCelek::NactiPrvniOddeleniStd98()
{
    NactiPrvniOddeleniStandardu(true);
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniStandardu(qint32 Cislo, bool Std98)
{
    if (!PripravenStandard(Std98))
        return {};
    TPoziceCtenaru zacatky;
    for (int soubor : {StdPP, StdBZL, StdJP}) {
        const auto &pozice = (*mCteni->Pozice)[soubor];
        if (const auto nalezena = pozice.constFind(Cislo); nalezena != pozice.cend())
            zacatky[soubor] = *nalezena;
    }
    return NactiOddeleniNaPozicich(zacatky, Std98);
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniStd97(qint32 Cislo)
{
    return NactiOddeleniStandardu(Cislo, false);
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniStd98(qint32 Cislo)
{
    return NactiOddeleniStandardu(Cislo, true);
}

// Gives 30000 when every reader is at its end or none exists, so a real compartment number has to
// lie below that. With PP at 12, BZL at 9 and JP at its end the result is 9.
qint32 TLesniCelek::NejmensiCisloOddeleniStd() const
{
    qint32 nejmensi = ZadneOddeleni;
    for (int soubor : {StdPP, StdBZL, StdJP}) {
        const TPrenasecZeStandarduData *ctenar = mCteni ? mCteni->Ctenar[soubor].get() : nullptr;
        if (ctenar && !ctenar->Konec())
            nejmensi = std::min(nejmensi, ctenar->CisloOddeleni());
    }
    return nejmensi;
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniZeStandardu97(bool ZobrazitPrubeh)
{
    return NactiOddeleniZeStandardu(ZobrazitPrubeh);
}

std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniZeStandardu98(bool ZobrazitPrubeh)
{
    return NactiOddeleniZeStandardu(ZobrazitPrubeh);
}

void TLesniCelek::NactiRadkyStandardu(int Soubor, QString (*Popis)(const TPrenasecZeStandarduData &),
                                      platform::ui::Progress *Prubeh)
{
    TCteniCelku &cteni = Cteni();
    TPrenasecZeStandarduData &ctenar = *cteni.Ctenar[Soubor];
    TImportStandardPP_FST &import = *cteni.Import[Soubor];
    const auto aktualni = [this] { return LHC().AktualniOddeleni(); };
    const QString druh = Soubor == StdPP ? QStringLiteral("PP ") : Soubor == StdBZL ? QStringLiteral("BZL") : QStringLiteral("JINY POZ ");
    // The caller must have a line ready, as the first one is imported without a check. Each line
    // goes through the importer twice, first setting and then loading. The loop ends at the end of
    // the file or at the first line of another compartment, which stays read for the next call.
    do {
        const QString popis = u'"' + Popis(ctenar) + u'"';
        Ukaz(QStringLiteral("Z IS HÚL nastavuju ") + druh + popis);
        import.SetInput(&ctenar);
        import.SetNastavuj(true);
        import.Execute();
        Ukaz(QStringLiteral("Z IS HÚL načítám ") + druh + popis);
        import.SetNastavuj(false);
        import.Execute();
        ctenar.NactiRadek();
        if (Prubeh && ctenar.CisloNactenehoRadku() % 10 == 0)
            Prubeh->setValue(ctenar.CisloNactenehoRadku());
    } while (!ctenar.Konec() && aktualni() && ctenar.CisloOddeleni() == aktualni()->ODD());
}

// Builds one compartment from the lines the readers stand on. The compartment current so far is
// taken out of the set, so that the importers work on the new one, and is put back as current at
// the end. The caller becomes the owner of the new one.
std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniZeStandardu(bool ZobrazitPrubeh)
{
    TCteniCelku &cteni = Cteni();
    TLHC &lhc = LHC();
    TOddeleniMN &mnozina = *lhc.OddeleniMN();
    TOddeleni *stare = lhc.AktualniOddeleni();
    // The compartment is made below by this method, so the importers are told not to make their
    // own.
    for (int soubor : {StdPP, StdJP, StdBZL})
        cteni.Import[soubor]->SetNevytvaretNoveOddeleni(true);
    if (stare) {
        mnozina.SetElementToRemove(stare);
        mnozina.SetAktualniPrvek(nullptr);
    }

    const qint32 cislo = NejmensiCisloOddeleniStd();
    mnozina.SetNovyPrvekVzdy(QString::number(cislo));
    if (TOddeleni *nove = lhc.AktualniOddeleni())
        nove->SetODD(cislo);
    std::unique_ptr<platform::ui::Progress> prubeh;
    if (ZobrazitPrubeh)
        prubeh = TF_gaugeForm(QStringLiteral("Načítám  z ISHUL98 oddělení %1").arg(cislo), 1000);

    const TPrenasecZeStandarduData &pp = *cteni.Ctenar[StdPP];
    const TPrenasecZeStandarduData &bzl = *cteni.Ctenar[StdBZL];
    const TPrenasecZeStandarduData &jp = *cteni.Ctenar[StdJP];
    // Whether the compartment being built goes on in that file.
    const auto pokracuje = [&lhc](const TPrenasecZeStandarduData &ctenar) {
        TOddeleni *oddeleni = lhc.AktualniOddeleni();
        return !oddeleni || oddeleni->GetPropertyAsBoolean(QStringLiteral("Ulozeno"))
               || oddeleni->ODD() == ctenar.CisloOddeleni();
    };

    using namespace SloupecStandardu;
    // On equal numbers PP goes first, then BZL, then JP. With all three at 5, PP is read until it
    // stands at 6; then 5 < 6 lets BZL in, and once BZL has moved on to 7, JP with its 5 is below
    // both.
    if (!pp.Konec() && (bzl.Konec() || bzl.CisloOddeleni() >= pp.CisloOddeleni())
        && (jp.Konec() || jp.CisloOddeleni() >= pp.CisloOddeleni())) {
        Ukaz(QStringLiteral("Z IS HÚL načítám oddělení %1").arg(pp.CisloOddeleni()));
        NactiRadkyStandardu(
            StdPP, [](const TPrenasecZeStandarduData &c) { return Sloupce(c, {ODD, DIL, POR, PSK, ETAZ, DR_ZKR}); },
            prubeh.get());
    }
    // The last condition keeps a later compartment out. If PP gave 5 and moved on to 8, BZL at 7
    // is now the lowest, but 7 is not the number being built, so its lines wait for the next call
    // unless the one being built is marked Ulozeno.
    if (!bzl.Konec() && (pp.Konec() || bzl.CisloOddeleni() < pp.CisloOddeleni())
        && (jp.Konec() || jp.CisloOddeleni() >= bzl.CisloOddeleni()) && pokracuje(bzl)) {
        NactiRadkyStandardu(
            StdBZL,
            [](const TPrenasecZeStandarduData &c) {
                return Sloupce(c, {ODD, DIL, POR}) + QStringLiteral(",Bezlesi \"") + c.HodnotaSloupce(BZL);
            },
            nullptr);
    }
    if (!jp.Konec() && (pp.Konec() || jp.CisloOddeleni() < pp.CisloOddeleni())
        && (bzl.Konec() || jp.CisloOddeleni() < bzl.CisloOddeleni()) && pokracuje(jp)) {
        NactiRadkyStandardu(
            StdJP,
            [](const TPrenasecZeStandarduData &c) {
                return Sloupce(c, {ODD, DIL, POR}) + QStringLiteral(",JINY \"") + c.HodnotaSloupce(JP);
            },
            nullptr);
    }

    std::unique_ptr<TOddeleni> vysledek(lhc.AktualniOddeleni());
    if (vysledek) {
        // The set has to let go of the compartment without freeing it, because vysledek owns it
        // from here on.
        mnozina.SetElementToRemove(vysledek.get());
        mnozina.SetAktualniPrvek(nullptr);
    }
    if (stare) {
        mnozina.SetNextElement(stare);
        mnozina.SetAktualniPrvek(stare);
    }
    prubeh.reset();
    if (vysledek)
        PrvniAktualniVsude(*vysledek);
    return vysledek;
}
