/*
 * Checks how TF_MZD averages the MZD shares over the felled area of each management set and writes
 * them to MZD_Proc.db. The fixture supplies an in-memory code table with the required percentage,
 * and Zdroj turns short storey descriptions into a source of compartments that VypoctiMZDProc
 * walks. The rows read back hold the set, the required and planned MZD areas, the felled area, the
 * whole area and the two averages in percent.
 */
#include "forest/unit/vypocty/Mzdproc.h"

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

class MzdTest : public VysledkyTest
{
protected:
    MzdTest()
    {
        // Management set 5 requires 20 % on every forest type.
        QStringList pole{QStringLiteral("I:Cislo_HS"), QStringLiteral("S:Mel_DR1")};
        // The loops for the fields and for the row must cover the same range, so that LT and MZD
        // stay under their own columns.
        for (int i = 2; i <= 10; ++i)
            pole << QStringLiteral("S:Mel_dr%1").arg(i);
        pole << QStringLiteral("S:LT") << QStringLiteral("I:MZD");
        QVariantList radek{5, QStringLiteral("KL")};
        for (int i = 2; i <= 10; ++i)
            radek << QString();
        radek << QStringLiteral("X") << 20;
        mCelek.Ciselnik().Tabulka(TCiselnikTab::TB_Mel_Drev, PametovaTabulka(Pole(pole), {radek}, 2));
        mMzd.SetTb_MZD(Cesta(QStringLiteral("MZD_Proc.db")));
    }

    struct TEtazMzd
    {
        double PlochaSkupiny;
        int Vek;
        double Plocha;
        int HS;
        /// Without a rotation the storey has no felling percentage.
        double TO_P;
        int MZDi;
    };

    /// Compartments numbered from 1, each with one stand group per storey.
    [[nodiscard]] TZdrojOddeleni Zdroj(const QList<QList<TEtazMzd>> &oddeleni)
    {
        // The descriptions are captured by value because the source runs later, inside
        // VypoctiMZDProc, when the argument of Zdroj may be gone.
        return [this, oddeleni](const std::function<void(TLesniSlozenyPrvek &)> &pridej) {
            for (qsizetype o = 0; o < oddeleni.size(); ++o) {
                TPorost &porost = mCelek.NovyPorost(int(o) + 1);
                int psk = 0;
                for (const TEtazMzd &e : oddeleni[o]) {
                    // Kept in a variable because the group's pattern gets only a pointer to these
                    // characters.
                    const QByteArray cislo = QByteArray::number(++psk);
                    TEtaz &etaz = PridejEtaz(PridejSkupinu(porost, {cislo.constData(), e.PlochaSkupiny, "4K"}),
                                             {"1", e.Vek, e.Plocha, e.HS});
                    Nastav(etaz, "TO_P", e.TO_P);
                    Nastav(etaz, "MZDi", e.MZDi);
                }
                pridej(*mCelek.Lhc().AktualniOddeleni());
            }
            // Emptied after the walk so that the next source, which numbers from 1 again, does not
            // meet the compartments of this one.
            mCelek.Lhc().OddeleniMN()->Vyprazdni();
        };
    }

    TF_MZD mMzd;
};

TEST_F(MzdTest, SharesOfFelledAreaAreAveragedPerManagementSet)
{
    const auto prubeh = mInteraction->beginProgress(QStringLiteral("MZD"), 0);
    // a quarter of the 2.0 ha group felled; a group of no area
    mMzd.VypoctiMZDProc(Zdroj({{{2.0, 50, 2.0, 5, 0.5, 30}, {0.0, 50, 1.0, 7, 0.3, 30}}}), prubeh.get());
    // Set 5 fells 0.5 ha: 20 % of it is 0.1 and 30 % is 0.15, and dividing by 0.5 gives the
    // averages back. Set 7 has no felled area to divide by, so its averages stay null.
    OcekavaneRadky(Precti(QStringLiteral("MZD_Proc.db")).Radky,
                   {{5, 0.1, 0.5, 0.15, 2.0, 20.0, 30.0},
                    // nothing felled: the area only, no averages
                    {7, 0.0, 0.0, 0.0, 1.0, QVariant(), QVariant()}});
    EXPECT_EQ(mInteraction->texts({Kind::ProgressText}),
              (QStringList{QStringLiteral("MZDproc  1"), QStringLiteral("MZDproc provedeno ")}));
    EXPECT_EQ(mMzd.KSekvenFind().DataField(), QStringLiteral("HS"));
    EXPECT_EQ(mMzd.KSekvenFind().FindStyle(), TFindStyle::FromTop);
}

TEST_F(MzdTest, AnotherRunReplacesTheTableAndJoinsTheSetsOfAllCompartments)
{
    // Set 9 occurs in this run alone, so a row for it after the second run would mean that old
    // rows survived.
    mMzd.VypoctiMZDProc(Zdroj({{{1.0, 50, 1.0, 9, 0, 0}}}));
    // compartment 2: no felling at all, and age 0 felled whole
    mMzd.VypoctiMZDProc(Zdroj({{{2.0, 50, 2.0, 5, 0.5, 30}}, {{1.0, 70, 1.0, 5, 0.005, 50}, {0.4, 0, 0.4, 5, 0, 0}}}));
    // felled: 0.5 + 0.4; by decree 20 % of it; by plan 30 × 0.5
    OcekavaneRadky(Precti(QStringLiteral("MZD_Proc.db")).Radky, {{5, 0.18, 0.9, 0.15, 3.4, 20.0, 15.0 / 0.9}});
}

} // namespace
