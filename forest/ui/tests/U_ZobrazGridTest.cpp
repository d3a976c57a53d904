#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/kursor/EKursor.h"
#include "forest/ui/tests/ZobrazTest.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/U_ZobrazText.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using platform::canvas::RecordingCanvas;

namespace {

class ElementGrid : public ZobrazTest
{
protected:
    ElementGrid()
    {
        platform::canvas::tests::useTestFonts();
        mPrvni = Pridej(mMnozina, QStringLiteral("1"), QStringLiteral("abc"), 5);
        mDruhy = Pridej(mMnozina, QStringLiteral("2"), QStringLiteral("de"), 7);
        mGrid = new TStringGridMuj(&mOkno);
        mGrid->setObjectName(QStringLiteral("stGrmTest"));
        mGrid->setGeometry(0, 0, 400, 200);
        mJine = new QLineEdit(&mOkno);
        mJine->setObjectName(QStringLiteral("Jine"));
        mJine->setGeometry(0, 220, 100, 20);
        mGrid->SetObLesMN(&mMnozina);
        mGrid->NastavStylEditace();
        SloupceTestovacihoPrvku(*mGrid);
        mMnozina.SetAktualniPrvek(mPrvni);
        mGrid->ObnovVse();
    }

    /// The descriptor of the column that shows the property.
    TVlastnostiSloupcu *Sloupec(const char *vlastnost) const
    {
        return mGrid->SloupecSloupce(mGrid->NajdiSloupec(QLatin1String(vlastnost)));
    }

    /// Focus in the grid with the editor open on (col, row).
    QLineEdit *Edituj(int col, int row)
    {
        Ukaz();
        mGrid->setFocus();
        mGrid->FocusCell(col, row);
        QLineEdit *editor = mGrid->InplaceEditor();
        EXPECT_TRUE(mGrid->EditorMode());
        EXPECT_TRUE(editor->hasFocus());
        return editor;
    }

    TTestMN mMnozina;
    TTestPrvek *mPrvni = nullptr;
    TTestPrvek *mDruhy = nullptr;
    TStringGridMuj *mGrid = nullptr;
    QLineEdit *mJine = nullptr;
};

} // namespace

TEST_F(ElementGrid, WithoutASetItIsAHeaderRowOnly)
{
    TStringGridMuj grid(&mOkno);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_FALSE(grid.KontrolovatSdileni());
    EXPECT_TRUE(grid.PouzeCteni());
    grid.ObnovVse();
    grid.PridejRadek();
    grid.SmazRadek();
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.RadekAktualnihoPrvku(), 0);
}

TEST_F(ElementGrid, RowsShowTheSetAndColumnsItsVisibleDescriptors)
{
    EXPECT_EQ(mGrid->RowCount(), 3);
    EXPECT_EQ(mGrid->ColCount(), 2);
    EXPECT_EQ(mGrid->Cells(0, 0), QStringLiteral("HODNOTA"));
    EXPECT_EQ(mGrid->Cells(0, 1), QStringLiteral("abc"));
    EXPECT_EQ(mGrid->Cells(1, 2), QStringLiteral("7"));
    EXPECT_EQ(mGrid->RowHeights(0), 12);
    EXPECT_EQ(mGrid->NajdiSloupec(QStringLiteral("cislo")), 1);
    EXPECT_EQ(mGrid->NajdiSloupec(QStringLiteral("X")), -1);
    EXPECT_EQ(mGrid->SirkaSloupcu(2), 1 + 81 + 81);
    EXPECT_EQ(mGrid->VyskaRadku(2), 1 + 13 + 19);
    EXPECT_EQ(mGrid->Row(), 1) << "the set's current element";

    mMnozina.SetAktualniPrvek(mDruhy);
    mDruhy->mHodnota = QStringLiteral("změna");
    mGrid->ZobrazPrvky();
    EXPECT_EQ(mGrid->Row(), 2);
    EXPECT_EQ(mGrid->Cells(0, 2), QStringLiteral("změna"));

    NastavViditelnost(Sloupec("HODNOTA"), false);
    mGrid->NastavSloupceVMeritku(2, 3);
    EXPECT_EQ(mGrid->ColCount(), 1);
    EXPECT_EQ(mGrid->Cells(0, 0), QStringLiteral("CISLO"));
    EXPECT_EQ(mGrid->ColWidths(0), 120);
}

