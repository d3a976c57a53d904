/*
 * Binds the selections and the loading of values or new divisions from a table. Each handler first
 * gets its input from a dialog or a file choice and then makes a single call on the window's
 * frame. A file choice that is given up stops the run through Vybrany, while the criteria dialog
 * ends quietly with an empty text.
 */
#include "programs/Quarnex15/shell/ObsluhyVyberu.h"

#include "programs/Quarnex15/shell/Prev_hl.h"
#include "programs/Quarnex15/shell/SPFerlinVyb.h"
#include "programs/Quarnex15/shell/SP_UrOkr.h"

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/vyber/NacteniHodnot.h"
#include "programs/Quarnex15/vyber/VyberyDleKriterii.h"
#include "programs/Quarnex15/vyber/ZmenaRozdeleni.h"

#include <QApplication>

namespace {

const QString VyberUkoncen = QStringLiteral("Z zorvanu98 do zorvanu98 výběr pro vládní nařízení ukončen.");
const QString RozdeleniUkonceno = QStringLiteral("Z zorvanu do zorvanu Změna rozdělení ukončeno.");

/// The class or kind the window gives when it is closed.
int ZvolDruh(bool DleDrevin)
{
    // DleDrevin switches the one window between its two uses: Button6 asks with false, Button20
    // with true. The kind is read however the window was closed, so there is no way to give up
    // here and the selection follows in any case.
    TFSPFerlinVyb okno(DleDrevin, QApplication::activeWindow());
    okno.exec();
    return okno.Druh();
}

/// The chosen table's path; a cancelled choice ends the run.
QString Vybrany(const QString &Soubor)
{
    // Because the check throws, the call can stand directly as an argument: with an empty path the
    // routine around it is never entered.
    if (Soubor.isEmpty())
        throw EPrevodZastaven();
    return Soubor;
}

} // namespace

void PripojObsluhyVyberu(TPrev_hl &Prev_hl)
{
    Prev_hl.NastavObsluhu(QStringLiteral("Button13"), [&Prev_hl] {
        // The criteria are declared outside the block and copied out of the dialog, which is
        // therefore gone before the selection starts.
        TKriteriaVyberu kriteria;
        {
            TS_UrOkr dialog(QApplication::activeWindow());
            dialog.exec();
            if (!dialog.Potvrzeno())
                return QString();
            kriteria = dialog.Kriteria();
        }
        VyberyDleKriterii(Prev_hl.Ramec(), kriteria);
        // The text the original window writes after a selection.
        return QStringLiteral("Z zorvanu98 do zorvanu98 nacteni P0110 ukončeno.");
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button6"), [&Prev_hl] {
        VyberyDleNarizeniMZD(Prev_hl.Ramec(), ZvolDruh(false));
        return VyberUkoncen;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button20"), [&Prev_hl] {
        VyberyDleDrevin(Prev_hl.Ramec(), ZvolDruh(true));
        return VyberUkoncen;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("ButNactTab"), [&Prev_hl] {
        NactiHodnotyZTabulky(Prev_hl.Ramec(), Vybrany(VyberSouborHodnot()));
        return QStringLiteral("Z zorvanu do zorvanu načtení hodnot ukončeno.");
    });
    // Button11 and Button10 use the same file choice and closing text; one changes the division of
    // groups, the other of stands. The result of both routines is deliberately dropped.
    Prev_hl.NastavObsluhu(QStringLiteral("Button11"), [&Prev_hl] {
        (void)ZmenaRozdeleniSkupin(Prev_hl.Ramec(), Vybrany(VyberSouborRozdeleni()));
        return RozdeleniUkonceno;
    });
    Prev_hl.NastavObsluhu(QStringLiteral("Button10"), [&Prev_hl] {
        (void)ZmenaRozdeleniPorostu(Prev_hl.Ramec(), Vybrany(VyberSouborRozdeleni()));
        return RozdeleniUkonceno;
    });
}
