/*
 * Checks the lists that pick single storeys or species lines from a compartment: by age class,
 * survey method, clear-cut mark, category and stem volume. Each list is a set that Zpracuj fills
 * by its own condition and Uloz writes as a table, where the fields and the key decide what a
 * record can hold and which rows can stand side by side. The last two tests turn to that side:
 * what happens when designations are cut to their fields, and which fields and keys each table
 * has. Stem volumes need volume tables, which a derived fixture loads first.
 */
#include "forest/unit/vypocty/LesVypocSeznamy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/tabulky/UObjemULT.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/unit/vypocty/LesVypocKubiky.h"
#include "forest/unit/vypocty/LesVypocProbirky.h"
#include "forest/unit/vypocty/LesVypocTezby.h"
#include "forest/unit/vypocty/LesVypocUkoly.h"
#include "forest/unit/tests/VysledkyTestu.h"

#include <QFile>

#include <functional>
#include <memory>

namespace {

class SeznamyTest : public VysledkyTest
{
protected:
    TPorost &mPorost = mCelek.NovyPorost(4);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
};

TEST_F(SeznamyTest, YoungStoreysAreListedByAgeClassTheMultiStoreyListsOnlyFromGroupsOfMoreStoreys)
{
    // The only storey of its group: it appears in the list of class 1 but in none of the
    // multi-storey lists.
    PridejEtaz(PridejSkupinu(mPorost, {"1a", 1.5, "4K"}), {"1", 7, 1.5});
    TPorostniSkupina &vice = PridejSkupinu(mPorost, {"2a", 2.0, "4K"});
    // The old designation reaches only the multi-storey lists. The plain list of class 1 leaves
    // that field empty even for this group.
    Nastav(vice, "StareOzn", QStringLiteral("12b"));
    PridejEtaz(vice, {"1", 7, 0.8});   // class 1: (7 + 9) div 10
    PridejEtaz(vice, {"2", 0, 0.2});   // class 0: in no list
    PridejEtaz(vice, {"3", 15, 0.4});  // class 2
    PridejEtaz(vice, {"4", 40, 0.3});  // class 4
    PridejEtaz(vice, {"5", 41, 0.3});  // class 5: in no list

    TEtazStup1MN etSt1;
    Zpracuj(etSt1, mOdd);
    // The row keeps the age; the table has no field for it.
    EXPECT_EQ(PrvkyMnoziny<TViceEtazStup1>(etSt1).first()->mVek, 7);
    EXPECT_EQ(PrvkyMnoziny<TViceEtazStup1>(etSt1).first()->GetName(), QStringLiteral("VicEtSt1 --4a1 1a 1 "));
    // The sixth field is the position in the set, 0 and 1 here. After it come the area of the
    // group and the area of the storey, 2.0 and 0.8 ha for the second row.
    OcekavaneRadky(Uloz(etSt1, QStringLiteral("EtSt1.db")).Radky,
                   {{4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 1 "), 0, 1.5, 1.5,
                     QString()},
                    {4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 2a"), QStringLiteral(" 1 "), 1, 2.0, 0.8,
                     QString()}});

    TViceEtazStup1aMN vice1;
    TViceEtazStup2aMN vice2;
    TViceEtazStup3aMN vice3;
    TViceEtazStup4aMN vice4;
    // Each set makes its own pass over the compartment through the common base class, so its
    // positions start again at 0.
    for (TVysledkovaMnozina *mnozina : std::initializer_list<TVysledkovaMnozina *>{&vice1, &vice2, &vice3, &vice4})
        Zpracuj(*mnozina, mOdd);
    const auto radek = [](const char *etaz, double plocha) {
        return QVariantList{4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 2a"), QString::fromLatin1(etaz),
                            0, 2.0, plocha, QStringLiteral("12b")};
    };
    OcekavaneRadky(Uloz(vice1, QStringLiteral("VicEtSt1a.db")).Radky, {radek(" 1 ", 0.8)});
    OcekavaneRadky(Uloz(vice2, QStringLiteral("VicEtSt2a.db")).Radky, {radek(" 3 ", 0.4)});
    // No storey has an age from 21 to 30, so class 3 stays empty.
    EXPECT_TRUE(Uloz(vice3, QStringLiteral("VicEtSt3a.db")).Radky.isEmpty());
    OcekavaneRadky(Uloz(vice4, QStringLiteral("VicEtSt4a.db")).Radky, {radek(" 4 ", 0.3)});
}

TEST_F(SeznamyTest, StoreysOfEveryStockSurveyMethodButZeroAndFourAreListed)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 3.0, "4K"});
    for (int metoda = 0; metoda <= 5; ++metoda) {
        // The storey number is the method plus one, so method 1 is storey 2. The missing storeys 1
        // and 5 are then methods 0 and 4.
        const QByteArray etaz = QByteArray::number(metoda + 1);
        Nastav(PridejEtaz(skupina, {etaz.constData(), 50, 0.5}), "M_Z_ZASOBY", metoda);
    }
    TZpusobZjZasobMN metody;
    Zpracuj(metody, mOdd);
    // The sort text joins the method in two digits, the compartment in four, then part, stand,
    // group and storey: "01", "0004", "a", "1", " 1a", " 2 ".
    EXPECT_EQ(PrvkyMnoziny<TZpusobZjZasob>(metody).first()->M_Z_ZASOBYOddDilPorPSK(), QStringLiteral("010004a1 1a 2 "));
    // The last field is the 3.0 ha of the group, not the 0.5 ha of the storey.
    OcekavaneRadky(Uloz(metody, QStringLiteral("ZpZZasob.db")).Radky,
                   {{1, 4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 2 "), 3.0},
                    {2, 4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 3 "), 3.0},
                    {3, 4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 4 "), 3.0},
                    {5, 4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 6 "), 3.0}});
}

TEST_F(SeznamyTest, ClearCutStoreysAreThoseOfAgeZeroWithoutSpeciesMarkedVXYOrZ)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 2.0, "4K"});
    // Each storey that isn't listed fails exactly one of the three conditions, so every condition
    // is tested by itself.
    PridejEtaz(skupina, {"x", 0, 0.4});                         // listed
    PridejDrevinu(PridejEtaz(skupina, {"y", 0, 0.3}), "SM", 100); // has a species line
    PridejEtaz(skupina, {"v", 5, 0.2});                         // not of age 0
    PridejEtaz(skupina, {"1", 0, 0.1});                         // no letter v, x, y, z
    // Designations are written in small letters: "Z" is the storey " z ".
    TEtaz &velke = PridejEtaz(skupina, {"Z", 0, 0.5});
    EXPECT_EQ(velke.ETAZ(), QStringLiteral(" z "));
    THoliny_vxyzMN holiny;
    Zpracuj(holiny, mOdd);
    // The area here is the storey's own, 0.4 and 0.5 ha, not the 2.0 ha of the group.
    OcekavaneRadky(Uloz(holiny, QStringLiteral("Hol_vxyz.db")).Radky,
                   {{4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" x "), 0.4},
                    {4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" z "), 0.5}});
}