TEST_F(ElementGrid, RowsAreAddedCopiedAndDeletedThroughTheSet)
{
    mGrid->PridejRadek();
    EXPECT_EQ(mMnozina.PocetPrvku(), 3);
    EXPECT_EQ(mMnozina.GetElement(2)->GetName(), QStringLiteral("ODD 2"));
    EXPECT_EQ(mGrid->Row(), 3);

    mGrid->SetRow(1);
    mGrid->DuplikujRadek();
    ASSERT_EQ(mMnozina.PocetPrvku(), 4);
    auto *kopie = static_cast<TTestPrvek *>(mMnozina.GetElement(3));
    EXPECT_EQ(kopie->mHodnota, QStringLiteral("abc"));
    EXPECT_TRUE(kopie->BylNoveVytvoren());
    EXPECT_EQ(mGrid->Row(), 4);

    const TWeakElement druhy(mDruhy);
    mGrid->SetRow(2);
    mGrid->SmazRadek();
    EXPECT_EQ(mMnozina.PocetPrvku(), 3);
    EXPECT_EQ(druhy.Get(), nullptr) << "freed";
    EXPECT_EQ(mGrid->RowCount(), 4);
    EXPECT_EQ(mGrid->Row(), 2);
}

TEST_F(ElementGrid, CellsDrawTheirColourMarkAndWrappedText)
{
    NastavBarvuProperty(mPrvni, QStringLiteral("HODNOTA"), clAqua);
    NastavZnackuProperty(mPrvni, QStringLiteral("HODNOTA"), 3);
    RecordingCanvas canvas(QSize(200, 100), 96);
    mGrid->DrawCell(canvas, 0, 1, QRect(0, 0, 80, 18));
    const QStringList log = canvas.recording().pageLog(0);
    EXPECT_EQ(log.mid(0, 6), (QStringList{"brush $00FFFF00", "fill 0,0 80,18", "pen 1 solid $000000FF",
                                          "brush $000000FF", "polygon 80,0 64,4 64,14 80,18",
                                          "font \"Small Fonts\" 7 $00000000"}));
    EXPECT_EQ(canvas.recording().texts(0), (QStringList{"3", "abc"}));

    // The header centres each piece of "@$&" on a line of its own.
    NastavNadpisSloupce(Sloupec("HODNOTA"), QStringLiteral("a@$&b"));
    mGrid->NastavSloupce();
    canvas.newPage();
    mGrid->DrawCell(canvas, 0, 0, QRect(0, 0, 80, 40));
    EXPECT_EQ(canvas.recording().texts(1), (QStringList{"a", "b"}));
    EXPECT_TRUE(canvas.recording().pageLog(1).first().startsWith(QStringLiteral("brush $8000000F")));

    // A cell without element or descriptor is only filled.
    canvas.newPage();
    mGrid->DrawCell(canvas, 5, 1, QRect(0, 0, 80, 18));
    EXPECT_EQ(canvas.recording().pageLog(2), (QStringList{"brush $80000016", "fill 0,0 80,18"}));
}

