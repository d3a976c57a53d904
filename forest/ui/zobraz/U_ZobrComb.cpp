#include "forest/ui/zobraz/U_ZobrComb.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddBarvyZadani.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"
#include "platform/ui/qt/EventThrottle.h"

#include <QPointer>
#include <QSet>

#include <utility>

namespace {

/// The units whose compartment is being switched: a second switch of one
/// of them is refused until the first ends. Kept in the session state.
struct TBeziciZmeny
{
    QSet<const TLesniCelek *> Celky;
};

/// Marks a switch of the unit as running for its lifetime.
class TZmenaBezi
{
public:
    explicit TZmenaBezi(const TLesniCelek &Celek)
        : mCelky(platform::ui::SessionState::instance().slot<TBeziciZmeny>().Celky), mCelek(&Celek)
    {
        mPrijata = !mCelky.contains(mCelek);
        if (mPrijata)
            mCelky.insert(mCelek);
    }
    ~TZmenaBezi()
    {
        if (mPrijata)
            mCelky.remove(mCelek);
    }
    TZmenaBezi(const TZmenaBezi &) = delete;
    TZmenaBezi &operator=(const TZmenaBezi &) = delete;
    [[nodiscard]] bool Prijata() const { return mPrijata; }

private:
    QSet<const TLesniCelek *> &mCelky;
    const TLesniCelek *mCelek;
    bool mPrijata;
};

/// Disables the window for its lifetime, then gives it back its former
/// state and refreshes it; nothing for no window or one closed meanwhile.
class TZakazaneOkno
{
public:
    explicit TZakazaneOkno(QWidget *Okno) : mOkno(Okno), mBylPovolen(Okno && Okno->isEnabled())
    {
        if (mOkno)
            mOkno->setEnabled(false);
    }
    ~TZakazaneOkno()
    {
        if (!mOkno)
            return;
        mOkno->setEnabled(mBylPovolen);
        ObnovFormular(mOkno);
    }
    TZakazaneOkno(const TZakazaneOkno &) = delete;
    TZakazaneOkno &operator=(const TZakazaneOkno &) = delete;

private:
    QPointer<QWidget> mOkno;
    bool mBylPovolen;
};

/// Switches the keep-only-one setting of the compartment set off for its
/// lifetime, so that a loaded compartment joins the held one.
class TDvaOddeleni
{
public:
    explicit TDvaOddeleni(TOddeleniMN &Mnozina) : mMnozina(Mnozina), mPuvodni(Mnozina.NechavatJenJedenPrvek())
    {
        mMnozina.SetNechavatJenJedenPrvek(false);
    }
    ~TDvaOddeleni() { mMnozina.SetNechavatJenJedenPrvek(mPuvodni); }
    TDvaOddeleni(const TDvaOddeleni &) = delete;
    TDvaOddeleni &operator=(const TDvaOddeleni &) = delete;

private:
    TOddeleniMN &mMnozina;
    bool mPuvodni;
};

/// A compartment loaded beside the held one, which stays current: freed
/// again unless it is taken as the current one, so that no failure leaves
/// two compartments held.
class TNacteneOddeleni
{
public:
    explicit TNacteneOddeleni(TLesniCelek &Celek) : mCelek(Celek) {}
    ~TNacteneOddeleni() { Uvolni(); }
    TNacteneOddeleni(const TNacteneOddeleni &) = delete;
    TNacteneOddeleni &operator=(const TNacteneOddeleni &) = delete;

    /// Loads the compartment (instead of one loaded before) and gives it
    /// its entry colours; false when the source lacks it.
    bool Nacti(qint32 Cislo)
    {
        Uvolni();
        TOddeleniMN &mnozina = *mCelek.LHC().OddeleniMN();
        TElement *stare = mnozina.AktualniPrvek();
        mOddeleni = mCelek.NactiAPridejOddeleni(Cislo);
        mnozina.SetAktualniPrvek(stare);
        if (mOddeleni && NastavBarvyZadani(*mOddeleni))
            platform::ui::interaction().message(QStringLiteral("Konflikt v barvách"));
        return mOddeleni != nullptr;
    }
    /// The loaded compartment becomes the current one and stays.
    void Prevezmi()
    {
        mCelek.LHC().OddeleniMN()->SetAktualniPrvek(mOddeleni);
        mOddeleni = nullptr;
    }

private:
    void Uvolni()
    {
        if (mOddeleni)
            mCelek.LHC().OddeleniMN()->FreeElement(std::exchange(mOddeleni, nullptr));
    }

    TLesniCelek &mCelek;
    TOddeleni *mOddeleni = nullptr;
};

} // namespace

// ---------------------------------------------------------------------------
// The picker

TComboBoxMujOdd::TComboBoxMujOdd(QWidget *owner) : QComboBox(owner)
{
    setEditable(false);
    // A choice of the user, never a selection made by the program.
    connect(this, &QComboBox::activated, this, [this] { ZachytChybu([this] { Zmena(); }); });
}

