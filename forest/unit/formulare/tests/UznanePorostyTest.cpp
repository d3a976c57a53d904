// The recognised seed stands: which species lines qualify, what a row
// holds, the region and species filters, and the decree forms written from
// the rows.

#include "forest/unit/formulare/UznanePorosty.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/sesity/tests/SestavyTestu.h"
#include "forest/unit/tests/VysledkyTestu.h"
#include "platform/office/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

namespace o = platform::office;
using Kind = platform::ui::ScriptedInteraction::Kind;

class UznanePorostyTest : public VysledkyTest
{
protected:
    UznanePorostyTest() { RegisterUznanePorostyClasses(); }

    /// A species line in a group and storey of its own.
    TDrevina &Drevina(const char *psk, const char *kod, const char *genKlas, int vybStr = 0)
    {
        TPorostniSkupina &skupina = PridejSkupinu(mPorost, {psk, 2.0, "5S1"});
        TEtaz &etaz = PridejEtaz(skupina, {"1", 80, 2.0});
        TDrevina &drevina = PridejDrevinu(etaz, kod, 100);
        Nastav(drevina, "GEN_KLAS", QString::fromLatin1(genKlas));
        Nastav(drevina, "VYB_STRInt", vybStr);
        return drevina;
    }

    /// The set of the compartment with that print kind.
    void Spocti(bool tiskAB)
    {
        mSada.SetProvadetVypocet(true);
        mSada.SetTiskAB(tiskAB);
        mSada.SetAktualniOddeleni(&mOdd);
        mSada.ZpracujOddeleni();
    }

    /// A row as the filters see it.
    void PridejRadek(const char *drevina, qint32 kraj, qint32 cislo)
    {
        auto *radek = new TUznanePorosty;
        radek->mDrevina = QString::fromLatin1(drevina);
        radek->mKraj = kraj;
        radek->mPoradoveCisloPorostu = cislo;
        mSada.SetNextElement(radek);
    }
    [[nodiscard]] QStringList Radky()
    {
        QStringList radky;
        for (TUznanePorosty *r : mSada.Radky())
            radky.append(QString::number(r->mPoradoveCisloPorostu) + u':' + r->mDrevina);
        return radky;
    }

    TPorost &mPorost = mCelek.NovyPorost(12);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
    TUznanePorostyMN mSada;
};

TEST_F(UznanePorostyTest, ThePrintKindDecidesWhichPhenotypeClassesAreListed)
{
    struct Pripad
    {
        bool TiskAB;
        const char *GenKlas;
        int VybStr;
        bool Uveden;
    };
    const Pripad pripady[] = {
        {true, "A", 0, true},  {true, "B", 0, true},   {true, "C", 0, false}, {true, "C", 2, true},
        {true, "", 0, false},  {false, "C", 0, true},  {false, "A", 0, false}, {false, "A", 2, false},
        {false, "B", 0, false}, {false, "C", 2, true},
        // No class stored: a spruce older than 60 counts as class C.
        {false, "", 0, true},  {true, "", 3, true},
    };
    for (const Pripad &p : pripady) {
        TUznanePorostyMN sada;
        TPorost &porost = mCelek.NovyPorost(1);
        TEtaz &etaz = PridejEtaz(PridejSkupinu(porost, {"1a", 1.0, "4K"}), {"1", 80, 1.0});
        TDrevina &drevina = PridejDrevinu(etaz, "SM", 100);
        Nastav(drevina, "GEN_KLAS", QString::fromLatin1(p.GenKlas));
        Nastav(drevina, "VYB_STRInt", p.VybStr);
        sada.SetProvadetVypocet(true);
        sada.SetTiskAB(p.TiskAB);
        sada.SetAktualniOddeleni(mCelek.Lhc().AktualniOddeleni());
        sada.ZpracujOddeleni();
        EXPECT_EQ(sada.Radky().size(), p.Uveden ? 1 : 0)
            << (p.TiskAB ? "A,B " : "C ") << p.GenKlas << " VYB_STR " << p.VybStr;
    }
}

