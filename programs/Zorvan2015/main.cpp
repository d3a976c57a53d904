// Zorvan2015: the data-entry program of the suite.

#include "platform/ui/Interaction.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/QtInteraction.h"
#include "programs/Zorvan2015/Zorvan2015.h"

#include <memory>

int main(int argc, char **argv)
{
    platform::ui::Application application(argc, argv);
    platform::ui::installInteraction(std::make_unique<platform::ui::QtInteraction>());
    return SpustZorvan2015(application);
}
