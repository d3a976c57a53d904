// The computation driver: its two walks, the restriction list, the stop, the
// busy guard and the record of the computed unit.

#include "programs/Rendal13/vypocet/Vypocet.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/vypocet/SesityTabulek.h"

#include "TestoveTabulky.h"
#include "TestovyCelek.h"

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// A unit of numbered compartments, or of the compartments of a unit built
// in code.
class TPruchodZkusebni final : public TPruchodOddeleni
{
public:
    explicit TPruchodZkusebni(QList<int> cisla) : mCisla(std::move(cisla)) {}
    explicit TPruchodZkusebni(TLHC &lhc) : mOddeleni(PrvkyMnoziny<TOddeleni>(lhc.OddeleniMN()))
    {
        for (TOddeleni *oddeleni : mOddeleni)
            mCisla.append(oddeleni->ODD());
    }
    void PripravCteniOddeleni() override { mRadek = 0; }
    int PocetOddeleni() override { return static_cast<int>(mCisla.size()); }
    bool KonecOddeleni() override { return mRadek + 1 >= mCisla.size(); }
    void NactiDalsiOddeleni() override { ++mRadek; }
    std::optional<int> CisloOddeleni() override
    {
        return mRadek < mCisla.size() ? std::optional<int>(mCisla.at(mRadek)) : std::nullopt;
    }
    TOddeleni *Oddeleni() override { return mRadek < mOddeleni.size() ? mOddeleni.at(mRadek) : nullptr; }
    QString TypDat() override { return QStringLiteral("LHP 98"); }

private:
    QList<int> mCisla;
    QList<TOddeleni *> mOddeleni;
    qsizetype mRadek = 0;
};

class Vypocet : public testing::Test
{
protected:
    Vypocet() : mVypocet(mKontext)
    {
        mKontext.SlozkaProgramu = mSlozka.path();
        mKontext.SlozkaSpoustenych = QStringLiteral(RENDAL13_DIR);
        mKontext.PracovniSlozka = mSlozka.path() + u'/';
        mKontext.KodLHC = QStringLiteral("512007");
        mKontext.NazevLHC = QStringLiteral("Horní Ves");
        mKontext.PlatnostOd = QStringLiteral("2021");
        mKontext.PlatnostDo = QStringLiteral("2030");
        mVypocet.NastavKroky(Zaznamenej(mPrvni), Zaznamenej(mDruha));
    }
    // Records "number" or "(number)" for a compartment outside the restriction.
    TKrokVypoctu Zaznamenej(QStringList &navstivena)
    {
        return [this, &navstivena](TStavVypoctu &, TOddeleni *, bool vybrane) {
            const QString cislo = QString::number(mAktualni ? *mAktualni->CisloOddeleni() : 0);
            navstivena << (vybrane ? cislo : u'(' + cislo + u')');
        };
    }
    bool Spust(TPruchodZkusebni &pruchod)
    {
        mAktualni = &pruchod;
        return mVypocet.Vypocet(pruchod);
    }
    // The work folder as the database "RendalPracovni".
    void PripojPracovniSlozku()
    {
        mKontext.Databaze = std::make_shared<platform::data::Session>();
        mKontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), mSlozka.path(),
                                       platform::text::PathResolver(mSlozka.path()));
    }
    // Writes the unit `obsah` as a data set in `sada` and runs both phases
    // of the computation over it, with the set's code lists.
    bool VypocitejSadu(const QString &sada, const lhcgen::TObsahCelku &obsah)
    {
        lhcgen::GenerujSadu(sada, obsah);
        NastavMistaVyhledavani({sada, sada, sada});
        PripojPracovniSlozku();
        mKontext.Databaze->addDatabase(QStringLiteral("RendalCiselnik"),
                                       QDir(sada).filePath(QStringLiteral("CISELNIK")),
                                       platform::text::PathResolver(sada));
        TLesniCelek celek;
        celek.UrciZdroj(false, lhcgen::SlozkaDat(sada), false, true);
        celek.PripojZdroj();
        TPruchodLesnimCelkem pruchod(celek);
        mVypocet.NastavKroky(KrokPrvniFaze, KrokDruheFaze);
        return mVypocet.Vypocet(pruchod);
    }
    [[nodiscard]] QString Klic(const char *sekce, const char *klic) const
    {
        return platform::text::IniFile(mKontext.SouborRendalIni())
            .readString(QString::fromLatin1(sekce), QString::fromLatin1(klic), QStringLiteral("<none>"));
    }

    platform::ui::ScopedInteraction mInteraction;
    QTemporaryDir mSlozka;
    RendalContext mKontext;
    TVypocet mVypocet;
    TPruchodZkusebni *mAktualni = nullptr;
    QStringList mPrvni;
    QStringList mDruha;
};