TEST_F(UznanePorostyTest, WithoutTheComputeFlagNothingIsAdded)
{
    Drevina("1a", "SM", "A");
    mSada.SetAktualniOddeleni(&mOdd);
    mSada.ZpracujOddeleni();
    EXPECT_TRUE(mSada.Radky().isEmpty());
}

TEST_F(UznanePorostyTest, ARowTakesTheStandsValues)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"2", 3.5, "5S1", 0});
    Nastav(skupina, "StareOzn", QStringLiteral("7b"));
    // PROC_HS 50: age at the rotation, regeneration period 30.
    TEtaz &etaz = PridejEtaz(skupina, {"1", 100, 3.5, 0, 100, 30});
    Nastav(etaz, "ZAKM", 9);
    TDrevina &sm = PridejDrevinu(etaz, "SM", 60);
    Nastav(sm, "GEN_KLAS", QStringLiteral("A"));
    Nastav(sm, "BON_A", 28);
    Nastav(sm, "DR_ZAS_CEL", 180);
    Nastav(sm, "DR_TO", 120);
    TDrevina &bk = PridejDrevinu(etaz, "BK", 40);
    Nastav(bk, "GEN_KLAS", QStringLiteral("B"));
    Nastav(bk, "VYB_STRInt", 2);
    Nastav(bk, "DR_ZAS_CEL", 180);
    Nastav(bk, "DR_TO", 50);
    PridejDrevinu(etaz, "JD", 0);
    Spocti(true);

    const QList<TUznanePorosty *> radky = mSada.Radky();
    ASSERT_EQ(radky.size(), 2);
    const TUznanePorosty &a = *radky[0];
    EXPECT_EQ(a.mDrevina, QStringLiteral("SM"));
    EXPECT_EQ(a.mOblastProvenience, QStringLiteral("16"));
    EXPECT_EQ(a.mVyskovePasmo, QStringLiteral("5")) << "LVS 0: the first character of the forest type";
    EXPECT_EQ(a.mVek, 100);
    EXPECT_EQ(a.mBonita, 28);
    EXPECT_EQ(a.mZakm, 9);
    EXPECT_EQ(a.mZast, 60);
    EXPECT_EQ(a.mPoradoveCisloPorostu, 1);
    EXPECT_EQ(a.mOddeleni, 12);
    EXPECT_EQ(a.mDilec, QStringLiteral("a"));
    EXPECT_EQ(a.mPorost, QStringLiteral("1"));
    EXPECT_EQ(a.mStareOznaceniPorSkupiny, QStringLiteral("7b"));
    EXPECT_DOUBLE_EQ(a.mPlochaSkupiny, 3.5);
    EXPECT_NEAR(a.mPlochaDreviny, 2.1, 1e-9) << "the storey's area spread by share";
    EXPECT_EQ(a.mPuvodPorostu, 3);
    EXPECT_EQ(a.mNavrhOmezMytTez, 120) << "DR_TO 120 is above 50 % of 180";
    // The group has no forest office, so its region text is the unknown one.
    EXPECT_EQ(a.mEvidCisloUznaneJednotky, QStringLiteral("CZ-2-2A- SM....-..-5*++"));
    EXPECT_EQ(a.mKraj, 0);
    EXPECT_TRUE(a.mPopisBonVekZakmZast.contains(QStringLiteral("SM60"))) << a.mPopisBonVekZakmZast.toStdString();

    const TUznanePorosty &b = *radky[1];
    EXPECT_EQ(b.mPoradoveCisloPorostu, 2);
    EXPECT_EQ(b.mNavrhOmezMytTez, 90) << "50 % of 180 is above DR_TO 50";
    EXPECT_EQ(b.mEvidCisloUznaneJednotky, QStringLiteral("CZ-2-1B- BK....-..-5*++"))
        << "a selected structure; BK with one leading blank";
    EXPECT_EQ(mSada.ZkrUznanychDrevin(), QStringLiteral("SM,BK"));
}

