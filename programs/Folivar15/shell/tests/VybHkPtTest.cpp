// The main window's controller on the sample unit: the caption, the print
// font over two starts, the bark switch, the workbook items and what the
// selection forms are handed and left with.

#include "tools/lhcgen/SpustenyVzorek.h"

#include "programs/Folivar15/commands/DotazySkriptem.h"
#include "programs/Folivar15/reports/Sestavy.h"
#include "programs/Folivar15/shell/HlavniMenu.h"
#include "programs/Folivar15/shell/PrikazyMenu.h"
#include "programs/Folivar15/shell/Sesity.h"
#include "programs/Folivar15/shell/VybHkPt.h"
#include "programs/Folivar15/shell/VyberovyFormular.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/dbase/Table.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::canvas::Printer;
using platform::canvas::PrinterF;

namespace {

TEST(TitulekFolivaru, YearOfTheMajorVersionOrTheLastCustomerEditionThenTheFolder)
{
    struct Pripad
    {
        const char *verze;
        QStringList vydani;
        const char *titulek;
    };
    const QList<Pripad> pripady{
        {"15.0.1.0", {}, "Folivar 2015 /data/zdroj"},
        {"9.2.0.1", {}, "Folivar 2009 /data/zdroj"},
        {"15.0.1.0", {"VerzeProSLPZelvory"}, "Folivar 2003 Verze pro ŠLP Zelvory /data/zdroj"},
        {"15.0.1.0", {"VerzeProZeru1"}, "Folivar Verze pro TARVP /data/zdroj"},
        {"15.0.1.0", {"VerzeProHoval", "VerzeProJelmensko"}, "Folivar Verze pro Jelmensko /data/zdroj"},
        {"15.0.1.0", {"VerzeProSLPZelvory", "VerzeProHoval"}, "Folivar 2003 Verze pro HOVAL /data/zdroj"},
    };
    RegisterLesOddClasses();
    for (const Pripad &p : pripady) {
        TLHC lhc;
        for (const QString &vydani : p.vydani)
            lhc.SetPropertyAsBoolean(vydani, true);
        EXPECT_EQ(TitulekFolivaru(QString::fromLatin1(p.verze), lhc, QStringLiteral("/data/zdroj")),
                  QString::fromUtf8(p.titulek));
    }
}

class Ovladac : public testing::Test
{
protected:
    Ovladac() { mOvladac.NactiCelek(QStringLiteral("15.0.1.0")); }

    /// The first species line of the unit's first compartment with a stock.
    TDrevina *PrvniDrevinaSeZasobou()
    {
        const TZasobySKurou sKurou;
        mOvladac.Celek().ObnovSeznamANactiPrvniOddeleni();
        TOddeleni *odd = mOvladac.Celek().LHC().AktualniOddeleni();
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd->DilecMN()))
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN()))
                        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()))
                            if (drevina->GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL")) > 0)
                                return drevina;
        return nullptr;
    }

    /// A command item and the workbooks it writes into "vypocty".
    struct TPrikazSesitu
    {
        const char *Prikaz;
        QStringList Sesity;
    };
    /// Attaches the commands, then runs each item after `odpovedi` scripted
    /// its questions: every item answers them all, shows no error and
    /// writes its workbooks afresh.
    void SpustPrikazySesitu(std::initializer_list<TPrikazSesitu> pripady,
                            const std::function<void(TDotazySkriptem &, const TPrikazSesitu &)> &odpovedi)
    {
        TDotazySkriptem dotazy;
        PripojPrikazy(mOvladac, nullptr, &dotazy);
        const QDir vypocty(mOvladac.Celek().ZdrojNazev() + QStringLiteral("/vypocty"));
        for (const TPrikazSesitu &p : pripady) {
            for (const QString &sesit : p.Sesity)
                QFile::remove(vypocty.filePath(sesit));
            odpovedi(dotazy, p);
            mOvladac.Spust(*PolozkaMenu(QString::fromLatin1(p.Prikaz)));
            EXPECT_EQ(dotazy.ZbyvajiciOdpovedi(), 0) << p.Prikaz;
            ASSERT_EQ(mVzorek.mUi->texts({Kind::Error}), QStringList()) << p.Prikaz;
            for (const QString &sesit : p.Sesity)
                EXPECT_TRUE(vypocty.exists(sesit)) << p.Prikaz << " " << sesit.toStdString();
        }
    }

    TSpustenyVzorek mVzorek;
    TVybHkPt mOvladac;
};

