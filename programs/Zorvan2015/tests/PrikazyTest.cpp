#include "programs/Zorvan2015/f_main.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/LesniTestPrvky.h"
#include "forest/ui/ForestUiClasses.h"
#include "forest/ui/U_Zobraz.h"
#include "forest/ui/U_ZobrazGrid.h"
#include "forest/ui/U_ZobrazJednoPole.h"
#include "framework/Worlds.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <memory>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

/// The main window with its command controls. A frame that lacks them
/// gets them here, by the names and captions the frame gives them.
class MainWindowCommands : public LesniTest
{
protected:
    MainWindowCommands() : mSvet(std::make_unique<DEDEDirar>())
    {
        RegisterForestUiClasses();
        SetTheWorld(mSvet.get());
        bool doplneno = false;
        int left = 0;
        for (const char *jmeno : {"ButUlOdd", "ButAkce", "ButZaloh", "ButPror", "ButTV", "ButTO", "ButZales",
                                  "ButNacPlochy", "Button9", "Button8", "ButCisDEZ", "ButCoJeNov"}) {
            left += 42;
            if (Tlacitko(jmeno))
                continue;
            auto *button = new QPushButton(QString::fromLatin1(jmeno), &mOkno);
            button->setObjectName(QString::fromLatin1(jmeno));
            button->setGeometry(left, 0, 40, 25);
            doplneno = true;
        }
        doplneno |= Doplnene("PopupMenu1",
                             {"Výpočet zastoupení, zakmenění", "Výpočet bonit",
                              "Určení kategorie porostu , zvl.statutu a ochr. přírody", "Určení hospodářského souboru",
                              "Návrh hospodářských opatření", "Uprav ID v ODDELENI.DB", "Vlož porost do dílce",
                              "První znak PSK dle Hoval", "Vygeneruj data pro Hoval"});
        doplneno |= Doplnene("PopupCisDEZ",
                             {"Číselníky hosp.souborů", "MZD dle LT a HS", "Seznam kategorií porostů", "Číselník majetků",
                              "Číselník OLH", "Číselník katastrů", "Číselník správ a revírů",
                              "Meze bezlesí, jiných a ost. ", "Probírky", "PLT dle  LT", "Smluv.chr.území",
                              "Ktg, zvlst a ochr. prir."});
        if (doplneno)
            mOkno.PripojPrikazy();
        mAkce = mOkno.Ovladac<QMenu>(QStringLiteral("PopupMenu1"));
        mCisDEZ = mOkno.Ovladac<QMenu>(QStringLiteral("PopupCisDEZ"));
    }

    /// Whether the menu had to be made; its items carry captions only, so
    /// that the binding finds them by caption.
    bool Doplnene(const char *jmeno, std::initializer_list<const char *> titulky)
    {
        if (mOkno.Ovladac<QMenu>(QString::fromLatin1(jmeno)))
            return false;
        auto *menu = new QMenu(&mOkno);
        menu->setObjectName(QString::fromLatin1(jmeno));
        for (const char *titulek : titulky)
            menu->addAction(U(titulek));
        return true;
    }
    QPushButton *Tlacitko(const char *jmeno) const { return mOkno.Ovladac<QPushButton>(QString::fromLatin1(jmeno)); }
    static QStringList Povolene(const QMenu &menu)
    {
        QStringList povolene;
        for (const QAction *a : menu.actions())
            if (a->isEnabled())
                povolene.append(a->text());
        return povolene;
    }
    /// Shows the window as the active one. Its first showing finds no data
    /// folder, ends its start-up and closes; the next one stays.
    void Ukaz()
    {
        mOkno.show();
        for (int i = 0; i < 20 && mOkno.isVisible(); ++i)
            QCoreApplication::processEvents();
        mOkno.show();
        QApplication::setActiveWindow(&mOkno);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mOkno));
    }

    std::unique_ptr<DEDEDirar> mSvet;
    TMainForm mOkno;
    QMenu *mAkce = nullptr;
    QMenu *mCisDEZ = nullptr;
};

TEST_F(MainWindowCommands, BindsItsCommandsAndKeepsThoseOfLaterWorkDisabled)
{
    for (const char *jmeno : {"ButAkce", "ButPror", "ButTV", "ButTO", "ButZales", "Button9", "Button8", "ButCisDEZ"})
        EXPECT_TRUE(Tlacitko(jmeno)->isEnabled()) << jmeno;
    for (const char *jmeno : {"ButUlOdd", "ButZaloh", "ButNacPlochy", "ButCoJeNov"})
        EXPECT_FALSE(Tlacitko(jmeno)->isEnabled()) << jmeno;
    EXPECT_EQ(Povolene(*mAkce),
              (QStringList{U("Výpočet zastoupení, zakmenění"), U("Výpočet bonit"),
                           U("Určení kategorie porostu , zvl.statutu a ochr. přírody"),
                           U("Určení hospodářského souboru"), U("Návrh hospodářských opatření")}));
    EXPECT_EQ(Povolene(*mCisDEZ), QStringList{U("Meze bezlesí, jiných a ost. ")});
}