TEST_F(Vypocet, BothWalksVisitEveryCompartmentAndTheUnitIsRecorded)
{
    TPruchodZkusebni pruchod({1, 2, 5});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(mPrvni, (QStringList{"1", "2", "5"}));
    EXPECT_EQ(mDruha, (QStringList{"1", "2", "5"}));
    const ComputedUnitRecord zaznam(mKontext.SouborRendalIni());
    EXPECT_EQ(zaznam.Hlavicka(TRodinaVypoctu::A1).Kod, QStringLiteral("512007"));
    EXPECT_EQ(zaznam.Hlavicka(TRodinaVypoctu::VYCH).Do, QStringLiteral("2030"));
    EXPECT_EQ(zaznam.UdajeTabulky1().TypDat, QStringLiteral("LHP 98"));
    EXPECT_EQ(Klic("Sestavy", "jazyk"), QStringLiteral("cesky"));
    EXPECT_EQ(Klic("Vypoctene LHC", "Vyberny_Les"), QStringLiteral("Ne"));
    EXPECT_NE(Klic("Vypoctene LHC", "DatetimeName"), QStringLiteral("<none>"));
    EXPECT_FALSE(mVypocet.Probiha());
}

TEST_F(Vypocet, TheProgressTellsWhenStocksAndFellingsAreReadWithBark)
{
    using Kind = platform::ui::ScriptedInteraction::Kind;
    for (const bool odkorneno : {true, false}) {
        mKontext.Odkorneno = odkorneno;
        TPruchodZkusebni pruchod({1});
        ASSERT_TRUE(Spust(pruchod));
        EXPECT_EQ(mInteraction->captions({Kind::ProgressBegin}).constLast(),
                  odkorneno ? QStringLiteral("Probíhá výpočet")
                            : QStringLiteral("Probíhá výpočet\nZásoby a těžby se počítají s kůrou !"));
    }
}

TEST_F(Vypocet, AnEmptyUnitSkipsBothWalksAndIsRecorded)
{
    TPruchodZkusebni pruchod({});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_TRUE(mPrvni.isEmpty() && mDruha.isEmpty());
    EXPECT_EQ(ComputedUnitRecord(mKontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A1).Kod,
              QStringLiteral("512007"));
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LES_URAD"), QString());
}

TEST_F(Vypocet, TheRestrictionListSelectsCompartmentsButEveryOneIsWalked)
{
    mKontext.OmezeniOddeleni = QStringList{"2"};
    TPruchodZkusebni pruchod({1, 2, 12});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(mPrvni, (QStringList{"(1)", "2", "(12)"}));
    EXPECT_EQ(mDruha, (QStringList{"(1)", "2", "(12)"}));
}

TEST_F(Vypocet, AStopLeavesNoUnitRecordedAndTheNextRunCompletes)
{
    ComputedUnitRecord(mKontext.SouborRendalIni()).ZapisHlavicku(TRodinaVypoctu::A1, {"1", "Jiný", "2001", "2010"});
    TPruchodZkusebni pruchod({1, 2, 3, 4});
    mInteraction->cancelProgressAt(2);
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(mPrvni, (QStringList{"1", "2"}));
    EXPECT_TRUE(mDruha.isEmpty());
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LHC_KOD"), QStringLiteral("<none>"));
    EXPECT_NE(Klic("Vypoctene LHC", "DatetimeName"), QStringLiteral("<none>"));
    EXPECT_FALSE(mVypocet.Probiha());

    mInteraction->cancelProgressAt(std::numeric_limits<int>::max());
    mPrvni.clear();
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(mPrvni.size(), 4);
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LHC_KOD"), QStringLiteral("512007"));
}

