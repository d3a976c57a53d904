#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/prezcele/LHCPrezCeleDotazy.h"
#include "forest/model/prezcele/LHCPrezCeleSloupce.h"
#include "forest/model/prezcele/LHCPrezCeleVypocty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/expressions/E_Expression.h"
#include "framework/expressions/E_Operators.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

/// A recognised stand: only its species is read by the row.
class TTestUznanyPorost : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TTestUznanyPorost)
public:
    TTestUznanyPorost() = default;
    QString mDrevina;
};
NEXOR_IMPLEMENT_CLASS(TTestUznanyPorost, TObecnyLesniPrvek, "LHCPrezCeleTest")
void TTestUznanyPorost::DeclareProperties(TPropertyBuilder<TTestUznanyPorost> &p)
{
    p.String("Drevina", FieldOf(&TTestUznanyPorost::mDrevina));
}

namespace {

// The row's readable columns (129 of them writable).
constexpr int KUkazaniCtene = 537;
constexpr int KUkazaniZapisovane = 129;
// The write-only action properties.
constexpr int KAkce = 108;

/// A unit bound to a row, with helpers that build the levels below the
/// current stand the way the loader does (real elements, not made by reads).
class LHCPrezCeleTest : public ::testing::Test
{
protected:
    LHCPrezCeleTest()
    {
        RegisterLHCPrezCeleClasses();
        mRadek.SetLHC(&mLhc);
        TOddeleni *odd = mLhc.AktualniOddeleniVzdy();
        odd->SetVytvorenCtenim(false);
        odd->SetODD(12);
        odd->DilecMN()->SetNovyPrvek("A");
        odd->Dilec()->SetDIL("A");
        mPorost = PridejPorost(odd->Dilec(), "1");
    }

    static TPorost *PridejPorost(TDilec *dilec, const QString &por)
    {
        dilec->PorostMN()->SetNovyPrvek(por);
        dilec->AktualniPorost()->SetPOR(por);
        return dilec->AktualniPorost();
    }
    static TPorostniSkupina *PridejSkupinu(TPorost *porost, const QString &psk)
    {
        porost->PorostniSkupinaMN()->SetNovyPrvek(psk);
        porost->AktualniPorostniSkupina()->SetPSK(psk);
        return porost->AktualniPorostniSkupina();
    }
    static TEtaz *PridejEtaz(TPorostniSkupina *skupina, const QString &etaz)
    {
        skupina->EtazMN()->SetNovyPrvek(etaz);
        skupina->AktualniEtaz()->SetETAZ(etaz);
        return skupina->AktualniEtaz();
    }
    static TDrevina *PridejDrevinu(TEtaz *etaz, const QString &zkr, qint32 zast)
    {
        etaz->DrevinaMN()->SetNovyPrvek(zkr);
        TDrevina *d = etaz->AktualniDrevina();
        d->SetDR_ZKR(zkr);
        d->SetPropertyAsInteger("ZAST", zast);
        ZajistiVlastnosti(d); // the cell colours, as a loaded line keeps them
        return d;
    }
    static TPoskozeni *PridejPoskozeni(TDrevina *drevina, qint32 druh, qint32 rozsah)
    {
        drevina->PoskozeniMN()->SetNovyPrvek(QString::number(druh));
        TPoskozeni *p = drevina->Poskozeni();
        p->SetPOSKOZ_D(druh);
        p->SetPropertyAsInteger("POSKOZ_R", rozsah);
        return p;
    }