TEST_F(SeznamyTest, EveryStoreyIsListedWithTheCategoriesOfItsStandAndItsManagementSet)
{
    // The stand already has category "10a". This further one is joined to it with a slash, and
    // both go into one field of the list.
    mPorost.Kategorie1MN()->SetNovyPrvek(QStringLiteral("32a"));
    Nastav(*mPorost.Kategorie1MN()->AktualniPrvek(), "KATEGORIE", QStringLiteral("32a"));
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 2.0, "4K"});
    PridejEtaz(skupina, {"1", 60, 1.5, 431});
    PridejEtaz(skupina, {"2", 10, 0.5, 1305});
    TEtazeDleKtgHSMN etaze;
    Zpracuj(etaze, mOdd);
    const QList<TEtazeDleKtgHS *> radky = PrvkyMnoziny<TEtazeDleKtgHS>(etaze);
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[0]->mKtg, QStringLiteral("10a/32a"));
    // The management set is padded to four places, " 431". As text it then sorts before "1305",
    // which a bare "431" wouldn't.
    EXPECT_EQ(radky[0]->NhsNktg(), QStringLiteral("10a/32a 4310004a1 1a 1 "));
    // The row keeps the group's area, but the table has no field for it and writes the storey's
    // 1.5 ha.
    EXPECT_EQ(radky[0]->mPSK_P, 2.0);
    // The key orders the records by categories, then management set.
    OcekavaneRadky(Uloz(etaze, QStringLiteral("EtKtgHS.db")).Radky,
                   {{QStringLiteral("10a/32a"), 431, 4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"),
                     QStringLiteral(" 1 "), 1.5},
                    {QStringLiteral("10a/32a"), 1305, 4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"),
                     QStringLiteral(" 2 "), 0.5}});
}

