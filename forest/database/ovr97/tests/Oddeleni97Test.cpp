// The element tree read from the older stand tables: the header and the
// edge cases of a compartment's rows, on folders whose rows the tests write
// directly (no table rule runs).

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/tests/SlozkyOvr97.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// The names of a set's elements, in order.
QStringList Jmena(TEntity *Mnozina)
{
    QStringList jmena;
    for (TObecnyLesniPrvek *prvek : PrvkyMnoziny<TObecnyLesniPrvek>(Mnozina))
        jmena.append(prvek->GetName());
    return jmena;
}

class Oddeleni97 : public ::testing::Test
{
protected:
    /// Compartment 1 (ID 1) with sub-compartment a, stand b, group 1 and
    /// storey 2 (each ID 1).
    void Retezec() const
    {
        // VAZBA of each row holds the ID of the row one level up, with 0 at the top. Rows that a
        // test adds with VAZBA 1 hang on this chain.
        mSlozky.Radek(QStringLiteral("ODDELENI.DB"), {{"VAZBA", 0}, {"ODD", 1}, {"ID", 1}});
        mSlozky.Radek(QStringLiteral("DILEC.DB"), {{"VAZBA", 1}, {"DIL", "a"}, {"ID", 1}});
        mSlozky.Radek(QStringLiteral("POROST.DB"), {{"VAZBA", 1}, {"POR", "b"}, {"ID", 1}});
        mSlozky.Radek(QStringLiteral("PS.DB"), {{"VAZBA", 1}, {"PSK", "1"}, {"ID", 1}});
        mSlozky.Radek(QStringLiteral("ETAZ.DB"), {{"VAZBA", 1}, {"ETAZ", "2"}, {"ID", 1}});
    }
    std::unique_ptr<TOddeleni> Nacti(qint32 Cislo = 1)
    {
        // The new module is constructed before the assignment destroys that of an earlier call, so
        // a second Nacti() has both open for a moment. The compartment belongs to the caller, the
        // module stays in mOvr.
        mOvr = std::make_unique<TOvr97>();
        return mOvr->NajdiANactiOddeleni_db(Cislo);
    }
    static TEtaz &PrvniEtaz(TOddeleni &Odd)
    {
        // Each step takes element 0 without a check, so the chain of Retezec() must exist and the
        // caller tests the compartment pointer first.
        auto *dilec = PrvkyMnoziny<TDilec>(Odd.DilecMN()).at(0);
        auto *porost = PrvkyMnoziny<TPorost>(dilec->PorostMN()).at(0);
        auto *skupina = PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()).at(0);
        return *PrvkyMnoziny<TEtaz>(skupina->EtazMN()).at(0);
    }

    // Members are destroyed in reverse order: the module closes its tables, then the folders go,
    // and the scripted interaction lasts longest, through the closing of the tables.
    platform::ui::ScopedInteraction mUi;
    TSlozkyOvr97 mSlozky;
    std::unique_ptr<TOvr97> mOvr;
};

} // namespace

TEST_F(Oddeleni97, TheHeaderTakesItsColumnsAndZorvan97ForAnOriginOfZero)
{
    struct Pripad
    {
        QVariant puvod;
        QString cekany;
    };
    for (const Pripad &p : {Pripad{"0", "ZORVAN 97"}, Pripad{QVariant(), "ZORVAN 97"}, Pripad{"LHP160", "LHP160"}}) {
        // Emptied for each case, so that its own row is the sole header. The temporary database is
        // gone before the module opens the same table.
        platform::data::Database(QStringLiteral("DB_Qv"), mSlozky.Data()).emptyTable(QStringLiteral("LHC.DB"));
        mSlozky.Radek(QStringLiteral("LHC.DB"), {{"ID", 1}, {"LHC_KOD", 1234}, {"LHC_NAZ", "Hora"}, {"ETAT_TO", 50},
                                                 {"ETAT_TV", 60}, {"Puv_Dat", p.puvod}});
        TOvr97 ovr;
        TLHC lhc;
        ovr.NactiLHC_db(lhc);
        EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("PUVOD_DAT")), p.cekany);
        EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("Hora"));
        EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 1234);
        EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TO")), 50);
    }
    // Without ETAT_TO both are -1.
    mSlozky.BezSloupcu(QStringLiteral("LHC.DB"), {QStringLiteral("ETAT_TO")});
    // ETAT_TO alone was taken out of the table. ETAT_TV is still there, so its -1 shows that the
    // reader drops both volumes when the first column is missing.
    TOvr97 ovr;
    TLHC lhc;
    ovr.NactiLHC_db(lhc);
    EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TO")), -1);
    EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TV")), -1);
}

