// The imports of data-standard folders: the sample exported and imported
// back, the merge of the three data files by compartment, and the IDC
// target's unit code.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/PrevodyZeStandardu.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/porovnani/PorovnavaneProperty.h"
#include "forest/model/porovnani/PorovnejOddeleni.h"
#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/tests/AplikaceSql.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/database/tests/DatabazeZIR.h"
#include "forest/database/zir/SpOraZIR.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "forest/unit/tests/SeznamExportu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Exports the sample's tables into a data-standard folder, imports that folder into a chosen
// target and compares the reloaded result with what was there before. Exportuj and Importuj are
// the two halves of the round trip and share the data folder, so a test loads its reference
// compartments before the import empties that folder. An import into stand tables that hold
// compartments needs a queued Yes first. The derived fixture sends the same files into a database
// and counts its rows, and the log in `mTexty` shows the order in which lines were read and
// compartments saved.
class PrevodyZeStandarduTest : public ::testing::Test
{
protected:
    // The list of exports goes into the DEZ folder beside the data folder. `mSada` is a member and
    // so is ready before this body runs, and the list is there before the first export.
    PrevodyZeStandarduTest() { ZapisSeznamExportu(QDir(QFileInfo(mSada.Data()).path()).filePath(QStringLiteral("DEZ"))); }

    /// The stand tables of the data folder exported in the 98 set; its folder.
    QString Exportuj()
    {
        // The export has a unit of its own, gone on return, so it shares no loaded state with the
        // unit that imports.
        TLesniCelek celek;
        celek.SetAdrStandardIniFile(PolozkyExportuVzorku());
        // An ASSERT would not compile here, since it returns without a value and this method gives
        // a string.
        EXPECT_TRUE(celek.ExportDoStandardu98());
        // The files lie inside the data folder, so emptying its tables before an import must leave
        // this subfolder alone.
        return QDir(mSada.Data()).filePath(QStringLiteral("ISHUL"));
    }
    bool Importuj(const QString &Adresar)
    {
        // There are two results: Spust tells whether the frame let the run start, `vysledek`
        // whether the import reported success. It stays false if the body was not run.
        bool vysledek = false;
        EXPECT_TRUE(mSada.mRamec.Spust([&] {
            // The stand tables need no database target, hence the null; and as the folder is
            // passed in, no file choice is queued.
            vysledek = PrevodZeStandardu98(mSada.mRamec, DruhCileStandardu::Ovr98, nullptr, Adresar);
        }));
        return vysledek;
    }
    [[nodiscard]] QStringList Zpravy() const { return mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}); }

    TSadaPrevodu mSada;
};

