#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassProperty.h"
#include "framework/streams/T_loader.h"
#include "framework/streams/T_saver.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ui::ScriptedInteraction;

class LesOddTest : public ::testing::Test
{
protected:
    LesOddTest() { RegisterLesOddClasses(); }

    /// Texts of every message and warning shown so far.
    [[nodiscard]] QStringList Zpravy() const
    {
        return mInteraction->texts({ScriptedInteraction::Kind::Message, ScriptedInteraction::Kind::Warning});
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
};

TEST_F(LesOddTest, VzdyChainCreatesEveryLevelKdyzJeCreatesNothing)
{
    EXPECT_EQ(mLhc.AktualniEtazKdyzJe(), nullptr);
    EXPECT_EQ(mLhc.GetCount(), 0) << "KdyzJe must not even create a set";

    TEtaz *etaz = mLhc.AktualniEtazVzdy();
    ASSERT_NE(etaz, nullptr);
    TPorostniSkupina *skupina = etaz->OwnerPorostniSkupina();
    TPorost *porost = etaz->OwnerPorost();
    TDilec *dilec = porost->OwnerDilec();
    TOddeleni *odd = dilec->OwnerOddeleni();
    const QList<std::pair<TLesniPrvek *, QString>> levels = {
        {odd, "ODD Vzdy"}, {dilec, "DIL Vzdy"}, {porost, "POR Vzdy"}, {skupina, "SKUP Vzdy"}, {etaz, "ETAZ Vzdy"}};
    for (const auto &[element, name] : levels) {
        ASSERT_NE(element, nullptr) << name.toStdString();
        EXPECT_EQ(element->GetName(), name);
        EXPECT_TRUE(element->VytvorenCtenim()) << name.toStdString();
    }
    EXPECT_TRUE(odd->JenZastupnyRekurz());
    EXPECT_EQ(mLhc.AktualniEtazKdyzJe(), etaz);
    EXPECT_EQ(mLhc.AktualniEtazVzdy(), etaz) << "a second read creates nothing";

    // Writing a level makes it real, and so the chain above it.
    etaz->SetBylEditovan(true);
    EXPECT_FALSE(odd->JenZastupnyRekurz());
}

TEST_F(LesOddTest, KdyzJeTakesTheLastStoreyAndMakesItCurrent)
{
    TEtazMN *etaze = mLhc.AktualniPorostniSkupinaVzdy()->EtazMN();
    etaze->SetNovyPrvek("1");
    etaze->SetNovyPrvek("2");
    etaze->SetAktualniPrvek(nullptr);
    TEtaz *druha = static_cast<TEtaz *>(etaze->GetElement(1));
    EXPECT_EQ(mLhc.AktualniEtazKdyzJe(), druha);
    EXPECT_EQ(etaze->Etaz(), druha);
}

TEST_F(LesOddTest, DuplicatePskIsRefusedWithWarning)
{
    TPorostniSkupinaMN *skupiny = mLhc.AktualniPorostVzdy()->PorostniSkupinaMN();
    skupiny->SetNovyPrvek("1a");
    TPorostniSkupina *a = skupiny->PorostniSkupina();
    a->SetPSK("1a");
    skupiny->SetNovyPrvek("2");
    TPorostniSkupina *b = skupiny->PorostniSkupina();
    b->SetPSK("2");
    ASSERT_NE(a, b);

    b->SetPSK("1A");
    EXPECT_EQ(b->PSK(), " 2 ");
    EXPECT_EQ(b->GetName(), "SKUP  2 ");
    EXPECT_EQ(Zpravy(), QStringList{"Porostní skupina \" 1a\" už existuje. Stávající skupina nebude přejmenována."});

    b->SetPSK("2");
    EXPECT_EQ(Zpravy().size(), 1) << "its own designation renames without a warning";
    EXPECT_EQ(b->GetName(), "SKUP  2 ");
}

TEST_F(LesOddTest, PskIsNormalisedPartByPartAndRefusedWhenASiblingHasIt)
{
    // Siblings " 1a", "12 / 3 " and " 1ž" exist; the group being renamed
    // is " 2 ". Letters beyond ASCII compare through the full case mapping.
    struct Case
    {
        const char *zadano;
        const char *psk; // after the write; " 2 " when refused
    };
    const Case cases[] = {
        {"3", " 3 "},           {"1b", " 1b"},         {"12", "12 "},
        {"1a/2", " 1a/ 2 "},    {"4\\5a", " 4 / 5a"}, {"6/", " 6 /"},
        {"2", " 2 "},           // its own designation
        {"1A", " 2 "},          {" 1a ", " 2 "},       {"12/3", " 2 "},
        {"12\\3", " 2 "},      {"1ž", " 2 "},         {"1Ž", " 2 "},
        {"1š", " 1š"},
    };
    for (const Case &c : cases) {
        TLHC lhc;
        TPorostniSkupinaMN *skupiny = lhc.AktualniPorostVzdy()->PorostniSkupinaMN();
        for (const char *psk : {"1a", "12/3", "1ž", "2"}) {
            skupiny->SetNovyPrvek(QString::fromUtf8(psk));
            skupiny->PorostniSkupina()->SetPSK(QString::fromUtf8(psk));
        }
        TPorostniSkupina &skupina = *skupiny->PorostniSkupina();
        const int zprav = Zpravy().size();
        skupina.SetPSK(QString::fromUtf8(c.zadano));
        EXPECT_EQ(skupina.PSK(), QString::fromUtf8(c.psk)) << c.zadano;
        EXPECT_EQ(skupina.GetName(), QStringLiteral("SKUP ") + QString::fromUtf8(c.psk)) << c.zadano;
        const bool odmitnuto = qstrcmp(c.psk, " 2 ") == 0 && qstrcmp(c.zadano, "2") != 0;
        EXPECT_EQ(Zpravy().size() - zprav, odmitnuto ? 1 : 0) << c.zadano;
    }
}

TEST_F(LesOddTest, DesignationNormalisation)
{
    struct Case
    {
        QString prop;
        QString value;
        QString stored;
        QString name;
    };
    const Case cases[] = {
        // A species code reads trimmed; the name shows the stored, padded code.
        {"DR_ZKR", "sm", "SM", "DREV SM "},
        {"DR_ZKR", "", "", "DREV    "},
        {"ETAZ", "1", " 1 ", "ETAZ  1 "},
        {"ETAZ", "A2", "a2 ", "ETAZ a2 "},
        {"ETAZ", "2a", " 2a", "ETAZ  2a"},
        {"ETAZ", "2 b", " 2b", "ETAZ  2b"},
    };
    for (const Case &c : cases) {
        TEtaz *etaz = mLhc.AktualniEtazVzdy();
        TLesniPrvek *element = etaz;
        if (c.prop == "DR_ZKR") {
            etaz->DrevinaMN()->SetNovyPrvek("x");
            element = etaz->AktualniDrevina();
        }
        element->SetPropertyAsString(c.prop, c.value);
        EXPECT_EQ(element->GetPropertyAsString(c.prop), c.stored) << c.value.toStdString();
        EXPECT_EQ(element->GetName(), c.name) << c.value.toStdString();
    }
}

TEST_F(LesOddTest, StandDesignationAndRegionCodes)
{
    TPorost porost;
    porost.SetPOR("  ");
    EXPECT_EQ(porost.POR(), "");
    porost.SetPOR("a");
    EXPECT_EQ(porost.GetName(), "POR a");
    porost.SetLES_OBL("5B");
    EXPECT_EQ(porost.LES_OBL(), " 5b");
    porost.SetLES_OBL("XXX");
    EXPECT_EQ(porost.LES_OBL(), "XXX");
    EXPECT_EQ(porost.GetName(), "POR a") << "region codes do not rename";
}

TEST_F(LesOddTest, NewElementsDefaults)
{
    TPorostniSkupina skupina;
    EXPECT_EQ(skupina.GetPropertyAsString("PSK_P"), QString::number(1.0));
    EXPECT_DOUBLE_EQ(skupina.Plocha(), 1.0);
    TEtaz etaz;
    EXPECT_EQ(etaz.GetPropertyAsInteger("M_TEZ_PROC"), PROC_HS(etaz)) << "the stored -1 stands for PROC_HS";
    EXPECT_EQ(etaz.GetPropertyAsString("ZAL_DRUH"), "-");
    EXPECT_EQ(etaz.GetPropertyAsInteger("PODIL_ET"), 100);
    EXPECT_EQ(etaz.RId(), -1);
    EXPECT_TRUE(etaz.BylNoveVytvoren());
    TOddeleni odd;
    EXPECT_EQ(odd.Puvodni_oznaceni(), "-1");
}

TEST_F(LesOddTest, RarelyFilledGroupFieldsReadEmptyUntilSetAndKeepWhatWasSet)
{
    // Each field by its name and by the other name that shows it.
    struct Pripad
    {
        const char *Jmeno, *Druhe, *Hodnota, *Prazdna;
    };
    const Pripad pripady[] = {
        {"Face", "Face", "severní", ""},
        {"TypManag", "TypManag", "2", ""},
        {"KodPrirStan", "TYP_STANOVISTE", "L2.2", ""},
        {"Biotop", "Biotop", "L3.1", ""},
        {"Revize", "BIOTOP_REVIZE", "R", ""},
        {"Prioritni", "BIOTOP_PRIORITNI", "A", ""},
        {"Rok_Sum", "BIOTOP_REVIZE_ROK", "2021", "0"},
        {"StupPriroz", "STUPEN_PRIROZENOSTI", "3", ""},
        {"KodLokDruh", "KodLokDruh", "K7", ""},
        {"ZPUSOB_P0135", "ZPUSOB_P0135", "2", "0"},
        {"Proc_P0135", "Proc_P0135", "12,5", "0"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.Jmeno);
        TPorostniSkupina skupina;
        EXPECT_EQ(skupina.GetPropertyAsString(p.Druhe), p.Prazdna);
        skupina.SetPropertyAsString(p.Jmeno, p.Hodnota);
        EXPECT_EQ(skupina.GetPropertyAsString(p.Druhe), QString::fromUtf8(p.Hodnota));
        for (const Pripad &jiny : pripady) {
            if (QByteArray(jiny.Jmeno) != p.Jmeno) {
                EXPECT_EQ(skupina.GetPropertyAsString(jiny.Jmeno), jiny.Prazdna) << jiny.Jmeno;
            }
        }
    }

    // An empty text and minus zero read back as they were set, not as the
    // values of fields never set.
    const TElementClass &trida = TPorostniSkupina::StaticClass();
    const TPropInfo &face = trida.Property(trida.IndexOfProperty(u"Face"));
    const TPropInfo &proc = trida.Property(trida.IndexOfProperty(u"Proc_P0135"));
    TPorostniSkupina nova;
    EXPECT_TRUE(face.ReadText(nova).isNull());
    face.WriteText(nova, QStringLiteral(""));
    EXPECT_FALSE(face.ReadText(nova).isNull());
    proc.WriteFloat(nova, -0.0);
    EXPECT_TRUE(std::signbit(proc.ReadFloat(nova)));
}

TEST_F(LesOddTest, MovingCategoryOfNewStandFreesIt)
{
    TPorost *porost = mLhc.AktualniPorostVzdy();
    porost->Kategorie1MN()->SetNovyPrvek("A");
    TWeakElement kategorie(porost->Kategorie1MN()->Kategorie1());
    porost->PresunKategoriiDoSmazanych(kategorie.Get());
    EXPECT_TRUE(kategorie.IsExpired());
    EXPECT_FALSE(porost->GetMaSmazany());

    // A stand read from a table keeps the row of a category read with it
    // to delete; a category added since has none.
    porost->SetPuvodni_oznaceni("1");
    porost->Kategorie1MN()->SetNovyPrvek("B");
    TKategorie1 *b = porost->Kategorie1MN()->Kategorie1();
    b->SetPuvodni_oznaceni("B");
    porost->Kategorie1MN()->SetNovyPrvek("C");
    TWeakElement c(porost->Kategorie1MN()->Kategorie1());
    porost->PresunKategoriiDoSmazanych(b);
    porost->PresunKategoriiDoSmazanych(c.Get());
    EXPECT_TRUE(c.IsExpired());
    EXPECT_EQ(porost->Kategorie1MN()->PocetPrvku(), 0);
    EXPECT_EQ(porost->SmazanyKategorie1MN()->PocetPrvku(), 1);
    EXPECT_TRUE(porost->GetMaSmazany());
}

TEST_F(LesOddTest, DilecJmenemKeepsTheCursor)
{
    TOddeleni *odd = mLhc.AktualniOddeleniVzdy();
    odd->DilecMN()->SetNovyPrvek("A");
    TDilec *a = odd->Dilec();
    odd->DilecMN()->SetNovyPrvek("B");
    TDilec *b = odd->Dilec();
    EXPECT_EQ(odd->DilecJmenem("X"), nullptr);
    EXPECT_EQ(odd->DilecJmenem("a"), a);
    EXPECT_EQ(odd->Dilec(), b);
}

TEST_F(LesOddTest, ZalozChybejiciDilecAPorost)
{
    TOddeleni odd;
    odd.ZalozChybejiciDilecAPorost();
    ASSERT_NE(odd.Dilec(), nullptr);
    EXPECT_EQ(odd.Dilec()->DIL(), "-");
    ASSERT_NE(odd.Dilec()->AktualniPorost(), nullptr);
    EXPECT_EQ(odd.Dilec()->AktualniPorost()->POR(), "-");
}

TEST_F(LesOddTest, DescriptorCounts)
{
    struct Case
    {
        std::unique_ptr<TObecnyLesniPrvek> element;
        int count;
    };
    Case cases[] = {{std::make_unique<TDrevina>(), 24},  {std::make_unique<TEtaz>(), 36},
                    {std::make_unique<TPorostniSkupina>(), 40}, {std::make_unique<TBezlesi>(), 29},
                    {std::make_unique<TJinyPozemek>(), 27}, {std::make_unique<TOstatni>(), 26},
                    {std::make_unique<TPorost>(), 18},   {std::make_unique<TZalesneni>(), 3}};
    for (Case &c : cases) {
        ZajistiVlastnosti(c.element.get());
        TVlastnostiMN *set = VlastnostiPrvku(c.element.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->PocetPrvku(), c.count) << c.element->ClassName().toStdString();
    }
    TPorostniSkupina skupina;
    ZajistiVlastnosti(&skupina);
    TVlastnostiMN *set = VlastnostiPrvku(&skupina);
    EXPECT_EQ(set->GetElement(0)->GetName(), "VLAS PSK");
    EXPECT_EQ(set->GetElement(28)->GetName(), "VLAS EVL_KOD");
    EXPECT_EQ(set->GetElement(39)->GetName(), "VLAS MNG_REZIM");
}

TEST_F(LesOddTest, DescriptorLookups)
{
    TEtaz etaz;
    ZajistiVlastnosti(&etaz);
    NastavBarvuProperty(&etaz, "TV_P", clAqua);
    EXPECT_EQ(BarvaProperty(&etaz, "TV_P"), cl3DLight);
    NastavBarvuProperty(&etaz, "rok_zjisteni_zasoby", clAqua);
    EXPECT_EQ(BarvaProperty(&etaz, "Rok_zjisteni_zasoby"), clAqua);

    TDrevina drevina;
    NastavBarvuProperty(&drevina, "ZAST", clAqua);
    EXPECT_EQ(BarvaProperty(&drevina, "ZAST"), cl3DLight);
    ZajistiVlastnosti(&drevina);
    NastavBarvuProperty(&drevina, "zast", clYellow);
    EXPECT_EQ(BarvaProperty(&drevina, "ZAST"), clYellow);

    TLesniPlosnyPrvek bezSady;
    bezSady.DoplnVlastnostiOchrany();
    EXPECT_EQ(Zpravy(), QStringList{"Pozor, vlastnosti nejdou doplnit, protože jsou nil"});
}

TEST_F(LesOddTest, SwitchStartValuesAndRegisteredClasses)
{
    const TPrepinaceModelu &s = PrepinaceModelu();
    EXPECT_FALSE(s.ZasobyBezKury);
    EXPECT_TRUE(s.HSPostaru);
    EXPECT_FALSE(s.TriditKategoriePredHS);
    EXPECT_TRUE(s.DoplnovatKtgZvlOchrZeSamostTabulek);
    EXPECT_TRUE(s.CiselnikZvlStBezOchrPrir);
    EXPECT_FALSE(s.MZD999);
    EXPECT_FALSE(s.DoplnujTextyZKategPor);
    EXPECT_FALSE(s.MzdNeexportovatMezeru);
    EXPECT_TRUE(s.TriditAbecedneCiselnikyOchrPrir);
    EXPECT_TRUE(s.RezimKatastru.isEmpty());
    EXPECT_TRUE(s.OznamovatNulovouPlochu);

    PrepinaceModelu().ZasobyBezKury = true;
    {
        TZasobySKurou nadKurou;
        EXPECT_FALSE(PrepinaceModelu().ZasobyBezKury);
    }
    EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury);

