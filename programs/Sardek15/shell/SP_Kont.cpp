/*
 * Builds the checks window and its separate state-forest window and ties both to the controller
 * mOvladac, which holds the state. Clicks and ticks go down as calls to the controller; after a
 * change the controller calls back into Obnov, which copies its state into the widgets. Ticks
 * travel in both directions, so Obnov blocks the boxes' signals while it sets them. The callback
 * is set once the widgets exist and is taken away again before they are destroyed.
 */
#include "programs/Sardek15/shell/SP_Kont.h"

#include "programs/Sardek15/shell/PolickaKontrol.h"
#include "programs/Sardek15/shell/SesKont.h"
#include "programs/Sardek15/shell/Sp_chyby.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <functional>

namespace {

struct TTlacitko
{
    const char *Jmeno;
    const char *Popisek;
    QRect Misto;
    // Null leaves the button without a table command; the constructor then finds it by its object
    // name and connects it itself.
    void (TSpKont::*Prikaz)();
};

/// The buttons over the controller's commands; the run, the interrupt, the
/// error list and the state-forest window are wired apart.
const TTlacitko Tlacitka[] = {
    {"ButOdpojVse", "Odpoj vše", {8, 0, 75, 23}, &TSpKont::OdpojVse},
    {"ButPripojVse", "Připoj vše", {88, 0, 75, 23}, &TSpKont::PripojVse},
    {"ButVse", "Kontrolovat", {264, 0, 97, 23}, nullptr},
    {"ButChyb", "Chyby - databáze", {364, 0, 119, 23}, nullptr},
    {"ButSest", "Chyby sestava", {494, 0, 105, 23}, nullptr},
    {"ButUlNast", "Ulož nastavení kontrol", {128, 24, 137, 23}, &TSpKont::UlozNastaveniVyberem},
    {"ButNactKont", "Načti nastavení kontrol", {272, 24, 137, 23}, &TSpKont::NactiNastaveniVyberem},
};

QPushButton *Tlacitko(QWidget *rodic, const char *jmeno, const QString &popisek, const QRect &misto)
{
    auto *tlacitko = new QPushButton(popisek, rodic);
    tlacitko->setObjectName(QString::fromLatin1(jmeno));
    tlacitko->setGeometry(misto);
    return tlacitko;
}

QLineEdit *Edit(QWidget *rodic, const char *jmeno, const QRect &misto)
{
    auto *edit = new QLineEdit(rodic);
    edit->setObjectName(QString::fromLatin1(jmeno));
    edit->setGeometry(misto);
    // The edits only show the controller's texts; nothing reads them back.
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TSPX_Kont::TSPX_Kont(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("SPX_Kont"));
    setWindowTitle(QStringLiteral("Kontroly"));
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(13);
    pismo.setBold(true);
    setFont(pismo);
    resize(975, 720);

    // The scroll area keeps the size its widget has, so plocha must be given its own size once the
    // boxes are placed.
    auto *posun = new QScrollArea(this);
    setCentralWidget(posun);
    auto *plocha = new QWidget;
    posun->setWidget(plocha);

    for (const TTlacitko &t : Tlacitka) {
        QPushButton *tlacitko = Tlacitko(plocha, t.Jmeno, QString::fromUtf8(t.Popisek), t.Misto);
        if (t.Prikaz)
            connect(tlacitko, &QPushButton::clicked, this, [this, prikaz = t.Prikaz] { (mOvladac.*prikaz)(); });
        // Collected so that Obnov can disable these buttons during a run.
        mPrikazy.append(tlacitko);
    }
    connect(findChild<QPushButton *>(QStringLiteral("ButVse")), &QPushButton::clicked, this,
            [this] { (void)mOvladac.Kontroluj(); });
    // The slot reads mChyby at the click, so the window may be created further down.
    connect(findChild<QPushButton *>(QStringLiteral("ButChyb")), &QPushButton::clicked, this, [this] {
        mChyby->FormShow(mOvladac.SlozkaDat());
        mChyby->open();
    });
    connect(findChild<QPushButton *>(QStringLiteral("ButSest")), &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so a table that cannot be opened ends
        // here as a message.
        try {
            ZobrazSestavuChyb(mOvladac.SlozkaDat());
        } catch (const std::exception &chyba) {
            platform::ui::interaction().error(QString::fromUtf8(chyba.what()));
        }
    });
    mChyby = new TSpx_Chyby(this);
    // Not added to mPrikazy, which is why it stays enabled during a run.
    mButPrer = Tlacitko(plocha, "ButPrer", QStringLiteral("Přerušení kontrol"), {608, 0, 137, 25});
    connect(mButPrer, &QPushButton::clicked, this, [this] { mOvladac.Prerus(); });

    // Qt::Window makes this a top-level window although the main window owns it. It must exist
    // before the loop over the boxes, which uses it as a parent.
    mOknoDaz = new QWidget(this, Qt::Window);
    mOknoDaz->setObjectName(QStringLiteral("SPXKoZIR"));
    mOknoDaz->setWindowTitle(QStringLiteral("SPXKoZIR"));
    mOknoDaz->resize(627, 300);
    QFont pismoDaz(QStringLiteral("MS Sans Serif"));
    pismoDaz.setPixelSize(11);
    mOknoDaz->setFont(pismoDaz);
    QPushButton *butZir = Tlacitko(plocha, "ButZIR", QStringLiteral("Kontroly DAZ"), {167, 0, 93, 23});
    connect(butZir, &QPushButton::clicked, mOknoDaz, &QWidget::show);
    mPrikazy.append(butZir);

