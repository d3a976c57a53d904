/*
 * Runs the main window: its menu commands and the three views that work on the current data
 * folder, namely the stand list, the point notebook and the whole-stand view. FormShow creates the
 * views, so it has to succeed before the list or the folder change is used. Afterwards the list
 * opens a stand by its key in one of the other two, and a closing notebook has the list refreshed.
 * A change of the data folder builds the notebook and the whole-stand view anew.
 */
#include "programs/Sorbel/shell/USorMenu.h"

#include "programs/Sorbel/databaze/SorSlozka.h"
#include "programs/Sorbel/sestavy/SorExc.h"
#include "programs/Sorbel/shell/USorZCel.h"
#include "programs/Sorbel/shell/USorZap.h"
#include "programs/Sorbel/shell/UVybPor.h"
#include "forest/ui/nastroje/SpustProgram.h"
#include "platform/data/ErrorText.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMenuBar>

namespace sorbel {

TFSorMenu::TFSorMenu(const QString &souborNastaveni, const QString &adresarProgramu)
    : mSlozka(std::make_unique<TSorSlozka>(souborNastaveni, adresarProgramu))
{
    setWindowTitle(QStringLiteral("Sorbel"));
    const std::pair<const char *, void (TFSorMenu::*)()> polozky[] = {
        {"Seznam porostů", &TFSorMenu::SeznamPorostu},
        {"Změna adresáře s daty", &TFSorMenu::ZmenaAdresare},
        {"Uložení dat do excelu", &TFSorMenu::UlozeniDoExcelu},
        {"O Programu", &TFSorMenu::OProgramu},
    };
    for (const auto &[text, prikaz] : polozky)
        connect(menuBar()->addAction(QString::fromUtf8(text)), &QAction::triggered, this, prikaz);
    connect(menuBar()->addAction(QStringLiteral("Konec")), &QAction::triggered, this, &QWidget::close);
    resize(640, 80);
}

// Defined here, where the view types are complete, as the unique_ptr members need them to be for
// deletion.
TFSorMenu::~TFSorMenu() = default;

bool TFSorMenu::FormShow()
{
    if (!mSlozka->Start())
        return false;
    mSeznam = std::make_unique<TFVybPor>(*mSlozka, this);
    mZapisnik = std::make_unique<TFSorZap>(mSlozka->Data(), mKoeficienty, this);
    mCelkovy = std::make_unique<TFSorZCel>(mSlozka->Data(), this);
    // The callbacks look up mZapisnik when they run, so they also reach the notebook that
    // ZmenaAdresare puts in its place.
    mSeznam->NaOtevreni([this](int klic) { OtevriZapisnik(klic); });
    mSeznam->NaNovem([this](int klic) {
        // "Celkove": a new stand opens in the whole-stand view.
        if (mSeznam->Stanoviska()->isChecked()) {
            OtevriZapisnik(klic);
        } else {
            mCelkovy->Otevri(klic);
            mCelkovy->show();
        }
    });
    mZapisnik->NaZavreni([this](int klic) { mSeznam->Obnov(klic); });
    // The two boxes "Tisk komentáře" mirror each other.
    connect(mSeznam->TiskKomentare(), &QCheckBox::toggled, mZapisnik->TiskKomentare(), &QCheckBox::setChecked);
    connect(mZapisnik->TiskKomentare(), &QCheckBox::toggled, mSeznam->TiskKomentare(), &QCheckBox::setChecked);
    try {
        // Both loads share one try: if the coefficients fail, the species list is not set either,
        // but the window still opens after the message.
        mKoeficienty.NactiKoeficienty(mSlozka->Program());
        mZapisnik->NastavSeznam(SeznamDrevin(mSlozka->Program()));
    } catch (const std::exception &chyba) {
        // Without the coefficient tables the notebook computes no stocks.
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
    setWindowTitle(mSlozka->AdresarDat());
    SeznamPorostu();
    return true;
}

void TFSorMenu::SeznamPorostu()
{
    mSeznam->Obnov(mSeznam->AktualniKlic());
    mSeznam->show();
    mSeznam->raise();
}

void TFSorMenu::OtevriZapisnik(int klic)
{
    mZapisnik->Otevri(klic);
    mZapisnik->show();
    mZapisnik->raise();
}

void TFSorMenu::ZmenaAdresare()
{
    try {
        if (!mSlozka->ZmenaAdresare())
            return;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return;
    }
    mZapisnik->hide();
    mCelkovy->hide();
    // Both views keep a reference to the database they were built with, so new ones are made on
    // the data of the chosen folder. The stand list stays, as it was given the folder object
    // itself.
    mCelkovy = std::make_unique<TFSorZCel>(mSlozka->Data(), this);
    mZapisnik = std::make_unique<TFSorZap>(mSlozka->Data(), mKoeficienty, this);
    mZapisnik->NaZavreni([this](int klic) { mSeznam->Obnov(klic); });
    try {
        mZapisnik->NastavSeznam(SeznamDrevin(mSlozka->Program()));
    } catch (const std::exception &) {
        // Told at the start already.
    }
    setWindowTitle(mSlozka->AdresarDat());
    SeznamPorostu();
}

void TFSorMenu::UlozeniDoExcelu()
{
    // Qt does not support exceptions leaving a slot, so a failed export is reported here.
    try {
        (void)UlozDoExcelu(mSlozka->Data(), mSlozka->AdresarDat());
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
}

void TFSorMenu::OProgramu()
{
    const QString program =
        platform::text::PathResolver::entryPath(mSlozka->AdresarProgramu(), QStringLiteral("Statvel.exe"));
    (void)SpustProgram(program, {QCoreApplication::applicationFilePath(), QStringLiteral("1")},
                       mSlozka->AdresarProgramu());
}

void TFSorMenu::closeEvent(QCloseEvent *event)
{
    mKoeficienty.UvolniKoeficienty();
    // mSeznam is still null when FormShow found no data folder.
    if (mSeznam)
        mSlozka->UlozVkladani(mSeznam->Stanoviska()->isChecked());
    QMainWindow::closeEvent(event);
}

} // namespace sorbel
