// Values loaded from a user's table: the level its key columns give (or
// the rule they break), the columns no class publishes told once before
// anything is written, and a run over the sample that changes what the
// rows name and nothing else.

#include "TabulkyTestu.h"

#include "programs/Quarnex15/vyber/NacteniHodnot.h"
#include "programs/Quarnex15/vyber/UzivatelskaTabulka.h"

#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "framework/elements/E_Class.h"

#include <QDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// GoogleTest builds a new fixture for each test, so mSada and what a test does to it are not
// shared between tests.
class NacteniHodnotTest : public ::testing::Test
{
protected:
    [[nodiscard]] QString Soubor(const char *Jmeno) const { return QDir(mSada.Sada()).filePath(QString::fromLatin1(Jmeno)); }

    /// A table of these columns and no rows, read back.
    [[nodiscard]] TUzivatelskaTabulka Tabulka(const QStringList &Sloupce) const
    {
        // The same file is written again on each call, so it holds the columns of the latest call
        // only.
        ZapisTabulku(Soubor("sloupce.db"), Sloupce, {});
        return TUzivatelskaTabulka(Soubor("sloupce.db"));
    }

    TSadaPrevodu mSada;
};

// Runs UrovenTabulky over a list of key column sets. A case expects either a level or the text of
// the exception, and the column names also come in mixed case and in another order to show that
// neither matters.
TEST_F(NacteniHodnotTest, TheKeyColumnsGiveTheLevelOrTheRuleTheyBreak)
{
    using U = TUrovenHodnot;
    struct TPripad
    {
        QStringList Klice; ///< besides ODDELENI, DILEC, POROST unless said
        std::optional<U> Uroven;
        // Empty where a level is expected. Should such a case throw after all, the comparison with
        // the empty text fails and shows the message received.
        const char *Zprava;
    };
    const std::vector<TPripad> pripady{
        {{}, U::Porost, ""},
        {{"SKUPINA"}, U::Skupina, ""},
        {{"skupina", "Etaz"}, U::Etaz, ""},
        {{"SKUPINA", "ETAZ", "DREVINA"}, U::Drevina, ""},
        {{"SKUPINA", "ETAZ", "DREVINA", "POSKOZENI"}, U::Poskozeni, ""},
        {{"SKUPINA", "ETAZ", "ZALESNENI"}, U::Zalesneni, ""},
        {{"BEZLESI"}, U::Bezlesi, ""},
        {{"JINY_POZ"}, U::JinyPozemek, ""},
        {{"OSTATNI"}, U::Ostatni, ""},
        {{"SKUPINA", "ETAZ", "POSKOZENI"}, {}, "Pokud je v tabulce sloupec POSKOZENI musí být i sloupec DREVINA"},
        {{"SKUPINA", "DREVINA"}, {}, "Pokud je v tabulce sloupec POSKOZENI,DREVINA nebo ZALESNENi musí být i sloupec ETAZ"},
        {{"SKUPINA", "ZALESNENI"}, {}, "Pokud je v tabulce sloupec POSKOZENI,DREVINA nebo ZALESNENi musí být i sloupec ETAZ"},
        {{"SKUPINA", "ETAZ", "DREVINA", "ZALESNENI"}, {},
         "Pokud je v tabulce sloupec ZALESNENI a nesmí v ní být sloupce ETAZ,DREVINA,POSKOZENI"},
        {{"DREVINA", "ETAZ"}, {}, "Pokud je v tabulce sloupec ETAZ a nižší musí být i sloupec SKUPINA"},
        {{"BEZLESI", "SKUPINA"}, {}, "Pokud je v tabulce sloupec BEZLESI, nesmí v ní být sloupec SKUPINA a nižší"},
        {{"JINY_POZ", "BEZLESI"}, {},
         "Pokud je v tabulce sloupec JINY_POZ, nesmí v ní být sloupec BEZLESI,SKUPINA a nižší"},
        {{"OSTATNI", "JINY_POZ"}, {},
         "Pokud je v tabulce sloupec OSTATNI, nesmí v ní být sloupec JINY_POZ,BEZLESI,SKUPINA a nižší"},
    };
    for (const TPripad &p : pripady) {
        // Names the key columns of the case in a failure, as the cases share the same
        // expectations.
        SCOPED_TRACE(p.Klice.join(u',').toStdString());
        const TUzivatelskaTabulka tabulka = Tabulka(QStringList{"ODDELENI", "DILEC", "POROST"} + p.Klice);
        try {
            EXPECT_EQ(UrovenTabulky(tabulka), *p.Uroven);
            EXPECT_TRUE(p.Uroven);
        } catch (const EPrevodZastaven &zastaven) {
            EXPECT_EQ(zastaven.Zprava().toStdString(), p.Zprava);
        }
    }
    // Each list lacks one of the three columns that are required at every level; the last one also
    // has a value column, which does not make up for the missing key.
    for (const auto &[sloupce, zprava] : std::vector<std::pair<QStringList, const char *>>{
             {{"ODDELENI", "DILEC"}, "Sloupec POROST musí být v tabulce uveden vždy."},
             {{"ODDELENI", "POROST"}, "Sloupec DILEC musí být v tabulce uveden vždy."},
             {{"DILEC", "POROST", "HS"}, "Sloupec ODDELENI musí být v tabulce uveden vždy."}}) {
        try {
            (void)UrovenTabulky(Tabulka(sloupce));
            // Reached only when no exception came, so a missing rule cannot pass unnoticed.
            ADD_FAILURE() << zprava;
        } catch (const EPrevodZastaven &zastaven) {
            EXPECT_EQ(zastaven.Zprava().toStdString(), zprava);
        }
    }
}