TEST_F(Ovladac, StartsOnTheDataFolderOfVqvIniWithoutAMessage)
{
    ASSERT_TRUE(mOvladac.JeNacten());
    EXPECT_EQ(mOvladac.DatovaSlozka(), mVzorek.Data());
    EXPECT_EQ(mOvladac.Celek().DruhZdroje(), DruhZdrojeZorvan98);
    EXPECT_EQ(mOvladac.Titulek(), QStringLiteral("Folivar 2015 ") + mVzorek.Data());
    EXPECT_GT(mOvladac.Celek().LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 0);
    EXPECT_EQ(mVzorek.mUi->count(Kind::Folder), 0);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
}

TEST_F(Ovladac, TheFontIsTheDefaultUntilStoredAndAClearedFontStaysEmptyOnTheNextStart)
{
    const QByteArray puvodni = mVzorek.ObsahVqv();
    EXPECT_EQ(mOvladac.FontKnihy(), QStringLiteral("Arial CE"));
    mOvladac.UlozFont();
    EXPECT_EQ(mVzorek.ObsahVqv(), puvodni) << "the default of a missing key is not written";

    mOvladac.SetFontKnihy(QString());
    mOvladac.UlozFont();
    const platform::text::IniFile vqv(mVzorek.Vqv());
    EXPECT_TRUE(vqv.valueExists(QStringLiteral("DATABASE"), QStringLiteral("FontHospKnihy")));
    EXPECT_EQ(vqv.readString(QStringLiteral("database"), QStringLiteral("data"), QString()),
              QStringLiteral("PATH=\\zuv\\data\\zdroj"))
        << "only the font key is written";
    {
        TVybHkPt dalsiStart;
        dalsiStart.NactiCelek(QStringLiteral("15.0.1.0"));
        EXPECT_EQ(dalsiStart.FontKnihy(), QString());
        dalsiStart.SetFontKnihy(QStringLiteral("Times New Roman CE"));
        dalsiStart.UlozFont();
    }
    TVybHkPt tretiStart;
    tretiStart.NactiCelek(QStringLiteral("15.0.1.0"));
    EXPECT_EQ(tretiStart.FontKnihy(), QStringLiteral("Times New Roman CE"));
}

TEST_F(Ovladac, UncheckingOdkorMakesStockReadWithBark)
{
    EXPECT_TRUE(mOvladac.OdkorneneHodnoty());
    EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury) << "the window starts with debarked volumes";
    TDrevina *drevina = PrvniDrevinaSeZasobou();
    ASSERT_NE(drevina, nullptr);
    const int bezKury = drevina->GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"));
    mOvladac.SetOdkorneneHodnoty(false);
    const int sKurou = drevina->GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"));
    EXPECT_GT(sKurou, bezKury);
    mOvladac.SetOdkorneneHodnoty(true);
    EXPECT_EQ(drevina->GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL")), bezKury);
}

TEST_F(Ovladac, WorkbookItemsOpenTheirWorkbookFoundInAnyLetterCaseOrShowTheirMessage)
{
    QList<const TPolozkaMenu *> sesity;
    for (const TPolozkaMenu &p : PolozkyMenu())
        if (p.Druh == TDruhPolozky::Sesit)
            sesity.append(&p);
    ASSERT_EQ(sesity.size(), 22 + 6 + 6);

    // No command writes their workbooks yet: disabled, they say nothing.
    for (const TPolozkaMenu *p : sesity) {
        EXPECT_FALSE(mOvladac.JePovolena(*p)) << p->Jmeno;
        mOvladac.Spust(*p);
    }
    EXPECT_EQ(mVzorek.mUi->count(Kind::Message), 0);
    for (const TPolozkaMenu *p : sesity)
        mOvladac.NastavSesit(QString::fromLatin1(p->Jmeno));

    // Once their writers are attached, before any computation: each item's own message.
    for (const TPolozkaMenu *p : sesity)
        mOvladac.Spust(*p);
    QStringList zpravy;
    for (const TPolozkaMenu *p : sesity)
        zpravy.append(QString::fromUtf8(p->Zprava));
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}), zpravy);
    EXPECT_EQ(zpravy.at(1), QStringLiteral("Nebyl proveden výpočet porPoKtg.xlsx"));
    EXPECT_EQ(zpravy.at(8), QStringLiteral("Nebyl proveden výpočet hosp.soub. podle kategorií do XLS"));
    EXPECT_EQ(zpravy.at(10), QStringLiteral("Nebyl proveden výpočet VEL_TEZB.xlsx"));
    EXPECT_EQ(mVzorek.mUi->count(Kind::OpenDocument), 0);

    // Written in other letter cases, into a folder of another case.
    const QDir vypocty(QDir(mVzorek.Data()).filePath(QStringLiteral("VYPOCTY")));
    ASSERT_TRUE(vypocty.mkpath(QStringLiteral(".")));
    QStringList cesty;
    for (const TPolozkaMenu *p : sesity) {
        QFile f(vypocty.filePath(QString::fromUtf8(p->Soubor).toLower()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        cesty.append(f.fileName());
    }
    for (const TPolozkaMenu *p : sesity)
        mOvladac.Spust(*p);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::OpenDocument}), cesty);
    EXPECT_EQ(mVzorek.mUi->count(Kind::Message), sesity.size());
}

