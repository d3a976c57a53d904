/*
 * Checks the area figures that are added up over a tree of compartment, sub-compartment and
 * stands: by land use, by cadastre, and as four sums per subtree. The constructor builds one small
 * tree whose areas were chosen so that each expected figure can be worked out by hand. Figures are
 * read either by a fresh walk through the tree or through a TPametPloch, which keeps the results
 * of its first walk; several tests edit the tree in between to tell the two apart. Messages about
 * an unknown land use are captured, and can be turned off by a model switch.
 */
#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"

#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

// Compartment 7, sub-compartment A with stands 1 and 2:
//   stand 1: groups in cadastres 700 (1.5 + 0.25 ha) and 800 (2 ha); non-forest
//            plots RP 0.30 and "db" 0.10, other land ZC 0.20 and "XX" 0.05,
//            outside PUPFL 0.40
//   stand 2: group in cadastre 800 (1 ha); other land DJ 0.07
class TabulkyPlochTest : public ::testing::Test
{
protected:
    TabulkyPlochTest()
    {
        RegisterLesOddClasses();
        mOddeleni = mLhc.AktualniOddeleniVzdy();
        mOddeleni->SetODD(7);
        mOddeleni->DilecMN()->SetNovyPrvek(QStringLiteral("A"));
        mOddeleni->Dilec()->SetDIL(QStringLiteral("A"));
        mPrvni = Porost(QStringLiteral("1"));
        // Cadastre 700 comes before and after 800, so its two groups must be merged into one row
        // although they are not neighbours.
        Skupina(*mPrvni, "1a", 1.5, 700);
        Skupina(*mPrvni, "2a", 2.0, 800);
        Skupina(*mPrvni, "3a", 0.25, 700);
        Pozemek<TBezlesi>(*mPrvni->BezlesiMN(), "BZL", 1, "RP", 0.30);
        // The leading blank and the small letters are deliberate: the code has to be normalised
        // before it finds its row.
        Pozemek<TBezlesi>(*mPrvni->BezlesiMN(), "BZL", 2, " db", 0.10);
        Pozemek<TJinyPozemek>(*mPrvni->JinyPozemekMN(), "JP", 1, "ZC", 0.20);
        // "XX" has no row in the land-use table. Its 0.05 ha is missing there but still counts in
        // the forest-land sum.
        Pozemek<TJinyPozemek>(*mPrvni->JinyPozemekMN(), "JP", 2, "XX", 0.05);
        Pozemek<TOstatni>(*mPrvni->OstatniMN(), "OP", 1, "", 0.40);
        mDruhy = Porost(QStringLiteral("2"));
        Skupina(*mDruhy, "1", 1.0, 800);
        Pozemek<TJinyPozemek>(*mDruhy->JinyPozemekMN(), "JP", 1, "DJ", 0.07);
    }

    TPorost *Porost(const QString &por)
    {
        TDilec *dilec = mOddeleni->Dilec();
        // The stand added here becomes the current one, which is why AktualniPorost returns it on
        // the next line.
        dilec->PorostMN()->SetNovyPrvek(por);
        TPorost *porost = dilec->AktualniPorost();
        porost->SetPOR(por);
        return porost;
    }
    static void Skupina(TPorost &porost, const char *psk, double plocha, qint32 ku)
    {
        auto *skupina = new TPorostniSkupina;
        porost.PorostniSkupinaMN()->SetNextElement(skupina);
        skupina->SetPSK(QString::fromLatin1(psk));
        skupina->SetPlocha(plocha);
        skupina->SetKU_KOD(ku);
    }
    // Serves the three kinds of plot with one body: cislo names the property that holds the plot
    // number, which differs by kind (BZL, JP, OP).
    template <class T>
    static void Pozemek(TLesniMnozina &mnozina, const char *cislo, qint32 n, const char *vyuziti, double plocha)
    {
        auto *pozemek = new T;
        mnozina.SetNextElement(pozemek);
        pozemek->SetPropertyAsInteger(QString::fromLatin1(cislo), n);
        pozemek->SetPropertyAsString(QStringLiteral("VYUZITI"), QString::fromLatin1(vyuziti));
        pozemek->SetPlocha(plocha);
    }

    [[nodiscard]] QStringList Zpravy() const { return mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message}); }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TOddeleni *mOddeleni = nullptr;
    TPorost *mPrvni = nullptr;
    TPorost *mDruhy = nullptr;
};

