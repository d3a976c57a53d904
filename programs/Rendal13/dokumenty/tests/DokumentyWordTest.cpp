// The Word route's frame: the saved choice, the run with its stop and the
// join with its stamp.

#include "programs/Rendal13/dokumenty/DokumentyWord.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/data/DataError.h"
#include "platform/office/OfficeError.h"
#include "platform/office/WordDocument.h"
#include "platform/office/ZipArchive.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

// Runs the Word route on a temporary work folder with small writers in place of the real ones.
// Each writer saves a document and notes its file name in mZapsane, so a test can check which
// items ran and in what order. Messages go to the scripted mUi and are read back from there.
class DokumentyWord : public ::testing::Test
{
protected:
    DokumentyWord() : mDokumenty(mKontext)
    {
        mKontext.PracovniSlozka = mSlozka.path() + u'/';
        mKontext.KodLHC = QStringLiteral("512007");
        mKontext.NazevLHC = QStringLiteral("Zkušební");
        mKontext.PlatnostOd = QStringLiteral("2020");
        mKontext.PlatnostDo = QStringLiteral("2029");
        // The saved header repeats the code, name and years of the context. The run needs this
        // match: a test that changes only NazevLHC gets the message that nothing was computed.
        ComputedUnitRecord zaznam(mKontext.SouborRendalIni());
        zaznam.ZapisHlavicku(TRodinaVypoctu::A1, {QStringLiteral("512007"), QStringLiteral("Zkušební"),
                                                  QStringLiteral("2020"), QStringLiteral("2029")});
        // The year, month, day and hour of this time are the ten digits in the name that Spojeny()
        // expects.
        zaznam.ZapisDatetimeName(QDateTime(QDate(2026, 12, 19), QTime(13, 0)));
        // The work table stays empty, since the writers registered below do not read it.
        QFile tabulka(mKontext.PracovniSoubor(QStringLiteral("TABULKA1.DB")));
        EXPECT_TRUE(tabulka.open(QIODevice::WriteOnly));
        // Tables 0, 1 and 3 and list 8 write a document holding their number;
        // table 3 writes both passes.
        for (const int polozka : {0, 1, 3, 8})
            mDokumenty.Registruj(polozka, [this, polozka] {
                for (const bool skutecne : polozka == 3 ? std::vector{false, true} : std::vector{false}) {
                    // The text "D" and the item's number lets the join test read the order of the
                    // documents from the joined text. Both passes of table 3 write the same "D3".
                    platform::office::WordDocument::fromDescription(
                        QStringLiteral("paragraph \"D%1\"\n").arg(polozka), QStringLiteral("test"))
                        ->save(CestaDokumentuWordu(mKontext, polozka, skutecne));
                    // Noted after the save, so a writer that throws leaves no name here.
                    mZapsane << QFileInfo(CestaDokumentuWordu(mKontext, polozka, skutecne)).fileName();
                }
            });
    }

    [[nodiscard]] QString Spojeny() const { return mSlozka.filePath(QStringLiteral("Tabulky2026121913.docx")); }

    // mKontext is declared before mDokumenty because mDokumenty is constructed from it.
    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    RendalContext mKontext;
    TDokumentyWord mDokumenty;
    QStringList mZapsane;
};

