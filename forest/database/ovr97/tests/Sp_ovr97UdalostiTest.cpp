// The rules of the older stand tables, run by posting through the module's
// cursors as any writer does.

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/tests/SlozkyOvr97.h"

#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr97;

namespace {

/// Appends a row through a cursor of the module (its master gives VAZBA).
void Pridej(TOvr97 &Ovr, K Komponenta, const QVariantMap &Hodnoty)
{
    // The component must be one the module has opened, as the pointer is used without a check.
    Table &t = *Ovr.Tabulka(Komponenta);
    t.append();
    // QVariantMap iterates in key order, so the values are set in that order and not as the caller
    // wrote them.
    for (auto it = Hodnoty.begin(); it != Hodnoty.end(); ++it)
        t.setValue(it.key(), it.value());
    // Posting runs the table's rules, which may change or drop the row. A stored row stays
    // current, so the next table down can hang its own row under it.
    t.post();
}

// The module is opened with the fixture, after the folders are made. A test that must put rows
// into a file before opening makes a second TOvr97 of its own.
class Udalosti97 : public ::testing::Test
{
protected:
    /// A compartment down to one storey of age `Vek`, the cursors on it.
    void Etaz(int Vek)
    {
        // The rows go from the top down, because each one takes VAZBA from the row current above
        // it. Only the compartment has no such master here and is given VAZBA 0.
        Pridej(mOvr, K::TB_ODD, {{"VAZBA", 0}, {"ODD", 1}, {"ID", 1}});
        Pridej(mOvr, K::TB_DL, {{"DIL", "a"}, {"ID", 1}});
        Pridej(mOvr, K::TB_Porost, {{"POR", "b"}, {"ID", 1}});
        Pridej(mOvr, K::TB_SK, {{"PSK", "1"}, {"ID", 1}});
        Pridej(mOvr, K::TB_ETAZ, {{"ETAZ", "2"}, {"ID", 1}, {"VEK", Vek}, {"HS", 1}});
        // Comes last, since the proposal views need the new storey to be current.
        mOvr.NastavRozsahyNavrhu();
    }
    Table &T(K Komponenta) { return *mOvr.Tabulka(Komponenta); }

    platform::ui::ScopedInteraction mUi;
    TSlozkyOvr97 mSlozky;
    TOvr97 mOvr;
};

} // namespace

TEST_F(Udalosti97, AStandGroupWithoutDesignationBecomesVvAndItsAreasAreRoundedToHundredths)
{
    Etaz(30);
    // PSK is left out on purpose. The areas are exact halves of a hundredth and go to the even
    // neighbour: 112.5 becomes 112, 267.5 becomes 268 and 13.5 becomes 14.
    Pridej(mOvr, K::TB_SK, {{"ID", 2}, {"PSK_P", 1.125}, {"PSK_P0", 2.675}, {"PSK_V", 0.135}});
    EXPECT_EQ(T(K::TB_SK).asString(u"PSK"), QStringLiteral("vv"));
    EXPECT_DOUBLE_EQ(T(K::TB_SK).asFloat(u"PSK_P"), 1.12);
    EXPECT_DOUBLE_EQ(T(K::TB_SK).asFloat(u"PSK_P0"), 2.68);
    EXPECT_DOUBLE_EQ(T(K::TB_SK).asFloat(u"PSK_V"), 0.14);
}

