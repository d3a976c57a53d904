// The rules of the stand tables: what a row posted through the module's
// cursors becomes, whoever posts it.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"

#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <optional>

using platform::data::Table;
using Kind = platform::ui::ScriptedInteraction::Kind;
using K = TKomponentaOvr98;

namespace {

/// One storey (ID 6) of compartment 1, sub-compartment A, stand 1, stand
/// group " 1", with the species and proposal rows a test writes.
class Pravidla : public ::testing::Test
{
protected:
    /// Writes the unit down to the storey, then `Dalsi`, and opens the
    /// module on the storey (its proposal views on it).
    void Otevri(int Vek = 50, const std::function<void(TRadkyOvr98 &)> &Dalsi = {})
    {
        {
            // The writer lives in its own block so that it is finished with the files before the
            // module opens them.
            TRadkyOvr98 radky(mSlozky.Data());
            // Each VAZBA repeats the ID of the row one level up, so the chain runs 1, 2, 3, 4, 5,
            // 6 from the unit to the storey.
            radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
            radky.Pridej(QStringLiteral("ODDELENI.DB"), {{u"VAZBA", 1}, {u"ODD", 1}, {u"ID", 2}});
            radky.Pridej(QStringLiteral("DILEC.DB"), {{u"VAZBA", 2}, {u"DIL", QStringLiteral("A")}, {u"ID", 3}});
            radky.Pridej(QStringLiteral("POROST.DB"), {{u"VAZBA", 3}, {u"POR", QStringLiteral("1")}, {u"ID", 4}});
            radky.Pridej(QStringLiteral("PS.DB"), {{u"VAZBA", 4}, {u"PSK", QStringLiteral(" 1")}, {u"ID", 5}});
            radky.Pridej(QStringLiteral("ETAZ.DB"),
                         {{u"VAZBA", 5}, {u"ETAZ", QStringLiteral("1")}, {u"ID", 6}, {u"VEK", Vek}});
            // The counter holds the last number given, so the first proposal started by the rules
            // gets 41 and cannot meet the low identifiers of the prepared rows.
            radky.NastavCitac(QStringLiteral("NAVRH"), 40);
            if (Dalsi)
                Dalsi(radky);
        }
        mOvr.emplace();
        // Moving to the compartment carries the linked cursors down to its storey, which the next
        // check confirms before any rule is tried.
        ASSERT_TRUE(mOvr->NajdiOddeleniPodleCisla(QStringLiteral("1")));
        ASSERT_EQ(T(K::TB_ETAZ).asInteger(u"ID"), 6);
        mOvr->HakEtaze();
    }

    // Dereferences without a test, so it may be used only after Otevri and for components the
    // module has opened.
    Table &T(K Komponenta) const { return *mOvr->Tabulka(Komponenta); }

    // Writes species first, then the rows of kind 11 from Tezby and kind 10 from Obnovni, with one
    // running identifier starting at 11. Three species and two rows of each kind thus get 11 to
    // 13, 14 and 15, and 16 and 17.
    static void Druhy(TRadkyOvr98 &Radky, const QStringList &Dreviny, const QStringList &Tezby,
                      const QStringList &Obnovni = {})
    {
        qint64 id = 10;
        for (const QString &zkratka : Dreviny)
            Radky.Pridej(QStringLiteral("DREVINA.DB"), {{u"VAZBA", 6}, {u"ID", ++id}, {u"DR_ZKR", zkratka}});
        for (const auto &[druh, zkratky] : {std::pair{11, Tezby}, std::pair{10, Obnovni}})
            for (const QString &zkratka : zkratky)
                Radky.Pridej(QStringLiteral("NAVRH.DB"), {{u"Vazba", 6},
                                                          {u"N_Druh_vykonu", druh},
                                                          {u"ID", ++id},
                                                          {u"N_Zkratka_dreviny", zkratka}});
    }

