#include "programs/Sorbel/shell/Sorbel.h"

#include "programs/Sorbel/shell/USorMenu.h"
#include "programs/Sorbel/shell/t_Main.h"

#include "framework/elements/Worlds.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QApplication>

#include <memory>

int SpustSorbel()
{
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *okno = static_cast<sorbel::TFSorMenu *>(static_cast<TOldMainTool *>(world->GetMainTool())->MainForm());
    try {
        if (!okno->FormShow())
            return 1;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return 1;
    }
    okno->show();
    return QApplication::exec();
}
