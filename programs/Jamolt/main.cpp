// Jamolt: the harvest percentages per management set of a forest management unit.

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/qt/QtPrintInteraction.h"
#include "platform/canvas/qt/QtPrinterSystem.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/qt/Application.h"
#include "programs/Jamolt/shell/Jamolt.h"

#include <memory>

int main(int argc, char **argv)
{
    platform::ui::Application application(argc, argv);
    platform::ui::installInteraction(std::make_unique<platform::canvas::QtPrintInteraction>());
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::QtPrinterSystem>());
    return SpustJamolt();
}