    platform::ui::ScopedInteraction mUi;
    TSlozkyOvr98 mSlozky;
    // Declared last and therefore destroyed first, while the folders and the scripted dialogs it
    // uses still exist.
    std::optional<TOvr98> mOvr;
};

} // namespace

TEST_F(Pravidla, StandGroupsAndStoreysAreStoredWithTheirDefaultsAndRounded)
{
    Otevri();
    Table &skupina = T(K::TB_SK);
    skupina.append();
    // Both values lie exactly halfway and can be stored exactly in binary, so they show rounding
    // to the even digit: 0.125 gives 0.12, but 0.375 gives 0.38.
    skupina.setValue(u"PSK_P", 0.125);
    skupina.setValue(u"PSK_P0", 0.375);
    skupina.setValue(u"ID", 50);
    skupina.post();
    // The row is looked up again by its ID, so the checks read what was stored and do not depend
    // on where the post left the cursor.
    ASSERT_TRUE(skupina.locate(QStringLiteral("ID"), {50}));
    // The group's name was never set above, so this is the default filled in by the post.
    EXPECT_EQ(skupina.asString(u"PSK"), QStringLiteral("vv"));
    EXPECT_DOUBLE_EQ(skupina.asFloat(u"PSK_P"), 0.12);
    EXPECT_DOUBLE_EQ(skupina.asFloat(u"PSK_P0"), 0.38);
    EXPECT_TRUE(skupina.isNull(u"PSK_V")) << "a blank area stays blank";

    Table &etaz = T(K::TB_ETAZ);
    etaz.edit();
    // The storey's areas follow the same rounding: the tie 1.125 goes down to 1.12, while 2.3456
    // lies above the half and goes up to 2.35.
    etaz.setValue(u"ETAZ_PP", 1.125);
    etaz.setValue(u"ETAZ_PS", 2.3456);
    etaz.post();
    EXPECT_DOUBLE_EQ(etaz.asFloat(u"ETAZ_PP"), 1.12);
    EXPECT_DOUBLE_EQ(etaz.asFloat(u"ETAZ_PS"), 2.35);
}

/// A felling view, the storey's age, and the kind and urgency of the new row.
struct TNovaTezba
{
    K Pohled;
    int Vek;
    int Druh;
    int Nalehavost;
    const char *ZpZad;
};

class NovaTezba : public Pravidla, public ::testing::WithParamInterface<TNovaTezba>
{
};

TEST_P(NovaTezba, TakesTheStoreySpeciesDefaultsAndAnIdentifier)
{
    const TNovaTezba &p = GetParam();
    Otevri(p.Vek, [](TRadkyOvr98 &r) { Druhy(r, {QStringLiteral("JD")}, {}); });
    Table &pohled = T(p.Pohled);
    // Append does all the work: the rule fills the row, stores it and opens it again for editing,
    // so nothing has to be set or posted here.
    pohled.append();
    EXPECT_EQ(pohled.state(), Table::State::Edit) << "stored with its identifier, editable";
    EXPECT_EQ(pohled.asInteger(u"ID"), 41) << "the next NAVRH counter";
    EXPECT_EQ(pohled.asInteger(u"Vazba"), 6);
    EXPECT_EQ(pohled.asString(u"N_Zkratka_dreviny"), QStringLiteral("JD"));
    EXPECT_EQ(pohled.asInteger(u"N_Druh_vykonu"), p.Druh);
    EXPECT_EQ(pohled.asInteger(u"N_Nalehavost"), p.Nalehavost);
    EXPECT_EQ(pohled.asInteger(u"Pocet_Zasahu"), 1);
    EXPECT_EQ(pohled.asString(u"ZpZadTV"), QString::fromLatin1(p.ZpZad));
    // Cancel ends only the reopened edit. The row was already stored by the append, so one record
    // remains.
    pohled.cancel();
    EXPECT_EQ(pohled.recordCount(), 1);
}

