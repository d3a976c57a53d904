#include "CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <vector>

namespace platform::ui::tests {

namespace {

/// A control of the window's layout: its caption when it has one, and the
/// part of the window it covers (for a label, its text).
struct Control
{
    const QWidget *widget;
    QString caption;
    QRect area;
};

QString nameOf(const QWidget &w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

/// A plain panel that only places its children.
bool isPanel(const QWidget &w)
{
    return w.metaObject() == &QWidget::staticMetaObject;
}

/// Controls lie on the window itself or on its plain panels; what lives
/// inside a control (a grid's scroll bars, a combo's editor) is its own.
bool isLaidOut(const QWidget &w, const QWidget &window)
{
    const QWidget *parent = w.parentWidget();
    return !isPanel(w) && parent && (parent == &window || isPanel(*parent));
}

QStyleOptionButton buttonOption(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return option;
}

/// The room a control's caption has, in its own coordinates.
QRect captionRoom(const QWidget &w)
{
    if (const auto *label = qobject_cast<const QLabel *>(&w))
        return label->contentsRect();
    if (const auto *box = qobject_cast<const QCheckBox *>(&w)) {
        const QStyleOptionButton option = buttonOption(*box);
        return w.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &w);
    }
    if (const auto *radio = qobject_cast<const QRadioButton *>(&w)) {
        const QStyleOptionButton option = buttonOption(*radio);
        return w.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &w);
    }
    const QStyleOptionButton option = buttonOption(static_cast<const QAbstractButton &>(w));
    return w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &w);
}

QString captionOf(const QWidget &w)
{
    if (const auto *label = qobject_cast<const QLabel *>(&w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&w))
        return button->text();
    return {};
}

/// The body of a label's caption in the label's coordinates: its line placed
/// as the label aligns it, as wide as the text advances and from the height
/// of its capitals down to the baseline. Accents and descenders may reach
/// into the blank edges of the controls around, as the layout means them to.
QRect bodyOfLabel(const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QString text = label.text();
    const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                           QSize(metrics.horizontalAdvance(text), metrics.height()),
                                           label.contentsRect());
    const int baseline = line.top() + metrics.ascent();
    return QRect(line.left(), baseline - metrics.capHeight(), line.width(), metrics.capHeight());
}

std::vector<Control> controlsOf(const QWidget &window)
{
    std::vector<Control> controls;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || w->isWindow() || !isLaidOut(*w, window))
            continue;
        const QPoint origin = w->mapTo(&window, QPoint(0, 0));
        Control control{w, captionOf(*w), QRect(origin, w->size())};
        // A label covers its caption only: the rest of it is background.
        if (const auto *label = qobject_cast<const QLabel *>(w); label && !control.caption.isEmpty())
            control.area = bodyOfLabel(*label).translated(origin);
        controls.push_back(control);
    }
    return controls;
}

/// Whether the caption shows whole: at most as wide as its room, and the
/// body of its letters inside it.
bool fits(const Control &c)
{
    const QFontMetrics metrics = c.widget->fontMetrics();
    const QRect room = captionRoom(*c.widget);
    if (metrics.horizontalAdvance(c.caption) > room.width())
        return false;
    if (const auto *label = qobject_cast<const QLabel *>(c.widget))
        return room.contains(bodyOfLabel(*label));
    return metrics.capHeight() <= room.height();
}

} // namespace

QStringList captionFaults(const QWidget &window)
{
    QStringList faults;
    const std::vector<Control> controls = controlsOf(window);
    for (const Control &c : controls) {
        if (c.caption.isEmpty())
            continue;
        if (!fits(c))
            faults << QStringLiteral("\"%1\" (%2) is cut: the text needs %3 pixels, its control gives %4")
                          .arg(c.caption, nameOf(*c.widget))
                          .arg(c.widget->fontMetrics().horizontalAdvance(c.caption))
                          .arg(captionRoom(*c.widget).width());
        for (const Control &other : controls)
            if (&other != &c && c.area.intersects(other.area)
                && (other.caption.isEmpty() || &other > &c)) // a pair of captions once
                faults << QStringLiteral("\"%1\" (%2) overlaps %3")
                              .arg(c.caption, nameOf(*c.widget),
                                   other.caption.isEmpty() ? nameOf(*other.widget)
                                                           : QStringLiteral("\"%1\" (%2)").arg(other.caption,
                                                                                               nameOf(*other.widget)));
    }
    return faults;
}

} // namespace platform::ui::tests
