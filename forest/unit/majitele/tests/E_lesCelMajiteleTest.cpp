// The owners of a unit: the owners list collected over a walk of the unit,
// the owner details of TBSepMaj.DB, the compartments of one owner, and the
// owners' return table with its chooser. The units are older stand
// databases and old record files whose compartments the tests build.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/majitele/Majitel.h"
#include "forest/unit/majitele/PripojeniMajitele.h"
#include "forest/unit/tests/CtenariZkusebni.h"
#include "forest/unit/majitele/tests/PorostyMajitelu.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/LesniStringList.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

using platform::data::FieldDef;
using platform::data::FieldType;
using platform::ui::ScriptedInteraction;

/// Stand `Por` of sub-compartment "A" with that owner and stand groups.
void Porost(TOddeleni &Oddeleni, const char *Por, const TVlastnikVzoru &Vlastnik,
            std::initializer_list<const char *> Skupiny = {})
{
    TDilec *dilec = Oddeleni.DilecJmenem(QStringLiteral("A"));
    (void)PorostMajitele(dilec ? *dilec : PridejDilec(Oddeleni, QStringLiteral("A")), Por, Vlastnik, Skupiny);
}

/// An owner-stand query: the rows of one owner's compartments.
std::unique_ptr<platform::data::Table> DotazMajitele(int Druh, const char *Kod,
                                                     std::initializer_list<const char *> Oddeleni)
{
    auto dotaz = platform::data::Table::createInMemory(
        QStringLiteral("Dotaz"), {FieldDef{QStringLiteral("MAJ_DRUH"), FieldType::Integer},
                                  FieldDef{QStringLiteral("MAJ_KOD"), FieldType::String, 10},
                                  FieldDef{QStringLiteral("ODD"), FieldType::String, 5}});
    dotaz->open();
    for (const char *odd : Oddeleni) {
        dotaz->append();
        dotaz->setValue(u"MAJ_DRUH", Druh);
        dotaz->setValue(u"MAJ_KOD", QString::fromLatin1(Kod));
        dotaz->setValue(u"ODD", QString::fromLatin1(odd));
        dotaz->post();
    }
    return dotaz;
}

/// The stands of the owner TLHC holds, as compartment, sub-compartment and stand.
QStringList PorostyAktualnihoMajitele(TLHC &LHC)
{
    QStringList porosty;
    for (TOddeleni *o : PrvkyMnoziny<TOddeleni>(AktualniMajitel(LHC)->OddeleniMN()))
        for (TDilec *d : PrvkyMnoziny<TDilec>(o->DilecMN()))
            for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                porosty.append(QString::number(o->ODD()) + d->DIL() + p->POR());
    return porosty;
}

using TStavitel = std::function<void(TOddeleni &)>;

/// An older stand database in a folder of the test, whose compartments
/// `Stavitel` fills.
class TOvrMajitelu : public TOvrZkusebni
{
public:
    TOvrMajitelu(int &Prirazeno, QList<qint32> Oddeleni, TStavitel Stavitel, QString Slozka)
        : TOvrZkusebni(Prirazeno, std::move(Oddeleni)), mStavitel(std::move(Stavitel)), mSlozka(std::move(Slozka))
    {
    }
    [[nodiscard]] QString AdresarDat() const override { return mSlozka; }
    [[nodiscard]] QString AdresarDEZ() const override { return mSlozka + QStringLiteral("/DEZ"); }
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_db(platform::ui::Progress *) override
    {
        auto oddeleni = std::make_unique<TOddeleni>();
        oddeleni->SetODD(ODDAktualnihoOddeleni());
        mStavitel(*oddeleni);
        return oddeleni;
    }

private:
    TStavitel mStavitel;
    QString mSlozka;
};