TEST_F(DokumentyWord, TheChoiceRoundTripsThroughRendalIniWithTheCaptionsAsKeys)
{
    const QString ini = mKontext.SouborRendalIni();
    // There is no "Word seznam" section yet, which counts as everything checked; the end of this
    // test shows that a section without a known caption counts as nothing checked.
    EXPECT_EQ(NactiNastaveniWordu(ini).Vybrane, TNastaveniWordu().Vybrane) << "no saved choice checks every item";
    TNastaveniWordu n;
    n.VseVJednom = true;
    n.Vybrane.fill(false);
    n.Vybrane[0] = n.Vybrane[10] = n.Vybrane[11] = true;
    UlozNastaveniWordu(ini, n);
    const platform::text::IniFile soubor(ini);
    // readSection gives the keys. The checked items 0, 10 and 11 are stored under their captions,
    // and unchecked items leave no key.
    EXPECT_EQ(soubor.readSection(QStringLiteral("Word seznam")),
              (QStringList{"Tabulka 0    Titulní list", "Sestava 10   Odchylky těžby obnovní - jen umístěná těžba",
                           "Sestava 11  Odchylky těžby obnovní - včetně neumístěné těžby"}));
    EXPECT_EQ(soubor.readString(QStringLiteral("Word seznam"), SablonyWordu()[10].popisek, {}), QStringLiteral("10"));
    EXPECT_EQ(soubor.readString(QStringLiteral("Word nastaveni"), QStringLiteral("Ukladani dokumentu"), {}),
              QStringLiteral("VseVJednom"));
    // `n` does not touch this setting, so its default is what gets saved.
    EXPECT_EQ(soubor.readString(QStringLiteral("Word nastaveni"), QStringLiteral("Generovani dokumentu"), {}),
              QStringLiteral("Skryte"));
    const TNastaveniWordu zpet = NactiNastaveniWordu(ini);
    EXPECT_EQ(zpet.Vybrane, n.Vybrane);
    EXPECT_TRUE(zpet.VseVJednom);

    // The section exists again after the write, but its only key is a caption that no item has.
    platform::text::IniFile(ini).eraseSection(QStringLiteral("Word seznam"));
    platform::text::IniFile(ini).writeString(QStringLiteral("Word seznam"), QStringLiteral("Tabulka 9 stará"),
                                             QStringLiteral("9"));
    for (const bool vybrana : NactiNastaveniWordu(ini).Vybrane)
        EXPECT_FALSE(vybrana) << "a choice naming no current caption checks nothing";
    // The "sk" goes before the extension, not at the end of the name.
    EXPECT_EQ(VariantaSkutecnych(QStringLiteral("ftab2.dotx")), QStringLiteral("ftab2sk.dotx"));
}

TEST_F(DokumentyWord, TheJoinHoldsTheCheckedTablesInOrderEachAfterASectionBreak)
{
    TNastaveniWordu n;
    n.VseVJednom = true;
    // The default choice checks every item, but only items 0, 1, 3 and 8 have a writer here. The
    // others are passed over without a message.
    mDokumenty.VytvorDokumenty(n);
    EXPECT_EQ(mZapsane, (QStringList{"Tabulka0.docx", "Tabulka1.docx", "Tabulka3.docx", "Tabulka3sk.docx",
                                     "SMelDr.docx"}));
    EXPECT_EQ(mUi->texts({Kind::Error, Kind::Message}), QStringList());
    const auto spojeny = platform::office::WordDocument::open(Spojeny());
    // "D3" stands once although table 3 wrote two documents: the "sk" one is left out of the join,
    // and so is list 8.
    EXPECT_EQ(spojeny->text(), QStringLiteral("D0\n\nD1\n\nD3\n")) << "the lists are never joined";
    // The kind of break does not show in the plain text, so it is counted in the XML: three joined
    // documents have two breaks between them.
    const QByteArray xml =
        platform::office::zipMember(platform::office::readZip(Spojeny()), QStringLiteral("word/document.xml"));
    EXPECT_EQ(xml.count("w:val=\"nextPage\""), 2);
}

