// The stand categories table KATEGPOR on a copy of the sample unit. Its
// rows: 0 (10a), 1 a 1 (32a, EVL 4711), 2 a (10a, CHKO 12 zone 2), 3 a 1
// (10a, NPR 7), 4 (21b, NP 3 zone 1); PorKtg.DB holds 1 a 1 "32a".

#include "forest/ui/ciselniky/EditorTabulek.h"
#include "programs/Zorvan2015/ciselniky/KategPor.h"
#include "programs/Zorvan2015/ciselniky/OchranaPrirody.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/unit/celek/E_lesCelCteni.h"
#include "platform/data/Database.h"
#include "platform/text/PathResolver.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::Table;
using platform::ui::Answer;

// The two directions are not exact inverses: 9 and 999 both give an empty kind, while an empty
// text gives 0 and an unknown one 999.
TEST(MapovaniOchrany, SpecialStatusAndProtectionKindMapToEachOther)
{
    // Within a kind the status rises with the zone: NP starts at 1 with zone 0, so 4 is zone 3;
    // CHKO starts at 5, so 6 is zone 1 and 8 is zone 3.
    const struct
    {
        int Statut;
        const char *Druh;
        int Zona;
    } tam[] = {{1, "NP", 0},   {4, "NP", 3},    {5, "CHKO", 0}, {6, "CHKO", 1}, {8, "CHKO", 3}, {9, "", 0},
               {10, "NPR", 0}, {13, "PP", 0},   {55, "EVL", 0}, {57, "SCHU", 0}, {0, "", 0},    {999, "", 0}};
    for (const auto &p : tam) {
        const TOchrana ochrana = ZvlStNaOchranu(p.Statut);
        EXPECT_EQ(ochrana.Druh, QLatin1String(p.Druh)) << p.Statut;
        EXPECT_EQ(ochrana.Zona, p.Zona) << p.Statut;
    }
    // Letter case and blanks do not count, so " N P " is 1. The ending "_z" gives the number after
    // the plain kind: np_z is 2 and chko_z is 6.
    const struct
    {
        const char *Text;
        int Statut;
    } zpet[] = {{"chko_z", 6}, {" N P ", 1}, {"np_z", 2}, {"SCHU", 57}, {"xyz", 999}, {"", 0}, {"  ", 0}};
    for (const auto &p : zpet)
        EXPECT_EQ(OchranaNaZvlSt(QString::fromLatin1(p.Text)), p.Statut) << p.Text;
}

namespace {

/// A KATEGPOR table of an older layout: the key, the category and one
/// whole-number column.
std::unique_ptr<Table> StaraKategPor(platform::data::Database &databaze, const QString &soubor,
                                     const QString &posledni)
{
    using platform::data::FieldDef;
    using platform::data::FieldType;
    // The closing 4 makes the first four columns the key: ODD, DIL, POR and ID.
    return databaze.createTable(soubor,
                                {FieldDef{QStringLiteral("ODD"), FieldType::Integer, 0, 0},
                                 FieldDef{QStringLiteral("DIL"), FieldType::String, 1, 0},
                                 FieldDef{QStringLiteral("POR"), FieldType::String, 1, 0},
                                 FieldDef{QStringLiteral("ID"), FieldType::Integer, 0, 0},
                                 FieldDef{QStringLiteral("KATEGORIE"), FieldType::String, 3, 0},
                                 FieldDef{posledni, FieldType::Integer, 0, 0}},
                                4);
}

// Opens the table's editor on the copied unit. The tests change cells through the grid and read
// the result from the table beneath, whose cursor they place with Na.
class KategPor : public VzorovyCelek
{
protected:
    KategPor()
        : mOkno(VytvorKategPor(mCelek))
        , mMrizka(*mOkno->Mrizky().front())
        , mTabulka(mMrizka.Tabulka())
    {
        mOkno->show();
    }
    /// Edits a cell as the grid does, the grid's cursor in the cell.
    bool Zapis(int radek, const char *sloupec, const QVariant &hodnota)
    {
        const QModelIndex bunka = mMrizka.model()->index(radek, mTabulka.field(QString::fromLatin1(sloupec)));
        // The grid's cursor goes to the cell first, as it would for a user, so the edit and what
        // follows from it concern the same row.
        mMrizka.setCurrentIndex(bunka);
        return mMrizka.model()->setData(bunka, hodnota, Qt::EditRole);
    }
    /// The row of that designation and ID.
    bool Na(qint64 odd, const char *dil, const char *por, qint64 id)
    {
        // Besides the answer, this moves the table's cursor: the values read after a successful
        // call belong to the row found.
        return mTabulka.findKey({odd, QLatin1String(dil), QLatin1String(por), id});
    }
    int Radek(qint64 odd, const char *dil, const char *por, qint64 id)
    {
        // Record numbers start at 1 and the rows of the model at 0. A missing row gives -1, which
        // makes an invalid index, so the edit fails.
        return Na(odd, dil, por, id) ? mTabulka.recordNumber() - 1 : -1;
    }
    QStringList RadkyPorKtg()
    {
        QStringList radky;
        // A cursor of its own leaves the position of the shared table alone.
        const std::unique_ptr<Table> por = mCelek.DejOvr98().Tabulka(TKomponentaOvr98::TB_PorKtg)->newCursor();
        // Each row becomes designation, ID and category: ODDELENI 1, DILEC a, POROST 1 and ID 1
        // with 32a read "1a1/1 32a".
        for (por->first(); !por->eof(); por->next())
            radky.append(QStringLiteral("%1%2%3/%4 %5")
                             .arg(por->asString(u"ODDELENI"), por->asString(u"DILEC"), por->asString(u"POROST"),
                                  por->asString(u"ID"), por->asString(u"KTG")));
        return radky;
    }