// The ages sit on both sides of a limit: a tending row has urgency 1 at 40 years and 2 at 41. A
// regeneration row at 40 already has 2, and it alone gets a value in ZpZadTV.
INSTANTIATE_TEST_SUITE_P(Pravidla, NovaTezba,
                         ::testing::Values(TNovaTezba{K::TB_NAVRH, 40, 11, 1, ""},
                                           TNovaTezba{K::TB_NAVRH, 41, 11, 2, ""},
                                           TNovaTezba{K::TB_TEZOB, 40, 10, 2, "1"}));

TEST_F(Pravidla, APostedSpeciesStartsTheFellingRowsItsStoreyLacks)
{
    // Three species, two tending and two regeneration rows.
    Otevri(40, [](TRadkyOvr98 &r) {
        Druhy(r, {QStringLiteral("SM"), QStringLiteral("BK"), QStringLiteral("JD")},
              {QStringLiteral("SM"), QStringLiteral("BK")}, {QStringLiteral("SM"), QStringLiteral("BK")});
    });
    Table &dreviny = T(K::TB_DR);
    // JD is the one species without a felling row of either kind; posting its line is what starts
    // them.
    ASSERT_TRUE(dreviny.locate(QStringLiteral("DR_ZKR"), {QStringLiteral("JD")}));
    dreviny.edit();
    dreviny.setValue(u"ZAST", 30);
    dreviny.post();

    const QStringList sloupce{"ID", "N_Zkratka_dreviny", "N_Druh_vykonu", "N_Nalehavost", "ZpZadTV"};
    // The prepared rows keep their blank urgency, as the defaults go only into the started row.
    // Its ID 41 is the counter 40 plus one, and the regeneration row below takes 42.
    EXPECT_EQ(RadkyTabulky(T(K::TB_NAVRH), sloupce),
              (QStringList{"ID=14 N_Zkratka_dreviny=SM N_Druh_vykonu=11 N_Nalehavost= ZpZadTV=",
                           "ID=15 N_Zkratka_dreviny=BK N_Druh_vykonu=11 N_Nalehavost= ZpZadTV=",
                           "ID=41 N_Zkratka_dreviny=JD N_Druh_vykonu=11 N_Nalehavost=1 ZpZadTV="}));
    // The regeneration row is filled and stored as the tending one, never
    // left blank in insert state.
    EXPECT_EQ(T(K::TB_TEZOB).state(), Table::State::Edit);
    EXPECT_EQ(RadkyTabulky(T(K::TB_TEZOB), sloupce),
              (QStringList{"ID=16 N_Zkratka_dreviny=SM N_Druh_vykonu=10 N_Nalehavost= ZpZadTV=",
                           "ID=17 N_Zkratka_dreviny=BK N_Druh_vykonu=10 N_Nalehavost= ZpZadTV=",
                           "ID=42 N_Zkratka_dreviny=JD N_Druh_vykonu=10 N_Nalehavost=2 ZpZadTV=1"}));
    // Unfiltered by kind, the storey has the four prepared rows and the two started ones.
    EXPECT_EQ(T(K::Tb_navrh1).recordCount(), 6);

    // As many rows as species now: another post adds none.
    dreviny.edit();
    // A changed value makes this a real second post of the same line, which now finds its rows of
    // both kinds.
    dreviny.setValue(u"ZAST", 40);
    dreviny.post();
    EXPECT_EQ(T(K::Tb_navrh1).recordCount(), 6);
}

/// A species line of a storey that lacks felling rows, posted twice (as a
/// writer posts it): its rows of both kinds afterwards.
struct TPostDreviny
{
    // Also becomes the name of the test case, so it has to be unique and made of letters, digits
    // or underscores.
    const char *Jmeno;
    QStringList Dreviny;
    QStringList Tezby; ///< of both kinds
    // Position of the posted species line, counted from 0.
    int Radek;
    QStringList Ocekavane;
};

class PostDreviny : public Pravidla, public ::testing::WithParamInterface<TPostDreviny>
{
};

