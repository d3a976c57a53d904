#include "forest/model/lesodd/E_LesOddNazvy.h"

#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/FOraZIR.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::data::FieldDef;
using platform::data::FieldType;
using platform::data::Table;
using platform::ui::ScriptedInteraction;

/// The state-forest service stand-in: every answer names the service and its arguments.
class TFOraZIRDvojnik : public TFOraZIR
{
public:
    QString JmenoOLH(const QString &Kod) override { return "ZIR OLH " + Kod; }
    QString NazevMajitele(const QString &MAJ_KOD, const QString &MAJ_DRUH) override
    {
        return "ZIR majitel " + MAJ_KOD + "/" + MAJ_DRUH;
    }
    QString PopisOrgUrovne(const QString &Uroven, const QString &Kod) override
    {
        return "ZIR uroven " + Uroven + ":" + Kod;
    }
    // The dashes enclose the key exactly as it was received, so a test can see how the caller
    // composed it.
    QString PopisKatastru(const QString &Klic) override { return "-" + Klic + "-"; }
};

/// A unit with one storey and one species, designated 12 A 1 / 1a / 1 / SM.
class NazvyTest : public ::testing::Test
{
protected:
    NazvyTest()
    {
        RegisterLesOddClasses();
        RegisterCiselnikClasses();
        RegisterLesCisOrClasses();
        // The unit is still empty here, so this call has to supply the storey; the group, stand
        // and the levels above are then reached through its owners.
        mEtaz = mLhc.AktualniEtazVzdy();
        mSkupina = mEtaz->OwnerPorostniSkupina();
        mPorost = mSkupina->OwnerPorost();
        mDilec = mPorost->OwnerDilec();
        mDilec->OwnerOddeleni()->SetODD(12);
        mDilec->SetDIL("A");
        mPorost->SetPOR("1");
        mSkupina->SetPSK("1a");
        mEtaz->SetETAZ("1");
        // Gives a species line within the storey set up above, which is why its designation
        // carries all the labels of mEtaz.
        mDrevina = mLhc.AktualniDrevinaVzdy();
        mDrevina->SetDR_ZKR("SM");
    }

    /// Code lists (holder and container) under the unit.
    tciselnik &Ciselnik() { return mCiselniky.Ciselnik(); }
    TCiselNexor &Nexor()
    {
        // Created on first use, so a test that never calls Nexor() runs on a unit without the
        // container.
        if (!mNexor) {
            mNexor = new TCiselNexor;
            mNexor->SetName("CiselNexor");
            // The container is attached to the unit; mNexor is only a plain pointer for later
            // access and is not deleted by the fixture.
            mLhc.SetNextElement(mNexor);
        }
        return *mNexor;
    }

    /// Binds an in-memory table with string columns and rows to the code lists.
    void Tabulka(TCiselnikTab tab, const QStringList &columns, const std::vector<QStringList> &rows)
    {
        // Every column is text of width 40, codes and numbers included, so a test can store odd
        // values such as " 1 2" or "x" unchanged.
        platform::data::FieldDefs fields;
        for (const QString &c : columns)
            fields.append(FieldDef{c, FieldType::String, 40, 0});
        auto table = Table::createInMemory("T" + QString::number(int(tab)), fields);
        for (const QStringList &row : rows) {
            table->append();
            // Values go to columns by position, so a row must follow the order of the column
            // names; a shorter row leaves its last columns unset.
            for (int i = 0; i < row.size(); ++i)
                table->setValue(i, row.at(i));
            table->post();
        }
        // The table is moved into the code lists; it must not be used here afterwards.
        mCiselniky.Tabulka(tab, std::move(table));
    }

    [[nodiscard]] QStringList Zpravy() const
    {
        // Only messages and warnings are collected; other kinds of interaction would not show up
        // in a test that compares this list.
        return mInteraction->texts({ScriptedInteraction::Kind::Message, ScriptedInteraction::Kind::Warning});
    }

    static QString Cti(TElement *e, const char *prop) { return e->GetPropertyAsString(QString::fromLatin1(prop)); }

    // Declared first, so it exists before the unit is built and outlives it: messages raised in
    // between are captured too.
    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    // Takes a reference to mLhc and therefore has to be declared after it.
    TTestovaciCiselnik mCiselniky{mLhc};
    TCiselNexor *mNexor = nullptr;
    TEtaz *mEtaz = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    TPorost *mPorost = nullptr;
    TDilec *mDilec = nullptr;
    TDrevina *mDrevina = nullptr;
};

