// The forest management unit: its members before and after connecting a
// stand database built here, the item lists, the book options, writing the
// header back, and a handed-over older database.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/LesVypocOchrana.h"
#include "forest/unit/tests/CtenariZkusebni.h"

#include "forest/database/prvky/EOddBlok.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/stare/Sp_ovr.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/ciselniky/LesObsahDezIni.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_type.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The message given when an item list is asked for while the unit does not know how it was loaded;
// compared letter by letter.
const QString kNevim = QStringLiteral("Nevím jak byl načten lesní celek.");

/// The item lists in the order of the published properties.
constexpr std::array<TSeznamStandardu, 9> Seznamy{
    TSeznamStandardu::ExportStandard, TSeznamStandardu::PP_FST,  TSeznamStandardu::CPP_FST,
    TSeznamStandardu::CPJ_FST,        TSeznamStandardu::CPB_FST, TSeznamStandardu::BZL_FST,
    TSeznamStandardu::JP_FST,         TSeznamStandardu::OST_FST, TSeznamStandardu::LHC_FST,
};

/// The names of an item list's items.
QStringList Polozky(TLesniStringListElement *Seznam)
{
    // A null list and an empty one both give an empty result. A test that needs to tell them apart
    // has to check the pointer itself, as the JP_FST case below does.
    QStringList jmena;
    if (TStringListElement *list = Seznam ? Seznam->StringListElement() : nullptr)
        for (int i = 0; i < list->GetCount(); ++i)
            jmena.append(list->GetItemName(i));
    return jmena;
}

// Writes an item list as the settings files hold it: the item names are the keys, and the tests
// compare only those names, in the order written.
void Sekce(const QString &Soubor, const QString &Nazev, const QStringList &Polozky)
{
    // The IniFile object ends with this function, before the unit opens the same file.
    platform::text::IniFile ini(Soubor);
    for (const QString &polozka : Polozky)
        ini.writeString(Nazev, polozka, QStringLiteral("ANO"));
}

// Base of both kinds of tests here: used directly it gives no data folder, while PripojenyCelek
// adds a connected stand database.
class LesniCelekTest : public ::testing::Test
{
protected:
    // As the base constructor it runs before the members of PripojenyCelek are made, so the
    // classes are registered before that fixture's unit exists.
    LesniCelekTest() { RegisterLesOddClasses(); }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the modules
};

// Asks a unit without a source for its state, paths, lists and options, and expects neutral
// answers instead of failures.
TEST_F(LesniCelekTest, BeforeConnectingNothingNamesAFolder)
{
    TLesniCelek celek;
    EXPECT_EQ(celek.RezimNacitani(), 1);
    EXPECT_EQ(celek.DruhZdroje(), DruhZdrojeNenastaven);
    EXPECT_EQ(celek.stareOddeleni(), -1);
    EXPECT_EQ(celek.JakBylNacten(), QString());
    EXPECT_EQ(celek.ZdrojNazev(), QString());
    EXPECT_EQ(celek.DEZNazev(), QString());
    // No stand database connected: no path made of nothing.
    celek.NastavDruhZdroje(DruhZdrojeZorvan98);
    EXPECT_EQ(celek.AdresarTabulky_TBSepMaj(), QString());

    for (TSeznamStandardu seznam : Seznamy)
        EXPECT_EQ(celek.SeznamStandardu(seznam), nullptr);
    // Nine lists are asked for but five messages come. The count covers everything since the test
    // began, and the equal number of records rules out questions or other entries.
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList(5, kNevim));
    EXPECT_EQ(mUi->records().size(), 5);

    // The earlier element is held by name, and stareOddeleni turns the name into a number: " 12"
    // with its padding gives 12. "PrvekNeni" gives -1, the same as when no name was set.
    TOddeleniMN &oddeleni = *celek.LHC().OddeleniMN();
    EXPECT_EQ(celek.stareOddeleni(), -1);
    for (const auto &[stare, cislo] : {std::pair{"3", 3}, std::pair{" 12", 12}, std::pair{"PrvekNeni", -1}}) {
        oddeleni.SetJmenoStarehoPrvku(QString::fromLatin1(stare));
        EXPECT_EQ(celek.stareOddeleni(), cislo);
    }

    // Without a database the book options are their defaults.
    const TObsahDezIni &obsah = celek.ObsahDezIni();
    // The options are created on the first call and kept, so the reference stays good and the
    // second call returns the same object.
    EXPECT_TRUE(obsah.mT0vimisich);
    EXPECT_EQ(obsah.mLevaPrava, 0);
    EXPECT_EQ(&celek.ObsahDezIni(), &obsah);
}

