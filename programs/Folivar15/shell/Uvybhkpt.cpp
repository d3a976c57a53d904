#include "programs/Folivar15/shell/Uvybhkpt.h"

#include "programs/Folivar15/shell/HlavniMenu.h"
#include "programs/Folivar15/shell/PrikazyMenu.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <algorithm>

namespace {

QFont Pismo(int body, bool tucne = false)
{
    QFont pismo(QStringLiteral("Arial"), body);
    pismo.setBold(tucne);
    return pismo;
}

/// A label or check box of the design: its name, Arial of that size, at its
/// place, as wide as its text.
template <class W> W *Popisek(W *prvek, const QString &jmeno, const QFont &pismo, int x, int y)
{
    prvek->setObjectName(jmeno);
    prvek->setFont(pismo);
    prvek->move(x, y);
    prvek->adjustSize();
    return prvek;
}

} // namespace

TFVybHkPt::TFVybHkPt(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FVybHkPt"));
    setWindowTitle(QStringLiteral("Tisky hospodářských knih a plochových tabulek"));
    setFont(QFont(QStringLiteral("System"), 10));
    auto *plocha = new QWidget(this);
    setCentralWidget(plocha);

    mEdit2 = new QLineEdit(plocha);
    mEdit2->setObjectName(QStringLiteral("Edit2"));
    mEdit2->setFrame(false);
    mEdit2->setReadOnly(true);
    mEdit2->setGeometry(16, 8, 681, 21);
    mLFileVersion = Popisek(new QLabel(QStringLiteral("Verze:") + VerzeSouboruProgramu(), plocha),
                            QStringLiteral("LFileVersion"), Pismo(10, true), 715, 8);
    mLPopisVerze = Popisek(new QLabel(PopisVerzeProgramu(), plocha), QStringLiteral("LPopisVerze"), Pismo(10, true),
                           715, 28);
    // The progress line of long commands, shown only while one runs.
    mEdit1 = new QLineEdit(plocha);
    mEdit1->setObjectName(QStringLiteral("Edit1"));
    mEdit1->setGeometry(8, 34, 329, 21);
    mEdit1->hide();
    mChOdkor = Popisek(new QCheckBox(QStringLiteral("Tisknout odkorněná data"), plocha), QStringLiteral("Ch_Odkor"),
                       Pismo(8), 352, 32);
    mChOdkor->setChecked(mOvladac.OdkorneneHodnoty());
    mChUkonTisk = Popisek(new QCheckBox(QStringLiteral("Ukončovat tisk"), plocha), QStringLiteral("Ch_UkonTisk"),
                          Pismo(8), 352, 56);
    mChUkonTisk->setChecked(mOvladac.UkoncovatTisk());
    Popisek(new QLabel(QStringLiteral("Font pro tisk"), plocha), QStringLiteral("Label1"), Pismo(8), 512, 40);
    mEdFont = new QLineEdit(plocha);
    mEdFont->setObjectName(QStringLiteral("Ed_Font"));
    mEdFont->setFrame(false);
    mEdFont->setFont(Pismo(9));
    mEdFont->setGeometry(512, 56, 97, 21);

    connect(mChOdkor, &QCheckBox::toggled, this, [this](bool zaskrtnuto) { mOvladac.SetOdkorneneHodnoty(zaskrtnuto); });
    connect(mChUkonTisk, &QCheckBox::toggled, this, [this](bool zaskrtnuto) { mOvladac.SetUkoncovatTisk(zaskrtnuto); });
    connect(mEdFont, &QLineEdit::textChanged, this, [this](const QString &text) { mOvladac.SetFontKnihy(text); });

    PripojPrikazy(mOvladac, this);
    VytvorMenu();
    // Wide enough for the whole menu in one row: no item hides behind the
    // menu bar's extension.
    resize(std::max(1096, SirkaMenu()), 236);
}

TFVybHkPt::~TFVybHkPt() = default;

void TFVybHkPt::VytvorMenu()
{
    QMenu *podmenu = nullptr;
    for (const TPolozkaMenu &polozka : PolozkyMenu()) {
        const QString popisek = QString::fromUtf8(polozka.Popisek);
        QAction *akce = nullptr;
        if (polozka.Druh == TDruhPolozky::Podmenu) {
            podmenu = menuBar()->addMenu(popisek);
            akce = podmenu->menuAction();
        } else {
            akce = new QAction(popisek, this);
            (polozka.Uroven == 0 || !podmenu ? static_cast<QWidget *>(menuBar()) : podmenu)->addAction(akce);
            akce->setVisible(polozka.Druh != TDruhPolozky::Skryta);
            connect(akce, &QAction::triggered, this, [this, &polozka] { mOvladac.Spust(polozka); });
            mPolozky.append(akce);
        }
        akce->setObjectName(QString::fromLatin1(polozka.Jmeno));
    }
    ObnovMenu();
}

int TFVybHkPt::SirkaMenu() const
{
    QMenuBar *lista = menuBar();
    int sirka = 0;
    for (QAction *akce : lista->actions())
        if (akce->isVisible())
            sirka = std::max(sirka, lista->actionGeometry(akce).right() + 1);
    const QStyle *styl = lista->style();
    return sirka + styl->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, lista)
           + styl->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, lista);
}

void TFVybHkPt::ObnovMenu()
{
    for (QAction *akce : mPolozky) {
        const TPolozkaMenu *polozka = PolozkaMenu(akce->objectName());
        akce->setEnabled(mOvladac.JeNacten() && mOvladac.JePovolena(*polozka));
    }
}

void TFVybHkPt::FormShow()
{
    FormShow(VerzeSouboruProgramu());
}

void TFVybHkPt::FormShow(const QString &verzeSouboru)
{
    mOvladac.NactiCelek(verzeSouboru);
    mEdit2->setText(mOvladac.DatovaSlozka());
    mEdFont->setText(mOvladac.FontKnihy());
    setWindowTitle(mOvladac.Titulek());
    ObnovMenu();
}

void TFVybHkPt::closeEvent(QCloseEvent *event)
{
    if (mOvladac.JeNacten())
        mOvladac.UlozFont();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::exit(0);
}