    for (const char *name : {"TEtaz", "TDrevina", "TDrevinaMN", "TPoskozeni", "TZalesneniMN", "TZalesneni",
                             "TPorostniSkupinaMoje", "TZvlSt", "TKategorie1", "TDilecMoje", "TPorostMoje",
                             "TOddeleniMoje", "TLHCMoje", "TBezlesi", "TJinyPozemek", "TOstatni"}) {
        const TElementClass *cls = ElementClassRegistry().FindClass(QString::fromLatin1(name));
        ASSERT_NE(cls, nullptr) << name;
        std::unique_ptr<TElement> e(cls->Create());
        EXPECT_EQ(e->ClassName(), QString::fromLatin1(name));
    }
}

/// Every stored property of `a` and `b` and of their children, pairwise.
void PorovnejStrom(TElement &a, TElement &b, const QString &path)
{
    ASSERT_EQ(a.ClassName(), b.ClassName()) << path.toStdString();
    EXPECT_EQ(a.GetName(), b.GetName()) << path.toStdString();
    const TElementClass &cls = a.ClassType();
    for (int i = 0; i < cls.PropCount(); ++i) {
        const TPropInfo &prop = cls.Property(i);
        // The cursor history of a set is no data of the tree.
        if (prop.Stored == TStoredSpec::Never || prop.Kind == TTypeKind::tkClass || prop.Name == "JmenoStarehoPrvku")
            continue;
        EXPECT_EQ(a.GetPropertyAsString(prop.Name), b.GetPropertyAsString(prop.Name))
            << (path + u'.' + prop.Name).toStdString();
    }
    auto *ea = dynamic_cast<TEntity *>(&a);
    auto *eb = dynamic_cast<TEntity *>(&b);
    if (!ea || !eb)
        return;
    ASSERT_EQ(ea->GetCount(), eb->GetCount()) << path.toStdString();
    for (int i = 0; i < ea->GetCount(); ++i)
        PorovnejStrom(*ea->GetElement(i), *eb->GetElement(i), path + u'/' + ea->GetElement(i)->GetName());
}

