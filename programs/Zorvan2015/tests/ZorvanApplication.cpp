// The program's own application object for its tests, created offscreen
// before the first test, so that the program block runs as it does for a
// planner.

#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ZorvanApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        mApplication = std::make_unique<platform::ui::Application>(mArgc, mArgv);
        platform::ui::tests::installWindowShots();
    }
    void TearDown() override { mApplication.reset(); }

private:
    int mArgc = 1;
    char mName[16] = "Zorvan2015";
    char *mArgv[2] = {mName, nullptr};
    std::unique_ptr<platform::ui::Application> mApplication;
};

[[maybe_unused]] const auto *const gEnvironment = ::testing::AddGlobalTestEnvironment(new ZorvanApplication);

} // namespace