    // The two references below are taken from this window, so it must be declared before them, and
    // they may not be used once it is reset.
    std::unique_ptr<TFEditorTabulek> mOkno;
    TMrizkaEditoru &mMrizka;
    Table &mTabulka;
};

} // namespace

TEST_F(KategPor, ChangingTheSpecialStatusAsksBeforeItChangesAProtectionKindGiven)
{
    mUi->pushAnswer(Answer::Yes);
    // Row 4 has the kind NP, and status 6 means CHKO zone 1, so the two disagree and the question
    // comes.
    ASSERT_TRUE(Zapis(Radek(4, "", "", 1), "ORG_UROVEN2", 6));
    ASSERT_EQ(mUi->count(Kind::Repeated), 1);
    EXPECT_EQ(mUi->captions({Kind::Repeated}), QStringList{QString::fromUtf8("Dotaz na změnu.")});
    EXPECT_EQ(mUi->texts({Kind::Repeated}),
              QStringList{QString::fromUtf8("V kolonce \"ochrPrir\" už je hodnota \"NP\".\nMá se změnit na \"CHKO\"?")});
    EXPECT_EQ(mUi->records().last().detail, QStringLiteral("Ano"));
    // The row is looked up again after each edit, so that the values read do not depend on where
    // the edit left the cursor.
    ASSERT_TRUE(Na(4, "", "", 1));
    EXPECT_EQ(mTabulka.asString(u"OchrPrir"), QStringLiteral("CHKO"));
    EXPECT_EQ(mTabulka.asInteger(u"ZONA"), 1);

    mUi->pushAnswer(Answer::No);
    // Status 10 belongs to NPR. Answered with no, the new status is stored all the same and just
    // the kind keeps its value.
    ASSERT_TRUE(Zapis(Radek(4, "", "", 1), "ORG_UROVEN2", 10));
    ASSERT_TRUE(Na(4, "", "", 1));
    EXPECT_EQ(mTabulka.asString(u"OchrPrir"), QStringLiteral("CHKO")) << "kept on \"Ne\"";
    EXPECT_EQ(mTabulka.asInteger(u"ORG_UROVEN2"), 10);

    // A status that matches the kind, or a row without a kind, asks nothing.
    ASSERT_TRUE(Zapis(Radek(0, "", "", 1), "ORG_UROVEN2", 11));
    // Row 2 is already CHKO and 7 is a CHKO status, so there is nothing to ask about; the count
    // stays at the two questions from before.
    ASSERT_TRUE(Zapis(Radek(2, "a", "", 1), "ORG_UROVEN2", 7));
    EXPECT_EQ(mUi->count(Kind::Repeated), 2);
}

TEST_F(KategPor, TypingAProtectionKindSetsTheSpecialStatus)
{
    // The column holds four characters: "chko_z" cannot be typed.
    ASSERT_TRUE(Zapis(Radek(0, "", "", 1), "OchrPrir", QStringLiteral("np_z")));
    ASSERT_TRUE(Na(0, "", "", 1));
    // The text np_z is turned into status 2, the same result that the mapping test expects.
    EXPECT_EQ(mTabulka.asInteger(u"ORG_UROVEN2"), 2);
    ASSERT_TRUE(Zapis(Radek(0, "", "", 1), "OchrPrir", QStringLiteral("xyz")));
    ASSERT_TRUE(Na(0, "", "", 1));
    // A kind that the mapping does not know is accepted and gives 999.
    EXPECT_EQ(mTabulka.asInteger(u"ORG_UROVEN2"), 999);
}

