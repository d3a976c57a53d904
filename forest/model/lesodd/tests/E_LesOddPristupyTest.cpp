#include "forest/model/lesodd/E_LesOddPristupy.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char *text) { return QString::fromUtf8(text); }

class PristupyTest : public ::testing::Test
{
protected:
    PristupyTest()
    {
        RegisterLesOddClasses();
        RegisterLesCisOrDezClasses();
        mEtaz = mLhc.AktualniEtazVzdy();
        mSkupina = mEtaz->OwnerPorostniSkupina();
        mPorost = mEtaz->OwnerPorost();
    }

    TDrevina *Drevina(TEtaz *etaz, const char *kod, qint32 zast)
    {
        auto *d = new TDrevina;
        etaz->DrevinaMN()->SetNextElement(d);
        d->SetDR_ZKR(S(kod));
        d->SetPropertyAsInteger(S("ZAST"), zast);
        return d;
    }
    TPorost *Porost(const char *por)
    {
        auto *p = new TPorost;
        mPorost->OwnerDilec()->PorostMN()->SetNextElement(p);
        p->SetPOR(S(por));
        return p;
    }
    TPorostniSkupina *Skupina(TPorost *porost, const char *psk, const char *text)
    {
        auto *s = new TPorostniSkupina;
        porost->PorostniSkupinaMN()->SetNextElement(s);
        s->SetPSK(S(psk));
        s->SetPropertyAsString(S("PSK_TEXT"), S(text));
        return s;
    }
    QStringList Zpravy() const
    {
        QStringList texts;
        for (const auto &record : mInteraction->records())
            texts.append(record.text);
        return texts;
    }
    QString Text(TElement *e, const char *prop) { return e->GetPropertyAsString(S(prop)); }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TEtaz *mEtaz = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    TPorost *mPorost = nullptr;
};

TEST_F(PristupyTest, StoreyTextsReadWithoutBlanks)
{
    struct Pripad
    {
        const char *prop, *ulozeno, *cteno;
    };
    for (const Pripad &c : {Pripad{"TO_ZPUSOB", "0", ""}, {"TO_ZPUSOB", " 4 ", "4"}, {"TO_ZPUSOB", " 0 ", "0"},
                            {"TO_NAL", " 1 ", "1"}, {"TO_DUVOD", "2 1", "21"}}) {
        mEtaz->SetPropertyAsString(S(c.prop), S(c.ulozeno));
        EXPECT_EQ(Text(mEtaz, c.prop), S(c.cteno)) << c.prop << " '" << c.ulozeno << "'";
    }
    for (const auto &[text, cislo] : {std::pair{" 12 ", 12}, {"", 0}, {"1 2", 12}, {"x", 0}, {"3a", 0}}) {
        mEtaz->SetPropertyAsString(S("PRO_NAL"), S(text));
        mEtaz->SetPropertyAsString(S("TV_NAL"), S(text));
        EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("PRO_NALi")), cislo) << text;
        EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("TV_NALi")), cislo) << text;
    }
    mEtaz->SetPropertyAsInteger(S("M_TEZ_PROC"), 30);
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("M_TEZ_PROC")), 30);
    mEtaz->SetPropertyAsInteger(S("M_TEZ_PROC"), -1);
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("M_TEZ_PROC")), PROC_HS(*mEtaz));
}

TEST_F(PristupyTest, FellingsStayOnSiteByProtectionAndStatus)
{
    EXPECT_EQ(Text(mEtaz, "ODVOZ_TEZ"), S("D"));
    mSkupina->SetPropertyAsInteger(S("PR_KOD"), 3);
    EXPECT_EQ(Text(mEtaz, "ODVOZ_TEZ"), S("I"));
    mSkupina->SetPropertyAsInteger(S("PR_KOD"), 0);

    auto *statut = new TZvlSt;
    mPorost->ZvlStMN()->SetNextElement(statut);
    for (const auto &[kod, odvoz] : {std::pair{"2", "I"}, {"10", "I"}, {"5", "D"}, {" 6", "I"}}) {
        statut->SetZVL_STATUT(S(kod));
        EXPECT_EQ(Text(mEtaz, "ODVOZ_TEZ"), S(odvoz)) << kod;
    }
    statut->SetZVL_STATUT(S("2"));
    mLhc.SetPropertyAsBoolean(S("VerzeProJelmensko"), true);
    EXPECT_EQ(Text(mEtaz, "ODVOZ_TEZ"), S("D")) << "status 2 counts only outside that edition";

    auto *kategorie = new TKategorie1;
    mPorost->Kategorie1MN()->SetNextElement(kategorie);
    kategorie->SetPropertyAsString(S("KATEGORIE"), S(" 21c"));
    EXPECT_EQ(Text(mEtaz, "ODVOZ_TEZ"), S("I"));
    PrepinaceModelu().ODVOZ_TEZzHS = true;
    EXPECT_EQ(Text(mEtaz, "ODVOZ_TEZ"), S("D")) << "the management-set row decides; without one D";
}

