/*
 * Controls the main window's work without being a window itself: it holds the context, the open
 * forest unit, the computation and the Word run, and maps menu names to commands. The constructor
 * only wires these parts together; NactiCelek then opens the unit and fills the context, and Spust
 * runs the commands. Commands and callbacks read the context and the unit when they run, not when
 * they are attached. The computation and the Word run lock the menu commands while they are in
 * progress, and Ukonci removes the work files at the end.
 */
#include "programs/Rendal13/shell/RendalMn.h"

#include "programs/Rendal13/dokumenty/SestavyRTF.h"
#include "programs/Rendal13/dokumenty/WordEtat.h"
#include "programs/Rendal13/dokumenty/WordSestava16.h"
#include "programs/Rendal13/dokumenty/WordSeznamy.h"
#include "programs/Rendal13/dokumenty/WordSeznamy1718.h"
#include "programs/Rendal13/dokumenty/WordTabulka1.h"
#include "programs/Rendal13/dokumenty/WordTabulka6.h"
#include "programs/Rendal13/dokumenty/WordTabulky23.h"
#include "programs/Rendal13/dokumenty/WordTabulky45.h"
#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/sestavy/PlochovaTabulka.h"
#include "programs/Rendal13/sestavy/RekVych.h"
#include "programs/Rendal13/sestavy/Rekap.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"
#include "programs/Rendal13/sestavy/SeznamyPorostu.h"
#include "programs/Rendal13/sestavy/Tabulka6.h"
#include "programs/Rendal13/sestavy/Vychova.h"
#include "programs/Rendal13/sestavy/Zalesneni.h"
#include "programs/Rendal13/shell/HlavniMenu.h"
#include "programs/Rendal13/tabulky/DataTabulky1.h"
#include "programs/Rendal13/tabulky/DataTabulky2az6.h"
#include "programs/Rendal13/tabulky/HromadnyTisk.h"
#include "programs/Rendal13/tabulky/OknoEtatu.h"
#include "programs/Rendal13/tabulky/RendalTez.h"
#include "programs/Rendal13/tabulky/SeznamyEditory.h"
#include "programs/Rendal13/tabulky/Tabulka0.h"
#include "programs/Rendal13/tabulky/Tabulka1.h"
#include "programs/Rendal13/tabulky/Tabulka2.h"
#include "programs/Rendal13/tabulky/Tabulka3.h"
#include "programs/Rendal13/tabulky/Tabulka45.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/OtevreniCelku.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/utils/AppPaths.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/data/ErrorText.h"
#include "platform/text/Places.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

// The seven computed indicators into the header row of the unit's LHC.DB
// (a unit from another source keeps them in memory only), under the
// shared-use lock of the data folder when the installation uses it.
void ZapisUkazateleLHC(TLesniCelek &celek, const TUkazateleLHC &u)
{
    TLHC &lhc = celek.LHC();
    // The names are the field names of the unit's header; these six indicators are whole numbers.
    const std::pair<const char *, int> cela[] = {{"TEZ_PROC", u.TEZ_PROC},     {"NOR_PAS", u.NOR_PAS},
                                                 {"LHC_IND", u.LHC_IND},       {"LHC_IND_TV", u.LHC_IND_TV},
                                                 {"LHC_IND_TO", u.LHC_IND_TO}, {"ETAT_TVYB", u.ETAT_TVYB}};
    for (const auto &[jmeno, hodnota] : cela)
        lhc.SetPropertyAsInteger(QString::fromLatin1(jmeno), hodnota);
    // Goes in as text with 17 significant digits, enough for a double to be read back as the same
    // value.
    lhc.SetPropertyAsString(QStringLiteral("MVYCH_DO40"), QString::number(u.MVYCH_DO40, 'g', 17));
    // The values are already set in the unit's header object at this point, so a failed save
    // concerns the stored data and is reported without an exception.
    if (!UlozHlavickuPodSdilenim(celek))
        platform::ui::interaction().message(
            QStringLiteral("Ukazatele výpočtu nebyly zapsány do údajů LHC, na datech pracuje jiný uživatel."));
}

} // namespace