TEST_F(Vypocet, AFailedRunLeavesNoUnitRecordedAndTheNextRunCompletes)
{
    ComputedUnitRecord(mKontext.SouborRendalIni()).ZapisHlavicku(TRodinaVypoctu::A1, {"1", "Jiný", "2001", "2010"});
    TPruchodZkusebni pruchod({1, 2});
    mVypocet.NastavKroky([](TStavVypoctu &, TOddeleni *, bool) { throw std::runtime_error("Tabulka je otevřena"); }, {});
    EXPECT_THROW((void)Spust(pruchod), std::runtime_error);
    EXPECT_FALSE(mVypocet.Probiha());
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LHC_KOD"), QStringLiteral("<none>"));

    mVypocet.NastavKroky({}, {});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LHC_KOD"), QStringLiteral("512007"));
}

TEST_F(Vypocet, ASecondStartDuringARunReturnsAtOnce)
{
    TPruchodZkusebni pruchod({1, 2});
    TPruchodZkusebni jiny({7});
    QList<bool> druhyStart;
    mVypocet.NastavKroky([&](TStavVypoctu &, TOddeleni *, bool) { druhyStart << mVypocet.Vypocet(jiny); }, {});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(druhyStart, (QList<bool>{false, false}));
}

TEST_F(Vypocet, TheLanguageComesFromTheSuiteSettingsAtEachRun)
{
    struct Pripad
    {
        const char *jazyk; // nullptr: no key
        const char *zapsano;
    };
    const Pripad pripady[] = {{nullptr, "cesky"}, {" Nemecky ", "nemecky"}, {"cesky", "cesky"}};
    for (const Pripad &p : pripady) {
        const QString vqv = QDir(mSlozka.path()).filePath(QStringLiteral("vqv.ini"));
        QFile::remove(vqv);
        if (p.jazyk)
            platform::text::IniFile(vqv).writeString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"),
                                                     QString::fromLatin1(p.jazyk));
        mKontext.NemeckePopisky = true; // as Rendal.ini may have said
        TPruchodZkusebni pruchod({1});
        ASSERT_TRUE(Spust(pruchod));
        EXPECT_EQ(Klic("Sestavy", "jazyk"), QString::fromLatin1(p.zapsano)) << (p.jazyk ? p.jazyk : "none");
    }
}

TEST_F(Vypocet, ThirteenOfficesFillTheTextsWithTheTwelveLargest)
{
    mVypocet.NastavKroky({}, [](TStavVypoctu &stav, TOddeleni *, bool) {
        for (int i = 1; i <= 13; ++i)
            stav.Urady.addplo(QString::number(i), QStringLiteral(" U%1 ").arg(i), i);
        stav.Oblasti.addplo(QStringLiteral("10"), QStringLiteral("Šumava"), 1);
    });
    TPruchodZkusebni pruchod({1});
    ASSERT_TRUE(Spust(pruchod));
    // The settings file drops the blank that ends each text.
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LES_URAD"), QStringLiteral("U13, U12, U11, U10,"));
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LES_URAD1"), QStringLiteral("U9, U8, U7, U6,"));
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LES_URAD2"), QStringLiteral("U5, U4, U3, U2,"));
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LES_OBL"), QStringLiteral("Šumava"));
    EXPECT_EQ(Klic("Vypoctene LHC", "A1_LES_OBL1"), QString());
}

TEST_F(Vypocet, TheDiagnosticFolderGetsTheTimesOfTheStages)
{
    mKontext.SlozkaLadeni = QDir(mSlozka.path()).filePath(QStringLiteral("prumzakm"));
    TPruchodZkusebni pruchod({1, 2});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_FALSE(QFile::exists(QDir(mKontext.SlozkaLadeni).filePath(QStringLiteral("CasVyp.txt"))));

    ASSERT_TRUE(QDir().mkpath(mKontext.SlozkaLadeni));
    ASSERT_TRUE(Spust(pruchod));
    QFile cas(QDir(mKontext.SlozkaLadeni).filePath(QStringLiteral("CasVyp.txt")));
    ASSERT_TRUE(cas.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList radky = QString::fromUtf8(cas.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3);
    const char *uvody[] = {" Start : ", " Po 1. fazi : ", " Po 2. fazi : "};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(radky[i].startsWith(QString::fromLatin1(uvody[i]))) << radky[i].toStdString();
        EXPECT_TRUE(radky[i].contains(QString::number(QDate::currentDate().year()))) << radky[i].toStdString();
    }
}