/// The old record files, each compartment built by `Stavitel` as well.
class TUnivStareLHPMajitelu : public TUnivStareLHPZkusebni
{
public:
    explicit TUnivStareLHPMajitelu(TStavitel Stavitel) : mStavitel(std::move(Stavitel)) {}
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_LHP(platform::ui::Progress *Prubeh) override
    {
        std::unique_ptr<TOddeleni> oddeleni = TUnivStareLHPZkusebni::NactiOddeleni_LHP(Prubeh);
        if (oddeleni)
            mStavitel(*oddeleni);
        return oddeleni;
    }

private:
    TStavitel mStavitel;
};

class TCtenariMajitelu : public TCtenariZkusebni
{
public:
    explicit TCtenariMajitelu(TStavitel Stavitel) : mStavitel(std::move(Stavitel)) {}
    std::unique_ptr<TUnivStareLHP> VytvorUnivStareLHP() override
    {
        return std::make_unique<TUnivStareLHPMajitelu>(mStavitel);
    }

private:
    TStavitel mStavitel;
};

class MajiteleCelku : public ::testing::Test
{
protected:
    MajiteleCelku()
    {
        RegisterLesOddClasses();
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
    }
    ~MajiteleCelku() override { NastavMistaVyhledavani({}); }

    /// The unit on an older stand database of those compartments.
    void Databaze97(QList<qint32> Oddeleni, TStavitel Stavitel)
    {
        mCelek.NastavDruhZdroje(DruhZdrojeZorvan97);
        mCelek.NastavOvr97(new TOvrMajitelu(mPrirazeno, std::move(Oddeleni), std::move(Stavitel), mSlozka.path()));
        mCelek.SetJakBylNacten(NactenZorvan97);
    }

    /// The unit on old record files: one file of those compartments.
    void ZaznamoveSoubory(std::initializer_list<int> Oddeleni, TStavitel Stavitel)
    {
        mCelek.NastavCtenareZdroju(std::make_shared<TCtenariMajitelu>(std::move(Stavitel)));
        mCelek.NastavDruhZdroje(DruhZdrojeLHP160);
        mCelek.SetadresarObecnychDatLHP(mSlozka.path());
        mCelek.LHC().SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 1234);
        QFile soubor(QDir(mSlozka.path()).filePath(QStringLiteral("1234.01V")));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        for (const int cislo : Oddeleni)
            soubor.write(QByteArray::number(cislo).rightJustified(3) + "\n");
    }

    TmajetkyMN &Majetky() { return *mCelek.CiselNexor().MajetkyMN(); }

    /// The owners of the list as "kind/code OLH rows".
    QStringList Majitele()
    {
        QStringList majitele;
        for (Tmajetky *m : PrvkyMnoziny<Tmajetky>(Majetky()))
            majitele.append(m->mMAJ_DRUH_C + u'/' + m->mMAJ_KOD_C + u' ' + m->mOLH_C + u' ' +
                            QString::number(m->MajPoPorostech()->GetCount()));
        return majitele;
    }

    platform::ui::ScopedInteraction mUi; // first: outlives the unit
    QTemporaryDir mSlozka;
    int mPrirazeno = 0;
    TLesniCelek mCelek;
};

TEST(MajitelKlicTest, KindTimesHundredThousandPlusCode)
{
    EXPECT_EQ(MajitelKlic(2, 5), QStringLiteral("200005"));
    EXPECT_EQ(MajitelKlic(1, 23), QStringLiteral("100023"));
    EXPECT_EQ(MajitelKlic(0, 99999), QStringLiteral("99999"));
}

