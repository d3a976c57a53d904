/*
 * Builds the main window's panel and its table-driven menu, and passes what the user does to the
 * TRendalMn member, which holds the state and the commands. The constructor attaches the window's
 * own commands and then builds the menu; FormShow loads the unit, fills the edits and refreshes
 * the menu. A menu entry is tied to its table row by object name, through which ObnovMenu finds it
 * again. Closing the window runs the end-of-run step and then stops the event loop.
 */
#include "programs/Rendal13/shell/URendalMn.h"

#include "programs/Rendal13/dokumenty/WordOle.h"
#include "programs/Rendal13/shell/HlavniMenu.h"
#include "programs/Rendal13/shell/NastVyp.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace {

/// The captions of the panel: green, italic, underlined Arial.
QLabel *Popisek(const QString &text, const QString &jmeno, QWidget *rodic, int x, int y)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(jmeno);
    QFont pismo(QStringLiteral("Arial"), 10);
    pismo.setItalic(true);
    pismo.setUnderline(true);
    popisek->setFont(pismo);
    QPalette paleta = popisek->palette();
    paleta.setColor(QPalette::WindowText, Qt::darkGreen);
    popisek->setPalette(paleta);
    popisek->move(x, y);
    popisek->adjustSize();
    return popisek;
}

/// A read-only edit of the unit: borderless, bold Arial on the button face.
QLineEdit *Udaj(const QString &jmeno, QWidget *rodic, int x, int y, int sirka)
{
    auto *edit = new QLineEdit(rodic);
    edit->setObjectName(jmeno);
    edit->setReadOnly(true);
    edit->setFrame(false);
    QFont pismo(QStringLiteral("Arial"), 10);
    pismo.setBold(true);
    edit->setFont(pismo);
    QPalette paleta = edit->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    edit->setPalette(paleta);
    edit->setGeometry(x, y, sirka, 21);
    return edit;
}

} // namespace

TFRendalMn::TFRendalMn(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FRendalMn"));
    setWindowTitle(QStringLiteral("LHP - Rendal"));
    auto *panel = new QWidget(this);
    setCentralWidget(panel);

    Popisek(QStringLiteral("Adresář s daty:"), QStringLiteral("Label4"), panel, 16, 8);
    mECestaData = Udaj(QStringLiteral("ECestaData"), panel, 16, 28, 560);
    Popisek(QStringLiteral("Název:"), QStringLiteral("Label3"), panel, 16, 56);
    mELHCNaz = Udaj(QStringLiteral("ELHCNaz"), panel, 16, 76, 560);
    Popisek(QStringLiteral("Kód:"), QStringLiteral("Label1"), panel, 16, 108);
    mELHCKod = Udaj(QStringLiteral("ELHCKod"), panel, 64, 106, 80);
    Popisek(QStringLiteral("Platnost:"), QStringLiteral("Label2"), panel, 168, 108);
    mELHPOD = Udaj(QStringLiteral("ELHPOD"), panel, 240, 106, 60);
    mLabel5 = Popisek(QStringLiteral("Verze: "), QStringLiteral("Label5"), panel, 16, 140);
    mOsnova = new QCheckBox(QStringLiteral("Osnova"), panel);
    mOsnova->setObjectName(QStringLiteral("Osnova"));
    mOsnova->move(336, 106);
    mOsnova->adjustSize();
    // Connected to clicked, which setChecked does not emit, so FormShow can fill the box without
    // writing the unit header back.
    connect(mOsnova, &QCheckBox::clicked, this, [this](bool zaskrtnuto) { mOvladac.SetOsnova(zaskrtnuto); });

    // Attached before VytvorMenu, whose closing ObnovMenu already asks which entries have a
    // command.
    mOvladac.NastavPrikaz(QStringLiteral("Konec1"), [this] { close(); });
    mOvladac.NastavPrikaz(QStringLiteral("Volitelnanastaveni1"), [this] {
        mOvladac.VolitelnaNastaveni([this](TVolitelnaNastaveni &boxy) { return ZobrazNastaveniVypoctu(boxy, this); });
    });
    mOvladac.NastavPrikaz(QStringLiteral("NastaveniWordu"), [this] {
        TFWordOle dialog(mOvladac.DokumentyWord(), mOvladac.Kontext().SouborRendalIni(), this);
        dialog.exec();
    });
    VytvorMenu();
    resize(600, 200);
}