TEST_F(NazvyTest, FullDesignationsJoinTheOwnersLabelsAndValues)
{
    // Each level appends its label and value to the text of its owner. The short form drops labels
    // and separators, so 12, A, 1 and 1a become "12A11a". The doubled blanks are part of the
    // expected text.
    const std::vector<std::tuple<TElement *, const char *, QString>> cases = {
        {mDilec, "CeleOznaceni", "ODD 12A"},
        {mDilec, "CeleOznaceniKratce", "12A"},
        {mPorost, "CeleOznaceni", "Porost: ODD 12A1"},
        {mPorost, "CeleOznaceniKratce", "12A1"},
        {mSkupina, "CeleOznaceni", "Porost: ODD 12A1 Skup:  1a"},
        {mSkupina, "CeleOznaceniKratce", "12A11a"},
        {mEtaz, "CeleOznaceni", "Porost: ODD 12A1 Skup:  1a Etáž:  1 "},
        {mDrevina, "CeleOznaceni", "Porost: ODD 12A1 Skup:  1a Etáž:  1  Drev: SM "},
    };
    for (const auto &[element, prop, expected] : cases)
        EXPECT_EQ(Cti(element, prop), expected) << prop << " of " << element->GetName().toStdString();

    TBezlesiMN *bezlesi = mPorost->BezlesiMN();
    // SetNovyPrvek also makes the new element current, which is what Bezlesi() returns on the next
    // line.
    bezlesi->SetNovyPrvek("3");
    bezlesi->Bezlesi()->SetBZL(3);
    // Here the label follows the short designation of the stand, not its "Porost: ODD" form.
    EXPECT_EQ(Cti(bezlesi->Bezlesi(), "CeleOznaceni"), "12A1 Bezlesí: 3");
    EXPECT_EQ(Cti(bezlesi->Bezlesi(), "CeleOznaceniKratce"), "12A13");
}

TEST_F(NazvyTest, DesignationWithoutOwnerIsLabelAndValue)
{
    TZvlSt status;
    status.SetPropertyAsString("ZVL_STATUT", "55");
    EXPECT_EQ(Cti(&status, "CeleOznaceni"), " zvl.st.: 55");
    TDrevina drevina;
    // Written in lower case on purpose: the designation shows the code in capitals.
    drevina.SetDR_ZKR("bk");
    EXPECT_EQ(Cti(&drevina, "CeleOznaceni"), " Drev: BK ");
}

TEST_F(NazvyTest, GeneticClassFollowsStoredClassOrAgeLimit)
{
    struct Case
    {
        const char *species;
        int age;
        const char *stored;
        const char *expected;
    };
    // A stored s or d wins at any age and reads as a capital. Otherwise the class is C above the
    // age limit of the species and empty up to it: BR 30 gives nothing, BR 31 gives C. The stored
    // "x" is not accepted, so SM at 61 falls back to the age rule.
    const Case cases[] = {{"BR", 31, "", "C"}, {"BR", 30, "", ""},  {"BR", 30, "s", "S"}, {"BR", 99, "d", "D"},
                          {"DG", 41, "", "C"}, {"DG", 40, "", ""},  {"SM", 60, "", ""},   {"SM", 61, "x", "C"}};
    for (const Case &c : cases) {
        mDrevina->SetDR_ZKR(c.species);
        mEtaz->SetPropertyAsString("VEK", QString::number(c.age));
        mDrevina->SetPropertyAsString("GEN_KLAS", c.stored);
        EXPECT_EQ(Cti(mDrevina, "GEN_KLAS"), c.expected) << c.species << " " << c.age << " " << c.stored;
    }
    TDrevina mimoEtaz;
    // The species alone would qualify for a limit, but without a storey there is no age to
    // compare.
    mimoEtaz.SetDR_ZKR("BR");
    EXPECT_EQ(Cti(&mimoEtaz, "GEN_KLAS"), "") << "a species outside a storey has no age";
}

TEST_F(NazvyTest, MainCategoryAsNumber)
{
    TKategorie1MN *kategorie = mPorost->Kategorie1MN();
    // The letter turns into its position in the alphabet, in either case: "31c" gives 313 and
    // "32A" gives 321. A two-digit code without a letter gets 0, so "10" gives 100, and the single
    // digit "5" gives nothing.
    const std::vector<std::pair<QString, QString>> cases = {{"31c", "313"}, {"5", ""}, {"10", "100"}, {"32A", "321"}};
    for (const auto &[code, expected] : cases) {
        // Emptied in each round so that the new category is the only one and therefore the main
        // one.
        kategorie->Vyprazdni();
        kategorie->SetNovyPrvek(code);
        kategorie->Kategorie1()->SetPropertyAsString("KATEGORIE", code);
        EXPECT_EQ(Cti(mPorost, "CisHlKATEG"), expected) << code.toStdString();
    }
    // Still holds 32A from the last round of the loop.
    EXPECT_EQ(Cti(kategorie, "KATEGORIEint"), "321");
    kategorie->Vyprazdni();
    EXPECT_EQ(Cti(kategorie, "KATEGORIEint"), "0");
}