    QString Cti(const char *sloupec) { return GetPropValueByName(&mRadek, QString::fromLatin1(sloupec)); }
    void Zapis(const char *sloupec, const QString &hodnota)
    {
        ASSERT_TRUE(SetPropValueByName(&mRadek, QString::fromLatin1(sloupec), hodnota)) << sloupec;
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TLHCPrezCele mRadek;
    TPorost *mPorost = nullptr;
};

TEST(LHCPrezCeleSloupce, EveryDataColumnReachesAPropertyOfItsLevelWithItsType)
{
    // The evidence row's class is the database layer's; its tests check those columns.
    QStringList bezCile;
    for (const TDatovySloupec &s : DatoveSloupce())
        if (TridaUrovne(s.Uroven) && !CilSloupce(s))
            bezCile << QString::fromLatin1(s.Jmeno);
    EXPECT_TRUE(bezCile.isEmpty()) << bezCile.join(u", ").toStdString();
}

TEST(LHCPrezCeleSloupce, ColumnNamesAreUniqueAndCountsMatchTheDeclaredColumns)
{
    const TElementClass &trida = TLHCPrezCele::StaticClass();
    const int vlastni = TObecnyLesniPrvek::StaticClass().PropCount();
    std::set<QString> jmena;
    int ctene = 0, zapisovane = 0, jenZapis = 0;
    for (int i = vlastni; i < trida.PropCount(); ++i) {
        const TPropInfo &p = trida.Property(i);
        EXPECT_TRUE(jmena.insert(p.Name.toUpper()).second) << "duplicate " << p.Name.toStdString();
        EXPECT_EQ(p.Stored, TStoredSpec::Always) << p.Name.toStdString();
        ctene += p.HasRead();
        zapisovane += p.HasRead() && p.HasWrite();
        jenZapis += !p.HasRead() && p.HasWrite();
    }
    EXPECT_EQ(ctene, KUkazaniCtene);
    EXPECT_EQ(zapisovane, KUkazaniZapisovane);
    EXPECT_EQ(jenZapis, KAkce) << "only the action properties are write-only";
}

TEST_F(LHCPrezCeleTest, ReadingAStoreyColumnCreatesTheStoreyOnceAndOnlyAWriteMakesItReal)
{
    TPorostniSkupina *skupina = PridejSkupinu(mPorost, "1a");
    ASSERT_EQ(skupina->EtazMN()->PocetPrvku(), 0);

    EXPECT_EQ(Cti("ETAZ"), "");
    ASSERT_EQ(skupina->EtazMN()->PocetPrvku(), 1);
    TEtaz *etaz = skupina->AktualniEtaz();
    EXPECT_EQ(etaz->GetName(), "ETAZ Vzdy");
    EXPECT_TRUE(etaz->VytvorenCtenim());
    EXPECT_TRUE(etaz->JenZastupnyRekurz()) << "a level made by a read is not saved";

    EXPECT_EQ(Cti("VEK"), "0");
    EXPECT_EQ(skupina->EtazMN()->PocetPrvku(), 1) << "a second read finds the same storey";

    Zapis("VEK", "35");
    EXPECT_EQ(etaz->GetPropertyAsInteger("VEK"), 35);
    EXPECT_FALSE(etaz->VytvorenCtenim()) << "a written level is real data";
}

TEST_F(LHCPrezCeleTest, GuardedSpeciesColumnsCreateNothingOnReadButAWriteAddsTheLine)
{
    TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, "1a"), "1");
    EXPECT_EQ(Cti("DR_ZKR"), "   ");
    EXPECT_EQ(Cti("ZAST"), "0");
    EXPECT_EQ(Cti("Jehlicnaty"), "True") << "a missing line reads as a conifer";
    EXPECT_EQ(etaz->DrevinaMN()->PocetPrvku(), 0);

    Zapis("DR_ZKR", "SM");
    ASSERT_EQ(etaz->DrevinaMN()->PocetPrvku(), 1);
    EXPECT_EQ(etaz->AktualniDrevina()->DR_ZKR(), "SM ");
    EXPECT_FALSE(etaz->AktualniDrevina()->VytvorenCtenim());
}

TEST_F(LHCPrezCeleTest, GuardedReadWithoutCurrentLineMakesTheLastLineCurrent)
{
    TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, "1a"), "1");
    PridejDrevinu(etaz, "SM", 70);
    TDrevina *posledni = PridejDrevinu(etaz, "BK", 30);
    etaz->DrevinaMN()->SetAktualniPrvek(nullptr);
    EXPECT_EQ(Cti("ZAST"), "30");
    EXPECT_EQ(etaz->AktualniDrevina(), posledni);
}

