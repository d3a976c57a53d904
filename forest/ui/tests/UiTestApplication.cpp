// The application object the windows of this folder need.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class UiTestApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        mApplication = std::make_unique<QApplication>(mArgc, mArgv);
    }
    void TearDown() override { mApplication.reset(); }

private:
    int mArgc = 1;
    char mName[16] = "forest_ui_tests";
    char *mArgv[2] = {mName, nullptr};
    std::unique_ptr<QApplication> mApplication;
};

[[maybe_unused]] const auto *const gEnvironment = ::testing::AddGlobalTestEnvironment(new UiTestApplication);

} // namespace