TEST_F(NazvyTest, JelmenskoEditionPrefers31c)
{
    TKategorie1MN *kategorie = mPorost->Kategorie1MN();
    // 31A is added first because the first category is the main one by default; the switch below
    // has to overrule that order.
    for (const char *code : {"31A", "31C"}) {
        kategorie->SetNovyPrvek(code);
        kategorie->Kategorie1()->SetPropertyAsString("KATEGORIE", code);
    }
    EXPECT_EQ(Cti(mPorost, "HlavniKATEGORIE"), "31A");
    mLhc.SetPropertyAsString("VerzeProJelmensko", "True");
    // The answer is spelled "31c" although the category was stored as "31C".
    EXPECT_EQ(Cti(mPorost, "HlavniKATEGORIE"), "31c");
}

TEST_F(NazvyTest, OrganisationLevelsAreFilledAndCombined)
{
    // Writing level 3 into an empty stand must also create the two levels above it, each with the
    // code 0, so that positions match levels.
    mPorost->SetPropertyAsString("ORG_UROVEN3", "7");
    const QList<TElement *> levels = [this] {
        QList<TElement *> l;
        for (int i = 0; i < mPorost->Org_UrovenMN()->GetCount(); ++i)
            l << mPorost->Org_UrovenMN()->GetElement(i);
        return l;
    }();
    // Stops the test here if a level is missing, because the lines below index the list.
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0]->GetName(), "ORGU 0");
    EXPECT_EQ(levels[1]->GetName(), "ORGU 0");
    EXPECT_EQ(levels[2]->GetName(), "ORGU 7");
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN"), "0$0$7");
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN1"), "0");

    mPorost->SetPropertyAsString("ORG_UROVEN2", "  ");
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN"), "0$0$7") << "a blank level is ignored";

    mPorost->SetPropertyAsString("ORG_UROVEN", "12$3$45");
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN"), "12$3$45");
    TOddeleni *odd = mDilec->OwnerOddeleni();
    // The first level is followed by the other two padded to three digits: 12, 003 and 045.
    EXPECT_EQ(Cti(odd, "Id_z_Orgur"), "12003045");
    mLhc.SetPropertyAsString("PUVOD_DAT", "LHP 160");
    // With this data origin only the first level remains. The section number is 12 as well, but
    // the 0 read after the levels are cleared shows that the value comes from the levels.
    EXPECT_EQ(Cti(odd, "Id_z_Orgur"), "12");

    // An empty text clears the levels, unlike the blank value written to a single level above,
    // which is ignored.
    mPorost->SetPropertyAsString("ORG_UROVEN", "");
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN1"), "");
    EXPECT_EQ(Cti(odd, "Id_z_Orgur"), "0");
}

TEST_F(NazvyTest, NoteSplitsIntoRemarkAndSections)
{
    mSkupina->SetPropertyAsString("PSK_TEXT", "abc NMD:x DTO:y");
    // A section runs from its marker to the next one and keeps the blank before it, hence "abc "
    // and "x ".
    EXPECT_EQ(Cti(mSkupina, "Poznamka_Text"), "abc ");
    EXPECT_EQ(Cti(mSkupina, "NMD_Text"), "x ");
    EXPECT_EQ(Cti(mSkupina, "DTO_Text"), "y");
    EXPECT_EQ(Cti(mSkupina, "JePritomenNMD_DTO"), "True");

    mSkupina->SetPropertyAsString("PRIDPOZN", "nova");
    // The remark goes before the sections and the parts are joined by a blank. Since "abc " and "x
    // " already end with one, two blanks appear in both places.
    EXPECT_EQ(Cti(mSkupina, "PSK_TEXT"), "abc  nova NMD:x  DTO:y");
    mSkupina->SetPropertyAsString("PRIDPOZN", "nova");
    EXPECT_EQ(Cti(mSkupina, "PSK_TEXT"), "abc  nova NMD:x  DTO:y") << "a remark already there is not repeated";

    // The sections may come in either order, and a note that starts with a marker has an empty
    // remark.
    mSkupina->SetPropertyAsString("PSK_TEXT", "DTO:a NMD:b");
    EXPECT_EQ(Cti(mSkupina, "Poznamka_Text"), "");
    EXPECT_EQ(Cti(mSkupina, "DTO_Text"), "a ");
    EXPECT_EQ(Cti(mSkupina, "NMD_Text"), "b");
}