TEST_F(ElementGrid, RowsGrowInStepsOfTwoPixelsUntilTheirTextFits)
{
    mPrvni->mHodnota = QStringLiteral("dlouhý text, který se do úzkého sloupce nevejde");
    mGrid->SetColWidths(0, 40);
    mGrid->SetPrizpusobitVyskuRadku(true);
    mGrid->ObnovVse();
    const int puvodni = mGrid->RowHeights(1);
    RecordingCanvas canvas(QSize(200, 400), mGrid->PixelsPerInch());
    mGrid->DrawCell(canvas, 0, 1, QRect(0, 0, 40, puvodni));
    const int vyska = mGrid->RowHeights(1);
    EXPECT_GT(vyska, puvodni);
    EXPECT_EQ((vyska - puvodni) % 2, 0);

    platform::canvas::MeasuringCanvas mereni(mGrid->PixelsPerInch());
    mereni.setFont(mGrid->GridFont());
    const QString &text = mPrvni->mHodnota;
    EXPECT_TRUE(platform::canvas::VypisTextZmensenymFontem(mereni, 0, 40, 0, vyska, text, 0));
    EXPECT_FALSE(platform::canvas::VypisTextZmensenymFontem(mereni, 0, 40, 0, vyska - 2, text, 0));

    // A new text brings the row back to the default height first.
    mPrvni->mHodnota = QStringLiteral("x");
    mGrid->ZobrazPrvky();
    EXPECT_EQ(mGrid->RowHeights(1), mGrid->DefaultRowHeight());
}

TEST_F(ElementGrid, TypingIsCheckedAgainstTheColumnsLengthAndItemType)
{
    NastavPocetZnaku(Sloupec("HODNOTA"), 5);
    QLineEdit *editor = Edituj(0, 1);
    QTest::keyClicks(editor, QStringLiteral("12345"));
    EXPECT_EQ(mGrid->Cells(0, 1), QStringLiteral("12345"));
    EXPECT_EQ(BarvaProperty(mPrvni, QStringLiteral("HODNOTA")), clAqua) << "typed by hand";
    EXPECT_TRUE(mPrvni->BylEditovan());
    QTest::keyClick(editor, '6');
    EXPECT_EQ(editor->text(), QStringLiteral("12345")) << "the sixth character is swallowed";
    EXPECT_EQ(Pipnuti(), 0);

    editor->setSelection(1, 2);
    QTest::keyClick(editor, '9');
    EXPECT_EQ(mGrid->Cells(0, 1), QStringLiteral("1945")) << "typing over a selection is taken";

    QApplication::clipboard()->setText(QStringLiteral("abcdef"));
    editor->selectAll();
    editor->paste();
    EXPECT_EQ(Pipnuti(), 1) << "a pasted text that is too long";
    EXPECT_EQ(mGrid->Cells(0, 1), QStringLiteral("1945"));

    NastavPocetZnaku(Sloupec("HODNOTA"), 0);
    NastavTypPolozky(Sloupec("HODNOTA"), TypDesetinnehoCisla);
    NastavDesMista(Sloupec("HODNOTA"), 2);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1,234"));
    EXPECT_EQ(Pipnuti(), 2) << "three decimals";
    EXPECT_EQ(mGrid->Cells(0, 1), QStringLiteral("1,23"));

    NastavTypPolozky(Sloupec("HODNOTA"), TypCelaCisla);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4x"));
    EXPECT_EQ(Pipnuti(), 3);
    EXPECT_EQ(mGrid->Cells(0, 1), QStringLiteral("4"));
    platform::ui::tests::saveWindowShot(mOkno, QStringLiteral("ElementGrid.Typing"));
}

