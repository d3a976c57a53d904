#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/lhp/TFSpCoJeNov.h"
#include "forest/ui/okna/TS_OznBZ.h"
#include "forest/ui/vyvoj/VyvojoveNastroje.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazBunka.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
#include "framework/tools/Tools.h"
#include "platform/ui/Interaction.h"
#include "programs/Zorvan2015/vyhlaska/SP_MzdHs.h"
#include "programs/Zorvan2015/vyhlaska/SP_Probir.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

namespace {

using TObsluha = void (TMainForm::*)();

/// A command control by component name; without a handler the command
/// belongs to work still to come and stays disabled.
struct TPrikaz
{
    const char *Jmeno;
    TObsluha Klik;
};

/// The command buttons of the top bar and of the data panel. "Hlavička
/// LHC" and "NMD,DTO" are bound by the code of their dialogs.
constexpr TPrikaz Tlacitka[] = {
    {"ButUlOdd", &TMainForm::ButUlOddClick},
    {"ButAkce", &TMainForm::ButAkceClick},
    {"ButZaloh", &TMainForm::ButZalohClick},
    {"ButPror", &TMainForm::ButProrClick},
    {"ButTV", &TMainForm::ButTVClick},
    {"ButTO", &TMainForm::ButTOClick},
    {"ButZales", &TMainForm::ButZalesClick},
    {"ButNacPlochy", &TMainForm::ButNacPlochyClick},
    {"Button9", &TMainForm::Button9Click},
    {"Button8", &TMainForm::Button8Click},
    {"ButNexor", &TMainForm::ButNexorClick},
    {"ButSvet", &TMainForm::ButSvetClick},
    {"ButKopPor", &TMainForm::ButKopPorClick},
    {"ButKopPSK", &TMainForm::ButKopPSKClick},
    {"ButCisDEZ", &TMainForm::ButCisDEZClick},
    {"ButBezl", &TMainForm::ButBezlClick},
    {"ButCoJeNov", &TMainForm::ButCoJeNovClick},
};

/// A menu item, found by its component name or else by its caption.
struct TPolozka
{
    const char *Jmeno;
    const char *Titulek;
    TObsluha Klik;
};

constexpr TPolozka PolozkyAkce[] = {
    {"VypocetZastoupeni1", "Výpočet zastoupení, zakmenění", &TMainForm::VypocetZastoupeni1Click},
    {"VypocetBonit1", "Výpočet bonit", &TMainForm::VypocetBonit1Click},
    {"Urenkategorieporostuvetnpekryvu1", "Určení kategorie porostu , zvl.statutu a ochr. přírody",
     &TMainForm::Urenkategorieporostuvetnpekryvu1Click},
    {"Urenhospodskhosouboru1", "Určení hospodářského souboru", &TMainForm::Urenhospodskhosouboru1Click},
    {"Nvrhhospodskchopaten1", "Návrh hospodářských opatření", &TMainForm::Nvrhhospodskchopaten1Click},
    {"Upr1", "Uprav ID v ODDELENI.DB", &TMainForm::Upr1Click},
    {"Vloporostdodlce1", "Vlož porost do dílce", &TMainForm::Vloporostdodlce1Click},
    {"PrvnznakPSKdleHoval1", "První znak PSK dle Hoval", &TMainForm::PrvnznakPSKdleHoval1Click},
    {"VygenerujdataproHoval1", "Vygeneruj data pro Hoval", &TMainForm::VygenerujdataproHoval1Click},
};

constexpr TPolozka PolozkyCisDEZ[] = {
    {"selnkyhospsoubor1", "Číselníky hosp.souborů", &TMainForm::selnkyhospsoubor1Click},
    {"MZDdleLTaHS1", "MZD dle LT a HS", &TMainForm::MZDdleLTaHS1Click},
    {"se1", "Seznam kategorií porostů", &TMainForm::se1Click},
    {"selnkmajetk1", "Číselník majetků", &TMainForm::selnkmajetk1Click},
    {"selnkOLH1", "Číselník OLH", &TMainForm::selnkOLH1Click},
    {"selnkkatastr1", "Číselník katastrů", &TMainForm::selnkkatastr1Click},
    {"selnksprvarevr1", "Číselník správ a revírů", &TMainForm::selnksprvarevr1Click},
    {"Mezebezlesjinchaost1", "Meze bezlesí, jiných a ost. ", &TMainForm::Mezebezlesjinchaost1Click},
    {"Probrky1", "Probírky", &TMainForm::Probrky1Click},
    {"PLTdleLT1", "PLT dle  LT", &TMainForm::PLTdleLT1Click},
    {"Sml1", "Smluv.chr.území", &TMainForm::Sml1Click},
    {"ktgzvlstaochrprir1", "Ktg, zvlst a ochr. prir.", &TMainForm::ktgzvlstaochrprir1Click},
};

QAction *NajdiPolozku(const QMenu &menu, const TPolozka &polozka)
{
    const QString jmeno = QString::fromLatin1(polozka.Jmeno);
    const QString titulek = QString::fromUtf8(polozka.Titulek);
    for (QAction *akce : menu.actions())
        if (akce->objectName() == jmeno || akce->text().remove(u'&') == titulek)
            return akce;
    return nullptr;
}

/// Runs a handler from a Qt signal, which must not throw.
void Spust(TMainForm *okno, TObsluha klik)
{
    ZachytChybu([&] { (okno->*klik)(); });
}

/// Opens the menu with its top left corner `posun` from the bottom left
/// corner of the button.
void OtevriMenu(const TMainForm &okno, const char *tlacitko, const char *menu, QPoint posun)
{
    auto *button = okno.Ovladac<QWidget>(QString::fromLatin1(tlacitko));
    auto *popup = okno.Ovladac<QMenu>(QString::fromLatin1(menu));
    if (button && popup)
        popup->popup(button->mapToGlobal(QPoint(0, button->height()) + posun));
}

/// "Barva" on an element grid: the element of the current row.
void PrepniBarvuVGridu(TMainForm &okno, const QString &grid, const QString &vlastnost)
{
    // The grids carry no meta-object of their own: Qt's typed look-up
    // cannot tell them apart.
    auto *g = dynamic_cast<TStringGridMuj *>(okno.Ovladac<QObject>(grid));
    TObecnyLesniPrvek *prvek = g ? g->PrvekRadku(g->Row()) : nullptr;
    if (!prvek)
        return;
    PrepniBarvuZadani(prvek, vlastnost);
    if (g->isVisible())
        g->viewport()->update();
}

} // namespace

