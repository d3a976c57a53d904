/*
 * Builds the fixed part of the main window and sets the order in which the rest is attached.
 * Constant tables of names, captions and places are turned into buttons, labels and menus, and the
 * object names given there are the keys by which Ovladac finds the controls later. The constructor
 * then applies the monitor settings, optionally squeezes the frame into the compact layout, has
 * the level controls created and finally connects the handlers. Sirokouhly_ and ScalovatPriZmene_
 * are set on the way and steer the later layout and scaling.
 */
#include "programs/Zorvan2015/mainform/f_main.h"

#include "programs/Zorvan2015/mainform/f_mainZobraz.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/zobraz/U_ZobrazStringGrid.h"
#include "platform/text/IniFile.h"
#include "platform/text/Rounding.h"
#include "platform/ui/qt/WindowFont.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace {

/// A designed button: component name, caption and place.
struct TTlacitko
{
    // Becomes the Qt object name, so it has to match the string that lookups by name use; the
    // caption can change freely.
    const char *Jmeno;
    const char *Popisek;
    int Left;
    int Top;
    int Width;
    int Height;
};

/// The command bar above the panel.
constexpr std::array<TTlacitko, 12> TlacitkaListy{{
    {"ButUlOdd", "Ulož oddělení", 0, 0, 73, 25},
    {"ButAkce", "Akce", 75, 0, 41, 25},
    {"ButZaloh", "Zálohuj", 117, 0, 41, 25},
    {"ButPror", "Pror", 166, 0, 33, 25},
    {"ButTV", "TV", 207, 0, 33, 25},
    {"ButTO", "TO", 248, 0, 33, 25},
    {"ButZales", "Zales", 289, 0, 33, 25},
    {"ButNacPlochy", "Načtení ploch", 330, 0, 73, 25},
    {"Button9", "POK", 413, 0, 28, 25},
    {"Button8", "Barva", 444, 0, 38, 25},
    {"ButNexor", "Nexor-les", 486, 0, 41, 25},
    {"ButSvet", "Svět", 531, 0, 33, 25},
}};

/// The buttons of the panel; the level buttons are placed with their
/// pickers, ButNMD_DTO above the stand-group text.
constexpr std::array<TTlacitko, 12> TlacitkaPanelu{{
    {"ButPrOdd", "Pr", 0, 0, 22, 20},
    {"ButPrDil", "Pr", 0, 0, 22, 20},
    {"ButPrPor", "Pr", 0, 0, 22, 20},
    {"ButKopPor", "Kop", 0, 0, 22, 20},
    {"ButPrPSK", "Pr", 0, 0, 22, 20},
    {"ButKopPSK", "Kop", 0, 0, 22, 20},
    {"ButPrEtaz", "Pr", 0, 0, 22, 20},
    {"ButHlavLHC", "Hlavička LHC", 645, 0, 69, 16},
    {"ButBezl", "Bezlesí,jiné,ost", 645, 16, 69, 16},
    {"ButCisDEZ", "Číselníky DEZ", 645, 32, 69, 16},
    {"ButCoJeNov", "Co je nového", 645, 48, 69, 16},
    {"ButNMD_DTO", "NMD,DTO", 0, 0, 44, 20},
}};

/// A designed label of the panel not tied to a field: name, caption, place.
struct TPopisek
{
    const char *Jmeno;
    const char *Popisek;
    int Left;
    int Top;
};

/// The field captions come with their fields (f_mainPole).
constexpr std::array<TPopisek, 2> PopiskyPanelu{{
    {"LZadnaSkupina", "Porost neobsahuje žádnou skupinu. ", 6, 98},
    {"L_Odkor", "Odkorněno", 0, 0},
}};

/// A popup menu item: component name and caption.
struct TPolozka
{
    const char *Jmeno;
    const char *Popisek;
};

constexpr std::array<TPolozka, 9> PolozkyAkce{{
    {"VypocetZastoupeni1", "Výpočet zastoupení, zakmenění"},
    {"VypocetBonit1", "Výpočet bonit"},
    {"Urenkategorieporostuvetnpekryvu1", "Určení kategorie porostu , zvl.statutu a ochr. přírody"},
    {"Urenhospodskhosouboru1", "Určení hospodářského souboru"},
    {"Nvrhhospodskchopaten1", "Návrh hospodářských opatření"},
    {"Upr1", "Uprav ID v ODDELENI.DB"},
    {"Vloporostdodlce1", "Vlož porost do dílce"},
    {"PrvnznakPSKdleHoval1", "První znak PSK dle Hoval"},
    {"VygenerujdataproHoval1", "Vygeneruj data pro Hoval"},
}};

