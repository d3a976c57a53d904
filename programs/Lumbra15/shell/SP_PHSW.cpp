/*
 * Builds the main window of the editor: tabs with grids over the sets of the loaded unit, and
 * buttons that work on them. Loading, sorting, checking and saving go through the controller
 * mOvladac, while the window passes on clicks and refreshes the grids afterwards. The constructor
 * creates the grids empty; FormShow loads the unit and attaches the sets, and until then the
 * buttons in the tabs' button rows do nothing. Closing offers to save and then ends the event
 * loop.
 */
#include "programs/Lumbra15/shell/SP_PHSW.h"

#include "programs/Lumbra15/shell/SP_Help.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/ciselniky/CiselnikySpravy.h"
#include "forest/ui/dez/MrizkyDez.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "framework/tools/SmallDialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

/// Each grid's table in the window's order of grids.
constexpr TMrizkaDez DruhyMrizek[] = {TMrizkaDez::LesTyp, TMrizkaDez::HospSoub, TMrizkaDez::DrKtg,
                                      TMrizkaDez::SpecPodHS, TMrizkaDez::HSZasah};

} // namespace

TFSp_PHSW::TFSp_PHSW(QWidget *parent) : QMainWindow(parent), mStranky(new QTabWidget(this))
{
    setObjectName(QStringLiteral("FSp_PHSW"));
    setWindowTitle(QStringLiteral("Lumbra"));
    mStranky->setObjectName(QStringLiteral("pageContDEZ"));
    setCentralWidget(mStranky);

    QWidget *typy = VytvorZalozku(QStringLiteral("Hospodářské soubory podle typů"));
    VytvorMrizku(typy, LesTyp, QStringLiteral("Lesní typy"));
    VytvorMrizku(typy, HospSoub, QStringLiteral("HS"));
    // Each entry pairs a label with an action that runs at the click, not here. Row actions are
    // made by Zkopiruj, Pridej and Uber for the grid named.
    VytvorTlacitka(typy, {{"Zkopiruj řádek HS", Zkopiruj(HospSoub)},
                          {"Přidej řádek HS", Pridej(HospSoub)},
                          {"Uber řádek HS", Uber(HospSoub)},
                          {"Přidej řádek LT", Pridej(LesTyp)},
                          {"Uber řádek LT", Uber(LesTyp)},
                          {"Setřid rádky", [this] { SeradRadky(); }}});

    QWidget *dreviny = VytvorZalozku(QStringLiteral("Dřeviny a kategorie pro řádek hosp.souborů"));
    VytvorMrizku(dreviny, DrKtg, QStringLiteral("Dřeviny a kategorie pro řádek hosp.souboru"));
    VytvorTlacitka(dreviny, {{"Zkopíruj řádek", Zkopiruj(DrKtg)},
                             {"Přidej řádek", Pridej(DrKtg)},
                             {"Uber řádek", Uber(DrKtg)},
                             {"Setřid rádky", [this] { SeradRadky(); }},
                             {"Help pro vyplňování řádků při překryvech kategorií a zvl.statutů", [this] {
                                  // The help window is created at the first click and reused
                                  // later. It is shown without blocking, so it can stay open
                                  // beside the grid, and it is deleted with this window as its
                                  // parent.
                                  if (!mNapoveda)
                                      mNapoveda = new TFSP_Help(this);
                                  mNapoveda->show();
                              }}});
    mDohromady = new QRadioButton(QStringLiteral("Kategorie a zvl.st. dohromady (původní)"), dreviny);
    mDohromady->setObjectName(QStringLiteral("RBDohromady"));
    mZvlast = new QRadioButton(QStringLiteral("Kategorie , zvl.st. a ochr.přír. zvlášť "), dreviny);
    mZvlast->setObjectName(QStringLiteral("RBZvlast"));
    dreviny->layout()->addWidget(mDohromady);
    dreviny->layout()->addWidget(mZvlast);
    // Switching the mode toggles both buttons, one off and one on. Acting only on the one turned
    // on makes a single call of NastavRezim for each choice.
    connect(mDohromady, &QRadioButton::toggled, this, [this](bool ano) {
        if (ano)
            NastavRezim(true);
    });
    connect(mZvlast, &QRadioButton::toggled, this, [this](bool ano) {
        if (ano)
            NastavRezim(false);
    });

    QWidget *zasahy = VytvorZalozku(QStringLiteral("Pěstební a těžební zásahy v hosp.souborech"));
    VytvorMrizku(zasahy, HSZasah, QStringLiteral("Pěstební a těžěbní zásahy v hospodářských souborech"));
    // Removing a management set goes through UberHS instead of the plain Uber, because the HS grid
    // on the first tab has to be refreshed with it.
    VytvorTlacitka(zasahy, {{"Zkopíruj řádek", Zkopiruj(HSZasah)},
                            {"Přidej řádek", Pridej(HSZasah)},
                            {"Uber řádek", [this] { UberHS(); }}});

    QWidget *podminky = VytvorZalozku(QStringLiteral("Speciální podminky pro hs"));
    VytvorMrizku(podminky, SpecPodHS, QStringLiteral("Speciální podmínky pro určení hospodářského souboru"));
    VytvorTlacitka(podminky, {{"Proveď kontrolu",
                               [this] {
                                   // The grids are filled again after the check, so they show the
                                   // sets as it left them.
                                   mOvladac.Kontroluj();
                                   ObnovMrizky();
                               }},
                              {"Zkopíruj řádek", Zkopiruj(SpecPodHS)},
                              {"Přidej řádek", Pridej(SpecPodHS)},
                              {"Uber řádek", Uber(SpecPodHS)}});

    QWidget *dalsi = VytvorZalozku(QStringLiteral("Daší funkce"));
    VytvorTlacitka(dalsi, {{"Načti z původního textového DEZ.POM", [this] {
                                // The grids are refreshed only when the import reports success.
                                if (mOvladac.NactiPOM())
                                    ObnovMrizky();
                            }}});
    // The forest managers' table of the management-set folder, in the same
    // editor as the data-entry program's.
    auto *olh = new QPushButton(QStringLiteral("OLH"), dalsi);
    olh->setObjectName(QStringLiteral("BOLH"));
    // This button is not made by VytvorTlacitka, so it needs its own test that a unit is loaded
    // before it asks for Celek().
    connect(olh, &QPushButton::clicked, this, [this] {
        if (mOvladac.JeNacten())
            OtevriCiselnikSpravy(TCiselnikSpravy::OLH, mOvladac.Celek(), this);
    });
    dalsi->layout()->addWidget(olh);
    static_cast<QVBoxLayout *>(dalsi->layout())->addStretch();

    QWidget *verze = VytvorZalozku(QStringLiteral("Verze"));
    auto *lFileVersion = new QLabel(QStringLiteral("Verze:") + VerzeSouboruProgramu(), verze);
    lFileVersion->setObjectName(QStringLiteral("LFileVersion"));
    auto *lPopisVerze = new QLabel(PopisVerzeProgramu(), verze);
    lPopisVerze->setObjectName(QStringLiteral("LPopisVerze"));
    verze->layout()->addWidget(lFileVersion);
    verze->layout()->addWidget(lPopisVerze);
    static_cast<QVBoxLayout *>(verze->layout())->addStretch();

    QWidget *popis = VytvorZalozku(QStringLiteral("Popis DEZ"));
    mMemoPopis = new QPlainTextEdit(popis);
    mMemoPopis->setObjectName(QStringLiteral("MemoPopis"));
    // The default description stands here only until FormShow puts the loaded unit's text in its
    // place.
    mMemoPopis->setPlainText(VychoziPopisDez().join(u'\n'));
    popis->layout()->addWidget(mMemoPopis);

    resize(1000, 640);
}

