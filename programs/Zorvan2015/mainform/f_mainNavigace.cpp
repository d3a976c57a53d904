#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddBarvyZadani.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/ui/Interaction.h"

#include <QApplication>
#include <QKeyEvent>

#include <array>
#include <type_traits>
#include <utility>

namespace {

/// The levels with a picker.
enum class TUrovenVyberu { Dilec, Porost, Skupina };

/// How a picker change came out.
enum class TVysledekZmeny {
    Pokracuj,     ///< the choice may be made current
    Zustan,       ///< the save failed: the current element stays, edits kept
    Znovunacteno, ///< declined: the compartment was reloaded and the choice made current
};

const char *JmenoVybirace(TUrovenVyberu uroven)
{
    switch (uroven) {
    case TUrovenVyberu::Dilec: return "CobMunDIL";
    case TUrovenVyberu::Porost: return "CobMunPOR";
    case TUrovenVyberu::Skupina: return "CobMunPSK";
    }
    return "";
}

/// A picker change saves when the save level is at least as fine as the
/// picker's level.
bool JeMistoUlozeni(TUrovenVyberu uroven)
{
    const QString &po = NastaveniUkladani().UkladatNaDiskPo;
    const bool skupiny = po == u"PorSkupine";
    const bool porosty = skupiny || po == u"Porostu";
    switch (uroven) {
    case TUrovenVyberu::Dilec: return porosty || po == u"Dilci";
    case TUrovenVyberu::Porost: return porosty;
    case TUrovenVyberu::Skupina: return skupiny;
    }
    return false;
}

/// The name a picker shows: the element's without the set's prefix.
QString KratkeJmeno(TLesniMnozina &mnozina, const TElement *prvek)
{
    const QString predpona = mnozina.PredponaName() + u' ';
    const QString jmeno = prvek->GetName();
    return jmeno.startsWith(predpona) ? jmeno.mid(predpona.size()) : jmeno;
}

template <class E> E *PodleJmena(TLesniMnozina *mnozina, const QString &jmeno)
{
    if (!mnozina)
        return nullptr;
    for (E *prvek : PrvkyMnoziny<E>(mnozina))
        if (KratkeJmeno(*mnozina, prvek).compare(jmeno, Qt::CaseInsensitive) == 0)
            return prvek;
    return nullptr;
}

/// The walks of the pickers and page keys over the unit the window shows.
class TNavigace
{
public:
    TNavigace(TMainForm &okno, TLesniCelek &celek) : mOkno(okno), mCelek(celek), mLhc(celek.LHC()) {}

    /// The steps of a picker change (the element current before still current).
    TVysledekZmeny ZmenaVyberu(TUrovenVyberu uroven, const QString &jmeno)
    {
        TOddeleni *oddeleni = mLhc.AktualniOddeleniKdyzJe();
        if (!oddeleni)
            return TVysledekZmeny::Pokracuj;
        if (uroven == TUrovenVyberu::Skupina) {
            TPorost *porost = mLhc.AktualniPorostKdyzJe();
            if (!porost || porost->PorostniSkupinaMN()->PocetPrvku() == 0)
                return TVysledekZmeny::Pokracuj;
        }
        NactiCele(PodleJmena<TLesniPrvek>(Mnozina(uroven), jmeno));
        if (!JeMistoUlozeni(uroven))
            return TVysledekZmeny::Pokracuj;
        switch (UlozOddeleniSDotazemVysledek(mCelek)) {
        case TVysledekUlozeni::NicKUlozeni:
        case TVysledekUlozeni::Ulozeno:
            oddeleni->ZrusEditaciRekurz();
            return TVysledekZmeny::Pokracuj;
        case TVysledekUlozeni::Selhalo:
            // The save said why; the edits stay in memory to be saved again.
            return TVysledekZmeny::Zustan;
        case TVysledekUlozeni::Odmitnuto:
            break;
        }
        Znovunacti(uroven, jmeno);
        return TVysledekZmeny::Znovunacteno;
    }