TLesniCelek *TComboBoxMujOdd::LesniCelek() const
{
    return static_cast<TLesniCelek *>(mCelek.Get());
}

void TComboBoxMujOdd::NastavLesniCelek(TLesniCelek *Celek)
{
    mCelek = Celek;
    NaplnOddeleni();
}

void TComboBoxMujOdd::NaplnOddeleni()
{
    clear();
    TLesniCelek *celek = LesniCelek();
    if (!celek)
        return;
    addItems(celek->SeznamOddeleni().Polozky());
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void TComboBoxMujOdd::Repaint()
{
    if (!LesniCelek())
        repaint();
}

void TComboBoxMujOdd::Zmena()
{
    TLesniCelek *celek = LesniCelek();
    if (!celek)
        return;
    const QString cislo = currentText();
    {
        const TZakazaneOkno zakazane(window());
        if (OnChange)
            OnChange();
        ZmenOddeleni(window(), *celek, cislo, mUlozitNejdrive);
    }
    // The list shows the compartment the window shows, also when the switch
    // did not happen.
    if (TOddeleni *aktualni = celek->LHC().AktualniOddeleni()) {
        const int index = findText(KlicOddeleni(aktualni->ODD()));
        if (index >= 0)
            setCurrentIndex(index);
    }
}

// ---------------------------------------------------------------------------
// Switching

bool ZmenOddeleni(QWidget *Vlastnik, TLesniCelek &Celek, const QString &Cislo, bool UlozitNejdrive)
{
    const TZmenaBezi zmena(Celek);
    if (!zmena.Prijata())
        return false;
    const TZakazaneOkno zakazane(Vlastnik);
    platform::ui::EventThrottle udalosti;
    udalosti.processEvents();

    TOddeleniMN &mnozina = *Celek.LHC().OddeleniMN();
    TOddeleni *stare = Celek.LHC().AktualniOddeleni();
    bool jeCislo = false;
    const qint32 cislo = Cislo.trimmed().toInt(&jeCislo);
    {
        const TDvaOddeleni dve(mnozina);
        TNacteneOddeleni nove(Celek);
        const bool nacteno = jeCislo && nove.Nacti(cislo);
        udalosti.processEvents();
        if (!nacteno) {
            platform::ui::interaction().message(QStringLiteral("Vybrané oddělení neexistuje."));
            return true;
        }
        if (UlozitNejdrive) {
            const TVysledekUlozeni ulozeni = UlozOddeleniSDotazemVysledek(Celek);
            udalosti.processEvents();
            // A failed save of the stand database keeps the changes in the
            // old compartment, for the user to save again or drop; other
            // sources cannot save here at all, so their changes go.
            if (ulozeni == TVysledekUlozeni::Selhalo && Celek.DruhZdroje() == DruhZdrojeZorvan98)
                return true;
            // The same compartment, loaded before its save: loaded again, so
            // that it shows what was just saved.
            if (ulozeni == TVysledekUlozeni::Ulozeno && stare && stare->ODD() == cislo && !nove.Nacti(cislo)) {
                platform::ui::interaction().message(QStringLiteral("Vybrané oddělení neexistuje."));
                return true;
            }
        }
        nove.Prevezmi();
    }
    if (stare)
        mnozina.FreeElement(stare);
    udalosti.processEvents();
    return true;
}

TVysledekUlozeni UlozOddeleniSDotazemVysledek(TLesniCelek &Celek)
{
    TOddeleni *oddeleni = Celek.LHC().AktualniOddeleni();
    if (!oddeleni || (!oddeleni->BylEditovanNeboNoveVytvorenRekurz() && !oddeleni->GetMaSmazanyRekurz()))
        return TVysledekUlozeni::NicKUlozeni;
    const TNastaveniUkladani &nastaveni = NastaveniUkladani();
    if (nastaveni.PtatSeNaUkladani || nastaveni.JenTlacit()) {
        const platform::ui::Answer odpoved =
            TdotazF1(QStringLiteral("Dotaz na uložení."),
                     {QStringLiteral("V oddělení ") + QString::number(oddeleni->ODD())
                          + QStringLiteral(" byly provedeny změny ."),
                      QStringLiteral("Mají se změny uložit ?"), QString()},
                     false, true);
        if (!platform::ui::isYes(odpoved))
            return TVysledekUlozeni::Odmitnuto;
    }
    NastavZpusobyZadaniZBarev(*oddeleni);
    if (Celek.UlozOddeleni(*oddeleni))
        return TVysledekUlozeni::Ulozeno;
    platform::ui::interaction().message(QStringLiteral("Nepodařilo se uložit stávající oddělení."));
    return TVysledekUlozeni::Selhalo;
}

bool UlozOddeleniSDotazem(TLesniCelek &Celek)
{
    const TVysledekUlozeni vysledek = UlozOddeleniSDotazemVysledek(Celek);
    return vysledek == TVysledekUlozeni::NicKUlozeni || vysledek == TVysledekUlozeni::Ulozeno;
}
