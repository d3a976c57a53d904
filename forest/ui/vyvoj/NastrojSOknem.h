#pragma once

#include "framework/tools/Tools.h"

// A developer tool with a window of its own: the window's geometry and
// caption are the tool's published properties.

class QWidget;

class TNastrojSOknem : public TTool
{
    NEXOR_CLASS(TNastrojSOknem)
public:
    TNastrojSOknem() = default;

    [[nodiscard]] virtual qint32 GetLeft();
    [[nodiscard]] virtual qint32 GetTop();
    [[nodiscard]] virtual qint32 GetWidth();
    [[nodiscard]] virtual qint32 GetHeight();
    virtual void SetLeft(qint32 value);
    virtual void SetTop(qint32 value);
    virtual void SetWidth(qint32 value);
    virtual void SetHeight(qint32 value);
    [[nodiscard]] virtual QString GetCaption();
    virtual void SetCaption(const QString &value);

protected:
    /// The tool's window, created on first use.
    [[nodiscard]] virtual QWidget &Okno() = 0;
};