TEST_F(KategPor, TypingAnAreaCodeFillsKindZoneAndTheAreaNameFromTheCodeLists)
{
    // The status is entered first because it decides the kind of area; code 3 is then looked up
    // among the national parks. Status 3 is NP zone 2, which is where the zone comes from.
    ASSERT_TRUE(Zapis(Radek(0, "", "", 1), "ORG_UROVEN2", 3));
    ASSERT_TRUE(Zapis(Radek(0, "", "", 1), "SpecOchr", 3));
    ASSERT_TRUE(Na(0, "", "", 1));
    EXPECT_EQ(mTabulka.asString(u"OchrPrir"), QStringLiteral("NP"));
    EXPECT_EQ(mTabulka.asInteger(u"ZONA"), 2);
    EXPECT_EQ(mTabulka.asString(u"OchrJmeno"), QString::fromUtf8("Podyjí"));
    // A contractually protected area is named from CisSCHU.db.
    mUi->pushAnswer(Answer::Yes);
    // This row has the kind EVL, so the change to 57 (SCHU) raises the question for which the
    // answer was queued.
    ASSERT_TRUE(Zapis(Radek(1, "a", "1", 1), "ORG_UROVEN2", 57));
    ASSERT_TRUE(Zapis(Radek(1, "a", "1", 1), "SpecOchr", 4711));
    ASSERT_TRUE(Na(1, "a", "1", 1));
    EXPECT_EQ(mTabulka.asString(u"OchrPrir"), QStringLiteral("SCHU"));
    EXPECT_EQ(mTabulka.asString(u"OchrJmeno"), QString::fromUtf8("Údolí Jihlávky"));
}

TEST_F(KategPor, PickingAnAreaWritesCodeNameAndKindWithoutAQuestion)
{
    ASSERT_TRUE(Na(4, "", "", 1));
    // Na moved the cursor of the table, not that of the grid; the grid has to follow before an
    // area is picked for the row.
    mMrizka.UkazRadekKurzoru();
    auto *evl = mOkno->findChild<TComboBoxCiselnikProTabulku *>(QStringLiteral("CobEVLKat"));
    ASSERT_NE(evl, nullptr);
    ASSERT_EQ(evl->count(), 1);
    // Stays in the same row and moves to the column of the special status, so the pick is made
    // with that cell current.
    mMrizka.setCurrentIndex(mMrizka.currentIndex().siblingAtColumn(mTabulka.field(u"ORG_UROVEN2")));
    evl->setCurrentIndex(0);
    // QComboBox emits activated() when a user picks an item, not when the index is set in code, so
    // the signal is sent by hand.
    emit evl->activated(0);
    ASSERT_TRUE(Na(4, "", "", 1));
    EXPECT_EQ(mTabulka.asInteger(u"SpecOchr"), 4711);
    EXPECT_EQ(mTabulka.asString(u"OchrJmeno"), QString::fromUtf8("Údolí Jihlávky"));
    EXPECT_EQ(mTabulka.asString(u"OchrPrir"), QStringLiteral("EVL"));
    // The row's kind went from NP to EVL without a question: picking an area replaces the kind,
    // unlike typing a status.
    EXPECT_EQ(mUi->count(Kind::Repeated), 0);
    EXPECT_EQ(mUi->count(Kind::Error), 0);
}

TEST_F(KategPor, CopiesOfARowTakeTheNextFreeIds)
{
    ASSERT_TRUE(Na(1, "a", "1", 1));
    // The function copies the row under the table's cursor, which is why the original is looked up
    // again before the second copy. The copies get the IDs 2 and 3.
    KopirujRadekKategPor(mTabulka);
    ASSERT_TRUE(Na(1, "a", "1", 1));
    KopirujRadekKategPor(mTabulka);
    ASSERT_TRUE(Na(1, "a", "1", 3));
    EXPECT_EQ(mTabulka.asString(u"KATEGORIE"), QStringLiteral("32a"));
    EXPECT_EQ(mTabulka.asString(u"OchrJmeno"), QString::fromUtf8("Údolí Jihlávky"));
    EXPECT_TRUE(Na(1, "a", "1", 2));

    // The whole designation: three rows more, above the last ID.
    KopirujRadkyOznaceni(mTabulka);
    // The designation had the rows 1, 2 and 3, so their copies take 4, 5 and 6 and no gap may
    // remain.
    for (qint64 id = 1; id <= 6; ++id)
        EXPECT_TRUE(Na(1, "a", "1", id)) << id;
    // Five rows of the sample, two single copies and three copies of the whole designation.
    EXPECT_EQ(mTabulka.recordCount(), 5 + 5);
}

