// The level buttons, Ctrl+Delete in the designation fields and the
// compartment field's renumbering, over the level operations of Urovne.

#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/ui/zobraz/U_ZobrazStringGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "programs/Zorvan2015/core/Urovne.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>

namespace {

/// The designation field of each level.
struct TPoleUrovne
{
    const char *Jmeno;
    TUroven Uroven;
};
constexpr std::array<TPoleUrovne, 5> PoleUrovni = {{{"StGrm1ODD", TUroven::Oddeleni},
                                                    {"stGrm1DIL", TUroven::Dilec},
                                                    {"StGrm1POR", TUroven::Porost},
                                                    {"StGrm1PSK", TUroven::Skupina},
                                                    {"StGrm1ETAZ", TUroven::Etaz}}};

const QString PoleOddeleni = QStringLiteral("StGrm1ODD");

/// Hands the keys of a designation field (and of its cell editor) to the window.
class TKlavesyUrovne : public QObject
{
public:
    TKlavesyUrovne(TMainForm &Okno, TUroven Uroven, QObject *Rodic) : QObject(Rodic), mOkno(Okno), mUroven(Uroven) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        return mOkno.UrovenKeyDown(mUroven, klavesa->key(), klavesa->modifiers());
    }

private:
    TMainForm &mOkno;
    TUroven mUroven;
};

/// Whether the widget is the field or lies inside it.
bool VPoli(const QWidget *Pole, QWidget *Widget)
{
    return Pole && Widget && (Pole == Widget || Pole->isAncestorOf(Widget));
}

/// The text of a one-cell field.
QString TextPole(const QWidget *Pole)
{
    const auto *mrizka = dynamic_cast<const TStringGrid *>(Pole);
    return mrizka ? mrizka->Cells(0, 0) : QString();
}

/// After an addition: the redisplay, and the focus in the level's field.
void PoPridani(TMainForm &Okno, const QString &Pole)
{
    Okno.ZobrazAktualniPrvky();
    if (auto *pole = Okno.Ovladac<QWidget>(Pole))
        pole->setFocus();
}

} // namespace

void TMainForm::PripojUrovne()
{
    const std::array<std::pair<const char *, void (TMainForm::*)()>, 5> tlacitka = {{
        {"ButPrOdd", &TMainForm::ButPrOddClick},
        {"ButPrDil", &TMainForm::ButPrDilClick},
        {"ButPrPor", &TMainForm::ButPrPorClick},
        {"ButPrPSK", &TMainForm::ButPrPSKClick},
        {"ButPrEtaz", &TMainForm::ButPrEtazClick},
    }};
    for (const auto &[jmeno, obsluha] : tlacitka)
        if (auto *tlacitko = Ovladac<QAbstractButton>(QString::fromLatin1(jmeno)))
            connect(tlacitko, &QAbstractButton::clicked, this, [this, obsluha] { (this->*obsluha)(); });
    for (const TPoleUrovne &pole : PoleUrovni) {
        auto *widget = Ovladac<QWidget>(QString::fromLatin1(pole.Jmeno));
        if (!widget)
            continue;
        auto *klavesy = new TKlavesyUrovne(*this, pole.Uroven, widget);
        widget->installEventFilter(klavesy);
        if (auto *mrizka = dynamic_cast<TStringGrid *>(widget))
            mrizka->InplaceEditor()->installEventFilter(klavesy);
    }
    // The focus also moves while the window is being destroyed, when only
    // its QWidget part is left: then the window is no TMainForm any more.
    QWidget *okno = this;
    connect(qApp, &QApplication::focusChanged, this, [okno](QWidget *stary, QWidget *novy) {
        auto *self = dynamic_cast<TMainForm *>(okno);
        if (!self)
            return;
        const QWidget *pole = self->Ovladac<QWidget>(PoleOddeleni);
        if (!pole || self->OdchodZOddeleni_)
            return;
        if (!VPoli(pole, stary) && VPoli(pole, novy))
            self->StGrm1ODDEnter();
        else if (VPoli(pole, stary) && !VPoli(pole, novy))
            self->StGrm1ODDExit();
    });
}

