#pragma once

#include "framework/devices/E_Device.h"

#include <memory>
#include <stdexcept>

// Devices that receive text instead of pictures: a text file, and the text
// window of the interaction service (the protocol window of a main tool).

class QSaveFile;

namespace platform::ui {
class TextViewer;
}

/// A text file could not be created or written.
class EInOutError : public std::runtime_error
{
public:
    explicit EInOutError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

/// Writes lines to a text file in Windows-1250 with CR LF line ends, as the
/// readers of these files expect. The file is written under a temporary
/// name and takes its own when closed, so a failed export leaves the old
/// file as it was. A character that Windows-1250 lacks raises
/// platform::text::EncodeError.
class TTextFileDevice : public TDevice
{
    NEXOR_CLASS(TTextFileDevice)
public:
    TTextFileDevice();
    /// Closes the file when it is open.
    ~TTextFileDevice() override;

    /// The name while the file is open for writing, else empty.
    [[nodiscard]] QString FileName() const;
    /// Closes an open file, then creates (or empties) the named file for writing.
    void SetFileName(const QString &name);
    [[nodiscard]] bool IsOpen() const;

    void ShowDevice(bool visible) override;
    void ClearPage() override;
    /// Writes the text when the file is open; dropped otherwise.
    void AppendText(const QString &text) override;
    /// Writes the text and CR LF when the file is open; dropped otherwise.
    void AppendLine(const QString &text) override;
    /// Opens the file named by FileName from its start.
    void BeginDraw() override;
    /// Closes the file.
    void EndDraw() override;
    void SetupPage() override;

private:
    void Open();
    void Close();
    void Write(const QString &text);

    QString mFileName;
    std::unique_ptr<QSaveFile> mFile;
};

/// Appends text to a text window of the interaction service. Closing the
/// window frees the device; freeing the device leaves the window open.
class TMemoFormDevice : public TDevice
{
    NEXOR_CLASS(TMemoFormDevice)
public:
    TMemoFormDevice();
    /// Lets go of the window and tells the main tool (code 3).
    ~TMemoFormDevice() override;

    /// The window's bounds; -1 without a window.
    [[nodiscard]] qint32 Left() const;
    void SetLeft(qint32 value);
    [[nodiscard]] qint32 Top() const;
    void SetTop(qint32 value);
    [[nodiscard]] qint32 Width() const;
    void SetWidth(qint32 value);
    [[nodiscard]] qint32 Height() const;
    void SetHeight(qint32 value);
    [[nodiscard]] QString Caption() const;

    void ShowDevice(bool visible) override;
    void SetDeviceCaption(const QString &caption) override;
    [[nodiscard]] TColor GetFontColor() override;
    /// A colour other than the current one colours the line being written.
    void SetFontColor(TColor color) override;
    void ClearPage() override;
    void AppendText(const QString &text) override;
    void AppendLine(const QString &text) override;
    /// Marks the window busy (it refuses to close) and lets pending events run.
    void BeginDraw() override;
    void EndDraw() override;
    void SetupPage() override;

private:
    /// The window while it is open; nil after it closed.
    [[nodiscard]] platform::ui::TextViewer *Viewer() const;
    /// Runs a call on the window; its failures are dropped.
    template <class F> void Guarded(F &&call) const;
    void SetBound(int which, qint32 value);
    [[nodiscard]] qint32 Bound(int which) const;
    /// The window's stop command: the interpret that owns the device breaks.
    void StopRequested();

    std::shared_ptr<platform::ui::TextViewer> mViewer;
};

/// Registers TTextFileDevice and TMemoFormDevice; a second call does nothing.
void RegisterTextDeviceClasses();
