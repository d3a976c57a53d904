#pragma once

#include <QString>

class QWidget;

// The cursor-movement rules as the grids and combos ask them on every
// Enter, cell entry and exit. A key names a cell ("<grid name>#<property>"),
// a grid as a whole, a one-cell grid or a combo by its control name; the
// start actions stand under "ProvedAkceNaPocatku". The rules are a tree in
// the world's object model (root "PohybKurzoru", classes in EKursorTridy.h)
// that the rule scripts PohKurz.NXL build.

/// What the jump search answers for a key that has no rules: the caller
/// takes its default move.
inline const QString PohybKurzoruNil = QStringLiteral("PohybKurzoru=nil");

/// Runs a rule script (PohKurz.NXL of the program folder or of the
/// management-set folder) in the interpreter's restricted mode: it may open
/// scripts only from the program folder and its own folder. A missing file
/// is reported by the interpreter and the rules stay as they were. The
/// conditions of the rules are compiled once, here.
void SpustSkriptKurzoru(const QString &soubor);

/// Whether the condition holds on the flat stand row of the loaded unit
/// (the object-model element "TLesniCelek"): VZDY (case and spaces
/// ignored) always; a condition that cannot be evaluated raises
/// std::runtime_error.
[[nodiscard]] bool PlatiPodminka(const QString &podminka);
/// Runs one action: the flat stand row's action property of that name
/// (trailing "%" removed) is set.
void ProvedAkci(const QString &akce);

/// The jump target for the key: pass 0 walks the rules that look ahead
/// (NAPRED), pass 1 the others. Empty when no rule held, PohybKurzoruNil
/// when the key has no rules.
[[nodiscard]] QString NajdiSkok(const QString &klic, int pruchod);
/// Runs the entry actions of the key; whether any ran.
bool ProvedAkcePoEntru(const QString &klic);
/// Runs the exit actions of the key; whether any ran.
bool ProvedAkcePoExitu(const QString &klic);
/// Runs the actions of the key that act at once on Enter; whether any ran.
/// `obnovObrazovku` tells whether one of them asked for the screen refresh.
bool ProvedAkcePoEntruIhned(const QString &klic, bool &obnovObrazovku);

/// Moves the focus to the target "<control name>[#<property>]" in the
/// window: the first widget of that name (compared without case) becomes
/// visible and focused; an element grid moves to its set's current element
/// and the column that shows the property; a combo box opens its list when
/// `rozbalit` is set. An empty or unknown target leaves the focus. At the
/// end the stopwatch is read.
void NastavFokus(QWidget *formular, const QString &cil, bool rozbalit);