// Runs before any unit is open, so nothing here may read the unit directly. The callbacks capture
// this and ask for the work folder and the felling figures at the time they are called.
TRendalMn::TRendalMn()
    : mTabulkyXlsx([this] { return mKontext.PracovniSlozka; }, [this] { return EtatLHC(); })
{
    PripojPrikazy();
    // The computation gets a pointer to the member, not a copy, so the workbook writer must
    // outlive its use by the computation.
    mVypocet.NastavSesity(&mTabulkyXlsx);
    mVypocet.NastavSestavyRTF([this](const TUdajeSeznamu &lhc) { UlozSestavyRTF(mKontext, lhc); });
    // Documents 0 and 1 both draw on TABULKA1.DB. Each reads it anew when its document is made, so
    // it sees the table as the last computation left it.
    const auto tabulka1 = [this] { return RadkyPracovniTabulky(mKontext, QStringLiteral("TABULKA1.DB"), {}); };
    mDokumentyWord.Registruj(0, [this, tabulka1] { ZapisTabulku0(mKontext, tabulka1(), EtatLHC()); });
    mDokumentyWord.Registruj(1, [this, tabulka1] { ZapisTabulku1(mKontext, tabulka1(), EtatLHC()); });
    // Tables 2 to 5 and the felling indicators: the stand areas, then the actual areas.
    const auto obePlochy = [this](int polozka, const char *tabulka, auto zapis) {
        // Everything but this is captured by value, because the registered function runs long
        // after the helper has returned. The table name may stay a bare pointer, as it points to a
        // string literal.
        mDokumentyWord.Registruj(polozka, [this, tabulka, zapis] {
            const platform::canvas::ReportRows radky =
                RadkyPracovniTabulky(mKontext, QString::fromLatin1(tabulka), {});
            // The rows are read once and written twice, so both variants come from the same state
            // of the table.
            for (const bool skutecne : {false, true})
                zapis(radky, skutecne);
        });
    };
    obePlochy(2, "TABULKA2.DB", [this](const auto &r, bool s) { ZapisTabulku2(mKontext, r, s); });
    obePlochy(3, "TABULKA3.DB", [this](const auto &r, bool s) { ZapisTabulku3(mKontext, r, s); });
    obePlochy(4, "TABULKA4.DB", [this](const auto &r, bool s) { ZapisTabulku4(mKontext, r, s); });
    obePlochy(5, "TABULKA5.DB", [this](const auto &r, bool s) { ZapisTabulku5(mKontext, r, s); });
    obePlochy(7, "TABULKAE.DB", [this](const auto &r, bool s) { ZapisTabulku7(mKontext, r, s, TVolbyEtatu{}); });
    // Table 6 needs its totals besides the rows and has a single variant, so it does not go
    // through the helper above.
    mDokumentyWord.Registruj(6, [this] {
        ZapisTabulku6(mKontext, RadkyPracovniTabulky(mKontext, QStringLiteral("TABULKA6.DB")),
                      SouctyTabulky6(mKontext));
    });
    // The rows are requested in the order of Kod, the species code, not in the order of the table.
    mDokumentyWord.Registruj(16, [this] {
        ZapisSestavuZalDre(mKontext,
                           RadkyPracovniTabulky(mKontext, QStringLiteral("TBZalDre.DB"), QStringLiteral("Kod")));
    });
    // The lists over their work tables, in the run's progress window.
    const auto seznam = [this](int polozka, const char *tabulka, auto zapis) {
        // The progress is asked for inside the function, when the run is already in progress;
        // asking at registration would come too early.
        mDokumentyWord.Registruj(polozka, [this, tabulka, zapis] {
            zapis(RadkyPracovniTabulky(mKontext, QString::fromLatin1(tabulka), {}), mDokumentyWord.Prubeh());
        });
    };
    // Items 8 and 9 read the same table; the flag tells the writer whether to list the shares not
    // kept or those exceeded.
    for (const bool prekroceno : {false, true})
        seznam(prekroceno ? 9 : 8, "TBMelDr1.DB",
               [this, prekroceno](const auto &r, auto *p) { ZapisSestavuMZD(mKontext, r, prekroceno, p); });
    seznam(10, "TBDuvTO.DB", [this](const auto &r, auto *p) { ZapisSestavuDuvTO(mKontext, r, false, p); });
    seznam(11, "TBDuvTO_N.DB", [this](const auto &r, auto *p) { ZapisSestavuDuvTO(mKontext, r, true, p); });
    // Items 12 to 15 share TBHolina.DB and differ in the kind, 0 to 3. With them the numbers 0 to
    // 18 are all registered, one time each.
    for (int druh = 0; druh < 4; ++druh)
        seznam(12 + druh, "TBHolina.DB",
               [this, druh](const auto &r, auto *p) { ZapisSestavuZalesneni(mKontext, r, druh, p); });
    // Here the writer receives a function that reads the rows instead of the rows themselves, so
    // it decides when the table is read.
    mDokumentyWord.Registruj(17, [this] {
        ZapisSestavuGenKl(
            mKontext, [this] { return RadkyPracovniTabulky(mKontext, QStringLiteral("TBGenKl.DB"), {}); },
            mDokumentyWord.Prubeh());
    });
    seznam(18, "TABVYCHO.DB", [this](const auto &r, auto *p) { ZapisSestavuVychova(mKontext, r, p); });
    // The unit is checked at the time of the call, because the callback is set before one is open.
    // Without a unit the indicators are not written.
    mVypocet.NastavZapisHlavicky([this](const TUkazateleLHC &u) {
        if (mCelek)
            ZapisUkazateleLHC(*mCelek, u);
    });
}

