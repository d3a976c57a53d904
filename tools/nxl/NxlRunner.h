#pragma once

#include <QString>

class QTextStream;

// The runner of compiled (PROGRAM) scripts: compiles a script and runs it
// against a forest management unit, for tests and for users.

namespace nxl {

/// Connects the unit in `unitFolder` through the forest unit, compiles the
/// script and runs it once on every compartment in turn, the compartment
/// being the unit's current one. A script lying in the unit's data folder
/// or its DEZ folder runs restricted. Nothing is saved: the unit's tables
/// stay as they were. The script's messages and a run error (with the
/// script, line and column), which ends the walk, go to the interaction
/// service installed; a compile error (with its line and column), a failure
/// beyond the run-time table or a unit that cannot be loaded goes to `err`.
/// Gives 0 when the script ran on every compartment, 1 else.
int runScript(const QString &script, const QString &unitFolder, QTextStream &err);

/// Whether `script` lies in `folder` or below; an empty folder holds nothing.
[[nodiscard]] bool liesIn(const QString &script, const QString &folder);

} // namespace nxl