TEST_P(PostDreviny, StartsOnlyTheRowsItsLineLacks)
{
    // The same list is used for both kinds, so one expected list serves both views.
    Otevri(40, [](TRadkyOvr98 &r) { Druhy(r, GetParam().Dreviny, GetParam().Tezby, GetParam().Tezby); });
    Table &dreviny = T(K::TB_DR);
    dreviny.first();
    for (int i = 0; i < GetParam().Radek; ++i)
        dreviny.next();
    // The second post must find the rows started by the first; otherwise each save of a line would
    // add another pair.
    for (const int zast : {30, 40}) {
        dreviny.edit();
        dreviny.setValue(u"ZAST", zast);
        dreviny.post();
    }
    QStringList ocekavane;
    for (const QString &zkratka : GetParam().Ocekavane)
        ocekavane.append(QStringLiteral("N_Zkratka_dreviny=") + zkratka);
    for (const K pohled : {K::TB_NAVRH, K::TB_TEZOB}) {
        SCOPED_TRACE(Komponenta(pohled).Jmeno);
        EXPECT_EQ(RadkyTabulky(T(pohled), {QStringLiteral("N_Zkratka_dreviny")}), ocekavane);
    }
}

// Lines of the same species are counted in order. With SM, BK, SM and one SM row, the first line
// already has its row and nothing is added, while the second SM line needs a second row and starts
// it. BK has no row yet, but gets none because its line was not posted.
INSTANTIATE_TEST_SUITE_P(Pravidla, PostDreviny,
                         ::testing::Values(TPostDreviny{"ALineWithItsRows", {"SM", "BK", "JD"}, {"SM"}, 0, {"SM"}},
                                           TPostDreviny{"ALineWithout", {"SM", "BK", "JD"}, {"SM"}, 1, {"SM", "BK"}},
                                           TPostDreviny{"TheFirstOfTwoLines", {"SM", "BK", "SM"}, {"SM"}, 0, {"SM"}},
                                           TPostDreviny{"TheSecondOfTwoLines", {"SM", "BK", "SM"}, {"SM"}, 2,
                                                        {"SM", "SM"}}),
                         [](const ::testing::TestParamInfo<TPostDreviny> &Pripad) { return Pripad.param.Jmeno; });

TEST_F(Pravidla, AStoreyWithoutFellingRowsGetsNone)
{
    // Two species but no felling row of either kind. The missing rows are started only where the
    // storey already has some, so a storey without planned fellings stays that way.
    Otevri(40, [](TRadkyOvr98 &r) { Druhy(r, {QStringLiteral("SM"), QStringLiteral("BK")}, {}); });
    Table &dreviny = T(K::TB_DR);
    dreviny.append();
    dreviny.setValue(u"ID", 30);
    dreviny.setValue(u"DR_ZKR", QStringLiteral("JD"));
    dreviny.post();
    // The new species itself is stored, 2 + 1 = 3; only the felling rows are left out.
    EXPECT_EQ(dreviny.recordCount(), 3);
    EXPECT_EQ(T(K::Tb_navrh1).recordCount(), 0);
}

TEST_F(Pravidla, RowsWithoutTheirSpeciesGoBeforeANewRowStarts)
{
    Otevri(40, [](TRadkyOvr98 &r) {
        // The regeneration view holds nothing but a row without a species, so there the clean-up
        // has to empty the view before the new row arrives.
        Druhy(r, {QStringLiteral("SM"), QString()}, {QStringLiteral("SM"), QString()}, {QString()});
    });
    // The species table goes first, so that SM is the only species left when the felling views
    // start their new rows.
    for (const auto &[komponenta, pole] : {std::pair{K::TB_DR, u"DR_ZKR"}, std::pair{K::TB_NAVRH, u"N_Zkratka_dreviny"},
                                           std::pair{K::TB_TEZOB, u"N_Zkratka_dreviny"}}) {
        SCOPED_TRACE(Komponenta(komponenta).Jmeno);
        Table &t = *mOvr->Tabulka(komponenta);
        t.last(); // the row without a species
        ASSERT_TRUE(t.isNull(pole));
        t.append(); // a new felling row is stored at once, for the current species
        // For the species table this drops the unsaved row. In the felling views the new row
        // stays, with its species SM, and passes the check below.
        t.cancel();
        for (t.first(); !t.eof(); t.next())
            EXPECT_EQ(t.asString(pole), QStringLiteral("SM"));
    }
    EXPECT_EQ(T(K::TB_DR).recordCount(), 1);
}