TEST_F(NazvyTest, OverlongNoteKeepsTheOldNoteAndSaysSo)
{
    // With the joining blank the result would have 1020 + 1 + 4 = 1025 characters. The addition is
    // refused as a whole; nothing is cut off.
    const QString note(1020, u'x');
    mSkupina->SetPropertyAsString("PSK_TEXT", note);
    mSkupina->SetPropertyAsString("PRIDPOZN", "abcd");
    EXPECT_EQ(Cti(mSkupina, "PSK_TEXT"), note);
    EXPECT_EQ(Zpravy(), QStringList{"Do poznámky skupiny Porost: ODD 12A1 Skup:  1a nelze přidat."});
}

TEST_F(NazvyTest, UrgencyForms)
{
    // The columns are the stored code, its XML form and its HOSP form. Codes 1 and 4 give 1 in XML
    // and the other codes from 0 to 5 give 0; in the HOSP form 4 joins 2, 5 joins 1 and 0 joins 3.
    // The unknown 7 and an empty code both give an empty text.
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {"0", "0", "3"}, {"1", "1", "1"}, {"2", "0", "2"}, {"3", "0", "3"},
        {"4", "1", "2"}, {"5", "0", "1"}, {"7", "", ""},   {"", "", ""}};
    for (const auto &[nal, xml, hosp] : cases) {
        mEtaz->SetPropertyAsString("PRO_NAL", nal);
        mEtaz->SetPropertyAsString("TO_NAL", nal);
        EXPECT_EQ(Cti(mEtaz, "PRO_NAL_XML"), xml) << nal.toStdString();
        EXPECT_EQ(Cti(mEtaz, "TO_NAL_XML"), xml) << nal.toStdString();
        EXPECT_EQ(Cti(mEtaz, "PRO_NAL_HOSP"), hosp) << nal.toStdString();
    }
}

TEST_F(NazvyTest, ImissionReadDoesNotRewriteTheStoredCode)
{
    mDrevina->SetPropertyAsString("IMISE", "0/1");
    EXPECT_EQ(Cti(mDrevina, "IMISE"), "0/1");
    mDrevina->SetPropertyAsString("IMISE", " 4a ");
    EXPECT_EQ(Cti(mDrevina, "IMISE"), "4a");
    // Only the data source changes here, not the stored code, and the same 4a now reads as 4.
    mDrevina->NastavDruhZdroje(6);
    EXPECT_EQ(Cti(mDrevina, "IMISE"), "4");
    mDrevina->SetPropertyAsString("IMISE", "");
    EXPECT_EQ(Cti(mDrevina, "IMISE"), "0");
    // Reading gave other forms, yet a save still sees the value written.
    mDrevina->SetPropertyAsString("IMISE", " 4b");
    (void)Cti(mDrevina, "IMISE");
    // Under source 6 the code was read as 4. If that reading had been stored, the letter could not
    // come back here.
    mDrevina->NastavDruhZdroje(1);
    EXPECT_EQ(Cti(mDrevina, "IMISE"), "4b");
}

TEST_F(NazvyTest, ImissionCodesOfTheOlderSourceAloneReadAsItsClasses)
{
    // Ulozeny is the stored code, Zdroj6 its reading under source 6 and Jiny its reading under
    // source 1. Blanks are removed first, so " h o l" counts as hol. The conversion is
    // case-sensitive and leaves "4A" alone, while "01" reads as "0/1" and a blank code as "0"
    // under both sources.
    const struct
    {
        const char *Ulozeny;
        const char *Zdroj6, *Jiny;
    } pripady[] = {{"4a", "4", "4a"}, {"4b", "4", "4b"}, {"hol", "0", "hol"}, {" h o l", "0", "hol"},
                   {"4A", "4A", "4A"}, {"4", "4", "4"},     {"01", "0/1", "0/1"}, {"  ", "0", "0"}};
    for (const quint8 zdroj : {quint8(6), quint8(1)})
        for (const auto &p : pripady) {
            mDrevina->NastavDruhZdroje(zdroj);
            mDrevina->SetPropertyAsString("IMISE", QString::fromLatin1(p.Ulozeny));
            EXPECT_EQ(Cti(mDrevina, "IMISE"), QString::fromLatin1(zdroj == 6 ? p.Zdroj6 : p.Jiny))
                << p.Ulozeny << " " << int(zdroj);
        }
}

