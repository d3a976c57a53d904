/*
 * Puts a window around TDtbVyb, which holds the selections, the destination and the transaction.
 * The window hands itself to that logic as TRozhraniDtbVyb, so the logic can ask questions, write
 * the log and close the check window through it. Clicks, the first showing and closing all pass
 * through Proved, which releases the grid, runs the command, reports an error and redraws with
 * Obnov. A check window is a second TFDtbVyb whose logic is made by the first one's logic and
 * which mKontrola owns. OtevriVyberyLHC connects first and builds a window only when that
 * succeeded.
 */
#include "forest/ui/lhp/UDtbVybOkno.h"

#include "forest/database/lhp/SpojeniLHC.h"
#include "forest/ui/lhp/UUkonTrans.h"
#include "forest/ui/lhp/UVyODDID.h"
#include "forest/ui/okna/MrizkaTabulky.h"
#include "forest/ui/okna/PrubehVEditu.h"
#include "forest/ui/okna/TFVybLHCID.h"
#include "platform/data/ErrorText.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/ui/Interaction.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

/// The buttons of the window: object name, caption, whether a check window
/// keeps it, and the command.
struct TTlacitko
{
    const char *Jmeno;
    QString Popis;
    bool VKontrole;
    // Takes the window as a parameter, so the entries of the button tables need no captures.
    std::function<void(TFDtbVyb &Okno)> Prikaz;
};

// Makes an empty label that is known by its object name. Obnov finds the labels of the destination
// and of the ODD_ID assignment by these names, so a name changed in the constructor must change
// there too.
QLabel *Popisek(const char *Jmeno, QWidget *Rodic)
{
    auto *popisek = new QLabel(Rodic);
    popisek->setObjectName(QString::fromLatin1(Jmeno));
    return popisek;
}

} // namespace

