// The program's own application object for its tests, under the program's
// name, so that the program block runs as it does for a planner.

#include "platform/ui/qt/tests/QtTestApplication.h"

namespace {

[[maybe_unused]] const auto *const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new platform::ui::tests::QtTestApplication("Zorvan2015"));

} // namespace
