/*
 * Leads from a forest unit to a printed form in fixed steps: open the unit, compute the chosen
 * compartments into a work table, draw that table in a preview. TMenuZapisniku carries out the
 * steps on one shared data object and holds the previews. TFMenu supplies the list selection, the
 * option and the "BSL" box, and enables the action for the next step when the one before has
 * succeeded. Failures in these steps travel up as exceptions and become messages in the window;
 * the blank form needs none of the steps.
 */
#include "programs/Hunvald/shell/UMenu.h"

#include "programs/Hunvald/sestavy/Formular.h"
#include "programs/Hunvald/shell/UOptions.h"
#include "programs/Hunvald/vypocet/UData.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/T_maintl.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "framework/elements/Worlds.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/qt/USestCanvas.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

TMenuZapisniku::TMenuZapisniku() : mData(std::make_unique<TFRDataZapisniku>()) {}

// The previews go before `mData`, which is destroyed after this body. A QPointer whose preview is
// already gone is null, and deleting null does nothing. In TFMenu this runs before the QMainWindow
// base deletes its children, so a preview owned by the window has left it by then and is not
// deleted twice.
TMenuZapisniku::~TMenuZapisniku()
{
    delete mNahled.data();
    delete mPrazdny.data();
}

QStringList TMenuZapisniku::Vyber()
{
    mData->OtevriLesniCelek();
    // Opening can end without a unit and without an exception. The work folder is looked for only
    // once a unit is open.
    if (!mData->JeCelekOtevren())
        return {};
    mData->UrciPracovniAdresar();
    return mData->Celek().SeznamOddeleni().Polozky();
}

QString TMenuZapisniku::NazevLHC() const
{
    return mData->JeCelekOtevren() ? mData->Celek().LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")) : QString();
}

void TMenuZapisniku::Zpracovani(const QStringList &vybrane, int maxPoskozeni)
{
    if (mData->JeCelekOtevren())
        mData->Vypocet(vybrane, maxPoskozeni);
}

platform::canvas::TFSestCanvas *TMenuZapisniku::Tisk(bool bsl, QWidget *rodic)
{
    // The table is asked for first, so without one the message comes even while an earlier preview
    // is still open.
    if (!mData->ExistujeTabulka()) {
        platform::ui::interaction().message(QStringLiteral("Není co tisknout !"));
        return nullptr;
    }
    // While a preview is open, `bsl` is ignored and the table is not read again. Rows from a later
    // Zpracovani appear only in a preview made after this one is gone.
    if (mNahled) {
        mNahled->raise();
        return mNahled;
    }
    // The rows are read and the form is built before `mNahled` is assigned. If either throws, the
    // pointer stays null and the next call tries again.
    mNahled = new platform::canvas::TFSestCanvas(QStringLiteral("LHP - Venkovní zápisník"),
                                                 VyplnenyFormular(RadkyFormulare(mData->Tabulky()), bsl), true, rodic);
    mNahled->show();
    return mNahled;
}

platform::canvas::TFSestCanvas *TMenuZapisniku::PrazdnyFormular(bool bsl, QWidget *rodic)
{
    if (mPrazdny) {
        mPrazdny->raise();
        return mPrazdny;
    }
    // The leading :: picks the free function. The plain name would find this method, which wants a
    // parent as well.
    mPrazdny = new platform::canvas::TFSestCanvas(QStringLiteral("Formulář - Venkovní zápisník"),
                                                  ::PrazdnyFormular(bsl), false, rodic);
    mPrazdny->NabidniKopie();
    mPrazdny->show();
    return mPrazdny;
}

platform::canvas::TFSestCanvas *TMenuZapisniku::NahledVyplneneho() const
{
    return mNahled;
}

platform::canvas::TFSestCanvas *TMenuZapisniku::NahledPrazdneho() const
{
    return mPrazdny;
}