TEST_F(NazvyTest, StoreyDesignationsForInterchange)
{
    TEtazMN *etaze = mSkupina->EtazMN();
    etaze->SetNovyPrvek("2");
    etaze->Etaz()->SetETAZ("2");
    etaze->SetNovyPrvek("v");
    etaze->Etaz()->SetETAZ("v");
    // The storeys come out in the reverse of the order in which they were added. Each designation
    // has a leading blank, and the second form adds a trailing one.
    EXPECT_EQ(Cti(mSkupina, "PSKzEtaziProKont1"), " v/ 2/ 1");
    EXPECT_EQ(Cti(mSkupina, "PSKzEtazi3"), " v / 2 / 1 ");
    // The storey v was added last, so it is still the current one.
    EXPECT_EQ(Cti(etaze->Etaz(), "JeIndex_vxyz"), "True");
    EXPECT_EQ(Cti(mEtaz, "JeIndex_vxyz"), "False");
}

// ---- names from the three sources ----

TEST_F(NazvyTest, OwnerNameTakesTheFirstSourceThatApplies)
{
    mPorost->SetPropertyAsString("MAJ_KOD", "123");
    mPorost->SetPropertyAsString("MAJ_DRUH", "2");

    // Without any code list there is nothing to name the owner by.
    EXPECT_EQ(Cti(mPorost, "MAJ_NAZ"), "");
    // The empty name is accompanied by this message; later lookups do find a source.
    EXPECT_EQ(Zpravy(), QStringList{"Jak muze byt tady nil???"});

    Tabulka(TCiselnikTab::tb_Majetky, {"MAJ_KOD", "MAJ_NAZ"}, {{"123", "Z tabulky"}});
    EXPECT_EQ(Cti(mPorost, "MAJ_NAZ"), "Z tabulky");
    // The owner code was written to the stand and is read here through the group.
    EXPECT_EQ(Cti(mSkupina, "MAJ_KOD"), "123");

    // An empty owners set is passed over; a filled one answers.
    Nexor();
    EXPECT_EQ(Cti(mPorost, "MAJ_NAZ"), "Z tabulky");
    auto *majitel = new Tmajetky;
    majitel->mMAJ_KOD_C = "123";
    majitel->mMAJ_NAZ_C = "Z mnoziny";
    Nexor().MajetkyMN()->SetNextElement(majitel);
    EXPECT_EQ(Cti(mPorost, "MAJ_NAZ"), "Z mnoziny");

    auto zir = std::make_shared<TFOraZIRDvojnik>();
    Nexor().SetCiselnikyZIR(zir);
    // The service outranks both the filled set and the table, and receives the owner kind along
    // with the code.
    EXPECT_EQ(Cti(mPorost, "MAJ_NAZ_xml"), "ZIR majitel 123/2");

    // The container only refers to the service: once it is gone, the set answers again.
    zir.reset();
    EXPECT_EQ(Cti(mPorost, "MAJ_NAZ"), "Z mnoziny");

    // Non-forest land names the owner of its stand.
    mPorost->BezlesiMN()->SetNovyPrvek("1");
    EXPECT_EQ(Cti(mPorost->BezlesiMN()->Bezlesi(), "MAJ_NAZ_BZL"), "Z mnoziny");
}

TEST_F(NazvyTest, OrganisationLevelNamesRespectTheLevelsAbove)
{
    mPorost->SetPropertyAsString("ORG_UROVEN", "1$2$3");
    Tabulka(TCiselnikTab::Tb_OrgUr1, {"Kod", "POPIS"}, {{"1", "T1"}});
    Tabulka(TCiselnikTab::Tb_OrgUr2, {"Kod", "POPIS"}, {{"2", "T2"}});
    Tabulka(TCiselnikTab::Tb_OrgUr3, {"Kod", "POPIS"}, {{"3", "T3"}});
    // While there are no sets, the table of each level answers directly.
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN2_nazev"), "T2");

    // A level-2 set is asked only while the level-1 set is filled: an empty
    // level-2 set then answers "*0".
    auto *u1 = new TOrgUr;
    u1->mKod = "1";
    u1->mPopis = "M1";
    Nexor().OrgUr1MN()->SetNextElement(u1);
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN1_nazev"), "M1");
    // The marker replaces the name T2 that the table still holds: a set that has been asked gives
    // the final answer even when it is empty.
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN2_nazev"), "*0");
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN3_nazev"), "T3") << "level 3 needs levels 1 and 2 filled";

    auto zir = std::make_shared<TFOraZIRDvojnik>();
    Nexor().SetCiselnikyZIR(zir);
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN1_nazev"), "ZIR uroven 1:1");
    // With the service attached, level 3 gets this fixed text and the table row T3 is no longer
    // reached.
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN3_nazev"), "ORG_UROVEN3 neumím");
}