TFDtbVyb::TFDtbVyb(const TVytvorLogiku &Vytvor, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , mZadejLHC([this](const TKlicLHC_IDC &Predvyplneno) { return TFVybLHCID::Zadej(Predvyplneno, this); })
    , mInfoEdit(new QLineEdit(this))
    , mVyber(new QTableView(this))
    , mLog(new QPlainTextEdit(this))
    , mMazano(new QLabel(QStringLiteral("Mazáno"), this))
    , mMrizka(std::make_unique<TMrizkaTabulky>(*mVyber))
{
    setObjectName(QStringLiteral("FDtbVyb"));
    // The logic receives a bare pointer to the progress object, so that object must exist first.
    // The edits and the log were already made in the initializer list, which lets the logic use
    // the window from the start.
    mPrubeh = std::make_unique<TPrubehVEditu>(*mInfoEdit);
    mLogika = Vytvor(*this, mPrubeh.get());
    const TJednotkaLHP &jednotka = mLogika->Jednotka();
    const bool kontrolni = mLogika->JeKontrolni();
    // For LHC_KOD 123 and LHC_KOD_ID 1 the title begins "Výběry 123-1", or "Kontrola 123-1" in a
    // check window. LHC_NAZ is inserted last, so a "%1" inside the name is not taken for a place
    // marker by a later arg.
    setWindowTitle(QStringLiteral("%1 %2-%3 %4")
                       .arg(kontrolni ? QStringLiteral("Kontrola") : QStringLiteral("Výběry"))
                       .arg(jednotka.LHC_KOD)
                       .arg(jednotka.LHC_KOD_ID)
                       .arg(jednotka.LHC_NAZ));
    mInfoEdit->setObjectName(QStringLiteral("InfoEdit"));
    mInfoEdit->setReadOnly(true);
    mVyber->setObjectName(QStringLiteral("DBVyber"));
    mVyber->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mVyber->setSelectionBehavior(QAbstractItemView::SelectRows);
    mVyber->setSelectionMode(QAbstractItemView::SingleSelection);
    mLog->setObjectName(QStringLiteral("RichEdit1"));
    mLog->setReadOnly(true);
    mLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    mMazano->setObjectName(QStringLiteral("LMazano"));
    mMazano->hide();

    auto *jednotky = new QGridLayout;
    const std::pair<QString, QString> radky[] = {
        {QStringLiteral("LHC_KOD :"), QString::number(jednotka.LHC_KOD)},
        {QStringLiteral("LHC_KOD_ID:"), QString::number(jednotka.LHC_KOD_ID)},
        {QStringLiteral("LHC_NAZ:"), jednotka.LHC_NAZ}};
    const char *jmena[] = {"LLHC_KOD", "LLHC_KOD_ID", "LLHC_NAZ"};
    // Each value takes two columns of the single row, caption and text: i = 2 puts LHC_NAZ in
    // columns 4 and 5.
    for (int i = 0; i < 3; ++i) {
        jednotky->addWidget(new QLabel(radky[i].first, this), 0, 2 * i);
        QLabel *hodnota = Popisek(jmena[i], this);
        hodnota->setText(radky[i].second);
        jednotky->addWidget(hodnota, 0, 2 * i + 1);
    }

    const TTlacitko vybery[] = {
        {"ButODD", QStringLiteral("Výběr ODD"), true, [](TFDtbVyb &o) { o.mLogika->Vyber(TDruhVyberu::ODD); }},
        {"ButPOR", QStringLiteral("Výběr POR"), true, [](TFDtbVyb &o) { o.mLogika->Vyber(TDruhVyberu::POR); }},
        {"ButPSK", QStringLiteral("Výběr PSK"), true, [](TFDtbVyb &o) { o.mLogika->Vyber(TDruhVyberu::PSK); }},
        {"Button1", QStringLiteral("Výběr BZL"), true, [](TFDtbVyb &o) { o.mLogika->Vyber(TDruhVyberu::BZL); }},
        {"Button2", QStringLiteral("Výběr JP"), true, [](TFDtbVyb &o) { o.mLogika->Vyber(TDruhVyberu::JP); }},
    };
    // A check window works inside its opener's transaction: it changes nothing.
    const TTlacitko prikazy[] = {
        {"ButCopy", QStringLiteral("Kopíruj do jiného LHC"), false, [](TFDtbVyb &o) { (void)o.mLogika->Kopiruj(); }},
        {"ButMove", QStringLiteral("Přesuň do jiného LHC"), false, [](TFDtbVyb &o) { o.mLogika->Presun(); }},
        {"ButDelete", QStringLiteral("Smaž"), false, [](TFDtbVyb &o) { o.mLogika->Smaz(false); }},
        {"ButDeleteBezBZL", QStringLiteral("Smaž por.půdu"), false, [](TFDtbVyb &o) { o.mLogika->Smaz(true); }},
        {"ButTrans", QStringLiteral("Ukonči transakci"), false, [](TFDtbVyb &o) { o.mLogika->UkonciTransakci(); }},
    };
    // Prikaz is copied into the click handler because the button tables live only until the
    // constructor ends. The inner lambda may refer to that copy, since Proved runs it before
    // returning.
    auto pridej = [this, kontrolni](QBoxLayout &Rada, const TTlacitko &Tlacitko) {
        auto *button = new QPushButton(Tlacitko.Popis, this);
        button->setObjectName(QString::fromLatin1(Tlacitko.Jmeno));
        // In a check window the changing commands are still created, only hidden, so their object
        // names can be found in both kinds of window.
        button->setVisible(Tlacitko.VKontrole || !kontrolni);
        connect(button, &QPushButton::clicked, this,
                [this, prikaz = Tlacitko.Prikaz] { Proved([this, &prikaz] { prikaz(*this); }); });
        Rada.addWidget(button);
    };
    auto *radaVyberu = new QHBoxLayout;
    for (const TTlacitko &tlacitko : vybery)
        pridej(*radaVyberu, tlacitko);

    auto *vpravo = new QVBoxLayout;
    for (const TTlacitko &tlacitko : prikazy)
        pridej(*vpravo, tlacitko);
    vpravo->addWidget(new QLabel(QStringLiteral("Přiřazení ODD_ID :"), this));
    auto *prirazeni = new QGridLayout;
    prirazeni->addWidget(new QLabel(QStringLiteral("ODD:"), this), 0, 0);
    prirazeni->addWidget(Popisek("LOdd", this), 0, 1);
    prirazeni->addWidget(new QLabel(QStringLiteral("ODD_ID:"), this), 1, 0);
    prirazeni->addWidget(Popisek("LODD_ID", this), 1, 1);
    vpravo->addLayout(prirazeni);
    vpravo->addWidget(mMazano);
    vpravo->addStretch();

    auto *cil = new QGridLayout;
    cil->addWidget(new QLabel(QStringLiteral("LHC do kterého se bude kopírovat :"), this), 0, 0, 1, 4);
    cil->addWidget(Popisek("LLHC_KODcopy", this), 1, 0);
    cil->addWidget(new QLabel(QStringLiteral("ID:"), this), 1, 1);
    cil->addWidget(Popisek("LLHC_KOD_IDCopy", this), 1, 2);
    auto *destin = new QPushButton(QStringLiteral("LHC do něhož se kopíruje"), this);
    destin->setObjectName(QStringLiteral("ButDestinLHC"));
    // Hidden in a check window, so that it offers no button for opening a further one.
    destin->setVisible(!kontrolni);
    connect(destin, &QPushButton::clicked, this, [this] { Proved([this] { OtevriKontrolu(); }); });
    cil->addWidget(destin, 1, 3);
    cil->addWidget(Popisek("LLHC_NAZcopy", this), 2, 0, 1, 4);

    auto *stred = new QHBoxLayout;
    auto *vlevo = new QVBoxLayout;
    vlevo->addWidget(mVyber, 1);
    vlevo->addLayout(cil);
    stred->addLayout(vlevo, 1);
    stred->addLayout(vpravo);

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(jednotky);
    rozvrzeni->addLayout(radaVyberu);
    rozvrzeni->addWidget(mInfoEdit);
    rozvrzeni->addLayout(stred, 1);
    rozvrzeni->addWidget(mLog);
    resize(599, 499);
    // showEvent leaves a check window alone, so its first filling has to happen here. An ordinary
    // window gets it from Proved at the first showing.
    if (kontrolni)
        Obnov();
}

// Defaulted here because the unique_ptr needs the complete TMrizkaTabulky, which the header only
// declares. Members are destroyed in reverse order of declaration: the grid helper, the check
// window, the logic that made the check window's logic, and last the progress object the logic
// points to. All of this precedes the deletion of the child widgets by QWidget, so the check
// window, which is also a child, is deleted just once. Keep the order of the members.
TFDtbVyb::~TFDtbVyb() = default;

// A show event also comes when a minimized window is restored, while the logic is to hear of the
// first showing only.
void TFDtbVyb::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mZobrazeno || mLogika->JeKontrolni())
        return;
    // Set before the command runs, so that a show event arriving while a dialog of the command is
    // open does not start it again.
    mZobrazeno = true;
    Proved([this] { mLogika->Zobrazeno(); });
}

