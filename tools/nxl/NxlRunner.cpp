#include "tools/nxl/NxlRunner.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
#include "platform/text/CodePage.h"
#include "script/nxl/NxlClasses.h"
#include "script/nxl/NxlErrors.h"
#include "script/nxl/T_NxlCompiler.h"
#include "script/nxl/T_NxlProg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>
#include <stdexcept>

namespace nxl {

namespace {

/// The script's lines as the interpreter reads script files (Windows-1250).
QStringList readLines(const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Soubor %1 nelze otevřít: %2").arg(script, file.errorString()).toStdString());
    return platform::text::decode(platform::text::Cp1250, file.readAll())
        .split(QRegularExpression(QStringLiteral("\r?\n")));
}

/// The unit of the folder connected, its stand database over that folder
/// (not the one the settings name); vqv.ini is not written.
void connectUnit(TLesniCelek &unit, const QString &unitFolder)
{
    unit.ZjistiZdroj(false, unitFolder, false, false);
    if (unit.DruhZdroje() == DruhZdrojeNenastaven)
        throw std::runtime_error(QStringLiteral("V adresáři \"%1\" nejsou data LHP").arg(unitFolder).toStdString());
    if (unit.DruhZdroje() == DruhZdrojeZorvan98)
        unit.NastavOvr98(new TOvr98(unit.adresarObecnychDatLHP()));
    unit.PripojZdroj();
}

/// Runs the program on every compartment; false after a run error.
bool runOnEveryCompartment(TLesniCelek &unit, TNxlProgram &program)
{
    unit.ObnovSeznamANactiPrvniOddeleni();
    for (;;) {
        program.Run();
        if (program.RunFailed())
            return false;
        if (unit.JeKonecOddeleni())
            return true;
        unit.NactiDalsiOddeleni(false);
    }
}

} // namespace

bool liesIn(const QString &script, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString root = QDir(folder).canonicalPath();
    return !root.isEmpty() && QFileInfo(script).canonicalFilePath().startsWith(root + u'/');
}

int runScript(const QString &script, const QString &unitFolder, QTextStream &err)
{
    const QString name = QFileInfo(script).fileName();
    try {
        RegisterNxlClasses();
        RegisterLesOddClasses();
        // The program goes before the world its variables point into.
        std::unique_ptr<DEDEDirar> world;
        TProgramCompiler compiler;
        compiler.SetSourceLines(readLines(script));
        std::unique_ptr<TNxlProgram> program(static_cast<TNxlProgram *>(compiler.CompileTree()));
        program->SetScriptName(name);

        world = std::make_unique<DEDEDirar>();
        SetTheWorld(world.get());
        auto *unit = new TLesniCelek;
        unit->SetName(QStringLiteral("TLesniCelek"));
        world->GetObjectModel()->SetNextElement(unit);
        connectUnit(*unit, unitFolder);
        // Scripts that come with the data are not the user's own code.
        if (liesIn(script, unitFolder) || liesIn(script, unit->DEZNazev()))
            program->Restrict();
        return runOnEveryCompartment(*unit, *program) ? 0 : 1;
    } catch (const TLangError &error) {
        err << "nxl: " << ErrorWithPlace(error, name) << '\n';
    } catch (const std::exception &error) {
        err << "nxl: " << QString::fromUtf8(error.what()) << '\n';
    }
    return 1;
}

} // namespace nxl