TEST_F(PrevodyZeStandarduTest, TheExportedSampleComesBackWithTheValuesTheSetHolds)
{
    // Has to come before the import, which writes into this same folder.
    const auto puvodni = Oddeleni98(mSada.Data());
    const QString ishul = Exportuj();
    // Into the data folder itself, emptied first.
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Importuj(ishul));
    const auto nactena = Oddeleni98(mSada.Data());
    ASSERT_EQ(nactena.size(), puvodni.size());

    // Every column of the set; not the table stocks (the import computes
    // them), nor what the 98 set does not carry.
    TSadyPorovnani sady;
    // Everything is switched on and the known gaps are then switched off by name, so a new column
    // is compared without a change here.
    sady.NastavVse(true);
    const QStringList mimo{QStringLiteral("ZAS_TAB_HA"), QStringLiteral("DR_ZAS_TAB"), QStringLiteral("DR_CBP"),
                           QStringLiteral("CIL_HS"),     QStringLiteral("Rok_zjisteni_zasoby"),
                           QStringLiteral("MAJ_KOD"),    QStringLiteral("ZpZadTO"),   QStringLiteral("POSKOZ_R")};
    // Goes through every level, since the names are not tied to one. The elements are taken by
    // reference, or the switch would be set on a copy.
    for (int i = 0; i < PocetUrovniPorovnani; ++i)
        for (TPorovnavanaProperta &p : sady.Sada(TUrovenPorovnani(i)).Prvky())
            if (mimo.contains(p.PorProperta()))
                p.SetPorovnavat(false);
    TPametRozdilu rozdily;
    for (size_t i = 0; i < puvodni.size(); ++i) {
        EXPECT_EQ(nactena[i]->ODD(), puvodni[i]->ODD());
        // A stands for the sample and B for the imported compartment in the differences reported.
        PorovnejOddeleni(*puvodni[i], *nactena[i], sady, rozdily, QStringLiteral("A"), QStringLiteral("B"));
    }
    QStringList texty;
    // A difference is turned into one line, note|property|value A|value B, so that a failure
    // prints what differs and where.
    for (const TRadekRozdilu &r : rozdily.Radky())
        // The 98 set has no file of the other plots (OST).
        if (!r.Poznamka.contains(u"Ostatni"))
            texty.append(r.Poznamka + u'|' + r.Vlastnost + u'|' + r.Hodnota1 + u'|' + r.Hodnota2);
    EXPECT_EQ(S(texty), "");
    const QStringList ulozeno = mSada.mTexty.filter(QStringLiteral("Ulozeno oddeleni "));
    // One save for each compartment: its lines are spread over several files, and it must not be
    // saved once for each of them.
    EXPECT_EQ(ulozeno.size(), qsizetype(puvodni.size()));
}

// The first export is not compared, as the set does not carry every value. From the second on
// nothing more may be lost: export, import, export (`druhy`), import, export (`treti`), and the
// last two must agree.
TEST_F(PrevodyZeStandarduTest, ImportThenExportIsAFixedPoint)
{
    const QString ishul = Exportuj();
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Importuj(ishul));
    // Writes over the same folder, so `ishul` still names it and the result is not needed.
    Exportuj();
    const auto druhy = OtiskSlozky(ishul);
    // The folder holds compartments again after the first import, so the emptying is asked about
    // once more.
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Importuj(ishul));
    Exportuj();
    const auto treti = OtiskSlozky(ishul);
    // Without files the loop below would compare nothing and pass.
    EXPECT_FALSE(druhy.isEmpty());
    // A file missing from `treti` gives a default value and fails under its name; a file that is
    // only in `treti` is caught by the size check after the loop.
    for (auto i = druhy.cbegin(); i != druhy.cend(); ++i)
        EXPECT_EQ(treti.value(i.key()), i.value()) << i.key().toStdString();
    EXPECT_EQ(treti.size(), druhy.size());
}

