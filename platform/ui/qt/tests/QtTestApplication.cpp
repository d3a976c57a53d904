// The shared application object of test programs with windows. Test
// programs of other folders list this file and WindowShots.cpp among their
// sources.

#include "platform/ui/qt/tests/QtTestApplication.h"

namespace {

[[maybe_unused]] const auto *const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new platform::ui::tests::QtTestApplication("suite_tests"));

} // namespace