TEST_F(KategPor, ARowWhoseKeyIsTakenIsStoredUnderTheNextFreeId)
{
    // The change would turn the key 3 a 1/1 into 1 a 1/1, which exists. The row is stored with ID
    // 2 and the existing one stays as it was.
    ASSERT_TRUE(Zapis(Radek(3, "a", "1", 1), "ODD", 1));
    EXPECT_TRUE(Na(1, "a", "1", 2)) << mUi->texts({Kind::Error}).join(u'|').toStdString();
    EXPECT_TRUE(Na(1, "a", "1", 1));
    EXPECT_FALSE(Na(3, "a", "1", 1));
}

TEST_F(KategPor, ARowThatFindsNoFreeIdUpToAHundredIsRefusedAndTheRowStays)
{
    // Fills the IDs 0 to 100 of designation 9 through a second cursor; DIL and POR stay empty,
    // just as in the row that will be moved there.
    const std::unique_ptr<Table> plna = mTabulka.newCursor();
    for (int id = 0; id <= 100; ++id) {
        plna->append();
        plna->setValue(u"ODD", 9);
        plna->setValue(u"ID", id);
        plna->post();
    }
    // The rows were added past the grid, so it has to read the table again before row numbers are
    // used.
    mMrizka.Obnov();
    EXPECT_FALSE(Zapis(Radek(0, "", "", 1), "ODD", 9));
    ASSERT_EQ(mUi->count(Kind::Error), 1);
    EXPECT_TRUE(mUi->texts({Kind::Error}).first().startsWith(u"Při práci s tabulkou dat nastala chyba.\n"));
    EXPECT_TRUE(Na(0, "", "", 1));
    // The 101 rows of the filling and the five of the sample: the refused change neither added a
    // row nor lost one.
    EXPECT_EQ(mTabulka.recordCount(), 5 + 101);
}

TEST_F(KategPor, ConvertingTwiceAddsNoCategoryTwiceAndKeepsACompoundCategoryWhole)
{
    // The slash is part of the value: the conversion has to write "1/3" as one category and not as
    // two.
    ASSERT_TRUE(Zapis(Radek(2, "a", "", 1), "KATEGORIE", QStringLiteral("1/3")));
    // The question is whether to empty PorKtg first; with no the existing rows stay and the new
    // ones are added to them.
    mUi->pushAnswer(Answer::No);
    mOkno->findChild<QPushButton *>(QStringLiteral("ButKategPorDoPorKTG"))->click();
    const QStringList poPrvnim = RadkyPorKtg();
    // PorKtg already held 32a for 1 a 1, so it appears once although the converted table has it
    // too.
    EXPECT_EQ(poPrvnim, (QStringList{"0/1 10a", "1a1/1 32a", "2a/1 1/3", "3a1/1 10a", "4/1 21b"}));
    EXPECT_EQ(mUi->texts({Kind::Message}).last(),
              QString::fromUtf8("Převedeno. Převedené kategorie se objeví až po znovu spuštění programu."));
    mUi->pushAnswer(Answer::No);
    mOkno->findChild<QPushButton *>(QStringLiteral("ButKategPorDoPorKTG"))->click();
    // The second conversion finds every category present and adds nothing.
    EXPECT_EQ(RadkyPorKtg(), poPrvnim);
    // Emptied first on "Ano".
    mUi->pushAnswer(Answer::Yes);
    // Emptied and filled again, the table ends with the same five rows, so the result does not
    // depend on its earlier contents.
    PrevedDoPorKtg(mTabulka, *mCelek.DejOvr98().Tabulka(TKomponentaOvr98::TB_PorKtg));
    EXPECT_EQ(RadkyPorKtg(), poPrvnim);
    // An answer left over would mean that one of the conversions did not ask.
    EXPECT_EQ(mUi->pendingAnswers(), 0);
}