TFSp_PHSW::~TFSp_PHSW() = default;

// Makes an empty tab page with a vertical layout. The other builders add to that layout and cast
// it to QVBoxLayout, so another layout type here would make those casts invalid.
QWidget *TFSp_PHSW::VytvorZalozku(const QString &nazev)
{
    auto *zalozka = new QWidget(mStranky);
    new QVBoxLayout(zalozka);
    mStranky->addTab(zalozka, nazev);
    return zalozka;
}

// Creates a framed grid and records it under its index. ObnovMrizky and closeEvent use every entry
// of mMrizky without a null test, so the constructor has to call this once for each Mrizka value.
TStringGridMuj *TFSp_PHSW::VytvorMrizku(QWidget *zalozka, Mrizka mrizka, const QString &skupina)
{
    auto *ramecek = new QGroupBox(skupina, zalozka);
    auto *rozvrh = new QVBoxLayout(ramecek);
    auto *grid = new TStringGridMuj(ramecek);
    // DruhyMrizek is indexed by the Mrizka value, so its order has to match that enumeration.
    PripravMrizkuDez(*grid, DruhyMrizek[mrizka]);
    rozvrh->addWidget(grid);
    zalozka->layout()->addWidget(ramecek);
    mMrizky[mrizka] = grid;
    return grid;
}

