#include "WindowShots.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace platform::ui::tests {

namespace {

QString shotFolder()
{
    return qEnvironmentVariable("SUITE_SHOT_DIR");
}

QString testName()
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? QString::fromLatin1(test->test_suite_name()) + u'.' + QString::fromLatin1(test->name())
                : QStringLiteral("start");
}

/// Shows of top-level windows: each is pictured once the events have run.
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow()) {
                const QPointer<QWidget> window(widget);
                const QString name = testName();
                QTimer::singleShot(0, this, [window, name] {
                    if (window && window->isVisible())
                        saveWindowShot(*window, name);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installWindowShots()
{
    if (!shotFolder().isEmpty())
        qApp->installEventFilter(new ShowWatcher(qApp));
}

void saveWindowShot(QWidget &window, const QString &name)
{
    const QString folder = shotFolder();
    if (folder.isEmpty())
        return;
    static int counter = 0;
    QDir().mkpath(folder);
    const QString what = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                       : window.objectName();
    const QString file = QStringLiteral("%1-%2-%3.png").arg(name, what).arg(++counter, 3, 10, QLatin1Char('0'));
    window.grab().save(QDir(folder).filePath(file));
}

} // namespace platform::ui::tests