    /// PgDn, PgUp: the next or previous storey, through stand groups and
    /// stands.
    void SousedniEtaz(bool dalsi)
    {
        TPorost *porost = mLhc.AktualniPorostKdyzJe();
        if (!porost)
            return;
        const QList<TPorostniSkupina *> skupiny = PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN());
        if (!skupiny.isEmpty()) {
            TPorostniSkupina *skupina = mLhc.AktualniPorostniSkupinaKdyzJe();
            if (skupina) {
                const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina->EtazMN());
                const qsizetype j = etaze.indexOf(mLhc.AktualniEtazKdyzJe());
                const qsizetype k = dalsi ? j + 1 : j - 1;
                if (j >= 0 && k >= 0 && k < etaze.size()) {
                    skupina->EtazMN()->SetAktualniPrvek(etaze[k]);
                    return;
                }
            }
            // Without a current group PgDn starts at the first one.
            const qsizetype i = skupiny.indexOf(skupina);
            const qsizetype k = dalsi ? i + 1 : i - 1;
            if ((dalsi || i > 0) && k < skupiny.size()) {
                if (Vyber(TUrovenVyberu::Skupina, Jmeno(porost->PorostniSkupinaMN(), skupiny[k])))
                    NaKrajniEtaz(dalsi);
                return;
            }
        }
        if (!Sousedni<TPorost>(TUrovenVyberu::Porost, dalsi))
            return;
        if (dalsi)
            NaPrvniSkupinu();
        else
            NaPosledniSkupinu();
    }

    /// Shift+PgDn, Shift+PgUp; false when the walk did not move.
    bool DalsiPorost() { return Sousedni<TPorost>(TUrovenVyberu::Porost, true); }
    bool PredchoziPorost() { return Sousedni<TPorost>(TUrovenVyberu::Porost, false); }
    /// Ctrl+PgDn, Ctrl+PgUp.
    bool DalsiDilec() { return Sousedni<TDilec>(TUrovenVyberu::Dilec, true); }
    bool PredchoziDilec() { return Sousedni<TDilec>(TUrovenVyberu::Dilec, false); }

    /// Alt+PgDn, Alt+PgUp: the neighbouring compartment of the unit's list,
    /// after the save question, which comes whatever PtatSeNaUkladani says.
    /// A failed save stays on the compartment with its edits.
    bool DalsiOddeleni(bool dalsi)
    {
        TOddeleni *oddeleni = mLhc.AktualniOddeleniKdyzJe();
        if (!oddeleni)
            return false;
        const qint32 cislo = oddeleni->ODD();
        if (oddeleni->BylEditovanNeboNoveVytvorenRekurz() || oddeleni->GetMaSmazanyRekurz()) {
            const platform::ui::Answer odpoved =
                TdotazF1(QStringLiteral("Dotaz na uložení."),
                         {QStringLiteral("V oddělení ") + QString::number(cislo) + QStringLiteral(" byly provedeny změny ."),
                          QStringLiteral("Mají se změny uložit ?"), QString()},
                         false, true);
            if (platform::ui::isYes(odpoved)) {
                NastavZpusobyZadaniZBarev(*oddeleni);
                if (!mCelek.UlozOddeleni(*oddeleni)) {
                    platform::ui::interaction().message(QStringLiteral("Nepodařilo se uložit stávající oddělení."));
                    return false;
                }
            }
        }
        // The list is sorted by its keys, so a compartment missing from it
        // (new, not yet saved) still has its neighbours.
        const TSeznamOddeleni &seznam = mCelek.SeznamOddeleni();
        int cil = -1;
        for (int i = 0; i < seznam.Pocet(); ++i) {
            const qint32 c = seznam.Cislo(i);
            if (dalsi && c > cislo) {
                cil = i;
                break;
            }
            if (!dalsi && c < cislo)
                cil = i;
        }
        if (cil < 0) {
            Varovani(dalsi ? QStringLiteral(" Konec seznamu oddělení.") : QStringLiteral(" Zacatek seznamu oddělení."));
            return false;
        }
        ZmenOddeleni(&mOkno, mCelek, seznam.Polozka(cil), false);
        const TOddeleni *nove = mLhc.AktualniOddeleniKdyzJe();
        return nove && nove->ODD() != cislo;
    }

