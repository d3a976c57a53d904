#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "forest/model/obec/ELesObecSoubory.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class CiselnikyTest : public LesniTest
{
protected:
    CiselnikyTest() { RegisterLesCisOrClasses(); }

    static TMajPoPorostech *PridejPorost(Tmajetky &owner, qint32 odd, const QString &dil, const QString &por,
                                         const QString &psk = {}, qint32 jp = 0)
    {
        auto *s = new TMajPoPorostech;
        s->mODD = odd;
        s->mDIL = dil;
        s->mPOR = por;
        s->SetPSK(psk);
        s->mJP = jp;
        s->SetName(QString::number(owner.MajPoPorostech()->GetCount() + 1));
        owner.MajPoPorostech()->SetNextElement(s);
        return s;
    }

    static Tmajetky *Majitel(const QString &kind, const QString &code, const QString &olh = {})
    {
        auto *owner = new Tmajetky;
        owner->mMAJ_DRUH_C = kind;
        owner->mMAJ_KOD_C = code;
        owner->mOLH_C = olh;
        owner->SetName(kind + "/" + code);
        return owner;
    }
};

TEST_F(CiselnikyTest, NewOwnerDefaults)
{
    Tmajetky owner;
    EXPECT_EQ(owner.GetPropertyAsString("MAJ_DRUH_C"), "0");
    EXPECT_EQ(owner.GetPropertyAsString("MAJ_KOD_C"), "99999");
    EXPECT_EQ(owner.GetPropertyAsString("MAJ_KOD_C0"), "000000000099999");
    // A written MAJ_KOD_C0 is kept apart and never read.
    owner.SetPropertyAsString("MAJ_KOD_C0", "1");
    EXPECT_EQ(owner.GetPropertyAsString("MAJ_KOD_C0"), "000000000099999");
}

TEST_F(CiselnikyTest, LongNameSplitsAndRebuildsAlsoThroughAStoredFile)
{
    QString name;
    for (int i = 0; i < 300; ++i)
        name += QChar(u'a' + i % 26);
    name[253] = u'Ž';
    name[254] = u'ř';
    Tmajetky owner;
    owner.mMAJ_NAZ_C = name;
    const QString c1 = owner.GetPropertyAsString("MAJ_NAZ_C1");
    const QString c2 = owner.GetPropertyAsString("MAJ_NAZ_C2");
    EXPECT_EQ(c1.size(), 254);
    EXPECT_EQ(c2.size(), 46);
    EXPECT_TRUE(c1.endsWith(u'Ž'));
    EXPECT_TRUE(c2.startsWith(u'ř'));

    Tmajetky copy;
    copy.SetPropertyAsString("MAJ_NAZ_C1", c1);
    copy.SetPropertyAsString("MAJ_NAZ_C2", c2);
    EXPECT_EQ(copy.mMAJ_NAZ_C, name);

    Tmajetky shortName;
    shortName.mMAJ_NAZ_C = "Les";
    EXPECT_EQ(shortName.GetPropertyAsString("MAJ_NAZ_C1"), "Les");
    EXPECT_EQ(shortName.GetPropertyAsString("MAJ_NAZ_C2"), "");

    // Stored and read back: the name, the manager under its stored name and the postal text survive.
    QTemporaryDir dir;
    TmajetkyMN set;
    Tmajetky *stored = Majitel("1", "22", "OLH-A");
    stored->mMAJ_NAZ_C = name;
    stored->SetPSC_txt_C("60200@x");
    stored->mLesniPoz_C = 1.5;
    set.SetNextElement(stored);
    const QString file = dir.filePath("Maj.NEX");
    UlozMnozinuDoSouboru(set, file, 0);
    std::unique_ptr<TElement> tree = NactiPrvekZeSouboru(file, true);
    ASSERT_NE(tree, nullptr) << Zpravy().join("|").toStdString();
    auto *loaded = dynamic_cast<TmajetkyMN *>(tree.get());
    ASSERT_NE(loaded, nullptr);
    Tmajetky *back = loaded->NajdiMajitele("1", "22");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mMAJ_NAZ_C, name);
    EXPECT_EQ(back->mOLH_C, "OLH-A");
    EXPECT_EQ(back->PSC_txt_C(), "60200@x");
    EXPECT_EQ(back->mPSC_C, 60200);
    EXPECT_DOUBLE_EQ(back->LesniPoz_C(), 1.5);
}

