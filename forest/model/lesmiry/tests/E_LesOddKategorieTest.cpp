/*
 * Checks how a stand and its groups take categories, special statuses, nature protection codes and
 * notes from in-memory tables. The fixture builds one stand with two groups and binds tables to
 * the unit's code lists; each test then calls a TKategorieLesOdd function and reads the result
 * back through properties. Lookups start at the narrowest key and widen until rows are found. One
 * global switch selects the separate per-stand tables or the single category table, another turns
 * the copying of notes on. Messages and questions go to a scripted interaction, so answers must be
 * queued before the call that asks.
 */
#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

// Categories, special statuses, protection and notes of a stand from the
// per-stand tables and from the category table Tb_PorKtg1.

namespace {

using platform::ui::Answer;
using platform::ui::ScriptedInteraction;

/// Stand 12 A 1 with stand groups 1a and 1b; code lists under the unit.
class KategorieTest : public ::testing::Test
{
protected:
    KategorieTest()
    {
        // The session state is a singleton shared by the whole test program. It is reset before
        // the model is built and again at the end, so nothing kept there passes from one test to
        // the next.
        platform::ui::SessionState::instance().reset();
        RegisterLesOddClasses();
        RegisterCiselnikClasses();
        // Asking for the current group creates the levels above it as well, which is why the
        // owners can be followed and named straight away.
        mSkupina = mLhc.AktualniPorostniSkupinaVzdy();
        mPorost = mSkupina->OwnerPorost();
        mPorost->OwnerDilec()->OwnerOddeleni()->SetODD(12);
        mPorost->OwnerDilec()->SetDIL("A");
        mPorost->SetPOR("1");
        mSkupina->SetPSK("1a");
        mPorost->PorostniSkupinaMN()->SetNovyPrvek("1b");
        // The new element becomes the current one, so this returns group 1b while mSkupina still
        // points at 1a.
        mSkupina2 = mPorost->PorostniSkupinaMN()->PorostniSkupina();
        mSkupina2->SetPSK("1b");
        mCiselniky.Ciselnik();
    }

    ~KategorieTest() override { platform::ui::SessionState::instance().reset(); }

    /// Binds an in-memory table keyed on its first `keyFields` fields.
    void Tabulka(TCiselnikTab tab, const QStringList &fields, const QList<QVariantList> &rows, int keyFields)
    {
        // A field is written as a type letter and a name: "I:" columns get integers and "S:"
        // columns strings. The key is taken from the front, so key columns must be listed first
        // and keyFields must count them.
        mCiselniky.Tabulka(tab, PametovaTabulka(Pole(fields), rows, keyFields));
    }

    /// A per-stand table with the element column and one value column.
    void TabulkaPorostu(TCiselnikTab tab, const QString &column, const QList<QVariantList> &rows)
    {
        // The five key columns end with the group and a running ID, so one element can have
        // several rows, read in ID order.
        Tabulka(tab, {"I:ODDELENI", "S:DILEC", "S:POROST", "S:PSKBzlJp", "I:ID", "S:" + column, "S:TEXT"}, rows, 5);
    }

    // Filtering by kind keeps plain messages apart from the repeated questions, which other tests
    // count separately.
    [[nodiscard]] QStringList Zpravy(ScriptedInteraction::Kind kind) const { return mInteraction->texts({kind}); }

    static QString Cti(TElement *e, const char *prop) { return e->GetPropertyAsString(QString::fromLatin1(prop)); }

