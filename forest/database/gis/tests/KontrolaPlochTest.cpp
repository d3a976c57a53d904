// The check list of an area import: the designations of the stand data, the
// rows of the area table that carry them, and the rows that carry none.

#include "forest/database/gis/KontrolaPloch.h"

#include "forest/database/gis/TabulkaPloch.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

template <class E, class S> E *Pridej(S *Mnozina)
{
    auto *e = new E;
    Mnozina->SetNextElement(e);
    return e;
}

class KontrolaPloch : public ::testing::Test
{
protected:
    KontrolaPloch()
    {
        RegisterLesOddClasses();
        mOddeleni.SetODD(7);
        auto *dilec = Pridej<TDilec>(mOddeleni.DilecMN());
        dilec->SetDIL(QStringLiteral("A"));
        auto *porost = Pridej<TPorost>(dilec->PorostMN());
        porost->SetPOR(QStringLiteral("1"));
        for (const char *psk : {"1a", "2"})
            Pridej<TPorostniSkupina>(porost->PorostniSkupinaMN())->SetPSK(QString::fromLatin1(psk));
        Pridej<TBezlesi>(porost->BezlesiMN())->SetBZL(150);
        auto *druhy = Pridej<TPorost>(dilec->PorostMN());
        druhy->SetPOR(QStringLiteral("2"));
        Pridej<TPorostniSkupina>(druhy->PorostniSkupinaMN())->SetPSK(QStringLiteral("1"));
        dilec->PorostMN()->SetAktualniPrvek(porost);
        mOddeleni.DilecMN()->SetAktualniPrvek(dilec);
    }

    /// Each line as "ODD DIL POR PSK presence count".
    QStringList Radky(const TRadkyPloch &Mapa, int Uroven)
    {
        TSumNactP0110Mn kontrola;
        ObnovKontroluPloch(kontrola, Mapa, mOddeleni, Uroven);
        QStringList radky;
        for (TSumNactP0110 *r : PrvkyMnoziny<TSumNactP0110>(kontrola))
            radky.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                             .arg(r->LOdd)
                             .arg(r->LDIL, r->LPOR, r->LPSK.trimmed(), r->JeVZorvanu)
                             .arg(r->PocetVP0110));
        return radky;
    }

    platform::ui::ScopedInteraction mUi;
    TOddeleni mOddeleni;
};

} // namespace

TEST_F(KontrolaPloch, RowsAreCountedByDesignationAndTheTablesOwnAreListed)
{
    const TRadkyPloch mapa({"ODDELENI", "DILEC", "POROST", "SKUPINA"},
                           {{7, "A", "1", "1 a"},   // blanks ignored
                            {7, "A", "1", "1A"},    // letter case is not
                            {7, "A", "1", "1A"},    // counted in the line the row before added
                            {7, "A", "1", "150"},   // the non-forest plot
                            {7, "A", "", "1a"},     // an empty stand matches any stand
                            {8, "A", "1", "2"}});   // another compartment
    EXPECT_EQ(Radky(mapa, 0), (QStringList{
                                  "7 A 1 1a ANO 2",
                                  "7 A 1 2 ANO 0", // in the stand data only
                                  "7 A 1 150 ANO 1",
                                  "7 A 2 1 ANO 0",
                                  "7 A 1 1A NENI!!! 1",
                                  "8 A 1 2 NENI!!! 0",
                              }));
}

TEST_F(KontrolaPloch, ATableWithoutCompartmentsMatchesEveryCompartment)
{
    const TRadkyPloch mapa({"DILEC", "POROST", "SKUPINA"}, {{"A", "2", "1"}, {"B", "1", "3"}, {"B", "1", "3"}});
    EXPECT_EQ(Radky(mapa, 0), (QStringList{"7 A 1 1a ANO 0", "7 A 1 2 ANO 0", "7 A 1 150 ANO 0", "7 A 2 1 ANO 1",
                                           "-1 B 1 3 NENI!!! 1"}));
}

TEST_F(KontrolaPloch, TheLevelChoosesTheStandData)
{
    const TRadkyPloch mapa({"ODDELENI", "DILEC", "POROST", "SKUPINA"}, {{7, "A", "1", "2"}});
    EXPECT_EQ(Radky(mapa, 2), (QStringList{"7 A 1 1a ANO 0", "7 A 1 2 ANO 1", "7 A 1 150 ANO 0"}));
    EXPECT_EQ(Radky(mapa, 3), (QStringList{"7 A 1 2 ANO 1"})); // the group added last is current
}
