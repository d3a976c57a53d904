// Sorbel: the relascope stock program of the suite.

#include "platform/ui/Interaction.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/QtInteraction.h"
#include "programs/Sorbel/shell/Sorbel.h"

#include <memory>

int main(int argc, char **argv)
{
    platform::ui::Application application(argc, argv);
    platform::ui::installInteraction(std::make_unique<platform::ui::QtInteraction>());
    return SpustSorbel();
}