TEST_F(MajiteleCelku, TheOwnersOfEveryCompartmentSortedByCodeNumberAndMergedWithTheListBefore)
{
    Databaze97({1, 2, 3}, [](TOddeleni &o) {
        Porost(o, "1", {1, "100", "705"});
        Porost(o, "2", {2, o.ODD() == 2 ? "5" : "22", "706"});
    });
    // The list before holds owner 1/22 twice with different managers.
    for (const char *olh : {"701", "702"}) {
        auto *majitel = new Tmajetky;
        majitel->mMAJ_DRUH_C = QStringLiteral("2");
        majitel->mMAJ_KOD_C = QStringLiteral("22");
        majitel->mOLH_C = QString::fromLatin1(olh);
        Majetky().SetNextElement(majitel);
    }

    mCelek.VytvorSeznamMajitelu();

    EXPECT_EQ(Majitele(), (QStringList{QStringLiteral("2/5 706 1"), QStringLiteral("2/22 Více OLH 2"),
                                       QStringLiteral("1/100 705 3")}));
    EXPECT_EQ(Majetky().mTridenoPodle, QStringLiteral("MAJ_KOD"));
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 3) << "the walk's last compartment stays";
    EXPECT_TRUE(mUi->captions({ScriptedInteraction::Kind::ProgressBegin})
                    .contains(QStringLiteral("Vytvářím seznam majitelů a jejich porostů")));

    mCelek.VytvorSeznamMajitelu();
    EXPECT_EQ(Majitele(), (QStringList{QStringLiteral("2/5 706 1"), QStringLiteral("2/22 Více OLH 2"),
                                       QStringLiteral("1/100 705 3")}))
        << "a second collection adds no stand twice";
}

TEST_F(MajiteleCelku, OldRecordFilesGiveARowPerStandGroupOnEveryCollection)
{
    ZaznamoveSoubory({1, 2}, [](TOddeleni &o) { Porost(o, "1", {1, "22"}, {"1", "2"}); });
    mCelek.VytvorSeznamMajitelu();
    EXPECT_EQ(Majitele(), QStringList{QStringLiteral("1/22  4")});
    Tmajetky *majitel = Majetky().NajdiMajitele(QStringLiteral("1"), QStringLiteral("22"));
    ASSERT_NE(majitel, nullptr);
    for (TMajPoPorostech *radek : PrvkyMnoziny<TMajPoPorostech>(majitel->MajPoPorostech()))
        EXPECT_TRUE(radek->mPOR.isEmpty() && !radek->mPSK.isEmpty()) << radek->GetName().toStdString();
    mCelek.VytvorSeznamMajitelu();
    EXPECT_EQ(Majitele(), QStringList{QStringLiteral("1/22  8")});
}


TEST_F(MajiteleCelku, AnOwnersCompartmentsHoldOnlyItsStandsAndReplaceTheOwnerBefore)
{
    Databaze97({1, 2}, [](TOddeleni &o) {
        Porost(o, "1", {1, "22"}, {"1"});
        Porost(o, "2", {2, "5"}, {"1"});
    });
    TLHC &lhc = mCelek.LHC();
    mCelek.NactiOddeleniMajitelu(*DotazMajitele(1, "22", {"1", "7", "2"}));
    EXPECT_EQ(MajitelMN(lhc).JmenoAktualnihoPrvku(), QStringLiteral("100022"));
    EXPECT_EQ(PorostyAktualnihoMajitele(lhc), (QStringList{QStringLiteral("1A1"), QStringLiteral("2A1")}));
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::Message}),
              QStringList{QStringLiteral("Nemohu načíst oddělení \"7\". Po dokončení výpočtu stiskni tlačítko \"Obnov "
                                         "seznam majitelů\" a zopakuj výpočet.")});
    TOddeleni *prvni = PrvkyMnoziny<TOddeleni>(AktualniMajitel(lhc)->OddeleniMN()).value(0);
    ASSERT_NE(prvni, nullptr);
    TPorost *porost = PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(prvni->DilecMN()).value(0)->PorostMN()).value(0);
    EXPECT_TRUE(porost->AktualniPorostniSkupina()->GetPropertyAsBoolean(QStringLiteral("PouzivatPlochuJakoVymeru")));

    mCelek.NactiOddeleniMajitelu(*DotazMajitele(2, "5", {"2"}));
    EXPECT_EQ(PrvkyMnoziny<TMajitel>(MajitelMN(lhc)).size(), 1);
    EXPECT_EQ(MajitelMN(lhc).JmenoAktualnihoPrvku(), QStringLiteral("200005"));
    EXPECT_EQ(PorostyAktualnihoMajitele(lhc), QStringList{QStringLiteral("2A2")});

    mCelek.NactiOddeleniMajitelu(*DotazMajitele(1, "22", {}));
    EXPECT_EQ(MajitelMN(lhc).JmenoAktualnihoPrvku(), QStringLiteral("200005")) << "an empty query changes nothing";
}

