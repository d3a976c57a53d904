// The change of division over the sample: whole stands to new compartments,
// stand groups by their largest piece with a free designation, and the
// messages of the rows that cannot be used.

#include "TabulkyTestu.h"

#include "programs/Quarnex15/vyber/ZmenaRozdeleni.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class ZmenaRozdeleniTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString Tabulka(const QStringList &Sloupce, const QList<QStringList> &Radky) const
    {
        // The name is fixed, so a second call in the same test writes to the same file. PLOCHA is
        // the only numeric column; the compartment numbers and designations are written as text.
        const QString soubor = QDir(mSada.Sada()).filePath(QStringLiteral("rozdeleni.dbf"));
        ZapisTabulku(soubor, Sloupce, Radky, {"PLOCHA"});
        return soubor;
    }

    /// Every stand group of the target as "compartment/sub/stand/group".
    [[nodiscard]] QStringList Skupiny(const QString &Cil) const
    {
        // The list is read back from the stored data of the folder, so it shows what was really
        // saved and not what the run held in memory. It follows the order of the load, which the
        // expected lists rely on.
        QStringList skupiny;
        for (const auto &odd : Oddeleni98(Cil))
            for (TPorost *p : PorostyOddeleni(*odd))
                for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                    skupiny.append(QStringLiteral("%1/%2/%3/%4")
                                       .arg(odd->ODD())
                                       .arg(p->OwnerDilec()->DIL(), p->POR(), s->PSK().trimmed()));
        return skupiny;
    }

    TSadaPrevodu mSada;
};

// An empty SKUPINA means the whole stand. Row 1 takes stand 2/a/1 to the new compartment 7, while
// rows 2 and 3 name their old places again, which keeps those stands in compartment 2.
TEST_F(ZmenaRozdeleniTest, AStandMovedToANewCompartmentLeavesItsOldOneAndEachTargetCompartmentIsSavedOnce)
{
    const QString cil = PripravCil(mSada);
    const QString tabulka = Tabulka({"CISLO", "ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni", "NDILEC", "NPOROST"},
                                    {{"1", "2", "a", "1", "", "2.5", "7", "a", "1"},
                                     {"2", "2", "a", "2", "", "1.0", "2", "a", "2"},
                                     {"3", "2", "b", "1", "", "1.0", "2", "b", "1"}});
    int ulozeni = 0;
    ASSERT_TRUE(mSada.mRamec.Spust([&] { ulozeni = ZmenaRozdeleniPorostu(mSada.mRamec, tabulka); }));
    EXPECT_EQ(Zpravy(mSada), QStringList());
    // Two target compartments, 2 and 7, make two saves, although three rows were read and two of
    // them lead to compartment 2.
    EXPECT_EQ(ulozeni, 2);
    // Stand 2/a/1 must be missing from compartment 2, and its groups 1a and 2a must be found under
    // 7/a/1. Compartments that the table does not name do not reach the target at all.
    EXPECT_EQ(S(Skupiny(cil)), S({"2/a/2/1a", "2/b/1/1a", "2/b/1/2a", "7/a/1/1a", "7/a/1/2a"}));
}

// Group 1/a/1/1a is split between 0.3 for compartment 8 and 0.7 for compartment 9. It goes
// undivided to 9, so compartment 8 never comes into being. The table has no NDILEC or NPOROST, and
// the groups keep sub-compartment a and stand 1.
TEST_F(ZmenaRozdeleniTest, AGroupGoesWholeToItsLargestPieceAndTakesTheNextFreeDesignation)
{
    const QString cil = PripravCil(mSada);
    const QString tabulka = Tabulka({"CISLO", "ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni"},
                                    {
                                        {"1", "1", "a", "1", "1a", "0.3", "8"},
                                        {"2", "1", "a", "1", "1a", "0.7", "9"},
                                        {"3", "1", "a", "1", "1a", "5", "x"},   // no digits: not used
                                        {"4", "3", "a", "1", "1a", "0", "9"},   // area 0: not used
                                        {"5", "3", "a", "1", "1a", "0.5", "9"}, // into 9/a/1 again: 1b
                                    });
    int ulozeni = 0;
    ASSERT_TRUE(mSada.mRamec.Spust([&] { ulozeni = ZmenaRozdeleniSkupin(mSada.mRamec, tabulka); }));
    EXPECT_EQ(Zpravy(mSada), QStringList());
    // Compartment 9 receives groups from compartments 1 and 3 and is saved once for each, so the
    // result counts saves and not different compartments.
    EXPECT_EQ(ulozeni, 2) << "once per source compartment that names it";
    // The group from compartment 3 would be a second 1a in stand 9/a/1, so it gets the next free
    // letter, 1b.
    EXPECT_EQ(S(Skupiny(cil)), S({"9/a/1/1a", "9/a/1/1b"}));
}