TEST_F(ElementGrid, EnterStoresTheCellAndMovesToTheNextColumnWithoutRules)
{
    QLineEdit *editor = Edituj(0, 1);
    QTest::keyClicks(editor, QStringLiteral("novy"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(mPrvni->mHodnota, QStringLiteral("novy"));
    EXPECT_EQ(mMnozina.AktualniPrvek(), mPrvni);
    EXPECT_EQ(mGrid->Col(), 1);
    EXPECT_TRUE(mGrid->InplaceEditor()->hasFocus());

    QTest::keyClick(mGrid->InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(mGrid->Col(), 1) << "after the last column the focus stays";
    EXPECT_EQ(mGrid->Row(), 1);
}

TEST_F(ElementGrid, DollarTogglesAquaAndYellowAndMovesOnLikeEnter)
{
    QLineEdit *editor = Edituj(0, 1);
    QTest::keyClick(editor, '$');
    EXPECT_EQ(BarvaProperty(mPrvni, QStringLiteral("HODNOTA")), clAqua);
    EXPECT_TRUE(mPrvni->BylEditovan());
    EXPECT_EQ(mGrid->Col(), 1);
    EXPECT_EQ(mPrvni->mHodnota, QStringLiteral("abc")) << "the dollar is no text";

    mGrid->SetCol(0);
    QTest::keyClick(mGrid->InplaceEditor(), '$');
    EXPECT_EQ(BarvaProperty(mPrvni, QStringLiteral("HODNOTA")), clYellow);
}

TEST_F(ElementGrid, WritingLRowRunsNoExitHandlingButAMoveDoes)
{
    // The model changed behind the grid: a move by the user stores the cell
    // it leaves, a move by LRow does not.
    mPrvni->mHodnota = QStringLiteral("z modelu");
    mGrid->SetLRow(2);
    EXPECT_EQ(mPrvni->mHodnota, QStringLiteral("z modelu"));
    EXPECT_EQ(mGrid->Row(), 2);

    mDruhy->mHodnota = QStringLiteral("také z modelu");
    mGrid->SetRow(1);
    EXPECT_EQ(mDruhy->mHodnota, QStringLiteral("de"));
}

TEST_F(ElementGrid, LeavingStoresTheCellsAndNamesTheCellLeft)
{
    QLineEdit *editor = Edituj(1, 2);
    QTest::keyClicks(editor, QStringLiteral("42"));
    mJine->setFocus();
    EXPECT_EQ(PosledniOpustenePole(), QStringLiteral("stGrmTest#CISLO"));
    EXPECT_EQ(mDruhy->mCislo, 42);
    EXPECT_EQ(mMnozina.AktualniPrvek(), mDruhy);
    EXPECT_FALSE(mGrid->EditorMode());
    Dorucit();
    EXPECT_EQ(mOkno.obnoveni, 0) << "no rules ran";
}

TEST_F(ElementGrid, ReadOnlyFollowsTheSet)
{
    mGrid->SetPouzeCteni(true);
    EXPECT_TRUE(mMnozina.PouzeCteni());
    EXPECT_FALSE(mGrid->Editing());
    mGrid->SetPouzeCteni(false);
    EXPECT_FALSE(mMnozina.PouzeCteni());
    EXPECT_TRUE(mGrid->Editing());
    mGrid->SetKontrolovatSdileni(true);
    EXPECT_TRUE(mMnozina.KontrolovatSdileni());
}

TEST_F(ElementGrid, FocusTargetsNameAGridCellOrLeaveTheFocus)
{
    Ukaz();
    mJine->setFocus();
    mMnozina.SetAktualniPrvek(mDruhy);
    NastavFokus(&mOkno, QStringLiteral("STGRMTEST#cislo"), true);
    EXPECT_TRUE(mGrid->IsActiveControl());
    EXPECT_EQ(mGrid->Row(), 2);
    EXPECT_EQ(mGrid->Col(), 1);

    NastavFokus(&mOkno, QStringLiteral("NicTakovehoNeni"), true);
    EXPECT_TRUE(mGrid->IsActiveControl());

    auto *neokno = new QObject(&mOkno);
    neokno->setObjectName(QStringLiteral("Neokno"));
    NastavFokus(&mOkno, QStringLiteral("neokno"), false);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nastavovaná kontrola \"NEOKNO\" neni typu TWinControl")});
    EXPECT_TRUE(mGrid->IsActiveControl());
}