/// TBSepMaj.DB in the folder under that name, without a column ICO.
void TabulkaSeparatu(const QString &Slozka, const QString &Jmeno)
{
    platform::data::Database databaze(QStringLiteral("Separaty"), Slozka);
    const auto tabulka = databaze.createTable(
        Jmeno, {FieldDef{QStringLiteral("MAJ_DRUH"), FieldType::String, 5},
                FieldDef{QStringLiteral("MAJ_KOD"), FieldType::String, 10},
                FieldDef{QStringLiteral("MAJ_NAZ"), FieldType::String, 40}, FieldDef{QStringLiteral("PSC"), FieldType::Integer}},
        2);
    const auto radek = [&](const char *Druh, const char *Kod, const char *Nazev, int Psc) {
        tabulka->append();
        tabulka->setValue(u"MAJ_DRUH", QString::fromLatin1(Druh));
        tabulka->setValue(u"MAJ_KOD", QString::fromLatin1(Kod));
        tabulka->setValue(u"MAJ_NAZ", QString::fromLatin1(Nazev));
        tabulka->setValue(u"PSC", Psc);
        tabulka->post();
    };
    radek("1", "22", "Obec Lhota", 58601);
    radek("1", "99", "Nikdo", 10000);
}

TEST_F(MajiteleCelku, TheOwnerDetailsComeFromTheTableOfTheStandDatabaseInAnyLetterCase)
{
    TabulkaSeparatu(mSlozka.path(), QStringLiteral("tbsepmaj.db"));
    Databaze97({1}, [](TOddeleni &o) { Porost(o, "1", {1, "22"}); });
    mCelek.VytvorSeznamMajitelu();
    Tmajetky *majitel = Majetky().NajdiMajitele(QStringLiteral("1"), QStringLiteral("22"));
    ASSERT_NE(majitel, nullptr);
    majitel->mICO_C = QStringLiteral("12345678");
    mCelek.NactiTabulkuSeparatu();
    EXPECT_EQ(majitel->mMAJ_NAZ_C, QStringLiteral("Obec Lhota"));
    EXPECT_EQ(majitel->mPSC_C, 58601);
    EXPECT_EQ(majitel->mICO_C, QStringLiteral("12345678")) << "a column the table lacks leaves the value";
    EXPECT_EQ(Majetky().GetCount(), 1) << "an owner the list lacks is passed over";
}

TEST_F(MajiteleCelku, OldRecordFilesReadNoOwnerDetails)
{
    TabulkaSeparatu(mSlozka.path(), QStringLiteral("TBSepMaj.DB"));
    ZaznamoveSoubory({1}, [](TOddeleni &o) { Porost(o, "1", {1, "22"}); });
    EXPECT_TRUE(mCelek.AdresarTabulky_TBSepMaj().isEmpty());
    mCelek.VytvorSeznamMajitelu();
    EXPECT_TRUE(Majetky().NajdiMajitele(QStringLiteral("1"), QStringLiteral("22"))->mMAJ_NAZ_C.isEmpty());
}

/// The return table NAVRAT.DBF in that folder, with a row of owner 22.
void TabulkaNavratu(const QString &Slozka)
{
    ASSERT_TRUE(QDir().mkpath(Slozka));
    platform::data::Database databaze(QStringLiteral("Navraty"), Slozka);
    const auto tabulka = databaze.createTable(QStringLiteral("NAVRAT.DBF"),
                                              {FieldDef{QStringLiteral("MAJ_KOD"), FieldType::String, 10},
                                               FieldDef{QStringLiteral("POZN"), FieldType::String, 20}});
    for (const char *kod : {"30", "22"}) {
        tabulka->append();
        tabulka->setValue(u"MAJ_KOD", QString::fromLatin1(kod));
        tabulka->setValue(u"POZN", QStringLiteral("vráceno ") + QString::fromLatin1(kod));
        tabulka->post();
    }
}