TEST_F(UznanePorostyTest, TheAltitudeZoneIsTheGroupsLVSWhenItHasOne)
{
    struct Pripad
    {
        int LVS;
        const char *LT;
        const char *Pasmo;
    };
    for (const Pripad &p : {Pripad{0, "5S1", "5"}, Pripad{4, "5S1", "4"}, Pripad{0, "", ""}}) {
        TUznanePorostyMN sada;
        TPorost &porost = mCelek.NovyPorost(1);
        TDrevina &drevina =
            PridejDrevinu(PridejEtaz(PridejSkupinu(porost, {"1a", 1.0, p.LT, p.LVS}), {"1", 60, 1.0}), "SM", 100);
        Nastav(drevina, "GEN_KLAS", QStringLiteral("A"));
        sada.SetProvadetVypocet(true);
        sada.SetAktualniOddeleni(mCelek.Lhc().AktualniOddeleni());
        sada.ZpracujOddeleni();
        ASSERT_EQ(sada.Radky().size(), 1);
        EXPECT_EQ(sada.Radky().first()->mVyskovePasmo, QString::fromLatin1(p.Pasmo)) << "LVS " << p.LVS;
    }
}

TEST_F(UznanePorostyTest, TheSpeciesListHoldsEachSpeciesOnceInOrderOfFirstOccurrence)
{
    EXPECT_EQ(mSada.ZkrUznanychDrevin(), QString());
    for (const char *drevina : {"SM", "BK", "SM", "JD"})
        PridejRadek(drevina, 0, 1);
    EXPECT_EQ(mSada.ZkrUznanychDrevin(), QStringLiteral("SM,BK,JD"));
}

TEST_F(UznanePorostyTest, TheFiltersKeepTheRowsOfTheRegionAndSpeciesWithTheirRunningNumbers)
{
    struct Pripad
    {
        qint32 Kraj;
        const char *Drevina;
        QStringList Zbyle;
    };
    const Pripad pripady[] = {
        {0, "*", {"1:SM", "2:BK", "3:SM", "4:SM", "5:BK", "6:JD", "7:SM"}},
        {0, "", {"1:SM", "2:BK", "3:SM", "4:SM", "5:BK", "6:JD", "7:SM"}},
        {0, " * ", {"1:SM", "2:BK", "3:SM", "4:SM", "5:BK", "6:JD", "7:SM"}},
        {52, "*", {"1:SM", "4:SM", "5:BK", "7:SM"}},
        {52, " sm ", {"1:SM", "4:SM", "7:SM"}},
        {0, "bk", {"2:BK", "5:BK"}},
        {64, "*", {"2:BK", "3:SM", "6:JD"}},
        {99, "*", {}},
    };
    for (const Pripad &p : pripady) {
        mSada.FreeAll();
        const qint32 kraje[] = {52, 64, 64, 52, 52, 64, 52};
        const char *dreviny[] = {"SM", "BK", "SM", "SM", "BK", "JD", "SM"};
        for (int i = 0; i < 7; ++i)
            PridejRadek(dreviny[i], kraje[i], i + 1);
        mSada.OmezNaKraj(p.Kraj);
        mSada.OmezNaDrevinu(QString::fromLatin1(p.Drevina));
        EXPECT_EQ(Radky(), p.Zbyle) << "region " << p.Kraj << " species '" << p.Drevina << "'";
        EXPECT_EQ(mSada.Kraj(), p.Kraj);
    }
}

class UznaneFormulareTest : public UznanePorostyTest
{
protected:
    UznaneFormulareTest()
    {
        for (const auto &[psk, kod, klas, vyb] :
             {std::tuple{"1a", "SM", "A", 0}, std::tuple{"2a", "BK", "B", 0}, std::tuple{"3a", "JD", "C", 2}}) {
            TDrevina &d = Drevina(psk, kod, klas, vyb);
            Nastav(d, "BON_A", 26);
        }
        Spocti(true);
        EXPECT_TRUE(QDir().mkpath(mData.filePath(QStringLiteral("vypocty"))));
    }