TEST_F(PristupyTest, OfficeFromTheCadastreTable)
{
    QTemporaryDir prazdna;
    auto *ciselnik = new tciselnik;
    ciselnik->NastavSlozkuCiselniku(prazdna.path());
    mLhc.SetNextElement(ciselnik);
    platform::data::FieldDefs pole;
    for (const char *jmeno : {"Kod", "ORP"})
        pole.append(platform::data::FieldDef{S(jmeno), platform::data::FieldType::String, 20, 0});
    auto tabulka = platform::data::Table::createInMemory(S("KU"), pole);
    tabulka->append();
    tabulka->setValue(0, S("600001"));
    tabulka->setValue(1, S("1234"));
    tabulka->post();
    ciselnik->NastavTabulku(TCiselnikTab::tb_Katastry, tabulka.get());
    PrepinaceModelu().RezimKatastru = S("KU9MIST");

    mSkupina->SetPropertyAsInteger(S("NactiORPzKU"), 600001);
    EXPECT_EQ(mSkupina->GetPropertyAsInteger(S("LLES_URAD")), 1234);
    mSkupina->SetPropertyAsInteger(S("NactiORPzKU"), 600002);
    EXPECT_EQ(mSkupina->GetPropertyAsInteger(S("LLES_URAD")), 0) << "a missing cadastre is no office";
    ciselnik->NastavTabulku(TCiselnikTab::tb_Katastry, nullptr);
}

TEST_F(PristupyTest, LineCodesAndDamageLists)
{
    TDrevina *d = Drevina(mEtaz, "SM", 50);
    EXPECT_EQ(Text(d, "DR_ZKR"), S("SM"));
    d->SetPropertyAsInteger(S("PROC_SOUS"), 100);
    EXPECT_EQ(Text(d, "DR_ZKR"), S("SOJ"));
    d->SetDR_ZKR(S("BK"));
    EXPECT_EQ(Text(d, "DR_ZKR"), S("SOL"));
    EXPECT_EQ(d->DR_ZKR().trimmed(), S("BK")) << "the stored code stays";

    for (qint32 kod : {26, 3}) {
        auto *p = new TPoskozeni;
        d->PoskozeniMN()->SetNextElement(p);
        p->SetPOSKOZ_D(kod);
    }
    EXPECT_EQ(Text(d, "Poskozeni_Ciselne_sMezerou"), Text(PoskozeniN(*d, 0), "POSKOZ_ciselne") + u' ' +
                                                         Text(PoskozeniN(*d, 1), "POSKOZ_ciselne"));
    EXPECT_TRUE(Text(d, "Poskozeni_Ciselne_Prelamane").contains(S("@$&")));
    EXPECT_EQ(PoskozeniN(*d, 2), nullptr) << "outside the set";
    EXPECT_EQ(PoskozeniN(*d, -1), nullptr);
}

TEST_F(PristupyTest, AfforestationAreaText)
{
    auto *z = new TZalesneni;
    mEtaz->ZalesneniMN()->SetNextElement(z);
    z->SetPropertyAsString(S("ZAL_P"), S("1.5"));
    EXPECT_EQ(Text(z, "ZAL_P_st"), S("  1,50")) << "six characters, shown with the decimal comma";
    for (const auto &[text, plocha] : {std::pair{"1,25", 1.25}, {"1.25", 1.25}, {" 1 .25 ", 1.25}, {"abc", 0.0}}) {
        z->SetPropertyAsString(S("ZAL_P_st"), S(text));
        EXPECT_DOUBLE_EQ(CisloVlastnosti(z, S("ZAL_P")), plocha) << text;
    }
    z->SetZAL_DR(S("BK"));
    EXPECT_EQ(Text(z, "ZAL_DR"), S("BK"));
}

