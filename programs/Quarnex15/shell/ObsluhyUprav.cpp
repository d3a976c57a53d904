/*
 * Binds the batch corrections, each preceded by a dialog that can call the run off. Button15 and
 * Button19 share the checklist and differ in the routine that follows; Button18 asks for one
 * conditional edit and checks it first. Giving up returns a text saying that nothing was done, not
 * an exception. The runs get ZeptejSeNaZalohu as a callback and ask about the backup themselves.
 */
#include "programs/Quarnex15/shell/ObsluhyUprav.h"

#include "programs/Quarnex15/shell/FSP_PodmUpr.h"
#include "programs/Quarnex15/shell/FSpOpravy.h"
#include "programs/Quarnex15/shell/Prev_hl.h"
#include "programs/Quarnex15/shell/SpDotNaZal.h"

#include "programs/Quarnex15/davky/SpustUpravy.h"

#include <QApplication>

namespace {

const QString NeprovedenoText = QStringLiteral("Z zorvanu 2000 do zorvanu 2000 nebylo provedeno.");
const QString UkoncenoText = QStringLiteral("Z zorvanu 2000 do zorvanu 2000 ukončeno.");

/// Whether the checklist was left by "Spustit úpravy".
bool SpustitUpravy()
{
    TFSpOpravy okno(QApplication::activeWindow());
    okno.exec();
    // Only the yes or no leaves the dialog; the ticks are not passed on from here, as the dialog
    // stores them in the options when it closes.
    return okno.Spustit();
}

} // namespace

void PripojObsluhyUprav(TPrev_hl &Prev_hl)
{
    Prev_hl.NastavObsluhu(QStringLiteral("Button15"), [&Prev_hl] {
        if (!SpustitUpravy())
            return NeprovedenoText;
        SpustUpravy(Prev_hl.Ramec(), &ZeptejSeNaZalohu);
        return UkoncenoText;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button19"), [&Prev_hl] {
        if (!SpustitUpravy())
            return NeprovedenoText;
        // The first callback lets the run add lines to the window's protocol as it goes; Button15
        // has no such output.
        NacteniPlochAUpravy(
            Prev_hl.Ramec(), [&Prev_hl](const QString &Radek) { Prev_hl.PridejDoProtokolu(Radek); },
            &ZeptejSeNaZalohu);
        return UkoncenoText;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button18"), [&Prev_hl] {
        // The edit is copied out so that the dialog is destroyed at the end of the block, before
        // the long run starts.
        TPodminenaUprava uprava;
        {
            TFSP_PodmUpr dialog(QApplication::activeWindow());
            dialog.exec();
            if (!dialog.Potvrzeno())
                return QStringLiteral("Doplnění podmínek neproběhlo.");
            uprava = dialog.Uprava();
        }
        // A non-empty reason means that the edit cannot be made; it becomes the closing text and
        // the unit is left alone.
        if (const QString proc = ProcNelzeUpravit(uprava); !proc.isEmpty())
            return proc;
        UpravyPodlePodminky(Prev_hl.Ramec(), uprava, &ZeptejSeNaZalohu);
        return QStringLiteral("Z zorvanu98 do zorvanu98 podle podminek ukončeno.");
    });
}