TEST_F(LesOddTest, FullCompartmentSurvivesNex0RoundTrip)
{
    auto lhc = std::make_unique<TLHC>();
    lhc->SetPropertyAsString("LHC_NAZ", "Úsek Žďár");
    lhc->SetPropertyAsInteger("LHC_KOD", 412);
    lhc->SetPropertyAsString("MVYCH_DO40", "12.5");
    TEtaz *etaz = lhc->AktualniEtazVzdy();
    lhc->AktualniOddeleniVzdy()->SetODD(7);
    lhc->AktualniDilecVzdy()->SetDIL("A");
    TPorost *porost = lhc->AktualniPorostVzdy();
    porost->SetPOR("1");
    porost->SetLES_OBL("5B");
    porost->SetPropertyAsString("MAJ_KOD", "ČR");
    porost->Kategorie1MN()->SetNovyPrvek("A");
    porost->Kategorie1MN()->Kategorie1()->SetPropertyAsString("KATEGORIE", "10a");
    porost->ZvlStMN()->SetNovyPrvek("Z");
    porost->BezlesiMN()->SetNovyPrvek("1");
    porost->BezlesiMN()->Bezlesi()->SetBZL(1);
    porost->BezlesiMN()->Bezlesi()->SetPropertyAsString("BZL_V", "0.37");
    TPorostniSkupina *skupina = lhc->AktualniPorostniSkupinaVzdy();
    skupina->SetPSK("1a");
    skupina->SetPropertyAsString("PSK_P", "3.25");
    skupina->SetPropertyAsString("Biotop", "L2.2");
    etaz->SetETAZ("1");
    etaz->SetPropertyAsInteger("VEK", 85);
    etaz->SetPropertyAsString("TO_P", "1.5");
    etaz->ZalesneniMN()->SetNovyPrvek("BK");
    etaz->ZalesneniMN()->Zalesneni()->SetZAL_DR("bk");
    for (const char *zkr : {"SM", "BK", "JD"}) {
        etaz->DrevinaMN()->SetNovyPrvek(zkr);
        TDrevina *drevina = etaz->AktualniDrevina();
        drevina->SetDR_ZKR(zkr);
        drevina->SetPropertyAsInteger("ZAST", 30);
        drevina->SetPropertyAsString("VYCETNI_ZAKLADNA", "22.75");
        drevina->PoskozeniMN()->SetNovyPrvek("3");
        drevina->Poskozeni()->SetPOSKOZ_D(3);
    }
    ZajistiVlastnosti(etaz);
    NastavBarvuProperty(etaz, "VEK", clAqua);

    QTemporaryDir dir;
    const QString file = dir.filePath("lhc.nex");
    SaveElementFile(*lhc, file);
    std::unique_ptr<TElement> loaded = LoadElementFile(file);
    ASSERT_NE(loaded, nullptr);
    PorovnejStrom(*lhc, *loaded, "TLHC");

    // The lazy getters adopt the sets read back instead of making new ones.
    auto *back = static_cast<TLHC *>(loaded.get());
    TOddeleni *odd = static_cast<TOddeleni *>(back->OddeleniMN()->GetElement(0));
    EXPECT_EQ(odd->ODD(), 7);
    const int pocet = odd->GetCount();
    EXPECT_NE(odd->DilecMN(), nullptr);
    EXPECT_EQ(odd->GetCount(), pocet);
    EXPECT_EQ(odd->DilecMN()->PocetPrvku(), 1);
}

} // namespace