TEST_F(LHCPrezCeleTest, UnitColumnsReadTheUnitAndRefuseWrites)
{
    mLhc.SetPropertyAsString("LHP_OD", "2020");
    mLhc.SetPropertyAsInteger("LHC_KOD", 7);
    EXPECT_EQ(Cti("LHO_OD"), "2020");
    EXPECT_EQ(Cti("LHP_OD"), Cti("LHO_OD"));
    Zapis("LHC_KOD", "9");
    EXPECT_EQ(Cti("LHC_KOD"), "7");

    // The unit-wide switches are shared by every row.
    EXPECT_EQ(Cti("ProvadetDrevinaExit"), "1");
    EXPECT_EQ(Cti("ZobrazovatPoskozeni"), "0");
    PrepinaceRadku().ProvadetDrevinaExitSwitch = false;
    TLHCPrezCele jiny;
    EXPECT_EQ(GetPropValueByName(&jiny, "ProvadetDrevinaExit"), "0");
    PrepinaceRadku().ProvadetDrevinaExitSwitch = true;
}

TEST_F(LHCPrezCeleTest, OwnerNameIsCutIntoPiecesOf255AndOwnerRecordColumnsFollowTheRecord)
{
    auto *nexor = new TCiselNexor;
    nexor->SetName("CiselNexor");
    mLhc.SetNextElement(nexor);
    auto *majitel = new Tmajetky;
    majitel->mMAJ_KOD_C = "123";
    majitel->mMAJ_DRUH_C = "2";
    majitel->mJmePrijm_C = "Novák";
    majitel->mLesniPoz_C = 1.5;
    nexor->MajetkyMN()->SetNextElement(majitel);
    mPorost->SetPropertyAsString("MAJ_KOD", "123");
    mPorost->SetPropertyAsInteger("MAJ_DRUH", 2);

    struct Pripad
    {
        int delka;
        int d1, d2, d3;
    };
    for (const Pripad &p : {Pripad{300, 255, 45, 0}, Pripad{255, 255, 0, 0}, Pripad{800, 255, 255, 255}}) {
        majitel->mMAJ_NAZ_C = QString(p.delka, u'x');
        EXPECT_EQ(Cti("MAJ_NAZ1").size(), p.d1) << p.delka;
        EXPECT_EQ(Cti("MAJ_NAZ2").size(), p.d2) << p.delka;
        EXPECT_EQ(Cti("MAJ_NAZ3").size(), p.d3) << p.delka;
    }
    EXPECT_EQ(Cti("JmePrijm_C"), "Novák");
    EXPECT_EQ(Cti("LesniPoz_C"), "1,5");
    EXPECT_EQ(Cti("CisMAJ_KODvPoradku"), "1");

    mPorost->SetPropertyAsString("MAJ_KOD", "999");
    EXPECT_EQ(Cti("JmePrijm_C"), "");
    EXPECT_EQ(Cti("LesniPoz_C"), "0");
}

TEST_F(LHCPrezCeleTest, KeyOfTheStoreyPadsTheCompartmentWithHyphens)
{
    TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, "1a"), "1");
    EXPECT_EQ(Cti("OddDilPorPskEtMinus"), "--12A1-1a-1-") << "blanks written as the evidence rows write them";
    EXPECT_EQ(Cti("OddDilPorPskEtMinus"), etaz->OddDilPorPskEtMinus()) << "the storey's own key";
    Zapis("ODD", "12345");
    EXPECT_EQ(Cti("OddDilPorPskEtMinus"), "12345A1-1a-1-");
}

TEST_F(LHCPrezCeleTest, RecognisedSpeciesAreListedOnceInOrderOfFirstAppearance)
{
    EXPECT_EQ(Cti("ZkrUznDr"), "nil");
    TOwnerEntity set;
    mRadek.SetUznanePorosty(&set);
    EXPECT_EQ(Cti("ZkrUznDr"), "");
    for (const char *dr : {"SM", "BK", "SM"}) {
        auto *u = new TTestUznanyPorost;
        u->mDrevina = dr;
        set.SetNextElement(u);
    }
    EXPECT_EQ(Cti("ZkrUznDr"), "SM,BK");
}