/// Volume tables of the run in which a tree of species SM 10 m high and
/// 10 cm thick holds 0.05 m³, and one 15 m high 0.06 m³ (the grid's cells
/// in hundredths of a cubic metre). The species list names the code as the
/// species line holds it, padded to three characters.
class HmotnatostTest : public SeznamyTest
{
protected:
    void SetUp() override
    {
        // The three files must be on disk before the last line loads them. The list ties the
        // padded species code to SM1, the name used by the other two.
        Zapis("ULT_Dreviny.txt", "SM =SM1\r\n");
        Zapis("HT_VV.txt", "x\t10\t15\nSM1\t500\t600\n");
        // The first line holds the heights and the first column the thicknesses. Height 15 and
        // thickness 10 meet at 6, which is 0.06 m³.
        Zapis("HT_SM1.txt", "D\t10\t15\n10\t5\t6\n14\t10\t12\n");
        TabulkyULTBehu().NactiTabulkyULT(mULT.path());
    }
    void Zapis(const char *jmeno, const QByteArray &obsah)
    {
        // The file is a local object, so it is flushed and closed when the helper returns, before
        // the tables are read.
        QFile soubor(mULT.filePath(QString::fromLatin1(jmeno)));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }
    // The directory lives as long as the fixture and is removed with it, so every test writes its
    // own files.
    QTemporaryDir mULT;
};

TEST_F(HmotnatostTest, SpeciesLinesAreListedAboveAMeanStemVolumeOfFiveHundredths)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 2.0, "4K"});
    TDrevina &presne = PridejDrevinu(PridejEtaz(skupina, {"1", 60, 1.0}), "SM", 70);
    Nastav(presne, "VYSKA", 10);
    Nastav(presne, "TLOUSTKA", 10); // 0.05 m³
    TDrevina &vetsi = PridejDrevinu(PridejEtaz(skupina, {"2", 60, 1.0}), "SM", 60);
    Nastav(vetsi, "VYSKA", 15);
    Nastav(vetsi, "TLOUSTKA", 10); // 0.06 m³
    PridejDrevinu(*vetsi.OwnerEtaz(), "BK", 40); // no volume table: 0
    // Makes sure that the first line sits exactly on the limit. Were its volume 0 for want of a
    // table, it would be missing from the list too, and the test would prove nothing about the
    // limit.
    ASSERT_DOUBLE_EQ(HMOT(presne), 0.05);
    TSeznDrevinHmotnMN dreviny;
    Zpracuj(dreviny, mOdd);
    ASSERT_EQ(dreviny.GetCount(), 1);
    EXPECT_EQ(dreviny.GetElement(0)->GetName(), QStringLiteral("DrevHmotn --4a1 1a 2 SM"));
    // The 60 is the share of the species in percent. The position is 0, since the lines left out
    // take no number.
    OcekavaneRadky(Uloz(dreviny, QStringLiteral("DrevHmot.db")).Radky,
                   {{4, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 2 "), 0,
                     QStringLiteral("SM"), 60, 0.06}});
}

