#pragma once

#include <QString>

#include <QtGlobal>

#include <exception>

class QWidget;

/// The code of the text messages a grid posts to its companion: the exit
/// and entry moments, which run when the focus has moved.
constexpr qint32 KodZpravyKomplici = 10;

// What the grids and combos of the data-entry windows share: the state of
// the unit, the refresh of the window they sit in, and the placing helpers
// of the windows that build them.

/// The key of the cell last left: "<grid name>#<property>" for an element
/// grid, the control's name for a one-cell grid; empty at start. The colour
/// command of the main window works on it.
[[nodiscard]] QString PosledniOpustenePole();
void NastavPosledniOpustenePole(const QString &klic);

/// False while a table combo posts its row: the data-set hooks of the
/// windows skip their work then.
[[nodiscard]] bool ReagovatNaZmenyTabulky();
void NastavReagovatNaZmenyTabulky(bool reagovat);

/// A window that shows its fields again from the model on request (after a
/// rule ran an action); other windows are only repainted.
class TObnovitelnyFormular
{
public:
    virtual ~TObnovitelnyFormular() = default;
    virtual void ObnovFormular() = 0;
};

/// Refreshes the window of the control.
void ObnovFormular(QWidget *control);

/// An exception that a window's handler did not catch: shown by the world
/// as the application shows such errors, and the window goes on.
void HlasChybuUdalosti(const std::exception &chyba);

/// Runs a handler that Qt calls from a signal, which must not throw.
template <class F> void ZachytChybu(F &&obsluha)
{
    try {
        obsluha();
    } catch (const std::exception &chyba) {
        HlasChybuUdalosti(chyba);
    }
}

/// Lets posted framework messages and paints run, but no input: a key
/// cannot enter a handler that is still running.
void NechProbehnoutZpravy();

/// Layout helpers: the horizontal centre of a control, moving a control to
/// a centre, and placing a control right under another.
[[nodiscard]] int StredControluX(const QWidget *control);
void NastavStredControluX(QWidget *control, int x);
void UmistiPod(QWidget *control, const QWidget *other);
