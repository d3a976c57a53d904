#pragma once

#include <QString>
#include <QWidget>

namespace platform::ui {

/// Names a child of a window laid out at fixed positions (the component
/// names are what scripts and tests find it by) and puts it at its place;
/// a width gives its size, with its natural height unless one is given.
template <class W> W *placeAt(W *widget, const char *name, int x, int y, int width = 0, int height = 0)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->move(x, y);
    if (width > 0)
        widget->resize(width, height > 0 ? height : widget->sizeHint().height());
    return widget;
}

} // namespace platform::ui