TEST_F(KategPor, AnotherKategporIsAppendedOnlyWhenTheUserAgreesToLoseItsExtraColumns)
{
    const QString slozka = mKopie.Sada();
    {
        // The block closes the other table and its database before the file is appended.
        platform::data::Database jina(QStringLiteral("JINA"), slozka);
        // The column NAVIC does not exist in the unit's own table, so its values would be lost and
        // the user has to agree.
        const std::unique_ptr<Table> t = StaraKategPor(jina, QStringLiteral("KATEGJIN.DB"), QStringLiteral("NAVIC"));
        t->append();
        t->setValue(u"ODD", 1);
        t->setValue(u"DIL", QStringLiteral("a"));
        t->setValue(u"POR", QStringLiteral("1"));
        t->setValue(u"ID", 1);
        t->setValue(u"KATEGORIE", QStringLiteral("21c"));
        t->post();
    }
    const QString soubor = slozka + QStringLiteral("/KATEGJIN.DB");
    mUi->pushAnswer(Answer::No);
    EXPECT_FALSE(PripojKategPor(mTabulka, soubor));
    EXPECT_EQ(mTabulka.recordCount(), 5);
    mUi->pushAnswer(Answer::Yes);
    EXPECT_TRUE(PripojKategPor(mTabulka, soubor));
    // The appended row came with the key 1 a 1/1, which is taken here, so it is found under ID 2.
    ASSERT_TRUE(Na(1, "a", "1", 2));
    EXPECT_EQ(mTabulka.asString(u"KATEGORIE"), QStringLiteral("21c"));
}

TEST_F(KategPor, ACategoryChangedInTheEditorIsTheStandsCategoryAfterReopening)
{
    ASSERT_TRUE(Zapis(Radek(1, "a", "1", 1), "KATEGORIE", QStringLiteral("21b")));
    // The editor is closed and destroyed before the second unit opens the same files, so that unit
    // sees what was really stored.
    mOkno->done(0);
    mOkno.reset();

    TLesniCelek znovu;
    znovu.UrciZdroj(false, mKopie.Data(), true, true);
    znovu.PripojZdroj();
    znovu.SetRezimNacitani(0);
    TOddeleni *oddeleni = znovu.NactiAPridejOddeleni(1);
    ASSERT_NE(oddeleni, nullptr);
    // The first elements of the two lists are sub-compartment a and its stand 1, the stand whose
    // row was changed.
    auto *porost = static_cast<TPorost *>(
        static_cast<TDilec *>(oddeleni->DilecMN()->GetElement(0))->PorostMN()->GetElement(0));
    EXPECT_EQ(porost->GetPropertyAsString(QStringLiteral("KategorieVcetnePrekryvu_zTabulkyPorostu")),
              QStringLiteral("21b"));
}

TEST(KategPorStara, AnOldTableGetsTheFourProtectionColumnsOnce)
{
    platform::ui::ScopedInteraction ui;
    TKopieVzorku kopie;
    const QString dez = platform::text::PathResolver::entryPath(QFileInfo(kopie.Data()).absolutePath(), "DEZ");
    platform::data::Database databaze(QStringLiteral("DEZ"), dez);
    (void)StaraKategPor(databaze, QStringLiteral("KATEGPOR.DB"), QStringLiteral("ORG_UROVEN2"));
    // The table object returned by StaraKategPor was destroyed at the end of its statement, so the
    // file is closed when its columns are changed.
    DoplnSloupceKategPor(databaze);
    QStringList sloupce;
    {
        const std::unique_ptr<Table> t = databaze.openTable(QStringLiteral("KATEGPOR.DB"));
        for (const platform::data::FieldDef &pole : t->fields())
            sloupce.append(pole.name);
    }
    // The six old columns keep their places and the new ones follow them, so the key still
    // consists of the first four.
    EXPECT_EQ(sloupce, (QStringList{"ODD", "DIL", "POR", "ID", "KATEGORIE", "ORG_UROVEN2", "SpecOchr", "PskBzlJp",
                                    "ZONA", "OchrPrir", "OchrJmeno"}));
    // The bytes after the first run are kept for comparison with those after the second.
    const QByteArray po = [&] {
        QFile f(databaze.tablePath(QStringLiteral("KATEGPOR.DB")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // All the columns are there by now, so this call has to leave the file exactly as it is.
    DoplnSloupceKategPor(databaze);
    QFile f(databaze.tablePath(QStringLiteral("KATEGPOR.DB")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), po);
}