TEST_F(Vypocet, TheOfficesAndRegionsGoToTheirWorkTablesLargestFirstAlsoAfterAStop)
{
    PripojPracovniSlozku();
    mVypocet.NastavKroky({}, [](TStavVypoctu &stav, TOddeleni *, bool) {
        stav.Urady.addplo(QStringLiteral("3"), QStringLiteral(" Malý "), 1);
        stav.Urady.addplo(QStringLiteral("4"), QStringLiteral("Velký"), 5);
        stav.Oblasti.addplo(QStringLiteral("10"), QStringLiteral("Šumava"), 1);
    });
    TPruchodZkusebni pruchod({1});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(RadkyTabulky(mSlozka.path(), QStringLiteral("TabOkresy.DB")), (QStringList{"4|Velký", "3|Malý"}));
    EXPECT_EQ(RadkyTabulky(mSlozka.path(), QStringLiteral("TabOblasti.DB")), (QStringList{"10|Šumava"}));

    mVypocet.NastavKroky({}, {});
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_TRUE(RadkyTabulky(mSlozka.path(), QStringLiteral("TabOkresy.DB")).isEmpty()) << "an empty unit, empty tables";

    mVypocet.NastavKroky(
        [](TStavVypoctu &stav, TOddeleni *, bool) { stav.Urady.addplo(QStringLiteral("7"), QStringLiteral("U7"), 1); },
        {});
    mInteraction->cancelProgressAt(1);
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_EQ(RadkyTabulky(mSlozka.path(), QStringLiteral("TabOkresy.DB")), (QStringList{"7|U7"}));
}

TEST_F(Vypocet, TheDiagnosticFolderGetsTheMeanStockingsAndTheThinningEstimates)
{
    mKontext.SlozkaLadeni = QDir(mSlozka.path()).filePath(QStringLiteral("prumzakm"));
    ASSERT_TRUE(QDir().mkpath(mKontext.SlozkaLadeni));
    TTestovyCelek celek;
    TPorostniSkupina &skupina = celek.Skupina(celek.Porost(celek.Oddeleni(4), QStringLiteral("B")),
                                              QStringLiteral("2"), 2);
    TEtaz &etaz = celek.Etaz(skupina, QStringLiteral("1"), 2, 2, {{"VEK", "35"}, {"ZAKM", "9"}, {"HS", "25"}});
    celek.Drevina(etaz, QStringLiteral("SM"), 100, 400);
    mVypocet.NastavKroky(KrokPrvniFaze, KrokDruheFaze);
    TPruchodZkusebni pruchod(celek.LHC());
    ASSERT_TRUE(Spust(pruchod));

    const QStringList prumery = RadkyTabulky(mKontext.SlozkaLadeni, QStringLiteral("PRUMZAKM.DB"));
    ASSERT_EQ(prumery.size(), 1);
    EXPECT_TRUE(prumery[0].startsWith(QStringLiteral("512007|25||1|4|2||18|"))) << prumery[0].toStdString();
    const QStringList probirky = RadkyTabulky(mKontext.SlozkaLadeni, QStringLiteral("PROBPROC.DB"));
    ASSERT_EQ(probirky.size(), 1);
    EXPECT_TRUE(probirky[0].startsWith(QStringLiteral("512007|4|B|1| 2 | 1 |10|0|HospL|Ded|25|100|20|35|4|2|SM|smk|")))
        << probirky[0].toStdString();
}

TEST_F(Vypocet, AStopAfterTheFirstPhaseWritesNoMeanStockings)
{
    mKontext.SlozkaLadeni = QDir(mSlozka.path()).filePath(QStringLiteral("prumzakm"));
    ASSERT_TRUE(QDir().mkpath(mKontext.SlozkaLadeni));
    TPruchodZkusebni pruchod({1, 2});
    mInteraction->cancelProgressAt(1);
    ASSERT_TRUE(Spust(pruchod));
    EXPECT_FALSE(QFile::exists(QDir(mKontext.SlozkaLadeni).filePath(QStringLiteral("PRUMZAKM.DB"))));
    EXPECT_TRUE(QFile::exists(QDir(mKontext.SlozkaLadeni).filePath(QStringLiteral("PROBPROC.DB"))));
}