// A writer whose document or work table fails is told, of either kind, and
// the items after it are not written.
TEST_F(DokumentyWord, AWritersErrorIsToldAndEndsTheRun)
{
    // Both texts contain "tabulk", one of them with a capital T, so the same check below can tell
    // that the message of the exception was shown.
    const std::function<void()> chyby[] = {
        [] { throw platform::office::OfficeError(QStringLiteral("Dokument nemá tabulku 2.")); },
        [] { throw platform::data::DataError(QStringLiteral("Tabulka TBDuvTO_N.DB neexistuje.")); },
    };
    for (const auto &chyba : chyby) {
        mZapsane.clear();
        // Takes the place of the writer that the constructor registered for item 1.
        mDokumenty.Registruj(1, chyba);
        // The texts of both rounds pile up in mUi, so each round compares with the count before
        // its own run.
        const int chyb = int(mUi->texts({Kind::Error}).size());
        mDokumenty.VytvorDokumenty(TNastaveniWordu());
        // Item 0 was written before item 1 threw; items 3 and 8 were not started.
        EXPECT_EQ(mZapsane, QStringList{"Tabulka0.docx"});
        ASSERT_EQ(mUi->texts({Kind::Error}).size(), chyb + 1);
        EXPECT_TRUE(mUi->texts({Kind::Error}).last().contains(u"tabulk", Qt::CaseInsensitive)) << mUi->texts({Kind::Error}).last().toStdString();
        // The run must be marked as ended after an error too, as the next round starts another one
        // on the same object.
        EXPECT_FALSE(mDokumenty.Probiha());
    }
}

TEST_F(DokumentyWord, AStopFinishesTheRunningItemAndSkipsTheRestAndTheJoin)
{
    TNastaveniWordu n;
    n.VseVJednom = true;
    mUi->cancelProgressAt(4); // given after table 3
    mDokumenty.VytvorDokumenty(n);
    // Table 3 has both its passes, because a stop takes effect between items and not inside one.
    // List 8 is missing.
    EXPECT_EQ(mZapsane, (QStringList{"Tabulka0.docx", "Tabulka1.docx", "Tabulka3.docx", "Tabulka3sk.docx"}));
    EXPECT_FALSE(QFile::exists(Spojeny()));
}

TEST_F(DokumentyWord, NothingIsWrittenWithoutAChoiceOrACurrentComputation)
{
    TNastaveniWordu nic;
    nic.Vybrane.fill(false);
    nic.Vybrane[2] = true; // an item without a writer
    mDokumenty.VytvorDokumenty(nic);
    EXPECT_TRUE(mZapsane.isEmpty());
    EXPECT_EQ(mUi->texts({Kind::Error, Kind::Message, Kind::Warning}), QStringList());

    // The context now differs in name from the header saved in Rendal.ini, so the computation no
    // longer belongs to this unit.
    mKontext.NazevLHC = QStringLiteral("Jiný");
    mDokumenty.VytvorDokumenty(TNastaveniWordu());
    EXPECT_TRUE(mZapsane.isEmpty());
    // value(0) gives an empty string when there is no message, so the check fails without reading
    // past the list.
    EXPECT_EQ(mUi->texts({Kind::Error, Kind::Message, Kind::Warning}).value(0),
              QStringLiteral("Dosud nebyl proveden výpočet !!!"));
}

TEST_F(DokumentyWord, AStampThatIsNotTenDigitsRefusesTheJoinAndWritesNothing)
{
    TNastaveniWordu n;
    n.VseVJednom = true;
    // Eleven digits, then ten characters with slashes among them, then a text that would lead out
    // of the work folder as part of a file name. The second shows that a length of ten is not
    // enough.
    for (const char *razitko : {"12345678901", "2021/01/01", "../../x12"}) {
        platform::text::IniFile(mKontext.SouborRendalIni())
            .writeString(QStringLiteral("Vypoctene LHC"), QStringLiteral("DatetimeName"), QString::fromLatin1(razitko));
        const int chyb = int(mUi->texts({Kind::Error}).size());
        EXPECT_FALSE(mDokumenty.SpojDokumenty(n)) << razitko;
        EXPECT_EQ(mUi->texts({Kind::Error}).size(), chyb + 1) << razitko;
    }
    // The pattern matches the joined document under whatever stamp, but not the single "Tabulka"
    // documents.
    EXPECT_EQ(QDir(mSlozka.path()).entryList({QStringLiteral("Tabulky*")}), QStringList());
}

} // namespace