private:
    /// The next or previous element of a picker's level through its picker;
    /// past the first or last one, the neighbouring element of the level
    /// above and there the first or last one of the level.
    template <class E> bool Sousedni(TUrovenVyberu uroven, bool dalsi)
    {
        TLesniMnozina *mnozina = Mnozina(uroven);
        if (!mnozina)
            return false;
        const QList<E *> prvky = PrvkyMnoziny<E>(mnozina);
        const qsizetype i = prvky.indexOf(dynamic_cast<E *>(mnozina->AktualniPrvekKdyzJe()));
        const qsizetype j = dalsi ? i + 1 : i - 1;
        if (i >= 0 && j >= 0 && j < prvky.size())
            return Vyber(uroven, Jmeno(mnozina, prvky[j]));
        const bool presun = uroven == TUrovenVyberu::Porost ? Sousedni<TDilec>(TUrovenVyberu::Dilec, dalsi)
                                                           : DalsiOddeleni(dalsi);
        if (!presun)
            return false;
        if (dalsi) {
            if (TLesniMnozina *nova = Mnozina(uroven))
                NaKrajni<E>(nova, true);
            return true;
        }
        mOkno.update();
        return VyberKrajni<E>(uroven, false);
    }

    static void Varovani(const QString &text)
    {
        for (int i = 0; i < 32; ++i)
            PipniVarovne();
        platform::ui::interaction().message(text);
    }

    /// The set the level's picker lists, under the current elements.
    TLesniMnozina *Mnozina(TUrovenVyberu uroven)
    {
        switch (uroven) {
        case TUrovenVyberu::Dilec: {
            TOddeleni *oddeleni = mLhc.AktualniOddeleniKdyzJe();
            return oddeleni ? oddeleni->DilecMN() : nullptr;
        }
        case TUrovenVyberu::Porost: {
            TDilec *dilec = mLhc.AktualniDilecKdyzJe();
            return dilec ? dilec->PorostMN() : nullptr;
        }
        case TUrovenVyberu::Skupina: {
            TPorost *porost = mLhc.AktualniPorostKdyzJe();
            return porost ? porost->PorostniSkupinaMN() : nullptr;
        }
        }
        return nullptr;
    }

    static QString Jmeno(TLesniMnozina *mnozina, const TElement *prvek) { return KratkeJmeno(*mnozina, prvek); }

    /// Reads an element that was read as its header row only.
    void NactiCele(TLesniPrvek *prvek)
    {
        if (!prvek || prvek->GetPropertyAsBoolean(QStringLiteral("JeNactenCely"))
            || mCelek.DruhZdroje() != DruhZdrojeZorvan98)
            return;
        TOvr98 &ovr = mCelek.DejOvr98();
        if (auto *dilec = dynamic_cast<TDilec *>(prvek))
            NactiDilec98(*dilec, ovr, false);
        else if (auto *porost = dynamic_cast<TPorost *>(prvek))
            NactiPorost98(*porost, ovr, false);
        else if (auto *skupina = dynamic_cast<TPorostniSkupina *>(prvek))
            NactiPorostniSkupinu98(*skupina, ovr, false);
    }

    /// Makes the named element of the level current, loaded whole, and
    /// selects it in the set (looked up again: a reload replaces the sets).
    void VyberVMnozine(TUrovenVyberu uroven, const QString &jmeno)
    {
        TLesniMnozina *mnozina = Mnozina(uroven);
        auto *prvek = PodleJmena<TLesniPrvek>(mnozina, jmeno);
        if (!prvek)
            return;
        NactiCele(prvek);
        mnozina->SetAktualniPrvek(prvek);
    }

    /// Sets the level's picker to the name, runs its change and makes the
    /// element current; false when the change kept the current element.
    bool Vyber(TUrovenVyberu uroven, const QString &jmeno)
    {
        if (auto *vybirac = mOkno.Ovladac<TComboBoxMujName>(QString::fromLatin1(JmenoVybirace(uroven))))
            if (const int index = vybirac->findText(jmeno); index >= 0)
                vybirac->setCurrentIndex(index);
        if (ZmenaVyberu(uroven, jmeno) == TVysledekZmeny::Zustan)
            return false;
        VyberVMnozine(uroven, jmeno);
        return true;
    }

    /// The first or last element of the level through its picker.
    template <class E> bool VyberKrajni(TUrovenVyberu uroven, bool prvni)
    {
        TLesniMnozina *mnozina = Mnozina(uroven);
        const QList<E *> prvky = mnozina ? PrvkyMnoziny<E>(mnozina) : QList<E *>();
        if (prvky.isEmpty())
            return true;
        return Vyber(uroven, Jmeno(mnozina, prvni ? prvky.first() : prvky.last()));
    }

    /// The first or last element of the set becomes current, loaded whole.
    template <class E> void NaKrajni(TLesniMnozina *mnozina, bool prvni)
    {
        const QList<E *> prvky = PrvkyMnoziny<E>(mnozina);
        if (prvky.isEmpty())
            return;
        E *prvek = prvni ? prvky.first() : prvky.last();
        if constexpr (std::is_base_of_v<TLesniPrvek, E>)
            NactiCele(prvek);
        mnozina->SetAktualniPrvek(prvek);
    }

    void NaKrajniEtaz(bool prvni)
    {
        if (TPorostniSkupina *skupina = mLhc.AktualniPorostniSkupinaKdyzJe())
            NaKrajni<TEtaz>(skupina->EtazMN(), prvni);
    }

    void NaPrvniSkupinu()
    {
        TPorost *porost = mLhc.AktualniPorostKdyzJe();
        if (!porost || porost->PorostniSkupinaMN()->PocetPrvku() == 0)
            return;
        NaKrajni<TPorostniSkupina>(porost->PorostniSkupinaMN(), true);
        NaKrajniEtaz(true);
    }

    void NaPosledniSkupinu()
    {
        TPorost *porost = mLhc.AktualniPorostKdyzJe();
        if (!porost || porost->PorostniSkupinaMN()->PocetPrvku() == 0)
            return;
        mOkno.update();
        if (VyberKrajni<TPorostniSkupina>(TUrovenVyberu::Skupina, false))
            NaKrajniEtaz(false);
    }

    /// Declined at a save point: the compartment as the database holds it,
    /// the cursor on the same names and then on the chosen element.
    void Znovunacti(TUrovenVyberu uroven, const QString &jmeno)
    {
        mOkno.setEnabled(false);
        TLesniMnozina *dilce = Mnozina(TUrovenVyberu::Dilec);
        TLesniMnozina *porosty = Mnozina(TUrovenVyberu::Porost);
        const TDilec *dilec = mLhc.AktualniDilecKdyzJe();
        const TPorost *porost = mLhc.AktualniPorostKdyzJe();
        const QString jmenoDilce = dilec ? KratkeJmeno(*dilce, dilec) : QString();
        const QString jmenoPorostu = porost ? KratkeJmeno(*porosty, porost) : QString();
        const qint32 cislo = mLhc.AktualniOddeleniKdyzJe()->ODD();
        ZmenOddeleni(&mOkno, mCelek, QString::number(cislo), false);
        VyberVMnozine(TUrovenVyberu::Dilec, uroven == TUrovenVyberu::Dilec ? jmeno : jmenoDilce);
        if (uroven != TUrovenVyberu::Dilec)
            VyberVMnozine(TUrovenVyberu::Porost, uroven == TUrovenVyberu::Porost ? jmeno : jmenoPorostu);
        if (uroven == TUrovenVyberu::Skupina)
            VyberVMnozine(TUrovenVyberu::Skupina, jmeno);
        mOkno.setEnabled(true);
        mOkno.ZobrazAktualniPrvky();
        mOkno.update();
    }

    TMainForm &mOkno;
    TLesniCelek &mCelek;
    TLHC &mLhc;
};