TEST_F(Vypocet, TheUnitHeaderGetsTheIndicatorsOnlyAfterACompleteRunOverEveryCompartment)
{
    struct Pripad
    {
        int zastavitPo; // the progress value that stops the run; 0: none
        const char *omezeni;
        bool pracovniSlozka;
        bool zapsano;
    };
    const Pripad pripady[] = {
        {0, nullptr, true, true},
        {1, nullptr, true, false}, // stopped
        {0, "2", true, false},     // a restriction list
        {0, nullptr, false, false}, // no work folder: no tables
    };
    for (const Pripad &p : pripady) {
        mKontext.OmezeniOddeleni = p.omezeni ? QStringList{QString::fromLatin1(p.omezeni)} : QStringList{};
        if (p.pracovniSlozka)
            PripojPracovniSlozku();
        else
            mKontext.Databaze.reset();
        mInteraction->cancelProgressAt(p.zastavitPo > 0 ? p.zastavitPo : std::numeric_limits<int>::max());
        int zapisy = 0;
        mVypocet.NastavZapisHlavicky([&](const TUkazateleLHC &) { ++zapisy; });
        TPruchodZkusebni pruchod({1, 2});
        ASSERT_TRUE(Spust(pruchod));
        EXPECT_EQ(zapisy, p.zapsano ? 1 : 0) << p.zastavitPo << " " << (p.omezeni ? p.omezeni : "") << " "
                                             << p.pracovniSlozka;
    }
}

// The workbook writer of a test: what it was handed, and whether the work
// table of that table was already there.
class TZaznamSesitu final : public TSesityTabulek
{
public:
    explicit TZaznamSesitu(QString slozka) : mSlozka(std::move(slozka)) {}
    void Zacni(const TUdajeSeznamu &, bool) override {}
    void Tabulka2(const std::array<TStranaStupnu, 4> &) override { Zaznam("TABULKA2.DB"); }
    void Tabulka3(const TUdajeDrevin &) override { Zaznam("TABDETA3.DB"); }
    void Tabulka4(const std::map<QString, TPlochyAZasoby> &) override { Zaznam("TABULKA4.DB"); }
    void Tabulka5(const TTabulka5 &) override { Zaznam("TABULKA5.DB"); }
    void Tabulka6(const std::map<int, TZaznamKatastru> &) override { Zaznam("TABULKA6.DB"); }
    void Tabulka1(const std::array<TZaznamKategorie, KodyKategorii.size()> &) override { Zaznam("TABULKA1.DB"); }
    void TezebniUkazatele(const std::array<TBlokUkazatelu, 7> &) override { Zaznam("TABULKAE.DB"); }
    void Zavri() override { mVolani << QStringLiteral("Zavri"); }

    QStringList mVolani;

private:
    void Zaznam(const char *tabulka)
    {
        const QString jmeno = QString::fromLatin1(tabulka);
        mVolani << (QFile::exists(QDir(mSlozka).filePath(jmeno)) ? jmeno : QStringLiteral("chybí ") + jmeno);
    }
    QString mSlozka;
};

TEST(KoncoveTabulky, EachTableGoesToTheWorkbooksAfterItsWorkTableAndTable1Last)
{
    platform::ui::ScopedInteraction ui;
    QTemporaryDir slozka;
    platform::data::Database pracovni(QStringLiteral("RendalPracovni"), slozka.path());
    TStavVypoctu stav;
    stav.Drevin.emplace(QList<TRadekCiselnikuDrevin>{}, false, false);
    ZapisKoncoveTabulky(pracovni, stav);
    for (const char *tabulka : {"TABULKA1.DB", "TABULKAE.DB", "TABULKA2.DB", "TABULKA3.DB", "TABDETA3.DB",
                                "TABULKA4.DB", "TABULKA5.DB", "TABULKA6.DB", "TABPLOSU.DB", "TABPLOCH.DB",
                                "TABPLOCHA.DB"})
        EXPECT_TRUE(QFile::exists(slozka.filePath(QString::fromLatin1(tabulka)))) << tabulka;

    TZaznamSesitu sesity(slozka.path());
    QDir(slozka.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(slozka.path()));
    stav = {};
    stav.Drevin.emplace(QList<TRadekCiselnikuDrevin>{}, false, false);
    stav.Sesity = &sesity;
    ZapisKoncoveTabulky(pracovni, stav);
    EXPECT_EQ(sesity.mVolani, (QStringList{"TABULKA2.DB", "TABDETA3.DB", "TABULKA4.DB", "TABULKA5.DB", "TABULKA6.DB",
                                           "TABULKA1.DB", "TABULKAE.DB", "Zavri"}));
}