constexpr std::array<TPolozka, 12> PolozkyCisDEZ{{
    {"selnkyhospsoubor1", "Číselníky hosp.souborů"},
    {"MZDdleLTaHS1", "MZD dle LT a HS"},
    {"se1", "Seznam kategorií porostů"},
    {"selnkmajetk1", "Číselník majetků"},
    {"selnkOLH1", "Číselník OLH"},
    {"selnkkatastr1", "Číselník katastrů"},
    {"selnksprvarevr1", "Číselník správ a revírů"},
    {"Mezebezlesjinchaost1", "Meze bezlesí, jiných a ost. "},
    {"Probrky1", "Probírky"},
    {"PLTdleLT1", "PLT dle  LT"},
    {"Sml1", "Smluv.chr.území"},
    {"ktgzvlstaochrprir1", "Ktg, zvlst a ochr. prir."},
}};

const QString PismoFormulare = QStringLiteral("MS Sans Serif");

template <std::size_t N> void VytvorTlacitka(const std::array<TTlacitko, N> &tlacitka, QWidget *rodic)
{
    for (const TTlacitko &t : tlacitka) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(t.Popisek), rodic);
        tlacitko->setObjectName(QString::fromLatin1(t.Jmeno));
        // A mouse click does not move the focus to such a button by itself, so the pressed handler
        // connected in the constructor has to do it.
        tlacitko->setFocusPolicy(Qt::TabFocus);
        tlacitko->setGeometry(t.Left, t.Top, t.Width, t.Height);
    }
}

QLabel *VytvorPopisek(const QString &jmeno, const QString &text, QWidget *rodic, int left, int top)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(jmeno);
    popisek->move(left, top);
    // A label outside a layout does not follow its text, so without this call it would keep a
    // default size and could cut the caption.
    popisek->adjustSize();
    return popisek;
}

template <std::size_t N> QMenu *VytvorMenu(const char *jmeno, const std::array<TPolozka, N> &polozky, QWidget *rodic)
{
    auto *menu = new QMenu(rodic);
    menu->setObjectName(QString::fromLatin1(jmeno));
    // The actions get object names as well, because handlers are bound to the items by name and
    // not by position or caption.
    for (const TPolozka &p : polozky) {
        QAction *akce = menu->addAction(QString::fromUtf8(p.Popisek));
        akce->setObjectName(QString::fromLatin1(p.Jmeno));
    }
    return menu;
}

// Shrinks a designed horizontal measure to 82 %, rounded to a whole number: a button 73 wide gives
// 59.86, hence 60, and one 22 wide gives 18.
int Zmensene(int hodnota)
{
    return platform::text::roundHalfEvenToInt32(hodnota * 0.82);
}

} // namespace

// The order of the steps matters: the frame comes first, the compact layout changes only the
// frame, and the redisplay's controls and the handlers need the level controls to exist already.
TMainForm::TMainForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zorvan 2011"));
    setFont(platform::ui::windowFont(PismoFormulare, 8));
    move(150, 64);
    resize(734, 519);
    VytvorRam();
    const bool ulozenaVelikost = NactiNastaveniMonitoru();
    // Raised only now, so the sizes applied from the settings were set while scaling was still
    // off.
    ScalovatPriZmene_ = true;
    // The cast prevents integer division, which would give 0 for a window wider than high. The
    // designed 734 x 519 gives about 0.707.
    PomerVyskyKSirce_ = double(height()) / width();
    ReferencniSirka_ = width();
    if (Sirokouhly_)
        RozvrhniSirokouhle();
    VytvorOvladaceUrovni(Sirokouhly_);
    // Has to follow VytvorOvladaceUrovni, because it looks up the controls once and keeps them.
    Zobrazeni_ = std::make_unique<TOvladaceZobrazeni>(*this);
    LesniCelek_ = nullptr;
    // Before the handlers, so that every button leaves the field first.
    for (QPushButton *tlacitko : findChildren<QPushButton *>())
        connect(tlacitko, &QAbstractButton::pressed, this, [this, tlacitko] { OpustEditovanePole(tlacitko); });
    PripojPoznamku();
    PripojOchranu();
    PripojUrovne();
    PripojUkladani();
    PripojPrikazy();
    PripojRadky();
    PripojNavigaci();
    // A size of the settings is the user's; otherwise the designed layout
    // grows with the screen.
    if (!ulozenaVelikost)
        PrizpusobObrazovce(screen()->availableGeometry());
}

// Defined here and not in the header, where TOvladaceZobrazeni is only declared: the unique_ptr
// needs the complete type to delete it.
TMainForm::~TMainForm() = default;