// The choice depends on the file name ZIR.INI in capitals, with either kind of slash before it.
// "zir.ini" and an empty path give the ordinary folder. The path is only put together; the folder
// need not exist.
TEST_F(LesniCelekTest, IshulFolderFollowsTheStateForestSettingsFileInCapitals)
{
    TLesniCelek celek;
    celek.SetAdresarStandardu(QStringLiteral("/data/std"));
    for (const auto &[soubor, adresar] : {std::pair{"C:\\ZORVAN\\ZIR.INI", "/data/std/ISHULLCR"},
                                          std::pair{"/opt/sada/ZIR.INI", "/data/std/ISHULLCR"},
                                          std::pair{"C:\\zorvan\\zir.ini", "/data/std/ISHUL"},
                                          std::pair{"", "/data/std/ISHUL"}}) {
        celek.SetAdrStandardIniFile(QString::fromLatin1(soubor));
        EXPECT_EQ(celek.AdresarIshulu(), QString::fromLatin1(adresar)) << soubor;
    }
}

// Members come into being when first asked for and then stay the same objects, hung in the unit's
// element tree where they can be found by name or index.
TEST_F(LesniCelekTest, MembersAreChildrenMadeOnFirstUse)
{
    TLesniCelek celek;
    TLHC &lhc = celek.LHC();
    EXPECT_EQ(&celek.LHC(), &lhc);
    EXPECT_EQ(lhc.GetName(), QStringLiteral("TLHC"));
    // The same object must come back through the general owner interface, which code working on
    // the element tree uses.
    EXPECT_EQ(celek.GetLHCOwnEnt(), &lhc);
    // The tree below asks the unit for its code lists.
    EXPECT_EQ(lhc.GetCiselnik(), &celek.Ciselnik());
    EXPECT_EQ(celek.FindElementByName(QStringLiteral("PoznNmdDto")), &celek.PoznNmdDto());
    EXPECT_EQ(&celek.TransforDleMajiteleMN(), &celek.TransforDleMajiteleMN());
    EXPECT_EQ(celek.OddDilPorSkABlokMapy().GetCount(), 0);
    EXPECT_TRUE(celek.OddeleniABlokMapy().isEmpty());
    // An index of zero or more shows that the map list is a child of the unit and not just a
    // member beside the tree.
    EXPECT_GE(celek.IndexOfElement(&celek.OddDilPorSkABlokMapy()), 0);

    QStringList vlastnosti;
    const TElementClass &trida = TLesniCelek::StaticClass();
    // Starting at the base class's property count skips the inherited ones, so the text below
    // lists what TLesniCelek itself adds, in published order. Adding, renaming or moving a
    // property there means changing this text.
    const int zaklad = TObecnyLesniPrvek::StaticClass().PropCount();
    for (int i = zaklad; i < trida.PropCount(); ++i)
        vlastnosti.append(trida.Property(i).Name);
    EXPECT_EQ(vlastnosti.join(u' '),
              "LHC Ciselnik JakBylNacten adresarObecnychDatLHP AdresarStandardu AdresarIshulu AdrStandardIniFile "
              "AdresarTabulky_TBSepMaj ZdrojNazev DEZNazev TransforDleMajiteleMN SeznamExportStandard "
              "SeznamStandardPP_FST SeznamStandardCPP_FST SeznamStandardCPJ_FST SeznamStandardCPB_FST "
              "SeznamStandardBZL_FST SeznamStandardJP_FST SeznamStandardOST_FST SeznamStandardLHC_FST AdresarMapy "
              "stareOddeleni OddeleniABlokMapy OddDilPorSkABlokMapy");
    // Setting and reading by name goes through the published property table, not through the C++
    // accessors.
    celek.SetPropertyAsString(QStringLiteral("AdresarMapy"), QStringLiteral("/mapy"));
    EXPECT_EQ(celek.GetPropertyAsString(QStringLiteral("AdresarMapy")), QStringLiteral("/mapy"));
}

