// The lists of minimum tending, of soil-improving species and of final
// fellings that deviate from the rules, from small units built in code.

#include "programs/Rendal13/vypocet/OdchylkyTezby.h"
#include "programs/Rendal13/vypocet/Rekapitulace.h"
#include "programs/Rendal13/vypocet/VychovaAMZD.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "TestoveTabulky.h"
#include "TestovyCelek.h"

#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const TUdajeSeznamu Lhc{512007, QStringLiteral("Vzorek"), QStringLiteral("2021-2030")};

class Seznamy : public testing::Test
{
protected:
    void Zapis()
    {
        mVychova.PridejOddeleni(mOddeleni, Lhc);
        mOdchylky.PridejOddeleni(mOddeleni, Lhc);
        platform::data::Database databaze(QStringLiteral("RendalPracovni"), mSlozka.path());
        ZapisVychovuAMZD(databaze, mVychova);
        ZapisOdchylkyTezby(databaze, mOdchylky);
        ZapisRekapitulaci(databaze, TRekapitulace(), Lhc);
    }
    [[nodiscard]] QStringList Radky(const char *tabulka) const
    {
        return RadkyTabulky(mSlozka.path(), QString::fromLatin1(tabulka));
    }
    [[nodiscard]] bool MaIndex(const char *tabulka) const
    {
        return QFile::exists(QDir(mSlozka.path()).filePath(QString::fromLatin1(tabulka) + QStringLiteral(".PX")));
    }
    // A stand group with one storey of the given values.
    TEtaz &Etaz(TPorost &porost, const char *psk, THodnoty hodnoty, THodnoty skupina = {})
    {
        return mCelek.Etaz(mCelek.Skupina(porost, QString::fromLatin1(psk), 2, skupina), QStringLiteral("1"), 2, 2,
                           hodnoty);
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TTestovyCelek mCelek;
    TOddeleni &mOddeleni = mCelek.Oddeleni(7);
    TSeznamyVychovyAMZD mVychova;
    TOdchylkyTezby mOdchylky;
};

// "Name:kind:size" of each field, from a compact form: S6 a text of 6,
// I an integer, K a short integer, R a real.
QStringList Pole(const char *popis)
{
    QStringList pole;
    for (const QString &p : QString::fromLatin1(popis).split(u' ')) {
        const QString jmeno = p.section(u':', 0, 0);
        const QString druh = p.section(u':', 1);
        if (druh.startsWith(u'S'))
            pole << jmeno + QStringLiteral(":0:") + druh.mid(1);
        else
            pole << jmeno + (druh == u"I" ? QStringLiteral(":1:0") : druh == u"K" ? QStringLiteral(":1:2")
                                                                                  : QStringLiteral(":2:0"));
    }
    return pole;
}

TEST_F(Seznamy, TheTablesHaveTheFieldsOfTheirLayoutInOrder)
{
    Zapis();
    const char *const duvTO = "Paragraf:S20 Okres:I LHC_KOD:I Odd:I Dil:S1 Por:S1 Skup:S12 Etaz:S4 HS:I DuvTO:I "
                              "PlochTO:R Poznamka:S100 LHC_NAZ:S80 Okr_nazev:S80 VEK:I Platnost:S12 StareOzn:S30 "
                              "OBMYTI:I OBN_DOBA:I POC_OBNOVY:I ETAZ_TO:I Proc_TO:I";
    const std::pair<const char *, const char *> tabulky[] = {
        {"TABVYCHO.DB", "LHC:S6 LHC_NAZ:S80 Platnost:S12 POddel:S3 Oddel:S3 Dilec:S1 Porost:S1 PorSk:S15 Etaz:S3 "
                        "PloPor:R Prorez:R Probir:R Naleh:K PocZas:K StareOzn:S30"},
        {"TBMelDr1.DB", "OKRES:I LHC_KOD:I Odd:I Dil:S1 Por:S1 Skup:S15 Etaz:S3 ETAZ_PS:R LHC_NAZ:S80 "
                        "Okr_nazev:S80 HS:I LT:S3 PrcZkRzh:R MZD:R MZDDleHS:R Proc_HS:R Proc_Skut:R Ploch_HS:R "
                        "Ploch_Skut:R Ploch_Zales:R Poznamka:S100 PSK_P:R Platnost:S12 StareOzn:S30"},
        {"TBDuvTO.DB", duvTO},
        {"TBDuvTO_N.DB", duvTO},
        {"TREKAP.DB", "LHC:I LHCNaz:S80 ODD:I DIL:S1 POR:S1 Plocha:R Zasoba:R ObjTV:R PloTV:R ObjTO:R PloTO:R "
                      "ProRez:R Zal1:R Zal2:R Zal3:R Zal4:R Zal5:R Zal6:R"},
        {"TREKVYCH.DB", "LHC:I LHCNaz:S80 Kategorie:I KodVychovy:I DruhVychovy:S30 Manipulacni:R Nasobna:R "
                        "ManipulacniNalehava:R NasobnaNalehava:R"}};
    for (const auto &[tabulka, pole] : tabulky)
        EXPECT_EQ(PoleTabulky(mSlozka.path(), QString::fromLatin1(tabulka)), Pole(pole)) << tabulka;
}

TEST_F(Seznamy, UrgentOrRepeatedTendingUpTo40YearsIsListedWithEachDesignationOnce)
{
    TPorost &a = mCelek.Porost(mOddeleni, QStringLiteral("A"));
    // Age 40, urgency code 4: listed; its cleaning repeated: a second row.
    Etaz(a, "1", {{"VEK", "40"}, {"TV_P", "1.5"}, {"TV_NAL", "4"}, {"TV_POC", "1"}, {"PRO_P", "0.5"},
                  {"PRO_NAL", "2"}, {"PRO_POC", "2"}},
         {{"StareOzn", "7A1"}});
    Etaz(a, "2", {{"VEK", "41"}, {"TV_P", "1"}, {"TV_NAL", "1"}}); // too old
    Etaz(a, "3", {{"VEK", "20"}, {"TV_P", "1"}, {"TV_NAL", "2"}, {"TV_POC", "1"}}); // neither urgent nor repeated
    Etaz(a, "Neu", {{"VEK", "20"}, {"TV_P", "1"}, {"TV_NAL", "1"}});
    TPorost &b = mCelek.Porost(mOddeleni, QStringLiteral("B"));
    Etaz(b, "1", {{"VEK", "10"}, {"PRO_P", "0.25"}, {"PRO_NAL", "1"}});
    Zapis();

    EXPECT_EQ(Radky("TABVYCHO.DB"),
              (QStringList{"512007|Vzorek|2021-2030|7|7|A|1| 1 | 1 |2||1.5|4|1|7A1",
                           "512007|Vzorek|2021-2030|7||||| 1 ||0.5||2|2|7A1",
                           "512007|Vzorek|2021-2030|7||B|1| 1 | 1 |2|0.25||1|0|"}))
        << "the compartment on its first row only, the stand group and its area once per group";
}

TEST_F(Seznamy, AStoreyIsListedForSoilImprovingSpeciesOnlyWhenItsShareDiffers)
{
    TPorost &porost = mCelek.Porost(mOddeleni, QStringLiteral("A"));
    const auto etaz = [&](const char *psk, const char *text) -> TEtaz & {
        TEtaz &e = Etaz(porost, psk, {{"VEK", "90"}, {"HS", "45"}, {"ZAL_P_ZORVAN", "0.5"}}, {{"PSK_TEXT", text}});
        e.OwnerPorostniSkupina()->SetLES_URAD(200003); // an ORP code, authority 3
        return e;
    };
    TEtaz &nad = etaz("3", "stará NMD:málo buku DTO:kalamita");
    TEtaz &rovno = etaz("2", "");
    TEtaz &bez = etaz("4", "");
    TEtaz &pod = etaz("1", "DTO:kalamita NMD:sucho");
    const int pozadovano = rovno.GetPropertyAsInteger(QStringLiteral("MZDDleHS"));
    nad.SetPropertyAsString(QStringLiteral("MZDs"), QString::number(pozadovano + 5));
    rovno.SetPropertyAsString(QStringLiteral("MZDs"), QString::number(pozadovano));
    bez.SetPropertyAsString(QStringLiteral("MZDs"), QString());
    pod.SetPropertyAsString(QStringLiteral("MZDs"), QString::number(std::max(pozadovano - 5, 0)));
    ASSERT_NE(pozadovano, 0) << "the storeys need a required share for a share below it";
    Zapis();

    const QStringList radky = Radky("TBMelDr1.DB");
    ASSERT_EQ(radky.size(), 2) << "an equal share and no recorded share give no row";
    EXPECT_EQ(PrvniPole(radky, 7), (QStringList{"3|512007|7|A|1| 1 | 1 ", "3|512007|7|A|1| 3 | 1 "}))
        << "in the order of the key";
    EXPECT_EQ(radky[0].section(u'|', 20, 20), QStringLiteral("sucho")) << "NMD: after DTO: runs to the end";
    EXPECT_EQ(radky[1].section(u'|', 20, 20), QStringLiteral("málo buku ")) << "NMD: runs up to DTO:";
    EXPECT_EQ(radky[1].section(u'|', 13, 14), QStringLiteral("%1|%2").arg(pozadovano + 5).arg(pozadovano));
    EXPECT_NEAR(radky[1].section(u'|', 17, 17).toDouble(), (pozadovano + 5) * 0.5 / 100, 1e-9);
    EXPECT_TRUE(MaIndex("TBMelDr1"));
}

TEST(OdchylkaMZD, BothSharesAreRoundedHalfToEvenBeforeTheyAreCompared)
{
    const struct
    {
        double mzd, dleHS;
        int odchylka;
    } pripady[] = {{19.6, 20, 0}, {20.5, 20, 0}, {19.5, 20, 0}, {21.5, 20, 1}, {19.4, 20, -1}, {30, 25, 1},
                   {20, 25, -1}};
    for (const auto &p : pripady)
        EXPECT_EQ(OdchylkaMZD(p.mzd, p.dleHS), p.odchylka) << p.mzd << " against " << p.dleHS;
}

TEST_F(Seznamy, FinalFellingsBelow80YearsAndReason5AreListedUnderTheirProvisions)
{
    TPorost &porost = mCelek.Porost(mOddeleni, QStringLiteral("A"));
    const THodnoty skupina{{"PSK_TEXT", "DTO:kůrovec NMD:x"}};
    Etaz(porost, "1", {{"VEK", "79"}, {"TO_P", "0.8"}, {"TO_DUVOD", "5"}}, skupina);
    Etaz(porost, "2", {{"VEK", "80"}, {"TO_P", "0.8"}, {"TO_DUVOD", "3"}});
    Etaz(porost, "3", {{"VEK", "60"}, {"OBMYTI", "50"}});
    Etaz(porost, "4", {{"VEK", "40"}});
    Zapis();

    const QStringList umistene = Radky("TBDuvTO.DB");
    EXPECT_EQ(PrvniPole(umistene, 8),
              (QStringList{"§31 odstavec 2|0|512007|7|A|1| 1 | 1 ", "§33 odstavec 4|0|512007|7|A|1| 1 | 1 "}));
    ASSERT_EQ(umistene.size(), 2);
    EXPECT_EQ(umistene[0].section(u'|', 9, 11), QStringLiteral("5|0.8|kůrovec "));
    EXPECT_EQ(PrvniPole(Radky("TBDuvTO_N.DB"), 8),
              (QStringList{"§31 odstavec 2|0|512007|7|A|1| 1 | 1 ", "§33 odstavec 4|0|512007|7|A|1| 1 | 1 ",
                           "§33 odstavec 4|0|512007|7|A|1| 3 | 1 "}))
        << "a storey older than its rotation may receive unplaced felling";
    EXPECT_TRUE(MaIndex("TBDuvTO") && MaIndex("TBDuvTO_N"));
}

TEST_F(Seznamy, StoreysOfOneDesignationAreAllListedAndTheTableHasNoIndex)
{
    TPorost &porost = mCelek.Porost(mOddeleni, QStringLiteral("A"));
    TPorostniSkupina &skupina = mCelek.Skupina(porost, QStringLiteral("1"), 2);
    for (const char *plocha : {"0.5", "0.7"})
        mCelek.Etaz(skupina, QStringLiteral("1"), 1, 1, {{"VEK", "50"}, {"TO_P", plocha}});
    Zapis();
    QStringList plochy;
    for (const QString &r : Radky("TBDuvTO.DB"))
        plochy << r.section(u'|', 10, 10);
    EXPECT_EQ(plochy, (QStringList{"0.5", "0.7"})) << "both rows, in walking order";
    EXPECT_FALSE(MaIndex("TBDuvTO"));
}

} // namespace
