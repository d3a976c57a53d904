/*
 * Sends the text output of a device to one of two places: a Windows-1250 file or a text window.
 * The file device takes text only between Open and Close; the bytes collect in a QSaveFile, and
 * its commit in Close puts them under the real name. The window device reaches its window through
 * Viewer(), which yields null once the window is closing, so late calls do nothing. Control also
 * flows back from the window: its stop handler breaks the owning interpret, and its closed handler
 * deletes the device.
 */
#include "framework/devices/E_TextDevices.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/system/E_Files.h"
#include "framework/devices/T_Interpret.h"
#include "framework/tools/Tools.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/TextViewer.h"
#include "framework/elements/ElementsMessages.h"

#include <QSaveFile>

#include <mutex>

// TTextFileDevice

namespace {

EInOutError CannotCreate(const QString &name, const QString &why)
{
    // The two-argument arg() fills both markers in one pass, so a file name that itself contains
    // "%2" is not expanded again.
    return EInOutError(QStringLiteral("Soubor \"%1\" nelze vytvořit: %2").arg(name, why));
}

EInOutError CannotWrite(const QString &name, const QString &why)
{
    return EInOutError(QStringLiteral("Soubor \"%1\" nelze zapsat: %2").arg(name, why));
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TTextFileDevice, TDevice, "E_TextDevices")

void TTextFileDevice::DeclareProperties(TPropertyBuilder<TTextFileDevice> &p)
{
    // Writing it creates the file.
    p.String("FileName", &TTextFileDevice::FileName, &TTextFileDevice::SetFileName).TrustedOnly();
}

TTextFileDevice::TTextFileDevice() : TDevice(TNoSurface{}) {}

TTextFileDevice::~TTextFileDevice()
{
    try {
        // A QSaveFile destroyed without commit() discards what was written, so a device freed
        // while open must go through Close for its text to reach the file.
        Close();
    } catch (const std::exception &error) {
        // A destructor cannot raise: the failure goes to the protocol.
        PostTextMessage(ToolMessage::ProtocolText, QString::fromUtf8(error.what()), nullptr);
    }
}

QString TTextFileDevice::FileName() const
{
    // mFileName keeps its value after Close, which lets BeginDraw open the same file again
    // although this property then reads empty.
    return IsOpen() ? mFileName : QString();
}

void TTextFileDevice::SetFileName(const QString &name)
{
    // Comes before the new name is stored: if the commit fails, the error names the old file and
    // mFileName stays unchanged.
    Close();
    mFileName = name;
    Open();
}

bool TTextFileDevice::IsOpen() const
{
    return mFile != nullptr;
}

void TTextFileDevice::Open()
{
    // A file still open, as after SetFileName, is committed first, and the text that follows
    // starts a new, empty one.
    Close();
    auto file = std::make_unique<QSaveFile>(FileNameOnDisk(mFileName));
    if (mFileName.isEmpty() || !file->open(QIODevice::WriteOnly))
        throw CannotCreate(mFileName, file->errorString());
    // Stored only after a successful open, so a failure leaves the device closed and later writes
    // are dropped.
    mFile = std::move(file);
}

void TTextFileDevice::Close()
{
    if (!mFile)
        return;
    // Emptying mFile before the commit means that a failed commit still leaves the device closed;
    // the destructor's Close then finds nothing to do and does not report the same failure twice.
    const std::unique_ptr<QSaveFile> file = std::move(mFile);
    // commit() also fails when an earlier write failed; the temporary file is then dropped and the
    // old file stays.
    if (!file->commit())
        throw CannotWrite(mFileName, file->errorString());
}

void TTextFileDevice::Write(const QString &text)
{
    if (!mFile)
        return;
    // The whole text is encoded before a byte is written, so a character that cannot be encoded
    // leaves no half of its line in the file.
    const QByteArray bytes = platform::text::encode(platform::text::Cp1250, text);
    // Written data may still sit in the buffer, so flush() makes a full disk show up at this text
    // and not only at the commit.
    if (mFile->write(bytes) != bytes.size() || !mFile->flush())
        throw CannotWrite(mFileName, mFile->errorString());
}

void TTextFileDevice::ShowDevice(bool) {}
void TTextFileDevice::ClearPage() {}

void TTextFileDevice::AppendText(const QString &text)
{
    Write(text);
}

void TTextFileDevice::AppendLine(const QString &text)
{
    // The file is opened without QIODevice::Text, so these two characters reach it unchanged on
    // every platform.
    Write(text + QStringLiteral("\r\n"));
}

void TTextFileDevice::BeginDraw()
{
    Open();
}

void TTextFileDevice::EndDraw()
{
    Close();
}

void TTextFileDevice::SetupPage() {}

// TMemoFormDevice

namespace {
// The order must match the array in Bound, which these values index.
enum TBound { BoundLeft, BoundTop, BoundWidth, BoundHeight };
}

NEXOR_IMPLEMENT_CLASS(TMemoFormDevice, TDevice, "E_TextDevices")

void TMemoFormDevice::DeclareProperties(TPropertyBuilder<TMemoFormDevice> &p)
{
    using T = TMemoFormDevice;
    p.Integer("Left", &T::Left, &T::SetLeft);
    p.Integer("Top", &T::Top, &T::SetTop);
    p.Integer("Width", &T::Width, &T::SetWidth);
    p.Integer("Height", &T::Height, &T::SetHeight);
    p.String("Caption", &T::Caption, &T::SetDeviceCaption);
}

TMemoFormDevice::TMemoFormDevice()
    : TDevice(TNoSurface{}), mViewer(platform::ui::interaction().openTextViewer(QString()))
{
    // The window can outlive the device, so the handlers hold a weak reference instead of `this`.
    const TWeakElement self(this);
    mViewer->setStopHandler([self] {
        if (auto *device = static_cast<TMemoFormDevice *>(self.Get()))
            device->StopRequested();
    });
    // Closing the window deletes the device, so it has to live on the heap; deleting a null
    // pointer does nothing.
    mViewer->setClosedHandler([self] { delete self.Get(); });
}

TMemoFormDevice::~TMemoFormDevice()
{
    // While the window is closing, this destructor may be running inside the closed handler, so
    // the handlers are left alone then.
    if (mViewer && !mViewer->isClosing()) {
        mViewer->setStopHandler({});
        mViewer->setClosedHandler({});
    }
    // Let go before events run below: a call that reaches the device from there finds no window
    // and does nothing.
    mViewer.reset();
    PostMessageTo(ToolMessage::SenderFinished, nullptr, nullptr);
    platform::ui::interaction().processEvents();
}

platform::ui::TextViewer *TMemoFormDevice::Viewer() const
{
    // The pointer is borrowed from mViewer; fetch it anew after events have run, as the window may
    // have closed meanwhile.
    return mViewer && !mViewer->isClosing() ? mViewer.get() : nullptr;
}

template <class F> void TMemoFormDevice::Guarded(F &&call) const
{
    platform::ui::TextViewer *viewer = Viewer();
    if (!viewer)
        return;
    try {
        call(*viewer);
    } catch (const std::exception &error) {
        // The window's failures do not stop the writer.
        ReportFailure(ClassName(), error, const_cast<TMemoFormDevice *>(this));
    }
}

qint32 TMemoFormDevice::Bound(int which) const
{
    const platform::ui::TextViewer *viewer = Viewer();
    // A window whose left edge lies at -1 reads the same, so -1 alone does not prove that the
    // window is gone.
    if (!viewer)
        return -1;
    const QRect r = viewer->bounds();
    const qint32 values[] = {r.left(), r.top(), r.width(), r.height()};
    return values[which];
}

void TMemoFormDevice::SetBound(int which, qint32 value)
{
    Guarded([&](platform::ui::TextViewer &viewer) {
        QRect r = viewer.bounds();
        switch (which) {
        // moveLeft and moveTop keep the size. With left 10 and width 200, SetLeft(50) leaves the
        // width at 200, where QRect::setLeft would shrink it to 160.
        case BoundLeft: r.moveLeft(value); break;
        case BoundTop: r.moveTop(value); break;
        case BoundWidth: r.setWidth(value); break;
        default: r.setHeight(value); break;
        }
        viewer.setBounds(r);
    });
}

qint32 TMemoFormDevice::Left() const { return Bound(BoundLeft); }
void TMemoFormDevice::SetLeft(qint32 value) { SetBound(BoundLeft, value); }
qint32 TMemoFormDevice::Top() const { return Bound(BoundTop); }
void TMemoFormDevice::SetTop(qint32 value) { SetBound(BoundTop, value); }
qint32 TMemoFormDevice::Width() const { return Bound(BoundWidth); }
void TMemoFormDevice::SetWidth(qint32 value) { SetBound(BoundWidth, value); }
qint32 TMemoFormDevice::Height() const { return Bound(BoundHeight); }
void TMemoFormDevice::SetHeight(qint32 value) { SetBound(BoundHeight, value); }

QString TMemoFormDevice::Caption() const
{
    const platform::ui::TextViewer *viewer = Viewer();
    return viewer ? viewer->caption() : QString();
}

void TMemoFormDevice::ShowDevice(bool visible)
{
    Guarded([&](platform::ui::TextViewer &viewer) { viewer.setVisible(visible); });
}

void TMemoFormDevice::SetDeviceCaption(const QString &caption)
{
    Guarded([&](platform::ui::TextViewer &viewer) { viewer.setCaption(caption); });
}

TColor TMemoFormDevice::GetFontColor()
{
    const platform::ui::TextViewer *viewer = Viewer();
    return viewer ? static_cast<TColor>(viewer->textColor()) : 0;
}

void TMemoFormDevice::SetFontColor(TColor color)
{
    platform::ui::TextViewer *viewer = Viewer();
    if (viewer && viewer->textColor() != static_cast<quint32>(color))
        viewer->setTextColor(static_cast<quint32>(color));
}

void TMemoFormDevice::ClearPage()
{
    Guarded([](platform::ui::TextViewer &viewer) { viewer.clear(); });
}

void TMemoFormDevice::AppendText(const QString &text)
{
    // Not run through Guarded: an exception from the window reaches the caller here.
    if (platform::ui::TextViewer *viewer = Viewer())
        viewer->appendText(text);
}

void TMemoFormDevice::AppendLine(const QString &text)
{
    if (platform::ui::TextViewer *viewer = Viewer())
        viewer->appendLine(text);
}

void TMemoFormDevice::BeginDraw()
{
    // Busy comes before the events: a close request waiting in the queue then meets a window that
    // refuses it, and the device is not freed under its caller. EndDraw must follow, or the window
    // stays busy.
    Guarded([](platform::ui::TextViewer &viewer) { viewer.setBusy(true); });
    platform::ui::interaction().processEvents();
}

void TMemoFormDevice::EndDraw()
{
    Guarded([](platform::ui::TextViewer &viewer) { viewer.setBusy(false); });
}

void TMemoFormDevice::SetupPage() {}

void TMemoFormDevice::StopRequested()
{
    TElement *owner = FindOwnerByClass(TInterpret::StaticClass());
    // A device outside an interpret has nothing to break, so the command leaves no text either.
    if (!owner)
        return;
    static_cast<TInterpret *>(owner)->SetBreakWork(true);
    AppendLine(QStringLiteral("***** Přerušeno uživatelem !!!!!! *****"));
    AppendLine(QStringLiteral("  "));
}

void RegisterTextDeviceClasses()
{
    static std::once_flag registered;
    // If a registration throws, the flag stays unset and the next call tries again.
    std::call_once(registered, [] {
        // The file device writes files: not for scripts of data folders.
        RegisterElementClass(TTextFileDevice::StaticClass(), TClassUse::TrustedOnly);
        RegisterElementClass(TMemoFormDevice::StaticClass());
    });
}
