#pragma once

#include <QString>

class QWidget;

// The cursor-movement rules as the grids and combos ask them on every
// Enter, cell entry and exit. A key names a cell ("<grid name>#<property>"),
// a grid as a whole, a one-cell grid or a combo by its control name.

/// What the jump search answers for a key that has no rules: the caller
/// takes its default move.
inline const QString PohybKurzoruNil = QStringLiteral("PohybKurzoru=nil");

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
