#include "forest/model/lesodd/E_LesOddPristupy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *text) { return QString::fromUtf8(text); }

class VymenneTvaryTest : public ::testing::Test
{
protected:
    VymenneTvaryTest()
    {
        RegisterLesOddClasses();
        RegisterLesCisOrClasses();
        mEtaz = mLhc.AktualniEtazVzdy();
        mSkupina = mEtaz->OwnerPorostniSkupina();
        mPorost = mEtaz->OwnerPorost();
    }
    TCiselNexor &Nexor()
    {
        if (!mNexor) {
            mNexor = new TCiselNexor;
            mNexor->SetName(S("CiselNexor"));
            mLhc.PridejPomocneDite(mNexor);
        }
        return *mNexor;
    }
    TDrevina *Drevina()
    {
        auto *d = new TDrevina;
        mEtaz->DrevinaMN()->SetNextElement(d);
        d->SetDR_ZKR(S("SM"));
        return d;
    }
    static QString Text(TElement *e, const char *prop) { return e->GetPropertyAsString(S(prop)); }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TEtaz *mEtaz = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
    TPorost *mPorost = nullptr;
    TCiselNexor *mNexor = nullptr;
};

// Every two-decimal form: what is stored, how it reads, and what writing texts stores.
TEST_F(VymenneTvaryTest, TwoDecimalFormsRoundTrip)
{
    struct Pripad
    {
        const char *pole, *xml, *ulozeno, *cteno;
    };
    for (const Pripad &c : {Pripad{"TV_P", "TV_P_XML", "0.125", "0.12"}, {"TO_P", "TO_P_XML", "0.135", "0.14"},
                            {"PRO_P", "PRO_P_XML", "3", "3.00"}, {"ETAZ_PS", "ETAZ_PS_XML", "2.5", "2.50"},
                            {"ETAZ_PP", "ETAZ_PP_XML", "0.004", "0.00"}, {"TVYB_P", "TVYB_P_XML", "12.345", "12.35"}}) {
        mEtaz->SetPropertyAsString(S(c.pole), S(c.ulozeno));
        EXPECT_EQ(Text(mEtaz, c.xml), S(c.cteno)) << c.xml;
        for (const auto &[text, hodnota] : {std::pair{"1,25", 1.25}, {"1.25", 1.25}, {"písmena", 0.0}, {"", 0.0}}) {
            mEtaz->SetPropertyAsString(S(c.xml), S(text));
            EXPECT_DOUBLE_EQ(CisloVlastnosti(mEtaz, S(c.pole)), hodnota) << c.xml << " := " << text;
        }
        mEtaz->SetPropertyAsString(S(c.xml), S(c.cteno));
        EXPECT_EQ(Text(mEtaz, c.xml), S(c.cteno)) << c.xml << " round trip";
    }
    TDrevina *d = Drevina();
    d->SetPropertyAsString(S("PLOCHA_DREVINY"), S("0.125"));
    EXPECT_EQ(Text(d, "PLOCHA_DREVINY_XML"), S("0.12"));
    d->SetPropertyAsString(S("PLOCHA_DREVINY_XML"), S(" 0,5 "));
    EXPECT_DOUBLE_EQ(CisloVlastnosti(d, S("PLOCHA_DREVINY")), 0.5);
    EXPECT_EQ(Text(d, "HMOT_XML"), S("0.00")) << "no volume tables";

    mLhc.SetPropertyAsString(S("MVYCH_DO40_XML"), S("7,1"));
    EXPECT_EQ(Text(&mLhc, "MVYCH_DO40_XML"), S("7.10"));
    EXPECT_DOUBLE_EQ(CisloVlastnosti(&mLhc, S("MVYCH_DO40")), 7.1);
}

