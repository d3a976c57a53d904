#pragma once

#include <QApplication>

/// The application of a benchmark that builds windows: offscreen unless the
/// environment names a platform. Never freed: Qt's own statics go first at
/// exit.
inline QApplication &AplikaceBenchmarku()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto *application = new QApplication(argc, argv);
    return *application;
}