TFRendalMn::~TFRendalMn() = default;

void TFRendalMn::VytvorMenu()
{
    // The submenu that the entries of each level go into.
    std::array<QMenu *, 2> podmenu{};
    for (const TPolozkaMenu &polozka : PolozkyMenu()) {
        const QString popisek = QString::fromUtf8(polozka.Popisek);
        QAction *akce = nullptr;
        // An entry of level 1 goes into podmenu[0], the submenu last built at level 0, so the
        // table must list a submenu before its entries.
        QMenu *rodic = polozka.Uroven == 0 ? nullptr : podmenu.at(polozka.Uroven - 1);
        if (polozka.Druh == TDruhPolozky::Podmenu) {
            QMenu *menu = rodic ? rodic->addMenu(popisek) : menuBar()->addMenu(popisek);
            // Two levels are remembered; an entry of level 3 would make at() throw.
            if (polozka.Uroven < int(podmenu.size()))
                podmenu.at(polozka.Uroven) = menu;
            if (polozka.PlochovaMira)
                connect(menu, &QMenu::aboutToShow, this,
                        [this, mira = *polozka.PlochovaMira] { mOvladac.Kontext().PlochovaVymery = mira; });
            akce = menu->menuAction();
        } else {
            akce = new QAction(popisek, this);
            akce->setCheckable(polozka.Druh == TDruhPolozky::Zaskrtavaci);
            if (rodic)
                rodic->addAction(akce);
            else
                menuBar()->addAction(akce);
            // The slot keeps a reference to the table's row, not a copy, so the table must outlive
            // the window.
            connect(akce, &QAction::triggered, this, [this, &polozka] { mOvladac.Spust(polozka); });
            // Submenus are not collected, so ObnovMenu leaves them enabled.
            mPolozky.append(akce);
        }
        akce->setObjectName(QString::fromLatin1(polozka.Jmeno));
    }
    ObnovMenu();
}

void TFRendalMn::ObnovMenu()
{
    // The lookup result is used unchecked: the names in mPolozky come from the same table in
    // VytvorMenu.
    for (QAction *akce : mPolozky) {
        const TPolozkaMenu *polozka = PolozkaMenu(akce->objectName());
        // "Konec" ends even a run whose start-up failed.
        akce->setEnabled(mOvladac.JePovolena(*polozka)
                         && (mOvladac.JeNacten() || akce->objectName() == QLatin1String("Konec1")));
    }
}

bool TFRendalMn::FormShow()
{
    return FormShow(VerzeSouboruProgramu());
}

bool TFRendalMn::FormShow(const QString &verzeSouboru)
{
    mLabel5->setText(QStringLiteral("Verze: ") + verzeSouboru);
    mLabel5->adjustSize();
    const bool nacten = mOvladac.NactiCelek(verzeSouboru);
    // Without a unit the edits keep their empty texts.
    if (mOvladac.JeNacten()) {
        const RendalContext &kontext = mOvladac.Kontext();
        mELHCKod->setText(kontext.KodLHC);
        mELHPOD->setText(kontext.PlatnostOd);
        mELHCNaz->setText(kontext.NazevLHC);
        mECestaData->setText(kontext.SlozkaDat);
        mOsnova->setChecked(kontext.Osnova);
    }
    // Needed after the start-up, since entries other than Konec1 stay disabled until a unit is
    // loaded.
    ObnovMenu();
    return nacten;
}

void TFRendalMn::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // A refused close must leave the work files and the program as they are.
    if (!event->isAccepted())
        return;
    mOvladac.Ukonci();
    // Ends the loop explicitly, as open previews or table views would otherwise keep the program
    // running.
    QCoreApplication::exit(0);
}