    // Members are destroyed in reverse order of declaration. The interaction must therefore come
    // before the unit, and the unit before the code lists that hold a reference to it.
    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TTestovaciCiselnik mCiselniky{mLhc};
    // These point into the tree of mLhc and are valid only as long as it lives.
    TPorost *mPorost = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    TPorostniSkupina *mSkupina2 = nullptr;
};

// One table content and the joined categories expected from it for stand 12 A 1.
struct RozsahCase
{
    const char *popis;
    QList<QVariantList> rows;
    const char *kategorie;
};

TEST_F(KategorieTest, CategoriesFallBackToEverWiderKeys)
{
    // Rows at the first level that has any are taken, and wider ones are not added: the own rows
    // sort by ID to 21a/32b without the 99 of the sub-compartment. Rows of sub-compartment B or
    // compartment 13 never apply to this stand. Compartment 0 serves the whole unit, and with no
    // row left the answer is category 10.
    const QList<RozsahCase> cases = {
        {"own rows, in key order", {{12, "A", "1", 2, "32b"}, {12, "A", "1", 1, "21a"}, {12, "A", "", 1, "99"}},
         "21a/32b"},
        {"sub-compartment row", {{12, "A", "", 1, "31"}, {12, "", "", 1, "21a"}}, "31"},
        {"compartment row with empty sub-compartment and stand", {{12, "", "", 1, "21a"}, {12, "B", "1", 1, "32"}},
         "21a"},
        {"unit-wide row of compartment 0", {{0, "", "", 1, "22"}, {13, "", "", 1, "32"}}, "22"},
        {"no rows at all", {}, "10"},
    };
    for (const RozsahCase &c : cases) {
        Tabulka(TCiselnikTab::Tb_PorKtg, {"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:KTG"}, c.rows, 4);
        EXPECT_EQ(TKategorieLesOdd::KategorieZPorKtg(*mPorost), QString::fromLatin1(c.kategorie)) << c.popis;
    }
    // Falling back to category 10 is a normal result and must not be reported.
    EXPECT_TRUE(Zpravy(ScriptedInteraction::Kind::Message).isEmpty());
}

TEST_F(KategorieTest, FillReplacesTheCategoriesOnlyWhenTheTableDiffers)
{
    mPorost->Kategorie1MN()->SetPropertyAsString("NovaKategorieVcetnePrekryvu", "10");
    TKategorieLesOdd::DoplnKategorieZPorKtg(*mPorost);
    EXPECT_EQ(Cti(mPorost->Kategorie1MN(), "KategorieVcetnePrekryvu"), "10") << "no table: nothing is touched";
    // This also shows that setting the categories through the property does not mark the stand as
    // edited; the later mark therefore comes from the fill.
    EXPECT_FALSE(mPorost->BylEditovan());

    // The two notes differ only by a second blank, so they count as one and the spelling of the
    // first is kept.
    Tabulka(TCiselnikTab::Tb_PorKtg, {"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:KTG", "S:TEXT"},
            {{12, "", "", 1, "21a", "zvl. určení"}, {12, "", "", 2, "32b", "zvl.  určení"}}, 4);
    TKategorieLesOdd::DoplnKategorieZPorKtg(*mPorost);
    EXPECT_EQ(Cti(mPorost->Kategorie1MN(), "KategorieVcetnePrekryvu"), "21a/32b");
    EXPECT_TRUE(mPorost->BylEditovan());

    TKategorieLesOdd::DoplnTextyZPorKtg(*mPorost);
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), "zvl. určení") << "a note is compared without blanks";
}

TEST_F(KategorieTest, ListPropertiesOfTheCategoryAndStatusSets)
{
    TKategorie1MN *kategorie = mPorost->Kategorie1MN();
    kategorie->SetPropertyAsString("NovaKategorieVcetnePrekryvuSCarkama", "10,21a,32b");
    ASSERT_EQ(kategorie->PocetPrvku(), 3);
    // The "Nova" property replaces the whole set, so three elements become two.
    kategorie->SetPropertyAsString("NovaKategorieVcetnePrekryvu", "10/21a");
    ASSERT_EQ(kategorie->PocetPrvku(), 2);
    EXPECT_EQ(kategorie->GetElement(0)->GetName(), "KTG 10");
    EXPECT_EQ(kategorie->GetElement(1)->GetName(), "KTG 21a");
    EXPECT_EQ(Cti(kategorie, "KategorieVcetnePrekryvuSMezerama"), "10 21a");

    TZvlStMN *statuty = mPorost->ZvlStMN();
    statuty->SetPropertyAsString("NovaZvlStVcetnePrekryvu", "31");
    // This variant keeps the existing elements and puts the added code in front of them: 31
    // becomes 55/31.
    statuty->SetPropertyAsString("ZvlStVcetnePrekryvuBezMazani", "55");
    EXPECT_EQ(Cti(statuty, "ZvlStVcetnePrekryvu"), "55/31");
    EXPECT_EQ(statuty->GetElement(0)->GetName(), "ZVLST 55");
    statuty->SetPropertyAsString("NovaZvlStVcetnePrekryvu", "");
    EXPECT_EQ(statuty->PocetPrvku(), 0) << "an empty value leaves the set empty";
}