TEST_F(LHCPrezCeleTest, DamageColumnsWeighExtentsByShareAndReportAKindOncePerStorey)
{
    TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, "1a"), "1");
    TDrevina *prvni = PridejDrevinu(etaz, "SM", 60);
    PridejPoskozeni(prvni, 26, 50);
    TDrevina *druha = PridejDrevinu(etaz, "BK", 40);
    PridejPoskozeni(druha, 26, 25);

    EXPECT_EQ(Cti("POSKOZ_R26ZaEtaz"), "40");
    EXPECT_EQ(Cti("POSKOZ_R26_17ZaEtaz"), "40");
    EXPECT_EQ(Cti("POSKOZ_D"), "26");
    EXPECT_EQ(Cti("POSKOZ_R26"), "25");
    EXPECT_EQ(Cti("POSKOZ_RZaEtaz"), "0") << "kind 26 was reported on the first line";
    etaz->DrevinaMN()->SetAktualniPrvek(prvni);
    EXPECT_EQ(Cti("POSKOZ_RZaEtaz"), "40");
    EXPECT_EQ(Cti("POSKOZ_R26"), "50");
}

TEST_F(LHCPrezCeleTest, ColourColumnsReportHowTheStockCellsWereEntered)
{
    TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, "1a"), "1");
    TDrevina *prvni = PridejDrevinu(etaz, "SM", 60);
    TDrevina *druha = PridejDrevinu(etaz, "BK", 40);
    druha->SetPropertyAsString("ZPZADZAS", "X");

    NastavBarvuProperty(druha, "VYCETNI_ZAKLADNA", clAqua);
    EXPECT_EQ(Cti("VYCETNI_ZAKLADNA_BAR"), "5");
    EXPECT_EQ(Cti("KonfliktBarevVZasobach"), "0") << "one way of entering the stock";
    NastavBarvuProperty(druha, "ZAST", clAqua);
    EXPECT_EQ(Cti("KonfliktBarevVZasobach"), "1") << "two conflicting ways";
    EXPECT_EQ(druha->GetPropertyAsString("ZPZADZAS"), "X") << "the read leaves the stored way as it was";

    NastavBarvuProperty(prvni, "DR_ZAS_HA", clAqua);
    EXPECT_EQ(Cti("PredchZadZasob"), "1") << "the line before was entered per hectare";
    etaz->DrevinaMN()->SetAktualniPrvek(prvni);
    EXPECT_EQ(Cti("PredchZadZasob"), "0") << "the first line has none before it";

    EXPECT_EQ(Cti("SediBarvaZasob_a_M_Z_ZASOBY"), "1") << "way 0 tests nothing";
    Zapis("M_Z_ZASOBY", "4");
    EXPECT_EQ(Cti("SediBarvaZasob_a_M_Z_ZASOBY"), "0") << "ZAST is aqua on one line only";
    NastavBarvuProperty(prvni, "ZAST", clAqua);
    EXPECT_EQ(Cti("SediBarvaZasob_a_M_Z_ZASOBY"), "1");
}

TEST_F(LHCPrezCeleTest, StandColumnsReachStatusesCategoriesAndTheFullDesignation)
{
    mPorost->SetZVL_STATUTn(1, "5");
    EXPECT_EQ(Cti("ExistujeZVL_ST_5"), "True");
    EXPECT_EQ(Cti("ExistujeZVL_ST_6"), "False");
    Zapis("KategorieVcetnePrekryvu", "10a");
    EXPECT_EQ(Cti("KategorieVcetnePrekryvu"), "10a");
    PridejSkupinu(mPorost, "1a");
    EXPECT_FALSE(Cti("PSK_CELEOZNACENI").contains(u' '));
    EXPECT_TRUE(Cti("PSK_CELEOZNACENI").endsWith("1a")) << Cti("PSK_CELEOZNACENI").toStdString();
}

TEST(LHCPrezCeleOznaceni, StoreyAndGroupDesignationRules)
{
    struct Pripad
    {
        const char *text;
        bool platne;
    };
    for (const Pripad &p : {Pripad{" 1 ", true}, Pripad{"12a", true}, Pripad{" 0 ", true}, Pripad{"1", false},
                            Pripad{"A1 ", false}, Pripad{"12A", false}, Pripad{"", false}, Pripad{" 1a ", false}})
        EXPECT_EQ(OznaceniEtazeVPoradku(p.text), p.platne) << '"' << p.text << '"';
    for (const Pripad &p : {Pripad{" 1a/ 2b", true}, Pripad{" 1a", true}, Pripad{" 1a/2", false}, Pripad{"", false},
                            Pripad{" 1a/", false}})
        EXPECT_EQ(OznaceniSkupinyVPoradku(p.text), p.platne) << '"' << p.text << '"';
}