TEST_F(SeznamyTest, DesignationsCutToTheirFieldsAreNumberedApartOrLeftOutAndReported)
{
    // Created before any table is written, so that it holds the reports of both.
    TTestovaciProtokol protokol;
    // A compartment of its own, in which the only difference between the two storeys is the second
    // letter of their parts, "ab" and "ac".
    TOddeleni &odd = mCelek.NoveOddeleni(5);
    for (const char *dil : {"ab", "ac"})
        PridejEtaz(PridejSkupinu(PridejPorost(PridejDilec(odd, QString::fromLatin1(dil)), QStringLiteral("1"),
                                              QStringLiteral("16"), QStringLiteral("10a")),
                                 {"1a", 1.0, "4K"}),
                   {"1", 5, 1.0});
    // Age 5 gives class (5 + 9) div 10 = 1, so both storeys qualify.
    TEtazStup1MN etSt1;
    Zpracuj(etSt1, odd);
    // Both rows stay apart by their position in the set.
    const TZapsanaTabulka stupen = Uloz(etSt1, QStringLiteral("EtSt1.db"));
    ASSERT_EQ(stupen.Radky.size(), 2);
    // The field for the part holds one character, so "ab" and "ac" both become "a". Only the sixth
    // key field, the position, still differs.
    EXPECT_EQ(stupen.Radky[0][1], QStringLiteral("a"));
    EXPECT_EQ(stupen.Radky[1][5].toInt(), 1);
    // Without a position in the key the second storey is left out, not the table.
    TEtazeDleKtgHSMN etaze;
    Zpracuj(etaze, odd);
    // All seven key fields are equal after the cut: categories, management set, compartment, part,
    // stand, group and storey.
    EXPECT_EQ(Uloz(etaze, QStringLiteral("EtKtgHS.db")).Radky.size(), 1);
    // The report gives the uncut designation, "ac", so the storey can be found. The list is
    // compared as a whole, which also shows that the first table reported nothing.
    EXPECT_EQ(protokol.Texty(),
              QStringList{QStringLiteral("EtKtgHS.db: řádek \"EtKtgHS --5ac1 1a 1 \" nezapsán, jeho klíč už v tabulce je")});
}

// Gives every set the same signature, a function without arguments, so that the table of schemas
// can hold sets whose constructors differ. The values after the type go to the constructor, such
// as the kind of a TProbirkyVEtazichMN.
template <class M, auto... Argumenty> std::unique_ptr<TVysledkovaMnozina> Nova()
{
    return std::make_unique<M>(Argumenty...);
}

