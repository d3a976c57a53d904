#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/E_LesOddTisk.h"

#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

// What the book prints take from the tree: the page list, the special
// statuses left out, and the nature protection common to a whole stand.

namespace {

class TiskModeluTest : public ::testing::Test
{
protected:
    TiskModeluTest()
    {
        RegisterLesOddClasses();
        RegisterCiselnikClasses();
        mPorost = mLhc.AktualniPorostVzdy();
    }

    TPorostniSkupina *Skupina(const QString &psk, const QString &ochrana)
    {
        mPorost->PorostniSkupinaMN()->SetNovyPrvek(psk);
        TPorostniSkupina *skupina = mPorost->AktualniPorostniSkupina();
        skupina->SetPropertyAsString("OCHR_PRIR", ochrana);
        return skupina;
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TPorost *mPorost = nullptr;
};

TEST_F(TiskModeluTest, PageListFindsItsNumbersAndFollowsElementsAddedBehindItsBack)
{
    TSeznamStranek seznam;
    for (const char *n : {"3", "4", "3", "12"})
        seznam.NoveCislo(n);
    EXPECT_EQ(seznam.Cisla().size(), 3) << "a number present is not added twice";
    EXPECT_TRUE(seznam.ObsahujeCislo(4));
    EXPECT_TRUE(seznam.ObsahujeCislo(QStringLiteral(" 12 ")));
    EXPECT_FALSE(seznam.ObsahujeCislo(QStringLiteral("012"))) << "only the decimal form of a number";
    EXPECT_FALSE(seznam.ObsahujeCislo(5));

    // Through the set's own call, as a script would add one.
    static_cast<TNasobny_LongIntMN &>(seznam).NoveCislo(QStringLiteral("5"));
    EXPECT_TRUE(seznam.ObsahujeCislo(5));
    seznam.NoveCislo(QStringLiteral("VymazVse"));
    EXPECT_FALSE(seznam.ObsahujeCislo(3));
    EXPECT_EQ(seznam.PocetPrvku(), 0);

    seznam.SetPropertyAsBoolean("JenVytvoritSeznam", true);
    seznam.SetPropertyAsInteger("NaposledTistenaStrana", 7);
    EXPECT_TRUE(seznam.JenVytvoritSeznam());
    EXPECT_EQ(seznam.NaposledTistenaStrana(), 7);
}

TEST_F(TiskModeluTest, StatusesTheBooksLeaveOutAreFreed)
{
    const QStringList codes{"1", "13", "14", "27", "28", "31", "32", "44", "45", "46", "54", "55", "57", "58", "x"};
    for (qsizetype i = 0; i < codes.size(); ++i)
        mPorost->SetZVL_STATUTn(int(i) + 1, codes[i]);
    OdstranZvlStNeprotistene(*mPorost);
    QStringList kept;
    for (TZvlSt *status : mPorost->ZvlStMN()->Statuty())
        kept.append(status->ZVL_STATUT());
    EXPECT_EQ(kept, QStringList({"14", "27", "32", "46", "54", "58", "x"}));

    TLHC prazdne;
    TPorost *bezStatutu = prazdne.AktualniPorostVzdy();
    OdstranZvlStNeprotistene(*bezStatutu);
    EXPECT_EQ(bezStatutu->FindElementByName(TZvlStMN::StaticClass().ClassName()), nullptr)
        << "a stand without statuses gets no set";
}

TEST_F(TiskModeluTest, NatureProtectionOfAStandIsWhatEveryPartHas)
{
    TTestovaciCiselnik ciselniky(mLhc);
    const auto nazvy = [](const QList<QVariantList> &radky) {
        return PametovaTabulka(Pole({"S:Kod", "S:POPIS"}), radky, 1);
    };
    ciselniky.Tabulka(TCiselnikTab::tb_PO, nazvy({{"7", "Šumava"}}));
    ciselniky.Tabulka(TCiselnikTab::tb_CHKO, nazvy({{"12", "Brdy"}}));

    Skupina("1a", "PO:7; CHKO:12; CHKO-Z:2; PP:4; PR:5; SCHU:6");
    Skupina("2a", "PO:7; CHKO:12; CHKO-Z:2; PP:4; PR:5; SCHU:6; EVL:9");
    mPorost->BezlesiMN()->SetNovyPrvek("1");
    mPorost->AktualniBezlesi()->SetPropertyAsString("OCHR_PRIR", "PO:7; CHKO:12; CHKO-Z:2; PP:4; PR:5");

    EXPECT_EQ(OchranaPrirodyVelkoplosna(*mPorost), "Chráněná krajinná oblast: Brdy  2.zóna ");
    EXPECT_EQ(OchranaPrirodyNatura(*mPorost), "Ptačí oblast: Šumava") << "the site only one group has is left out";
    EXPECT_EQ(OchranaPrirodyMaloplosna(*mPorost).count(QStringLiteral("@$&")), 1)
        << "two small areas on two lines, the contract area the non-forest land lacks left out";
    EXPECT_EQ(OchranaPrirodyPocetRadku(*mPorost), 2);

    // The same area in another zone is another entry.
    mPorost->AktualniBezlesi()->SetPropertyAsInteger("CHKO_Z_KOD", 3);
    EXPECT_EQ(OchranaPrirodyVelkoplosna(*mPorost), "");

    TLHC prazdne;
    EXPECT_EQ(OchranaPrirodyPocetRadku(*prazdne.AktualniPorostVzdy()), 0);
}

TEST_F(TiskModeluTest, AGroupsOwnNatureProtectionIsWhatTheStandDoesNotShare)
{
    TTestovaciCiselnik ciselniky(mLhc);
    const auto nazvy = [](const QList<QVariantList> &radky) {
        return PametovaTabulka(Pole({"S:Kod", "S:POPIS"}), radky, 1);
    };
    ciselniky.Tabulka(TCiselnikTab::tb_PO, nazvy({{"7", "Šumava"}}));
    ciselniky.Tabulka(TCiselnikTab::tb_CHKO, nazvy({{"12", "Brdy"}}));

    TPorostniSkupina *prvni = Skupina("1a", "PO:7; CHKO:12; CHKO-Z:2");
    TPorostniSkupina *druha = Skupina("2a", "PO:7; CHKO:12; CHKO-Z:3; PP:4; PR:5");
    EXPECT_EQ(OchranaPrirodyVlastniNatura(*prvni), "") << "the bird area of both groups is the stand's";
    EXPECT_EQ(OchranaPrirodyVlastniVelkoplosna(*prvni), "Chráněná krajinná oblast: Brdy  2.zóna ");
    EXPECT_EQ(OchranaPrirodyVlastniPocetRadku(*prvni), 1);
    EXPECT_EQ(OchranaPrirodyVlastniVelkoplosna(*druha), "Chráněná krajinná oblast: Brdy  3.zóna ");
    EXPECT_EQ(OchranaPrirodyVlastniMaloplosna(*druha).count(QStringLiteral("@$&")), 1) << "two lines";
    EXPECT_EQ(OchranaPrirodyVlastniPocetRadku(*druha), 2);

    // A stand of one group leaves the group nothing of its own.
    TLHC jina;
    TPorost *porost = jina.AktualniPorostVzdy();
    porost->PorostniSkupinaMN()->SetNovyPrvek("1a");
    TPorostniSkupina *jedina = porost->AktualniPorostniSkupina();
    jedina->SetPropertyAsString("OCHR_PRIR", "PO:7");
    EXPECT_EQ(OchranaPrirodyVlastniPocetRadku(*jedina), 0);
}

} // namespace
