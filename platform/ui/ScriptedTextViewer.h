#pragma once

#include "platform/ui/TextViewer.h"

#include <QList>

namespace platform::ui {

/// The text window of tests and batch runs: keeps the text with the colour
/// of each line; the test plays the user with close() and stop().
class ScriptedTextViewer final : public TextViewer
{
public:
    struct Line
    {
        QString text;
        quint32 color = 0;
    };

    explicit ScriptedTextViewer(const QString &caption);

    void appendText(const QString &text) override;
    void appendLine(const QString &text) override;
    void setTextColor(quint32 color) override;
    [[nodiscard]] quint32 textColor() const override { return mColor; }
    void clear() override;
    void setBusy(bool busy) override { mBusy = busy; }
    void setCaption(const QString &caption) override { mCaption = caption; }
    [[nodiscard]] QString caption() const override { return mCaption; }
    void setVisible(bool visible) override { mVisible = visible; }
    [[nodiscard]] QRect bounds() const override { return mBounds; }
    void setBounds(const QRect &bounds) override { mBounds = bounds; }
    [[nodiscard]] bool isClosing() const override { return mClosing; }

    /// The user closes the window; refused (false) while it is busy.
    bool close();
    /// The user presses the stop command.
    void stop() { notifyStop(); }

    [[nodiscard]] const QList<Line> &lines() const { return mLines; }
    [[nodiscard]] const QString &pendingLine() const { return mPending; }
    [[nodiscard]] bool isBusy() const { return mBusy; }
    [[nodiscard]] bool isVisible() const { return mVisible; }

private:
    QList<Line> mLines;
    QString mPending;
    QString mCaption;
    QRect mBounds;
    quint32 mColor = 0;
    bool mBusy = false;
    bool mVisible = true;
    bool mClosing = false;
};

} // namespace platform::ui
