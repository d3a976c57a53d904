#include "programs/Zorvan2015/Zorvan2015.h"

#include "framework/elements/Worlds.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/Interaction.h"
#include "programs/Zorvan2015/mainform/f_mainPole.h"
#include "programs/Zorvan2015/t_Main.h"

#include <QWidget>

#include <memory>

int SpustZorvan2015(platform::ui::Application &application)
{
    // The world owns the main tool; the program block owns the world.
    std::unique_ptr<DEDEDirar> world;
    try {
        world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    } catch (const TChybaVytvoreniOkna &chyba) {
        // A window without all its controls cannot be worked with.
        platform::ui::interaction().error(chyba.Zprava());
        return 1;
    }
    auto *mainTool = static_cast<TOldMainTool *>(world->GetMainTool());
    mainTool->MainForm()->show();
    return application.exec();
}
