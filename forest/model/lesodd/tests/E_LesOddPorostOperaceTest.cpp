#include "forest/model/lesodd/E_LesOddPorostOperace.h"

#include "forest/model/tests/E_LesOddOperaceTestPrvky.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"

namespace {

using PorostOperaceTest = OperaceTest;

TEST_F(PorostOperaceTest, PrevailingValuesByArea)
{
    struct Pripad
    {
        const char *nazev;
        QList<std::pair<const char *, double>> skupiny; // SLT and area
        const char *slt;
        qint32 lvs;
    };
    const QList<Pripad> pripady = {
        {"summed areas", {{"1A", 2.0}, {"3B", 1.5}, {"1A", 0.5}}, "1A", 1},
        {"equal areas: the first met wins", {{"3B", 1.0}, {"1A", 1.0}}, "3B", 3},
        {"LVS from the first character", {{"5A", 1.0}, {"5B", 1.0}, {"3C", 1.5}}, "3C", 5},
        {"an empty value lends its area to the next new one", {{"", 1.0}, {"2C", 0.5}, {"4A", 1.2}}, "2C", 4},
        {"no group", {}, "", 0},
    };
    for (const Pripad &p : pripady) {
        TPorost porost;
        porost.SetPOR(QStringLiteral("1"));
        int i = 0;
        for (const auto &[slt, plocha] : p.skupiny) {
            TPorostniSkupina *s = Skupina(&porost, QString::number(++i), plocha);
            O::SLT(*s) = QString::fromLatin1(slt);
        }
        EXPECT_EQ(PrevazujiciSLT(porost), QString::fromLatin1(p.slt)) << p.nazev;
        EXPECT_EQ(PrevazujiciLVS(porost), p.lvs) << p.nazev;
    }
}

TEST_F(PorostOperaceTest, PrevailingValuesOverTheCompartment)
{
    TPorostniSkupina *a = Skupina(QStringLiteral("1"), 1.0);
    O::LT(*a) = QStringLiteral("3B1");
    TDilec *dilec = mPorost->OwnerDilec();
    TPorost *druhy = Pridej<TPorost>(dilec->PorostMN());
    druhy->SetPOR(QStringLiteral("2"));
    TPorostniSkupina *b = Skupina(druhy, QStringLiteral("1"), 2.0);
    O::LT(*b) = QStringLiteral("5A2");
    TOddeleni *oddeleni = dilec->OwnerOddeleni();
    EXPECT_EQ(PrevazujiciLT(*oddeleni), QStringLiteral("5A2"));
    EXPECT_EQ(PrevazujiciSLT(*oddeleni), QStringLiteral("5A")) << "SLT read from LT";
    EXPECT_EQ(PrevazujiciLVS(*oddeleni), 5);
    EXPECT_EQ(PrevazujiciLT(*mPorost), QStringLiteral("3B1"));
}

TEST_F(PorostOperaceTest, SiteAccessors)
{
    TPorostniSkupina *s = Skupina(QStringLiteral("1"), 1.0);
    s->SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("1a3"));
    EXPECT_EQ(O::LT(*s), QStringLiteral("1A3")) << "stored upper-cased";
    EXPECT_EQ(SLT(*s), QStringLiteral("1A"));
    EXPECT_EQ(s->GetPropertyAsString(QStringLiteral("SLT")), QStringLiteral("1A"));
    EXPECT_EQ(STAN_RADA(*s), QStringLiteral("A"));
    O::LT(*s) = QStringLiteral("1");
    EXPECT_EQ(SLT(*s), QStringLiteral("1"));
    EXPECT_TRUE(STAN_RADA(*s).isEmpty());
    O::SLT(*s) = QStringLiteral("2B");
    EXPECT_EQ(SLT(*s), QStringLiteral("2B")) << "a stored SLT wins";
    s->SetPropertyAsString(QStringLiteral("DAN"), QStringLiteral("ab"));
    EXPECT_EQ(s->GetPropertyAsString(QStringLiteral("DAN")), QStringLiteral("AB"));
}

