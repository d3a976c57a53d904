// The application object that test programs with windows need, the
// programs' own (Czech dialogs, the fonts' metric twins): created offscreen
// (unless the environment chooses a platform) before the first test, with
// pictures of the shown windows when SUITE_SHOT_DIR asks for them. Test
// programs of other folders list this file and WindowShots.cpp among their
// sources.

#include "WindowShots.h"

#include "platform/ui/qt/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtTestApplication : public ::testing::Environment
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
    char mName[12] = "suite_tests";
    char *mArgv[2] = {mName, nullptr};
    std::unique_ptr<platform::ui::Application> mApplication;
};

[[maybe_unused]] const auto *const gEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestApplication);

} // namespace