TEST_F(CiselnikyTest, PostalCodeText)
{
    struct Case
    {
        QString written; // "-": nothing written
        qint32 psc;      // PSC_C before
        QString read;
        qint32 pscAfter;
    };
    const Case cases[] = {
        {"12345X", 0, "12345X", 12345},
        {"-", 0, "", 0},
        {"-", 60200, "60200", 60200},
        {"602 00@Brno 2", 0, "602 00@Brno 2", 60200},
        {" 0 ", 5, "", 0},
    };
    for (const Case &c : cases) {
        Tmajetky owner;
        owner.mPSC_C = c.psc;
        if (c.written != "-")
            owner.SetPropertyAsString("PSC_txt_C", c.written);
        EXPECT_EQ(owner.GetPropertyAsString("PSC_txt_C"), c.read) << c.written.toStdString();
        EXPECT_EQ(owner.mPSC_C, c.pscAfter) << c.written.toStdString();
    }
}

TEST_F(CiselnikyTest, AreasReadToFourDecimals)
{
    Tmajetky owner;
    owner.mLesniPoz_C = 1.234567;
    owner.mJinePoz_C = 0.00005; // a half rounds to even
    EXPECT_DOUBLE_EQ(owner.LesniPoz_C(), 1.2346);
    EXPECT_DOUBLE_EQ(owner.JinePoz_C(), 0.0);
}

TEST_F(CiselnikyTest, MergingOwnersCombinesForestManagers)
{
    struct Case
    {
        QString present;
        QString added;
        QString result;
    };
    const Case cases[] = {
        {"OLH-A", "OLH-B", "Více OLH"},
        {"", "OLH-B", "OLH-B"},
        {"OLH-A", "", "OLH-A"},
        {"OLH A", " OLHA", "OLH A"}, // equal without blanks
    };
    for (const Case &c : cases) {
        TmajetkyMN set;
        set.PridejMajitele(Majitel("1", "22", c.present));
        std::unique_ptr<Tmajetky> merged(Majitel(" 1", "22 ", c.added));
        set.PridejMajitele(merged.get());
        EXPECT_EQ(set.GetCount(), 1);
        EXPECT_FALSE(merged->IsHeld());
        EXPECT_EQ(set.NajdiMajitele("1", "22")->mOLH_C, c.result) << c.present.toStdString();
    }
    TmajetkyMN set;
    set.PridejMajitele(Majitel("1", "22"));
    set.PridejMajitele(Majitel("2", "22"));
    EXPECT_EQ(set.GetCount(), 2);
    EXPECT_EQ(set.NajdiMajitele("3", "22"), nullptr);
}

class OlhSeznamyTest : public CiselnikyTest
{
protected:
    OlhSeznamyTest()
    {
        mOwner = Majitel("1", "22", "HLAVNI");
        mOwner->mOLH1_C = "PRVNI";
        mOwner->mOLH2_C = "DRUHY";
        mOwner->mOLH3_C = "TRETI";
        mSet.PridejMajitele(mOwner);
        // Items without a stand letter name stand groups: 12A1 is group 1 of 12A.
        PridejPorost(*mOwner, 12, "A", "", "1");
        PridejPorost(*mOwner, 12, "A", "", "2");
        PridejPorost(*mOwner, 13, "B", "", "1a");
    }
    [[nodiscard]] QString Seznam(int n) const { return mOwner->GetPropertyAsString(QStringLiteral("NamePorostuOLH%1").arg(n)); }

    TmajetkyMN mSet;
    Tmajetky *mOwner;
};