void DezIni(const QString &Slozka, const QByteArray &Obsah)
{
    ASSERT_TRUE(QDir().mkpath(Slozka));
    QFile soubor(QDir(Slozka).filePath(QStringLiteral("dez.ini")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(Obsah);
}

TEST_F(MajiteleCelku, TheReturnTableIsTheChosenFoldersNavratInAnyLetterCase)
{
    const QString vqv = mSlozka.filePath(QStringLiteral("vqv.ini"));
    const auto zapamatovano = [&] { return CtiZIni(vqv, QStringLiteral("DATABASE"), QStringLiteral("NAVRAT"), {}); };
    const QString slozka = mSlozka.filePath(QStringLiteral("navraty"));
    TabulkaNavratu(slozka);

    mUi->pushFileName({});
    EXPECT_TRUE(mCelek.VyberTabulkuNavratu().isEmpty());
    EXPECT_TRUE(zapamatovano().isEmpty()) << "a cancelled choice remembers nothing";

    mUi->pushFileName(slozka);
    EXPECT_EQ(mCelek.VyberTabulkuNavratu(), slozka + QStringLiteral("/NAVRAT.DBF"));
    EXPECT_EQ(zapamatovano(), slozka + QStringLiteral("/NAVRAT.DBF"));

    mUi->pushFileName({});
    (void)mCelek.VyberTabulkuNavratu();
    EXPECT_EQ(mUi->records().last().text, slozka) << "the next choice starts in the folder of the table chosen";
}

TEST_F(MajiteleCelku, TheReturnTableIsLinkedWithItsIndexOrNotAtAll)
{
    Databaze97({1}, [](TOddeleni &) {});
    const QString slozka = mSlozka.filePath(QStringLiteral("navraty"));
    TabulkaNavratu(slozka);
    const QString pokazena = mSlozka.filePath(QStringLiteral("pokazena"));
    ASSERT_TRUE(QDir().mkpath(pokazena));
    QFile smeti(QDir(pokazena).filePath(QStringLiteral("navrat.DBF")));
    ASSERT_TRUE(smeti.open(QIODevice::WriteOnly));
    smeti.write("no table");
    smeti.close();
    const QString dez = mSlozka.filePath(QStringLiteral("DEZ"));

    // Without the mapping's section there is no index and no link.
    DezIni(dez, "[Jine]\r\nX=Y\r\n");
    mUi->pushFileName(slozka);
    mCelek.PripojTabulkuNavratu();
    EXPECT_EQ(mCelek.PripojeniMajitele(), nullptr);
    EXPECT_TRUE(mUi->texts({ScriptedInteraction::Kind::Message}).last().startsWith(QStringLiteral("Chybí soubor")));

    DezIni(dez, "[Pripojeni_Navratu]\r\nindex: MAJ_KOD_C=MAJ_KOD\r\nPOZN_C=POZN\r\n"
                "[Pripojeni_CiselnikuMajitele]\r\nMAJ_KOD_C=KOD\r\n");
    mUi->pushFileName(pokazena);
    mUi->pushFileName(slozka);
    mCelek.PripojTabulkuNavratu();
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::Message}).last(),
              QStringLiteral("Nelze otevřít tabulku ") + pokazena + QStringLiteral("/navrat.DBF"));
    TPripojeniMajitele *pripojeni = mCelek.PripojeniMajitele();
    ASSERT_NE(pripojeni, nullptr);
    platform::data::Table &tabulka = *pripojeni->TabulkaNavratu();
    ASSERT_TRUE(tabulka.isOpen());
    tabulka.first();
    EXPECT_EQ(tabulka.asString(u"MAJ_KOD").trimmed(), QStringLiteral("22")) << "in the order of the index";
    EXPECT_TRUE(tabulka.findKey({QStringLiteral("30")}));
    EXPECT_EQ(pripojeni->SekceNavratu()->StringListElement()->GetCount(), 2);
    EXPECT_EQ(pripojeni->SekceCiselnikuMajitele()->StringListElement()->GetCount(), 1);

    mUi->pushFileName({});
    mCelek.PripojTabulkuNavratu();
    EXPECT_EQ(mCelek.PripojeniMajitele(), nullptr) << "a cancelled chooser ends with no link";
}


