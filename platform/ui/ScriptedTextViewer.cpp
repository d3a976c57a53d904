#include "platform/ui/ScriptedTextViewer.h"

namespace platform::ui {

ScriptedTextViewer::ScriptedTextViewer(const QString &caption) : mCaption(caption) {}

void ScriptedTextViewer::appendText(const QString &text)
{
    mPending += text;
}

void ScriptedTextViewer::appendLine(const QString &text)
{
    mLines.append(Line{mPending + text, mColor});
    mPending.clear();
}

void ScriptedTextViewer::setTextColor(quint32 color)
{
    mColor = color;
}

void ScriptedTextViewer::clear()
{
    mLines.clear();
    mPending.clear();
}

bool ScriptedTextViewer::close()
{
    if (mBusy || mClosing)
        return false;
    mClosing = true;
    notifyClosed();
    return true;
}

} // namespace platform::ui