TEST_F(LHCPrezCeleTest, ValidityColumnsFollowTheirRules)
{
    TPorostniSkupina *skupina = PridejSkupinu(mPorost, "1a");
    PridejEtaz(skupina, "1");
    EXPECT_EQ(Cti("OznEtazevPoradku"), "1");
    EXPECT_EQ(Cti("SediBarvaZasob_a_M_Z_ZASOBY"), "1") << "a storey without lines";
    EXPECT_EQ(Cti("CisHSvPoradku"), "1") << "an empty management-set name";
    EXPECT_EQ(Cti("CisMAJ_KODvPoradku"), "0") << "an empty owner name";
    EXPECT_EQ(Cti("DR_ZKRvPoradku"), "1");
    EXPECT_EQ(Cti("JeToHolina"), "1");
    EXPECT_EQ(Cti("HolinaAVek0vPoradku"), "0") << "not a clearing, yet age 0";
    Zapis("VEK", "20");
    EXPECT_EQ(Cti("HolinaAVek0vPoradku"), "1");
    EXPECT_EQ(Cti("Vek0aZakmvPoradku"), "0");
    Zapis("LT", "5B4");
    EXPECT_EQ(Cti("LTvPoradku"), "1");
    Zapis("LT", "5BB");
    EXPECT_EQ(Cti("LTvPoradku"), "0");
}

TEST_F(LHCPrezCeleTest, AnUnboundRowReadsDefaultsAndWritesNothing)
{
    TLHCPrezCele volny;
    EXPECT_EQ(GetPropValueByName(&volny, "ETAZ"), "");
    EXPECT_EQ(GetPropValueByName(&volny, "DR_ZKR"), "   ");
    EXPECT_EQ(GetPropValueByName(&volny, "OddDilPorPskEtMinus"), "---0");
    EXPECT_TRUE(SetPropValueByName(&volny, "VEK", "5"));
}

// ---- conditions and the batch change ----

TEST_F(LHCPrezCeleTest, ConditionsTestColumnsOfEveryLevelOfTheCurrentPosition)
{
    TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, "1a"), "1");
    PridejDrevinu(etaz, "SM", 100);
    mPorost->SetPropertyAsInteger("MAJ_DRUH", 3);
    std::unique_ptr<TCondition> ano(PrelozPodminku("DR_ZKR = 'SM' AND MAJ_DRUH = 3 AND DIL = 'A'"));
    std::unique_ptr<TCondition> ne(PrelozPodminku("DR_ZKR = 'BK'"));
    EXPECT_TRUE(SplnujePodminku(&mRadek, ano.get()));
    EXPECT_FALSE(SplnujePodminku(&mRadek, ne.get()));
    EXPECT_EQ(PrelozPodminku("  "), nullptr);
    EXPECT_TRUE(SplnujePodminku(&mRadek, nullptr));
    EXPECT_THROW((void)PrelozPodminku("ZAST > ("), SyntaxExcept);
}

TEST_F(LHCPrezCeleTest, BatchChangeVisitsEveryLeafPositionOnce)
{
    for (const char *psk : {"1a", "2a"}) {
        TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, psk), "1");
        for (const char *dr : {"SM", "BK", "JD"})
            PridejDrevinu(etaz, dr, 30);
    }
    EXPECT_EQ(mRadek.NastavVlastnostDlePodminky("ZAST >= 0", "HS", "41"), 6);
    for (TPorostniSkupina *s : {mPorost->PorostniSkupinaMN()->PorostniSkupina()})
        EXPECT_EQ(s->AktualniEtaz()->GetPropertyAsInteger("HS"), 41);

    EXPECT_EQ(mRadek.NastavVlastnostDlePodminky("DR_ZKR = 'BK'", "ZAST", "40"), 2);
    EXPECT_EQ(mRadek.NastavVlastnostDlePodminky("", "NeniTakovySloupec", "1"), 0);
    EXPECT_THROW((void)mRadek.NastavVlastnostDlePodminky("ZAST > (", "ZAST", "1"), SyntaxExcept);
    EXPECT_EQ(mRadek.NastavVlastnostDlePodminky("ZAST = 1", "ZAST", "1"), 0) << "the faulty change wrote nothing";
}