TEST_F(PorostOperaceTest, PocetCastiSlovne)
{
    TPorostniSkupina *s = Skupina(QStringLiteral("1"), 1.0);
    for (const auto &[casti, text] : {std::pair{0, ""}, {1, ""}, {2, "2 části."}, {3, "3 části."}, {4, "4 části."},
                                      {5, "5 částí."}, {7, "7 částí."}}) {
        O::PocetCasti(*s) = casti;
        EXPECT_EQ(s->GetPropertyAsString(QStringLiteral("PocetCastiSlovne")), QString::fromUtf8(text)) << casti;
    }
    s->SetPropertyAsString(QStringLiteral("PocetCastiSlovne"), QStringLiteral("9 částí."));
    EXPECT_EQ(O::PocetCasti(*s), 7) << "writing has no effect";
}

TEST_F(PorostOperaceTest, SmallAttributes)
{
    TPorostniSkupina *s = Skupina(QStringLiteral("1"), 1.5);
    s->SetPropertyAsString(QStringLiteral("PSK_P"), QStringLiteral("0.001"));
    EXPECT_DOUBLE_EQ(s->Plocha(), 1.5) << "an area of 0.001 or less is ignored";
    EXPECT_EQ(s->GetPropertyAsString(QStringLiteral("Ozn")), s->PSK());

    TDrevina d;
    O::GEN_PUVOD_OBLAST(d) = QStringLiteral("ABCD");
    EXPECT_EQ(GEN_PUVOD_OBLAST_ZKR(d), QStringLiteral("ABC"));
    O::GEN_PUVOD_OBLAST(d) = QStringLiteral("AB");
    EXPECT_EQ(GEN_PUVOD_OBLAST_ZKR(d), QStringLiteral("AB"));

    auto *b = Pridej<TBezlesi>(mPorost->BezlesiMN());
    b->SetBZL(7);
    EXPECT_EQ(b->GetPropertyAsString(QStringLiteral("Ozn")), QStringLiteral("7"));
    O::BZL_VYUZ(*b) = QStringLiteral("X");
    b->SetPropertyAsString(QStringLiteral("BZL_VYUZ1"), QStringLiteral("Y"));
    EXPECT_EQ(b->GetPropertyAsString(QStringLiteral("BZL_VYUZ1")), QStringLiteral("X"));

    mPorost->SetPropertyAsInteger(QStringLiteral("KAT_SPEC"), 3);
    auto *k = Pridej<TKategorie1>(mPorost->Kategorie1MN());
    EXPECT_EQ(k->GetPropertyAsInteger(QStringLiteral("KAT_SPEC")), 3);
}

TEST_F(PorostOperaceTest, SearchByDesignationWithoutBlanks)
{
    TPorostniSkupina *s = Skupina(QStringLiteral("1a"), 1.0);
    Skupina(QStringLiteral("2"), 1.0);
    EXPECT_EQ(NajdiPSK(*mPorost, QStringLiteral(" 1a ")), s);
    EXPECT_EQ(NajdiPSK(*mPorost, QStringLiteral("1 a")), s);
    EXPECT_EQ(NajdiPSK(*mPorost, QStringLiteral("3")), nullptr);
    TEtaz *e = Etaz(s, QStringLiteral("2"));
    EXPECT_EQ(NajdiEtaz(*s, QStringLiteral(" 2")), e);
}

TEST_F(PorostOperaceTest, OznacVseEditovaneMarksTheWholeGroup)
{
    TPorostniSkupina *s = Skupina(QStringLiteral("1"), 1.0);
    TEtaz *e = Etaz(s, QStringLiteral("1"));
    TDrevina *d = Drevina(e, QStringLiteral("SM"));
    auto *p = Pridej<TPoskozeni>(d->PoskozeniMN());
    TZalesneni *z = Zalesneni(e, QStringLiteral("BK"), 100);
    OznacVseEditovane(*s);
    for (TObecnyLesniPrvek *prvek : std::initializer_list<TObecnyLesniPrvek *>{s, e, d, p, z})
        EXPECT_TRUE(prvek->BylEditovan()) << prvek->GetName().toStdString();
}

class SlouceniTest : public OperaceTest
{
protected:
    SlouceniTest()
    {
        // The first stand has group 2 only; the second is the first with group 1.
        Skupina(QStringLiteral("2"), 1.0);
        mDruhy = Pridej<TPorost>(mPorost->OwnerDilec()->PorostMN());
        mDruhy->SetPOR(QStringLiteral("2"));
        mCil = Skupina(mDruhy, QStringLiteral("1"), 2.0);
        mZdroj = Skupina(mDruhy, QStringLiteral("2"), 1.0);
        O::ZAKM(*Etaz(mCil, QStringLiteral("1"))) = 10;
        O::ZAKM(*Etaz(mZdroj, QStringLiteral("2"))) = 10;
        for (TEtaz *e : operace::Etaze(*mCil) + operace::Etaze(*mZdroj))
            O::ETAZ_PP(*e) = 1.0;
    }
    TPorost *mDruhy = nullptr;
    TPorostniSkupina *mCil = nullptr;
    TPorostniSkupina *mZdroj = nullptr;
};