TEST_F(TabulkyPlochTest, LandUseRowsOfAStandAndOfTheCompartment)
{
    // The table is indexed from 0, whereas PlochaVyuziti and the row property count from 1: DB is
    // porost[10] here and row 11 in the loop below.
    const TTabulkaVyuziti porost = TabulkaVyuziti(*mPrvni);
    EXPECT_DOUBLE_EQ(porost[0], 0.30) << "RP";
    EXPECT_DOUBLE_EQ(porost[10], 0.10) << "DB: the code is trimmed and upper-cased";
    EXPECT_DOUBLE_EQ(porost[11], 0.20) << "ZC";
    EXPECT_DOUBLE_EQ(porost[16], 0.0) << "DJ is in the other stand";
    const QStringList zpravy = Zpravy();
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy.first().endsWith(QStringLiteral(" je chybné využití XX"))) << zpravy.first().toStdString();

    // A walk over stand 1 meets "XX" again, so without this the reads in the loop would add
    // further messages and spoil the count checked after it.
    PrepinaceModelu().ZpravyModelu = false;
    for (int radek = 1; radek <= PocetDruhuVyuziti; ++radek) {
        // The row number set for the cadastre table also selects the land-use row that
        // PlochaVyuzitiRadku reads.
        mOddeleni->SetPropertyAsInteger(QStringLiteral("PoradiAktualnihoKatastruZeSkupin"), radek);
        const double ocekavana = radek == 1 ? 0.30 : radek == 11 ? 0.10 : radek == 12 ? 0.20 : radek == 17 ? 0.07 : 0;
        EXPECT_NEAR(mOddeleni->GetPropertyAsString(QStringLiteral("PlochaVyuzitiRadku")).replace(u',', u'.').toDouble(),
                    ocekavana, 1e-9)
            << "row " << radek << ": the sub-compartment and its stands are added up";
    }
    EXPECT_EQ(Zpravy().size(), 1) << "the switch is off";
    // Rows count from 1, so 0 lies before the table; it reads as 0.0, and so does 18.
    EXPECT_EQ(PlochaVyuziti(*mOddeleni, 0), 0.0);
    EXPECT_EQ(PlochaVyuziti(*mOddeleni, 18), 0.0);
    EXPECT_DOUBLE_EQ(PlochaOstatnich(*mOddeleni), 0.40);
}

TEST_F(TabulkyPlochTest, CadastreRowsInTheOrderFirstMet)
{
    ASSERT_EQ(mPrvni->GetPropertyAsInteger(QStringLiteral("PocetKatastruZeSkupin")), 2);
    // Expected rows: 700 was met first and has 1.5 + 0.25 = 1.75 ha, 800 follows with 2.0 ha. Row
    // 3 lies past the end and gives an empty code and no area.
    const struct
    {
        int radek;
        QString kod;
        double plocha;
    } radky[] = {{1, QStringLiteral("700"), 1.75}, {2, QStringLiteral("800"), 2.0}, {3, QString(), 0.0}};
    for (const auto &r : radky) {
        mPrvni->SetPoradiAktualnihoKatastruZeSkupin(r.radek);
        EXPECT_EQ(KodKatastruRadku(*mPrvni), r.kod) << r.radek;
        EXPECT_DOUBLE_EQ(PlochaKatastruRadku(*mPrvni), r.plocha) << r.radek;
    }
    // The row number is state kept in the stand, and the loop left it at 3, so it is set back to a
    // row that exists.
    mPrvni->SetPoradiAktualnihoKatastruZeSkupin(1);
    EXPECT_EQ(NazevKatastruRadku(*mPrvni), QStringLiteral("xx")) << "no code lists: the look-up's marker";
}

TEST_F(TabulkyPlochTest, TheMemoryKeepsTheFirstReadAndAFreshReadSeesEdits)
{
    PrepinaceModelu().ZpravyModelu = false;
    TPametPloch pamet;
    // This first read walks the compartment and stores the tables of the stands on the way, which
    // the last check of the test relies on.
    EXPECT_DOUBLE_EQ(PlochaVyuziti(*mOddeleni, 1, &pamet), 0.30);
    // The second stand had no RP so far, so a fresh sum must rise by exactly 1.0, from 0.30 to
    // 1.30.
    Pozemek<TBezlesi>(*mDruhy->BezlesiMN(), "BZL", 1, "RP", 1.0);
    EXPECT_DOUBLE_EQ(PlochaVyuziti(*mOddeleni, 1, &pamet), 0.30) << "kept while the memory lives";
    EXPECT_DOUBLE_EQ(PlochaVyuziti(*mOddeleni, 1), 1.30) << "a read without memory walks afresh";
    EXPECT_DOUBLE_EQ(PlochaVyuziti(*mDruhy, 1, &pamet), 0.0) << "the stand's table was kept from the first walk";
}