TEST_F(Oddeleni97, RepeatedNonForestNumbersTakeLettersAndNumberZeroIsTold)
{
    Retezec();
    // Rows 1 to 3 carry number 3 and row 4 number 0. The load makes three elements, 3, 3a and 3b,
    // leaves the zero row out and gives one message.
    for (int id : {1, 2, 3, 4})
        mSlozky.Radek(QStringLiteral("BEZLESI.DB"), {{"VAZBA", 1}, {"ID", id}, {"BZL", id == 4 ? 0 : 3}});
    const auto odd = Nacti();
    ASSERT_TRUE(odd);
    auto *porost = PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(odd->DilecMN()).at(0)->PorostMN()).at(0);
    const QStringList jmena = Jmena(porost->BezlesiMN());
    ASSERT_EQ(jmena.size(), 3);
    EXPECT_TRUE(jmena[0].endsWith(u" 3") && jmena[1].endsWith(u" 3a") && jmena[2].endsWith(u" 3b")) << jmena.join(u',').toStdString();
    EXPECT_EQ(mUi->texts({Kind::Message}).size(), 1);
    EXPECT_TRUE(mUi->texts({Kind::Message}).value(0).endsWith(u" vyskytuje se chybné označení bezlesi."));
}

TEST_F(Oddeleni97, ACompartmentWithoutSubCompartmentsGetsDashesAndItsOtherLandThere)
{
    // The number 7 differs from the ID 5: the compartment is looked up by ODD, but its land rows
    // point at the ID.
    mSlozky.Radek(QStringLiteral("ODDELENI.DB"), {{"VAZBA", 0}, {"ODD", 7}, {"ID", 5}});
    mSlozky.Radek(QStringLiteral("JINE_POZ.DB"), {{"VAZBA", 5}, {"JP", 501}, {"ID", 1}, {"Kategorie", "10/21"}});
    mSlozky.Radek(QStringLiteral("OST_POZ.DB"), {{"VAZBA", 5}, {"OST", 901}, {"ID", 1}});
    const auto odd = Nacti(7);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->ODD(), 7);
    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(odd->DilecMN());
    ASSERT_EQ(dilce.size(), 1);
    EXPECT_EQ(dilce[0]->GetPropertyAsString(QStringLiteral("DIL")), QStringLiteral("-"));
    // In the tables the land rows hang directly on the compartment, in the tree they belong to a
    // stand. The load therefore supplies a sub-compartment and a stand to hold them.
    auto *porost = PrvkyMnoziny<TPorost>(dilce[0]->PorostMN()).at(0);
    EXPECT_EQ(porost->GetPropertyAsString(QStringLiteral("POR")), QStringLiteral("-"));
    const QList<TJinyPozemek *> jine = PrvkyMnoziny<TJinyPozemek>(porost->JinyPozemekMN());
    ASSERT_EQ(jine.size(), 1);
    EXPECT_EQ(jine[0]->GetPropertyAsInteger(QStringLiteral("JP")), 501);
    // The single column value 10/21 becomes two category elements.
    EXPECT_EQ(Jmena(jine[0]->Kategorie1MN()).size(), 2);
    EXPECT_EQ(PrvkyMnoziny<TOstatni>(porost->OstatniMN()).size(), 1);
    // A number without a row gives a null pointer, not an empty compartment.
    EXPECT_EQ(Nacti(8), nullptr);
}

