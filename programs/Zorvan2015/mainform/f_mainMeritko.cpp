#include "programs/Zorvan2015/mainform/f_main.h"

#include "programs/Zorvan2015/mainform/RozestupPopisku.h"

#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "platform/text/Rounding.h"

#include <QAbstractButton>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The share of a screen's free area the fitted window may take: the rest is
// room for its frame and title bar.
constexpr double PodilVysky = 0.92;
constexpr double PodilSirky = 0.95;

const QString PismoVelke = QStringLiteral("MS Sans Serif");
const QString PismoMale = QStringLiteral("Small Fonts");

/// The name of the font that stays readable at the size.
const QString &PismoProVelikost(int body)
{
    return body > 7 ? PismoVelke : PismoMale;
}

/// The designed and created controls: children of the window and of the
/// panel, without the parts Qt builds inside a control.
QList<QWidget *> NavrzeneOvladace(QWidget *okno, QWidget *panel)
{
    QList<QWidget *> ovladace;
    for (QWidget *rodic : {okno, panel})
        for (QWidget *w : rodic->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow())
                ovladace.append(w);
    return ovladace;
}

} // namespace

int TMainForm::SirkaKVysce(int vyska) const
{
    return platform::text::roundHalfEvenToInt32(vyska / PomerVyskyKSirce_);
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize stara = event->oldSize();
    if (!ScalovatPriZmene_ || MeniSeVlastniVelikost_ || !stara.isValid() || stara.isEmpty())
        return;
    // The height is the measure and the width follows it: a width dragged
    // alone snaps back, a taller window widens.
    const QSize nova = event->size();
    const int vyska = nova.height();
    const int sirka = SirkaKVysce(vyska);
    if (QSize(sirka, vyska) != nova) {
        MeniSeVlastniVelikost_ = true;
        resize(sirka, vyska);
        MeniSeVlastniVelikost_ = false;
    }
    // The combos' open positions follow the window's final width.
    if (vyska != stara.height())
        PrepocitejMeritko(vyska, stara.height());
}

void TMainForm::PrizpusobObrazovce(const QRect &dostupna)
{
    // Quarter steps keep the designed 8-point text in whole points.
    const double vejde = std::min(dostupna.height() * PodilVysky / height(), dostupna.width() * PodilSirky / width());
    const int ctvrtiny = int(std::floor(vejde * 4));
    if (ctvrtiny <= 4)
        return;
    const auto meritko = [ctvrtiny](int hodnota) { return platform::text::roundHalfEvenToInt32(hodnota * ctvrtiny / 4.0); };
    const QSize nova(meritko(width()), meritko(height()));
    MeniSeVlastniVelikost_ = true;
    resize(nova);
    MeniSeVlastniVelikost_ = false;
    PrepocitejMeritko(ctvrtiny, 4);
    move(dostupna.x() + (dostupna.width() - nova.width()) / 2, dostupna.y() + (dostupna.height() - nova.height()) / 2);
}

void TMainForm::PrepocitejMeritko(int m, int d)
{
    const auto meritko = [m, d](int hodnota) {
        return platform::text::roundHalfEvenToInt32(double(m) * hodnota / d);
    };
    // Fonts are taken before any changes, so that an inherited font is not
    // scaled twice.
    const QList<QWidget *> ovladace = NavrzeneOvladace(this, Panel1_);
    std::vector<std::pair<QWidget *, QFont>> pisma;
    for (QWidget *w : ovladace)
        pisma.emplace_back(w, w->font());
    for (auto &[w, pismo] : pisma) {
        pismo.setPointSize(std::max(1, meritko(pismo.pointSize())));
        if (!Sirokouhly_ && (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
            pismo.setFamily(PismoProVelikost(pismo.pointSize()));
        w->setFont(pismo);
        w->setGeometry(meritko(w->x()), meritko(w->y()), meritko(w->width()), meritko(w->height()));
    }
    TAlternativniPozice &alt = AlternativniPozice_;
    for (int *hodnota : {&alt.PSK_P, &alt.PSK_V, &alt.LT, &alt.LTSirka, &alt.LVS, &alt.SLT, &alt.Terenni_skupina,
                         &alt.TypManag})
        *hodnota = meritko(*hodnota);

    for (auto *pole : Ovladace<TStringGridMujJednoPole>()) {
        pole->SetMheight(pole->height());
        pole->SetMwidth(pole->width());
        platform::canvas::Font pismo = pole->GridFont();
        pismo.size = std::max(1, meritko(pismo.size));
        pole->SetGridFont(pismo);
    }
    // A level field is as wide as its picker less the drop-down button.
    for (const auto &[pole, vyber] : {std::pair{"StGrm1ODD", "CobODD"}, std::pair{"stGrm1DIL", "CobMunDIL"},
                                      std::pair{"StGrm1POR", "CobMunPOR"}, std::pair{"StGrm1PSK", "CobMunPSK"},
                                      std::pair{"StGrm1ETAZ", "CobMunETAZ"}}) {
        auto *p = Ovladac<TStringGridMujJednoPole>(QString::fromLatin1(pole));
        auto *v = Ovladac<QWidget>(QString::fromLatin1(vyber));
        if (p && v)
            p->SetMwidth(v->width() - 15);
    }
    for (auto *combo : Ovladace<TComboBoxCiselnik>()) {
        if (combo->Pole())
            combo->Pole()->SetMwidth(combo->width() - 15);
        combo->SetMinWidth(combo->width());
        combo->SetMaxWidth(meritko(combo->MaxWidth()));
        NastavMaxLeft(combo, width());
    }
    for (auto *mrizka : Ovladace<TStringGridMuj>()) {
        mrizka->SetDefaultRowHeight(meritko(mrizka->DefaultRowHeight()));
        const int zahlavi = meritko(mrizka->PrvniRadaHeigth());
        mrizka->SetPrvniRadaHeigth(zahlavi);
        if (mrizka->FixedRows() > 0)
            mrizka->SetRowHeights(0, zahlavi);
        platform::canvas::Font pismo = mrizka->GridFont();
        pismo.size = platform::text::roundHalfEvenToInt32(zahlavi * 7 / 12.0);
        if (!Sirokouhly_)
            pismo.name = PismoProVelikost(pismo.size);
        mrizka->SetGridFont(pismo);
        for (int sloupec = 0; sloupec < mrizka->ColCount(); ++sloupec)
            mrizka->SetColWidths(sloupec, meritko(mrizka->ColWidths(sloupec)));
    }
    // Text does not grow exactly with the factor.
    RozestupPopisky(*Panel1_);
}