// The order is total, ETAT_TO, ETAT_TV, and the receivers rely on the position. Without an open
// unit the result is three zeros.
std::array<double, 3> TRendalMn::EtatLHC() const
{
    if (!mCelek)
        return {};
    TLHC &lhc = mCelek->LHC();
    return {double(lhc.GetPropertyAsInteger(QStringLiteral("ETAT"))),
            double(lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TO"))),
            double(lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TV")))};
}

// Covers the case that nobody called Ukonci before; after an earlier call this one does nothing.
TRendalMn::~TRendalMn()
{
    Ukonci();
}

// The names must match those in the menu table exactly, since an entry is enabled and run by
// looking up its name here. The previews and table windows return a value which a menu command has
// no use for, hence the casts to void.
void TRendalMn::PripojPrikazy()
{
    NastavPrikaz(QStringLiteral("NastaveniTiskarny"), [] { (void)platform::canvas::ExecutePrinterSetup(); });
    NastavPrikaz(QStringLiteral("Verze1"), [this] { SpustVerzi(mKontext, ApplicationFilePath()); });
    NastavPrikaz(QStringLiteral("TezebniProcenta"), [this] { SpustJamolt(mKontext, ApplicationFilePath()); });
    // A function rather than a stored pointer: the constructor calls this method before a unit is
    // open. The commands ask again at each run and pass nullptr if there is still none.
    const auto lhc = [this] { return mCelek ? &mCelek->LHC() : nullptr; };
    NastavPrikaz(QStringLiteral("NahledTabulky0"), [this, lhc] { (void)NahledTabulky0(mKontext, lhc()); });
    NastavPrikaz(QStringLiteral("NahledTabulky1"), [this, lhc] { (void)NahledTabulky1(mKontext, lhc()); });
    NastavPrikaz(QStringLiteral("DataTabulky1"), [this] { (void)OtevriDataTabulky1(mKontext); });
    NastavPrikaz(QStringLiteral("NahledTabulky2"), [this] { (void)NahledTabulky2(mKontext); });
    NastavPrikaz(QStringLiteral("NahledTabulky4"), [this] { (void)NahledTabulky4(mKontext); });
    NastavPrikaz(QStringLiteral("NahledTabulky5"), [this] { (void)NahledTabulky5(mKontext); });
    NastavPrikaz(QStringLiteral("DataTabulky2"), [this] { (void)OtevriDataTabulky2(mKontext); });
    NastavPrikaz(QStringLiteral("DataTabulky4"), [this] { (void)OtevriDataTabulky4(mKontext); });
    NastavPrikaz(QStringLiteral("DataTabulky5"), [this] { (void)OtevriDataTabulky5(mKontext); });
    NastavPrikaz(QStringLiteral("DataTabulky6"), [this] { (void)OtevriDataTabulky6(mKontext); });
    NastavPrikaz(QStringLiteral("MelDrev"), [this] { (void)OtevriMelDrev(mKontext); });
    NastavPrikaz(QStringLiteral("DuvTezUmistena"), [this] { (void)OtevriDuvTez(mKontext, false); });
    NastavPrikaz(QStringLiteral("DuvTezN"), [this] { (void)OtevriDuvTez(mKontext, true); });
    NastavPrikaz(QStringLiteral("Holina"), [this] { (void)OtevriHolina(mKontext); });
    NastavPrikaz(QStringLiteral("GenKlas"), [this] { (void)OtevriGenKlas(mKontext); });
    NastavPrikaz(QStringLiteral("Vychova"), [this] { (void)OtevriVychovu(mKontext); });
    NastavPrikaz(QStringLiteral("HromadnyTiskSLHP"), [this, lhc] { HromadnyTisk(mKontext, lhc(), false); });
    NastavPrikaz(QStringLiteral("HromadnyTiskPodrobne"), [this, lhc] { HromadnyTisk(mKontext, lhc(), true); });
    // The loop joins the names from two parts: for false it attaches NahledTabulky3SLHP and
    // DataTabulky3SLHP, for true the same two with Podrobne.
    for (const bool podrobne : {false, true}) {
        const QString seznam = podrobne ? QStringLiteral("Podrobne") : QStringLiteral("SLHP");
        NastavPrikaz(QStringLiteral("NahledTabulky3") + seznam,
                     [this, podrobne] { (void)NahledTabulky3(mKontext, podrobne); });
        NastavPrikaz(QStringLiteral("DataTabulky3") + seznam,
                     [this, podrobne] { (void)OtevriDataTabulky3(mKontext, podrobne); });
    }
    NastavPrikaz(QStringLiteral("NahledEtatu"), [this] { (void)NahledEtatu(mKontext, mCelek.get()); });
    NastavPrikaz(QStringLiteral("NahledTabulky6"), [this] { (void)NahledTabulky6(mKontext); });
    NastavPrikaz(QStringLiteral("NahledRekap"), [this] { (void)NahledRekap(mKontext); });
    NastavPrikaz(QStringLiteral("NahledRekVych"), [this] { (void)NahledRekVych(mKontext); });
    NastavPrikaz(QStringLiteral("NahledVychova"), [this] { (void)NahledVychova(mKontext); });
    NastavPrikaz(QStringLiteral("GenKl"), [this] { (void)NahledGenKl(mKontext); });
    NastavPrikaz(QStringLiteral("ZalDre"), [this] { (void)NahledZalDre(mKontext); });
    // One preview function serves four menu entries; the kind is copied into each command.
    for (const auto &[jmeno, druh] : {std::pair{"Zales", TDruhZalesneni::Vse}, std::pair{"ZalesHoliny", TDruhZalesneni::Holiny},
                                      std::pair{"ZalesVylepseni", TDruhZalesneni::Vylepseni},
                                      std::pair{"ZalesZTezby", TDruhZalesneni::ZTezby}})
        NastavPrikaz(QString::fromLatin1(jmeno), [this, druh] { (void)NahledZales(mKontext, druh); });
    // The flag has a different meaning in each pair: exceeded instead of not kept for the first,
    // unplaced felling included for the second.
    for (const bool dalsi : {false, true}) {
        NastavPrikaz(dalsi ? QStringLiteral("MelDrPrekrocen") : QStringLiteral("MelDrNedodrzen"),
                     [this, dalsi] { (void)NahledMelDr(mKontext, dalsi); });
        NastavPrikaz(dalsi ? QStringLiteral("DuvTONeumistena") : QStringLiteral("DuvTOUmistena"),
                     [this, dalsi] { (void)NahledDuvTO(mKontext, dalsi); });
    }
    // Each item of the two area-table submenus opens its page in the
    // submenu's measure.
    for (const bool vymery : {false, true}) {
        const QString podmenu = vymery ? QStringLiteral("PloTabVymery") : QStringLiteral("PloTabPlochy");
        // Wraps an opening function so that the measure is set in the context just before it runs.
        // Both are captured by value, as the returned command outlives this loop.
        const auto vMire = [this, vymery](auto otevri) {
            return [this, vymery, otevri] {
                mKontext.PlochovaVymery = vymery;
                (void)otevri();
            };
        };
        // For true the names become PloTabVymeryLeva, PloTabVymeryPrava and PloTabVymerySumar. The
        // left and the right page share one function and differ in its flag.
        NastavPrikaz(podmenu + QStringLiteral("Leva"), vMire([this] { return NahledPloTab(mKontext, true); }));
        NastavPrikaz(podmenu + QStringLiteral("Prava"), vMire([this] { return NahledPloTab(mKontext, false); }));
        NastavPrikaz(podmenu + QStringLiteral("Sumar"), vMire([this] { return NahledPloTabSum(mKontext); }));
        // The wide version takes the measure as an argument, so its command does not go through
        // vMire.
        NastavPrikaz(vymery ? QStringLiteral("PloTabSirkaVymery") : QStringLiteral("PloTabSirkaPlochy"),
                     [this, vymery] { (void)NahledPloTabSirka(mKontext, vymery); });
    }
    // The settings are read from the ini file at each run, so a change made between two runs takes
    // effect without a restart.
    NastavPrikaz(QStringLiteral("DokumentyWord"), [this] {
        mDokumentyWord.VytvorDokumenty(NactiNastaveniWordu(mKontext.SouborRendalIni()));
    });
    // Contains the computation alone. Closing the open views first is up to
    // VypocetProVsechnySestavy, which should be the way to reach this command.
    NastavPrikaz(QStringLiteral("Tabulka11"), [this] {
        if (!mCelek)
            return;
        TPruchodLesnimCelkem pruchod(*mCelek);
        // A failed computation ends in an error message here, so the exception does not travel on
        // into the menu handling.
        try {
            (void)mVypocet.Vypocet(pruchod);
        } catch (const std::exception &chyba) {
            platform::ui::interaction().error(platform::data::errorText(chyba));
        }
    });
}

// Fills the folders and defaults first, then opens the unit, and reads the configuration last. A
// false result means that the program has nothing to work on.
bool TRendalMn::NactiCelek(const QString &verzeSouboru)
{
    mKontext.VerzeProgramu = verzeSouboru;
    mKontext.SlozkaSpoustenych = QFileInfo(ApplicationFilePath()).absolutePath();
    mKontext.SlozkaLadeni = QDir(platform::text::Places::forApplication().workFolder()).filePath(QStringLiteral("prumzakm"));
    mKontext.Odkorneno = true;
    try {
        std::unique_ptr<TLesniCelek> celek = OtevriCelekDatovehoAdresare();
        NactiLesniCelek(mKontext, celek->LHC());
        // The unit is taken over only after NactiLesniCelek has succeeded; if that throws, mCelek
        // keeps its former value and the new unit is released.
        mCelek = std::move(celek);
    } catch (const EUkonceniAplikace &) {
        // Leaving the choice of the database arrives as this exception. Its handler stands before
        // the general one so that the user gets this text.
        platform::ui::interaction().error(QStringLiteral("Nebyla vybrána žádná databáze."));
        return false;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return false;
    }
    // No message is added here when the configuration cannot be read.
    if (!NactiKonfiguraci(mKontext))
        return false;
    mKontext.NazvyKategorii = NaplnNazvyKategorii(mKontext.NemeckePopisky);
    return true;
}

// Without a unit the flag stays as it was too, so the flag in the context and the data set by
// NastavLHO change together.
void TRendalMn::SetOsnova(bool osnova)
{
    if (osnova == mKontext.Osnova || !mCelek)
        return;
    mKontext.Osnova = osnova;
    NastavLHO(mKontext, mCelek->LHC());
}

// The dialog is passed in as a function, so this method depends on its result and not on a window.
// It edits a copy of the options, and a false result discards four of them.
void TRendalMn::VolitelnaNastaveni(const TDialogNastaveni &dialog)
{
    TVolitelnaNastaveni boxy = BoxyNastaveni();
    if (dialog(boxy)) {
        mKontext.Odkorneno = boxy.Odkorneno;
        mKontext.DoSesitu = boxy.DoSesitu;
        mKontext.DoRTF = boxy.DoRTF;
        mKontext.OddeleneSouse = boxy.OddeleneSouse;
    }
    // Stands outside the condition: this option is taken from the boxes also when the dialog
    // returned false.
    mKontext.Etat32eInduktivni = boxy.Etat32eInduktivni;
}

TVolitelnaNastaveni TRendalMn::BoxyNastaveni() const
{
    // Positional values in the same order as in TFNastVyp::Boxy; a change of the structure has to
    // be carried into both.
    return {mKontext.Odkorneno, mKontext.DoSesitu, mKontext.DoRTF, mKontext.OddeleneSouse,
            mKontext.Etat32eInduktivni};
}

// The order matters: the views are closed before the tables under them are rewritten.
void TRendalMn::VypocetProVsechnySestavy()
{
    // No view may keep a work table that the computation replaces.
    for (QObject *okno : mKontext.OtevrenaOkna())
        if (auto *widget = qobject_cast<QWidget *>(okno))
            widget->close();
    // For a name without a command value() gives an empty function, which the condition skips.
    if (const TPrikaz vypocet = mPrikazy.value(QStringLiteral("Tabulka11")))
        vypocet();
}

// Attaching a second command under a name replaces the first one.
void TRendalMn::NastavPrikaz(const QString &jmeno, TPrikaz prikaz)
{
    mPrikazy.insert(jmeno, std::move(prikaz));
}

// A command entry is enabled if it has a command attached and neither the computation nor the Word
// run is in progress, so the two cannot be started over each other from the menu.
bool TRendalMn::JePovolena(const TPolozkaMenu &polozka) const
{
    switch (polozka.Druh) {
    case TDruhPolozky::Prikaz:
        return !mVypocet.Probiha() && !mDokumentyWord.Probiha() && mPrikazy.contains(QString::fromLatin1(polozka.Jmeno));
    case TDruhPolozky::Zaskrtavaci:
    case TDruhPolozky::Prazdna:
        return true;
    // A submenu has nothing to run, so the answer is false and Spust ignores it.
    case TDruhPolozky::Podmenu:
        break;
    }
    return false;
}

void TRendalMn::Spust(const TPolozkaMenu &polozka)
{
    // Checked again here, so a request that comes while a run is in progress has no effect even if
    // the menu still shows the entry as enabled.
    if (!JePovolena(polozka))
        return;
    const QString jmeno = QString::fromLatin1(polozka.Jmeno);
    if (polozka.Druh == TDruhPolozky::Zaskrtavaci)
        mKontext.ZrusitPracovniSoubory = !mKontext.ZrusitPracovniSoubory;
    else if (jmeno == QLatin1String("Tabulka11"))
        VypocetProVsechnySestavy();
    else if (const TPrikaz prikaz = mPrikazy.value(jmeno))
        prikaz();
}

// May be called repeatedly, for example at the close of the window and again from the destructor.
void TRendalMn::Ukonci()
{
    if (mUkonceno)
        return;
    // Set before the deletion, so a further call returns at once even if it comes while the files
    // are being removed.
    mUkonceno = true;
    SmazPracovniSoubory(mKontext);
}