TEST_F(OlhSeznamyTest, StandsMoveBetweenListsAndSetTheirManager)
{
    EXPECT_EQ(Seznam(1), "");
    mOwner->SetPropertyAsString("NamePorostuOLH1", "12A1 13B1a");
    EXPECT_EQ(Seznam(1), " 12A1 13B1a");
    EXPECT_EQ(mSet.OLHPorostu("1", "22", 12, "A", "", "1"), "PRVNI");
    EXPECT_EQ(mSet.OLHPorostu("1", "22", 12, "A", "", " 2 "), "HLAVNI");

    mOwner->SetPropertyAsString("NamePorostuOLH2", "12A1");
    EXPECT_EQ(Seznam(1), " 13B1a");
    EXPECT_EQ(Seznam(2), " 12A1");
    EXPECT_EQ(Seznam(3), " ");
    EXPECT_EQ(mSet.OLHPorostu("1", "22", 12, "A", "", "1"), "DRUHY");
    EXPECT_EQ(mSet.OLHPorostu("9", "22", 12, "A", "", "1"), "");
    // The record stays in the owner's own list, held by two lists at once.
    EXPECT_EQ(mOwner->MajPoPorostech()->GetCount(), 3);
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(OlhSeznamyTest, RejectedWritesChangeNothing)
{
    mOwner->SetPropertyAsString("NamePorostuOLH1", "12A1");
    struct Case
    {
        QString written;
        QString message;
    };
    const Case cases[] = {
        {"12A2", "V porostech OLH nelze mazat, pokud chcete ubrat porost, zapište jej k novému OLH. Oddělujte mezerou."},
        {"12A1 12a1", "Chyba při vkládání porostu u OLH1:\"Jmeno porostu nebo porostni skupiny \"12a1\" musí být "
                      "označení dílce velkým písmenem.\""},
        {"12A1 A1", "Chyba při vkládání porostu u OLH1:\"Jmeno porostu nebo porostni skupiny \"A1\" musí obsahovat "
                    "císlo oddělení.\""},
        {"12A1 12AB1a", "Chyba při vkládání porostu u OLH1:\"V \"12AB1a\" je jméno porostu \"B\" a zaroveň jméno "
                      "por.skupiny \"\" Může být uvedeno buď jedno nebo druhé.\""},
    };
    for (const Case &c : cases) {
        const int before = Zpravy().size();
        mOwner->SetPropertyAsString("NamePorostuOLH1", c.written);
        ASSERT_EQ(Zpravy().size(), before + 1) << c.written.toStdString();
        EXPECT_EQ(Zpravy().back(), c.message);
        EXPECT_EQ(Seznam(1), " 12A1");
        EXPECT_EQ(Seznam(2), " ");
    }
    // An unknown stand is reported and skipped, the rest goes in.
    mOwner->SetPropertyAsString("NamePorostuOLH1", "12A1 99C1 12A2");
    EXPECT_EQ(Zpravy().back(), " Porost \"99C1\" nepatří majiteli.");
    EXPECT_EQ(Seznam(1), " 12A1 12A2");
}

TEST_F(CiselnikyTest, StandTextsAndLookups)
{
    Tmajetky owner;
    TMajPoPorostech *s = PridejPorost(owner, 5, "A", "1", " 1 a");
    EXPECT_EQ(s->GetPropertyAsString("ODD_DIL_POR"), "5A11a");
    EXPECT_EQ(s->GetPropertyAsString("ODD_DIL_PORtr"), "0005A1");
    s->mJP = 3;
    EXPECT_EQ(s->ODD_DIL_POR(), "5A11a3");
    s->mMAJ_DRUH = 1;
    s->mMAJ_KOD = "22";
    s->mKU_KOD = 700;
    TMajPoPorostechMN *list = owner.MajPoPorostech();
    EXPECT_EQ(owner.MajPoPorostech(), list);
    EXPECT_EQ(list->NajdiPorost(1, "22", 5, "A", "1", -1, -1), s);
    EXPECT_EQ(list->NajdiPorost(1, "22", 5, "A", "1", 3, 700), s);
    EXPECT_EQ(list->NajdiPorost(1, "22", 5, "A", "1", 2, -1), nullptr);
    EXPECT_EQ(PorostVSeznamu(5, "A", "1", list, " 1a "), s);
    EXPECT_EQ(PorostVSeznamu(5, "A", "1", nullptr, "1a"), nullptr);

    TmajetkyMN set;
    Tmajetky *a = Majitel("1", "22");
    set.PridejMajitele(a);
    TMajPoPorostech *stand = PridejPorost(*a, 7, "B", "2");
    Tmajetky *found = nullptr;
    EXPECT_EQ(set.NajdiMajitelePorostu(7, "B", "2", "", found), stand);
    EXPECT_EQ(found, a);
    EXPECT_EQ(set.NajdiMajitelePorostu(7, "B", "3", "", found), nullptr);
    EXPECT_EQ(found, nullptr);
}

TEST_F(CiselnikyTest, StandListTextStopsAboveHundred)
{
    Tmajetky owner;
    PridejPorost(owner, 12, "A", "1");
    PridejPorost(owner, 12, "B", "2");
    EXPECT_EQ(owner.GetPropertyAsString("NamePorostu"), " 12A1 12B2");
    for (int i = 0; i < 99; ++i)
        PridejPorost(owner, 100 + i, "A", "1");
    EXPECT_EQ(owner.NamePorostu(), "příliš mnoho");
}

TEST_F(CiselnikyTest, RenamingRowTexts)
{
    struct Case
    {
        QString text;
        quint8 state;
    };
    const Case cases[] = {{"BudeSmazan", 2}, {"budesmazan", 2}, {"BYLNOVEZAVEDEN", 1}, {"nezmenilse", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(TextNaTypZmeny(c.text), c.state) << c.text.toStdString();
    EXPECT_TRUE(Zpravy().isEmpty());
    EXPECT_EQ(TextNaTypZmeny("Jiny"), 0);
    EXPECT_EQ(Zpravy(), QStringList("Neznám typZmeny =\"jiny\""));
    EXPECT_EQ(TypZmenyNaText(1), "bylNoveZaveden");
    EXPECT_EQ(TypZmenyNaText(7), "");

    TTransforDleMajitele row;
    row.mMAJ_DRUH = 1;
    row.mMAJ_KOD = "22";
    row.mODD = 12;
    row.mDIL = "A";
    row.mPOR = "1";
    EXPECT_EQ(row.GetPropertyAsString("celeOzn"), "MAJDR:1MAJKOD:22 por:\"12A1\" Zmena: nezmenilse");
    EXPECT_EQ(row.GetPropertyAsString("OddDilPor"), "10012A1");
    row.SetPropertyAsString("Zmena_nazev", "BudeSmazan");
    EXPECT_EQ(row.mZmena, 2);
}

TEST_F(CiselnikyTest, DecisionTypeKeyAndSetPrefixes)
{
    TTypRozhodnuti typ;
    typ.mTyp_Dokum = "R ";
    typ.mKod = " 1";
    EXPECT_EQ(typ.GetPropertyAsString("JedinecnyTyp"), "R1");
    struct Case
    {
        std::unique_ptr<TLesniMnozina> set;
        const char *prefix;
    };
    Case cases[] = {{std::make_unique<TKodPopisMN>(), "KodPop"},   {std::make_unique<TKodPlochaMN>(), "KodPloch"},
                    {std::make_unique<TKodPlochaZASTMN>(), "PloZast"}, {std::make_unique<TOrgUrMN>(), "OrgUr"},
                    {std::make_unique<TCisSCHUMN>(), "SCHU"},     {std::make_unique<TOLHMN>(), "CiOLH"},
                    {std::make_unique<TTypRozhodnutiMN>(), "TypRozh"}, {std::make_unique<TVybTextMN>(), "VybTxt"},
                    {std::make_unique<TTransforDleMajiteleMN>(), "Transf"},
                    {std::make_unique<TMajPoPorostechMN>(), "MajPoPor"}, {std::make_unique<TmajetkyMN>(), "CiMaj"}};
    for (Case &c : cases) {
        EXPECT_EQ(c.set->PredponaName(), c.prefix);
        c.set->SetNovyPrvek("1");
        ASSERT_NE(c.set->AktualniPrvek(), nullptr) << c.prefix;
        EXPECT_TRUE(c.set->AktualniPrvek()->InheritsFrom(*c.set->TridaPrvku())) << c.prefix;
    }
}

TEST_F(CiselnikyTest, SelectableTextsRoundTrip)
{
    QTemporaryDir dir;
    TPoznNmdDto texts;
    auto add = [](TVybTextMN *list, const QString &text) {
        list->SetNovyPrvekVzdy(text);
        static_cast<TVybText *>(list->AktualniPrvek())->mVybTxt = text;
    };
    add(texts.VyberPoznamek(), "poznámka");
    add(texts.VyberNMD(), "nmd");
    add(texts.VyberDTO(), "dto");
    texts.UlozVybery(dir.path());
    texts.UlozVybery(dir.path());
    EXPECT_TRUE(QFile::exists(dir.filePath("VybPozn1.NEX")));

    TPoznNmdDto read;
    read.NactiVybery(dir.path());
    ASSERT_EQ(read.VyberPoznamek()->GetCount(), 1);
    EXPECT_EQ(read.VyberPoznamek()->GetElement(0)->GetPropertyAsString("VybTxt"), "poznámka");
    EXPECT_EQ(read.VyberDTO()->GetElement(0)->GetPropertyAsString("VybTxt"), "dto");
    EXPECT_EQ(read.GetCount(), 3);

    // Without "VybPozn.NEX" the lists start empty and nothing is reported.
    QTemporaryDir empty;
    read.NactiVybery(empty.path());
    EXPECT_EQ(read.VyberNMD()->GetCount(), 0);
    EXPECT_EQ(read.GetCount(), 3);
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST(OznaceniPorostu, ItemsAreTakenApart)
{
    struct Case
    {
        QString text;
        TOznaceniPorostu parts;
    };
    const Case cases[] = {
        {"12", {"12", "", "", ""}},
        {"12A", {"12", "A", "", ""}},
        {"12A1", {"12", "A", "", "1"}},
        {"12Ab", {"12", "A", "b", ""}},
        {"12Ab1a", {"12", "A", "b", "1a"}},
        {"12A1a", {"12", "A", "", "1a"}},
        {"A1", {"", "A", "", "1"}},
    };
    for (const Case &c : cases) {
        const TOznaceniPorostu o = RozlozOznaceniPorostu(c.text);
        EXPECT_EQ(QStringList({o.ODD, o.DIL, o.POR, o.PSK}),
                  QStringList({c.parts.ODD, c.parts.DIL, c.parts.POR, c.parts.PSK}))
            << c.text.toStdString();
    }
}

} // namespace
