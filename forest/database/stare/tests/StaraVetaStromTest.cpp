// The element tree of compartments read from old-plan records, and the unit
// header from the first record.

#include "forest/database/stare/StaraVetaStrom.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/database/tests/StareVety.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/CzechFormat.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;
using TPole = QMap<int, QByteArray>;

/// A species record of compartment 1, sub-compartment "a", stand group 1,
/// owner 1/224500, with the fields changed as given.
TPole Zaznam(const TPole &Zmeny = {})
{
    // Keys are the field numbers of the record, values the raw text. D2 to D5 read together, 1,
    // 23, 40 and 1, make the unit code 123401 that the header test expects. Areas are in
    // hundredths, so D17 "0250" is 2.5. Changing a value here shifts the expected numbers of
    // nearly all tests below.
    TPole pole{{1, "PLAN1"}, {2, "1"},     {3, "23"},     {4, "40"},   {5, "1"},    {6, "03"},   {64, "07"},
               {7, "  1"},   {8, "a"},     {9, "10"},     {10, "122"}, {31, "045"}, {13, "3"},   {14, "1"},
               {16, " 1 "},  {17, "0250"}, {18, "045"},   {19, "123"}, {59, "1"},   {20, "10030"}, {21, "3K1"},
               {22, "09"},   {23, "SM "},  {24, "060"},   {25, "0150"}, {26, "25"},  {27, "30"},  {28, "28"},
               {30, "0300"}, {32, "00600"}, {43, "25"},   {44, "0050"}, {42, "0100"}, {39, "0000"}, {40, "00000"},
               {46, "2"},    {47, "0000"}, {45, "B"},     {61, "C"},   {60, "04"},  {38, "12"},  {37, "2"},
               {62, "1"}};
    // Inserting under an existing key replaces the base value, and a new key adds a field: {47,
    // "0040"} overrides "0000", while {48, "01"} fills a field that the base record leaves out.
    for (auto i = Zmeny.cbegin(); i != Zmeny.cend(); ++i)
        pole.insert(i.key(), i.value());
    return pole;
}

/// The value of a published property as its kind holds it.
QVariant V(TElement *Prvek, const char *Vlastnost)
{
    // The property is looked up by name in the class of the element itself, so one helper serves
    // units, stands, storeys and species alike.
    return HodnotaVlastnosti(*Prvek, VlastnostTridy(Prvek->ClassType(), Vlastnost));
}

// Each test gets its own temporary folder, reader and record of messages. The usual path is Nacti
// or NactiVse, which write the records to a file, open it and build the compartments; tests that
// need the reader itself call Otevri and go on from there.
class StromStareVety : public ::testing::Test
{
protected:
    StromStareVety()
    {
        RegisterLesOddClasses();
        // All search places point to the temporary folder, so a code list is found only when a
        // test puts one there, as the header test does halfway through.
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
    }

    /// Opens the reader on a record file of these records.
    void Otevri(const QList<TPole> &Zaznamy)
    {
        QList<QByteArray> radky;
        for (const TPole &z : Zaznamy)
            radky.append(StaraVeta(z));
        // The name matters twice: without ".DBF" it is opened as text, and the description file
        // belonging to it is 123401.tlh in the same folder, which the description test writes
        // beforehand.
        const QString soubor = QDir(mSlozka.path()).filePath(QStringLiteral("1234.01V"));
        ZapisRadky(soubor, radky);
        mCtenar.SetJmenoSouboru(soubor);
        mCtenar.Open();
        // Messages from here on (not the missing description file).
        mOd = mUi->texts({Kind::Message}).size();
    }

    /// Every compartment of the records.
    QList<std::shared_ptr<TOddeleni>> NactiVse(const QList<TPole> &Zaznamy)
    {
        Otevri(Zaznamy);
        QList<std::shared_ptr<TOddeleni>> oddeleni;
        // The loop relies on NactiOddeleni_LHP leaving the reader after the compartment it has
        // read. Open has already made the first record current, so no First is needed.
        while (!mCtenar.Eof())
            oddeleni.append(NactiOddeleni_LHP(mCtenar, nullptr));
        return oddeleni;
    }