TEST_F(PristupyTest, StandCodesAndCounts)
{
    for (const auto &[ulozeno, cteno, xml] :
         {std::tuple{"-", "-", "D"}, {"", "", "D"}, {" a 1", "A1", "A1"}}) {
        mPorost->SetPropertyAsString(S("PAS_OHR"), S(ulozeno));
        EXPECT_EQ(Text(mPorost, "PAS_OHR"), S(cteno)) << ulozeno;
        EXPECT_EQ(Text(mPorost, "PAS_OHR_XML"), S(xml)) << ulozeno;
    }
    mPorost->SetLES_OBL(S("41"));
    mPorost->SetLES_PODOBL(S("a b"));
    EXPECT_EQ(Text(mPorost, "LES_OBL"), mPorost->LES_OBL());
    EXPECT_EQ(Text(mPorost, "LES_PODOBL_XML"), S("ab"));
    mLhc.NastavDruhZdroje(6);
    EXPECT_EQ(Text(mPorost, "LES_OBL"), mPorost->LES_OBL().left(2) + u' ');
    EXPECT_EQ(Text(mPorost, "LES_OBL_XML"), BezMezer(mPorost->LES_OBL().left(2)));

    mPorost->SetPropertyAsString(S("POR_TEXT_Vse"), S("prvni@$&druhy"));
    EXPECT_EQ(mPorost->POR_TEXT(), (QStringList{S("prvni"), S("druhy")}));

    mPorost->BezlesiMN()->SetNextElement(new TBezlesi);
    for (int i = 0; i < 2; ++i)
        mPorost->OstatniMN()->SetNextElement(new TOstatni);
    EXPECT_EQ(mPorost->GetPropertyAsInteger(S("PocetSkupinBezlaJPaOst")), 4);
    EXPECT_EQ(mPorost->GetPropertyAsInteger(S("NejvyssiPocetzBzlJPOst")), 2);
    EXPECT_EQ(OstatniN(*mPorost, 1), PrvkyMnoziny<TOstatni>(mPorost->OstatniMN()).value(1));
}

TEST_F(PristupyTest, AreasOfficesAndParcelParts)
{
    auto *b = new TBezlesi;
    mPorost->BezlesiMN()->SetNextElement(b);
    b->SetPropertyAsString(S("BZL_P_st"), S(" 2,5"));
    b->SetPropertyAsString(S("BZL_V_XML"), S("1.75"));
    b->SetPropertyAsString(S("BZL_P0_XML"), S("x"));
    EXPECT_EQ(Text(b, "BZL_P_st"), S("  2,50"));
    EXPECT_EQ(Text(b, "BZL_V_st"), S("  1,75"));
    EXPECT_DOUBLE_EQ(CisloVlastnosti(b, S("BZL_P0")), 0.0);

    b->SetPropertyAsInteger(S("LES_URAD_Z_KU_KOD"), 1234567);
    EXPECT_EQ(b->GetPropertyAsInteger(S("LLES_URAD")), 12);
    b->SetPropertyAsInteger(S("NactiORPzKU6"), 600001);
    EXPECT_EQ(b->GetPropertyAsInteger(S("LLES_URAD")), 12) << "without code lists nothing changes";

    auto *c = new TCastParcely;
    mSkupina->CastParcelyMN()->SetNextElement(c);
    c->SetPropertyAsString(S("CP_P0r"), S("0.25"));
    c->SetPropertyAsString(S("PAR_P0r"), S("1.23456"));
    EXPECT_EQ(c->GetPropertyAsInteger(S("CP_P0")), 2500);
    EXPECT_EQ(c->GetPropertyAsInteger(S("PAR_P0")), 12346);

    TOddeleni *o = mLhc.AktualniOddeleni();
    EXPECT_EQ(o->GetPropertyAsInteger(S("OwnerLHC_KOD")), 0);
    mLhc.SetPropertyAsInteger(S("LHC_KOD"), 123);
    mLhc.SetPropertyAsString(S("LHC_NAZ"), S("Jednotka"));
    EXPECT_EQ(o->GetPropertyAsInteger(S("OwnerLHC_KOD")), 123);
    EXPECT_EQ(Text(o, "OwnerLHC_NAZ"), S("Jednotka"));
    TOddeleni samotne;
    EXPECT_EQ(Text(&samotne, "OwnerLHC_NAZ"), QString());
}

TEST_F(PristupyTest, LevelsPrintOptionsAndFreeLetters)
{
    struct Pripad
    {
        qint32 a, b;
        bool nadrazena;
    };
    for (const Pripad &c : {Pripad{2, 1, false}, {1, 2, true}, {10, 10, true}, {10, 11, false}, {0, 12, true},
                            {0, 0, true}, {3, 9, true}, {3, 10, false}, {6, 8, true}, {6, 7, false}, {1, -1, true}}) {
        EXPECT_EQ(JeUrovenNeboNadrazena(c.a, c.b), c.nadrazena) << c.a << "," << c.b;
    }
    EXPECT_EQ(VolbaTiskuZTextu(S("TISKNOUT")), 0);
    EXPECT_EQ(VolbaTiskuZTextu(S("netisknout")), 1);
    EXPECT_EQ(VolbaTiskuZTextu(S(" tisknout")), 2);
    QString text = S("beze změny");
    VolbaTiskuNaText(7, text);
    EXPECT_EQ(text, S("beze změny"));
    VolbaTiskuNaText(2, text);
    EXPECT_EQ(text, S("podle dat"));

    TPorostMN mn;
    EXPECT_EQ(PrvniVolnePismeno(mn), S("a"));
    TPorostMN *porosty = mPorost->OwnerDilec()->PorostMN();
    mPorost->SetPOR(S("a"));
    Porost("b");
    Porost("d");
    EXPECT_EQ(PrvniVolnePismeno(*porosty), S("c"));
}