TEST_F(SeznamyTest, ListTablesHaveTheirFieldsInOrderAndTheirKeys)
{
    // The five fields that name a storey. Most schemas below put further key fields before or
    // after them, which moves the number of key fields from 5 to 6 or 7.
    constexpr const char *Oznaceni = "ODD:I:4\tDIL:A:1\tPOR:A:1\tPSK:A:15\tETAZ:A:4";
    constexpr const char *Duvody = "KRAJ:A:15\tODD:I:4\tDIL:A:1\tPOR:A:1\tPSK:A:15\tETAZ:A:4\tID:N:8\tVEK:I:4\tHS:I:"
                                   "4\tPL_TEZBY:N:8\tOBJ_TEZBY:I:4\tDUVOD:A:2\tDUVTXT:A:255";
    // The key of 8 runs from SPRAVA through the storey to ID.
    constexpr const char *Ukoly = "SPRAVA:I:4\tREVIR:I:4\tODD:I:4\tDIL:A:1\tPOR:A:1\tPSK:A:15\tETAZ:A:4\tID:I:4\tVEK:"
                                  "I:4\tPSK_P:N:8\tZAS_CEL:I:4\tPROC_HS:I:4\tPLOCHA_TEZ:N:8\tOBJEM_TEZ:I:4\tNALEHAVOST:"
                                  "I:4\tNASOBNOST:I:4";
    // The key of 6 is the designation and ID. The ID keeps cut designations apart.
    const QString stupne = QString::fromLatin1(Oznaceni) + "\tID:I:4\tPSK_P:N:8\tETAZ_PS:N:8\tSTARE_OZN:A:12";
    const QString probirky = QString::fromLatin1(Oznaceni) + "\tPLOPROB:N:8\tPLOPSK:N:8";
    const struct
    {
        // A function and not a finished set, so each set is made only when its turn in the loop
        // comes and is gone before the next.
        std::function<std::unique_ptr<TVysledkovaMnozina>()> Mnozina;
        const char *Soubor;
        QString Pole;
        // The number of key fields has to follow the field list: DUV_TEZBPod80.db has no ID, so
        // its key is 6 where the two other tables of reasons have 7.
        int KlicovaPole;
    } schemata[] = {
        {Nova<TEtazStup1MN>, "EtSt1.db", stupne, 6},
        {Nova<TViceEtazStup1aMN>, "VicEtSt1a.db", stupne, 6},
        {Nova<TViceEtazStup2aMN>, "VicEtSt2a.db", stupne, 6},
        {Nova<TViceEtazStup3aMN>, "VicEtSt3a.db", stupne, 6},
        {Nova<TViceEtazStup4aMN>, "VicEtSt4a.db", stupne, 6},
        {Nova<TZpusobZjZasobMN>, "ZpZZasob.db", "M_Z_ZASOBY:I:4\t" + QString::fromLatin1(Oznaceni) + "\tPSK_P:N:8", 6},
        {Nova<THoliny_vxyzMN>, "Hol_vxyz.db", QString::fromLatin1(Oznaceni) + "\tETAZ_PP:N:8", 5},
        {Nova<TEtazeDleKtgHSMN>, "EtKtgHS.db", "KTG:A:16\tHS:I:4\t" + QString::fromLatin1(Oznaceni) + "\tETAZ_PP:N:8", 7},
        {Nova<TSeznDrevinHmotnMN>, "DrevHmot.db",
         QString::fromLatin1(Oznaceni) + "\tID:I:4\tDR_ZKR:A:4\tZAST:I:4\tHmotnat:N:8", 7},
        {Nova<TProbirkyVEtazichMN, 0>, "Pror.db", probirky, 5},
        {Nova<TProbirkyVEtazichMN, 5>, "Nad40Nal.db", probirky, 5},
        {Nova<TMytEtZakm6MN>, "MytZakm6.db",
         "HS:I:4\t" + QString::fromLatin1(Oznaceni) + "\tZAKM:I:4\tPSK_P:N:8\tPL_TEZBY:N:8\tOBJ_TEZBY:I:4", 6},
        {Nova<TVelkeTezbyMN>, "VEL_TEZB.db",
         QString::fromLatin1(Oznaceni) +
             "\tID:N:8\tVEK:I:4\tPROC_TEZ:I:4\tPL_PROC:N:8\tPL_TEZBY:N:8\tOBJ_TEZBY:I:4",
         6},
        {Nova<TDuvodyTezbyVsechnyMN>, "DUV_TEZBVse.db", QString::fromLatin1(Duvody), 7},
        {Nova<TDuvodyTezbyPod80letMN>, "DUV_TEZBPod80.db", QString::fromLatin1(Duvody).remove(QStringLiteral("\tID:N:8")),
         6},
        {Nova<TDuvodyTezbyVetsi1HaMN>, "DUV_TEZB1ha.db", QString::fromLatin1(Duvody), 7},
        {Nova<TUkolyTezbyMN>, "UkolyTez.db", QString::fromLatin1(Ukoly), 8},
        {Nova<TUkolyTVDo40MN>, "UkDo40.db", QString::fromLatin1(Ukoly), 8},
        {Nova<TUkolyTVNad40MN>, "UkNad40.db", QString::fromLatin1(Ukoly), 8},
        {Nova<TUkolyProrezMN>, "UkPror.db", QString::fromLatin1(Ukoly), 8},
        {Nova<TUkolyTVMN>, "UkTV.db", QString::fromLatin1(Ukoly) + "\tZASAH:A:12", 8},
        {Nova<TKubikyTezbyDleDrevinMN>, "KubTezDr.db",
         QStringLiteral("DREV:A:4\tVEK_ST:I:4\tTezSkut:N:8\tTezProc:N:8\tPrumTlou:N:8\tPrumTlVyp:N:8"), 2},
    };
    for (const auto &schema : schemata) {
        const std::unique_ptr<TVysledkovaMnozina> mnozina = schema.Mnozina();
        // No compartment is processed here, so the flag is set directly and the table is written
        // without rows. Only its fields and key are compared.
        mnozina->SetProvadetVypocet(true);
        const TZapsanaTabulka tabulka = Uloz(*mnozina, QString::fromLatin1(schema.Soubor));
        // The file name is added to the message because all schemas share these two checks, and a
        // failure must tell which table it concerns.
        EXPECT_EQ(tabulka.Pole, QStringLiteral("#\t") + schema.Pole) << schema.Soubor;
        EXPECT_EQ(tabulka.KlicovaPole, schema.KlicovaPole) << schema.Soubor;
    }
}

} // namespace