TEST_F(KategorieTest, StatusNamesOfTheStandAreJoinedBySlashes)
{
    Tabulka(TCiselnikTab::tb_ZVL_StatZkr, {"S:KOD", "S:POPIS"}, {{"31", "lázně"}, {"55", "EVL"}}, 1);
    mPorost->ZvlStMN()->SetPropertyAsString("NovaZvlStVcetnePrekryvu", "31/55");
    // The blank before the slash belongs to the expected format: a name is followed by a blank,
    // and only the one at the very end is dropped.
    EXPECT_EQ(Cti(mPorost, "ZVL_STATUT_nazev"), "lázně /EVL");
}

// A stand note before the fill, the note in the table and the stand note expected afterwards.
struct TextyCase
{
    const char *text;
    const char *poznamky;
    const char *vysledek;
};

TEST_F(KategorieTest, NotesOfTheCategoryTableAreAddedBetweenSemicolons)
{
    // A part counts as present only together with its closing semicolon. "A;B;" contains "B;", so
    // only C is added, while "A;B" does not, so B appears twice. An empty table note changes
    // nothing, not even by adding a semicolon to "A".
    const TextyCase cases[] = {
        {"A;B;", "B;C", "A;B;C;"},
        {"A;B", "B;C", "A;B;B;C;"},
        {"", "B;C", "B;C;"},
        {"A", "", "A"},
    };
    for (const TextyCase &c : cases) {
        Tabulka(TCiselnikTab::Tb_PorKtg1, {"I:ODD", "S:DIL", "S:POR", "I:ID", "S:Poznamka"},
                {{12, "A", "1", 1, QString::fromUtf8(c.poznamky)}}, 4);
        TKategorieLesOdd::ZapisPOR_TEXT_Vse(*mPorost, QString::fromUtf8(c.text));
        TKategorieLesOdd::DoplnTextyZKategPor(*mPorost);
        EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), QString::fromUtf8(c.vysledek)) << c.text << " + " << c.poznamky;
    }
}

/// Codes of a set's elements, in order.
QStringList Kody(TLesniMnozina *mn, const char *prop)
{
    QStringList kody;
    for (TElement *e : PrvkyMnoziny<TElement>(mn))
        kody << e->GetPropertyAsString(QString::fromLatin1(prop));
    return kody;
}