TEST_F(PristupyTest, AlsoListsNameOtherGroups)
{
    bool chyba = false;
    TPorostniSkupina *s = Skupina(mPorost, "2", "Také:: 1a, 2b; další");
    EXPECT_TRUE(TPristupyLesOdd::JeVSeznamuTake(s, S("2B"), chyba));
    EXPECT_FALSE(TPristupyLesOdd::JeVSeznamuTake(s, S("3"), chyba));
    EXPECT_FALSE(chyba);
    EXPECT_TRUE(Zpravy().isEmpty());

    s->SetPropertyAsString(S("PSK_TEXT"), S("take:: 1a, 2b"));
    EXPECT_FALSE(TPristupyLesOdd::JeVSeznamuTake(s, S("2b"), chyba));
    EXPECT_TRUE(chyba);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy()[0].endsWith(S(". Seznam porostních skupin za \"Take::\" musí být ukončen středníkem.")));

    chyba = false;
    s->SetPropertyAsString(S("PSK_TEXT"), S("ta ke::1a;"));
    EXPECT_TRUE(TPristupyLesOdd::JeVSeznamuTake(s, S("1a"), chyba));
    EXPECT_TRUE(chyba);
    EXPECT_TRUE(Zpravy().last().endsWith(S(" ,nesmí být ve slově \"take::\" mezery.")));
    EXPECT_FALSE(TPristupyLesOdd::JeVSeznamuTake(nullptr, S("1a"), chyba));
}

TEST_F(PristupyTest, FindingByAlsoListLastMatchWins)
{
    TPorost *druhy = Porost("b");
    Skupina(mPorost, "1", "také::5a;");
    TPorostniSkupina *posledni = Skupina(druhy, "3", "také::4,5a;");
    Skupina(druhy, "4", "bez seznamu");
    bool jedinecna = true, chyba = true;
    TPorostMN *porosty = mPorost->OwnerDilec()->PorostMN();
    EXPECT_EQ(NajdiPSKdleTake(*porosty, S("5a"), jedinecna, chyba), posledni);
    EXPECT_FALSE(jedinecna);
    EXPECT_FALSE(chyba);
    EXPECT_EQ(NajdiPSKdleTake(*porosty, S("4"), jedinecna, chyba), posledni);
    EXPECT_TRUE(jedinecna);
    EXPECT_EQ(NajdiPSKdleTake(*porosty, S("9"), jedinecna, chyba), nullptr);
}

class HovalTest : public PristupyTest
{
protected:
    HovalTest()
    {
        auto *nexor = new TCiselNexor;
        nexor->SetName(S("CiselNexor"));
        mLhc.PridejPomocneDite(nexor);
        auto *radek = new THovalRSH;
        radek->mTVL = 5;
        radek->mSLT_LT[0] = S("5B");
        radek->mHL_DR[0] = S("SM");
        radek->mZAST_DR[0] = 60;
        radek->mV_DR[0] = S("BK");
        nexor->HovalRSHMN()->SetNextElement(radek);
        mSkupina->SetPropertyAsInteger(S("CIL_HS"), 5);
        mSkupina->SetPropertyAsString(S("LT"), S("5B"));
        mEtaz->SetPropertyAsString(S("ETAZ_PS"), S("2"));
    }
};

TEST_F(HovalTest, SignByMainAndAccompanyingSpecies)
{
    struct Pripad
    {
        qint32 smrk, buk;
        const char *klasBuku, *znak;
    };
    for (const Pripad &c : {Pripad{60, 40, "", "1"}, {40, 60, "", "2"}, {20, 80, "", "3"}, {60, 40, "D", "4"}}) {
        mEtaz->DrevinaMN()->Vyprazdni();
        Drevina(mEtaz, "SM", c.smrk);
        Drevina(mEtaz, "BK", c.buk)->SetPropertyAsString(S("GEN_KLAS"), S(c.klasBuku));
        EXPECT_EQ(TPristupyLesOdd::ZnakPSKDleHoval(*mSkupina), S(c.znak)) << c.smrk << " " << c.klasBuku;
    }
    EXPECT_TRUE(Zpravy().isEmpty());
    mSkupina->SetPropertyAsInteger(S("CIL_HS"), 6);
    EXPECT_EQ(TPristupyLesOdd::ZnakPSKDleHoval(*mSkupina), S("0"));
    EXPECT_EQ(Zpravy(), QStringList{S("nenasel Radek RSH")});
}