    auto *verze = new QLabel(QStringLiteral("Verze:") + VerzeSouboruProgramu(), plocha);
    verze->setObjectName(QStringLiteral("LFileVersion"));
    verze->move(755, 0);
    auto *popis = new QLabel(PopisVerzeProgramu(), plocha);
    popis->setObjectName(QStringLiteral("LPopisVerze"));
    popis->move(755, 20);
    auto *soubor = new QLabel(QStringLiteral("Soubor kontrol :"), plocha);
    soubor->setObjectName(QStringLiteral("Label1"));
    soubor->move(8, 52);
    mEdAdrKont = Edit(plocha, "EdAdrKont", {112, 48, 537, 24});
    mEdit1 = Edit(plocha, "Edit1", {112, 70, 617, 24});

    // Lowest edge of the boxes in the scrolling area. Boxes of the other window don't count, since
    // their coordinates belong to that window.
    int dole = 0;
    for (const TPolickoKontroly &p : PolickaKontrol()) {
        auto *policko =
            new QCheckBox(TitulekPolicka(p), p.Okno == TOknoPolicka::Hlavni ? plocha : mOknoDaz);
        policko->setObjectName(QString::fromLatin1(p.Jmeno));
        policko->setGeometry(UmisteniPolicka(p));
        policko->setStyleSheet(QStringLiteral("QCheckBox { background-color: aqua; }"));
        policko->installEventFilter(this);
        // The number is captured by value, because p lives only for one pass of the loop.
        connect(policko, &QCheckBox::toggled, this,
                [this, cislo = p.Cislo](bool zaskrtnuto) { mOvladac.SetZaskrtnuto(cislo, zaskrtnuto); });
        mPolicka.insert(p.Cislo, policko);
        if (p.Okno == TOknoPolicka::Hlavni)
            dole = std::max(dole, policko->geometry().bottom());
    }
    // The width is 975 - 20 = 955, less than the window's 975; the height ends 8 pixels below the
    // lowest box.
    plocha->resize(975 - 20, dole + 8);

    // Set last, because Obnov touches every widget made above. The controller read its rule-set
    // file while it had no callback, so the first refresh is called by hand.
    mOvladac.SetObnov([this] { Obnov(); });
    Obnov();
}

TSPX_Kont::~TSPX_Kont()
{
    // mOvladac is the first member declared and so is destroyed last, after mPolicka and mPrikazy.
    // Without this, a status text sent during its destruction would run Obnov on members already
    // gone.
    mOvladac.SetObnov({});
}

void TSPX_Kont::Obnov()
{
    for (auto it = mPolicka.cbegin(); it != mPolicka.cend(); ++it) {
        // Without the blocker setChecked would emit toggled and write the value straight back into
        // the controller.
        const QSignalBlocker bez(it.value());
        it.value()->setChecked(mOvladac.JeZaskrtnuto(it.key()));
    }
    mEdAdrKont->setText(mOvladac.ZobrazenySoubor());
    mEdit1->setText(mOvladac.Stav());
    // Paints at once instead of waiting for the event loop, so the status text shows even while a
    // command is still working.
    mEdit1->repaint();
    const bool bezi = mOvladac.Bezi();
    for (QPushButton *tlacitko : std::as_const(mPrikazy))
        tlacitko->setEnabled(!bezi);
    // The waiting text stands from the request until the run ends; a request flag without a run
    // does not change the caption.
    mButPrer->setText(bezi && mOvladac.Preruseni() ? QStringLiteral("Čekejte.") : QStringLiteral("Přerušení kontrol"));
    // The title is empty until the unit is loaded; until then the caption from the constructor
    // stays.
    if (!mOvladac.Titulek().isEmpty())
        setWindowTitle(mOvladac.Titulek());
}

void TSPX_Kont::FormShow()
{
    FormShow(VerzeSouboruProgramu());
}

void TSPX_Kont::FormShow(const QString &verzeSouboru)
{
    mOvladac.NactiCelek(verzeSouboru);
}

bool TSPX_Kont::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Focus alone counts, by mouse or by Tab, even if the box is not toggled. The event is only
    // observed and goes on to the box.
    if (udalost->type() == QEvent::FocusIn && qobject_cast<QCheckBox *>(objekt))
        mOvladac.VstupDoPolicka();
    return QMainWindow::eventFilter(objekt, udalost);
}

void TSPX_Kont::closeEvent(QCloseEvent *event)
{
    // Refused during a run or after a failed save. The question may open a dialog here, before
    // anything is closed.
    if (!mOvladac.MuzeZavrit()) {
        event->ignore();
        return;
    }
    mOknoDaz->close();
    QMainWindow::closeEvent(event);
    // Ends the event loop explicitly with code 0, whichever other windows are still open.
    QCoreApplication::exit(0);
}
