#include "programs/Folivar15/shell/Uvybhkpt.h"

#include "programs/Folivar15/shell/HlavniMenu.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

QFont Pismo(int body, bool tucne = false)
{
    QFont pismo(QStringLiteral("Arial"), body);
    pismo.setBold(tucne);
    return pismo;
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
    mLFileVersion = new QLabel(QStringLiteral("Verze:") + VerzeSouboruProgramu(), plocha);
    mLFileVersion->setObjectName(QStringLiteral("LFileVersion"));
    mLFileVersion->setFont(Pismo(10, true));
    mLFileVersion->move(715, 8);
    mLFileVersion->adjustSize();
    mLPopisVerze = new QLabel(PopisVerzeProgramu(), plocha);
    mLPopisVerze->setObjectName(QStringLiteral("LPopisVerze"));
    mLPopisVerze->setFont(Pismo(10, true));
    mLPopisVerze->move(715, 28);
    mLPopisVerze->adjustSize();
    // The progress line of long commands, shown only while one runs.
    mEdit1 = new QLineEdit(plocha);
    mEdit1->setObjectName(QStringLiteral("Edit1"));
    mEdit1->setGeometry(8, 34, 329, 21);
    mEdit1->hide();
    mChOdkor = new QCheckBox(QStringLiteral("Tisknout odkorněná data"), plocha);
    mChOdkor->setObjectName(QStringLiteral("Ch_Odkor"));
    mChOdkor->setFont(Pismo(8));
    mChOdkor->setChecked(mOvladac.OdkorneneHodnoty());
    mChOdkor->move(352, 32);
    mChOdkor->adjustSize();
    mChUkonTisk = new QCheckBox(QStringLiteral("Ukončovat tisk"), plocha);
    mChUkonTisk->setObjectName(QStringLiteral("Ch_UkonTisk"));
    mChUkonTisk->setFont(Pismo(8));
    mChUkonTisk->setChecked(mOvladac.UkoncovatTisk());
    mChUkonTisk->move(352, 56);
    mChUkonTisk->adjustSize();
    auto *label1 = new QLabel(QStringLiteral("Font pro tisk"), plocha);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(Pismo(8));
    label1->move(512, 40);
    label1->adjustSize();
    mEdFont = new QLineEdit(plocha);
    mEdFont->setObjectName(QStringLiteral("Ed_Font"));
    mEdFont->setFrame(false);
    mEdFont->setFont(Pismo(9));
    mEdFont->setGeometry(512, 56, 97, 21);

    connect(mChOdkor, &QCheckBox::toggled, this, [this](bool zaskrtnuto) { mOvladac.SetOdkorneneHodnoty(zaskrtnuto); });
    connect(mChUkonTisk, &QCheckBox::toggled, this, [this](bool zaskrtnuto) { mOvladac.SetUkoncovatTisk(zaskrtnuto); });
    connect(mEdFont, &QLineEdit::textChanged, this, [this](const QString &text) { mOvladac.SetFontKnihy(text); });

    VytvorMenu();
    resize(1096, 236);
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