TEST_F(HovalTest, SignItemReplacedInPlace)
{
    Drevina(mEtaz, "SM", 60);
    Drevina(mEtaz, "BK", 40);
    mSkupina->SetPropertyAsString(S("TxtNepis"), S("pozn.;ZnakPSKDleHoval=2;další poznámka"));
    TPristupyLesOdd::DoplnZnakPSKDleHoval(*mSkupina);
    EXPECT_EQ(Text(mSkupina, "TxtNepis"), S("pozn.;ZnakPSKDleHoval=1;další poznámka"));
    mSkupina->SetPropertyAsString(S("TxtNepis"), S("jen text"));
    TPristupyLesOdd::DoplnZnakPSKDleHoval(*mSkupina);
    EXPECT_EQ(Text(mSkupina, "TxtNepis"), S("ZnakPSKDleHoval=1;jen text"));
}

TEST_F(PristupyTest, DeepCopyOfAStandSharesNothing)
{
    auto *kategorie = new TKategorie1;
    mPorost->Kategorie1MN()->SetNextElement(kategorie);
    kategorie->SetPropertyAsString(S("KATEGORIE"), S("10"));
    mPorost->POR_TEXT() = QStringList{S("řádek")};
    mEtaz->SetETAZ(S("1"));
    TDrevina *d = Drevina(mEtaz, "SM", 70);
    auto *p = new TPoskozeni;
    d->PoskozeniMN()->SetNextElement(p);
    p->SetPOSKOZ_D(26);
    mEtaz->ZalesneniMN()->SetNextElement(new TZalesneni);
    mPorost->JinyPozemekMN()->SetNextElement(new TJinyPozemek);
    mSkupina->SetPropertyAsString(S("NPR_KOD"), S("12$15"));

    std::unique_ptr<TPorost> kopie(KopieCela(*mPorost));
    ASSERT_TRUE(kopie);
    EXPECT_TRUE(kopie->BylNoveVytvoren());
    EXPECT_EQ(kopie->GetOwnersCount(), 0) << "the caller places the copy";
    EXPECT_EQ(kopie->POR(), mPorost->POR());
    EXPECT_EQ(kopie->POR_TEXT(), mPorost->POR_TEXT());
    ASSERT_NE(Kategorie1N(*kopie, 0), nullptr);
    EXPECT_NE(Kategorie1N(*kopie, 0), kategorie);
    EXPECT_EQ(Text(Kategorie1N(*kopie, 0), "KATEGORIE"), S("10"));
    EXPECT_EQ(JinyPozemekN(*kopie, 0) != nullptr, true);

    TPorostniSkupina *s = PorostniSkupinaN(*kopie, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s, mSkupina);
    EXPECT_EQ(Text(s, "NPR_KOD"), S("12$15")) << "protection codes live in sets of their own";
    s->SetPropertyAsString(S("NPR_KOD"), S("7"));
    EXPECT_EQ(Text(mSkupina, "NPR_KOD"), S("12$15"));
    TEtaz *e = EtazN(*s, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ETAZ(), mEtaz->ETAZ());
    EXPECT_TRUE(e->BylNoveVytvoren());
    TDrevina *dk = DrevinaN(*e, 0);
    ASSERT_NE(dk, nullptr);
    EXPECT_EQ(dk->GetPropertyAsInteger(S("ZAST")), 70);
    ASSERT_NE(PoskozeniN(*dk, 0), nullptr);
    EXPECT_EQ(PoskozeniN(*dk, 0)->POSKOZ_D(), 26);
    EXPECT_NE(ZalesneniN(*e, 0), nullptr);

    // Changing the copy leaves the source as it was.
    dk->SetPropertyAsInteger(S("ZAST"), 10);
    PoskozeniN(*dk, 0)->SetPOSKOZ_D(3);
    EXPECT_EQ(d->GetPropertyAsInteger(S("ZAST")), 70);
    EXPECT_EQ(p->POSKOZ_D(), 26);
    EXPECT_EQ(mSkupina->EtazMN()->PocetPrvku(), 1);
}

} // namespace
