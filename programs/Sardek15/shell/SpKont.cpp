/*
 * Holds the state of the checks window and carries out its commands without knowing the widgets.
 * Each command changes the members and then calls Obnov, through which the window reads them
 * again. The constructor settles the rule-set file and the ticks, NactiCelek must then succeed
 * before Kontroluj accepts a run, and the run reads ticks and interrupt through callbacks. The
 * changed flag decides whether closing or starting a run first asks to save.
 */
#include "programs/Sardek15/shell/SpKont.h"

#include "programs/Sardek15/checks/BehKontrol.h"
#include "programs/Sardek15/checks/TabulkaChyb.h"
#include "programs/Sardek15/shell/PolickaKontrol.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/ErrorText.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

QString SouborVqv()
{
    return SouborNastaveni(QStringLiteral("vqv.ini"));
}

QString PosledniSouborKontrol()
{
    // The default is a full path in the settings folder; a name found in vqv.ini goes through
    // CestaVyhledavani instead. A missing key and an empty value both give the default.
    const QString vychozi = QDir(MistaVyhledavani().SlozkaNastaveni).filePath(VychoziSouborKontrol);
    try {
        const QString soubor = platform::text::IniFile(SouborVqv())
                                   .readString(SekceNastaveniKontrol, KlicNastaveniKontrol, QString());
        return soubor.isEmpty() ? vychozi : CestaVyhledavani(soubor);
    } catch (const std::exception &) {
        // An unreadable vqv.ini gives the default.
        return vychozi;
    }
}

void ZapisPosledniSoubor(const QString &soubor)
{
    // Errors are left to the callers, which both catch and show them.
    platform::text::IniFile(SouborVqv()).writeString(SekceNastaveniKontrol, KlicNastaveniKontrol, soubor);
}

} // namespace

