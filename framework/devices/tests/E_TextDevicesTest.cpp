/*
 * Checks the two devices that write text instead of drawing: one to a file in Windows-1250, one to
 * a viewer window. Both build a line from AppendText pieces and finish it with AppendLine. The
 * file appears under its name only when it is closed, by EndDraw, a new name or the destructor, so
 * the tests read it after that. The window tests cover who frees whom among interpret, device and
 * window.
 */
#include "framework/devices/E_TextDevices.h"

#include "framework/devices/T_Interpret.h"
#include "platform/text/CodePage.h"
#include "platform/ui/ScriptedTextViewer.h"
#include "framework/tests/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that is not there apart from one that is empty, which is a valid
    // result below.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class TextFileDevice : public ::testing::Test
{
protected:
    [[nodiscard]] QString Path(const QString &name) const { return mDir.filePath(name); }
    QTemporaryDir mDir;
};

TEST_F(TextFileDevice, WritesWindows1250WithCrLf)
{
    {
        // Lives in its own block because the destructor closes the file; only then can the check
        // read it.
        TTextFileDevice device;
        device.SetPropertyAsString("FileName", Path("out.txt"));
        EXPECT_EQ(device.GetPropertyAsString("FileName"), Path("out.txt"));
        device.AppendText("a");
        device.AppendLine("b");
        device.AppendLine(QStringLiteral("Žluťoučký"));
    }
    EXPECT_EQ(ReadAll(Path("out.txt")), QByteArray("ab\r\n\x8Elu\x9Dou\xE8k\xFD\r\n"));
}

TEST_F(TextFileDevice, ASecondNameClosesTheFirstFile)
{
    TTextFileDevice device;
    device.SetFileName(Path("first.txt"));
    device.AppendLine("one");
    device.SetFileName(Path("second.txt"));
    device.AppendLine("two");
    // Read without an EndDraw in between: giving the second name has already closed the first
    // file.
    EXPECT_EQ(ReadAll(Path("first.txt")), QByteArray("one\r\n"));
    device.EndDraw();
    EXPECT_EQ(ReadAll(Path("second.txt")), QByteArray("two\r\n"));
    EXPECT_EQ(device.FileName(), QString()) << "a closed file has no name";
    device.AppendLine("dropped");
    EXPECT_EQ(ReadAll(Path("second.txt")), QByteArray("two\r\n"));
}

TEST_F(TextFileDevice, BeginDrawStartsTheFileAgainAndTextWithoutFileIsDropped)
{
    TTextFileDevice device;
    device.AppendText("nothing"); // never named: nothing happens
    EXPECT_FALSE(device.IsOpen());

    device.SetFileName(Path("out.txt"));
    device.AppendLine("old");
    device.EndDraw();
    // The same name opens a new, empty file. Nothing is written before EndDraw, so the old line is
    // replaced by no content.
    device.SetFileName(Path("out.txt"));
    device.EndDraw();
    EXPECT_EQ(ReadAll(Path("out.txt")), QByteArray()) << "naming the file empties it";
}

TEST_F(TextFileDevice, FailuresAreClearAndKeepThePreviousFile)
{
    TTextFileDevice device;
    EXPECT_THROW(device.SetFileName(Path("no/such/folder/out.txt")), EInOutError);
    EXPECT_FALSE(device.IsOpen());

    QFile old(Path("keep.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();
    device.SetFileName(Path("keep.txt"));
    // The euro sign exists in Windows-1250 but the check mark does not, so the whole line is
    // refused with an exception rather than written with a substitute.
    EXPECT_THROW(device.AppendLine(QStringLiteral("€ ok, ✓ not")), platform::text::EncodeError);
    EXPECT_EQ(ReadAll(Path("keep.txt")), QByteArray("previous")) << "the file is replaced only when closed";
}

using MemoFormDevice = WorldTest;

// The window is opened by the device's constructor, so the device must be created first. The
// viewer outlives the device, which lets tests go on using the reference after the device is gone.
platform::ui::ScriptedTextViewer &LastViewer(platform::ui::ScopedInteraction &interaction)
{
    return *interaction->textViewers().last();
}

TEST_F(MemoFormDevice, AppendsLinesInTheirColours)
{
    auto *device = new TMemoFormDevice();
    platform::ui::ScriptedTextViewer &viewer = LastViewer(mInteraction);
    device->SetDeviceCaption("Protokol");
    EXPECT_EQ(device->GetPropertyAsString("Caption"), QStringLiteral("Protokol"));
    device->SetPropertyAsInteger("Width", 300);
    EXPECT_EQ(device->Width(), 300);

    device->AppendText("a");
    device->SetFontColor(0);
    device->AppendLine("b");
    device->AppendText("c");
    // Set between the two pieces of one line: the line has a single colour, the one valid when
    // AppendLine finishes it, so "c" changes colour too.
    device->SetFontColor(0x0000FF);
    device->AppendLine("d");
    ASSERT_EQ(viewer.lines().size(), 2);
    EXPECT_EQ(viewer.lines()[0].text, QStringLiteral("ab"));
    EXPECT_EQ(viewer.lines()[0].color, 0u);
    EXPECT_EQ(viewer.lines()[1].text, QStringLiteral("cd"));
    EXPECT_EQ(viewer.lines()[1].color, 0x0000FFu) << "the line being written takes the new colour";
    EXPECT_EQ(device->GetFontColor(), 0x0000FF);

    device->BeginDraw();
    EXPECT_FALSE(viewer.close()) << "a busy window refuses to close";
    device->EndDraw();
    device->ClearPage();
    EXPECT_TRUE(viewer.lines().isEmpty());
    delete device;
}

TEST_F(MemoFormDevice, FreeingTheDeviceLeavesTheWindowWorking)
{
    auto *interpret = new TInterpret();
    auto *device = new TMemoFormDevice();
    interpret->SetDevice(device);
    platform::ui::ScriptedTextViewer &viewer = LastViewer(mInteraction);

    viewer.stop();
    EXPECT_TRUE(interpret->BreakWork()) << "the stop command breaks the owning interpret";
    ASSERT_EQ(viewer.lines().size(), 2);
    EXPECT_EQ(viewer.lines()[0].text, QStringLiteral("***** Přerušeno uživatelem !!!!!! *****"));
    // Takes back the break that the stop command has set on the interpret.
    interpret->SetBreakWork(false);

    delete interpret; // frees the device it owns
    // The device's farewell to the main tool is posted, not sent, and arrives only when the queue
    // is emptied here.
    DeliverPostedMessages();
    ASSERT_FALSE(mMainTool->received.isEmpty());
    EXPECT_EQ(mMainTool->received.last().code, ToolMessage::SenderFinished);
    EXPECT_FALSE(viewer.isClosing());
    viewer.stop(); // nothing left to stop
    EXPECT_TRUE(viewer.close());
}

TEST_F(MemoFormDevice, ClosingTheWindowFreesTheDevice)
{
    auto *device = new TMemoFormDevice();
    // Watches without owning. Closing the window deletes the device, so a delete in this test
    // would free it twice.
    const TWeakElement watch(device);
    EXPECT_TRUE(LastViewer(mInteraction).close());
    EXPECT_TRUE(watch.IsExpired());
}

} // namespace
