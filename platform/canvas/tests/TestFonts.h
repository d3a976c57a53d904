#pragma once

// For test programs that measure or draw text: a QGuiApplication (fonts need
// one) and the fonts of testdata/fonts registered, so that widths, wrapping
// and page breaks do not depend on the fonts of the machine. Needs the
// SUITE_SOURCE_DIR that suite_tests defines.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <stdexcept>

namespace platform::canvas::tests {

inline void useTestFonts()
{
    static int argc = 1;
    static char name[] = "tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv); // lives as long as the test program
    static const bool registered = [] {
        for (const char *file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Regular.ttf",
                                 "LiberationMono-Bold.ttf"}) {
            const QString path = QStringLiteral(SUITE_SOURCE_DIR "/testdata/fonts/") + QLatin1String(file);
            if (QFontDatabase::addApplicationFont(path) < 0)
                throw std::runtime_error("cannot register the test font " + path.toStdString());
        }
        return true;
    }();
    (void)registered;
}

} // namespace platform::canvas::tests
