/*
 * Drives a stand and its groups through named properties: a test writes text in one form and reads
 * it back in another, which shows that both forms work on one stored list or number. The fixture
 * registers the model classes and takes one stand from a fresh TLHC; the groups used by some tests
 * come from that same TLHC. What the model reports to the user is caught by a scripted interaction
 * and compared as text. The office-coding mode sits in switches outside the fixture, so the tests
 * that depend on it set it before their first write.
 */
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

// Special statuses of a stand, the owner code, the office/ORP coding, the
// owners' telephone-list numbers and the transfer of description records.

namespace {

using platform::ui::ScriptedInteraction;

class StatutyTest : public ::testing::Test
{
protected:
    StatutyTest()
    {
        RegisterLesOddClasses();
        mPorost = mLhc.AktualniPorostVzdy();
    }

    [[nodiscard]] QStringList Zpravy() const { return mInteraction->texts({ScriptedInteraction::Kind::Message}); }
    /// The status codes of the stand in set order.
    [[nodiscard]] QStringList Statuty() const
    {
        QStringList codes;
        for (const TZvlSt *s : mPorost->ZvlStMN()->Statuty())
            codes << s->ZVL_STATUT();
        return codes;
    }

    // Declared before the model, so it is constructed first and destroyed last.
    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TPorost *mPorost = nullptr;
};

TEST_F(StatutyTest, NumberedStatusesFillTheMissingOnesWithZero)
{
    mPorost->SetPropertyAsString("ZVL_STATUT", "  ");
    EXPECT_EQ(mPorost->FindElementByName("TZvlStMN"), nullptr) << "a blank first status creates nothing";

    // Position 3 is written while positions 1 and 2 do not exist yet; both are filled with "0", so
    // that the new code really lands in third place.
    mPorost->SetPropertyAsString("ZVL_STATUT3", "4");
    EXPECT_EQ(Statuty(), QStringList({"0", "0", "4"}));
    EXPECT_EQ(mPorost->GetPropertyAsString("ZVL_STATUT3"), "4");
    EXPECT_EQ(mPorost->ZvlStMN()->Statuty().last()->GetName(), "ZVLST 4");

    // This replaces the second filler in place. The two reads below join the same set, once with
    // slashes and once with blanks.
    mPorost->SetPropertyAsString("ZVL_STATUT2", "31");
    EXPECT_EQ(mPorost->GetPropertyAsString("ZVL_STATUTLom"), "0/31/4");
    EXPECT_EQ(mPorost->GetPropertyAsString("ZVL_STATUTMezery"), "0 31 4");

    // Blanks inside the code are dropped too, so " 5 5" and "55" are the same status and the set
    // gains one entry from the two writes.
    mPorost->SetPropertyAsString("ZVL_ST_Pridej", " 5 5");
    mPorost->SetPropertyAsString("ZVL_ST_Pridej", "55");
    EXPECT_EQ(Statuty(), QStringList({"0", "31", "4", "55"})) << "an existing status is not added twice";
}

TEST_F(StatutyTest, BlankSecondStatusCreatesNothingBesideOneStatus)
{
    mPorost->SetPropertyAsString("ZVL_STATUT", "31");
    // With one status present, a blank for position 2 neither adds a filler "0" nor touches
    // position 1.
    mPorost->SetPropertyAsString("ZVL_STATUT2", "");
    EXPECT_EQ(Statuty(), QStringList({"31"}));
    EXPECT_EQ(mPorost->GetPropertyAsString("ZVL_STATUT2"), "");
}

TEST_F(StatutyTest, InterchangeFormLeavesOutRepeatedExportCodes)
{
    // The set stores the repeated 29 as given; repeats are dropped when the text is built. With
    // ExportProZIR off, 29 is exported as 53, so 29, 29, 53 becomes 53, 53, 53 and is written
    // once. With it on, 29 keeps its own code and the text is "29$53".
    mPorost->SetPropertyAsString("ZVL_STATUT_XML", "29$29$53");
    EXPECT_EQ(Statuty(), QStringList({"29", "29", "53"}));
    EXPECT_EQ(mPorost->GetPropertyAsString("ZVL_STATUT_XML"), "53");
    EXPECT_EQ(mPorost->ZvlStMN()->Statuty().first()->GetPropertyAsString("ZVL_STATUT_P"), "53");

    mLhc.SetPropertyAsBoolean("ExportProZIR", true);
    EXPECT_EQ(mPorost->GetPropertyAsString("ZVL_STATUT_XML"), "29$53");

    mPorost->SetPropertyAsString("ZVL_STATUT_XML", "55$31$");
    EXPECT_EQ(Statuty(), QStringList({"55", "31"})) << "the set is rebuilt; a trailing $ adds nothing";
    // A blank text empties the set, unlike the blank write to ZVL_STATUT2, which leaves the
    // existing status alone.
    mPorost->SetPropertyAsString("ZVL_STATUT_XML", " ");
    EXPECT_TRUE(Statuty().isEmpty());
}

TEST_F(StatutyTest, StatusNumberCountsSomeStatusesFromFifty)
{
    // The codes 10, 2, 11 and 6 come back reduced by 50, for example 10 - 50 = -40, while 12 and 3
    // keep their value. Text that is not a number gives 0.
    const std::pair<const char *, qint32> cases[] = {{"10", -40}, {"12", 12}, {"2", -48}, {"11", -39},
                                                     {"6", -44},  {"3", 3},   {"x", 0}};
    TZvlSt status;
    for (const auto &[code, expected] : cases) {
        status.SetZVL_STATUT(code);
        EXPECT_EQ(status.GetPropertyAsInteger("CisloZvlStInduktDopredu"), expected) << code;
    }
}

TEST_F(StatutyTest, ContainsAndDeleteUnmarked)
{
    mPorost->SetPropertyAsString("ZVL_STATUT_XML", "31$55$56");
    // The searched code is trimmed and then compared as a whole: "5" is not found although 55 and
    // 56 both contain it.
    EXPECT_TRUE(mPorost->MaZvlSt(" 55 "));
    EXPECT_FALSE(mPorost->MaZvlSt("5"));
    TZvlSt *marked = mPorost->ZvlStMN()->Statuty().at(1);
    // The colour belongs to a property's descriptor, so the descriptors are ensured before the
    // cell is coloured. The aqua ZVL_STATUT is the mark that makes SmazNeoznacene keep this status
    // and drop 31 and 56.
    ZajistiVlastnosti(marked);
    NastavBarvuProperty(marked, "ZVL_STATUT", clAqua);
    mPorost->ZvlStMN()->SmazNeoznacene();
    EXPECT_EQ(Statuty(), QStringList({"55"}));
}

TEST_F(StatutyTest, OwnerCodeHasSixCharacters)
{
    // VLASTNIK is put together from the kind as first digit and the code padded with zeros to five
    // places: 1 and "123" give "100123".
    mPorost->SetPropertyAsInteger("MAJ_DRUH", 1);
    mPorost->SetPropertyAsString("MAJ_KOD", "123");
    EXPECT_EQ(mPorost->GetPropertyAsString("VLASTNIK"), "100123");

    // Five characters cannot be split into kind and code, so the write is refused with a message
    // and the earlier owner stays.
    mPorost->SetPropertyAsString("VLASTNIK", "12345");
    EXPECT_EQ(mPorost->GetPropertyAsString("VLASTNIK"), "100123");
    EXPECT_EQ(Zpravy(), QStringList({"U porostu " + TNazvyLesOdd::CeleOznaceni(*mPorost) +
                                     " není vlastník \"12345\" šestimístný."}));

    // The reverse split: the first character goes to MAJ_DRUH and the other five to MAJ_KOD.
    mPorost->SetPropertyAsString("VLASTNIK", "398765");
    EXPECT_EQ(mPorost->GetPropertyAsInteger("MAJ_DRUH"), 3);
    EXPECT_EQ(mPorost->GetPropertyAsString("MAJ_KOD"), "98765");
}

// One row of the coding table: the mode, the number held in LLES_URAD beforehand, the number then
// written through LES_URAD, and what LLES_URAD must hold afterwards.
struct LesUradCase
{
    const char *rezim;
    qint32 stored;
    qint32 written;
    qint32 expected;
};

class LesUrad : public StatutyTest, public ::testing::WithParamInterface<LesUradCase>
{
};

TEST_P(LesUrad, TheModeDecidesTheCoding)
{
    const LesUradCase &c = GetParam();
    PrepinaceModelu().RezimKatastru = c.rezim;
    TPorostniSkupina *skupina = mLhc.AktualniPorostniSkupinaVzdy();
    // The stored number has to be in place before the write, because the mode "dleDat" takes the
    // coding from it.
    skupina->SetPropertyAsInteger("LLES_URAD", c.stored);
    skupina->SetPropertyAsInteger("LES_URAD", c.written);
    EXPECT_EQ(skupina->GetPropertyAsInteger("LLES_URAD"), c.expected);
}

// The offset in play is 200000. "dleDat" adds it when the stored number already carries it: 200017
// turns 35 into 200035, while 17 leaves it 35. KU6MIST adds it even over 17, and KU9MIST stores 35
// plainly even over 200017. A blank or unknown mode ignores the written 35 and keeps 17, yet a
// written number that carries the offset itself, 200040, is stored in the blank mode too. Case and
// blanks in the mode do not matter.
INSTANTIATE_TEST_SUITE_P(Rezimy, LesUrad,
                         ::testing::Values(LesUradCase{"dleDat", 200017, 35, 200035},
                                           LesUradCase{"dleDat", 17, 35, 35},
                                           LesUradCase{" ku6 mist", 17, 35, 200035},
                                           LesUradCase{"KU9MIST", 200017, 35, 35},
                                           LesUradCase{"", 17, 35, 17},
                                           LesUradCase{"jinak", 17, 35, 17},
                                           LesUradCase{"", 17, 200040, 200040}));

TEST_F(StatutyTest, ModeIsNormalisedInPlaceAndOrpCarriesTheOffset)
{
    PrepinaceModelu().RezimKatastru = "dle Dat";
    TPorostniSkupina *skupina = mLhc.AktualniPorostniSkupinaVzdy();
    // The write itself is what rewrites the mode text to capitals without blanks; its value plays
    // no part in the check.
    skupina->SetPropertyAsInteger("LES_URAD", 1);
    EXPECT_EQ(PrepinaceModelu().RezimKatastru, "DLEDAT");

    // ORP stores its number with the offset, 5 as 200005, and both short readings take it off
    // again. A number that already has the offset, 200007, does not get it twice.
    skupina->SetPropertyAsInteger("ORP", 5);
    EXPECT_EQ(skupina->GetPropertyAsInteger("LLES_URAD"), 200005);
    EXPECT_EQ(skupina->GetPropertyAsInteger("ORP"), 5);
    EXPECT_EQ(skupina->GetPropertyAsInteger("LES_URAD"), 5);
    skupina->SetPropertyAsInteger("ORP", 200007);
    EXPECT_EQ(skupina->GetPropertyAsInteger("LLES_URAD"), 200007);
}

TEST_F(StatutyTest, TelephoneNumbers)
{
    TPorostniSkupina *skupina = mLhc.AktualniPorostniSkupinaVzdy();
    // An empty list reads as "0" in the interchange form, and the null list checked next shows
    // that this read created nothing.
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_XML"), "0");
    EXPECT_EQ(skupina->ExistujiciCislaTel(), nullptr);

    // Of the three additions one remains: the second is a duplicate and the third is blank.
    skupina->SetPropertyAsString("PridejCislo_TEL", "17");
    skupina->SetPropertyAsString("PridejCislo_TEL", "17");
    skupina->SetPropertyAsString("PridejCislo_TEL", " ");
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_Lom"), "17");
    // "VymazVse" is a command word here, not a number: it empties the list.
    skupina->SetPropertyAsString("PridejCislo_TEL", "VymazVse");
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_Lom"), "");

    skupina->SetPropertyAsString("CISLO_TEL_XML", "0");
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_Lom"), "0") << "\"0\" is one number 0";
    skupina->SetPropertyAsString("CISLO_TEL_Lom", "3/4");
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_XML"), "3$4");
    EXPECT_EQ(skupina->Nasobny_VlastnikMN()->GetElement(skupina->Nasobny_VlastnikMN()->GetCount() - 1)->GetName(),
              "NasVlast 4");
    skupina->SetPropertyAsString("CISLO_TEL_Lom", "7");
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_XML"), "7") << "one number replaces the list";
    skupina->SetPropertyAsString("CISLO_TEL_Lom", "5/");
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_XML"), "5") << "a trailing separator adds no 0";

    // The new plot is the current one of its set, so Bezlesi() returns it. CISLO_TEL_BZL and
    // CISLO_TEL_XML then prove to work on the same list of that plot.
    mPorost->BezlesiMN()->SetNovyPrvek("1");
    TBezlesi *bzl = mPorost->BezlesiMN()->Bezlesi();
    ASSERT_NE(bzl, nullptr);
    bzl->SetPropertyAsString("CISLO_TEL_BZL", "8/9");
    EXPECT_EQ(bzl->GetPropertyAsString("CISLO_TEL_XML"), "8$9");
}

TEST_F(StatutyTest, DescriptionRecordsGoToEveryStandOfTheirSubCompartment)
{
    TOddeleni *odd = mPorost->OwnerDilec()->OwnerOddeleni();
    odd->SetODD(12);
    mPorost->OwnerDilec()->SetDIL("a");
    // A second stand under the same sub-compartment, because one record has to reach both.
    mPorost->OwnerDilec()->PorostMN()->SetNovyPrvek("2");
    TPorost *druhy = mPorost->OwnerDilec()->PorostMN()->Porost();
    ASSERT_NE(druhy, mPorost);

    TOwPopisTextMN popisy;
    // The first string is the key: after eight leading characters come the compartment in three
    // digits and the sub-compartment letter. The other strings get their own number as a suffix,
    // so a wrong line can be traced to its source string.
    const auto zaznam = [&popisy](const QString &first, const QString &line) {
        auto *record = new TOwPopisText;
        popisy.SetNextElement(record);
        record->SetRetezec(1, first);
        for (int i = 2; i <= TOwPopisText::PocetRetezcu; ++i)
            record->SetRetezec(i, line + QString::number(i));
    };
    // Compartment 13 does not match and is passed over. Both records for 12a match, the first
    // supplies the text, and the second causes the message.
    zaznam("xxxxxxxx013a", "jiny");
    zaznam("xxxxxxxx012a", "r");
    zaznam("xxxxxxxx012a", "druhy");
    odd->PrevezmiPopisyPorostu(&popisy);

    for (TPorost *stand : {mPorost, druhy}) {
        const QStringList lines = stand->POR_TEXT();
        ASSERT_EQ(lines.size(), 8);
        EXPECT_EQ(lines[0], "Popis porostu: r2");
        EXPECT_EQ(lines[1], QString(22, u' ') + "r3");
        EXPECT_EQ(lines[3], "Zdravotní stav: r5");
        EXPECT_EQ(lines[4], "Plán hosp.opatření: r6");
        EXPECT_EQ(lines[6], "Perspektivní záměr: r8");
    }
    EXPECT_EQ(Zpravy(), QStringList({"Pro porost " + TNazvyLesOdd::CeleOznaceni(*mPorost) + " se vyskytuje více textů.",
                                     "Pro porost " + TNazvyLesOdd::CeleOznaceni(*druhy) + " se vyskytuje více textů."}));
}

} // namespace
