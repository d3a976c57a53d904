/*
 * Builds the conversion window from the button table and connects it to its controller mOvladac.
 * Each click passes the button's object name to Stiskni; texts, protocol lines and the start and
 * end of a run come back through callbacks set in the constructor. The constructor creates no unit
 * itself, so FormShow has to run before the buttons can be used. Closing is refused while a run
 * goes.
 */
#include "programs/Quarnex15/shell/Prev_hlOkno.h"

#include "programs/Quarnex15/shell/TlacitkaPrevodu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The layout of the buttons: two columns of buttons of one size under the
// status line.
constexpr int Levy = 16;
constexpr int Horni = 64;
constexpr int SirkaTlacitka = 470;
constexpr int VyskaTlacitka = 26;
constexpr int Radek = 28;
constexpr int Mezera = 12;

} // namespace

TFPrev_hl::TFPrev_hl(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FPrev_hl"));
    setWindowTitle(QStringLiteral("Quarnex 2011"));
    setFont(QFont(QStringLiteral("System"), 10));
    auto *plocha = new QWidget(this);
    setCentralWidget(plocha);

    mEdit1 = new QLineEdit(plocha);
    mEdit1->setObjectName(QStringLiteral("Edit1"));
    mEdit1->setReadOnly(true);
    mEdit1->setFont(QFont(QStringLiteral("Small Fonts"), 9));
    mEdit1->setGeometry(Levy, 16, 657, 21);
    mLFileVersion = new QLabel(QStringLiteral("Verze:") + VerzeSouboruProgramu(), plocha);
    mLFileVersion->setObjectName(QStringLiteral("LFileVersion"));
    mLFileVersion->move(700, 12);
    mLPopisVerze = new QLabel(PopisVerzeProgramu(), plocha);
    mLPopisVerze->setObjectName(QStringLiteral("LPopisVerze"));
    mLPopisVerze->move(700, 32);

    int poradi = 0;
    // Rows in a column. Hidden buttons do not raise poradi, so they leave no gap in the grid.
    const int vRadku = 21;
    for (const TTlacitkoPrevodu &t : TlacitkaPrevodu()) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(t.Popisek), plocha);
        const QString jmeno = QString::fromLatin1(t.Jmeno);
        tlacitko->setObjectName(jmeno);
        tlacitko->setToolTip(tlacitko->text());
        if (t.Viditelne) {
            // The quotient gives the column and the remainder the row. For example, poradi 20 is
            // the last row of the first column at x 16, y 64 + 20 * 28 = 624, and poradi 21 starts
            // the second at x 16 + 482 = 498, y 64.
            tlacitko->setGeometry(Levy + (poradi / vRadku) * (SirkaTlacitka + Mezera), Horni + (poradi % vRadku) * Radek,
                                  SirkaTlacitka, VyskaTlacitka);
            ++poradi;
        } else {
            tlacitko->hide();
        }
        // The name is captured by value, since jmeno ends with each pass of the loop. It is also
        // the key of the handler, so the table and NastavObsluhu must spell it alike.
        connect(tlacitko, &QPushButton::clicked, this, [this, jmeno] { mOvladac.Stiskni(jmeno); });
        mTlacitka.append(tlacitko);
    }
    mMemo1 = new QPlainTextEdit(plocha);
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    // The top is 64 + 21 * 28 + 12 = 664, just under a full column of buttons.
    mMemo1->setGeometry(Levy, Horni + 21 * Radek + Mezera, 913, 225);
    mMemo1->hide();

    mOvladac.SetZobrazeni([this](const QString &text) { mEdit1->setText(text); });
    mOvladac.SetProtokol([this](const QString &radek) {
        mMemo1->show();
        mMemo1->appendPlainText(radek);
    });
    // The end of a run goes through ObnovTlacitka instead of enabling everything, so buttons
    // without a handler stay disabled.
    mOvladac.SetZmenaBehu([this](bool bezi) {
        if (bezi)
            for (QPushButton *t : std::as_const(mTlacitka))
                t->setEnabled(false);
        else
            ObnovTlacitka();
    });
    PripojObsluhy(mOvladac);
    resize(983, 728);
    ObnovTlacitka();
}

TFPrev_hl::~TFPrev_hl() = default;

void TFPrev_hl::ObnovTlacitka()
{
    for (QPushButton *t : std::as_const(mTlacitka))
        t->setEnabled(mOvladac.JeCelek() && mOvladac.JePovolene(t->objectName()));
}

void TFPrev_hl::FormShow()
{
    FormShow(VerzeSouboruProgramu());
}

void TFPrev_hl::FormShow(const QString &verzeSouboru)
{
    setWindowTitle(TitulekQuarnexu(verzeSouboru));
    mLFileVersion->setText(QStringLiteral("Verze:") + verzeSouboru);
    mLFileVersion->adjustSize();
    mLPopisVerze->setText(PopisVerzeProgramu(verzeSouboru));
    mLPopisVerze->adjustSize();
    mOvladac.FormShow();
    // Has to follow the controller's FormShow: JeCelek is true only once the unit exists, and
    // until then every button is disabled.
    ObnovTlacitka();
}

void TFPrev_hl::closeEvent(QCloseEvent *event)
{
    // A run keeps the window: it ends first (its stop asked for).
    if (mOvladac.JeCelek() && mOvladac.Ramec().Bezi()) {
        // Only asks the run to stop. This close request is dropped and not repeated here, so the
        // window stays open until it is closed again.
        mOvladac.Radek().Zastav();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Ends the event loop with code 0 even if another window, such as a text window, is still
    // open.
    if (event->isAccepted())
        QCoreApplication::exit(0);
}