TEST_F(NazvyTest, DistrictsAndSectionsNumberedPerParentAreNamedByThePair)
{
    mPorost->SetPropertyAsString("ORG_UROVEN", "2$1$1");
    // Both rows have the code 1 and differ only in ORG_UR1, so a lookup by code cannot tell the
    // two districts apart.
    Tabulka(TCiselnikTab::Tb_OrgUr2, {"ORG_UR1", "Kod", "POPIS"}, {{"1", "1", "Revír A1"}, {"2", "1", "Revír B1"}});
    Tabulka(TCiselnikTab::Tb_OrgUr3, {"ORG_UR2", "Kod", "POPIS"}, {{"2", "1", "Úsek 2/1"}, {"1", "1", "Úsek 1/1"}});
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN2_nazev"), "Revír A1") << "by the code alone, the first row";
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN3_nazev"), "Úsek 2/1");
    PrepinaceModelu().ReviryOd1VKazdeSprave = true;
    // The path 2$1$1 now selects the row with parent 2 and code 1.
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN2_nazev"), "Revír B1");
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN3_nazev"), "Úsek 2/1");
    PrepinaceModelu().UsekyOd1VKazdemReviru = true;
    // The parent of a section is the district code, here 1, and not the unit code 2, so the row
    // "1", "1" is the right one.
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN3_nazev"), "Úsek 1/1");
    mPorost->SetPropertyAsString("ORG_UROVEN", "3$1$1");
    // No row has the pair 3 and 1, and the lookup must not fall back to the code alone; the marker
    // ends with the code that was not found.
    EXPECT_EQ(Cti(mPorost, "ORG_UROVEN2_nazev"), "*zz2*1") << "no district 1 in unit 3";
}

TEST_F(NazvyTest, TableMarkersShowCodesTheCodeListLacks)
{
    mSkupina->SetPropertyAsString("HOSP_ZP", "4");
    EXPECT_EQ(Cti(mSkupina, "HOSP_ZP_Nazev"), "") << "no code lists: no name";
    // Creates the code lists without any table. The marker then starts with *zz1, and once a table
    // exists but lacks the code, with *zz2.
    Ciselnik();
    EXPECT_EQ(Cti(mSkupina, "HOSP_ZP_Nazev"), "*zz1*4");
    Tabulka(TCiselnikTab::tb_HZ, {"Kod", "POPIS"}, {{"1", "podrostní"}});
    EXPECT_EQ(Cti(mSkupina, "HOSP_ZP_Nazev"), "*zz2*4");
    mSkupina->SetPropertyAsString("HOSP_ZP", "1");
    EXPECT_EQ(Cti(mSkupina, "HOSP_ZP_Nazev"), "podrostní");

    // The comma expression first adds the element and then fetches it, since Bezlesi() returns the
    // current one.
    TBezlesi *bezlesi = (mPorost->BezlesiMN()->SetNovyPrvek("1"), mPorost->BezlesiMN()->Bezlesi());
    bezlesi->SetPropertyAsString("BZL_DRUH", " 9 ");
    Tabulka(TCiselnikTab::TB_Cis_Bezl, {"Kod", "POPIS"}, {{"1", "louka"}});
    // The blanks around the stored 9 are trimmed before the lookup and do not appear in the
    // marker.
    EXPECT_EQ(Cti(bezlesi, "BZL_DRUH_nazev"), "*zz2*9");
    EXPECT_EQ(Cti(bezlesi, "BZL_DRUHVPoradku"), "False");
    bezlesi->SetPropertyAsString("BZL_DRUH", "1");
    EXPECT_EQ(Cti(bezlesi, "BZL_DRUHVPoradku"), "True");
}