    [[nodiscard]] QString Vypocty(const QString &soubor) const
    {
        return mData.filePath(QStringLiteral("vypocty/") + soubor);
    }
    const o::Worksheet &Precti(const QString &soubor)
    {
        mSesit = o::readWorkbook(Vypocty(soubor));
        return mSesit->sheet(0);
    }

    QTemporaryDir mData;
    std::shared_ptr<o::Workbook> mSesit;
};

TEST_F(UznaneFormulareTest, TheFormsOfDecree29ListTheRowsBelowTheirHeaderWithTheRegion)
{
    mSada.OmezNaKraj(0);
    EXPECT_TRUE(UznanePorosty29DoXLS(mSada, mCelek.Lhc(), QStringLiteral(SESITY_SABLONY), mData.path()));
    EXPECT_EQ(mInteraction->count(Kind::Error), 0) << mInteraction->texts({Kind::Error}).join(u'\n').toStdString();
    for (const char *soubor : {"posudek.xlsx", "uznani_identif.xlsx", "uznani_selekt.xlsx", "posudek_tarnek.xlsx"})
        EXPECT_TRUE(QFile::exists(Vypocty(QString::fromLatin1(soubor)))) << soubor;

    const o::Worksheet &posudek = Precti(QStringLiteral("posudek.xlsx"));
    const TOcekavanaBunka bunky[] = {
        {6, 1, "SM"},  {6, 4, "1"},     {6, 5, "12a11a"}, {6, 6, "16"},  {6, 7, "5"}, {6, 9, "2.00"},
        {6, 10, "2.00"}, {6, 11, "A"},  {6, 12, "3"},      {7, 1, "BK"},  {7, 4, "2"}, {8, 1, "JD"},
        {8, 11, "C"},  {3, 6, "0"},     {3, 2, "SM,BK,JD"}, {9, 1, ""},
    };
    for (const TOcekavanaBunka &b : bunky)
        EXPECT_EQ(Bunka(posudek, b.Radek, b.Sloupec), QString::fromUtf8(b.Text)) << b.Radek << "," << b.Sloupec;

    const o::Worksheet &selekt = Precti(QStringLiteral("uznani_selekt.xlsx"));
    EXPECT_TRUE(Bunka(selekt, 6, 1).startsWith(QStringLiteral("CZ-2-2A- SM....-..-5")));
}

TEST_F(UznaneFormulareTest, TheFormsOfDecree44StartOneColumnLeftOfTheirBeginningAndHaveNoRegion)
{
    EXPECT_TRUE(UznanePorosty44DoXLS(mSada, mCelek.Lhc(), QStringLiteral(SESITY_SABLONY), mData.path()));
    const o::Worksheet &posudek = Precti(QStringLiteral("posudek10.xlsx"));
    const TOcekavanaBunka bunky[] = {{6, 1, "1"}, {6, 2, "SM"}, {6, 4, "12"}, {6, 5, "a"}, {6, 6, "1"},
                                     {6, 7, " 1a"}, {8, 1, "3"}, {8, 2, "JD"}};
    for (const TOcekavanaBunka &b : bunky)
        EXPECT_EQ(Bunka(posudek, b.Radek, b.Sloupec), QString::fromUtf8(b.Text)) << b.Radek << "," << b.Sloupec;
    const o::Worksheet &identif = Precti(QStringLiteral("uznani_identif10.xlsx"));
    EXPECT_EQ(Bunka(identif, 7, 1), QStringLiteral("BK"));
    EXPECT_EQ(Bunka(identif, 7, 2), QStringLiteral("16"));
}

