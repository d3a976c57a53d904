/*
 * Sets up a world and a window for grid tests and gives them steps to activate the window, deliver
 * posted messages, pick the visible columns and count beeps.
 */
#include "forest/ui/tests/ZobrazTest.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include <QApplication>
#include <QTest>

ZobrazTest::ZobrazTest() : mSvet(std::make_unique<DEDEDirar>())
{
    RegisterForestUiClasses();
    SetTheWorld(mSvet.get());
    mOkno.resize(640, 400);
}

ZobrazTest::~ZobrazTest() = default;

void ZobrazTest::Ukaz()
{
    mOkno.show();
    QApplication::setActiveWindow(&mOkno);
    // Activation is up to the window system and comes later, so the call waits for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&mOkno));
}

void ZobrazTest::Dorucit()
{
    QCoreApplication::sendPostedEvents();
}

void ZobrazTest::SloupceTestovacihoPrvku(TStringGridMuj &grid)
{
    grid.VytvorSloupce();
    for (auto *sloupec : PrvkyMnoziny<TVlastnostiSloupcu>(grid.VlastnostiSloupcu())) {
        const QString vlastnost = PropertaSloupce(sloupec);
        // Set either way, so a column for neither property is hidden whatever its default.
        NastavViditelnost(sloupec, vlastnost == u"HODNOTA" || vlastnost == u"CISLO");
    }
    grid.NastavSloupce();
}

int ZobrazTest::Pipnuti() const
{
    return mInteraction->count(platform::ui::ScriptedInteraction::Kind::Beep);
}
