#include "platform/ui/qt/QtInteraction.h"
#include "platform/ui/qt/QtProgressMonitor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform::ui;

TEST(QtProgressMonitor, RowsStackInOneWindowThatStaysOnTop)
{
    QtProgressMonitor monitor;
    QWidget *window = monitor.window();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    auto first = monitor.addRow(QStringLiteral("Načítání"), 100);
    auto second = monitor.addRow(QStringLiteral("Výpočet"), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->height(), 210);
    const QList<QProgressBar *> gauges = window->findChildren<QProgressBar *>();
    ASSERT_EQ(gauges.size(), 2);
    EXPECT_FALSE(gauges[1]->isVisibleTo(window)); // no maximum: no gauge
    second->setMaximum(40);
    second->setValue(90);
    EXPECT_TRUE(gauges[1]->isVisibleTo(window));
    EXPECT_EQ(gauges[1]->value(), 40);
    first->setText(QStringLiteral("1200 bytů z celkových 5000"));
    bool textShown = false;
    for (const QLabel *label : window->findChildren<QLabel *>())
        textShown = textShown || label->text() == QStringLiteral("1200 bytů z celkových 5000");
    EXPECT_TRUE(textShown);

    first.reset();
    EXPECT_EQ(window->height(), 105);
    second.reset();
    EXPECT_FALSE(window->isVisible());
}

TEST(QtProgressMonitor, RowOutlivingTheServiceDoesNothing)
{
    auto service = std::make_unique<QtInteraction>();
    auto row = service->beginMonitorRow(QStringLiteral("Ukládání"), 10);
    service.reset();
    row->setValue(5);
    row->setText(QStringLiteral("x"));
    EXPECT_FALSE(row->cancelRequested());
}

TEST(QtProgressMonitor, MakingARowLetsNoOtherWorksEventRun)
{
    // Another part of the program whose posted event would end the row's
    // process while the row is being made.
    struct Prijemce : QObject
    {
        bool event(QEvent *event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            ++dorucenych;
            return true;
        }
        int dorucenych = 0;
    } prijemce;
    QtProgressMonitor monitor;
    QCoreApplication::postEvent(&prijemce, new QEvent(QEvent::User));
    auto row = monitor.addRow(QStringLiteral("Načítání"), 10);
    EXPECT_EQ(prijemce.dorucenych, 0);
    row.reset();
    EXPECT_EQ(prijemce.dorucenych, 0);
    QCoreApplication::sendPostedEvents(&prijemce);
    EXPECT_EQ(prijemce.dorucenych, 1);
}