TEST_F(PrevodyZeStandarduTest, ACompartmentOfNonForestLandAloneIsMadeAndSavedAfterItsLines)
{
    {
        // Compartment 9: one stand holding one non-forest plot and nothing else.
        TOvr98 modul(mSada.Data());
        TLHC lhc;
        // The same pattern is used at each level: SetNovyPrvek makes an element under its key,
        // AktualniPrvek gives it back, and its own property is then set to match the key.
        lhc.OddeleniMN()->SetNovyPrvek(QStringLiteral("9"));
        auto &odd = *static_cast<TOddeleni *>(lhc.OddeleniMN()->AktualniPrvek());
        odd.SetODD(9);
        odd.DilecMN()->SetNovyPrvek(QStringLiteral("a"));
        auto &dil = *static_cast<TDilec *>(odd.DilecMN()->AktualniPrvek());
        dil.SetDIL(QStringLiteral("a"));
        dil.PorostMN()->SetNovyPrvek(QStringLiteral("1"));
        auto &por = *static_cast<TPorost *>(dil.PorostMN()->AktualniPrvek());
        por.SetPOR(QStringLiteral("1"));
        // The stand gets a non-forest plot but no stand group, so the import must make the
        // compartment from the BZL file alone.
        por.BezlesiMN()->SetNovyPrvek(QStringLiteral("5"));
        static_cast<TBezlesi *>(por.BezlesiMN()->AktualniPrvek())->SetBZL(5);
        // Saved through a module that lives only in this block, so the export opens the tables
        // after it is gone.
        ASSERT_TRUE(UlozOddeleni_DB98(odd, modul, true));
    }
    const QString ishul = Exportuj();
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Importuj(ishul));
    const auto nactena = Oddeleni98(mSada.Data());
    ASSERT_FALSE(nactena.empty());
    // Compartment 9 is expected last, behind the sample's own; the check of its number stops the
    // test if another one stands there.
    TOddeleni &devet = *nactena.back();
    ASSERT_EQ(devet.ODD(), 9);
    auto *dil = static_cast<TDilec *>(devet.DilecMN()->GetElement(0));
    auto *por = static_cast<TPorost *>(dil->PorostMN()->GetElement(0));
    ASSERT_EQ(por->BezlesiMN()->GetCount(), 1);
    EXPECT_EQ(static_cast<TBezlesi *>(por->BezlesiMN()->GetElement(0))->BZL(), 5);
    // The import must not make up a stand group to hang the plot on.
    EXPECT_EQ(por->PorostniSkupinaMN()->GetCount(), 0);

    // Positions in the log show the order of the steps: the plot's line has to be read before
    // compartment 9 is saved.
    const qsizetype radek = mSada.mTexty.indexOf(QStringLiteral("Z IS HÚL načítám BZL\"9,a,1,Bezlesi \"5\""));
    const qsizetype ulozeno = mSada.mTexty.indexOf(QStringLiteral("Ulozeno oddeleni 9"));
    // indexOf gives -1 for a text that is not there, so the line's presence is checked first; a
    // missing save would be -1 too and fail the next check. On failure the end of the log is
    // printed.
    EXPECT_GE(radek, 0) << S(mSada.mTexty.mid(mSada.mTexty.size() - 12));
    EXPECT_GT(ulozeno, radek);
    EXPECT_EQ(mSada.mTexty.filter(QStringLiteral("Z IS HÚL načítám oddělení 9")).size(), 0) << "PP has no line of 9";
}

// Adds a SQLite file as the target and a scripted dialog for the unit's code pair, on top of the
// export and the data folder of the base fixture.
class ImportDoIDCTest : public PrevodyZeStandarduTest
{
protected:
    // Qt's SQL drivers need an application object, so it is made once before the first test of the
    // suite.
    static void SetUpTestSuite() { ZajistiAplikaciSql(); }
    /// The 98 import into the database, the dialog answering `Zadani` in turn.
    void Importuj98(const QString &Adresar, QList<std::optional<TKlicLHC_IDC>> Zadani)
    {
        // Queued on every call, since each import opens its own form and logs in again.
        mSada.mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QStringLiteral("heslo")});
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        // The callback stands for the dialog: it notes the pair offered and gives the next entry
        // of `Zadani`, where nullopt is a cancel. The list needs an entry for every time the
        // import asks, as takeFirst must not be called on an empty list.
        const TCilOracle idc{form.get(), nullptr, [&](const TKlicLHC_IDC &Predvyplneno) {
                                 mNabidnuto.append(Predvyplneno);
                                 return Zadani.takeFirst();
                             }};
        // No result is checked here: the tests judge the run by the rows in the database, the
        // pairs offered and the exception.
        mSada.mRamec.Spust([&] { PrevodZeStandardu98(mSada.mRamec, DruhCileStandardu::IDC, &idc, Adresar); });
    }
    [[nodiscard]] int Radku(const char *Tabulka) const
    {
        int pocet = 0;
        SeSouboremSQLite(mIdc, [&](QSqlDatabase &Db) {
            QSqlQuery dotaz(Db);
            // A table name cannot be bound as a query parameter, so it is joined into the text;
            // the tests pass literals.
            dotaz.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(Tabulka));
            dotaz.next();
            pocet = dotaz.value(0).toInt();
        });
        return pocet;
    }

    // Safe to initialise from `mSada`, because the base fixture is built before the members of
    // this class.
    QString mIdc = mSada.DatabazeIDC();
    QList<TKlicLHC_IDC> mNabidnuto;
};