TEST_F(Ovladac, TheTarnekRequestIsDecidedByTheWorkbookItOpens)
{
    const TPolozkaMenu &tarnek = *PolozkaMenu(u"Ahoj1");
    mOvladac.NastavSesit(QStringLiteral("Ahoj1"));
    const QDir vypocty(QDir(mVzorek.Data()).filePath(QStringLiteral("vypocty")));
    ASSERT_TRUE(vypocty.mkpath(QStringLiteral(".")));
    QFile identif(vypocty.filePath(QStringLiteral("uznani_identif.xlsx")));
    ASSERT_TRUE(identif.open(QIODevice::WriteOnly));
    mOvladac.Spust(tarnek);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}),
              QStringList{"Nebyl proveden výpočet uznaných porostů dle vyhl č.29/2004 sb. "});
    EXPECT_EQ(mVzorek.mUi->count(Kind::OpenDocument), 0) << "nothing opens a workbook that is not there";

    QFile posudek(vypocty.filePath(QStringLiteral("posudek_tarnek.xlsx")));
    ASSERT_TRUE(posudek.open(QIODevice::WriteOnly));
    identif.remove();
    mOvladac.Spust(tarnek);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::OpenDocument}), QStringList{posudek.fileName()});
}

// Every report over the sample's results shows the names it prints: no
// look-up marker on any page after "Proveď výpočty".
TEST_F(Ovladac, TheSamplesReportsShowEveryCodeListNameTheyPrint)
{
    PripojPrikazy(mOvladac, nullptr);
    mOvladac.Spust(*PolozkaMenu(u"Provevpoty1"));
    ASSERT_EQ(mVzorek.mUi->texts({Kind::Error}), QStringList());
    TLesniCelek &celek = mOvladac.Celek();
    TSestavy sestavy(
        TZdrojSestav{&celek.LHC(), celek.ZdrojNazev(), &celek.DejOvr98().DB_ph98(), &celek.CiselNexor()});
    QStringList texty;
    int vytisteno = 0;
    for (const TPrikazSestavy &prikaz : PrikazySestav()) {
        const auto vystup = sestavy.Stranky(prikaz);
        if (!vystup)
            continue;
        ++vytisteno;
        for (int i = 0; i < vystup->Stranky->recording().pageCount(); ++i)
            texty += vystup->Stranky->recording().texts(i);
    }
    EXPECT_GT(vytisteno, 20);
    EXPECT_EQ(ZnackyCiselniku(texty).join(u' ').toStdString(), "");
}

// The recognised-stand items of the sample write their forms, which the
// workbook items then open.
TEST_F(Ovladac, TheRecognisedStandItemsWriteTheFormsTheirWorkbookItemsOpen)
{
    SpustPrikazySesitu(
        {
            {"Provevpoty2", {"posudek.xlsx", "uznani_identif.xlsx", "uznani_selekt.xlsx", "posudek_tarnek.xlsx"}},
            {"Provevpotydlevyhl1", {"posudek10.xlsx", "uznani_identif10.xlsx"}},
        },
        [](TDotazySkriptem &dotazy, const TPrikazSesitu &) { dotazy.PridejOdpoved({.Ano = true}); });
    for (const char *polozka : {"Vypracovnposudku1", "Uznnzdrojeidentifikovanhomaterilu1",
                                "Uznnzdrojeselektovanhomaterilu1", "Ahoj1", "dostovypracovnposudkudlevyhl292004sb1",
                                "Uznnzdrojeidentifikovanhomateriludlevyhl442010sb1"})
        EXPECT_TRUE(mOvladac.JePovolena(*PolozkaMenu(QString::fromLatin1(polozka)))) << polozka;
}

// The care-plan and subsidy items of the sample write their workbooks; a
// subsidy without a parcel table says that the parcel numbers are left out.
TEST_F(Ovladac, TheCarePlanAndSubsidyItemsWriteTheirWorkbooks)
{
    SpustPrikazySesitu(
        {
            {"Vpoet1", {"PlanPece.xlsx"}},
            {"Probrkytbyzalesnn1", {"PlanPece.xlsx"}},
            {"DsledndleVyhl602008sb1", {"PlanPeceVyhl.xlsx"}},
            {"Dlevyhl602008sbuprdleJMkraje1", {"PlanPeceVyh11.xlsx"}},
            {"Vldnnazen1",
             {"Zachov_HS.xlsx", "MZD_Lesoenvi1.xlsx", "MZD_Lesoenvi2.xlsx", "MZD_Lesoenvi3.xlsx", "MZD_Lesoenvi4.xlsx",
              "MZD_LesoenviVse.xlsx"}},
        },
        [this](TDotazySkriptem &dotazy, const TPrikazSesitu &p) {
            if (QByteArray(p.Prikaz) == "Vldnnazen1") {
                dotazy.PridejCislo(QStringLiteral("5"));
                mVzorek.mUi->pushFileName({});
            }
        });
    EXPECT_TRUE(mVzorek.mUi->texts({Kind::Message})
                    .contains(QStringLiteral("Tabulka \"NicSeNevybralo\" neexistuje.  Čísla parcel nebudou doplněna")))
        << mVzorek.mUi->texts({Kind::Message}).join(u'\n').toStdString();
}