/// A new element of class T, marked new, as a load would not make it.
template <class T> T *Novy()
{
    // The pattern lives only for this call; what is returned is the copy made from it. The cast
    // back to T holds because the copied object is a T.
    T vzor;
    return static_cast<T *>(vzor.KopieJakoNovy());
}

TEST_F(ZmenaRozdeleniTest, NumbersFrom100MoveNonForestLandOtherLandAndOtherAreasAndASlashNamesAGroup)
{
    {
        // Stand 1a/1 of the source gets non-forest land 101, other land 550,
        // other area 901 and stand group 12/1.
        TOvr98 zdroj(mSada.Data());
        // The table has to be open and on its first row before the compartment is loaded through
        // the same component.
        zdroj.OtevriTabulku(TKomponentaOvr98::TB_LHC).first();
        const std::unique_ptr<TOddeleni> odd = NactiOddeleni98(QStringLiteral("1"), zdroj, true);
        ASSERT_NE(odd, nullptr);
        TPorost *porost = PorostyOddeleni(*odd).first();
        auto *bezlesi = Novy<TBezlesi>();
        bezlesi->SetBZL(101);
        porost->BezlesiMN()->SetNextElement(bezlesi);
        auto *jiny = Novy<TJinyPozemek>();
        jiny->SetJP(550);
        porost->JinyPozemekMN()->SetNextElement(jiny);
        auto *ostatni = Novy<TOstatni>();
        ostatni->SetOP(901);
        porost->OstatniMN()->SetNextElement(ostatni);
        auto *skupina = Novy<TPorostniSkupina>();
        // The designation is put into its stored form before it is set. The check at the end
        // strips the blanks again and compares with the plain "12/1".
        skupina->SetPSK(UpravOznaceniPSK(QStringLiteral("12/1")));
        skupina->SetPlocha(1);
        porost->PorostniSkupinaMN()->SetNextElement(skupina);
        // The additions go into the source data, since the run reads its elements from there. The
        // end of this block then closes the component.
        ASSERT_TRUE(UlozZmenyOddeleni_DB98(*odd, zdroj, true));
    }
    // Comes after the source was changed and its component destroyed, so that the copied files
    // already hold the four added elements.
    const QString cil = PripravCil(mSada);
    QList<QStringList> radky;
    // All four rows start from stand 1/a/1 and go to compartment 9. Only the text in SKUPINA tells
    // which set the element is looked for in.
    for (const char *skupina : {"101", "550", "901", "12/1"})
        radky.append({"1", "a", "1", QString::fromLatin1(skupina), "1", "9"});
    ASSERT_TRUE(mSada.mRamec.Spust(
        [&] { (void)ZmenaRozdeleniSkupin(mSada.mRamec, Tabulka({"ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni"}, radky)); }));
    EXPECT_EQ(Zpravy(mSada), QStringList());
    const auto oddeleni = Oddeleni98(cil);
    // Exactly one compartment may be in the target, which also makes the index 0 used below valid.
    ASSERT_EQ(oddeleni.size(), 1u);
    EXPECT_EQ(oddeleni[0]->ODD(), 9);
    TPorost *porost = PorostyOddeleni(*oddeleni[0]).first();
    // Works on the common base classes and reads the designation by property name, so one helper
    // serves four sets with different element types.
    const auto jmena = [](TEntity *Mnozina, const char *Vlastnost) {
        QStringList j;
        for (TElement *e : PrvkyMnoziny<TElement>(Mnozina))
            j.append(BezMezer(e->GetPropertyAsString(QString::fromLatin1(Vlastnost))));
        return j;
    };
    EXPECT_EQ(jmena(porost->BezlesiMN(), "BZL"), QStringList{"101"});
    EXPECT_EQ(jmena(porost->JinyPozemekMN(), "JP"), QStringList{"550"});
    EXPECT_EQ(jmena(porost->OstatniMN(), "OP"), QStringList{"901"});
    EXPECT_EQ(jmena(porost->PorostniSkupinaMN(), "PSK"), QStringList{"12/1"});
}