TFMenu::TFMenu(QWidget *rodic) : QMainWindow(rodic)
{
    setWindowTitle(QStringLiteral("Venkovní zápisník"));
    mOptions = new TFOptions(this);
    // Without a menu the action goes straight into the menu bar. Every action is also kept in
    // `mAkce`, where Akce() finds it by its caption.
    const auto akce = [this](QMenu *menu, const QString &text, auto obsluha, bool povolena = true) {
        QAction *a = menu ? menu->addAction(text) : menuBar()->addAction(text);
        a->setEnabled(povolena);
        connect(a, &QAction::triggered, this, obsluha);
        mAkce.append(a);
    };
    QMenu *data = menuBar()->addMenu(QStringLiteral("Data"));
    akce(data, QStringLiteral("Výběr"), [this] { Vyber(); });
    // Disabled until Vyber has opened a unit.
    akce(data, QStringLiteral("Zpracování"), [this] { Zpracovani(); }, false);
    akce(data, QStringLiteral("Nastavení"), [this] { mOptions->exec(); });
    QMenu *sestavy = menuBar()->addMenu(QStringLiteral("Sestavy "));
    // Disabled until Zpracovani has succeeded in this window; a work table left by an earlier run
    // does not enable it.
    akce(sestavy, QStringLiteral("Tisk"), [this] { Tisk(); }, false);
    akce(sestavy, QStringLiteral("Prázdný formulář"), [this] { Prazdny(); });
    akce(nullptr, QStringLiteral("Konec"), [this] { close(); });
    akce(nullptr, QStringLiteral("O programu"), [] {
        // Without a world there is no main tool to ask, and the item does nothing.
        if (DEDEDirar *svet = TheWorld())
            static_cast<TOldMainTool *>(svet->GetMainTool())->StartInfoProgram();
    });

    auto *obsah = new QWidget(this);
    auto *rozvrzeni = new QVBoxLayout(obsah);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Výběr oddělení ke zpracování"), obsah));
    auto *lhc = new QHBoxLayout;
    lhc->addWidget(new QLabel(QStringLiteral("LHC:"), obsah));
    mSTLHC = new QLabel(obsah);
    mSTLHC->setObjectName(QStringLiteral("STLHC"));
    lhc->addWidget(mSTLHC, 1);
    rozvrzeni->addLayout(lhc);
    mLBOdd = new QListWidget(obsah);
    mLBOdd->setObjectName(QStringLiteral("LBOdd"));
    mLBOdd->setSelectionMode(QAbstractItemView::MultiSelection);
    // Items side by side in columns, as the list box showed them.
    mLBOdd->setFlow(QListView::TopToBottom);
    // With the flow from top to bottom, wrapping starts a new column when one is full.
    mLBOdd->setWrapping(true);
    rozvrzeni->addWidget(mLBOdd, 1);
    auto *tlacitka = new QHBoxLayout;
    // `vybrana` turns an item's present state into its new one, which lets one loop serve all
    // three buttons. It relies on the MultiSelection mode: there, selecting one item leaves the
    // others as they are.
    const auto vyber = [this, obsah, tlacitka](const QString &text, auto vybrana) {
        auto *t = new QPushButton(text, obsah);
        tlacitka->addWidget(t);
        connect(t, &QPushButton::clicked, this, [this, vybrana] {
            for (int i = 0; i < mLBOdd->count(); ++i)
                mLBOdd->item(i)->setSelected(vybrana(mLBOdd->item(i)->isSelected()));
        });
    };
    vyber(QStringLiteral("&Vybrat vše"), [](bool) { return true; });
    vyber(QStringLiteral("&Nic nevybírat"), [](bool) { return false; });
    vyber(QStringLiteral("&Zaměnit výběr"), [](bool vybrana) { return !vybrana; });
    mCheckBoxBsl = new QCheckBox(QStringLiteral("BSL"), obsah);
    mCheckBoxBsl->setObjectName(QStringLiteral("CheckBoxBsl"));
    mCheckBoxBsl->setToolTip(QStringLiteral("Formulář pro bohatě\r\nstrukturovaný les"));
    tlacitka->addWidget(mCheckBoxBsl);
    rozvrzeni->addLayout(tlacitka);
    setCentralWidget(obsah);
}

TFMenu::~TFMenu() = default;

// The caption must match exactly, and an unknown one gives null. The methods below use the result
// unchecked, so a caption changed in the constructor has to be changed there too.
QAction *TFMenu::Akce(const QString &text) const
{
    for (QAction *a : mAkce)
        if (a->text() == text)
            return a;
    return nullptr;
}

QStringList TFMenu::VybranaOddeleni() const
{
    QStringList vybrana;
    for (int i = 0; i < mLBOdd->count(); ++i)
        if (mLBOdd->item(i)->isSelected())
            vybrana.append(mLBOdd->item(i)->text());
    return vybrana;
}

void TFMenu::Vyber()
{
    QStringList oddeleni;
    try {
        oddeleni = mProgram.Vyber();
    } catch (const EUkonceniAplikace &) {
        // Closing the window does not carry the exit code; the call to exit() ends the running
        // event loop with 1.
        close();
        QCoreApplication::exit(1);
        return;
    } catch (const std::exception &chyba) {
        // The list, the name and the actions are left as they were, so "Výběr" can be used again.
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return;
    }
    if (!mProgram.Data().JeCelekOtevren())
        return;
    mLBOdd->clear();
    mLBOdd->addItems(oddeleni);
    // Every compartment is chosen at first, and the user takes away what is not wanted.
    mLBOdd->selectAll();
    mSTLHC->setText(mProgram.NazevLHC());
    // Reached only with an open unit, so a window changes from "no unit" to "unit" once and keeps
    // that unit.
    Akce(QStringLiteral("Výběr"))->setEnabled(false);
    Akce(QStringLiteral("Zpracování"))->setEnabled(true);
}

void TFMenu::Zpracovani()
{
    try {
        // The option is taken from the edit at each run, not when its dialog closes. A number
        // typed there counts even if the dialog was left without OK, and this call also stores it.
        mProgram.Zpracovani(VybranaOddeleni(), mOptions->PocetPoskozeni());
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return;
    }
    Akce(QStringLiteral("Tisk"))->setEnabled(true);
}

void TFMenu::Tisk()
{
    try {
        (void)mProgram.Tisk(mCheckBoxBsl->isChecked(), this);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
}

void TFMenu::Prazdny()
{
    (void)mProgram.PrazdnyFormular(mCheckBoxBsl->isChecked(), this);
}