// The unit is given no source here: its code lists come from the code list database that
// TSlozkyOvr98 sets up.
TEST_F(LesniCelekTest, CodeListContainerHoldsTheDecisionTypes)
{
    TSlozkyOvr98 slozky;
    platform::data::Database ciselnik(QStringLiteral("DB_CIS98"), slozky.Ciselnik());
    // The table has to be complete before the container is first asked for, because its entries
    // are counted right away.
    const auto tabulka = ciselnik.createTable(QStringLiteral("CisDokum.DB"),
                                              {{QStringLiteral("Typ_Dokum"), platform::data::FieldType::String, 10},
                                               {QStringLiteral("Kod"), platform::data::FieldType::String, 10},
                                               {QStringLiteral("Popis"), platform::data::FieldType::String, 40}});
    tabulka->append();
    tabulka->setValue(u"Typ_Dokum", QStringLiteral("ROZ"));
    tabulka->setValue(u"Kod", QStringLiteral("1"));
    tabulka->setValue(u"Popis", QStringLiteral("Rozhodnutí orgánu"));
    // The appended row is stored by post; the values set before it belong to the row being edited.
    tabulka->post();

    TLesniCelek celek;
    // Reached through the header element, the way the tree below the unit does it, and it must be
    // the very container the unit returns.
    TOwnerEntity *nexor = celek.LHC().GetciselNexorOwnEnt();
    ASSERT_EQ(nexor, &celek.CiselNexor());
    EXPECT_EQ(nexor->GetName(), QStringLiteral("CiselNexor"));
    // The one row of type "ROZ" makes one entry.
    EXPECT_EQ(celek.CiselNexor().TypRozhodnutiMN()->PocetPrvku(), 1);
    EXPECT_TRUE(mUi->records().isEmpty());
}

/// A data folder of the catalogue with compartment 7 and a header written
/// with UlozLHC98, found by UrciZdroj and connected.
class PripojenyCelek : public LesniCelekTest
{
protected:
    // The order matters: first the rows, then the settings, then the header, and the unit connects
    // last, because the connection reads them all.
    PripojenyCelek()
    {
        {
            // The braces end this helper, and so its hold on the tables, before another module
            // opens them. Later tests rely on what it writes: one compartment with number 7, link
            // 1 and row id 101.
            TRadkyOvr98 radky(mSlozky.Data());
            radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
            radky.CeleOddeleni(1, 7, 100);
        }
        // These two settings become properties of the header when the unit connects, so they must
        // be in place before PripojZdroj.
        mSlozky.NastavDezIni(QStringLiteral("VerzeProJelmensko"), QStringLiteral("ANO"));
        mSlozky.NastavDezIni(QStringLiteral("ZpusobVyplneniPovinnehoMZD"), QStringLiteral("dleBrixela"));
        {
            // The header is written by a module and a header object of their own, which end with
            // the block. The unit's values can therefore come only from the database.
            TOvr98 ovr;
            TLHC lhc;
            NactiLHC98(lhc, ovr);
            lhc.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 1234);
            lhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Horní Les – sever"));
            lhc.SetPropertyAsInteger(QStringLiteral("LHC_PN_PRO"), 3);
            UlozLHC98(lhc, ovr);
        }
        // The unit's module does not ask for its folder even so.
        mSlozky.NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("ANO"));
        // UrciZdroj works out the kind of source from the folder, and PripojZdroj then opens it
        // and fills the header; neither is enough alone.
        mCelek.UrciZdroj(false, mSlozky.Data(), false, false);
        mCelek.PripojZdroj();
    }

    // Declared before mCelek and so destroyed after it: the unit lets go of its tables before the
    // folders go.
    TSlozkyOvr98 mSlozky;
    TLesniCelek mCelek;
};

