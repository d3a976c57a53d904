// The owner-collecting walkers run over small compartments built in code,
// and the pruning of a compartment to the stands of one owner.

#include "forest/unit/majitele/VyberMajitele.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/majitele/tests/PorostyMajitelu.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, so mOddeleni starts without stands and mMajetky without owners.
// The test fills the compartment, Spust runs a walker over it, and Radky turns the rows of one
// owner into texts that can be compared.
class VyberMajitelu : public ::testing::Test
{
protected:
    VyberMajitelu()
    {
        RegisterLesOddClasses();
        // The number 12 is what the expected row names below begin with, as in "12-A-1".
        mOddeleni.SetODD(12);
    }

    /// Runs the walker over the compartment.
    void Spust(TLesniRekursor &Walker)
    {
        // The input is set again before every run, so a test can pass one walker twice and see
        // what a repeated visit adds.
        Walker.SetInput(&mOddeleni);
        Walker.Execute();
    }

    /// The rows of the owner of that kind and code as "name POR PSK".
    QStringList Radky(const char *Druh, const char *Kod)
    {
        Tmajetky *majitel = mMajetky.NajdiMajitele(QString::fromLatin1(Druh), QString::fromLatin1(Kod));
        // A missing owner gives a text of its own, so a failed comparison tells it apart from an
        // owner without rows.
        if (!majitel)
            return {QStringLiteral("no owner")};
        QStringList radky;
        // An empty field still leaves its blank: a row for stand 1 reads "12-A-1 1 " with a
        // trailing blank, and a row for group 1a without POR reads "12-A-1  1a" with two blanks in
        // the middle.
        for (TMajPoPorostech *radek : PrvkyMnoziny<TMajPoPorostech>(majitel->MajPoPorostech()))
            radky.append(radek->GetName().section(u' ', -1) + u' ' + radek->mPOR +
                         u' ' + radek->mPSK);
        return radky;
    }

    platform::ui::ScopedInteraction mUi;
    TOddeleni mOddeleni;
    TmajetkyMN mMajetky;
};

TEST_F(VyberMajitelu, EachOwnerOnceWithItsStandsOnceUnlessRowsAreByStandGroup)
{
    TDilec &dilec = PridejDilec(mOddeleni, QStringLiteral("A"));
    PorostMajitele(dilec, "1", {1, "22", "705"}, {"1a", "2", "3"});
    PorostMajitele(dilec, "2", {2, "5", "706"});
    // The owner is found without the blanks; its row keeps the code as written.
    PorostMajitele(PridejDilec(mOddeleni, QStringLiteral("B")), "1", {1, " 22"});

    struct
    {
        const char *Popis;
        bool PoSkupinach;
        QStringList Radky22;
    } pripady[] = {
        {"one row per stand, the stand met again adds none", false, {"12-A-1 1 ", "12-B-1 1 "}},
        {"one row per stand group without POR, added again when the stand is met again; none for a stand "
         "without groups",
         true,
         {"12-A-1  1a", "12-A-1  2", "12-A-1  3", "12-A-1  1a", "12-A-1  2", "12-A-1  3"}},
    };
    for (const auto &p : pripady) {
        // The list is emptied and the walker made anew for each case, because rows left from the
        // first case would count as met in the second.
        mMajetky.Vyprazdni();
        TVyberMajiteleOr vyber;
        vyber.SetMajetkyMN(&mMajetky);
        vyber.SetPoPorostnichSkupinach(p.PoSkupinach);
        Spust(vyber);
        // The second run meets the same stands again: by stand the two rows stay two, by stand
        // group the three rows become six.
        Spust(vyber);
        // Three stands give two owners, since " 22" in B joins the "22" of A.
        EXPECT_EQ(mMajetky.GetCount(), 2) << p.Popis;
        EXPECT_EQ(Radky("1", "22"), p.Radky22) << p.Popis;
    }
    // The list still holds the result of the last case, by stand group. Stand 2 has no groups and
    // so gives no row, yet its owner must be listed with the name and the OLH code.
    Tmajetky *majitel = mMajetky.NajdiMajitele(QStringLiteral("2"), QStringLiteral("5"));
    ASSERT_NE(majitel, nullptr);
    EXPECT_EQ(majitel->GetName().section(u' ', -1), QStringLiteral("2-5"));
    EXPECT_EQ(majitel->mOLH_C, QStringLiteral("706"));
}

TEST_F(VyberMajitelu, OwnersAndRowsAlreadyListedCountAsMet)
{
    PorostMajitele(PridejDilec(mOddeleni, QStringLiteral("A")), "1", {1, "22", "705"});
    TVyberMajiteleOr prvni;
    prvni.SetMajetkyMN(&mMajetky);
    Spust(prvni);
    // A later walker over the same list, as a second collection of the unit.
    TVyberMajiteleOr druhy;
    // The second walker has met nothing itself, so it can know the owner and the row only from the
    // list it shares with the first.
    druhy.SetMajetkyMN(&mMajetky);
    Spust(druhy);
    EXPECT_EQ(mMajetky.GetCount(), 1);
    EXPECT_EQ(Radky("1", "22"), QStringList{QStringLiteral("12-A-1 1 ")});
}