TEST_F(Udalosti97, ASpeciesStartsItsTendingRowOnlyWhereTheStoreyHasSomeAndTheUrgencyFollowsTheAge)
{
    struct Pripad
    {
        int vek;
        bool maTezbu;
        int radku;      // tending rows after the second species
        int nalehavost; // of the row started
    };
    // Ages 40 and 41 stand on either side of the limit between urgency 1 and 2. The third case has
    // no tending row, so the second species must not start one.
    for (const Pripad &p : {Pripad{40, true, 2, 1}, Pripad{41, true, 2, 2}, Pripad{40, false, 0, 0}}) {
        SCOPED_TRACE(p.vek);
        // Each case gets its own folders and module, so that rows of an earlier case are not
        // counted.
        TSlozkyOvr97 slozky;
        TOvr97 ovr;
        Pridej(ovr, K::TB_ODD, {{"VAZBA", 0}, {"ODD", 1}, {"ID", 1}});
        Pridej(ovr, K::TB_DL, {{"DIL", "a"}, {"ID", 1}});
        Pridej(ovr, K::TB_Porost, {{"POR", "b"}, {"ID", 1}});
        Pridej(ovr, K::TB_SK, {{"PSK", "1"}, {"ID", 1}});
        Pridej(ovr, K::TB_ETAZ, {{"ETAZ", "2"}, {"ID", 1}, {"VEK", p.vek}});
        ovr.NastavRozsahyNavrhu();
        // The storey has no tending row yet, so this species starts none. With the row appended
        // below and the one started by BK the view reaches 2.
        Pridej(ovr, K::TB_DR, {{"DR_ZKR", "SM"}, {"ID", 1}});
        if (p.maTezbu)
            ovr.Tabulka(K::TB_NAVRH)->append(); // the view's rule fills and stores it
        Pridej(ovr, K::TB_DR, {{"DR_ZKR", "BK"}, {"ID", 2}});
        Table &vychovne = *ovr.Tabulka(K::TB_NAVRH);
        EXPECT_EQ(vychovne.recordCount(), p.radku);
        // An empty view has no row to read, so the checks of the started row are skipped.
        if (p.radku == 0)
            continue;
        vychovne.last();
        EXPECT_EQ(vychovne.asString(u"N_Zkratka_dreviny"), QStringLiteral("BK"));
        EXPECT_EQ(vychovne.asInteger(u"N_Druh_vykonu"), 11);
        EXPECT_EQ(vychovne.asInteger(u"N_Nalehavost"), p.nalehavost);
        EXPECT_EQ(vychovne.asInteger(u"Pocet_Zasahu"), 1);
        EXPECT_GT(vychovne.asInteger(u"ID"), 0);
        EXPECT_EQ(ovr.Tabulka(K::TB_TEZOB)->recordCount(), 0) << "no felling rows, none started";
    }
}

// The felling view allows as many rows as the storey has species: with one species the first
// append is stored at once, and the second is refused with a message.
TEST_F(Udalosti97, AFellingRowBeyondTheSpeciesIsRefused)
{
    Etaz(50);
    Pridej(mOvr, K::TB_DR, {{"DR_ZKR", "SM"}, {"ID", 1}});
    T(K::TB_TEZOB).append();
    EXPECT_EQ(T(K::TB_TEZOB).recordCount(), 1);
    EXPECT_EQ(T(K::TB_TEZOB).asString(u"ZpZadTV"), QStringLiteral("1"));
    T(K::TB_TEZOB).append();
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{QStringLiteral("Nelze přidávat, chybí další dřevina.")});
    // Ends any entry still open, so the count covers stored rows only.
    T(K::TB_TEZOB).checkBrowseMode();
    EXPECT_EQ(T(K::TB_TEZOB).recordCount(), 1);
}

TEST_F(Udalosti97, PlantingRowsOfOtherKindsOrUnknownSpeciesAreNotStored)
{
    Etaz(10);
    struct Pripad
    {
        int druh;
        const char *drevina;
        bool ulozen;
        bool zprava;
    };
    int id = 0;
    // Kinds 0, 6 and 7 are dropped silently, while a species not in the list is dropped with a
    // message. An empty species is accepted, as kind 3 shows.
    for (const Pripad &p : {Pripad{0, "SM", false, false}, Pripad{6, "SM", false, false}, Pripad{7, "SM", false, false},
                            Pripad{1, "QQQ", false, true}, Pripad{3, "", true, false}, Pripad{5, "BK", true, false}}) {
        SCOPED_TRACE(p.druh);
        // Rows and messages pile up over the cases, so each case is judged by its difference from
        // the counts taken here.
        const int pred = T(K::TB_ZAL).recordCount();
        const qsizetype zprav = mUi->texts({Kind::Message}).size();
        Pridej(mOvr, K::TB_ZAL,
               {{"N_Druh_vykonu", p.druh}, {"N_Zkratka_dreviny", p.drevina}, {"ID", ++id}, {"N_Plocha", 0.125}});
        T(K::TB_ZAL).checkBrowseMode();
        EXPECT_EQ(T(K::TB_ZAL).recordCount(), pred + (p.ulozen ? 1 : 0));
        EXPECT_EQ(mUi->texts({Kind::Message}).size(), zprav + (p.zprava ? 1 : 0));
    }
    // The place in the message comes from the rows made by Etaz: compartment 1, "a", "b", then
    // storey 2. value(0) gives an empty string if there was no message, so the check fails without
    // reading past the list.
    EXPECT_EQ(mUi->texts({Kind::Message}).value(0), QStringLiteral("Chybně zales.dřevina 1ab 2 \"QQQ\""));
    T(K::TB_ZAL).first();
    // The first stored row is the one of kind 3. Its 0.125 is 12.5 hundredths and goes to the even
    // 12.
    EXPECT_DOUBLE_EQ(T(K::TB_ZAL).asFloat(u"N_Plocha"), 0.12);
    EXPECT_EQ(T(K::TB_ZAL).asString(u"ZpZadTV"), QStringLiteral("2")); // entered by area
}