TEST_F(ImportDoIDCTest, ThePairIsAskedForAgainWhileItExistsAndACancelWritesNothing)
{
    const QString ishul = Exportuj();
    TLHC hlavicka;
    (void)Oddeleni98(mSada.Data(), true, &hlavicka);
    // The pair the exported header holds, which the import is expected to offer as its first
    // choice.
    const TKlicLHC_IDC vlastni{hlavicka.GetPropertyAsInteger(QStringLiteral("LHC_KOD")),
                               hlavicka.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"))};
    // The same code with the next variant, so the pair entered differs from the one offered: if
    // the header has variant 1, variant 2 is entered.
    const TKlicLHC_IDC jiny{vlastni.LHC_KOD, vlastni.LHC_KOD_ID + 1};
    Importuj98(ishul, {jiny});
    ASSERT_EQ(mNabidnuto.size(), 1);
    EXPECT_EQ(mNabidnuto[0], vlastni) << "the header of LHC.FST is offered";
    EXPECT_EQ(Radku("LHC"), 1);
    // Kept as the baseline for the cancelled run below.
    const int porosty = Radku("POROST");
    EXPECT_GT(porosty, 0);

    // The pair now exists: asked again, and the cancel ends the run unwritten.
    mNabidnuto.clear();
    // The first entry is the pair just stored and is turned down, so the dialog comes again; the
    // second entry cancels. With one entry only, the second question would find the list empty.
    EXPECT_THROW(Importuj98(ishul, {jiny, std::nullopt}), EPrevodZastaven);
    // Offered twice, but the message that the pair exists is shown once, since the cancel is not
    // answered by it.
    EXPECT_EQ(mNabidnuto.size(), 2);
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}).filter(u"Nelze zkopírovat.").size(), 1);
    EXPECT_TRUE(mSada.mUi->texts({Kind::Message}).contains(
        QStringLiteral("Nelze zkopírovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" již existuje. Zadej znovu.")
            .arg(jiny.LHC_KOD)
            .arg(jiny.LHC_KOD_ID)));
    EXPECT_EQ(Radku("LHC"), 1);
    EXPECT_EQ(Radku("POROST"), porosty);
}

TEST_F(PrevodyZeStandarduTest, TheOtherGenerationsArriveInTheirTargets)
{
    const auto puvodni = Oddeleni98(mSada.Data());
    {
        TLesniCelek celek;
        celek.SetAdrStandardIniFile(PolozkyExportuVzorku());
        ASSERT_TRUE(celek.ExportDoStandardu2000());
    }
    const QString ishul = QDir(mSada.Data()).filePath(QStringLiteral("ISHUL"));
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(mSada.mRamec.Spust([&] {
        EXPECT_TRUE(PrevodZeStandardu2000(mSada.mRamec, DruhCileStandardu::Ovr98, nullptr, ishul));
    }));
    EXPECT_EQ(Oddeleni98(mSada.Data()).size(), puvodni.size());
    // The run logs these lines though its target is the stand tables, one for each compartment.
    EXPECT_EQ(mSada.mTexty.filter(QStringLiteral("Do ZIR oddeleni ")).size(), qsizetype(puvodni.size()));

    // The same files read as the 97 generation (the sample has no older
    // tables to export that set from) into the empty older tables the unit
    // is given.
    mSada.mCelek.NastavOvr97(new TOvr97(mSada.Data97()));
    ASSERT_TRUE(mSada.mRamec.Spust([&] {
        EXPECT_TRUE(PrevodZeStandardu97(mSada.mRamec, DruhCileStandardu::Ovr97, nullptr, ishul));
    }));
    EXPECT_EQ(S(Zpravy()), S({}));
    const auto starsi = Oddeleni97(mSada.Data97());
    ASSERT_EQ(starsi.size(), puvodni.size());
    // Only the numbers are compared, as the files were written for another generation and their
    // values are not expected to match in full.
    for (size_t i = 0; i < starsi.size(); ++i)
        EXPECT_EQ(starsi[i]->ODD(), puvodni[i]->ODD());
}