TEST_F(Vypocet, TheTablesGoToTheWorkbookWriterOnlyWhileTheSettingsAskForWorkbooks)
{
    PripojPracovniSlozku();
    TZaznamSesitu sesity(mSlozka.path());
    mVypocet.NastavSesity(&sesity);
    for (const bool doSesitu : {false, true}) {
        mKontext.DoSesitu = doSesitu;
        sesity.mVolani.clear();
        TPruchodZkusebni pruchod({1});
        ASSERT_TRUE(Spust(pruchod));
        EXPECT_EQ(sesity.mVolani.size(), doSesitu ? 8 : 0) << doSesitu;
        EXPECT_EQ(sesity.mVolani.value(7), doSesitu ? QStringLiteral("Zavri") : QString());
    }
}

// The cadastral codes and owners of a compartment's stands and land, as the
// area table writes them.
std::pair<QSet<QString>, QSet<QString>> KatastryAVlastnici(TOddeleni &oddeleni)
{
    std::pair<QSet<QString>, QSet<QString>> vysledek;
    const auto pridej = [&](TLesniPlosnyPrvek &prvek) {
        vysledek.first << QString::number(prvek.KU_KOD());
        vysledek.second << QString::number(prvek.GetPropertyAsString(QStringLiteral("MAJ_KOD")).trimmed().toInt());
    };
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                pridej(*s);
            for (TBezlesi *b : PrvkyMnoziny<TBezlesi>(porost->BezlesiMN()))
                pridej(*b);
            for (TJinyPozemek *j : PrvkyMnoziny<TJinyPozemek>(porost->JinyPozemekMN()))
                pridej(*j);
            for (TOstatni *o : PrvkyMnoziny<TOstatni>(porost->OstatniMN()))
                pridej(*o);
        }
    return vysledek;
}

TEST_F(Vypocet, InAStoredUnitCompartment1000FollowsCompartment999InTheAreaTableWithItsColumnsInPlace)
{
    RegisterLesOddClasses();
    const QString sada = mSlozka.filePath(QStringLiteral("sada"));
    lhcgen::TObsahCelku obsah = lhcgen::SyntetickyCelek(2);
    obsah.Oddeleni = [](int poradi) { return lesodd_bench::PostavOddeleniCelku(999 + poradi); };
    ASSERT_TRUE(VypocitejSadu(sada, obsah));

    QStringList oddeleni;
    std::map<QString, std::pair<QSet<QString>, QSet<QString>>> zapsane;
    for (const QString &radek : RadkyTabulky(mSlozka.path(), QStringLiteral("TABPLOCH.DB"))) {
        const QStringList pole = radek.split(u'|');
        if (oddeleni.value(oddeleni.size() - 1) != pole[1])
            oddeleni << pole[1];
        if (pole[2] != QStringLiteral("oddělení")) {
            zapsane[pole[1]].first << pole[3];
            zapsane[pole[1]].second << pole[2];
        }
    }
    EXPECT_EQ(oddeleni, (QStringList{"999", "1000"}));
    for (const int cislo : {999, 1000}) {
        const std::unique_ptr<TOddeleni> postavene = lesodd_bench::PostavOddeleniCelku(cislo);
        EXPECT_EQ(zapsane[QString::number(cislo)], KatastryAVlastnici(*postavene)) << cislo;
    }
    // The stored species codes are padded to their width; the code list
    // still numbers them, so every species has its detailed row.
    QStringList podrobne;
    for (const QString &radek : RadkyTabulky(mSlozka.path(), QStringLiteral("TABDETA3.DB")))
        podrobne << radek.section(u'|', 0, 1);
    EXPECT_EQ(podrobne, (QStringList{"0|", "1|smrk ztepilý", "2|jedle bělokorá", "3|borovice lesní", "5|modřín opadavý",
                                     "20|buk lesní", "100|Celkem", "99|Norm.pl."}));
}

// The first stand group of a compartment that has a storey with species.
TPorostniSkupina *SkupinaSDrevinami(TOddeleni &oddeleni)
{
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                    if (!PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()).isEmpty())
                        return skupina;
    return nullptr;
}