TEST_F(VymenneTvaryTest, ZeroCodesReadEmpty)
{
    TDrevina *d = Drevina();
    EXPECT_EQ(Text(d, "BON_A_XML"), QString());
    d->SetPropertyAsString(S("BON_A_XML"), S("28"));
    EXPECT_EQ(d->GetPropertyAsInteger(S("BON_A")), 28);
    EXPECT_EQ(Text(d, "BON_A_XML"), S("28"));
    d->SetPropertyAsString(S("BON_A_XML"), QString());
    EXPECT_EQ(d->GetPropertyAsInteger(S("BON_A")), 0);

    auto *p = new TPoskozeni;
    d->PoskozeniMN()->SetNextElement(p);
    EXPECT_EQ(Text(p, "POSKOZ_D_xml"), QString());
    EXPECT_EQ(Text(p, "POSKOZ_R_xml"), QString());
    p->SetPropertyAsString(S("POSKOZ_R_xml"), S("3"));
    EXPECT_EQ(p->GetPropertyAsInteger(S("POSKOZ_R")), 30);
    EXPECT_EQ(Text(p, "POSKOZ_R_xml"), S("3"));
    p->SetPropertyAsString(S("POSKOZ_D_xml"), S("26"));
    EXPECT_EQ(p->POSKOZ_D(), 26);
    EXPECT_EQ(Text(p, "POSKOZ_D_xml"), S("26"));

    mSkupina->SetPropertyAsString(S("KU_KOD_xml"), S("0"));
    EXPECT_EQ(Text(mSkupina, "KATUZE_KOD"), QString());
}

TEST_F(VymenneTvaryTest, StoreyDesignationAndStocking)
{
    mEtaz->SetPropertyAsString(S("ETAZ_XML"), S("1"));
    TEtaz jina;
    jina.SetETAZ(S("1"));
    EXPECT_EQ(mEtaz->ETAZ(), jina.ETAZ());
    EXPECT_EQ(Text(mEtaz, "ETAZ_XML"), S("1"));

    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("ZAKM_XML")), 10) << "empty storey of age 0";
    mEtaz->SetPropertyAsInteger(S("VEK"), 5);
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("ZAKM_XML")), 0);
    mEtaz->SetPropertyAsInteger(S("VEK"), 0);
    Drevina();
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("ZAKM_XML")), 0);
    mEtaz->SetPropertyAsInteger(S("ZAKM_XML"), 7);
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("ZAKM")), 7);

    mSkupina->SetPSK(S("1a"));
    EXPECT_EQ(Text(mSkupina, "PSK_XML"), S("1a"));
}

TEST_F(VymenneTvaryTest, FellingCodesFromTheAreaTable)
{
    struct Pripad
    {
        const char *prop, *pole, *stare, *nove, *vysledek;
    };
    for (const Pripad &c : {Pripad{"TO_NAL_P0135", "TO_NAL", "1", "2", "1"}, {"TO_NAL_P0135", "TO_NAL", "1", "0", "1"},
                            {"TO_NAL_P0135", "TO_NAL", "", " 2", "2"}, {"TO_NAL_P0135", "TO_NAL", "3", "2 ", "2"},
                            {"TO_ZPUSOB_P0135", "TO_ZPUSOB", "1", "2", "2"},
                            {"TO_ZPUSOB_P0135", "TO_ZPUSOB", "3", "2", "3"},
                            {"TO_ZPUSOB_P0135", "TO_ZPUSOB", "3", "x", "3"}}) {
        mEtaz->SetPropertyAsString(S(c.pole), S(c.stare));
        mEtaz->SetPropertyAsString(S(c.prop), S(c.nove));
        EXPECT_EQ(BezMezer(mEtaz->GetPropertyAsString(S(c.pole))), S(c.vysledek))
            << c.prop << " " << c.stare << " <- " << c.nove;
    }
}

