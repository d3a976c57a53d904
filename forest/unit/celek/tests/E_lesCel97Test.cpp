// A unit kept in the older (97) stand tables opens as one in the current
// tables does: the sample unit's rows written into a folder of the older
// layout are recognised, connected, listed and walked, and every
// compartment loads with the tree the current tables give.

#include "forest/unit/celek/E_lesCel.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/database/tests/SlozkyOvr97.h"
#include "forest/unit/tests/StareTabulkyVzorku.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

/// The designations of a compartment's tree down to the species, one line
/// per element, indented by level.
QStringList Strom(TOddeleni &Oddeleni)
{
    QStringList radky{QString::number(Oddeleni.ODD())};
    const auto uroven = [&radky](TEntity *Mnozina, int Hloubka, const auto &Dale) -> void {
        for (TObecnyLesniPrvek *prvek : PrvkyMnoziny<TObecnyLesniPrvek>(Mnozina)) {
            radky.append(QString(Hloubka * 2, u' ') + prvek->GetName().trimmed());
            Dale(*prvek);
        }
    };
    const auto dreviny = [&](TObecnyLesniPrvek &e) { uroven(static_cast<TEtaz &>(e).DrevinaMN(), 5, [](auto &) {}); };
    const auto etaze = [&](TObecnyLesniPrvek &s) { uroven(static_cast<TPorostniSkupina &>(s).EtazMN(), 4, dreviny); };
    const auto skupiny = [&](TObecnyLesniPrvek &p) {
        uroven(static_cast<TPorost &>(p).PorostniSkupinaMN(), 3, etaze);
    };
    const auto porosty = [&](TObecnyLesniPrvek &d) { uroven(static_cast<TDilec &>(d).PorostMN(), 2, skupiny); };
    uroven(Oddeleni.DilecMN(), 1, porosty);
    return radky;
}

/// Every compartment of the unit's walk: its tree.
QList<QStringList> Projdi(TLesniCelek &Celek)
{
    QList<QStringList> stromy;
    Celek.ObnovSeznamANactiPrvniOddeleni();
    stromy.append(Strom(*Celek.LHC().AktualniOddeleni()));
    while (!Celek.JeKonecOddeleni() && stromy.size() < 20) {
        Celek.NactiDalsiOddeleni(false);
        stromy.append(Strom(*Celek.LHC().AktualniOddeleni()));
    }
    return stromy;
}

class Celek97 : public ::testing::Test
{
protected:
    platform::ui::ScopedInteraction mUi;
};

} // namespace

TEST_F(Celek97, TheSampleInTheOlderTablesIsRecognisedConnectedAndWalkedAsInTheCurrentOnes)
{
    TKopieVzorku vzorek;
    QList<QStringList> stromy98;
    QString kod;
    {
        TLesniCelek celek;
        celek.NastavDruhZdroje(DruhZdrojeZorvan98);
        celek.NastavOvr98(new TOvr98(vzorek.Data()));
        celek.PripojZdroj();
        kod = celek.LHC().GetPropertyAsString(QStringLiteral("LHC_KOD"));
        stromy98 = Projdi(celek);
    }
    ASSERT_EQ(stromy98.size(), 5);
    qsizetype prvku = 0;
    for (const QStringList &strom : stromy98)
        prvku += strom.size();
    EXPECT_GT(prvku, 40) << "compartments down to their species";

    TSlozkyOvr97 slozky;
    PrepisDoStarychTabulek(vzorek.Data(), slozky);
    slozky.NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("ANO")); // UrciZdroj tells the module not to ask
    TLesniCelek celek;
    celek.UrciZdroj(false, slozky.Data(), false, false);
    ASSERT_EQ(celek.DruhZdroje(), DruhZdrojeZorvan97);
    celek.LHC().SetPropertyAsBoolean(QStringLiteral("VerzeProHoval"), true);
    celek.PripojZdroj();
    EXPECT_EQ(celek.JakBylNacten(), QStringLiteral("Zorvan97-Paradox"));
    EXPECT_EQ(celek.LHC().GetPropertyAsString(QStringLiteral("LHC_KOD")), kod);
    for (const char *vydani : {"VerzeProNarodniPark", "VerzeProSLPZelvory", "VerzeProHoval", "VerzeProJelmensko"})
        EXPECT_FALSE(celek.LHC().GetPropertyAsBoolean(QString::fromLatin1(vydani))) << vydani;
    EXPECT_EQ(celek.ZdrojNazev(), slozky.Data());
    EXPECT_EQ(celek.DEZNazev(), slozky.Dez());

    const QList<QStringList> stromy97 = Projdi(celek);
    ASSERT_EQ(stromy97.size(), stromy98.size());
    for (qsizetype i = 0; i < stromy98.size(); ++i)
        EXPECT_EQ(stromy97[i].join(u'\n').toStdString(), stromy98[i].join(u'\n').toStdString());
    EXPECT_TRUE(celek.JeKonecOddeleni());
    QList<qint32> cisla;
    for (const QStringList &strom : stromy97)
        cisla.append(strom.first().toInt());
    EXPECT_EQ(cisla, (QList<qint32>{1, 2, 3, 4, 5}));
    EXPECT_EQ(celek.NactiAPridejOddeleni(4)->ODD(), 4);
}