// The area table with parcels asks for the folder of the GIS parcel table:
// a folder without it is named, one with it gives the workbook.
TEST_F(Ovladac, TheAreaTableWithParcelsWritesItsWorkbookFromTheChosenTable)
{
    const QString gis = mVzorek.Data() + QStringLiteral("/gis");
    ASSERT_TRUE(QDir().mkpath(gis));
    const auto slozkaGis = [&](TDotazySkriptem &, const TPrikazSesitu &) { mVzorek.mUi->pushFileName(gis); };
    SpustPrikazySesitu({{"Plochtabvetnparcel1", {}}}, slozkaGis);
    EXPECT_TRUE(mVzorek.mUi->texts({Kind::Message})
                    .contains(QStringLiteral("Vybraná tabulka \"") + gis + QStringLiteral("/P0333.DBF\" neexistuje.")))
        << mVzorek.mUi->texts({Kind::Message}).join(u'\n').toStdString();

    (void)platform::dbase::Table::create(gis + QStringLiteral("/P0333.DBF"),
                                         {{"ODDELENI", 'N', 4}, {"DILEC", 'C', 1}, {"POROST", 'C', 1},
                                          {"PLOCHA", 'N', 8, 4}, {"KU_KOD", 'N', 6}, {"PARCIS", 'C', 5}},
                                         {{1, "a", "1", 0.5, 600001, "123"}});
    SpustPrikazySesitu({{"Plochtabvetnparcel1", {"PlochTab.xlsx"}}}, slozkaGis);
}

/// A selection form that records what it was handed and, when shown, starts
/// a job on both printers, as a print command does.
class TZkusebniFormular : public TVyberovyFormular
{
public:
    void NastavFontKnihy(const QString &font) override { Font = font; }
    void NastavUkoncovatTisk(bool ukoncovat) override { Ukoncovat = ukoncovat; }
    void NastavCelek(TLesniCelek &celek) override { Celek = &celek; }
    void ZobrazModalne() override
    {
        ++Zobrazen;
        Printer().BeginDoc();
        if (!PrinterF().Printing())
            PrinterF().BeginDoc();
    }

    QString Font;
    bool Ukoncovat = true;
    TLesniCelek *Celek = nullptr;
    int Zobrazen = 0;
};

TEST_F(Ovladac, ASelectionFormGetsTheChoicesAndLeavesOnlyThePrintProgramsJobOpen)
{
    platform::canvas::installPrinterSystem(
        std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{"Tiskárna"}, QStringLiteral("Tiskárna")));
    const TPolozkaMenu &daz = *PolozkaMenu(u"FolivardleLR1");
    EXPECT_FALSE(mOvladac.JePovolena(daz));
    int vyrobeno = 0;
    TZkusebniFormular *formular = nullptr;
    mOvladac.NastavFormular(QStringLiteral("FolivardleLR1"), [&] {
        ++vyrobeno;
        auto f = std::make_unique<TZkusebniFormular>();
        formular = f.get();
        return f;
    });
    ASSERT_TRUE(mOvladac.JePovolena(daz));
    mOvladac.SetFontKnihy(QStringLiteral("Courier CE"));
    mOvladac.SetUkoncovatTisk(false);
    mOvladac.Spust(daz);
    ASSERT_NE(formular, nullptr);
    EXPECT_EQ(formular->Font, QStringLiteral("Courier CE"));
    EXPECT_FALSE(formular->Ukoncovat);
    EXPECT_EQ(formular->Celek, &mOvladac.Celek());
    EXPECT_FALSE(Printer().Printing()) << "the application's printer's job is ended";
    EXPECT_TRUE(PrinterF().Printing()) << "the print program's job stays for the next print";

    mOvladac.Spust(daz);
    EXPECT_EQ(vyrobeno, 1) << "the form is kept with its state";
    EXPECT_EQ(formular->Zobrazen, 2);
    EXPECT_TRUE(PrinterF().Printing());
    PrinterF().EndDoc();
}

} // namespace