TEST_F(MainWindowCommands, MenusOpenJustBelowTheirButtons)
{
    Ukaz();
    for (const auto &[jmeno, menu] : {std::pair{"ButAkce", mAkce}, std::pair{"ButCisDEZ", mCisDEZ}}) {
        QPushButton *button = Tlacitko(jmeno);
        button->click();
        EXPECT_TRUE(menu->isVisible()) << jmeno;
        EXPECT_EQ(menu->pos().y(), button->mapToGlobal(QPoint(0, button->height())).y()) << jmeno;
        menu->close();
    }
}

TEST_F(MainWindowCommands, WithoutAUnitTheCommandsChangeNothingAndProposalsStillFocusTheirField)
{
    QWidget *pocet = mOkno.Ovladac<QWidget>(QStringLiteral("StGrm1PRO_POC"));
    if (!pocet) {
        pocet = new QLineEdit(&mOkno);
        pocet->setObjectName(QStringLiteral("StGrm1PRO_POC"));
        pocet->setGeometry(0, 40, 40, 20);
    }
    const qsizetype zprav = mInteraction->records().size();
    for (QAction *a : mAkce->actions())
        a->trigger();
    Tlacitko("Button9")->click();
    EXPECT_EQ(mInteraction->records().size(), zprav);
    Ukaz();
    Tlacitko("ButPror")->click();
    const QWidget *fokus = QApplication::focusWidget();
    EXPECT_TRUE(fokus == pocet || pocet->isAncestorOf(fokus));
}

class ColourCommand : public MainWindowCommands
{
protected:
    ColourCommand()
    {
        mPrvek = Pridej(mMnozina, QStringLiteral("1"), QStringLiteral("12.5"), 3);
        ZajistiVlastnosti(mPrvek);
        mPole = new TStringGridMujJednoPole(&mOkno);
        mPole->setObjectName(QStringLiteral("StGrm1HODNOTA"));
        mPole->setGeometry(0, 40, 60, 20);
        mPole->SetPrvek(mPrvek);
        mPole->SetJmenoProperty(QStringLiteral("HODNOTA"));
        mGrid = new TStringGridMuj(&mOkno);
        mGrid->setObjectName(QStringLiteral("stGrmTest"));
        mGrid->SetObLesMN(&mMnozina);
        mGrid->VytvorSloupce();
        mGrid->ObnovVse();
        mGrid->SetLRow(1);
    }
    [[nodiscard]] TBarva Barva() const { return BarvaProperty(mPrvek, QStringLiteral("HODNOTA")); }

    TTestMN mMnozina;
    TTestPrvek *mPrvek = nullptr;
    TStringGridMujJednoPole *mPole = nullptr;
    TStringGridMuj *mGrid = nullptr;
};

TEST_F(ColourCommand, BeforeAnyFieldWasLeftDoesNothing)
{
    NastavBarvuProperty(mPrvek, QStringLiteral("HODNOTA"), clAqua);
    mPrvek->SetBylEditovan(false);
    Tlacitko("Button8")->click();
    EXPECT_EQ(Barva(), clAqua);
    EXPECT_FALSE(mPrvek->BylEditovan());
}

TEST_F(ColourCommand, TwiceGivesTheFirstColourBackAndTheElementStaysEdited)
{
    struct Pripad
    {
        const char *Pole;
        TBarva Prvni, Druha;
    };
    const Pripad pripady[] = {
        {"StGrm1HODNOTA", clAqua, clYellow},
        {"StGrm1HODNOTA", clYellow, clAqua},
        {"stGrmTest#HODNOTA", clAqua, clYellow},
        {"stGrmTest#HODNOTA", clYellow, clAqua},
    };
    for (const Pripad &c : pripady) {
        NastavBarvuProperty(mPrvek, QStringLiteral("HODNOTA"), c.Prvni);
        mPrvek->SetBylEditovan(false);
        NastavPosledniOpustenePole(QString::fromLatin1(c.Pole));
        Tlacitko("Button8")->click();
        EXPECT_EQ(Barva(), c.Druha) << c.Pole;
        EXPECT_TRUE(mPrvek->BylEditovan()) << c.Pole;
        mPrvek->SetBylEditovan(false);
        Tlacitko("Button8")->click();
        EXPECT_EQ(Barva(), c.Prvni) << c.Pole;
        EXPECT_TRUE(mPrvek->BylEditovan()) << c.Pole;
    }
    EXPECT_EQ(mPole->Cells(0, 0), QStringLiteral("12.5"));
}

TEST_F(ColourCommand, WorksOnTheFieldItsClickLeaves)
{
    Ukaz();
    NastavBarvuProperty(mPrvek, QStringLiteral("HODNOTA"), clAqua);
    mPole->setFocus();
    Tlacitko("Button8")->click();
    EXPECT_EQ(PosledniOpustenePole(), QStringLiteral("StGrm1HODNOTA"));
    EXPECT_EQ(Barva(), clYellow);
}

} // namespace