// Of the ten columns six are keys and four carry values. ZAST is found on the species, psk_text on
// the group despite its lower case, POR_TEXT_Vse on the stand, and XYZ nowhere, which leaves three
// entries in the plan and one message.
TEST_F(NacteniHodnotTest, AValueColumnGoesToTheFirstClassOfTheChainThatHasItAndAnUnknownOneIsToldOnce)
{
    const TUzivatelskaTabulka druhy =
        Tabulka({"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "DREVINA", "ZAST", "psk_text", "POR_TEXT_Vse", "XYZ"});
    const QList<TPneni> plan = PlanSloupcu(druhy, UrovenTabulky(druhy));
    // Stops the test here on a wrong size, as the lines below index the plan.
    ASSERT_EQ(plan.size(), 3);
    EXPECT_EQ(plan[0].Sloupec, "ZAST");
    EXPECT_EQ(plan[0].Uroven, TUrovenHodnot::Drevina);
    EXPECT_EQ(plan[1].Uroven, TUrovenHodnot::Skupina) << "a group property of a species table";
    EXPECT_EQ(plan[2].Uroven, TUrovenHodnot::Porost);
    EXPECT_EQ(Zpravy(mSada), QStringList{"Sloupec XYZ nebude načten."});

    // HS is a property of the storey, as the test with forty columns uses it. The search does not
    // go down from the level of the table, so a stand table finds no place for it.
    const TUzivatelskaTabulka porosty = Tabulka({"ODDELENI", "DILEC", "POROST", "HS"});
    EXPECT_TRUE(PlanSloupcu(porosty, UrovenTabulky(porosty)).isEmpty()) << "a stand table looks on the stand only";
}

/// Up to `Kolik` more stored properties of the element that a text write
/// keeps as they are and that none of the classes looked at before it has.
void PridejVlastnosti(TElement &Prvek, const QList<TElement *> &Drive, int Kolik, QStringList &Jmena)
{
    const TElementClass &trida = Prvek.ClassType();
    // Kolik limits the whole list, names from earlier calls included: with 19 names present, a
    // call with 38 adds at most 19.
    for (int i = 0; i < trida.PropCount() && Jmena.size() < Kolik; ++i) {
        const QString jmeno = trida.Property(i).Name;
        // The listed names are left out because the test table already uses them or they name its
        // keys. A name that an element of Drive has is left out as well, since the column would be
        // loaded into that earlier class instead of this one.
        if (!trida.Property(i).IsStoredFor(Prvek) || jmeno.size() > 25 || Jmena.contains(jmeno)
            || QStringList{"POR", "POR_TEXT", "HS", "ETAZ", "PSK"}.contains(jmeno)
            || std::any_of(Drive.begin(), Drive.end(), [&](TElement *e) { return e->HasProperty(jmeno); }))
            continue;
        // Writes the property's own text back and keeps the name only if it reads the same
        // afterwards. A property that changes in the round trip would show up later as a false
        // difference.
        const QString hodnota = Prvek.GetPropertyAsString(jmeno);
        Prvek.SetPropertyAsString(jmeno, hodnota);
        if (Prvek.GetPropertyAsString(jmeno) == hodnota)
            Jmena.append(jmeno);
    }
}

/// The storey 1 of group 1a of the first stand of sub-compartment `Dilec`.
TEtaz &Etaz(TOddeleni &Odd, int Dilec)
{
    // Dilec counts from 0. The sub-compartment must exist, because value gives a null pointer
    // outside the list, and the stand, group and storey lists must not be empty for first.
    TPorost *porost = PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(Odd.DilecMN()).value(Dilec)->PorostMN()).first();
    return *PrvkyMnoziny<TEtaz>(PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()).first()->EtazMN()).first();
}

