#include "platform/ui/qt/TStdtxtForm.h"

#include "platform/text/CodePage.h"
#include "platform/ui/ScopedInteraction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

QString FromWin1250(const QByteArray &bytes)
{
    return platform::text::decode(platform::text::Cp1250, bytes);
}

class Viewer : public ::testing::Test
{
protected:
    void SetText(const QString &text, bool selectAll)
    {
        mForm.editor()->setPlainText(text);
        if (selectAll)
            mForm.editor()->selectAll();
    }
    [[nodiscard]] QString Text() const { return mForm.editor()->toPlainText(); }

    ScopedInteraction mInteraction;
    TStdtxtForm mForm{QStringLiteral("Protokol")};
};

TEST_F(Viewer, LinesTakeTheColourOfTheirWritingAndTheStatusShowsTheCaret)
{
    mForm.appendText("ab");
    mForm.appendLine("c");
    mForm.appendText("d");
    mForm.setTextColor(0x0000FF);
    EXPECT_EQ(Text(), QStringLiteral("abc\nd"));
    const QTextBlock last = mForm.editor()->document()->lastBlock();
    EXPECT_EQ(last.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0))
        << "the line being written takes the new colour";
    EXPECT_TRUE(mForm.isModified());

    QTextCursor cursor = mForm.editor()->textCursor();
    cursor.setPosition(5);
    mForm.editor()->setTextCursor(cursor);
    EXPECT_EQ(mForm.statusText(), QStringLiteral("1/1 - 5/5"));
}

TEST_F(Viewer, CodePageCommandNamesTheDetectedCodePage)
{
    const struct
    {
        QByteArray bytes;
        const char *shown;
    } cases[] = {
        {"plain ASCII", "IBM"},
        {"\xE1", "Windows"},         // á in Windows-1250 only
        {"\xA0\x82", "několik"},     // á, é in both DOS code pages
        {"\xAC\xE7", "Latin 2"},     // Č, š of Latin 2
    };
    for (const auto &c : cases) {
        SetText(FromWin1250(c.bytes), false);
        mForm.detectCodePage();
        EXPECT_EQ(mForm.codePageText(), QString::fromUtf8(c.shown)) << c.bytes.toHex().constData();
    }
}

TEST_F(Viewer, TranslationConvertsLatin2AndLeavesKamenicky)
{
    SetText(FromWin1250("\xAC\xA0"), true);
    mForm.translateSelection();
    EXPECT_EQ(Text(), QStringLiteral("Čá"));

    const QString kamenicky = FromWin1250("\x87\x80"); // č Č of Kamenický
    SetText(kamenicky, true);
    mForm.translateSelection();
    EXPECT_EQ(Text(), kamenicky);
}

TEST_F(Viewer, RefusesToCloseWhileBusy)
{
    int closed = 0;
    mForm.setClosedHandler([&closed] { ++closed; });
    mForm.show();
    mForm.setBusy(true);
    EXPECT_FALSE(mForm.close());
    EXPECT_FALSE(mForm.isClosing());
    mForm.setBusy(false);
    mForm.setModified(false);
    EXPECT_TRUE(mForm.close());
    EXPECT_TRUE(mForm.isClosing());
    EXPECT_EQ(closed, 1);
}

TEST_F(Viewer, FindSelectsTheNextHitAndReportsAMiss)
{
    SetText(QStringLiteral("jedna dvě Jedna"), false);
    EXPECT_TRUE(mForm.findText(QStringLiteral("JEDNA")));
    EXPECT_EQ(mForm.editor()->textCursor().selectionStart(), 10) << "from after the selection's start";
    EXPECT_FALSE(mForm.findText(QStringLiteral("X")));
    ASSERT_FALSE(mInteraction->records().isEmpty());
    EXPECT_EQ(mInteraction->records().last().text, QStringLiteral("Text X Nenalezen !"));
}

TEST_F(Viewer, SavesTxtAsWindows1250AndOtherNamesAsRtf)
{
    QTemporaryDir dir;
    mForm.appendLine(QStringLiteral("Žluťoučký kůň"));
    mForm.setTextColor(0x00FF00);
    mForm.appendText(QStringLiteral("zelený"));

    mForm.saveTo(dir.filePath("a.TXT"));
    QFile txt(dir.filePath("a.TXT"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_EQ(txt.readAll(), QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\nzelen\xFD"));
    EXPECT_FALSE(mForm.isModified());

    mForm.saveTo(dir.filePath("a.doc"));
    QFile rtf(dir.filePath("a.doc"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf1"));

    TStdtxtForm other(QStringLiteral("Jiný"));
    other.openFrom(dir.filePath("a.doc"));
    EXPECT_EQ(other.editor()->toPlainText(), QStringLiteral("Žluťoučký kůň\nzelený"));
    const QTextBlock last = other.editor()->document()->lastBlock();
    EXPECT_EQ(last.begin().fragment().charFormat().foreground().color(), QColor(0, 255, 0));
    EXPECT_FALSE(other.isModified());
}

} // namespace

#include "platform/ui/qt/QtInteraction.h"

namespace {

TEST(QtTextViewer, TheServiceKeepsTheWindowUntilItCloses)
{
    QtInteraction service;
    std::shared_ptr<TextViewer> viewer = service.openTextViewer(QStringLiteral("Protokol"));
    auto *form = dynamic_cast<TStdtxtForm *>(viewer.get());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(viewer->caption(), QStringLiteral("Protokol"));
    const std::weak_ptr<TextViewer> watch = viewer;
    viewer.reset();
    EXPECT_FALSE(watch.expired()) << "the open window outlives its writer";
    form->setModified(false);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(watch.expired());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
