#pragma once

#include <QRect>
#include <QString>

#include <functional>

namespace platform::ui {

/// A text window that a text device writes into line by line: the protocol
/// window of a main tool, the output of a report. The window belongs to the
/// user interface; it lives on after its writer is gone, and the writer must
/// not touch it once isClosed() says so.
class TextViewer
{
public:
    virtual ~TextViewer() = default;

    /// Appends to the line being written.
    virtual void appendText(const QString &text) = 0;
    /// Appends, ends the line and scrolls to it.
    virtual void appendLine(const QString &text) = 0;
    /// Colour 0x00BBGGRR of the text written from now on (the line being written takes it).
    virtual void setTextColor(quint32 color) = 0;
    [[nodiscard]] virtual quint32 textColor() const = 0;
    /// Empties the text and the line being written.
    virtual void clear() = 0;
    /// While busy the window refuses to close.
    virtual void setBusy(bool busy) = 0;
    virtual void setCaption(const QString &caption) = 0;
    [[nodiscard]] virtual QString caption() const = 0;
    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual QRect bounds() const = 0;
    virtual void setBounds(const QRect &bounds) = 0;
    /// Set from the moment the window agreed to close.
    [[nodiscard]] virtual bool isClosing() const = 0;

    /// Called by the window's stop command.
    void setStopHandler(std::function<void()> handler) { mStop = std::move(handler); }
    /// Called once when the window closes; the handler may drop the writer.
    void setClosedHandler(std::function<void()> handler) { mClosed = std::move(handler); }

protected:
    /// Implementations call these; each works on a copy, so a handler may
    /// replace the handlers while it runs.
    void notifyStop()
    {
        if (auto handler = mStop)
            handler();
    }
    void notifyClosed()
    {
        if (auto handler = mClosed)
            handler();
    }

private:
    std::function<void()> mStop;
    std::function<void()> mClosed;
};

} // namespace platform::ui