TEST_F(Udalosti97, ASecondDamageOfOneKindIsRemovedWithItsMessage)
{
    Etaz(10);
    Pridej(mOvr, K::TB_DR, {{"DR_ZKR", "SM"}, {"ID", 1}});
    Pridej(mOvr, K::Tb_Poskoz, {{"Druh_poskozeni", 3}, {"Stupen_poskozeni", 1}});
    Pridej(mOvr, K::Tb_Poskoz, {{"Druh_poskozeni", 5}, {"Stupen_poskozeni", 1}});
    // Repeats kind 3 with another degree and with kind 5 in between, so the rule must go by the
    // kind alone and look beyond the neighbouring row.
    Pridej(mOvr, K::Tb_Poskoz, {{"Druh_poskozeni", 3}, {"Stupen_poskozeni", 2}});
    T(K::Tb_Poskoz).checkBrowseMode();
    EXPECT_EQ(T(K::Tb_Poskoz).recordCount(), 2);
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QStringLiteral(
                  "U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. Ruším poslední řádek.")});
    T(K::Tb_Poskoz).first();
    // Vazba was never set by the test; it is the ID of the species row, taken through the master
    // link.
    EXPECT_EQ(T(K::Tb_Poskoz).asInteger(u"Vazba"), 1);
}

TEST_F(Udalosti97, AChangedManagementSetTakesItsValuesFromTheNearestRowOfTabHS)
{
    // Written before the local module opens. The set 21 is deliberately not the 20 entered later,
    // so the values can come only through the search for the nearest row.
    mSlozky.Radek(QStringLiteral("TAB_HS.DB"),
                  {{"CISLO_HS", 21}, {"OBMYTI", 110}, {"OBN_DOBA", 30}, {"POC_OBNOVY", 90}, {"POD_MEL_DR", 25}});
    TOvr97 ovr; // sees the row
    Pridej(ovr, K::TB_ODD, {{"VAZBA", 0}, {"ODD", 1}, {"ID", 1}});
    Pridej(ovr, K::TB_DL, {{"DIL", "a"}, {"ID", 1}});
    Pridej(ovr, K::TB_Porost, {{"POR", "b"}, {"ID", 1}});
    Pridej(ovr, K::TB_SK, {{"PSK", "1"}, {"ID", 1}});
    // OBMYTI starts at 5 to show that a change of the set replaces a value already stored.
    Pridej(ovr, K::TB_ETAZ, {{"ETAZ", "2"}, {"ID", 1}, {"OBMYTI", 5}});
    Table &etaz = *ovr.Tabulka(K::TB_ETAZ);
    etaz.edit();
    etaz.setValue(u"HS", 20);
    etaz.post();
    EXPECT_EQ(etaz.asInteger(u"OBMYTI"), 110);
    EXPECT_EQ(etaz.asInteger(u"OBN_DOBA"), 30);
    EXPECT_EQ(etaz.asInteger(u"POC_OBNOVY"), 90);
    // The value comes from POD_MEL_DR, the one column here whose name differs between the two
    // tables.
    EXPECT_EQ(etaz.asInteger(u"MZD"), 25);
    // A value its writer sets with the set stays.
    etaz.edit();
    etaz.setValue(u"HS", 21);
    // Set in the same edit as the new HS, so it counts as the writer's own value and is not
    // replaced by the 110 of the row for set 21.
    etaz.setValue(u"OBMYTI", 100);
    etaz.post();
    EXPECT_EQ(etaz.asInteger(u"OBMYTI"), 100);
}