TEST_F(ImportDoIDCTest, TheYear2000SetGoesIntoTheStateForestDatabaseUnderThePairEntered)
{
    {
        TLesniCelek celek;
        celek.SetAdrStandardIniFile(PolozkyExportuVzorku());
        ASSERT_TRUE(celek.ExportDoStandardu2000());
    }
    const QString soubor = QDir(mSada.Sada()).filePath(QStringLiteral("zir.sqlite"));
    VytvorDatabaziZIR(soubor);
    // The settings normally lead to a server; here the driver is swapped for SQLite and the
    // database name is the path of the file made above.
    TNastaveniZIR nastaveni;
    nastaveni.Databaze.driver = QStringLiteral("QSQLITE");
    nastaveni.Databaze.databaseName = soubor;
    nastaveni.SlozkaChyb = mSada.Sada();
    TOraZIR zir(nastaveni);
    // This target uses the second field and leaves the form null. The dialog ignores the pair
    // offered and enters 512 and 7, numbers the queries below can look for.
    const TCilOracle cil{nullptr, &zir, [](const TKlicLHC_IDC &) { return TKlicLHC_IDC{512, 7}; }};
    ASSERT_TRUE(mSada.mRamec.Spust([&] {
        EXPECT_TRUE(PrevodZeStandardu2000(mSada.mRamec, DruhCileStandardu::ZIR, &cil,
                                          QDir(mSada.Data()).filePath(QStringLiteral("ISHUL"))));
    }));
    EXPECT_EQ(S(Zpravy()), S({}));
    int jednotek = 0, oddeleni = 0;
    SeSouboremSQLite(soubor, [&](QSqlDatabase &Db) {
        QSqlQuery dotaz(Db);
        // Both parts of the pair are in the condition, so a unit stored under the header's own
        // pair would not be counted.
        dotaz.exec(QStringLiteral("SELECT COUNT(*) FROM T_LHC WHERE LHC_KOD = 512 AND LHC_ID = 7"));
        dotaz.next();
        jednotek = dotaz.value(0).toInt();
        dotaz.exec(QStringLiteral("SELECT COUNT(*) FROM T_ODD WHERE LHC_ID = 7"));
        dotaz.next();
        oddeleni = dotaz.value(0).toInt();
    });
    EXPECT_EQ(jednotek, 1);
    // The sample's five compartments, tied to the unit by the variant entered.
    EXPECT_EQ(oddeleni, 5);
    EXPECT_EQ(mSada.mTexty.filter(QStringLiteral("Do ZIR oddeleni ")).size(), 5);
}

TEST_F(PrevodyZeStandarduTest, DataFilesThatAreMissingCountAsEndedFromTheStart)
{
    const auto puvodni = Oddeleni98(mSada.Data());
    const QString ishul = Exportuj();
    // Removed only after the export; the assert also proves that the files had been written, so
    // their absence is what is tested.
    for (const char *soubor : {"BZL.FST", "JP.FST"})
        ASSERT_TRUE(QFile::remove(QDir(ishul).filePath(QString::fromLatin1(soubor))));
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Importuj(ishul));
    EXPECT_EQ(S(Zpravy()), S({}));
    const auto nactena = Oddeleni98(mSada.Data());
    // The compartments must come through whole in number, from the one data file that is left.
    ASSERT_EQ(nactena.size(), puvodni.size());
    for (const auto &odd : nactena)
        for (TDilec *dil : PrvkyMnoziny<TDilec>(odd->DilecMN()))
            for (TPorost *por : PrvkyMnoziny<TPorost>(dil->PorostMN())) {
                // With their files gone, no stand may have a non-forest plot or a plot of other
                // land, although the compartments themselves are there.
                EXPECT_EQ(por->BezlesiMN()->GetCount(), 0);
                EXPECT_EQ(por->JinyPozemekMN()->GetCount(), 0);
            }
    EXPECT_TRUE(mSada.mTexty.filter(QStringLiteral("BZL")).isEmpty());
}