TEST_F(SlouceniTest, MergesOnlyInTheFirstStandWithTheTarget)
{
    SlucPorostniSkupiny(*mPorost->OwnerDilec(), QStringLiteral("1/2"), false);
    EXPECT_EQ(mPorost->PorostniSkupinaMN()->PocetPrvku(), 1) << "the first stand is not merged";
    ASSERT_EQ(mDruhy->PorostniSkupinaMN()->PocetPrvku(), 1);
    EXPECT_EQ(mDruhy->AktualniPorostniSkupina(), mCil);
    EXPECT_EQ(mCil->EtazMN()->PocetPrvku(), 2);
    EXPECT_EQ(mCil->PSK(), TNazvyLesOdd::PSKzEtazi3(*mCil));
    EXPECT_EQ(mCil->GetName(), QStringLiteral("SKUP ") + mCil->PSK());
    EXPECT_DOUBLE_EQ(mCil->Plocha(), 2.0);
}

TEST_F(SlouceniTest, RecomputedAreaScalesTheStocking)
{
    SlucPorostniSkupiny(*mPorost->OwnerDilec(), QStringLiteral("1/2"), true);
    for (TEtaz *e : operace::Etaze(*mCil)) {
        EXPECT_EQ(O::ZAKM(*e), 5);
        EXPECT_DOUBLE_EQ(O::ETAZ_PS(*e), 2.0);
    }
    EXPECT_DOUBLE_EQ(O::Vymera(*mCil), 2.0);
    EXPECT_DOUBLE_EQ(O::Plocha0(*mCil), 2.0);
}

TEST_F(SlouceniTest, AListWithoutSlashDoesNothing)
{
    SlucPorostniSkupiny(*mPorost->OwnerDilec(), QStringLiteral("1"), true);
    EXPECT_EQ(mDruhy->PorostniSkupinaMN()->PocetPrvku(), 2);
}

} // namespace

namespace {

TEST_F(PorostOperaceTest, NewAreaWrittenAsZorvanIsSpreadOverTheStoreys)
{
    TPorostniSkupina *s = Skupina(QStringLiteral("1"), 2.0);
    TEtaz *e = Etaz(s, QStringLiteral("1"), 2.0);
    O::TV_P(*e) = 1.0;
    s->SetPropertyAsString(QStringLiteral("PSK_P_ZORVAN"), QStringLiteral("0.001"));
    EXPECT_DOUBLE_EQ(s->Plocha(), 2.0) << "ignored";
    SetPSK_P_ZORVAN(*s, 3.0);
    EXPECT_DOUBLE_EQ(O::StaraPlocha(*s), 2.0);
    EXPECT_DOUBLE_EQ(s->Plocha(), 3.0);
    EXPECT_TRUE(O::TV_PMenit(*e)) << "no aqua cell: every value follows";
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*e), 3.0);
    EXPECT_DOUBLE_EQ(O::TV_P(*e), 1.5);
    EXPECT_DOUBLE_EQ(O::ETAZ_PP(*e), 3.0);
}

TEST_F(PorostOperaceTest, SiteCodesWithoutCodeListsTouchOnlyTheirElements)
{
    TPorostniSkupina *s = Skupina(QStringLiteral("1"), 1.0);
    auto *b = Pridej<TBezlesi>(mPorost->BezlesiMN());
    auto *j = Pridej<TJinyPozemek>(mPorost->JinyPozemekMN());
    SpoctiPLT(*mPorost);
    EXPECT_EQ(O::PLT(*s), QStringLiteral("není čísel"));
    EXPECT_EQ(O::PLT(*b), QStringLiteral("není čísel"));
    EXPECT_TRUE(O::PLT(*j).isEmpty()) << "other land is not touched";
    SpoctiCIL_HS(*mPorost);
    EXPECT_EQ(O::CIL_HS(*s), -11);
}

} // namespace