TEST_F(Pravidla, AfforestationRowsOfOtherKindsOrUnknownSpeciesAreNotStored)
{
    Otevri(40, [](TRadkyOvr98 &r) {
        // A stored row of an accepted kind, used at the end to see what a refused edit leaves
        // behind.
        r.Pridej(QStringLiteral("NAVRH.DB"), {{u"Vazba", 6},
                                              {u"N_Druh_vykonu", 2},
                                              {u"ID", 20},
                                              {u"N_Zkratka_dreviny", QStringLiteral("BK")},
                                              {u"N_Plocha", 0.5}});
    });
    Table &zalesneni = T(K::TB_ZAL);
    // Tries one new row. The view has to be back in browse state whether the row was stored or
    // dropped, since a refusal must not leave a half-entered row behind.
    const auto pridej = [&](int druh, const QString &zkratka, int id) {
        zalesneni.append();
        zalesneni.setValue(u"N_Druh_vykonu", druh);
        zalesneni.setValue(u"N_Zkratka_dreviny", zkratka);
        zalesneni.setValue(u"N_Plocha", 1.125);
        zalesneni.setValue(u"ID", id);
        zalesneni.post();
        EXPECT_EQ(zalesneni.state(), Table::State::Browse);
    };
    // Kinds 6 and 0 are dropped without a word, although the species is known.
    pridej(6, QStringLiteral("SM"), 21);
    pridej(0, QStringLiteral("SM"), 22);
    pridej(3, QStringLiteral("XY"), 23);
    // An unknown species is reported with its place: compartment 1, sub-compartment A, stand 1 and
    // group " 1", then the abbreviation in quotes.
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{"Chybně zales.dřevina 1A1 1 \"XY\""});
    // An empty species is not an unknown one, so this row is stored.
    pridej(3, QString(), 24);
    pridej(3, QStringLiteral("SM"), 25);

    // An edited row turned into a kind that is not stored keeps its values.
    ASSERT_TRUE(zalesneni.locate(QStringLiteral("ID"), {20}));
    zalesneni.edit();
    // Refusing an edit discards the changes and does not delete the row: row 20 still has kind 2
    // and its area of 0.5 afterwards.
    zalesneni.setValue(u"N_Druh_vykonu", 7);
    zalesneni.post();

    // The rows 21, 22 and 23 are missing, and the area of the stored new ones is rounded from
    // 1.125 to 1.12.
    EXPECT_EQ(RadkyTabulky(zalesneni, {"ID", "N_Druh_vykonu", "N_Plocha"}),
              (QStringList{"ID=20 N_Druh_vykonu=2 N_Plocha=0.5", "ID=24 N_Druh_vykonu=3 N_Plocha=1.12",
                           "ID=25 N_Druh_vykonu=3 N_Plocha=1.12"}));
    EXPECT_EQ(mUi->count(Kind::Message), 1);
}