TEST_F(KategorieTest, StandFillsMoveTheOldCodesOfALoadedStandToTheDeletedOnes)
{
    // An original designation marks the stand as loaded from storage. Without it the replaced
    // codes would be freed and not kept for deletion.
    mPorost->SetPuvodni_oznaceni("1");
    mPorost->Kategorie1MN()->SetPropertyAsString("NovaKategorieVcetnePrekryvu", "10/21a");
    mPorost->ZvlStMN()->SetPropertyAsString("NovaZvlStVcetnePrekryvu", "31");
    const QList<TLesniMnozina *> nactene{mPorost->Kategorie1MN(), mPorost->ZvlStMN()};
    // The codes need their own original designation too, since they stand for rows that were read
    // together with the stand.
    for (TLesniMnozina *mn : nactene)
        for (TObecnyLesniPrvek *kod : PrvkyMnoziny<TObecnyLesniPrvek>(mn))
            kod->SetPuvodni_oznaceni(kod->GetName()); // read with the stand
    PrepinaceModelu().DoplnujTextyZKategPor = true;
    Tabulka(TCiselnikTab::Tb_PorKtg, {"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:KTG", "S:TEXT"},
            {{12, "A", "1", 1, "32b", "lázně"}}, 4);
    Tabulka(TCiselnikTab::Tb_PorZvl, {"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:ZVL_KOD", "S:TEXT"},
            {{12, "A", "1", 1, "55", ""}, {12, "A", "1", 2, "31", ""}}, 4);

    TKategorieLesOdd::DoplnKategorii(*mPorost);
    TKategorieLesOdd::DoplnZvlSt(*mPorost);
    EXPECT_EQ(Kody(mPorost->Kategorie1MN(), "KATEGORIE"), QStringList{"32b"});
    EXPECT_EQ(Kody(mPorost->SmazanyKategorie1MN(), "KATEGORIE"), (QStringList{"10", "21a"}))
        << "their rows go on the next save";
    // Status 31 is both current and deleted. The set is replaced as a whole, so the old 31 goes
    // away with its row and the table supplies a new one.
    EXPECT_EQ(Kody(mPorost->ZvlStMN(), "ZVL_STATUT"), (QStringList{"55", "31"}));
    EXPECT_EQ(Kody(mPorost->SmazanyZvlStMN(), "ZVL_STATUT"), QStringList{"31"});
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), "lázně");
    EXPECT_TRUE(mPorost->BylEditovan());

    // The flag is cleared so that the second fill can prove that it changes nothing: the deleted
    // counts stay at 2 and 1 and the stand stays unedited.
    mPorost->SetBylEditovan(false);
    TKategorieLesOdd::DoplnKategorii(*mPorost);
    TKategorieLesOdd::DoplnZvlSt(*mPorost);
    EXPECT_EQ(mPorost->SmazanyKategorie1MN()->PocetPrvku(), 2) << "a stand that agrees is left alone";
    EXPECT_EQ(mPorost->SmazanyZvlStMN()->PocetPrvku(), 1);
    EXPECT_FALSE(mPorost->BylEditovan());
}

TEST_F(KategorieTest, StandFillsWithoutTheirSourceTableKeepTheCodes)
{
    mPorost->SetPuvodni_oznaceni("1");
    // No table is bound for either source, so both positions of the switch must leave the codes as
    // they are and move none to the deleted ones.
    for (const bool zeSamostatnych : {true, false}) {
        PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek = zeSamostatnych;
        mPorost->Kategorie1MN()->SetPropertyAsString("NovaKategorieVcetnePrekryvu", "21a");
        mPorost->ZvlStMN()->SetPropertyAsString("NovaZvlStVcetnePrekryvu", "31");
        TKategorieLesOdd::DoplnKategorii(*mPorost);
        TKategorieLesOdd::DoplnZvlSt(*mPorost);
        EXPECT_EQ(Cti(mPorost->Kategorie1MN(), "KategorieVcetnePrekryvu"), "21a") << zeSamostatnych;
        EXPECT_EQ(Cti(mPorost->ZvlStMN(), "ZvlStVcetnePrekryvu"), "31") << zeSamostatnych;
        EXPECT_FALSE(mPorost->GetMaSmazany()) << zeSamostatnych;
    }
}

TEST_F(KategorieTest, StandFillsFromTheCategoryTableKeepABlankCurrentStatus)
{
    PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek = false;
    TZvlStMN *statuty = mPorost->ZvlStMN();
    statuty->SetPropertyAsString("NovaZvlStVcetnePrekryvu", "31");
    // A name holding only the prefix and blanks gives a status without a code, as when a user has
    // opened a line and not typed yet. It is also the current element.
    statuty->SetNovyPrvekVzdy("ZVLST    ");
    TElement *prazdny = statuty->AktualniPrvek();
    ASSERT_EQ(statuty->PocetPrvku(), 2);
    // Both rows carry status 55, but it is expected only once, while the two different categories
    // are both taken.
    Tabulka(TCiselnikTab::Tb_PorKtg1, {"I:ODD", "S:DIL", "S:POR", "I:ID", "S:Kategorie", "S:Org_Uroven2"},
            {{12, "A", "1", 1, "21a", "55"}, {12, "A", "1", 2, "32b", "55"}}, 4);

    TKategorieLesOdd::DoplnKategorii(*mPorost);
    TKategorieLesOdd::DoplnZvlSt(*mPorost);
    EXPECT_EQ(Cti(mPorost->Kategorie1MN(), "KategorieVcetnePrekryvu"), "21a/32b");
    // The old 31 is replaced by the table's 55, and the blank line moves behind it.
    EXPECT_EQ(Kody(statuty, "ZVL_STATUT"), (QStringList{"55", ""}));
    EXPECT_EQ(statuty->AktualniPrvek(), prazdny) << "the line being typed in stays current";
    EXPECT_FALSE(mPorost->GetMaSmazany()) << "a new stand frees its old codes: it has no rows to delete";
}

