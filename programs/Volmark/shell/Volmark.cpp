#include "programs/Volmark/shell/Volmark.h"

#include "programs/Volmark/shell/UZapisnik.h"
#include "programs/Volmark/shell/t_Main.h"

#include "programs/Volmark/core/VolmarkLog.h"

#include "forest/database/ovr98/Sp_ovr98.h"

int SpustVolmark()
{
    VyprazdniLog();
    return SpustProgramSOknem(TMainTool::StaticClass(), [] { new TMainTool; }, [](QWidget &okno) {
        // Without a stand database the program ends.
        if (!static_cast<TFZapisnik &>(okno).FormShow())
            throw EUkonceniAplikace();
    });
}
