#include "forest/ui/zobraz/U_ZobrazJednoPole.h"

#include "forest/ui/tests/ZobrazTest.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <QLineEdit>
#include <QTest>

using platform::canvas::RecordingCanvas;

namespace {

class OneCellGrid : public ZobrazTest
{
protected:
    OneCellGrid()
    {
        platform::canvas::tests::useTestFonts();
        mPrvek = Pridej(mMnozina, QStringLiteral("1"), QStringLiteral("12.5"), 3);
        ZajistiVlastnosti(mPrvek);
        mPole = new TStringGridMujJednoPole(&mOkno);
        mPole->setObjectName(QStringLiteral("StGrm1HODNOTA"));
        mPole->move(10, 10);
        mPole->SetMwidth(60);
        mPole->SetMheight(20);
        mPole->SetPrvek(mPrvek);
        mPole->SetJmenoProperty(QStringLiteral("HODNOTA"));
        mPole->SetPouzeCteni(false);
        mJine = new QLineEdit(&mOkno);
        mJine->setObjectName(QStringLiteral("Jine"));
        mJine->setGeometry(10, 40, 60, 20);
    }

    QLineEdit *Edituj()
    {
        Ukaz();
        mPole->setFocus();
        mPole->ShowEditor();
        EXPECT_TRUE(mPole->InplaceEditor()->hasFocus());
        return mPole->InplaceEditor();
    }

    TTestMN mMnozina;
    TTestPrvek *mPrvek = nullptr;
    TStringGridMujJednoPole *mPole = nullptr;
    QLineEdit *mJine = nullptr;
};

} // namespace

TEST_F(OneCellGrid, ShowsThePropertyAsTextOrAsAFormattedNumber)
{
    EXPECT_EQ(mPole->Cells(0, 0), QStringLiteral("12.5"));
    EXPECT_EQ(mPole->DefaultRowHeight(), 19) << "no border: one pixel less";
    EXPECT_EQ(mPole->ColWidths(0), 59);
    mPole->SetDoubleWidth(8);
    mPole->SetDoublePrec(2);
    EXPECT_EQ(mPole->StringProperty(), QStringLiteral("   12,50"));
    mPole->SetJmenoProperty(QStringLiteral("NEEXISTUJE"));
    EXPECT_EQ(mPole->StringProperty(), QStringLiteral("*"));
    mPole->SetPrvek(nullptr);
    EXPECT_EQ(mPole->StringProperty(), QString());
    mPole->SetPouzeCteni(false);
    EXPECT_TRUE(mPole->PouzeCteni()) << "without an element it stays read-only";
    EXPECT_FALSE(mPole->Editing());
}

TEST_F(OneCellGrid, DrawsNavyWhenActiveElseThePropertysColourWithItsMark)
{
    NastavBarvuProperty(mPrvek, QStringLiteral("HODNOTA"), clYellow);
    NastavZnackuProperty(mPrvek, QStringLiteral("HODNOTA"), 2);
    RecordingCanvas canvas(QSize(100, 40), 96);
    mPole->DrawCell(canvas, 0, 0, QRect(0, 0, 50, 20));
    const QStringList log = canvas.recording().pageLog(0);
    EXPECT_EQ(log.mid(0, 2), (QStringList{"brush $0000FFFF", "fill 0,0 50,20"}));
    EXPECT_TRUE(log.contains(QStringLiteral("polygon 50,0 40,4 40,16 50,20")));
    EXPECT_EQ(canvas.recording().texts(0), (QStringList{"12.5", "2"}));

    Ukaz();
    mPole->setFocus();
    canvas.newPage();
    mPole->DrawCell(canvas, 0, 0, QRect(0, 0, 50, 20));
    EXPECT_EQ(canvas.recording().pageLog(1).first(), QStringLiteral("brush $00800000"));
    EXPECT_TRUE(canvas.recording().pageLog(1).contains(QStringLiteral("font \"Arial CE\" 10 bold $0000FFFF")));

    mPole->SetPrvek(nullptr);
    mPole->SetCells(0, 0, QStringLiteral("vlastní"));
    canvas.newPage();
    mPole->DrawCell(canvas, 0, 0, QRect(0, 0, 50, 20));
    EXPECT_EQ(canvas.recording().pageLog(2).first(), QStringLiteral("brush $80000018"));
    EXPECT_EQ(canvas.recording().texts(2), QStringList{QStringLiteral("vlastní")});
}

TEST_F(OneCellGrid, TypingIsCheckedAndEnterStoresTheValue)
{
    mPole->SetPocetZnaku(3);
    mPole->SetTypPolozky(TypCelaCisla);
    QLineEdit *editor = Edituj();
    QTest::keyClicks(editor, QStringLiteral("4a567"));
    EXPECT_EQ(editor->text(), QStringLiteral("456")) << "a letter and a fourth digit are swallowed";
    EXPECT_EQ(Pipnuti(), 0);
    EXPECT_EQ(BarvaProperty(mPrvek, QStringLiteral("HODNOTA")), clAqua);
    EXPECT_TRUE(mPrvek->BylEditovan());

    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("456"));
    Dorucit();
    EXPECT_EQ(mOkno.obnoveni, 0) << "no rules ran";

    QTest::keyClick(mPole->InplaceEditor(), Qt::Key_Backspace);
    QTest::keyClick(mPole->InplaceEditor(), Qt::Key_Escape);
    EXPECT_EQ(mPole->Cells(0, 0), QStringLiteral("456")) << "Esc puts the property back";
}

TEST_F(OneCellGrid, LeavingStoresTheCellAndNamesTheGrid)
{
    QLineEdit *editor = Edituj();
    QTest::keyClicks(editor, QStringLiteral("7,25"));
    mJine->setFocus();
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("7,25"));
    EXPECT_EQ(PosledniOpustenePole(), QStringLiteral("StGrm1HODNOTA"));
    EXPECT_FALSE(mPole->EditorMode());

    mPole->SetPouzeCteni(true);
    mPole->SetCells(0, 0, QStringLiteral("jiné"));
    mPole->setFocus();
    mJine->setFocus();
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("7,25")) << "a read-only grid stores nothing";
}

TEST_F(OneCellGrid, ItsCompanionRefreshesTheWindowOnRequest)
{
    mPole->PrvekProZpravy()->PostTextMessage(KodZpravyKomplici, QString(), mPole->PrvekProZpravy());
    Dorucit();
    EXPECT_EQ(mOkno.obnoveni, 0) << "no rules ran";
    mPole->PrvekProZpravy()->PostTextMessage(KodZpravyKomplici, QStringLiteral("refresh"), mPole->PrvekProZpravy());
    Dorucit();
    EXPECT_EQ(mOkno.obnoveni, 1);
}
