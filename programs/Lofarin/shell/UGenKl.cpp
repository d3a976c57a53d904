/*
 * Runs the recognised-stands program in two layers. TGenKl holds the data object and at most one
 * preview window and does the work without needing a window. TFGenKl turns button clicks into
 * calls on it, shows failures of the computation and keeps the list button in step with whether a
 * work table exists. Start has to come first, because the list, the RTF file and the grid all use
 * the database and folder it sets up. The table itself is the shared state: the computation
 * replaces it, the grid edits it, and both lists read it anew when they are made.
 */
#include "programs/Lofarin/shell/UGenKl.h"

#include "programs/Lofarin/sestavy/SeznamUznanych.h"
#include "programs/Lofarin/sestavy/UGenklRTF.h"
#include "programs/Lofarin/shell/UGKDB.h"
#include "programs/Lofarin/vypocet/URData.h"

#include "forest/ui/nastroje/T_maintl.h"
#include "framework/elements/Worlds.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/qt/USestCanvas.h"
#include "platform/data/ErrorText.h"
#include "platform/office/Rtf.h"
#include "platform/ui/Interaction.h"

#include <QPushButton>
#include <QVBoxLayout>

TGenKl::TGenKl(std::function<QDate()> dnes) : mDnes(std::move(dnes)), mData(std::make_unique<TFRData>()) {}

TGenKl::~TGenKl()
{
    // The preview may already have gone with its parent window. The QPointer is null then, and
    // deleting null does nothing.
    delete mNahled.data();
}

void TGenKl::Start()
{
    mData->OtevriLesniCelek();
    mData->UrciPracovniAdresar();
}

bool TGenKl::LzeVypsat() const
{
    return mData->ExistujeTabulka();
}

bool TGenKl::Vypocet()
{
    // Without a table the first condition ends the test, so a first computation asks nothing.
    if (LzeVypsat()
        && !platform::ui::interaction().askYesNo(
            QStringLiteral("Pro tato data již byl proveden výpočet.\n\nMá se výsledek přepsat novým výpočtem \na "
                           "zrušit tímto programem provedené\ndodatečné opravy ?")))
        return false;
    // The preview reads the table it replaces.
    delete mNahled.data();
    // An exception passes to the caller, by which time an open preview has already been closed.
    mData->Vypocet();
    return true;
}

platform::canvas::TFSestCanvas *TGenKl::NahledUznanych(QWidget *rodic)
{
    if (!LzeVypsat()) {
        platform::ui::interaction().message(QStringLiteral("Dosud nebyl proveden výpočet !!!"));
        return nullptr;
    }
    if (mNahled) {
        mNahled->raise();
        return mNahled;
    }
    mNahled = new platform::canvas::TFSestCanvas(NazevSeznamuUznanych,
                                                 SeznamUznanych(RadkyUznanych(mData->Tabulky()), mDnes()), false, rodic);
    mNahled->show();
    return mNahled;
}

bool TGenKl::UlozRTF()
{
    const QString cesta = mData->PracovniAdresar() + SouborSLofarin;
    if (VytvorUznane(RadkyUznanych(mData->Tabulky()), mDnes()).save(cesta))
        return true;
    platform::ui::interaction().error(QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
    return false;
}

TFGenKl::TFGenKl(QWidget *rodic) : QWidget(rodic)
{
    setWindowTitle(QStringLiteral("Uznané porosty"));
    auto *rozvrzeni = new QVBoxLayout(this);
    const auto tlacitko = [this, rozvrzeni](const QString &jmeno, const QString &text, auto akce) {
        auto *t = new QPushButton(text, this);
        t->setObjectName(jmeno);
        rozvrzeni->addWidget(t);
        connect(t, &QPushButton::clicked, this, akce);
        return t;
    };
    tlacitko(QStringLiteral("Vypocet"), QStringLiteral("Výpočet"), [this] { Vypocet(); })->setDefault(true);
    mVypis = tlacitko(QStringLiteral("Vypis"), QStringLiteral("Výpis a úpravy"), [this] { VypisAUpravy(); });
    tlacitko(QStringLiteral("Oprogramu"), QStringLiteral("O programu"), [] {
        // The main tool is reached through the world, so without one the button does nothing.
        if (DEDEDirar *svet = TheWorld())
            static_cast<TOldMainTool *>(svet->GetMainTool())->StartInfoProgram();
    });
    tlacitko(QStringLiteral("Konec"), QStringLiteral("&Konec"), [this] { close(); });
}

TFGenKl::~TFGenKl() = default;

void TFGenKl::FormShow()
{
    mProgram.Start();
    mVypis->setEnabled(mProgram.LzeVypsat());
}

void TFGenKl::Vypocet()
{
    try {
        if (!mProgram.Vypocet())
            return;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return;
    }
    // Reached only after a finished computation. A refusal or an error returns earlier and leaves
    // the button as it was.
    mVypis->setEnabled(true);
    VypisAUpravy();
}

void TFGenKl::VypisAUpravy()
{
    // The grid lives on the stack and the second step needs its address, so the commands are set
    // after construction. They capture it by reference, which holds because Otevri is modal and
    // returns before the grid is destroyed.
    TFGKDB mrizka(mProgram.Data().Tabulky(), {}, this);
    // The preview belongs to the modal grid window, so that it takes input
    // while the grid is open.
    mrizka.NastavPrikazy({[this, &mrizka] { (void)mProgram.NahledUznanych(&mrizka); },
                          [this] { (void)mProgram.UlozRTF(); }});
    mrizka.Otevri();
}