TEST_F(NazvyTest, SpeciesNumberAndNames)
{
    // Without code lists the name is the code and the number cannot be read.
    EXPECT_EQ(Cti(mDrevina, "DR_NAZ"), "SM ");
    EXPECT_EQ(Cti(mDrevina, "DR_KOD"), "1");
    EXPECT_EQ(Zpravy(), QStringList{"Dřevina: Porost: ODD 12A1 Skup:  1a Etáž:  1  Drev: SM  není v pořádku."});

    // The two rows cover the special cases: SM has a number with blanks inside and no KOD_NEM, BK
    // has a number that cannot be read but does have a KOD_NEM.
    Tabulka(TCiselnikTab::tb_DrevCis, {"CKOD", "POPIS_CS", "NKOD", "KOD_NEM", "POP_NEMEC", "Cislo_SLHP"},
            {{"SM ", "smrk ztepilý", " 1 2", "", "Fichte", "5"}, {"BK ", "buk", "x", "Bu", "Buche", ""}});
    EXPECT_EQ(Cti(mDrevina, "DR_ZKR_nazev"), "smrk ztepilý");
    // The blanks in " 1 2" are removed before the conversion, which gives 12.
    EXPECT_EQ(Cti(mDrevina, "DR_KOD"), "12");
    // POP_NEMEC steps in because KOD_NEM is empty for SM; for BK the shorter KOD_NEM is preferred.
    EXPECT_EQ(Cti(mDrevina, "Zkratka_nebo_Nazev_nemecky"), "Fichte");
    EXPECT_EQ(Cti(mDrevina, "Cislo_SLHP"), "5");
    mDrevina->SetDR_ZKR("BK");
    EXPECT_EQ(Cti(mDrevina, "DR_KOD"), "-1");
    EXPECT_EQ(Cti(mDrevina, "Zkratka_nebo_Nazev_nemecky"), "Bu");
    mDrevina->SetDR_ZKR("JD");
    EXPECT_EQ(Cti(mDrevina, "DR_KOD"), "-1") << "a code the list lacks has no number";
    EXPECT_EQ(Cti(mDrevina, "Cislo_SLHP"), "0") << "a marker is no number";
    // Still only the message from the lookup without code lists: the -1 answers given since then
    // are silent.
    EXPECT_EQ(Zpravy().size(), 1);
}

TEST_F(NazvyTest, OfficeRegionAndCadastre)
{
    mSkupina->SetPropertyAsString("LLES_URAD", "201234");
    mSkupina->SetPropertyAsString("KU_KOD", "654321");
    Tabulka(TCiselnikTab::tb_ORP, {"Kod", "POPIS", "KN"}, {{"201234", "1234 - Obec", "CZ061"}});
    Tabulka(TCiselnikTab::tb_Katastry, {"Kod", "POPIS", "ORP"}, {{"654321", "Katastr", "201234"}});
    EXPECT_EQ(Cti(mSkupina, "LES_URAD_Nazev"), "1234 - Obec");
    // Everything up to and including the dash is cut, so the blank after it stays in the result.
    EXPECT_EQ(Cti(mSkupina, "LES_URAD_NazevBezCisla"), " Obec");
    EXPECT_EQ(Cti(mSkupina, "KRAJ"), "CZ063");
    EXPECT_EQ(Cti(mSkupina, "ORPzKatastru"), "201234");

    // A cadastre the table lacks gives no ORP, not the digits of the marker.
    mSkupina->SetPropertyAsString("KU_KOD", "777");
    EXPECT_EQ(Cti(mSkupina, "ORPzKatastru"), "0");
    mSkupina->SetPropertyAsString("LLES_URAD", "15");
    // An office that the table lacks gives this marker in place of a region.
    EXPECT_EQ(Cti(mSkupina, "KRAJ"), "*++");
}

TEST_F(NazvyTest, CadastreNameByCodeRange)
{
    mSkupina->SetPropertyAsString("KU_KOD", "10000001");
    // Without any code list the name is "xx", not an empty text.
    EXPECT_EQ(Cti(mSkupina, "KU_NAZ"), "xx");
    Tabulka(TCiselnikTab::tb_Katastry, {"Kod", "POPIS"}, {{"10000001", "Velký"}});
    Tabulka(TCiselnikTab::tb_KU6a, {"Kod", "POPIS"}, {{"654321", "Malý"}});
    // The size of the code selects the table: this eight-digit one is looked up in tb_Katastry,
    // the six-digit one below in tb_KU6a.
    EXPECT_EQ(Cti(mSkupina, "NazevKatastru"), "Velký");
    auto zir = std::make_shared<TFOraZIRDvojnik>();
    Nexor().SetCiselnikyZIR(zir);
    EXPECT_EQ(Cti(mSkupina, "NazevKatastru"), "-xx1x10000001-");
    mSkupina->SetPropertyAsString("KU_KOD", "654321");
    EXPECT_EQ(Cti(mSkupina, "NazevKatastru"), "Malý") << "small codes never ask the service";
}