/// The rows of the cadastres' table of a management-set folder, code and name.
QStringList Katastry(const QString &Dez)
{
    // Opened for reading only, as the tests compare digests of this folder and a look at it must
    // not change them.
    platform::data::Database databaze(QStringLiteral("cteni"), Dez, nullptr,
                                      platform::data::Database::Access::ReadOnly);
    const auto tabulka = databaze.openTable(QStringLiteral("KATASTRY.DB"));
    QStringList radky;
    // The rows stay in table order, so a changed order counts as a difference too.
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        radky.append(tabulka->asString(u"KOD") + u' ' + tabulka->asString(u"POPIS"));
    return radky;
}

/// The code lists of a data folder's management-set folder as the reader
/// gives them: each management set, organisational level and forest manager,
/// then the cadastres.
QStringList CiselnikyDez(const QString &Data)
{
    // A new module and a new set of lists on every call, so the result is what the folder holds
    // now and not what an earlier call loaded.
    TOvr98 modul(Data);
    TCiselNexor nexor;
    NactiCiselnikyDB98(nexor, modul);
    QStringList texty;
    for (const TCisHs *hs : PrvkyMnoziny<TCisHs>(nexor.CisHsMN()))
        texty.append(QStringLiteral("%1 %2 %3/%4 %5")
                         .arg(hs->GetName(), hs->mNAZEV_HS)
                         .arg(hs->mOBMYTI)
                         .arg(hs->mOBN_DOBA)
                         .arg(hs->mMZD));
    // The three lists hold different types, so they are walked through their common base, and only
    // the names are compared.
    const std::initializer_list<TLesniMnozina *> seznamy{nexor.OrgUr1MN(), nexor.OrgUr2MN(), nexor.OLHMN()};
    for (TLesniMnozina *seznam : seznamy)
        for (int i = 0; i < seznam->GetCount(); ++i)
            texty.append(seznam->GetElement(i)->GetName());
    // The cadastres are read straight from their table and not through `nexor`.
    return texty + Katastry(modul.AdresarDEZ());
}

TEST_F(PrevodyZeStandarduTest, TheCodeListsOfTheFilesReplaceThoseOfTheManagementSetFolder)
{
    const QString dez = QDir(QFileInfo(mSada.Data()).path()).filePath(QStringLiteral("DEZ"));
    // The state the import has to bring back, taken before the lists are emptied.
    const QStringList vzorek = CiselnikyDez(mSada.Data());
    // The export comes before the emptying, or the files would carry no lists to restore.
    const QString ishul = Exportuj();
    {
        // The folder's lists emptied, but for the forest managers, which
        // the 98 generation does not carry: the import is to fill them again.
        TOvr98 modul(mSada.Data());
        TCiselNexor prazdny;
        // Saving an empty set of lists empties the tables. The mask takes every list but the
        // forest managers, so OLH.DB is not written.
        UlozCiselnikyDB98(prazdny, modul, VsechnyCiselnikyDB98 & ~CiselnikOLH);
    }
    // Proves that the emptying took effect; otherwise the comparison at the end would hold without
    // the import doing anything.
    ASSERT_NE(CiselnikyDez(mSada.Data()), vzorek);
    const auto olh = OtiskSlozky(dez).value(QStringLiteral("OLH.DB"));
    // An empty digest would mean the table was not found under this name, and two empty ones would
    // compare as equal later.
    ASSERT_FALSE(olh.isEmpty());

    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Importuj(ishul));
    EXPECT_EQ(S(CiselnikyDez(mSada.Data())), S(vzorek));
    EXPECT_EQ(OtiskSlozky(dez).value(QStringLiteral("OLH.DB")), olh) << "no managers in the files: the table stays";
    EXPECT_EQ(S(Zpravy()), S({}));
}