TEST_F(Vypocet, OnACopyOfTheSampleEqualAgeStoreysAnUnknownAfforestationSpeciesAndCategory7AreAllComputed)
{
    RegisterLesOddClasses();
    const QString sada = mSlozka.filePath(QStringLiteral("sada"));
    lhcgen::TObsahCelku obsah = lhcgen::Vzorek();
    // Compartment 1: its first storey with species gets a twin of equal age
    // holding the same species, both of phenotype class A; its stand is of
    // category 71; every afforestation line plants "QQ".
    obsah.Oddeleni = [vzorek = obsah.Oddeleni](int poradi) {
        std::unique_ptr<TOddeleni> oddeleni = vzorek(poradi);
        if (poradi != 0)
            return oddeleni;
        TPorostniSkupina *skupina = SkupinaSDrevinami(*oddeleni);
        TEtaz *etaz = PrvkyMnoziny<TEtaz>(skupina->EtazMN()).first();
        TDrevina *drevina = PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()).first();
        drevina->SetPropertyAsString(QStringLiteral("GEN_KLAS"), QStringLiteral("A"));
        auto *dvojce = new TEtaz;
        skupina->EtazMN()->SetNextElement(dvojce);
        dvojce->SetETAZ(QStringLiteral("9"));
        for (const char *vlastnost : {"VEK", "HS", "ETAZ_PP", "ETAZ_PS", "OBMYTI", "OBN_DOBA"})
            dvojce->SetPropertyAsString(QString::fromLatin1(vlastnost),
                                        etaz->GetPropertyAsString(QString::fromLatin1(vlastnost)));
        auto *dvojceDreviny = new TDrevina;
        dvojce->DrevinaMN()->SetNextElement(dvojceDreviny);
        dvojceDreviny->SetDR_ZKR(drevina->DR_ZKR());
        dvojceDreviny->SetPropertyAsString(QStringLiteral("ZAST"), QStringLiteral("100"));
        dvojceDreviny->SetPropertyAsString(QStringLiteral("GEN_KLAS"), QStringLiteral("A"));
        TPorost *porost = skupina->OwnerPorost();
        PrvkyMnoziny<TKategorie1>(porost->Kategorie1MN()).first()->SetPropertyAsString(QStringLiteral("KATEGORIE"),
                                                                                     QStringLiteral("71"));
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni->DilecMN()))
            for (TPorost *p : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                    for (TEtaz *e : PrvkyMnoziny<TEtaz>(s->EtazMN()))
                        for (TZalesneni *z : PrvkyMnoziny<TZalesneni>(e->ZalesneniMN()))
                            z->SetPropertyAsString(QStringLiteral("ZAL_DR"), QStringLiteral("QQ"));
        return oddeleni;
    };
    ASSERT_TRUE(VypocitejSadu(sada, obsah));

    QMap<QString, int> klice;
    for (const QString &radek : RadkyTabulky(mSlozka.path(), QStringLiteral("TBGenKl.DB")))
        if (radek.section(u'|', 4, 4) == u"1")
            ++klice[radek.section(u'|', 0, 8)];
    EXPECT_TRUE(klice.values().contains(2)) << "both storeys of equal age are listed";
    QStringList dreviny;
    for (const QString &radek : RadkyTabulky(mSlozka.path(), QStringLiteral("TBZalDre.DB")))
        dreviny << radek.section(u'|', 0, 0) + u':' + radek.section(u'|', 9, 9);
    EXPECT_TRUE(dreviny.contains(QStringLiteral("QQ:0"))) << dreviny.join(u' ').toStdString();
    EXPECT_EQ(RadkyTabulky(mSlozka.path(), QStringLiteral("TREKVYCH.DB")).size(), 16);
    EXPECT_TRUE(QFile::exists(mSlozka.filePath(QStringLiteral("TRekap.xlsx"))));
}

TEST(RokyPlatnosti, TheValidityGivesThePlanYears)
{
    const std::tuple<const char *, const char *, double> pripady[] = {
        {"2021", "2030", 10}, {"2013", "2012", 10}, {"2013", "2013", 1}, {"2013", "2027", 15}};
    for (const auto &[od, do_, roky] : pripady)
        EXPECT_EQ(RokyPlatnosti(QString::fromLatin1(od), QString::fromLatin1(do_)), roky) << od << "-" << do_;
}

} // namespace