    /// The one compartment of the records.
    std::shared_ptr<TOddeleni> Nacti(const QList<TPole> &Zaznamy)
    {
        const auto oddeleni = NactiVse(Zaznamy);
        // ASSERT_EQ cannot be used in a function that returns a value, so the test goes on after a
        // wrong count; value(0) then gives a null pointer for an empty list instead of reading out
        // of range.
        EXPECT_EQ(oddeleni.size(), 1);
        return oddeleni.value(0);
    }

    // Only the messages since the last Otevri count. The one about the missing description file
    // comes during Open and so lies before mOd.
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}).mid(mOd); }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TUnivStareLHPSoubor mCtenar;
    qsizetype mOd = 0;
};

/// Each property has the value, compared as the property's kind holds it.
void OcekavejVlastnosti(TElement *Prvek, std::initializer_list<std::pair<const char *, QVariant>> Hodnoty)
{
    // The type of the expected value chooses the comparison: 2.5 is compared as a double with a
    // small tolerance, while 45 or "10" is compared as text, so a whole number matches whether the
    // property holds it as a number or a string. The property name is printed on failure, as all
    // the checks share one line.
    for (const auto &[vlastnost, hodnota] : Hodnoty) {
        const QVariant skutecna = V(Prvek, vlastnost);
        if (hodnota.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(skutecna.toDouble(), hodnota.toDouble()) << vlastnost;
        else
            EXPECT_EQ(skutecna.toString(), hodnota.toString()) << vlastnost;
    }
}

TPorost *Porost(TOddeleni &Oddeleni, int Dilec = 0, int Porost = 0)
{
    return PorostN(*DilecN(Oddeleni, Dilec), Porost);
}

TEtaz *Etaz(TOddeleni &Oddeleni, int Skupina = 0)
{
    // Always goes through the first stand of the first sub-compartment and takes the first storey
    // of the chosen group; tests with more stands have to walk the tree themselves.
    return EtazN(*PorostniSkupinaN(*Porost(Oddeleni), Skupina), 0);
}

TEST_F(StromStareVety, ARecordFillsEveryLevel)
{
    // The unchanged base record is enough to reach every level from compartment to species, so
    // each expected value below can be traced to a field in Zaznam.
    const auto oddeleni = Nacti({Zaznam()});
    EXPECT_EQ(oddeleni->ODD(), 1);
    TDilec *dilec = DilecN(*oddeleni, 0);
    EXPECT_EQ(dilec->DIL(), QStringLiteral("a"));

    TPorost *porost = Porost(*oddeleni);
    EXPECT_EQ(porost->POR(), QStringLiteral("a"));
    OcekavejVlastnosti(porost, {{"MAJ_DRUH", 1},
                                {"MAJ_KOD", "224500"},
                                {"DRUH_UZIV_ST", 1},
                                {"PAS_OHR", "1"},
                                {"KATEG_ST", "10"},
                                {"TER_SK_POR_ST", "3"},
                                {"DRUH_POZ", "10"},
                                {"SDR_POR", "N"}});
    QList<QVariant> urovne;
    for (TOrg_Uroven *u : PrvkyMnoziny<TOrg_Uroven>(porost->Org_UrovenMN()))
        urovne.append(V(u, "ORG_UROVEN"));
    EXPECT_EQ(urovne, (QList<QVariant>{3, 7}));
    // The next line dereferences this pointer, so a missing category must stop the test here.
    ASSERT_NE(Kategorie1N(*porost, 0), nullptr);
    EXPECT_EQ(V(Kategorie1N(*porost, 0), "KATEGORIE"), QStringLiteral("10"));

    TPorostniSkupina *skupina = PorostniSkupinaN(*porost, 0);
    EXPECT_EQ(skupina->PSK().trimmed(), QStringLiteral("1"));
    // D17 "0250" is read as 2.5, and SLT is the LT "3K1" without its last character.
    OcekavejVlastnosti(skupina, {{"PSK_P0", 2.5},
                                 {"PSK_V", 2.5},
                                 {"LT", "3K1"},
                                 {"SLT", "3K"},
                                 {"PRIB_VZD", 4},
                                 {"TER_TYP", "12"}});

    TEtaz *etaz = Etaz(*oddeleni);
    EXPECT_EQ(etaz->ETAZ().trimmed(), QStringLiteral("1"));
    // D20 "10030" splits into the rotation 100 and the regeneration period 30. D42 "0100" is the
    // thinning area 1.0, with its urgency 2 from D46.
    OcekavejVlastnosti(etaz, {{"VEK", 45},
                              {"HS", 1123},
                              {"OBMYTI", 100},
                              {"OBN_DOBA", 30},
                              {"ZAKM", 9},
                              {"ZP_TEZ_ST", 2},
                              {"NALEH_ST", 2},
                              {"M_Z_ZASOBY", 1},
                              {"HOSP_TV", "V"},
                              {"ETAZ_PP", 2.5},
                              {"TV_P", 1.0},
                              {"TV_NAL", "2"},
                              {"TV_POC", 1}});

    TDrevina *drevina = DrevinaN(*etaz, 0);
    EXPECT_EQ(drevina->DR_ZKR().trimmed(), QStringLiteral("SM"));
    EXPECT_EQ(drevina->UlozenyGEN_KLAS(), QStringLiteral("28")) << "the site index, as the older programs did";
    // The stock per hectare is derived: 600 in all over 2.5 hectares is 240, and thinning 25
    // percent of that gives 60 per hectare. ZAST 60 on 2.5 hectares agrees with the species area
    // of 1.5.
    OcekavejVlastnosti(drevina, {{"ZAST", 60},
                                 {"VYSKA", 25},
                                 {"TLOUSTKA", 30},
                                 {"BON_A", 28},
                                 {"ZAS_TAB_HA", 300},
                                 {"DR_ZAS_CEL", 600},
                                 {"DR_ZAS_HA", 240},
                                 {"N_ProcentoTV", 25},
                                 {"N_ObjemHaTV", 60},
                                 {"DR_TV", 50},
                                 {"PLOCHA_DREVINY", 1.5},
                                 {"ZPZADZAS", "8"},
                                 {"ZpZadTV", "3"},
                                 {"ZpZadTO", "1"}});
    // A complete record must load without any message; the texts are joined so that a failure
    // shows what was said.
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(StromStareVety, AGroupWithoutAreaHasNoStockPerHectare)
{
    // An area of zero would be the divisor of the stock per hectare. Both that value and the
    // thinning volume derived from it are expected to be 0, although D32 still holds a stock of
    // 600.
    const auto oddeleni = Nacti({Zaznam({{17, "0000"}})});
    TDrevina *drevina = DrevinaN(*Etaz(*oddeleni), 0);
    EXPECT_EQ(V(drevina, "DR_ZAS_HA"), 0);
    EXPECT_EQ(V(drevina, "N_ObjemHaTV"), 0);
}

TEST_F(StromStareVety, RecordsOfOneGroupAreSpeciesLinesOfOneStorey)
{
    // Both records carry the same compartment, letter, owner and group, so the second adds only a
    // species line. The storey areas are summed over the records: thinning 1.00 + 0.20 = 1.2 and
    // regeneration 0 + 0.30 = 0.3.
    const auto oddeleni = Nacti({Zaznam(), Zaznam({{23, "BK "}, {42, "0020"}, {39, "0030"}, {46, "1"}})});
    TPorost *porost = Porost(*oddeleni);
    ASSERT_EQ(porost->PorostniSkupinaMN()->PocetPrvku(), 1);
    TEtaz *etaz = Etaz(*oddeleni);
    ASSERT_EQ(etaz->DrevinaMN()->PocetPrvku(), 2);
    EXPECT_EQ(DrevinaN(*etaz, 1)->DR_ZKR().trimmed(), QStringLiteral("BK"));
    EXPECT_DOUBLE_EQ(V(etaz, "TV_P").toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(V(etaz, "TO_P").toDouble(), 0.3);
    EXPECT_EQ(V(etaz, "TO_NAL"), QStringLiteral("1"));
    EXPECT_EQ(V(etaz, "TO_DUVOD"), QStringLiteral("1"));
}

TEST_F(StromStareVety, AStoreyWithoutAgeTakesPlantingAndTendingButNoSpecies)
{
    // Age "000" switches the meaning of the record: the SM in D23 makes no species line, and
    // planting comes from D48 to D53 in two sets of species code, kind and area. The second record
    // has no such fields, so it adds only its tending area, 0.40 + 0.20 = 0.6.
    const auto oddeleni = Nacti({Zaznam({{18, "000"}, {47, "0040"}, {48, "01"}, {49, "1"}, {50, "0030"}, {51, "99"},
                                         {52, "2"}, {53, "0010"}}),
                                 Zaznam({{18, "000"}, {47, "0020"}})});
    TEtaz *etaz = Etaz(*oddeleni);
    EXPECT_EQ(etaz->DrevinaMN()->PocetPrvku(), 0);
    EXPECT_DOUBLE_EQ(V(etaz, "PRO_P").toDouble(), 0.6);
    ASSERT_EQ(etaz->ZalesneniMN()->PocetPrvku(), 2);
    TZalesneni *prvni = ZalesneniN(*etaz, 0);
    EXPECT_EQ(prvni->ZAL_DR().trimmed(), QStringLiteral("SM"));
    EXPECT_EQ(V(prvni, "ZAL_DRUH"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(V(prvni, "ZAL_P").toDouble(), 0.3);
    EXPECT_EQ(V(prvni, "ZpZadZal"), 2);
    // The planted areas are 0.3 and 0.1, so the first species has 0.3 / 0.4 = 75 percent.
    EXPECT_EQ(V(prvni, "ZAL_DR_P"), 75) << "shares recomputed from the areas";
    EXPECT_EQ(ZalesneniN(*etaz, 1)->ZAL_DR().trimmed(), QStringLiteral("SOU"));
}

TEST_F(StromStareVety, AnOwnerComingBackGoesOnInItsStand)
{
    const QByteArray a = "122", b = "233";
    // The first digit of D10 is the kind of owner and the other two begin the owner code: "233"
    // gives kind 2 and a code starting with 33. Stands are lettered as owners first appear, so the
    // third record returns to stand "a" and adds group 3 there instead of opening a stand "c".
    const auto oddeleni = Nacti({Zaznam({{10, a}, {16, " 1 "}}), Zaznam({{10, b}, {16, " 2 "}}),
                                 Zaznam({{10, a}, {16, " 3 "}})});
    TDilec *dilec = DilecN(*oddeleni, 0);
    ASSERT_EQ(dilec->PorostMN()->PocetPrvku(), 2);
    TPorost *prvni = PorostN(*dilec, 0);
    TPorost *druhy = PorostN(*dilec, 1);
    EXPECT_EQ(prvni->POR(), QStringLiteral("a"));
    EXPECT_EQ(druhy->POR(), QStringLiteral("b"));
    EXPECT_EQ(V(druhy, "MAJ_DRUH"), 2);
    EXPECT_EQ(V(druhy, "MAJ_KOD"), QStringLiteral("334500"));
    EXPECT_EQ(prvni->PorostniSkupinaMN()->PocetPrvku(), 2);
    EXPECT_EQ(PorostniSkupinaN(*prvni, 1)->PSK().trimmed(), QStringLiteral("3"));
    EXPECT_EQ(druhy->PorostniSkupinaMN()->PocetPrvku(), 1);
}

TEST_F(StromStareVety, TendingUrgencyThreeIsTheFirstOfTwoInterventions)
{
    struct Pripad
    {
        const char *Nalehavost;
        const char *Plocha;
        const char *PRO_NAL;
        int PRO_POC;
    };
    // Urgency 3 is turned into urgency 1 with two interventions, while 2 stays 2 with one. The
    // last case shows that the area decides first: with "0000" there is no tending, whatever
    // urgency the record holds.
    for (const Pripad &p : {Pripad{"3", "0050", "1", 2}, Pripad{"2", "0050", "2", 1}, Pripad{"3", "0000", "", 0}}) {
        const auto oddeleni = Nacti({Zaznam({{46, p.Nalehavost}, {47, p.Plocha}})});
        TEtaz *etaz = Etaz(*oddeleni);
        EXPECT_EQ(V(etaz, "PRO_NAL"), QString::fromLatin1(p.PRO_NAL)) << p.Nalehavost << " " << p.Plocha;
        EXPECT_EQ(V(etaz, "PRO_POC"), p.PRO_POC) << p.Nalehavost << " " << p.Plocha;
    }
}

TEST_F(StromStareVety, ADamageOfKindZeroIsNone)
{
    // A record has room for two damages. The first has kind "00" and is dropped despite its other
    // digit, so the only damage left is the second, with kind 7 and its extent digit 3 stored as
    // 30.
    const auto oddeleni = Nacti({Zaznam({{33, "00"}, {34, "5"}, {35, "07"}, {36, "3"}})});
    TDrevina *drevina = DrevinaN(*Etaz(*oddeleni), 0);
    ASSERT_EQ(drevina->PoskozeniMN()->PocetPrvku(), 1);
    TPoskozeni *poskozeni = PoskozeniN(*drevina, 0);
    EXPECT_EQ(V(poskozeni, "POSKOZ_D"), 7);
    EXPECT_EQ(V(poskozeni, "POSKOZ_ST"), 7);
    EXPECT_EQ(V(poskozeni, "POSKOZ_R"), 30);
}

TEST_F(StromStareVety, AStandGroupComingBackIsSaidAndItsRecordPassedOver)
{
    // Group 1 returns after group 2, which differs from consecutive records of one group: those
    // add species, but this BK record is dropped. The walk goes on, so group 3 is still read.
    const auto oddeleni =
        Nacti({Zaznam(), Zaznam({{16, " 2 "}}), Zaznam({{16, " 1 "}, {23, "BK "}}), Zaznam({{16, " 3 "}})});
    TPorost *porost = Porost(*oddeleni);
    ASSERT_EQ(porost->PorostniSkupinaMN()->PocetPrvku(), 3);
    EXPECT_EQ(EtazN(*PorostniSkupinaN(*porost, 0), 0)->DrevinaMN()->PocetPrvku(), 1);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().first().endsWith(QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny. 1 ")))
        << Zpravy().first().toStdString();
}

TEST_F(StromStareVety, ASubCompartmentLetterComingBackIsSaidOnceAndItsRecordsPassedOver)
{
    // Letter "a" returns for two records in a row, yet one message is expected. Neither group 2
    // nor 3 may reach the first "a", and both "c" and the next compartment must still be read.
    const auto oddeleni = NactiVse({Zaznam(), Zaznam({{8, "b"}}), Zaznam({{8, "a"}, {16, " 2 "}}),
                                    Zaznam({{8, "a"}, {16, " 3 "}}), Zaznam({{8, "c"}}), Zaznam({{7, "  2"}})});
    ASSERT_EQ(oddeleni.size(), 2);
    TOddeleni &prvni = *oddeleni[0];
    ASSERT_EQ(prvni.DilecMN()->PocetPrvku(), 3);
    EXPECT_EQ(DilecN(prvni, 2)->DIL(), QStringLiteral("c"));
    EXPECT_EQ(PorostN(*DilecN(prvni, 0), 0)->PorostniSkupinaMN()->PocetPrvku(), 1);
    EXPECT_EQ(oddeleni[1]->ODD(), 2);
    EXPECT_EQ(Zpravy(), QStringList{"nelze přidat stejný dílec"});
}

TEST_F(StromStareVety, TheDescriptionOfTheSubCompartmentBecomesTheStandsText)
{
    // The description file has to exist before Nacti, since the reader looks for it only while
    // opening the records.
    QFile popisy(QDir(mSlozka.path()).filePath(QStringLiteral("123401.tlh")));
    ASSERT_TRUE(popisy.open(QIODevice::WriteOnly));
    popisy.write(ZaznamPopisu({"hlava      1a", "smrková tyčovina", "", "", "dobrý", "probírka"}));
    popisy.close();
    const auto oddeleni = Nacti({Zaznam()});
    const QStringList text = Porost(*oddeleni)->POR_TEXT();
    ASSERT_EQ(text.size(), 8);
    EXPECT_EQ(text[0], QStringLiteral("Popis porostu: smrková tyčovina"));
    EXPECT_EQ(text[3], QStringLiteral("Zdravotní stav: dobrý"));
    EXPECT_EQ(text[4], QStringLiteral("Plán hosp.opatření: probírka"));
    EXPECT_EQ(text[6], QStringLiteral("Perspektivní záměr: "));
}

TEST_F(StromStareVety, TheHeaderTakesNameAndDatesFromTheUnitCodeList)
{
    Otevri({Zaznam()});
    TLHC bez;
    // Without a code list the name is put together from the code and D1, the start date falls back
    // to today, and one message tells which items are missing.
    NactiLHC_LHP(bez, mCtenar);
    EXPECT_EQ(V(&bez, "LHC_KOD"), 123401);
    EXPECT_EQ(V(&bez, "LHC_NAZ"), QStringLiteral("Ze staré věty :123401  PLAN1"));
    EXPECT_EQ(V(&bez, "LHP_OD"), platform::text::formatDate(QDate::currentDate()));
    EXPECT_EQ(V(&bez, "PUVOD_DAT"), QStringLiteral("LHP 160"));
    EXPECT_EQ(Zpravy(), QStringList{"Nebudou načteny položky LHP_OD,LHP_DO,LHC_NAZ z číselníku LHC"})
        << "without the code list";

    QDir(mSlozka.path()).mkdir(QStringLiteral("CISELNIK"));
    {
        using platform::data::FieldDef;
        using platform::data::FieldType;
        platform::data::Database ciselnik(QStringLiteral("c"), QDir(mSlozka.path()).filePath(QStringLiteral("CISELNIK")));
        auto tabulka = ciselnik.createTable(QStringLiteral("SEZLHC00.DB"),
                                            {{QStringLiteral("LHC_KOD"), FieldType::String, 6},
                                             {QStringLiteral("A"), FieldType::String, 1},
                                             {QStringLiteral("LHC_NAZ"), FieldType::String, 30},
                                             {QStringLiteral("LHP_OD"), FieldType::String, 10},
                                             {QStringLiteral("LHP_DO"), FieldType::String, 10}},
                                            2);
        // Both rows have the same code, and the one marked "B" comes first on purpose: the header
        // must pass over it and take the row whose column A is empty. The enclosing braces close
        // the table and its database before the header is read again.
        for (const QVariantList &radek :
             {QVariantList{QStringLiteral("123401"), QStringLiteral("B"), QStringLiteral("Jiný"), {}, {}},
              QVariantList{QStringLiteral("123401"), QVariant(), QStringLiteral("Horní les"),
                           QStringLiteral("1.1.1996"), QStringLiteral("31.12.2005")}}) {
            tabulka->append();
            for (int i = 0; i < radek.size(); ++i)
                tabulka->setValue(i, radek[i]);
            tabulka->post();
        }
    }
    mOd = mUi->texts({Kind::Message}).size();
    TLHC s;
    NactiLHC_LHP(s, mCtenar);
    EXPECT_EQ(V(&s, "LHC_NAZ"), QStringLiteral("Horní les"));
    EXPECT_EQ(V(&s, "LHP_OD"), QStringLiteral("1.1.1996"));
    EXPECT_EQ(V(&s, "LHP_DO"), QStringLiteral("31.12.2005"));

    // D4 "41" makes the code 1, 23, 41, 1 = 123411. The list exists now but lacks this code, so
    // the name is composed as before, this time without a message.
    Otevri({Zaznam({{4, "41"}})});
    TLHC jiny;
    NactiLHC_LHP(jiny, mCtenar);
    EXPECT_EQ(V(&jiny, "LHC_NAZ").toString(), QStringLiteral("Ze staré věty :123411  PLAN1")) << "a code not in the list";
    EXPECT_TRUE(Zpravy().isEmpty());
}

/// One line a storey: compartment/sub-compartment/stand/group, the age,
/// the species lines (abbreviation, stock per hectare, thinning volume per
/// hectare, damages), the planting shares and the tending, thinning and
/// regeneration areas.
QStringList Etaze(const QList<std::shared_ptr<TOddeleni>> &Oddeleni)
{
    QStringList radky;
    for (const auto &oddeleni : Oddeleni)
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni->DilecMN()))
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                        // Only properties that depend on several fields or records are listed, so
                        // one line of text shows at a glance which part of the tree differs.
                        QStringList dreviny, zalesneni;
                        for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()))
                            dreviny.append(QStringLiteral("%1 %2 %3 %4")
                                               .arg(d->DR_ZKR().trimmed())
                                               .arg(V(d, "DR_ZAS_HA").toInt())
                                               .arg(V(d, "N_ObjemHaTV").toInt())
                                               .arg(d->PoskozeniMN()->PocetPrvku()));
                        for (TZalesneni *z : PrvkyMnoziny<TZalesneni>(etaz->ZalesneniMN()))
                            zalesneni.append(V(z, "ZAL_DR_P").toString());
                        // "7/a/a/1 45 [SM 224 45 1,BK 80 12 0] [] 0 2 0" is group 1 aged 45 with
                        // two species, one damage on SM, no planting, and a thinning area of 2
                        // between tending and regeneration areas of 0. Qt reads %10 as place ten,
                        // not as %1 followed by a zero.
                        radky.append(QStringLiteral("%1/%2/%3/%4 %5 [%6] [%7] %8 %9 %10")
                                         .arg(oddeleni->ODD())
                                         .arg(dilec->DIL(), porost->POR(), skupina->PSK().trimmed())
                                         .arg(V(etaz, "VEK").toInt())
                                         .arg(dreviny.join(u','), zalesneni.join(u','))
                                         .arg(V(etaz, "PRO_P").toDouble())
                                         .arg(V(etaz, "TV_P").toDouble())
                                         .arg(V(etaz, "TO_P").toDouble()));
                    }
    return radky;
}

TEST_F(StromStareVety, TheRecordFileOfTestdataGivesItsTree)
{
    // The file is read straight from the source tree without Otevri, so mOd stays 0, and messages
    // are not checked here.
    const QString soubor = QStringLiteral(SUITE_SOURCE_DIR "/testdata/starevety/1234.01V");
    mCtenar.SetJmenoSouboru(soubor);
    mCtenar.Open();
    TLHC lhc;
    // The header comes before the walk because it is taken from the current record, which right
    // after Open is the first one.
    NactiLHC_LHP(lhc, mCtenar);
    EXPECT_EQ(V(&lhc, "LHC_KOD"), 123401);
    EXPECT_EQ(V(&lhc, "LHC_NAZ").toString(), QStringLiteral("Ze staré věty :123401  LESY "));
    QList<std::shared_ptr<TOddeleni>> oddeleni;
    while (!mCtenar.Eof())
        oddeleni.append(NactiOddeleni_LHP(mCtenar, nullptr));

    // The tree is checked as a whole, in file order. Storeys of age 0 have planting shares and no
    // species, and the shares add up to 100, as in 75,25.
    EXPECT_EQ(Etaze(oddeleni), (QStringList{
                                   "7/a/a/1 45 [SM 224 45 1,BK 80 12 0] [] 0 2 0",
                                   "7/a/a/2 0 [] [75,25] 0.8 0 0",
                                   "7/a/b/1 85 [BO 350 0 0] [] 0 0 1.2",
                                   "7/b/a/1 25 [SM 160 0 0,MD 37 0 0] [] 3 0 0",
                                   "8/a/a/1 105 [SM 225 0 2,JD 130 0 0,BK 75 0 0] [] 0 0 4",
                                   "8/a/a/2 60 [SM 320 48 0] [] 0 1.5 0",
                                   "8/c/a/1 15 [DB 33 0 0] [] 0.9 0 0",
                                   "8/c/a/2 0 [] [100] 0 0 0",
                               }));
    // This is the line "7/a/a/2": its tending has the pair 1 and 2 that urgency 3 gives.
    TEtaz *bezVeku = EtazN(*PorostniSkupinaN(*PorostN(*DilecN(*oddeleni[0], 0), 0), 1), 0);
    EXPECT_EQ(V(bezVeku, "PRO_NAL"), QStringLiteral("1"));
    EXPECT_EQ(V(bezVeku, "PRO_POC"), 2);
    // Stand "b" of 7/a exists because of a second owner, so the kind and code here must differ
    // from those of stand "a".
    TPorost *druhyMajitel = PorostN(*DilecN(*oddeleni[0], 0), 1);
    EXPECT_EQ(V(druhyMajitel, "MAJ_DRUH"), 2);
    EXPECT_EQ(V(druhyMajitel, "MAJ_KOD"), QStringLiteral("331000"));
    // The SM of "8/a/a/1" is the only species listed with two damages; index 1 below is the second
    // of them.
    TDrevina *smrk = DrevinaN(*EtazN(*PorostniSkupinaN(*PorostN(*DilecN(*oddeleni[1], 0), 0), 0), 0), 0);
    EXPECT_EQ(V(PoskozeniN(*smrk, 1), "POSKOZ_R"), 30);
    EXPECT_EQ(V(smrk, "DR_TO"), 900);
}

} // namespace