/// The page keys reach the window before the focused control (key preview).
class TNahledKlaves : public QObject
{
public:
    explicit TNahledKlaves(TMainForm &okno) : QObject(&okno), mOkno(okno) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
            || static_cast<QWidget *>(watched)->window() != &mOkno)
            return false;
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        bool pouzito = false;
        ZachytChybu([&] { pouzito = mOkno.FormKeyDown(klavesa->key(), klavesa->modifiers()); });
        return pouzito;
    }

private:
    TMainForm &mOkno;
};

/// The window takes no input during a move, however the move ends. Input
/// is swallowed rather than the window disabled: disabling and enabling
/// every control of the window would take longer than the move itself.
class TBlokovanyVstup : public QObject
{
public:
    explicit TBlokovanyVstup(QWidget &okno) : mOkno(okno) { qApp->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &mOkno;
        default:
            return false;
        }
    }

private:
    QWidget &mOkno;
};

bool ZmenaVyberu(TMainForm &okno, TUrovenVyberu uroven)
{
    TLesniCelek *celek = okno.LesniCelek();
    auto *vybirac = okno.Ovladac<TComboBoxMujName>(QString::fromLatin1(JmenoVybirace(uroven)));
    if (!celek || !vybirac)
        return true;
    const TVysledekZmeny vysledek = TNavigace(okno, *celek).ZmenaVyberu(uroven, vybirac->currentText());
    if (vysledek == TVysledekZmeny::Zustan)
        // The picker shows the element that stayed current.
        okno.ZobrazAktualniPrvky();
    return vysledek == TVysledekZmeny::Pokracuj;
}

} // namespace