TEST_F(LHCPrezCeleTest, BatchChangeSurvivesACommandThatFreesOrAddsLinesOfTheWalk)
{
    TEtaz *etaz = PridejEtaz(PridejSkupinu(mPorost, "1a"), "1");
    TDrevina *smrk = PridejDrevinu(etaz, "SM", 60);
    for (int i = 0; i < 3; ++i) {
        auto *p = new TPoskozeni;
        smrk->PoskozeniMN()->SetNextElement(p); // three lines of kind 0
    }
    TDrevina *buk = PridejDrevinu(etaz, "BK", 40);
    // The first damage position frees all three; the two ahead are passed over.
    EXPECT_EQ(mRadek.NastavVlastnostDlePodminky("", "SmazPoskozeni0", "1"), 2);
    EXPECT_EQ(smrk->PoskozeniMN()->PocetPrvku(), 0);

    // A line added during the walk is no position of it.
    EXPECT_EQ(mRadek.NastavVlastnostDlePodminky("", "PridejPoskozeni", "1"), 2);
    EXPECT_EQ(smrk->PoskozeniMN()->PocetPrvku(), 1);
    EXPECT_EQ(buk->PoskozeniMN()->PocetPrvku(), 1);
}

TEST_F(LHCPrezCeleTest, BatchChangeAppliesOnceToAStandWithoutGroupsAndVisitsNoLevelAReadMade)
{
    EXPECT_EQ(mRadek.NastavVlastnostDlePodminky("VEK = 0", "KAT_SPEC", "3"), 1);
    EXPECT_EQ(mPorost->GetPropertyAsInteger("KAT_SPEC"), 3);
    EXPECT_EQ(mPorost->PorostniSkupinaMN()->PocetPrvku(), 1) << "the condition's read made a placeholder";
    EXPECT_TRUE(mPorost->PorostniSkupinaMN()->PorostniSkupina()->JenZastupnyRekurz());
}

// ---- query columns ----

TEST(KolonkaDotazu, ExportFlagAndTypeNameKeepTheirRules)
{
    RegisterLHCPrezCeleClasses();
    TKolonkaDotazu k;
    struct Pripad
    {
        const char *vstup, *ulozeno;
    };
    for (const Pripad &p : {Pripad{" ano ", "ANO"}, Pripad{"A", "ANO"}, Pripad{"x", "NE"}, Pripad{"", "NE"}}) {
        k.SetPropertyAsString("Exportovat", p.vstup);
        EXPECT_EQ(k.GetPropertyAsString("Exportovat"), p.ulozeno) << p.vstup;
    }
    EXPECT_EQ(k.GetPropertyAsString("TypeKind_nazev"), "Unknown");
    k.SetPropertyAsString("TypeKind_nazev", "Float");
    EXPECT_EQ(k.GetPropertyAsString("TypeKind_nazev"), "Float");
    k.SetPropertyAsString("TypeKind_nazev", "float");
    EXPECT_EQ(k.GetPropertyAsString("TypeKind_nazev"), "Float");

    ASSERT_NE(FindElementClass("TKolonkaDotazuMN"), nullptr);
    std::unique_ptr<TElement> mn(FindElementClass("TKolonkaDotazuMN")->Create());
    auto *set = static_cast<TKolonkaDotazuMN *>(mn.get());
    set->SetNovyPrvek("ODD");
    ASSERT_NE(set->AktualniPrvek(), nullptr);
    EXPECT_EQ(set->AktualniPrvek()->GetName(), "KOL_DOT ODD");
    EXPECT_EQ(FindElementClass("TLHCPrezCele"), nullptr) << "the row is made in code only";
}

} // namespace