void TMainForm::ObnovVyberOddeleni()
{
    auto *vyber = Ovladac<TComboBoxMujOdd>(QStringLiteral("CobODD"));
    if (!vyber || !LesniCelek_)
        return;
    vyber->NaplnOddeleni();
    if (TOddeleni *oddeleni = LesniCelek_->LHC().AktualniOddeleniKdyzJe())
        vyber->setCurrentIndex(qMax(0, vyber->findText(KlicOddeleni(oddeleni->ODD()))));
}

void TMainForm::ButPrOddClick()
{
    if (!LesniCelek_)
        return;
    const bool pridano = PridejOddeleni(*LesniCelek_);
    ObnovVyberOddeleni();
    if (!pridano && LesniCelek_->SeznamOddeleni().Obsahuje(0))
        if (auto *vyber = Ovladac<TComboBoxMujOdd>(QStringLiteral("CobODD")))
            vyber->setCurrentIndex(vyber->findText(KlicOddeleni(0)));
    PoPridani(*this, PoleOddeleni);
}

// A level with a picker adds after the picker's change handler, so that
// its save point comes first as when another element is chosen there; an
// addition follows a declined or failed save too, on what the unit holds.

void TMainForm::ButPrDilClick()
{
    (void)ComboBox3Change();
    if (LesniCelek_)
        PridejDilec(LesniCelek_->LHC(), QStringLiteral("-"));
    PoPridani(*this, QStringLiteral("stGrm1DIL"));
}

void TMainForm::ButPrPorClick()
{
    (void)ComboBox2Change();
    if (LesniCelek_)
        PridejPorost(LesniCelek_->LHC());
    PoPridani(*this, QStringLiteral("StGrm1POR"));
}

void TMainForm::ButPrPSKClick()
{
    (void)ComboBox1Change();
    if (LesniCelek_)
        PridejPorostniSkupinu(LesniCelek_->LHC());
    PoPridani(*this, QStringLiteral("StGrm1PSK"));
}

void TMainForm::ButPrEtazClick()
{
    if (LesniCelek_)
        PridejEtaz(LesniCelek_->LHC());
    PoPridani(*this, QStringLiteral("StGrm1ETAZ"));
}

void TMainForm::ZapamatujOddeleni(TOddeleni *oddeleni)
{
    ZapamatovaneOddeleni_ = oddeleni ? QString::number(oddeleni->ODD()) : QString();
    ZapamatovanyPrvekOddeleni_ = oddeleni;
}

void TMainForm::NavazanoOddeleni(TOddeleni *oddeleni)
{
    // The same compartment keeps the number remembered: a number typed
    // into it reaches it before the field's exit compares.
    if (!oddeleni || oddeleni != ZapamatovanyPrvekOddeleni_.Get())
        ZapamatujOddeleni(oddeleni);
}

void TMainForm::StGrm1ODDEnter()
{
    auto *pole = dynamic_cast<TStringGridMujJednoPole *>(Ovladac<QWidget>(PoleOddeleni));
    ZapamatovaneOddeleni_ = BezMezer(TextPole(pole));
    ZapamatovanyPrvekOddeleni_ = pole ? pole->Prvek() : nullptr;
}

void TMainForm::StGrm1ODDExit()
{
    const QString novy = TextPole(Ovladac<QWidget>(PoleOddeleni));
    if (!LesniCelek_ || BezMezer(novy) == ZapamatovaneOddeleni_)
        return;
    OdchodZOddeleni_ = true;
    PrecislujOddeleni(*LesniCelek_, ZapamatovaneOddeleni_, novy);
    ObnovVyberOddeleni();
    ZobrazAktualniPrvky();
    // Renumbered in place, the compartment shown keeps its new number.
    ZapamatujOddeleni(LesniCelek_->LHC().AktualniOddeleniKdyzJe());
    OdchodZOddeleni_ = false;
}

bool TMainForm::UrovenKeyDown(TUroven uroven, int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_Delete || !(modifiers & Qt::ControlModifier) || !LesniCelek_)
        return false;
    const bool smazano = SmazUroven(*LesniCelek_, uroven);
    if (smazano) {
        if (uroven == TUroven::Oddeleni)
            ObnovVyberOddeleni();
        ZobrazAktualniPrvky();
    }
    // The stand group's field lets the key through unless it deleted.
    return smazano || uroven != TUroven::Skupina;
}