TEST_F(PrevodyZeStandarduTest, ACodeListTableThatFailsIsToldAndKeptWithTheCompartmentsSaved)
{
    const QString dez = QDir(QFileInfo(mSada.Data()).path()).filePath(QStringLiteral("DEZ"));
    const auto puvodni = Oddeleni98(mSada.Data());
    const QStringList katastry = Katastry(dez);
    ASSERT_FALSE(katastry.isEmpty());
    const QString ishul = Exportuj();
    {
        // The cadastres changed since the export: the import brings them back.
        TOvr98 modul(mSada.Data());
        TCiselNexor prazdny;
        // Only the cadastres are emptied, so their return shows that the import went on past the
        // table that fails.
        UlozCiselnikyDB98(prazdny, modul, CiselnikKatastry);
    }
    {
        // The second organisational level lost its column of names.
        platform::data::Database databaze(QStringLiteral("dez"), dez);
        // The table is made anew with the code column alone, so a row can be read but the names
        // have nowhere to go.
        const auto orgur2 =
            databaze.createTable(QStringLiteral("ORGUR2.DB"), {{"KOD", platform::data::FieldType::Integer}});
        orgur2->append();
        orgur2->setValue(0, 3);
        orgur2->post();
    }
    // Taken after both changes, so the spoilt ORGUR2.DB is the state that must be kept.
    const auto otisk = OtiskSlozky(dez);
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    try {
        Importuj(ishul);
        // Reached only if the import returned, that is, if it kept the failure to itself.
        ADD_FAILURE() << "no failure told";
    } catch (const std::runtime_error &chyba) {
        const QString zprava = QString::fromUtf8(chyba.what());
        // The text must begin by saying that the compartments are saved, since the failure comes
        // after that step and concerns the code lists only.
        EXPECT_TRUE(zprava.startsWith(QStringLiteral("Oddělení jsou uložena v "))) << zprava.toStdString();
        EXPECT_TRUE(zprava.contains(QStringLiteral("Tabulku %1 nelze uložit").arg(QDir(dez).filePath("ORGUR2.DB"))))
            << zprava.toStdString();
        // Exactly one table is named, so the failure did not spread to the other lists.
        EXPECT_EQ(zprava.count(QStringLiteral("Tabulku ")), 1) << zprava.toStdString();
    }
    const auto potom = OtiskSlozky(dez);
    // The failed table is left as it was, not half written, and the managers are untouched because
    // the 98 files do not carry them.
    for (const char *soubor : {"ORGUR2.DB", "OLH.DB"})
        EXPECT_EQ(potom.value(QString::fromLatin1(soubor)), otisk.value(QString::fromLatin1(soubor))) << soubor;
    EXPECT_EQ(Oddeleni98(mSada.Data()).size(), puvodni.size()) << "the compartments stay saved";
    EXPECT_EQ(Katastry(dez), katastry) << "the tables after the one that failed are written";
}

TEST_F(PrevodyZeStandarduTest, AMissingFolderIsToldAndNothingIsRead)
{
    try {
        mSada.mRamec.Spust([&] {
            // No answer is queued, because the folder must be refused before the question about
            // emptying the target.
            PrevodZeStandardu98(mSada.mRamec, DruhCileStandardu::Ovr98, nullptr, QStringLiteral("/neni/takovy"));
        });
        ADD_FAILURE() << "imported";
    } catch (const EPrevodZastaven &zastaven) {
        // The whole text is compared, including the path in quotes, so the user is told which
        // folder was looked for.
        EXPECT_EQ(zastaven.Zprava(), u"Adresář ISHÚL \"/neni/takovy\" neexistuje.");
    }
}

} // namespace