TEST_F(PripojenyCelek, StandDatabaseGivesHeaderFoldersAndCodeLists)
{
    EXPECT_EQ(mCelek.DruhZdroje(), DruhZdrojeZorvan98);
    EXPECT_EQ(mCelek.JakBylNacten(), QStringLiteral("Zorvan98-Paradox"));
    TLHC &lhc = mCelek.LHC();
    EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 1234);
    EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("Horní Les – sever"));
    EXPECT_EQ(lhc.GetPropertyAsInteger(QStringLiteral("LHC_PN_PRO")), 3);
    // The unit returns this path in cleaned form, so the expected one goes through cleanPath too,
    // while adresarObecnychDatLHP below is compared with the folder as it was given.
    EXPECT_EQ(mCelek.ZdrojNazev(), QDir::cleanPath(mSlozky.Data()));
    EXPECT_EQ(mCelek.DEZNazev(), QDir::cleanPath(mSlozky.Dez()));
    EXPECT_EQ(mCelek.AdresarStandardu(), mCelek.ZdrojNazev());
    EXPECT_EQ(mCelek.adresarObecnychDatLHP(), mSlozky.Data());
    EXPECT_EQ(mCelek.AdresarTabulky_TBSepMaj(), QDir(mCelek.ZdrojNazev()).filePath(QStringLiteral("TBSepMaj.DB")));
    EXPECT_TRUE(lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProJelmensko")));
    // This setting was not written, and a missing one counts as false.
    EXPECT_FALSE(lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProZeru1")));
    // The text "dleBrixela" in the settings maps to the enumerator dleBrixel; the two spellings
    // differ.
    EXPECT_EQ(lhc.ZpusobVyplneniPovinnehoMZD(), TZpusobVyplneniPovinnehoMZD::dleBrixel);
    // The code lists read the module's tables.
    TOvr98 &ovr = mCelek.DejOvr98();
    // Same table object, not a copy. The next line is needed because two null pointers would be
    // equal as well.
    EXPECT_EQ(mCelek.Ciselnik().Tabulka(TCiselnikTab::Tb_PorPO), ovr.Tabulka(TKomponentaOvr98::Tb_PorPO));
    EXPECT_NE(mCelek.Ciselnik().Tabulka(TCiselnikTab::Tb_PorPO), nullptr);
    // MANAGER stays: the module was told not to ask for its folder.
    EXPECT_EQ(mUi->count(Kind::Folder), 0);
    EXPECT_TRUE(mUi->records().isEmpty());
}

// The unit owns the module it is given. Handing it the one it already holds must therefore not
// delete it, nor detach the code lists from its tables.
TEST_F(PripojenyCelek, HandingOverTheModuleHeldKeepsIt)
{
    TOvr98 &ovr = mCelek.DejOvr98();
    mCelek.NastavOvr98(&ovr);
    EXPECT_EQ(&mCelek.DejOvr98(), &ovr);
    EXPECT_EQ(mCelek.Ciselnik().Tabulka(TCiselnikTab::Tb_PorPO), ovr.Tabulka(TKomponentaOvr98::Tb_PorPO));

    // A module of the print program's making replaces it; the code lists
    // let go of the old one's tables first.
    mCelek.NastavOvr98(nullptr);
    // Without a module there is no source folder to name, although the unit was connected before.
    EXPECT_EQ(mCelek.ZdrojNazev(), QString());
    // The bare new is right here because ownership passes to the unit. The fresh module finds the
    // same stand database without another UrciZdroj.
    mCelek.NastavOvr98(new TOvr98);
    mCelek.PripojZdroj98();
    EXPECT_EQ(mCelek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 1234);
    EXPECT_EQ(mCelek.ZdrojNazev(), QDir::cleanPath(mSlozky.Data()));
}

// The module moves from one unit to the next and back as the same object, so its address is
// compared at both ends.
TEST_F(PripojenyCelek, AModuleHandedBackOutlivesTheUnitAndServesTheNextOne)
{
    TOvr98 &ovr = mCelek.DejOvr98();
    mCelek.PripojZdroj98();
    // Ownership leaves the unit with the unique_ptr. The code lists must drop their tables at the
    // same moment, or they would point into a module that the unit no longer controls.
    std::unique_ptr<TOvr98> modul = mCelek.OdevzdejOvr98();
    ASSERT_EQ(modul.get(), &ovr);
    EXPECT_EQ(mCelek.Ciselnik().Tabulka(TCiselnikTab::Tb_PorPO), nullptr) << "the code lists let go of its tables";
    EXPECT_EQ(mCelek.ZdrojNazev(), QString());
    // Nothing is left to hand back, so a second call gives null.
    EXPECT_EQ(mCelek.OdevzdejOvr98(), nullptr);
    {
        TLesniCelek dalsi;
        // release gives up the test's ownership because the next unit takes it over; keeping it in
        // modul as well would free the module twice.
        dalsi.NastavOvr98(modul.release());
        dalsi.PripojZdroj98();
        EXPECT_EQ(dalsi.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 1234);
        // Taken back before the block ends, otherwise the module would go with dalsi.
        modul = dalsi.OdevzdejOvr98();
    }
    EXPECT_EQ(modul.get(), &ovr) << "the unit freed without it";
    // The module is still usable after both hand-overs: its tables are there though the second
    // unit is gone.
    EXPECT_NE(modul->Tabulka(TKomponentaOvr98::TB_LHC), nullptr);
}

// Changes are made through one unit and checked through another that connects afresh, so what is
// compared has been through the database.
TEST_F(PripojenyCelek, HeaderAndCompartmentDeletionWriteTheStandDatabase)
{
    mCelek.LHC().SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Dolní Les"));
    mCelek.UlozLHC();

    // This compartment is not loaded. Link, original mark and row id are filled in to match the
    // fixture's row, and that is enough for the deletion to find it.
    TOddeleni sedm;
    sedm.SetVazba(1);
    sedm.SetPuvodni_oznaceni(QStringLiteral("7"));
    sedm.SetRId(101);
    EXPECT_TRUE(mCelek.SmazOddeleni(sedm));
    // The row went with the first call, so the same request now reports false instead of success.
    EXPECT_FALSE(mCelek.SmazOddeleni(sedm)) << "gone";

    TLesniCelek jiny;
    jiny.UrciZdroj(false, mSlozky.Data(), true, false);
    jiny.PripojZdroj();
    EXPECT_EQ(jiny.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("Dolní Les"));
    // The fixture wrote a single compartment, so the table is empty after the deletion.
    EXPECT_EQ(jiny.DejOvr98().Tabulka(TKomponentaOvr98::TB_ODD)->recordCount(), 0);

    // Other sources write nothing.
    TLesniCelek lhp;
    // For this kind there is no stand database to write: saving the header does nothing, and
    // deleting answers false.
    lhp.NastavDruhZdroje(DruhZdrojeLHP160);
    lhp.LHC().SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Jiný"));
    lhp.UlozLHC();
    EXPECT_FALSE(lhp.SmazOddeleni(sedm));
    EXPECT_EQ(jiny.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("Dolní Les"));
}

// The folder's contents are compared by fingerprint before and after each save, which shows writes
// that the return value would not.
TEST_F(PripojenyCelek, ACompartmentSavedThroughTheUnitWritesOnlyChangesAndSaysWhenARowIsMissing)
{
    std::unique_ptr<TOddeleni> odd = NactiOddeleni98(QStringLiteral("7"), mCelek.DejOvr98(), true);
    ASSERT_NE(odd, nullptr);
    // Tables are closed before fingerprints are taken here and below, so that pending data is in
    // the files and a difference can come only from a save.
    mCelek.DejOvr98().ZavriTabulky();
    const QMap<QString, QByteArray> pred = OtiskySlozky(mSlozky.Data());
    const qsizetype zprav = mUi->records().size(); // the load names the fixture's repeated rows
    // Success without a write: an unedited compartment is a valid save with nothing to do.
    EXPECT_TRUE(mCelek.UlozOddeleni(*odd));
    mCelek.DejOvr98().ZavriTabulky();
    EXPECT_EQ(OtiskySlozky(mSlozky.Data()), pred) << "nothing was edited";
    EXPECT_EQ(mUi->records().size(), zprav);

    // A stand whose row went away under it: told, and the save is no success.
    TPorost &porost = *odd->Dilec()->AktualniPorost();
    // The new value alone is not the whole edit: SetBylEditovan marks the stand as changed, so
    // that the save tries to write it.
    porost.SetLES_OBL(QStringLiteral("16"));
    porost.SetBylEditovan(true);
    // Moves the stand to a row id absent from the table, as if its row had been deleted in the
    // meantime.
    porost.SetRId(porost.RId() + 1000);
    EXPECT_FALSE(mCelek.UlozOddeleni(*odd));
    EXPECT_EQ(mUi->records().size(), zprav + 1);

    // Other sources write nothing.
    TLesniCelek lhp;
    lhp.NastavDruhZdroje(DruhZdrojeLHP160);
    // The id is restored, so the stand could be written again and the refusal below comes from the
    // kind of source alone.
    porost.SetRId(porost.RId() - 1000);
    EXPECT_FALSE(lhp.UlozOddeleni(*odd));
    mCelek.DejOvr98().ZavriTabulky();
    // Still the first fingerprints: neither the failed save nor the refused one left anything in
    // the folder.
    EXPECT_EQ(OtiskySlozky(mSlozky.Data()), pred);
}

// The export list comes from DEZ.INI, the lists of the single files from the settings file named
// to the unit. Each is read at the first request and then kept.
TEST_F(PripojenyCelek, ItemListsAreReadOnceFromTheirSettingsFile)
{
    const QString dezIni = QDir(mSlozky.Dez()).filePath(QStringLiteral("DEZ.INI"));
    Sekce(dezIni, QStringLiteral("PolozkyStandardu_ExportDoStandardu"), {"ODD", "DIL"});
    const QString standard = mSlozky.Cesta(u"sada/Standard.ini");
    Sekce(standard, QStringLiteral("PolozkyStandarduPP_FST"), {"ODD", "POR", "PSK"});
    // The path must be set before a list is first asked for, since a list once read is not read
    // again.
    mCelek.SetAdrStandardIniFile(standard);

    TLesniStringListElement *export_ = mCelek.GetSeznamExportStandard();
    EXPECT_EQ(Polozky(export_), (QStringList{"ODD", "DIL"}));
    EXPECT_EQ(export_->GetName(), QStringLiteral("SeznamExportStandard"));
    EXPECT_EQ(Polozky(mCelek.SeznamStandardu(TSeznamStandardu::PP_FST)), (QStringList{"ODD", "POR", "PSK"}));
    // A section the file lacks: the message of the settings reader, an empty list, read once.
    TLesniStringListElement *jp = mCelek.SeznamStandardu(TSeznamStandardu::JP_FST);
    // Not null, though empty: this tells a missing section from a unit without a source, which
    // answers null.
    ASSERT_NE(jp, nullptr);
    EXPECT_TRUE(Polozky(jp).isEmpty());
    // The same object comes back and the message count below stays at one, so the missing section
    // is not looked up a second time.
    EXPECT_EQ(mCelek.SeznamStandardu(TSeznamStandardu::JP_FST), jp);
    EXPECT_EQ(mUi->count(Kind::Message), 1);
    EXPECT_EQ(mCelek.FindElementByName(QStringLiteral("SeznamStandardJP_FST")), jp);

    // The export list of the state-forest edition, and the suite's own UnivExp.ini before both.
    for (const auto &[univExp, polozky] : {std::pair{false, QStringList{"LHC_KOD"}}, std::pair{true, QStringList{"ETAZ"}}}) {
        // A new unit for each pass, because the list read in the first would otherwise be kept.
        TLesniCelek celek;
        celek.UrciZdroj(false, mSlozky.Data(), true, false);
        celek.PripojZdroj();
        // The name ZIR.INI in capitals is what switches to this file; another name would leave the
        // list from DEZ.INI.
        const QString zir = mSlozky.Cesta(u"sada/ZIR.INI");
        Sekce(zir, QStringLiteral("PolozkyStandardu_ExportDoStandardu"), {"LHC_KOD"});
        celek.SetAdrStandardIniFile(zir);
        if (univExp)
            Sekce(mSlozky.Cesta(u"nastaveni/UnivExp.ini"), QStringLiteral("PolozkyStandardu_ExportDoStandardu"),
                  {"ETAZ"});
        EXPECT_EQ(Polozky(celek.GetSeznamExportStandard()), polozky);
        // The switch compares names, yet the stored path must come back exactly as it was set.
        EXPECT_EQ(celek.AdrStandardIniFile(), zir) << "the path keeps its letters";
    }
}

// The settings are changed after the first read to show that the unit goes on using the options it
// has.
TEST_F(PripojenyCelek, BookOptionsAreReadOnceFromTheManagementSetFolder)
{
    platform::text::IniFile dez(QDir(mSlozky.Dez()).filePath(QStringLiteral("DEZ.INI")));
    dez.writeString(QStringLiteral("Hosp_Kniha"), QStringLiteral("Jazyk"), QStringLiteral("SK"));
    dez.writeString(QStringLiteral("Hosp_Kniha"), QStringLiteral("Cislovat_od_strany"), QStringLiteral("5"));
    // The first call reads the file. "SK" is not known as a language, so one message is given and
    // mJazyk stays 0, while the page number 5 is still taken.
    TObsahDezIni &obsah = mCelek.ObsahDezIni();
    EXPECT_EQ(obsah.mStrana1, 5);
    EXPECT_EQ(obsah.mJazyk, 0);
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{"String \"SK\" není názvem jazyka."});

    dez.writeString(QStringLiteral("Hosp_Kniha"), QStringLiteral("Cislovat_od_strany"), QStringLiteral("9"));
    // The file now says 9, but the object in hand still has 5. The unchanged message count
    // confirms that the file was not read again.
    EXPECT_EQ(&mCelek.ObsahDezIni(), &obsah);
    EXPECT_EQ(obsah.mStrana1, 5);
    EXPECT_EQ(mUi->count(Kind::Message), 1);
}