TEST_F(Oddeleni97, ProposalsOfTheStoreyAndOfEachSpecies)
{
    Retezec();
    mSlozky.Radek(QStringLiteral("DREVINA.DB"), {{"VAZBA", 1}, {"ID", 1}, {"DR_ZKR", "SM"}, {"ZAST", 60}});
    mSlozky.Radek(QStringLiteral("DREVINA.DB"), {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", "BK"}, {"ZAST", 40}});
    // Kind 11 fills the thinning values (TV), kind 10 the regeneration felling (TO) and kind 3 a
    // planting line. Area and urgency go to the storey, the volume N_Objem to the species named in
    // the row.
    mSlozky.Radek(QStringLiteral("NAVRH.DB"), {{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 1}, {"N_Zkratka_dreviny", "BK"},
                                               {"N_Objem", 12}, {"N_Plocha", 1.5}, {"N_Nalehavost", 2}, {"Pocet_Zasahu", 1}});
    mSlozky.Radek(QStringLiteral("NAVRH.DB"), {{"Vazba", 1}, {"N_Druh_vykonu", 10}, {"ID", 2}, {"N_Zkratka_dreviny", "BK"},
                                               {"N_Objem", 30}, {"ZpZadTV", "1"}});
    mSlozky.Radek(QStringLiteral("NAVRH.DB"), {{"Vazba", 1}, {"N_Druh_vykonu", 3}, {"ID", 3}, {"N_Zkratka_dreviny", "DB"},
                                               {"N_Plocha", 0.4}, {"N_Procento", 100}});
    const auto odd = Nacti();
    ASSERT_TRUE(odd);
    TEtaz &etaz = PrvniEtaz(*odd);
    EXPECT_EQ(etaz.GetPropertyAsString(QStringLiteral("TV_P")), QStringLiteral("1,5"));
    EXPECT_EQ(etaz.GetPropertyAsString(QStringLiteral("TV_NAL")), QStringLiteral("2"));
    EXPECT_EQ(etaz.GetPropertyAsString(QStringLiteral("PRO_P")), QStringLiteral("0")); // no tending row
    EXPECT_EQ(etaz.GetPropertyAsString(QStringLiteral("PRO_NAL")), QString());
    EXPECT_EQ(Jmena(etaz.ZalesneniMN()).size(), 1);
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    ASSERT_EQ(dreviny.size(), 2);
    // Both felling rows hang on the storey, and the abbreviation ties them to a species: BK stands
    // second in the tree and gets 12 and 30.
    EXPECT_EQ(dreviny[1]->GetPropertyAsInteger(QStringLiteral("DR_TV")), 12);
    EXPECT_EQ(dreviny[1]->GetPropertyAsInteger(QStringLiteral("DR_TO")), 30);
    // SM lacks a thinning row as well as a felling row, yet the message list below has one entry,
    // for TO; a missing thinning row reads as 0 without a message.
    EXPECT_EQ(dreviny[0]->GetPropertyAsInteger(QStringLiteral("DR_TV")), 0);
    // SM has no felling row while the view holds BK's.
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{dreviny[0]->GetPropertyAsString(QStringLiteral("CeleOznaceni"))
                          + QStringLiteral("chybí v TO dřevina . Zruš TO a navrhni jej znovu.")});
}

TEST_F(Oddeleni97, SpeciesOfAMixtureAndRepeatedRowsFollowTheSpeciesRule)
{
    Retezec();
    // PROC_SOUS 100 marks this SM as part of a mixture. It becomes an element of its own, SMs, and
    // is not merged with the plain SM rows after it.
    mSlozky.Radek(QStringLiteral("DREVINA.DB"), {{"VAZBA", 1}, {"ID", 1}, {"DR_ZKR", "SM"}, {"PROC_SOUS", 100}});
    mSlozky.Radek(QStringLiteral("DREVINA.DB"), {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", "SM"}, {"ZAST", 70}});
    // A second plain SM row in the storey makes no new element: its value replaces that of row 2,
    // so ZAST ends at 20, neither 70 nor the sum 90.
    mSlozky.Radek(QStringLiteral("DREVINA.DB"), {{"VAZBA", 1}, {"ID", 3}, {"DR_ZKR", "SM"}, {"ZAST", 20}});
    mSlozky.Radek(QStringLiteral("POSKOZ.DB"), {{"Vazba", 2}, {"Druh_poskozeni", 3}, {"Stupen_poskozeni", 1}});
    // A storey repeated in its group is passed over with its species.
    mSlozky.Radek(QStringLiteral("ETAZ.DB"), {{"VAZBA", 1}, {"ETAZ", "2"}, {"ID", 2}});
    mSlozky.Radek(QStringLiteral("DREVINA.DB"), {{"VAZBA", 2}, {"ID", 4}, {"DR_ZKR", "BO"}});
    const auto odd = Nacti();
    ASSERT_TRUE(odd);
    TEtaz &etaz = PrvniEtaz(*odd);
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(etaz.DrevinaMN());
    ASSERT_EQ(dreviny.size(), 2);
    EXPECT_EQ(dreviny[0]->GetName(), QStringLiteral("SMs DREV"));
    EXPECT_TRUE(dreviny[1]->GetName().trimmed().endsWith(u" SM")) << dreviny[1]->GetName().toStdString();
    EXPECT_EQ(dreviny[1]->GetPropertyAsInteger(QStringLiteral("ZAST")), 20) << "the third row read into the second";
    // The damage points at row 2 and survives the reading of row 3 into the same element.
    EXPECT_EQ(Jmena(dreviny[1]->PoskozeniMN()).size(), 1);
    EXPECT_EQ(Jmena(PrvkyMnoziny<TPorostniSkupina>(
                        PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(odd->DilecMN()).at(0)->PorostMN()).at(0)
                            ->PorostniSkupinaMN()).at(0)->EtazMN()).size(),
              1);
    // The one message is for the repeated storey; the repeated species row passes silently.
    EXPECT_EQ(mUi->texts({Kind::Message}).size(), 1);
    EXPECT_TRUE(mUi->texts({Kind::Message}).value(0).endsWith(u" vyskytuje se duplicitní označení etáže."));
}