TEST_F(VyberMajitelu, AStandWithGroupsKeepsItsOwner)
{
    TDilec &dilec = PridejDilec(mOddeleni, QStringLiteral("A"));
    TPorost &seSkupinou = PorostMajitele(dilec, "1", {1, "22"}, {"1"});
    TPorost &bezSkupin = PorostMajitele(dilec, "2", {2, "5"});
    bezSkupin.BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    seSkupinou.BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    TPresunMajiteleZBezlesiDoPorostu presun;
    Spust(presun);
    // The expected number is the kind times 100000 plus the code: 1 and "22" give 100022, 2 and
    // "5" give 200005. The added BezlesiMN elements get no owner in this test, and both stands
    // must end with the one they were given.
    EXPECT_EQ(seSkupinou.GetPropertyAsString(QStringLiteral("VLASTNIK")), QStringLiteral("100022"));
    EXPECT_EQ(bezSkupin.GetPropertyAsString(QStringLiteral("VLASTNIK")), QStringLiteral("200005"));
}

TEST_F(VyberMajitelu, OnlyTheOwnersStandsStayAndEmptySubCompartmentsGo)
{
    TDilec &a = PridejDilec(mOddeleni, QStringLiteral("A"));
    PorostMajitele(a, "1", {1, " 22"});
    PorostMajitele(a, "2", {2, "22"});
    PorostMajitele(a, "3", {1, "2 2"});
    PorostMajitele(PridejDilec(mOddeleni, QStringLiteral("B")), "1", {1, "23"});

    // The blank stands at the end of the wanted code, at the start of stand 1's and inside stand
    // 3's, so the match has to drop blanks at any place: "22 ", " 22" and "2 2" all become "22".
    PonechJenPorostyMajitele(1, QStringLiteral("22 "), mOddeleni);

    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(mOddeleni.DilecMN());
    // This must stop the test on failure, as dilce[0] is read below.
    ASSERT_EQ(dilce.size(), 1) << "B held only another owner's stand";
    QStringList porosty;
    for (TPorost *porost : PrvkyMnoziny<TPorost>(dilce[0]->PorostMN()))
        porosty.append(porost->POR());
    EXPECT_EQ(porosty, (QStringList{QStringLiteral("1"), QStringLiteral("3")}))
        << "blanks are removed from both codes; kind 2 is another owner";
}

TEST_F(VyberMajitelu, OwnerTablesGetEachKeyOnce)
{
    using platform::data::FieldDef;
    using platform::data::FieldType;
    using platform::data::Table;
    const FieldDef druh{QStringLiteral("MAJ_DRUH"), FieldType::Integer};
    const FieldDef kod{QStringLiteral("MAJ_KOD"), FieldType::String, 10};
    auto majitele = Table::createInMemory(QStringLiteral("Majitele"), {druh, kod}, 2);
    auto porosty = Table::createInMemory(
        QStringLiteral("MajPor"),
        {druh, kod, {QStringLiteral("ODD"), FieldType::Integer}, {QStringLiteral("DIL"), FieldType::String, 5},
         {QStringLiteral("POR"), FieldType::String, 5}, {QStringLiteral("JP"), FieldType::Integer},
         {QStringLiteral("KU_KOD"), FieldType::Integer}},
        7);
    majitele->open();
    porosty->open();
    TDilec &dilec = PridejDilec(mOddeleni, QStringLiteral("A"));
    TPorost &porost = PorostMajitele(dilec, "1", {1, "22"});
    PorostMajitele(dilec, "2", {1, "22"});
    porost.JinyPozemekMN()->SetNovyPrvek(QStringLiteral("3"));
    // The setters reach the new element through the current one, so they must follow SetNovyPrvek
    // directly.
    porost.AktualniJinyPozemek()->SetJP(3);
    porost.AktualniJinyPozemek()->SetKU_KOD(600);

    TVyberMajitele vyber;
    // The walker gets plain pointers while the test keeps the tables; declared after them, it is
    // destroyed first.
    vyber.SetTabulky(majitele.get(), porosty.get());
    Spust(vyber);
    Spust(vyber);

    // Two stands of one owner, each visited twice, still make a single owner row.
    EXPECT_EQ(majitele->recordCount(), 1);
    QStringList radky;
    for (porosty->first(); !porosty->eof(); porosty->next()) {
        QStringList hodnoty;
        for (int i = 0; i < 7; ++i)
            hodnoty.append(porosty->asString(i));
        radky.append(hodnoty.join(u','));
    }
    // A stand's row has -1 in JP and KU_KOD, while the row of the JinyPozemek has "~" in DIL and
    // POR and its own 3 and 600. The fillers keep the two sorts of row apart under the same owner
    // and compartment.
    EXPECT_EQ(radky, (QStringList{QStringLiteral("1,22,12,A,1,-1,-1"), QStringLiteral("1,22,12,A,2,-1,-1"),
                                  QStringLiteral("1,22,12,~,~,3,600")}));
}

} // namespace