// The forty are POR_TEXT, HS and 38 further properties, next to five key columns. Those 38 are
// filled with what the elements already hold, so loading them must change nothing and only the two
// real changes may differ from the source.
TEST_F(NacteniHodnotTest, FortyValueColumnsChangeTheTwoStandsTheyNameAndNothingElse)
{
    const QString cil = PripravCil(mSada);
    auto puvodni = Oddeleni98(mSada.Data());
    // Stand 1a/1 and stand 2b/1, storey 1 of group 1a; each row's other
    // columns hold what its storey and stand have.
    TEtaz &vzor = Etaz(*puvodni[0], 0);
    // An empty group that only lends its class: the search passes from storey to group to stand,
    // so names a group has must not be picked for the stand.
    TPorostniSkupina skupina;
    QStringList dalsi;
    PridejVlastnosti(vzor, {}, 19, dalsi);
    // The names before this index belong to the storey and those after it to the stand; the rows
    // below read each value from the matching element.
    const qsizetype etazi = dalsi.size();
    PridejVlastnosti(*vzor.NajdiVlastnikaTridy(TPorost::StaticClass()), {&vzor, &skupina}, 38, dalsi);
    ASSERT_EQ(dalsi.size(), 38);
    const QStringList sloupce = QStringList{"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "POR_TEXT", "HS"} + dalsi;
    QList<QStringList> radky;
    for (int i = 0; i < 2; ++i) {
        TEtaz &etaz = Etaz(*puvodni[size_t(i)], i);
        auto *porost = static_cast<TPorost *>(etaz.NajdiVlastnikaTridy(TPorost::StaticClass()));
        // The first row names stand 1 of sub-compartment a in compartment 1, the second stand 1 of
        // sub-compartment b in compartment 2.
        QStringList radek{QString::number(i + 1), porost->OwnerDilec()->DIL(), porost->POR(), " 1a", "1", "Nový text", "351"};
        for (qsizetype j = 0; j < dalsi.size(); ++j)
            radek.append((j < etazi ? static_cast<TElement &>(etaz) : *porost).GetPropertyAsString(dalsi[j]));
        radky.append(radek);
    }
    ZapisTabulku(Soubor("hodnoty.db"), sloupce, radky);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { NactiHodnotyZTabulky(mSada.mRamec, Soubor("hodnoty.db")); }));
    EXPECT_EQ(Zpravy(mSada), QStringList()) << "no column dropped";

    // The source as the run leaves it: sorted, then the two stands changed.
    for (const auto &odd : puvodni) {
        SeradDreviny(*odd);
        SmazSkupinyXXX(*odd);
    }
    for (int i = 0; i < 2; ++i) {
        TEtaz &etaz = Etaz(*puvodni[size_t(i)], i);
        etaz.NajdiVlastnikaTridy(TPorost::StaticClass())->SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), QStringLiteral("Nový text"));
        // Makes sure the storey did not have 351 before, otherwise the check of the copy would
        // prove nothing.
        EXPECT_NE(etaz.GetPropertyAsInteger(QStringLiteral("HS")), 351);
        etaz.SetPropertyAsInteger(QStringLiteral("HS"), 351);
    }
    const auto kopie = Oddeleni98(cil);
    ASSERT_EQ(kopie.size(), puvodni.size());
    for (int i = 0; i < 2; ++i) {
        TEtaz &etaz = Etaz(*kopie[size_t(i)], i);
        EXPECT_EQ(etaz.NajdiVlastnikaTridy(TPorost::StaticClass())->GetPropertyAsString("POR_TEXT_Vse"), "Nový text");
        EXPECT_EQ(etaz.GetPropertyAsInteger("HS"), 351);
    }
    // Compares each compartment of the expected tree with the written one, leaving out DR_CBP. An
    // empty list means that no other element was changed by the run.
    QStringList rozdily;
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *kopie[i], QString::number(puvodni[i]->ODD()), rozdily, PorovnaniBez({"DR_CBP"}));
    EXPECT_EQ(S(rozdily), S({}));
}

