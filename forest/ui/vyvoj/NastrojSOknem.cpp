/*
 * Publishes the window's position, size and caption as properties that read and write the window
 * directly, so no copy can go stale. Since Okno() creates the window on first use, even reading a
 * property can create it.
 */
#include "forest/ui/vyvoj/NastrojSOknem.h"

#include "framework/elements/E_ClassBuilder.h"

#include <QWidget>

NEXOR_IMPLEMENT_CLASS(TNastrojSOknem, TTool, "NastrojSOknem")

void TNastrojSOknem::DeclareProperties(TPropertyBuilder<TNastrojSOknem> &p)
{
    p.Integer("Left", &TNastrojSOknem::GetLeft, &TNastrojSOknem::SetLeft);
    p.Integer("Top", &TNastrojSOknem::GetTop, &TNastrojSOknem::SetTop);
    p.Integer("Width", &TNastrojSOknem::GetWidth, &TNastrojSOknem::SetWidth);
    p.Integer("Height", &TNastrojSOknem::GetHeight, &TNastrojSOknem::SetHeight);
    p.String("Caption", &TNastrojSOknem::GetCaption, &TNastrojSOknem::SetCaption);
}

qint32 TNastrojSOknem::GetLeft() { return Okno().x(); }
qint32 TNastrojSOknem::GetTop() { return Okno().y(); }
qint32 TNastrojSOknem::GetWidth() { return Okno().width(); }
qint32 TNastrojSOknem::GetHeight() { return Okno().height(); }
// Qt moves both coordinates at once, so the other is passed back unchanged: from (10, 20),
// SetLeft(50) gives (50, 20).
void TNastrojSOknem::SetLeft(qint32 value) { Okno().move(value, Okno().y()); }
void TNastrojSOknem::SetTop(qint32 value) { Okno().move(Okno().x(), value); }
// Qt keeps the size within the window's minimum and maximum, so GetWidth may differ from the value
// set.
void TNastrojSOknem::SetWidth(qint32 value) { Okno().resize(value, Okno().height()); }
void TNastrojSOknem::SetHeight(qint32 value) { Okno().resize(Okno().width(), value); }
QString TNastrojSOknem::GetCaption() { return Okno().windowTitle(); }
void TNastrojSOknem::SetCaption(const QString &value) { Okno().setWindowTitle(value); }