TEST_F(NazvyTest, CarePlanTexts)
{
    mEtaz->SetPropertyAsString("PRO_P", "0.5");
    mEtaz->SetPropertyAsString("PRO_NAL", "4");
    mEtaz->SetPropertyAsString("ZAL_DRUH", "-");
    EXPECT_EQ(Cti(mEtaz, "PlanovanyZasah"), "prořezávka");
    // The stored urgency 4 reads as 2, the same value as in the HOSP form.
    EXPECT_EQ(Cti(mEtaz, "NalehavostProPlanPece"), "2");
    mEtaz->SetPropertyAsString("PRO_P", "0");
    mEtaz->SetPropertyAsString("VEK", "10");
    // PRO_NAL still holds 4, but with PRO_P at zero no such work is planned and its urgency is not
    // shown.
    EXPECT_EQ(Cti(mEtaz, "NalehavostProPlanPece"), "");

    mDrevina->SetPropertyAsString("VYSKA", "21");
    mDrevina->SetPropertyAsString("ZAST", "50");
    // The height is weighted by a share of 100, not by the sum of the shares present: 21 * 50 /
    // 100 = 10.5.
    EXPECT_EQ(Cti(mEtaz, "PrumernaVyskaProPlanPece"), "10") << "10.5 rounds half to even";

    TZalesneniMN *zal = mEtaz->ZalesneniMN();
    for (const auto &[dr, podil] : {std::pair{"SM", "60"}, std::pair{"BK", "40"}}) {
        zal->SetNovyPrvek(dr);
        zal->Zalesneni()->SetZAL_DR(dr);
        zal->Zalesneni()->SetPropertyAsString("ZAL_DR_P", podil);
    }
    // The codes are padded to three characters and followed by a blank, hence the two blanks
    // before each share.
    EXPECT_EQ(Cti(mEtaz, "ZalesneniDoPece"), "SM  60%, BK  40%");
}

TEST_F(NazvyTest, TheStoreysAfforestationKindTextsReadItAsZAL_DRUHDoes)
{
    Tabulka(TCiselnikTab::tb_Druh_Zal, {"Kod", "POPIS"}, {{"3", "3 - po těžbě"}});
    // The storey's own kind has no digit: it reads as its first line's.
    mEtaz->SetPropertyAsString("ZAL_DRUH", "-");
    mEtaz->ZalesneniMN()->SetNovyPrvek("SM");
    mEtaz->AktualniZalesneni()->SetPropertyAsString("ZAL_DRUH", "3");
    ASSERT_EQ(Cti(mEtaz, "ZAL_DRUH"), "3");
    EXPECT_EQ(Cti(mEtaz, "ZAL_DRUH_nazev"), "3 - po těžbě");
    // The text after the dash keeps its leading blank, which explains the two blanks in
    // PlanovanyZasah below.
    EXPECT_EQ(Cti(mEtaz, "ZAL_DRUH_JenomNazev"), " po těžbě");
    EXPECT_EQ(Cti(mEtaz, "ZAL_DRUH_Tarvik"), "HP");
    EXPECT_EQ(Cti(mEtaz, "ZAL_DRUH_xml"), "3");
    EXPECT_EQ(Cti(mEtaz, "PlanovanyZasah"), "zalesnění  po těžbě");
}

TEST_F(NazvyTest, StandTextLinesJoined)
{
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_1Radek"), "");
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), "");
    // POR_TEXT() gives access to the stored list itself, so the lines are replaced without going
    // through a property.
    mPorost->POR_TEXT() = QStringList{" a ", "b", "c", "d", "e", "f", "g", "h"};
    // The first line is returned as stored, with its blanks, while the joined forms below trim it.
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_1Radek"), " a ");
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Xml"), "a b c@$&d@$&e f@$&g h");
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse_BezZavin"), "a  b  c  d  e  f  g  h");

    // A note is added once, after a blank.
    mPorost->POR_TEXT() = QStringList{"a"};
    // The second pass writes the same note again and must leave the text unchanged.
    for (int i = 0; i < 2; ++i)
        mPorost->SetPropertyAsString("PRIDPOZN", "pozor");
    EXPECT_EQ(Cti(mPorost, "POR_TEXT_Vse"), "a pozor");
}

} // namespace
