/*
 * Writes the window's unit out to a data standard through one shared path: Exportuj points the
 * unit at an ini file with item lists, calls the export given as a member pointer and turns a
 * false result into EPrevodZastaven. Three buttons differ only in the member and the closing text
 * and are bound by NastavExport. The other two need a step around the export, a model switch or a
 * check that the ini file exists, and bind themselves.
 */
#include "programs/Quarnex15/shell/ObsluhyExportu.h"

#include "programs/Quarnex15/shell/Prev_hl.h"

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

namespace {

using TExport = bool (TLesniCelek::*)();

/// Exports with the item lists of `Polozky`; an export that wrote nothing
/// (told by the export) is a run not done.
QString Exportuj(TPrev_hl &Prev_hl, TExport Export, const QString &Polozky, const QString &Vysledek)
{
    // The item lists are set before the export is called, since the same unit may still carry the
    // lists of an earlier export, such as ZIR.INI from Button8.
    TLesniCelek &celek = Prev_hl.Celek();
    celek.SetAdrStandardIniFile(Polozky);
    if (!(celek.*Export)())
        throw EPrevodZastaven();
    return Vysledek;
}

QString SouborProgramu(const TPrev_hl &Prev_hl, const char *Jmeno)
{
    return QDir(Prev_hl.SlozkaProgramu()).filePath(QString::fromLatin1(Jmeno));
}

// Export and Vysledek are captured by value because the handler runs long after this function has
// returned. The ini path is put together inside the lambda, so the program's folder is read at the
// press, not at the binding.
void NastavExport(TPrev_hl &Prev_hl, const char *Tlacitko, TExport Export, const QString &Vysledek)
{
    Prev_hl.NastavObsluhu(
        QString::fromLatin1(Tlacitko),
        [&Prev_hl, Export, Vysledek] {
            return Exportuj(Prev_hl, Export, SouborProgramu(Prev_hl, "zorvan.ini"), Vysledek);
        },
        true);
}

} // namespace

void PripojObsluhyExportu(TPrev_hl &Prev_hl)
{
    NastavExport(Prev_hl, "ButExport", &TLesniCelek::ExportDoStandardu97, QStringLiteral("Standard exportován"));
    NastavExport(Prev_hl, "ButExp98", &TLesniCelek::ExportDoStandardu98, QStringLiteral("Standard 98 exportován"));
    NastavExport(Prev_hl, "ButExp9798", &TLesniCelek::ExportDoStandardu98Z97,
                 QStringLiteral("Zorvanu 97 exportován standard 99 "));
    Prev_hl.NastavObsluhu(
        QStringLiteral("ButExp2000"),
        [&Prev_hl] {
            // The 2000 set gives the volumes without bark.
            struct TBezKury
            {
                // Puvodni is initialised before the constructor's body runs, so it keeps the value
                // from before the switch. The destructor puts it back also when Exportuj throws;
                // otherwise a stopped export would leave ZasobyBezKury on for the rest of the
                // program, as the switch is shared.
                const bool Puvodni = PrepinaceModelu().ZasobyBezKury;
                TBezKury() { PrepinaceModelu().ZasobyBezKury = true; }
                ~TBezKury() { PrepinaceModelu().ZasobyBezKury = Puvodni; }
            } bezKury;
            return Exportuj(Prev_hl, &TLesniCelek::ExportDoStandardu2000, SouborProgramu(Prev_hl, "zorvan.ini"),
                            QStringLiteral("Standard 2000 exportován"));
        },
        true);
    Prev_hl.NastavObsluhu(
        QStringLiteral("Button8"),
        [&Prev_hl] {
            const QString zir = SouborProgramu(Prev_hl, "ZIR.INI");
            // Without ZIR.INI the handler shows the message and returns the same text as its
            // result. This is an ordinary return, not EPrevodZastaven, and the unit's item lists
            // stay as they were.
            if (!QFileInfo::exists(zir)) {
                const QString chybi =
                    QStringLiteral("Standard 98 pro DAZ nelze exportovat. Chybí soubor \"%1\"").arg(zir);
                platform::ui::interaction().message(chybi);
                return chybi;
            }
            // The same export as ButExp98; only the item lists differ.
            return Exportuj(Prev_hl, &TLesniCelek::ExportDoStandardu98, zir,
                            QStringLiteral("Standard 98 pro DAZ exportován"));
        },
        true);
}