TEST_F(TabulkyPlochTest, OneWalkGivesEachAreaSumByItsOwnRuleAtEveryLevel)
{
    const struct
    {
        const char *prvek;
        TLesniSlozenyPrvek *slozeny;
        TPlochyPodstromu plochy;
    } pripady[] = {
        {"stand 1", mPrvni, {3.75, 4.40, 0.40, 0.40}},
        {"stand 2", mDruhy, {1.0, 1.07, 0.0, 0.0}},
        {"sub-compartment", mOddeleni->Dilec(), {4.75, 5.47, 0.40, 0.40}},
        {"compartment", mOddeleni, {4.75, 5.47, 0.40, 0.40}},
    };
    TPametPloch pamet;
    (void)pamet.Plochy(*mOddeleni); // the stands then come from the memory
    for (const auto &p : pripady) {
        // The same expectation is put to a fresh walk and to the memory filled above.
        for (const TPlochyPodstromu &plochy : {PlochyPodstromu(*p.slozeny), pamet.Plochy(*p.slozeny)}) {
            EXPECT_NEAR(plochy.Porostu, p.plochy.Porostu, 1e-12) << p.prvek;
            EXPECT_NEAR(plochy.LesniPudy, p.plochy.LesniPudy, 1e-12) << p.prvek;
            EXPECT_NEAR(plochy.Bezlesi, p.plochy.Bezlesi, 1e-12) << p.prvek;
            EXPECT_NEAR(plochy.Ostatni, p.plochy.Ostatni, 1e-12) << p.prvek;
        }
        // Compared without a tolerance: the single-figure functions must return the very number of
        // the common walk, not a sum added up in another order.
        EXPECT_EQ(POR_P(*p.slozeny), PlochyPodstromu(*p.slozeny).Porostu) << p.prvek;
        EXPECT_EQ(PlochaPUPFL(*p.slozeny), PlochyPodstromu(*p.slozeny).LesniPudy) << p.prvek;
        EXPECT_EQ(PlochaBezlesi(*p.slozeny), PlochyPodstromu(*p.slozeny).Bezlesi) << p.prvek;
        EXPECT_EQ(PlochaOstatnich(*p.slozeny), PlochyPodstromu(*p.slozeny).Ostatni) << p.prvek;
    }
    // This is the part of stand 1 that separates 4.40 from 3.75 + 0.40; the unknown "XX" is
    // included.
    EXPECT_NEAR(PlochaJinychPozemku(*mPrvni), 0.25, 1e-12);

    // One more hectare in stand 2 raises the fresh sums from 0.40 to 1.40 and from 5.47 to 6.47.
    Pozemek<TBezlesi>(*mDruhy->BezlesiMN(), "BZL", 1, "RP", 1.0);
    EXPECT_NEAR(pamet.Plochy(*mOddeleni).Bezlesi, 0.40, 1e-12) << "kept while the memory lives";
    EXPECT_NEAR(PlochyPodstromu(*mOddeleni).Bezlesi, 1.40, 1e-12) << "a read without memory walks afresh";
    EXPECT_NEAR(TPametPloch().Plochy(*mOddeleni).LesniPudy, 6.47, 1e-12) << "a new memory walks afresh";
}

TEST_F(TabulkyPlochTest, RemovedChildrenAreNoLongerMeasured)
{
    // A stand read from the tables: what the data-entry window removes is
    // kept in the stand's sets of removed children until the save.
    TPorost *porost = Porost(QStringLiteral("3"));
    // The original label marks the stand as one that was read from the tables; the children get
    // theirs in the loop below, before they are removed.
    porost->SetPuvodni_oznaceni(QStringLiteral("3"));
    Skupina(*porost, "1a", 1.0, 700);
    Skupina(*porost, "2a", 2.0, 800);
    Pozemek<TBezlesi>(*porost->BezlesiMN(), "BZL", 1, "SK", 0.50);
    // The casts give both sets one common pointer type, which the braced list needs.
    for (TLesniMnozina *mn : {static_cast<TLesniMnozina *>(porost->PorostniSkupinaMN()), static_cast<TLesniMnozina *>(porost->BezlesiMN())})
        for (TObecnyLesniPrvek *dite : PrvkyMnoziny<TObecnyLesniPrvek>(mn))
            dite->SetPuvodni_oznaceni(dite->GetName()); // read with the stand
    // Element 1 is group "2a" with 2.0 ha, the stand's only one in cadastre 800, so that cadastre
    // must vanish from the table as well.
    porost->PresunPorostniSkupinuDoSmazanych(porost->PorostniSkupinaMN()->GetElement(1));
    porost->PresunBezlesiDoSmazanych(porost->BezlesiMN()->GetElement(0));
    // These two checks show that the children still exist in the sets of removed ones, so the sums
    // below are smaller because those sets are skipped.
    ASSERT_EQ(porost->SmazanyPorostniSkupinaMN()->PocetPrvku(), 1);
    ASSERT_EQ(porost->SmazanyBezlesiMN()->PocetPrvku(), 1);

    EXPECT_DOUBLE_EQ(POR_P(*porost), 1.0);
    EXPECT_DOUBLE_EQ(PlochaPUPFL(*porost), 1.0);
    EXPECT_DOUBLE_EQ(PlochaBezlesi(*porost), 0.0);
    EXPECT_DOUBLE_EQ(PlochaVyuziti(*porost, RadekVyuziti(QStringLiteral("SK"))), 0.0);
    ASSERT_EQ(PocetKatastru(*porost), 1);
    EXPECT_EQ(TabulkaKatastru(*porost).first().kod, QStringLiteral("700"));
    // 3.75 from stand 1, 1.0 from stand 2 and 1.0 from the group left in stand 3.
    EXPECT_DOUBLE_EQ(POR_P(*mOddeleni), 3.75 + 1.0 + 1.0) << "and so up the tree";
}

} // namespace