// The logic finishes while the window and its log still exist. An error from Zavreno is shown by
// Proved and does not stop the closing.
void TFDtbVyb::closeEvent(QCloseEvent *event)
{
    Proved([this] { mLogika->Zavreno(); });
    QWidget::closeEvent(event);
}

// The common path of the commands. A std::exception ends here as a message and does not travel on
// into Qt's event handling.
void TFDtbVyb::Proved(const std::function<void()> &Prikaz)
{
    // The command may replace the selection under the grid: the grid lets it go first.
    mMrizka->Uvolni();
    try {
        Prikaz();
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    // Reached after a failed command too: the grid was released above, and this gives it a
    // selection again and shows whatever the command had already changed.
    Obnov();
}

// Reads everything from the logic and keeps no copy, so it may be called at any time after
// construction. Without a destination unit its three labels are emptied, which removes the values
// of an earlier one.
void TFDtbVyb::Obnov()
{
    const std::optional<TJednotkaLHP> &cil = mLogika->CilovaJednotka();
    findChild<QLabel *>(QStringLiteral("LLHC_KODcopy"))->setText(cil ? QString::number(cil->LHC_KOD) : QString());
    findChild<QLabel *>(QStringLiteral("LLHC_KOD_IDCopy"))->setText(cil ? QString::number(cil->LHC_KOD_ID) : QString());
    findChild<QLabel *>(QStringLiteral("LLHC_NAZcopy"))->setText(cil ? cil->LHC_NAZ : QString());
    findChild<QLabel *>(QStringLiteral("LOdd"))->setText(mLogika->LOdd());
    findChild<QLabel *>(QStringLiteral("LODD_ID"))->setText(mLogika->LODD_ID());
    mMazano->setVisible(mLogika->Mazano());

    mMrizka->Zobraz(mLogika->Vyber());
}

// Keeps at most one check window. One that the user closed is merely hidden, because mKontrola
// still owns it, so the first branch brings the same window back until ZavriKontrolniOkno deletes
// it.
void TFDtbVyb::OtevriKontrolu()
{
    if (mKontrola) {
        mKontrola->showNormal();
        mKontrola->raise();
        mKontrola->activateWindow();
        return;
    }
    // The user is asked for a destination only when none is set; if the choice yields none, no
    // window opens.
    if (!mLogika->CilovaJednotka() && !mLogika->VyberCiloveLHC())
        return;
    // The new window's logic comes from this window's logic, not from a connection of its own. It
    // must therefore be gone before mLogika is.
    mKontrola = std::make_unique<TFDtbVyb>(
        [this](TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh) {
            return mLogika->KontrolniOkno(Rozhrani, Prubeh);
        },
        this);
    mKontrola->show();
}

// Goes through mZadejLHC, so a function set by NastavZadaniLHC answers in place of the dialog.
std::optional<TKlicLHC_IDC> TFDtbVyb::ZadejLHC(const TKlicLHC_IDC &Predvyplneno)
{
    return mZadejLHC(Predvyplneno);
}

QString TFDtbVyb::VyberODD_ID(const QString &Odd, const QStringList &Identity)
{
    return TFVyODDID::Vyber(Odd, Identity, this);
}

bool TFDtbVyb::PotvrditTransakci(int Chybnych)
{
    return TFUkonTrans::Potvrdit(Chybnych, this);
}

// Scrolls to the end after each line, so the newest one is visible even when the user had scrolled
// up.
void TFDtbVyb::Loguj(const QString &Radek)
{
    mLog->appendPlainText(Radek);
    mLog->verticalScrollBar()->setValue(mLog->verticalScrollBar()->maximum());
}

void TFDtbVyb::VymazLog()
{
    mLog->clear();
}

// Deletes the window, not just hides it. The next OtevriKontrolu then builds a new one, and
// calling this with none open does nothing.
void TFDtbVyb::ZavriKontrolniOkno()
{
    mKontrola.reset();
}

TFDtbVyb *OtevriVyberyLHC(const platform::data::RemoteDatabase &Volajici, const TJednotkaLHP &Jednotka,
                          QWidget *parent)
{
    std::shared_ptr<platform::data::RemoteDatabase> spojeni =
        SpojeniLHC(Volajici, Jednotka.LHC_KOD, Jednotka.LHC_KOD_ID);
    if (!ZkusPripojitLHC(*spojeni))
        return nullptr;
    // The factory may capture by reference because the constructor calls it at once and does not
    // store it. The shared pointer is passed on to TDtbVyb.
    auto *okno = new TFDtbVyb(
        [&](TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh) {
            return std::make_unique<TDtbVyb>(Jednotka, spojeni, Rozhrani, Prubeh);
        },
        parent);
    // Set here and not in the constructor: a check window belongs to mKontrola, and deleting
    // itself on closing would leave that pointer dangling. The caller must not use the returned
    // pointer once the window has closed.
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->show();
    return okno;
}