/// The older filling from Tb_PorKtg1 (per-stand tables switched off).
class StaraOchranaTest : public KategorieTest
{
protected:
    // This body runs after the base constructor, so the reset done there cannot undo the switch.
    StaraOchranaTest() { PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek = false; }

    void Radky(const QList<QVariantList> &rows)
    {
        // The key ends at the ID, so the group column is not part of it and rows for the stand and
        // for single groups share one range.
        Tabulka(TCiselnikTab::Tb_PorKtg1,
                {"I:ODD", "S:DIL", "S:POR", "I:ID", "S:PskBzlJp", "S:SpecOchr", "S:ochrPrir", "S:ZONA", "S:Org_Uroven2",
                 "S:Poznamka"},
                rows, 4);
    }
};

TEST_F(StaraOchranaTest, CodesComeFromTheKindOrTheOrganisationLevelWithoutAQuestionForAnUnprotectedGroup)
{
    // Row 1 names its kind, NP, and its zone adds NP-Z. Row 2 has no kind, so level 55 makes it
    // EVL, with the blanks around 9 trimmed. Row 3 has neither a kind nor a level that gives one,
    // so its 7 is dropped. The codes come out in a fixed order of kinds, EVL before NP, not in row
    // order.
    Radky({{12, "A", "1", 1, "", "4", "NP", "2", "", ""},
           {12, "A", "1", 2, "", " 9 ", "", "", "55", ""},
           {12, "A", "1", 3, "", "7", "", "", "99", ""}});
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina, true);
    EXPECT_EQ(mSkupina->OCHR_PRIR(), "EVL:9; NP:4; NP-Z:2; ");
    EXPECT_TRUE(mSkupina->BylEditovan());
    EXPECT_TRUE(Zpravy(ScriptedInteraction::Kind::Repeated).isEmpty()) << "the kept text was empty";
}

TEST_F(StaraOchranaTest, RowsNamingTheElementWinOverTheStandRows)
{
    // "1 a" must match group 1a, so blanks are ignored when a row's group is compared. Once a row
    // names the group, the stand rows no longer count for it.
    Radky({{12, "A", "1", 1, "", "3", "PO", "", "", "pro porost"},
           {12, "A", "1", 2, "1 a", "5", "PR", "", "", "pro skupinu"}});
    PrepinaceModelu().DoplnujTextyZKategPor = true;
    for (TPorostniSkupina *s : {mSkupina, mSkupina2}) {
        TKategorieLesOdd::DoplnOchrPrirDleKategPor(*s, false);
        TKategorieLesOdd::DoplnPoznamkyDleKategPor(*s);
    }
    EXPECT_EQ(mSkupina->OCHR_PRIR(), "PR:5; ");
    EXPECT_EQ(mSkupina2->OCHR_PRIR(), "PO:3; ") << "no row names 1b: the stand rows apply";
    EXPECT_EQ(Cti(mSkupina, "PSK_TEXT"), "  pro skupinu");
    // The note of a stand row goes to the stand and not to the group. It arrives here through the
    // fill of 1b, which has no row of its own.
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), "pro porost");
}