/// The unit's progress texts on the status line.
class TSpKont::TPrubehStavu final : public platform::ui::Progress
{
public:
    explicit TPrubehStavu(TSpKont &okno) : mOkno(okno) {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    void setText(const QString &text) override { mOkno.NastavStav(text); }
    // The unit cannot be cancelled through this object; the interrupt reaches the run through
    // mPreruseni.
    [[nodiscard]] bool cancelRequested() const override { return false; }

private:
    TSpKont &mOkno;
};

TSpKont::TSpKont() : mPrubeh(std::make_unique<TPrubehStavu>(*this))
{
    // No callback is set yet, so the refreshes made from here do nothing and the window must do
    // its own first one.
    mSouborKontrol = PosledniSouborKontrol();
    NastavZobrazenySoubor(mSouborKontrol);
    RozmistiKontroly(mSouborKontrol);
}

// Defined here because the header only declares the classes held by unique_ptr, and deleting them
// needs their full types.
TSpKont::~TSpKont() = default;

void TSpKont::Obnov() const
{
    if (mObnov)
        mObnov();
}

void TSpKont::NastavStav(const QString &text)
{
    mStav = text;
    Obnov();
}

void TSpKont::NastavZobrazenySoubor(const QString &soubor)
{
    mZobrazenySoubor = soubor;
    Obnov();
}

void TSpKont::NactiCelek(const QString &verzeSouboru)
{
    PromenneSp_ovr98().NabidnoutNovyAdresar = false;
    // Module and unit are built in locals and stored only at the end, so an exception leaves
    // mCelek as it was. The unit takes over the module by release(), but only borrows mPrubeh,
    // which is declared before mCelek and so outlives it.
    auto modul = std::make_unique<TOvr98>();
    auto celek = std::make_unique<TLesniCelek>();
    celek->SetEditPrubehu(mPrubeh.get());
    celek->NastavOvr98(modul.release());
    celek->PripojZdroj98();
    celek->NastavDruhZdroje(DruhZdrojeZorvan98);
    // Major version 15 gives "Sardek 2015", then a blank and the source's name.
    mTitulek = QStringLiteral("Sardek 20") + HlavniCisloVerze(verzeSouboru) + u' ' + celek->ZdrojNazev();
    mCelek = std::move(celek);
    Obnov();
}

QString TSpKont::SlozkaDat() const
{
    return mCelek ? mCelek->DejOvr98().AdresarDat() : QString();
}

void TSpKont::NastavVse(bool zaskrtnuto)
{
    for (const TPolickoKontroly &policko : PolickaKontrol())
        mZaskrtnute.Nastav(policko.Cislo, zaskrtnuto);
    // One refresh after the loop, not one for each box.
    Obnov();
}

void TSpKont::OdpojVse()
{
    NastavVse(false);
}

void TSpKont::PripojVse()
{
    NastavVse(true);
}

TMnozinaKontrol TSpKont::SestavMnozinuKontrol() const
{
    // Built from the table of boxes, so the result holds only numbers that have a box.
    TMnozinaKontrol mnozina;
    for (const TPolickoKontroly &policko : PolickaKontrol())
        mnozina.Nastav(policko.Cislo, mZaskrtnute.Obsahuje(policko.Cislo));
    return mnozina;
}

void TSpKont::RozmistiKontroly(const QString &soubor)
{
    const TMnozinaKontrol mnozina = NactiMnozinuKontrol(TMnozinaKontrol::Plna(), soubor);
    mZaskrtnute = TMnozinaKontrol();
    // OmezCisloKontroly changes the number only for the lookup; the tick is stored under the box's
    // own number.
    for (const TPolickoKontroly &policko : PolickaKontrol())
        mZaskrtnute.Nastav(policko.Cislo, mnozina.Obsahuje(OmezCisloKontroly(policko.Cislo)));
    Obnov();
}

bool TSpKont::UlozNastaveniKontrol(const QString &soubor)
{
    try {
        // The set is written first, so vqv.ini is not pointed at a file whose writing failed. If
        // either write fails, the changed flag and the shown name stay as they were.
        UlozMnozinuKontrol(SestavMnozinuKontrol(), soubor);
        ZapisPosledniSoubor(soubor);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return false;
    }
    mZmenaNastaveni = false;
    NastavZobrazenySoubor(soubor);
    platform::ui::interaction().message(QStringLiteral("Uloženo do souboru \"") + soubor + u'"');
    return true;
}

bool TSpKont::NabidniUlozeni()
{
    // True means the caller may go on, and that includes the answer "no". The flag then stays set,
    // so the question comes again next time.
    if (!mZmenaNastaveni
        || !platform::ui::interaction().askYesNo(QStringLiteral("Bylo měněno nastavení kontrol.\nMám jej uložit?")))
        return true;
    return UlozNastaveniKontrol(mSouborKontrol);
}

void TSpKont::UlozNastaveniVyberem()
{
    const QString vybrano =
        VyhledejSoubor(mSouborKontrol, QStringLiteral("Adresář a soubor kam chceš uložit nastavení kontrol"),
                       QStringLiteral("*.VBK"), 0);
    if (vybrano.isEmpty() || vybrano == NicSeNevybralo)
        return;
    const QString soubor = SouborMnozinyZVyberu(vybrano);
    // The current file changes only after a successful save, so a failed one leaves later saves
    // going to the old file.
    if (UlozNastaveniKontrol(soubor))
        mSouborKontrol = soubor;
}

void TSpKont::NactiNastaveniVyberem()
{
    const QString soubor = VyhledejSoubor(
        mSouborKontrol, QStringLiteral("Adresář a soubor ze kterého chceš načítat nastavení kontrol"),
        QStringLiteral("*.VBK"), 0);
    if (soubor.isEmpty() || soubor == NicSeNevybralo)
        return;
    // Tested before any member changes, since RozmistiKontroly would take a missing file as the
    // full set and tick every box.
    if (!QFileInfo(soubor).isFile()) {
        platform::ui::interaction().message(QStringLiteral("Soubor \"") + soubor + QStringLiteral("\" neexistuje."));
        return;
    }
    mSouborKontrol = soubor;
    NastavZobrazenySoubor(soubor);
    RozmistiKontroly(soubor);
    mZmenaNastaveni = true;
    // Failing to note the name in vqv.ini is only shown; the loaded set stays in force.
    try {
        ZapisPosledniSoubor(soubor);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    Obnov();
}

bool TSpKont::MuzeZavrit()
{
    // The run is tested first, so no question appears while one goes on.
    return !mBezi && NabidniUlozeni();
}

bool TSpKont::Kontroluj()
{
    // Also refused while no unit is loaded, because the run takes its module from the old unit.
    if (mBezi || !mCelek) {
        platform::ui::interaction().beep();
        return false;
    }
    mBezi = true;
    // Runs on every way out, including the early return and an exception, so the window's buttons
    // cannot stay disabled.
    const auto konec = qScopeGuard([this] {
        mBezi = false;
        mPreruseni = false;
        Obnov();
    });
    // An interrupt asked for while nothing ran is no reason to stop this run.
    mPreruseni = false;
    // A new unit over the same module: the module outlives the old unit.
    std::unique_ptr<TOvr98> modul = mCelek->OdevzdejOvr98();
    mCelek = std::make_unique<TLesniCelek>();
    // The new unit knows nothing of the old one's progress object, so it is connected again.
    mCelek->SetEditPrubehu(mPrubeh.get());
    mCelek->NastavOvr98(modul.release());
    NastavStav(QStringLiteral("připravuji kontroly"));
    // A failed save stops here, before the first check. The result is still true: it tells that
    // the start was accepted, not that the checks were completed.
    if (!NabidniUlozeni())
        return true;
    // Functions instead of values, so ticks changed and an interrupt requested during the run are
    // seen the next time it asks.
    const TOknoBehu okno{[this] { return SestavMnozinuKontrol(); }, [this](const QString &text) { NastavStav(text); },
                         [this] { return mPreruseni; }};
    try {
        KontrolujCelek(*mCelek, mTabulka, okno);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    return true;
}

void TSpKont::Prerus()
{
    if (!mBezi)
        return;
    // Only raises the flag, which the run reads through its callback; the refresh turns the
    // button's caption to "Čekejte.".
    mPreruseni = true;
    Obnov();
}
