// Quarnex15: the conversion program of the suite.

#include "platform/ui/Interaction.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/QtInteraction.h"
#include "programs/Quarnex15/shell/Quarnex15.h"

#include <memory>

int main(int argc, char **argv)
{
    platform::ui::Application application(argc, argv);
    // Installed before the program starts, because messages such as those of the corrections go
    // through the one installed interaction.
    platform::ui::installInteraction(std::make_unique<platform::ui::QtInteraction>());
    return SpustQuarnex15();
}