TEST_F(StaraOchranaTest, NoKeepsTheFormerProtectionAndYesToAllTakesEveryLaterOneSilently)
{
    Radky({{12, "A", "1", 1, "", "4", "NP", "2", "", ""}});
    // The question needs a former text that differs from the calculated one, so both groups start
    // with PO:7.
    for (TPorostniSkupina *s : {mSkupina, mSkupina2})
        s->SetOCHR_PRIR("PO:7; ");

    mInteraction->pushAnswer(Answer::No);
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina, true);
    EXPECT_EQ(mSkupina->OCHR_PRIR(), "PO:7; ");
    // The records are filtered anew on each call, because the list grows as the test goes on.
    const auto otazky = [&] {
        QList<ScriptedInteraction::Record> records;
        for (const auto &r : mInteraction->records())
            if (r.kind == ScriptedInteraction::Kind::Repeated)
                records << r;
        return records;
    };
    ASSERT_EQ(otazky().size(), 1);
    EXPECT_EQ(otazky().first().caption, "Dotaz na změnu .");
    EXPECT_EQ(otazky().first().text, "Vypočtená hodnota ochrany přírody je jiná než hodnota na obrazovce. Má se "
                                     "změnit?\nPůvodní hodnota  :PO:7; \nVypočtená hodnota:NP:4; NP-Z:2; ");

    mSkupina->SetOCHR_PRIR("PO:7; ");
    // One answer is queued for two fills. The first uses it up, and the second must go through
    // without asking.
    mInteraction->pushAnswer(Answer::YesToAll);
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina, true);
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina2, true);
    EXPECT_EQ(mSkupina->OCHR_PRIR(), "NP:4; NP-Z:2; ");
    EXPECT_EQ(mSkupina2->OCHR_PRIR(), "NP:4; NP-Z:2; ");
    // The two questions are the one answered No and the one answered YesToAll; the fill of the
    // second group adds none.
    EXPECT_EQ(otazky().size(), 2) << "after \"Ano všem\" nobody is asked";
}

TEST_F(KategorieTest, ProtectionTablesFillEveryCodeAndTheirNotes)
{
    PrepinaceModelu().DoplnujTextyZKategPor = true;
    // The row naming 1a beats the stand row for that group, so 1a gets 8 and 1b gets 7.
    TabulkaPorostu(TCiselnikTab::Tb_PorPO, "PO_KOD",
                   {{12, "A", "1", "", 1, "7", "ptačí"}, {12, "A", "1", "1a", 1, "8", "jen 1a"}});
    // The codes of several rows are joined by a slash, and the one already at the end of "17/"
    // must not be doubled: the result is 5/17.
    TabulkaPorostu(TCiselnikTab::Tb_PorEVL, "EVL_KOD",
                   {{12, "", "", "", 1, "5", "evl 5"}, {12, "", "", "", 2, "17/", "evl 17"}});
    Tabulka(TCiselnikTab::Tb_PorNP,
            {"I:ODDELENI", "S:DILEC", "S:POROST", "S:PSKBzlJp", "I:ID", "S:NP_KOD", "S:NP_Z_KOD"},
            {{0, "", "", "", 1, "3", "1"}}, 5);
    // An empty table is still a bound one. It says that the group has no PR code, so PR:6 is
    // cleared, unlike PP:4, for which no table is bound.
    TabulkaPorostu(TCiselnikTab::Tb_PorPR, "PR_KOD", {});
    // The only row lies in compartment 13, so for this group the table counts as having no rows
    // and SCHU:2 is cleared.
    TabulkaPorostu(TCiselnikTab::Tb_PorSCHU, "SCHU_KOD", {{13, "", "", "", 1, "9", ""}});
    mSkupina->SetPropertyAsString("OCHR_PRIR", "PR:6; SCHU:2; PP:4; ");

    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina, false);
    EXPECT_EQ(mSkupina->OCHR_PRIR(), "EVL:5/17; PO:8; NP:3; NP-Z:1; PP:4; ")
        << "tables without rows for the group clear their codes; a table that is not there (PP) keeps its code";
    EXPECT_TRUE(mSkupina->BylEditovan());
    EXPECT_EQ(Cti(mSkupina, "PSK_TEXT"), "jen 1a ");
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), "evl 5 evl 17") << "the stand notes of every EVL row are kept";

    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina2, false);
    // The second group had no former text, so there is no PP code to keep.
    EXPECT_EQ(mSkupina2->OCHR_PRIR(), "EVL:5/17; PO:7; NP:3; NP-Z:1; ");
    // The EVL notes are already in the stand's text and are not added a second time; only the note
    // of the stand's PO row is new.
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), "evl 5 evl 17 ptačí");
}