TEST_F(UznaneFormulareTest, ARowsRunningNumberStaysAfterFiltering)
{
    mSada.OmezNaDrevinu(QStringLiteral("JD"));
    EXPECT_TRUE(UznanePorosty29DoXLS(mSada, mCelek.Lhc(), QStringLiteral(SESITY_SABLONY), mData.path()));
    const o::Worksheet &posudek = Precti(QStringLiteral("posudek.xlsx"));
    EXPECT_EQ(Bunka(posudek, 6, 1), QStringLiteral("JD"));
    EXPECT_EQ(Bunka(posudek, 6, 4), QStringLiteral("3"));
    EXPECT_EQ(Bunka(posudek, 7, 1), QString());
}

TEST_F(UznaneFormulareTest, TwoRunsGiveTheSameForms)
{
    const auto obsah = [this] {
        QList<QByteArray> soubory;
        for (const char *soubor : {"posudek.xlsx", "uznani_identif.xlsx", "uznani_selekt.xlsx", "posudek_tarnek.xlsx"}) {
            QFile f(Vypocty(QString::fromLatin1(soubor)));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            soubory.append(f.readAll());
        }
        return soubory;
    };
    ASSERT_TRUE(UznanePorosty29DoXLS(mSada, mCelek.Lhc(), QStringLiteral(SESITY_SABLONY), mData.path()));
    const QList<QByteArray> prvni = obsah();
    ASSERT_TRUE(UznanePorosty29DoXLS(mSada, mCelek.Lhc(), QStringLiteral(SESITY_SABLONY), mData.path()));
    EXPECT_EQ(obsah(), prvni);
}

TEST_F(UznaneFormulareTest, AFormThatFailsIsNamedAndTheOthersAreStillWritten)
{
    // A folder in the second form's place: its save fails for root too.
    ASSERT_TRUE(QDir().mkpath(Vypocty(QStringLiteral("uznani_identif.xlsx"))));
    EXPECT_FALSE(UznanePorosty29DoXLS(mSada, mCelek.Lhc(), QStringLiteral(SESITY_SABLONY), mData.path()));
    const QStringList chyby = mInteraction->texts({Kind::Error});
    ASSERT_EQ(chyby.size(), 1) << chyby.join(u'\n').toStdString();
    EXPECT_TRUE(chyby.first().startsWith(QStringLiteral("Sešit uznani_identif.xls nebyl vytvořen: ")))
        << chyby.first().toStdString();
    for (const char *soubor : {"posudek.xlsx", "uznani_selekt.xlsx", "posudek_tarnek.xlsx"})
        EXPECT_TRUE(QFile::exists(Vypocty(QString::fromLatin1(soubor)))) << soubor;

    // A missing template is named by its own message and by the form's.
    QTemporaryDir sablony;
    for (const char *sablona : {"posudek10.xltx"})
        QFile::copy(QStringLiteral(SESITY_SABLONY "/") + QString::fromLatin1(sablona),
                    sablony.filePath(QString::fromLatin1(sablona)));
    EXPECT_FALSE(UznanePorosty44DoXLS(mSada, mCelek.Lhc(), sablony.path(), mData.path()));
    EXPECT_TRUE(mInteraction->texts({Kind::Error}).last().startsWith(
        QStringLiteral("Sešit uznani_identif10.xls nebyl vytvořen")));
    EXPECT_TRUE(QFile::exists(Vypocty(QStringLiteral("posudek10.xlsx"))));
}

TEST_F(UznaneFormulareTest, AnotherProgramReadsTheForms)
{
    if (Soffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_TRUE(UznanePorosty44DoXLS(mSada, mCelek.Lhc(), QStringLiteral(SESITY_SABLONY), mData.path()));
    const QStringList radky = PrevedNaCsv({Vypocty(QStringLiteral("posudek10.xlsx"))}).value(QStringLiteral("posudek10"));
    ASSERT_GE(radky.size(), 8);
    EXPECT_TRUE(radky[5].startsWith(QStringLiteral("1,SM,,12,a,1, 1a,,16,5,26,80,"))) << radky[5].toStdString();
    EXPECT_TRUE(radky[7].startsWith(QStringLiteral("3,JD,"))) << radky[7].toStdString();
}

} // namespace