// Goes through the kinds other than the connected stand database: some report a missing folder,
// some do nothing, the older database needs a module, and the last connects without one.
TEST_F(LesniCelekTest, OlderSourcesConnectThroughAHandedModuleOrSaySoByKind)
{
    // An empty Zprava stands for a kind that connects silently, with no record at all.
    struct Pripad
    {
        quint8 Druh;
        QString Zprava;
    };
    // The data-standard kinds are read: without a folder they say so.
    for (const Pripad &pripad :
         {Pripad{DruhZdrojeStandard97, "Adresář ISHÚL \"\" neexistuje."},
          Pripad{DruhZdrojeStandard98, "Adresář ISHÚL \"\" neexistuje."},
          Pripad{DruhZdrojeStandard2000, "Adresář ISHÚL \"\" neexistuje."},
          Pripad{DruhZdrojeIDC, {}}, Pripad{DruhZdrojeZIR, {}}, Pripad{DruhZdrojeNenastaven, {}}}) {
        // Records pile up over the cases, so each is judged by what it adds to this count.
        const int pred = mUi->records().size();
        TLesniCelek celek;
        celek.NastavDruhZdroje(pripad.Druh);
        celek.PripojZdroj();
        EXPECT_EQ(mUi->records().size() - pred, pripad.Zprava.isEmpty() ? 0 : 1);
        if (!pripad.Zprava.isEmpty()) {
            EXPECT_EQ(mUi->records().back().text, pripad.Zprava);
        }
        // None of these kinds counts as loaded, whether it gave a message or not.
        EXPECT_EQ(celek.JakBylNacten(), QString());
    }
    {
        // The older database is asked for its folder; a cancelled question
        // ends the connection with the module's message, and the program goes on.
        TLesniCelek celek;
        celek.NastavDruhZdroje(DruhZdrojeZorvan97);
        // An empty name is the scripted answer for a cancelled question. It has to be queued
        // before PripojZdroj asks.
        mUi->pushFileName(QString());
        celek.PripojZdroj();
        EXPECT_EQ(mUi->records().back().text, QStringLiteral("Neuspěšné otevření souboru s údaji."));
        EXPECT_EQ(celek.JakBylNacten(), QString());
    }

    // Lives outside the block because the module changes it through a reference while the unit is
    // being torn down.
    int prirazeno = 0;
    {
        TLesniCelek celek;
        celek.NastavDruhZdroje(DruhZdrojeZorvan97);
        // Set to true beforehand, so the false found after connecting shows that the connection
        // overwrote it and not that it was untouched.
        celek.LHC().SetPropertyAsBoolean(QStringLiteral("VerzeProHoval"), true);
        // With a module handed over there is no question about the folder, and the paths below are
        // the ones this module gives. The unit owns it and frees it at the end of the block.
        celek.NastavOvr97(new TOvrZkusebni(prirazeno));
        celek.PripojZdroj();
        EXPECT_EQ(celek.JakBylNacten(), QStringLiteral("Zorvan97-Paradox"));
        EXPECT_EQ(celek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 97);
        EXPECT_FALSE(celek.LHC().GetPropertyAsBoolean(QStringLiteral("VerzeProHoval")));
        EXPECT_EQ(celek.ZdrojNazev(), QStringLiteral("/data/zdroj97"));
        EXPECT_EQ(celek.DEZNazev(), QStringLiteral("/data/DEZ"));
        EXPECT_EQ(celek.AdresarStandardu(), QStringLiteral("/data/zdroj97"));
        EXPECT_EQ(celek.AdresarTabulky_TBSepMaj(), QStringLiteral("/data/zdroj97/TBSepMaj.DB"));
        // One while the code lists are assigned to the module; it drops back to zero once they are
        // detached.
        EXPECT_EQ(prirazeno, 1);
    }
    EXPECT_EQ(prirazeno, 0) << "the code lists let go before the module goes";

    TLesniCelek lhp;
    lhp.NastavDruhZdroje(DruhZdrojeLHP160);
    // As above, the flag is raised first so that its reset by the connection can be seen.
    lhp.LHC().SetPropertyAsBoolean(QStringLiteral("VerzeProJelmensko"), true);
    lhp.PripojZdroj();
    EXPECT_EQ(lhp.JakBylNacten(), QStringLiteral("LHP160"));
    EXPECT_FALSE(lhp.LHC().GetPropertyAsBoolean(QStringLiteral("VerzeProJelmensko")));
    // This kind counts as loaded and yet names no source folder.
    EXPECT_EQ(lhp.ZdrojNazev(), QString());
}