void TMainForm::PripojNavigaci()
{
    qApp->installEventFilter(new TNahledKlaves(*this));
    const std::array<std::pair<TUrovenVyberu, bool (TMainForm::*)()>, 3> vybirace{{
        {TUrovenVyberu::Dilec, &TMainForm::ComboBox3Change},
        {TUrovenVyberu::Porost, &TMainForm::ComboBox2Change},
        {TUrovenVyberu::Skupina, &TMainForm::ComboBox1Change},
    }};
    for (const auto &[uroven, zmena] : vybirace)
        if (auto *vybirac = Ovladac<TComboBoxMujName>(QString::fromLatin1(JmenoVybirace(uroven))))
            vybirac->OnChange = [this, zmena] {
                bool pokracovat = true;
                ZachytChybu([&] { pokracovat = (this->*zmena)(); });
                return pokracovat;
            };
}

bool TMainForm::ComboBox1Change()
{
    return ZmenaVyberu(*this, TUrovenVyberu::Skupina);
}

bool TMainForm::ComboBox2Change()
{
    return ZmenaVyberu(*this, TUrovenVyberu::Porost);
}

bool TMainForm::ComboBox3Change()
{
    return ZmenaVyberu(*this, TUrovenVyberu::Dilec);
}

bool TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key != Qt::Key_PageDown && key != Qt::Key_PageUp) || !LesniCelek() || !isEnabled())
        return false;
    QCoreApplication::processEvents();
    OpustEditovanePole();
    {
        const TBlokovanyVstup blokovani(*this);
        TNavigace navigace(*this, *LesniCelek());
        const bool dolu = key == Qt::Key_PageDown;
        if (modifiers.testFlag(Qt::ShiftModifier))
            (void)(dolu ? navigace.DalsiPorost() : navigace.PredchoziPorost());
        else if (modifiers.testFlag(Qt::ControlModifier))
            (void)(dolu ? navigace.DalsiDilec() : navigace.PredchoziDilec());
        else if (modifiers.testFlag(Qt::AltModifier))
            (void)navigace.DalsiOddeleni(dolu);
        else
            navigace.SousedniEtaz(dolu);
        ZobrazAktualniPrvky();
        update();
    }
    return true;
}