void TMainForm::VytvorRam()
{
    VytvorTlacitka(TlacitkaListy, this);
    VytvorPopisek(QStringLiteral("LFileVersion"), QStringLiteral("Verze:") + VerzeSouboruProgramu(), this, 571, 0);
    VytvorPopisek(QStringLiteral("LPopisVerze"), PopisVerzeProgramu(), this, 571, 12);

    Panel1_ = new QWidget(this);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    // The command bar ends at 25, so the panel starts one pixel below it.
    Panel1_->setGeometry(0, 26, 717, 455);
    for (const TPopisek &p : PopiskyPanelu)
        VytvorPopisek(QString::fromLatin1(p.Jmeno), QString::fromUtf8(p.Popisek), Panel1_, p.Left, p.Top);
    auto *odkor = Ovladac<QLabel>(QStringLiteral("L_Odkor"));
    QPalette cervena = odkor->palette();
    cervena.setColor(QPalette::WindowText, Qt::red);
    odkor->setPalette(cervena);
    // An explicit hide keeps the label invisible when the window is shown; otherwise it would
    // appear together with its parent.
    odkor->hide();
    Ovladac<QLabel>(QStringLiteral("LZadnaSkupina"))->hide();
    VytvorTlacitka(TlacitkaPanelu, Panel1_);

    PopupMenu1_ = VytvorMenu("PopupMenu1", PolozkyAkce, this);
    PopupCisDEZ_ = VytvorMenu("PopupCisDEZ", PolozkyCisDEZ, this);
}

// With a target the focus moves there unconditionally. Without one the parents of the focused
// widget are searched for a grid, because the focus may sit in an editor nested inside it; if none
// is found, the focus stays where it is.
void TMainForm::OpustEditovanePole(QWidget *cil)
{
    if (cil) {
        cil->setFocus(Qt::MouseFocusReason);
        return;
    }
    // A grid or field holds the focus in its cell editor as well.
    for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (dynamic_cast<TStringGrid *>(w) && isAncestorOf(w)) {
            // The ancestor test stops at window borders, so a grid in a separate dialog does not
            // count.
            setFocus(Qt::OtherFocusReason);
            return;
        }
}

// Width and height are independent, and 0 means not given: a width of 900 with no height gives 900
// x 519 and still returns true, which keeps the constructor from fitting the window to the screen.
bool TMainForm::NactiNastaveniMonitoru()
{
    const platform::text::IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
    QString sirokouhly = QStringLiteral("NE");
    QString sirka = QStringLiteral("0");
    QString vyska = QStringLiteral("0");
    try {
        sirokouhly = vqv.readString(QStringLiteral("Monitor"), QStringLiteral("Sirokouhly"), sirokouhly);
        sirka = vqv.readString(QStringLiteral("monitor"), QStringLiteral("SirkaHlavnihoFormulare"), sirka);
        vyska = vqv.readString(QStringLiteral("monitor"), QStringLiteral("VyskaHlavnihoFormulare"), vyska);
    } catch (const std::exception &) {
        // An unreadable file gives the designed layout.
    }
    // The comparison is exact, so another spelling or letter case leaves the normal layout.
    Sirokouhly_ = sirokouhly == u"ANO";
    const int w = TextNaCislo(sirka);
    if (w != 0)
        resize(w, height());
    const int h = TextNaCislo(vyska);
    if (h != 0)
        resize(width(), h);
    return w != 0 || h != 0;
}

void TMainForm::RozvrhniSirokouhle()
{
    // The compact size has a different proportion, about 0.84, so scaling is switched off while it
    // is set and switched on again afterwards.
    ScalovatPriZmene_ = false;
    resize(670, 565);
    Panel1_->resize(637, 485);
    ScalovatPriZmene_ = true;
    // The level controls do not exist yet, so this loop and the next one reach only the labels and
    // buttons of the frame, including those inside the panel.
    for (QLabel *popisek : findChildren<QLabel *>()) {
        QFont pismo = popisek->font();
        pismo.setFamily(PismoFormulare);
        popisek->setFont(pismo);
    }
    for (QPushButton *tlacitko : findChildren<QPushButton *>()) {
        QFont pismo = tlacitko->font();
        // Size 8 becomes 7. The lower bound of 1 matters because Qt reports -1 for a font set in
        // pixels and does not accept a point size of zero or less.
        pismo.setPointSize(std::max(1, Zmensene(pismo.pointSize())));
        pismo.setFamily(PismoFormulare);
        tlacitko->setFont(pismo);
        // Only the horizontal measures shrink: a panel button at 645, 69 wide, moves to 529 and
        // becomes 57 wide, while its row and height stay.
        tlacitko->setGeometry(Zmensene(tlacitko->x()), tlacitko->y(), Zmensene(tlacitko->width()), tlacitko->height());
    }
}