void TFSp_PHSW::VytvorTlacitka(QWidget *zalozka,
                               std::initializer_list<std::pair<const char *, std::function<void()>>> tlacitka)
{
    auto *rada = new QHBoxLayout;
    for (const auto &[popisek, akce] : tlacitka) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(popisek), zalozka);
        // The action is copied into the connection because the list of buttons is gone once this
        // method returns. The load test sits here so that the actions themselves need none.
        connect(tlacitko, &QPushButton::clicked, this, [this, akce] {
            if (mOvladac.JeNacten())
                akce();
        });
        rada->addWidget(tlacitko);
    }
    rada->addStretch();
    // QLayout has no addLayout, hence the cast to the type that VytvorZalozku installed.
    static_cast<QVBoxLayout *>(zalozka->layout())->addLayout(rada);
}

// Returns the action without running it. The grid is looked up by index at the click, and the
// refresh follows the change in the same step.
std::function<void()> TFSp_PHSW::Pridej(Mrizka mrizka)
{
    return [this, mrizka] {
        mMrizky[mrizka]->PridejRadek();
        mMrizky[mrizka]->ObnovVse();
    };
}

std::function<void()> TFSp_PHSW::Uber(Mrizka mrizka)
{
    return [this, mrizka] {
        mMrizky[mrizka]->SmazRadek();
        mMrizky[mrizka]->ObnovVse();
    };
}

// The copy is made by the grid itself; which row it takes is decided there, as no row is passed.
std::function<void()> TFSp_PHSW::Zkopiruj(Mrizka mrizka)
{
    return [this, mrizka] {
        mMrizky[mrizka]->DuplikujRadek();
        mMrizky[mrizka]->ObnovVse();
    };
}

// Removes the management set of the current row in the interventions grid, after giving the
// controller a chance to act on its number.
void TFSp_PHSW::UberHS()
{
    TStringGridMuj &zasahy = *mMrizky[HSZasah];
    // A row without an element, or with one of another class, gives null and nothing is removed.
    const auto *hs = dynamic_cast<const TCisHs *>(zasahy.PrvekRadku(zasahy.LRow()));
    if (!hs)
        return;
    // The number has to be passed on before the row is deleted, since hs points into that row's
    // element and must not be used afterwards.
    mOvladac.PredOdebranimHS(hs->mCISLO_HS);
    mMrizky[HospSoub]->ObnovVse();
    // Uber only builds the action, so the second pair of parentheses runs it at once.
    Uber(HSZasah)();
}