/// The unit on a stand database of compartments 1 and 2, whose owners
/// table names owner 1/22 only.
class MajiteleCelku98 : public ::testing::Test
{
protected:
    MajiteleCelku98()
    {
        RegisterLesOddClasses();
        TRadkyOvr98(mSlozky.Data()).Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
        TRadkyOvr98(mSlozky.Dez())
            .Pridej(QStringLiteral("MAJETKY.DB"), {{u"MAJ_KOD", 22}, {u"MAJ_DRUH", 1}, {u"MAJ_NAZ", "Obec Lhota"}});
        {
            TOvr98 ovr;
            TLHC lhc;
            for (const int cislo : {1, 2}) {
                auto *oddeleni = new TOddeleni;
                lhc.OddeleniMN()->SetNextElement(oddeleni);
                oddeleni->SetODD(cislo);
                Porost(*oddeleni, "1", {1, "22"}, {"1"});
                if (cislo == 1)
                    Porost(*oddeleni, "2", {2, "5"}, {"1"});
                EXPECT_TRUE(UlozOddeleni_DB98(*oddeleni, ovr, true));
            }
        }
        mCelek.UrciZdroj(false, mSlozky.Data(), false, false);
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    TSlozkyOvr98 mSlozky;
    int mPrirazeno = 0;
    TLesniCelek mCelek;
};

TEST_F(MajiteleCelku98, NewOwnersAreNamedFromTheOwnersTable)
{
    mCelek.VytvorSeznamMajitelu();
    TmajetkyMN &majetky = *mCelek.CiselNexor().MajetkyMN();
    Tmajetky *lhota = majetky.NajdiMajitele(QStringLiteral("1"), QStringLiteral("22"));
    Tmajetky *neznamy = majetky.NajdiMajitele(QStringLiteral("2"), QStringLiteral("5"));
    ASSERT_TRUE(lhota && neznamy);
    EXPECT_EQ(lhota->mMAJ_NAZ_C, QStringLiteral("Obec Lhota"));
    EXPECT_EQ(lhota->MajPoPorostech()->GetCount(), 2);
    EXPECT_TRUE(neznamy->mMAJ_NAZ_C.contains(QStringLiteral("*zz"))) << "the look-up's marker for a missing code";
    const QStringList zpravy = mUi->texts({platform::ui::ScriptedInteraction::Kind::Message});
    EXPECT_TRUE(zpravy.filter(QStringLiteral("TBSepMaj"), Qt::CaseInsensitive).isEmpty())
        << "a stand database without TBSepMaj.DB says nothing of it: " << zpravy.join(u'\n').toStdString();
}

TEST_F(MajiteleCelku98, AnOwnersCompartmentsComeFromTheStandDatabaseWhileItIsHeld)
{
    mCelek.NastavOvr97(new TOvrMajitelu(mPrirazeno, {1, 2}, [](TOddeleni &o) { Porost(o, "9", {1, "22"}); },
                                        QStringLiteral("/data/zdroj97")));
    (void)mCelek.DejOvr98();
    mCelek.NactiOddeleniMajitelu(*DotazMajitele(1, "22", {"1", "2"}));
    EXPECT_EQ(PorostyAktualnihoMajitele(mCelek.LHC()), (QStringList{QStringLiteral("1A1"), QStringLiteral("2A1")}));
}

} // namespace