TEST_F(Pravidla, ARepeatedKindOfDamageOfASpeciesIsRefused)
{
    Otevri(40, [](TRadkyOvr98 &r) {
        Druhy(r, {QStringLiteral("SM")}, {});
        // 11 is the identifier that Druhy gives to the first species, so both damage rows belong
        // to SM.
        r.Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 11}, {u"Druh_poskozeni", 1}, {u"Stupen_poskozeni", 1}});
        r.Pridej(QStringLiteral("POSKOZ.DB"), {{u"Vazba", 11}, {u"Druh_poskozeni", 2}, {u"Stupen_poskozeni", 1}});
    });
    const QString zprava =
        QStringLiteral("U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. Ruším poslední řádek.");
    Table &poskozeni = T(K::Tb_Poskoz);
    const QStringList sloupce{"Vazba", "Druh_poskozeni", "Stupen_poskozeni"};

    // A new row: linked to the species; the same kind again disappears.
    mOvr->NovePoskozeni();
    poskozeni.setValue(u"Druh_poskozeni", 1);
    poskozeni.setValue(u"Stupen_poskozeni", 3);
    // The refusal is a message and a dropped row, not an exception, so callers go on as after an
    // ordinary post.
    EXPECT_NO_THROW(poskozeni.post());
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{zprava});
    EXPECT_EQ(RadkyTabulky(poskozeni, sloupce),
              (QStringList{"Vazba=11 Druh_poskozeni=1 Stupen_poskozeni=1",
                           "Vazba=11 Druh_poskozeni=2 Stupen_poskozeni=1"}));

    // The stage of a row changes; its kind turned into another's deletes it.
    poskozeni.first();
    poskozeni.edit();
    // The kind stays the same, so the row must not be taken for a duplicate of itself.
    poskozeni.setValue(u"Stupen_poskozeni", 4);
    poskozeni.post();
    poskozeni.last();
    poskozeni.edit();
    // Here the conflict comes from an edit. The edited row is deleted together with its stored
    // values, not restored to kind 2, so a single row remains.
    poskozeni.setValue(u"Druh_poskozeni", 1);
    poskozeni.post();
    EXPECT_EQ(mUi->texts({Kind::Message}), (QStringList{zprava, zprava}));
    EXPECT_EQ(RadkyTabulky(poskozeni, sloupce), QStringList{"Vazba=11 Druh_poskozeni=1 Stupen_poskozeni=4"});

    // Another kind is stored.
    mOvr->NovePoskozeni();
    poskozeni.setValue(u"Druh_poskozeni", 5);
    poskozeni.post();
    EXPECT_EQ(poskozeni.recordCount(), 2);
    // Still the two messages from before: a kind that is new to the species passes silently.
    EXPECT_EQ(mUi->count(Kind::Message), 2);
}

TEST_F(Pravidla, TheFullSaveAppendsSpeciesAndFellingsWithoutTheRules)
{
    Otevri(40, [](TRadkyOvr98 &r) { Druhy(r, {QStringLiteral("SM")}, {QStringLiteral("SM")}); });
    {
        // While this object lives, posts and appends go straight to the tables. The block limits
        // it, and the rules return when it is destroyed.
        TBezUdalostiDrevinANavrhu bez(*mOvr);
        Table &dreviny = T(K::TB_DR);
        dreviny.append();
        dreviny.setValue(u"ID", 30);
        dreviny.setValue(u"DR_ZKR", QStringLiteral("BK"));
        dreviny.post();
        // With the rules on, posting BK would have started a row here, because the storey already
        // has one for SM.
        EXPECT_EQ(T(K::TB_NAVRH).recordCount(), 1) << "no felling row started";
        T(K::TB_NAVRH).append();
        // The row stays in insert state, as opposed to the edit state in which the rule leaves a
        // stored one.
        EXPECT_EQ(T(K::TB_NAVRH).state(), Table::State::Insert) << "no defaults";
        T(K::TB_NAVRH).cancel();
    }
    Table &dreviny = T(K::TB_DR);
    // A post without any change is enough to run the rule again: the appended BK lacks its tending
    // row and now gets it, 1 + 1 = 2.
    dreviny.edit();
    dreviny.post();
    EXPECT_EQ(T(K::TB_NAVRH).recordCount(), 2) << "the rules are back";
}
