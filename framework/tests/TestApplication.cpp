// The application object of the framework tests: a QGuiApplication
// (offscreen unless the environment chooses a platform) with the test fonts,
// made before the first test, because the graphic devices draw text; the
// tests that only need an event loop find it in place.

#include "platform/canvas/tests/TestFonts.h"

#include <gtest/gtest.h>

namespace {

class GuiTestApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::canvas::tests::useTestFonts();
    }
};

[[maybe_unused]] const auto *const gEnvironment = ::testing::AddGlobalTestEnvironment(new GuiTestApplication);

} // namespace