TEST_F(KategorieTest, ProtectionFollowsATableEditedBetweenFills)
{
    TabulkaPorostu(TCiselnikTab::Tb_PorPO, "PO_KOD", {{12, "A", "1", "", 1, "7", ""}, {12, "A", "1", "1a", 1, "8", ""}});
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina, false);
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina2, false);
    ASSERT_EQ(mSkupina->OCHR_PRIR(), "PO:8; ");
    ASSERT_EQ(mSkupina2->OCHR_PRIR(), "PO:7; ");

    // The change is made through the bound table itself, after both groups were filled from it, so
    // rows remembered from the first fills would show up as the old code 7.
    platform::data::Table *tabulka = mCiselniky.Ciselnik().Tabulka(TCiselnikTab::Tb_PorPO);
    ASSERT_NE(tabulka, nullptr);
    // The first row is the one with the empty group column, that is the stand's. The row of 1a
    // stays at 8.
    tabulka->first();
    tabulka->edit();
    tabulka->setValue(u"PO_KOD", QStringLiteral("5"));
    tabulka->post();
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina, false);
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina2, false);
    EXPECT_EQ(mSkupina->OCHR_PRIR(), "PO:8; ");
    EXPECT_EQ(mSkupina2->OCHR_PRIR(), "PO:5; ") << "the stand's row as edited, not as first read";
}

TEST_F(KategorieTest, ATableWithoutTheKeyColumnsIsReportedAndFindsNothing)
{
    // There is no POROST column, so the range cannot be set. The lookup ends with the default
    // category and a single message, although it could have gone on to wider keys.
    Tabulka(TCiselnikTab::Tb_PorKtg, {"I:ODDELENI", "S:DILEC", "I:ID", "S:KTG"}, {{12, "A", 1, "21a"}}, 3);
    EXPECT_EQ(TKategorieLesOdd::KategorieZPorKtg(*mPorost), "10");
    EXPECT_EQ(Zpravy(ScriptedInteraction::Kind::Message), QStringList{"Tabulka :Tb_PorKtg chyba při ApplyRange"});
}

TEST_F(KategorieTest, AProtectionTableWithoutTheKeyColumnsIsReportedForItsCodesAndAgainForItsNotes)
{
    // With the notes switched on, the table is read once for the codes and once more for the
    // texts, and each reading reports the same error.
    PrepinaceModelu().DoplnujTextyZKategPor = true;
    Tabulka(TCiselnikTab::Tb_PorPO, {"I:ODDELENI", "S:DILEC", "I:ID", "S:PO_KOD", "S:TEXT"}, {{12, "A", 1, "7", "x"}},
            3);
    TKategorieLesOdd::DoplnOchrPrirDleKategPor(*mSkupina, false);
    EXPECT_EQ(Zpravy(ScriptedInteraction::Kind::Message),
              QStringList(2, QStringLiteral("Tabulka :Tb_PorPO chyba při ApplyRange")));
}

TEST_F(KategorieTest, ValuesFromTheCategoryTableNeedCodeLists)
{
    Tabulka(TCiselnikTab::Tb_PorKtg1, {"I:ODD", "S:DIL", "S:POR", "I:ID", "S:Kategorie", "S:Org_Uroven2"},
            {{12, "A", "1", 1, "21a", "55"}}, 4);
    // These properties read the table directly: no fill has been called, and the stand's own sets
    // are not what is returned.
    EXPECT_EQ(Cti(mPorost, "KategorieVcetnePrekryvu_zTabulkyPorostu"), "21a");
    EXPECT_EQ(Cti(mPorost, "ZvlStVcetnePrekryvu_zTabulkyPorostu"), "55");

    // This unit is never given code lists, so each value must fall back to its own answer: an
    // empty string, a short text or -11.
    TLHC bezCiselniku;
    TPorost *porost = bezCiselniku.AktualniPorostVzdy();
    EXPECT_EQ(Cti(porost, "KategorieVcetnePrekryvu_zTabulkyPorostu"), "");
    EXPECT_EQ(TKategorieLesOdd::SpoctiPLT(*bezCiselniku.AktualniPorostniSkupinaVzdy()), "není čísel");
    EXPECT_EQ(TKategorieLesOdd::SpoctiCIHO(*bezCiselniku.AktualniPorostniSkupinaVzdy()), -11);
}

} // namespace
