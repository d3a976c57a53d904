#include "programs/Zorvan2015/Zorvan2015.h"

#include "framework/Worlds.h"
#include "platform/ui/qt/Application.h"
#include "programs/Zorvan2015/t_Main.h"

#include <QWidget>

#include <memory>

int SpustZorvan2015(platform::ui::Application &application)
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *mainTool = static_cast<TOldMainTool *>(world->GetMainTool());
    mainTool->MainForm()->show();
    return application.exec();
}
