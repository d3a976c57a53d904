#pragma once

// The application object that test programs with windows need, the
// programs' own (Czech dialogs, the fonts' metric twins): created offscreen
// (unless the environment chooses a platform) before the first test, with
// pictures of the shown windows when SUITE_SHOT_DIR asks for them. The
// program name sets where the application keeps its settings, so a program's
// tests may register it under that program's name.

#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>

namespace platform::ui::tests {

class QtTestApplication : public ::testing::Environment
{
public:
    explicit QtTestApplication(const char *name) : mName(name) {}

    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        mArgv[0] = mName.data();
        mApplication = std::make_unique<platform::ui::Application>(mArgc, mArgv);
        installWindowShots();
    }
    void TearDown() override { mApplication.reset(); }

private:
    QByteArray mName;
    int mArgc = 1;
    char *mArgv[2] = {nullptr, nullptr};
    std::unique_ptr<platform::ui::Application> mApplication;
};

} // namespace platform::ui::tests
