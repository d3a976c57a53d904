#include "programs/Lofarin/shell/Lofarin.h"

#include "programs/Lofarin/shell/UGenKl.h"
#include "programs/Lofarin/shell/t_Main.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "framework/elements/Worlds.h"
#include "platform/data/ErrorText.h"
#include "platform/ui/Interaction.h"

#include <QApplication>

#include <memory>

int SpustLofarin()
{
    RegisterLesOddClasses();
    // The world owns the main tool; the program block owns the world.
    const std::unique_ptr<DEDEDirar> world = SpustHlavniNastroj(TMainTool::StaticClass(), [] { new TMainTool; });
    auto *okno = static_cast<TFGenKl *>(static_cast<TOldMainTool *>(world->GetMainTool())->MainForm());
    try {
        okno->FormShow();
    } catch (const EUkonceniAplikace &) {
        return 1;
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return 1;
    }
    okno->show();
    return QApplication::exec();
}