TEST_F(NacteniHodnotTest, AnUnknownColumnIsToldBeforeTheTargetIsTouchedAndABrokenRuleWritesNothing)
{
    const QString cil = PripravCil(mSada);
    ZapisTabulku(Soubor("xyz.dbf"), {"ODDELENI", "DILEC", "POROST", "XYZ"}, {{"1", "a", "1", "5"}});
    ASSERT_TRUE(mSada.mRamec.Spust([&] { NactiHodnotyZTabulky(mSada.mRamec, Soubor("xyz.dbf")); }));
    // The texts of messages and repeated questions come in one list, so the first place shows that
    // the column was reported before the question about the target.
    EXPECT_EQ(mSada.mUi->texts({Kind::Message, Kind::Repeated}).value(0), "Sloupec XYZ nebude načten.");
    EXPECT_EQ(mSada.mUi->count(Kind::Message), 1);

    // The second run gets a set of its own, so the messages, answers and folders of the first do
    // not enter its checks.
    TSadaPrevodu jina;
    const QString cil2 = PripravCil(jina);
    // Taken before the run and compared after it, to show that the target folder stayed as it was.
    const auto otisk = OtiskSlozky(cil2);
    const QString soubor = QDir(jina.Sada()).filePath(QStringLiteral("spatna.dbf"));
    // ETAZ without SKUPINA breaks the rule for the levels below the stand.
    ZapisTabulku(soubor, {"ODDELENI", "DILEC", "POROST", "ETAZ", "HS"}, {{"1", "a", "1", "1", "5"}});
    try {
        jina.mRamec.Spust([&] { NactiHodnotyZTabulky(jina.mRamec, soubor); });
        ADD_FAILURE();
    } catch (const EPrevodZastaven &zastaven) {
        EXPECT_EQ(zastaven.Zprava(), QStringLiteral("Pokud je v tabulce sloupec ETAZ a nižší musí být i sloupec SKUPINA"));
    }
    EXPECT_EQ(jina.mUi->captions({Kind::Repeated}), QStringList()) << "the target was not asked for";
    EXPECT_EQ(OtiskSlozky(cil2), otisk);
    EXPECT_TRUE(jina.mCelek.ZdrojNazev().isEmpty()) << "the source was let go";
}

// Loads four rows straight into a compartment in memory. The first two name the same group, so the
// second text must remain; the third has an unknown group but a known stand, and the fourth an
// unknown sub-compartment.
TEST_F(NacteniHodnotTest, TheLastRowForAnElementWinsAndAnUnknownGroupWritesTheStandColumnsOnly)
{
    auto oddeleni = Oddeleni98(mSada.Data());
    TOddeleni &odd = *oddeleni[0];
    ZapisTabulku(Soubor("skupiny.db"), {"ODDELENI", "DILEC", "POROST", "SKUPINA", "PSK_TEXT", "POR_TEXT_Vse"},
                 {{"1", "a", "1", " 1a", "první", "A"}, {"1", "a", "1", " 1a", "druhý", "B"},
                  {"1", "a", "1", "9z", "nikde", "C"}, {"1", "x", "1", " 1a", "bez dílce", "D"}});
    const TUzivatelskaTabulka tabulka(Soubor("skupiny.db"));
    NactiHodnotyDoOddeleni(odd, tabulka, PlanSloupcu(tabulka, UrovenTabulky(tabulka)));
    TPorost *porost = PorostyOddeleni(odd).first();
    EXPECT_EQ(PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()).first()->GetPropertyAsString("PSK_TEXT"),
              "druhý");
    // The stand went through A and B to C. D is not there, as its row names sub-compartment x,
    // which the compartment does not have.
    EXPECT_EQ(porost->GetPropertyAsString("POR_TEXT_Vse"), "C") << "the row of an unknown group still writes its stand";
}

} // namespace