// The same save is run twice, first with the unit loaded from the current database and then marked
// as loaded from the older one.
TEST_F(PripojenyCelek, ResultTablesGoIntoTheConnectedDatabaseAndNotIntoTheOlderOne)
{
    // Switches on the calculation whose table is checked below.
    mCelek.PlochyOchrPrirMN()->SetProvadetVypocet(true);
    // The cast brings both pointers to the same base type, since FindElementByName returns the
    // element and not the concrete class.
    EXPECT_EQ(mCelek.FindElementByName(QStringLiteral("PlochyOchrPrirMN")), static_cast<TElement *>(mCelek.PlochyOchrPrirMN()));
    mCelek.UlozVysledkyDoTabulek();
    const QString tabulka = QDir(mCelek.ZdrojNazev()).filePath(QStringLiteral("vypocty/PlOchrPrir.db"));
    EXPECT_TRUE(QFileInfo::exists(tabulka));
    // Removed so that a file found after the second save could only have been written by it.
    QFile::remove(tabulka);

    // Only the mark of how the unit was loaded changes; the database stays connected. The refusal
    // therefore depends on this mark.
    mCelek.SetJakBylNacten(NactenZorvan97);
    mCelek.UlozVysledkyDoTabulek();
    EXPECT_FALSE(QFileInfo::exists(tabulka));
    // The refusal comes as a message with the text of EZdrojNelzeNacist, not as an exception
    // leaving the call.
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList{QString::fromUtf8(EZdrojNelzeNacist(DruhZdrojeZorvan97).what())});
}

} // namespace