TEST_F(VymenneTvaryTest, SiteValuesWithSubstitutes)
{
    for (const auto &[ulozeno, cteno] : {std::pair{"***", "0"}, {"   ", ""}, {"5", "5"}}) {
        mSkupina->SetPropertyAsString(S("PLT"), S(ulozeno));
        EXPECT_EQ(Text(mSkupina, "PLT_XML"), S(cteno)) << ulozeno;
    }
    mSkupina->SetPropertyAsString(S("SLT"), S("5B"));
    mSkupina->SetPropertyAsString(S("Plocha"), S("2"));
    auto *b = new TBezlesi;
    mPorost->BezlesiMN()->SetNextElement(b);
    EXPECT_EQ(b->GetPropertyAsInteger(S("LVS_XML")), 5) << "the stand's prevailing zone";
    EXPECT_EQ(Text(b, "SLT_XML"), S("5B"));
    EXPECT_EQ(Text(b, "SLT_BZL"), S("5B"));
    b->SetPropertyAsInteger(S("LVS"), 3);
    b->SetPropertyAsString(S("SLT"), S("3K"));
    EXPECT_EQ(b->GetPropertyAsInteger(S("LVS_XML")), 3);
    EXPECT_EQ(Text(b, "SLT_XML"), S("3K"));

    // Without a stored SLT the land's own forest type names it before the stand does.
    for (auto *land : std::initializer_list<TLesniPlosnyPrvek *>{b, new TJinyPozemek}) {
        if (land != b)
            mPorost->JinyPozemekMN()->SetNextElement(land);
        land->SetPropertyAsString(S("SLT"), S(""));
        land->SetPropertyAsString(S("LT"), S("1A3"));
        EXPECT_EQ(Text(land, "SLT_XML"), S("1A")) << land->ClassName().toStdString();
    }
    EXPECT_EQ(Text(b, "SLT_BZL"), S("1A"));
}

TEST_F(VymenneTvaryTest, ListsOfTheContainerAreOffered)
{
    mPorost->SetPropertyAsString(S("OLH_XML"), S("42"));
    EXPECT_EQ(mPorost->GetPropertyAsString(S("OLH_98n")), S("42")) << "stored without a container too";

    TLesniMnozina *olh = Nexor().OLHMN();
    mPorost->SetPropertyAsString(S("OLH_XML"), S("42"));
    ASSERT_EQ(olh->PocetPrvku(), 1);
    auto *novy = dynamic_cast<TOLH *>(olh->GetElement(olh->GetCount() - 1));
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(novy->mKOD, S("42"));
    novy->mJMENO = S("Novák");
    mPorost->SetPropertyAsString(S("OLH_XML"), S("42"));
    EXPECT_EQ(olh->PocetPrvku(), 1);
    EXPECT_EQ(novy->mJMENO, S("Novák")) << "an existing manager is left alone";

    TLesniMnozina *katastry = Nexor().katastryMN();
    mSkupina->SetPropertyAsString(S("KU_KOD_xml"), S("600001"));
    EXPECT_EQ(mSkupina->KU_KOD(), 600001);
    EXPECT_EQ(Text(mSkupina, "KU_KOD_xml"), S("600001"));
    EXPECT_EQ(katastry->PocetPrvku(), 1);
    mSkupina->SetPropertyAsString(S("KATUZE_KOD"), S(" "));
    EXPECT_EQ(katastry->PocetPrvku(), 1) << "a blank code adds nothing";
    EXPECT_EQ(mSkupina->KU_KOD(), 0);
}

TEST_F(VymenneTvaryTest, UnitCodeAndFlag)
{
    for (const auto &[text, lho] : {std::pair{" a ", "A"}, {"b", "N"}, {"", "N"}, {"A", "A"}}) {
        mLhc.SetPropertyAsString(S("LHO"), S(text));
        EXPECT_EQ(Text(&mLhc, "LHO"), S(lho)) << text;
    }
    mLhc.SetPropertyAsInteger(S("LHC_KOD_XML"), 123456);
    EXPECT_EQ(mLhc.GetPropertyAsInteger(S("LHC_KOD")), 123456);
    EXPECT_EQ(mLhc.GetPropertyAsInteger(S("LHC_KOD_XML")), 123456) << "neither conversion applies";
    mLhc.SetPropertyAsBoolean(S("ExportProZIR"), true);
    EXPECT_EQ(mLhc.GetPropertyAsInteger(S("LHC_KOD_XML")), 123456) << "no conversion table";
    ASSERT_EQ(mInteraction->records().size(), 1u);
    EXPECT_TRUE(mInteraction->records()[0].text.startsWith(S("V tabulce \"\\ciselnik\\LHC_ZIR.DB\" není uveden")));
}

} // namespace