void TMainForm::PripojPrikazy()
{
    for (const TPrikaz &p : Tlacitka) {
        auto *button = Ovladac<QAbstractButton>(QString::fromLatin1(p.Jmeno));
        if (!button)
            continue;
        button->setEnabled(p.Klik != nullptr);
        if (p.Klik)
            connect(button, &QAbstractButton::clicked, this, [this, klik = p.Klik] { Spust(this, klik); });
    }
    const auto pripojMenu = [this](const char *jmenoMenu, const auto &polozky) {
        const auto *menu = Ovladac<QMenu>(QString::fromLatin1(jmenoMenu));
        if (!menu)
            return;
        for (const TPolozka &p : polozky) {
            QAction *akce = NajdiPolozku(*menu, p);
            if (!akce)
                continue;
            akce->setEnabled(p.Klik != nullptr);
            if (p.Klik)
                connect(akce, &QAction::triggered, this, [this, klik = p.Klik] { Spust(this, klik); });
        }
    };
    pripojMenu("PopupMenu1", PolozkyAkce);
    pripojMenu("PopupCisDEZ", PolozkyCisDEZ);
}

void TMainForm::ButAkceClick()
{
    OtevriMenu(*this, "ButAkce", "PopupMenu1", QPoint(0, 0));
}

void TMainForm::ButCisDEZClick()
{
    // Shifted left: the button sits at the window's right edge.
    OtevriMenu(*this, "ButCisDEZ", "PopupCisDEZ", QPoint(-100, 0));
}

void TMainForm::ButCoJeNovClick()
{
    TFSpCoJeNov::Ukaz(this);
}

namespace {

/// Puts the unit into the world's object model (unless it is there) and asks
/// the main tool for the model explorer on `koren`.
void ProhlizejOdkud(TLesniCelek *celek, TElement *koren)
{
    DEDEDirar *svet = TheWorld();
    if (!svet || !koren)
        return;
    if (celek && svet->GetObjectModel()->IndexOfElement(celek) < 0)
        svet->GetObjectModel()->SetNextElement(celek);
    koren->PostMessageTo(VyvojovaZprava::ExploreElement, svet->GetMainTool(), koren);
}

} // namespace

void TMainForm::ButNexorClick()
{
    ProhlizejOdkud(LesniCelek_, LesniCelek_);
}

void TMainForm::ButSvetClick()
{
    ProhlizejOdkud(LesniCelek_, TheWorld());
}

void TMainForm::Button9Click()
{
    if (!LesniCelek_)
        return;
    if (TDrevina *drevina = LesniCelek_->LHC().AktualniDrevinaKdyzJe())
        platform::ui::interaction().message(drevina->GetPropertyAsString(QStringLiteral("HMOT_XML")));
}

void TMainForm::Button8Click()
{
    // The field the button took the focus from records its name on exit.
    NechProbehnoutZpravy();
    const QString pole = PosledniOpustenePole();
    if (pole.isEmpty())
        return;
    const qsizetype krizek = pole.indexOf(u'#');
    if (krizek >= 0) {
        PrepniBarvuVGridu(*this, pole.left(krizek), pole.mid(krizek + 1));
        return;
    }
    if (auto *p = dynamic_cast<TStringGridMujJednoPole *>(Ovladac<QObject>(pole)))
        p->PrepniBarvu();
}

void TMainForm::Mezebezlesjinchaost1Click()
{
    TS_OznBZ meze(this);
    meze.exec();
}

void TMainForm::MZDdleLTaHS1Click()
{
    if (LesniCelek_)
        OtevriMzdHs(*LesniCelek_, this);
}

void TMainForm::Probrky1Click()
{
    if (LesniCelek_)
        OtevriProbirky(*LesniCelek_, this);
}