TEST_F(ZmenaRozdeleniTest, RowsThatCannotBeUsedAreToldAndPassedBy)
{
    // The folder is needed by the run but not looked at afterwards, since this test checks only
    // what the user is told.
    PripravCil(mSada);
    const QString tabulka = Tabulka(
        {"CISLO", "ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni", "NDILEC", "NPOROST"},
        {{"1", "1", "x", "1", "1a", "1", "9", "a", "1"},
         {"2", "1", "a", "7", "1a", "1", "9", "a", "1"},
         {"3", "1", "a", "1", "9z", "1", "9", "a", "1"},
         {"4", "1", "a", "1", "101", "1", "9", "a", "1"},
         {"5", "1", "a", "1", "950", "1", "9", "a", "1"},
         {"6", "1", "a", "1", "", "1", "9", "a", "1"}});
    ASSERT_TRUE(mSada.mRamec.Spust([&] { (void)ZmenaRozdeleniSkupin(mSada.mRamec, tabulka); }));
    // The start shared by the messages that name a row. The row with an empty SKUPINA gets a
    // general sentence without a number.
    const QString t = QStringLiteral("V tabulce ") + tabulka + QStringLiteral(" na řádku č.");
    // In the order of the rows: by sub-compartment, stand and group.
    EXPECT_EQ(S(Zpravy(mSada)), S({"Bez vyplněné skupiny to zatím neumím.",
                                   t + "4 je SKUPINA 101 která není ve zdroji ani jako bezlesi.",
                                   t + "5 je SKUPINA 950 která není ve zdroji ani jako Ostatni.",
                                   t + "3 je SKUPINA 9z která není ve zdroji.",
                                   t + "2 je POROST 7 který není ve zdroji .", t + "1 je DILEC x který není ve zdroji."}));
}

// Both rows send a different stand of compartment 2 to the same new place 7/c/5. The first one
// creates the stand there, and the second is refused with a message instead of being merged into
// it.
TEST_F(ZmenaRozdeleniTest, ASecondRowForTheSameNewStandIsTold)
{
    const QString cil = PripravCil(mSada);
    const QString tabulka = Tabulka({"CISLO", "ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni", "NDILEC", "NPOROST"},
                                    {{"1", "2", "a", "1", "", "1", "7", "c", "5"},
                                     {"2", "2", "a", "2", "", "1", "7", "c", "5"}});
    ASSERT_TRUE(mSada.mRamec.Spust([&] { (void)ZmenaRozdeleniPorostu(mSada.mRamec, tabulka); }));
    // Stops the test before element 0 is read, and makes sure that the collision is told only
    // once.
    ASSERT_EQ(Zpravy(mSada).size(), 1);
    EXPECT_TRUE(Zpravy(mSada)[0].startsWith(QStringLiteral("Porost ")));
    EXPECT_TRUE(Zpravy(mSada)[0].endsWith(
        QStringLiteral(" je již vytvořen. Pravděpodobně je v tabulce %1 uveden vícekrát v nových.").arg(tabulka)));
    // These are the two groups of stand 2/a/1. Had the second stand been added as well, its group
    // would make a third entry.
    EXPECT_EQ(S(Skupiny(cil)), S({"7/c/5/1a", "7/c/5/2a"}));
}

// Pieces with the same target are added up before they are compared: 0.4 + 0.4 = 0.8 for 8/a/1
// beats the single 0.6 for 9/a/1, although 0.6 is the largest row.
TEST_F(ZmenaRozdeleniTest, WholeStandsGoToThePlaceOfTheLargestSumAndTakeAFreeNumber)
{
    const QString cil = PripravCil(mSada);
    const QString tabulka = Tabulka({"ODDELENI", "DILEC", "POROST", "PLOCHA", "NOddeleni", "Ndilec", "NPorost"},
                                    {{"2", "a", "1", "0.4", "8", "a", "1"},
                                     {"2", "a", "1", "0.4", "8", "a", "1"},
                                     {"2", "a", "1", "0.6", "9", "a", "1"},
                                     {"2", "b", "1", "1", "8", "a", "1"}});
    ASSERT_TRUE(mSada.mRamec.Spust([&] { (void)PresunPorostuDleTabulky(mSada.mRamec, tabulka); }));
    EXPECT_EQ(Zpravy(mSada), QStringList());
    // 2b/1 keeps its old sub-compartment designation b.
    EXPECT_EQ(S(Skupiny(cil)), S({"8/a/1/1a", "8/a/1/2a", "8/b/1/1a", "8/b/1/2a"}));
    // The ending is the place the table asked for, compartment 8, sub-compartment a, stand 1. The
    // groups that ended in 8/b/1 have it too, so StareOzn does not follow the designation finally
    // given.
    for (const auto &odd : Oddeleni98(cil))
        for (TPorostniSkupina *s : SkupinyOddeleni(*odd))
            EXPECT_TRUE(s->GetPropertyAsString("StareOzn").endsWith(u"-8a1")) << s->GetPropertyAsString("StareOzn").toStdString();
}

} // namespace