void TFSp_PHSW::SeradRadky()
{
    // One sort serves the buttons of two tabs, so both the HS grid and the species grid are
    // refreshed whichever button was clicked.
    mOvladac.SeradRadky();
    mMrizky[HospSoub]->ObnovVse();
    mMrizky[DrKtg]->ObnovVse();
}

// Stores the chosen mode and redraws. Before a unit is loaded the choice is not passed to the
// controller.
void TFSp_PHSW::NastavRezim(bool dohromady)
{
    if (!mOvladac.JeNacten())
        return;
    mOvladac.SetDohromady(dohromady);
    ObnovMrizky();
}

// Brings the window in line with the model: the mode buttons, the layout of the species grid and
// the set behind each grid. It needs a loaded unit and is run after loading, importing, checking
// or changing the mode.
void TFSp_PHSW::ObnovMrizky()
{
    TCiselNexor &nexor = mOvladac.Nexor();
    // The sets stand in the order of the Mrizka values, because the loop below pairs them with the
    // grids by index. A new grid needs its entry here and in DruhyMrizek at the same position.
    const std::array<TLesniMnozina *, PocetMrizek> mnoziny{nexor.LesTypDezMN(), nexor.HospSoubDezMN(),
                                                           nexor.DrKtgDezMN(), nexor.SpecPodHSDezMN(),
                                                           nexor.CisHsMN()};
    const bool dohromady = mOvladac.Dohromady();
    {
        // Showing the mode is no choice of it.
        const QSignalBlocker blokDohromady(mDohromady), blokZvlast(mZvlast);
        (dohromady ? mDohromady : mZvlast)->setChecked(true);
    }
    // The mode is applied before the loop, so that the species grid is redrawn with the right
    // layout.
    NastavRezimDrKtg(*mMrizky[DrKtg], dohromady);
    for (int i = 0; i < PocetMrizek; ++i) {
        // The set is attached again on every refresh, not only after loading, and only then is the
        // grid redrawn from it.
        mMrizky[std::size_t(i)]->SetObLesMN(mnoziny[std::size_t(i)]);
        mMrizky[std::size_t(i)]->ObnovVse();
    }
}

void TFSp_PHSW::FormShow()
{
    FormShow(VerzeSouboruProgramu());
}

// The unit has to be loaded first, because the description, the title and the sets behind the
// grids are all taken from the controller afterwards. The version text is a parameter, so a caller
// can give one other than the program file's own.
void TFSp_PHSW::FormShow(const QString &verzeSouboru)
{
    mOvladac.NactiCelek(verzeSouboru);
    mMemoPopis->setPlainText(mOvladac.Popis().join(u'\n'));
    setWindowTitle(mOvladac.Titulek());
    ObnovMrizky();
}

void TFSp_PHSW::closeEvent(QCloseEvent *event)
{
    // The question is asked only when a unit is loaded and only at the first close; mUkonceno
    // keeps a repeated close event from asking or saving again.
    if (mOvladac.JeNacten() && !mUkonceno
        && platform::ui::isYes(TdotazF1(QStringLiteral("Dotaz na uložení."),
                                        {QStringLiteral("Má se uložit nastavení Lumbra ?"), QString(), QString()},
                                        false, true))) {
        // The memo's text is split back into lines, the reverse of the join made when it was
        // shown.
        mOvladac.SetPopis(mMemoPopis->toPlainText().split(u'\n'));
        QList<std::function<void()>> kroky;
        // Makes one step per grid that stores its cells in the element behind them. The steps are
        // handed to the controller's save instead of being run here.
        for (TStringGridMuj *mrizka : mMrizky)
            kroky.append([mrizka] { mrizka->UlozBunkyDoPrvku(); });
        mOvladac.Uloz(kroky);
    }
    // The window closes whatever the answer and the save.
    mUkonceno = true;
    QMainWindow::closeEvent(event);
    // The event loop is ended explicitly, with code 0, and only if the base class left the close
    // event accepted.
    if (event->isAccepted())
        QCoreApplication::exit(0);
}
