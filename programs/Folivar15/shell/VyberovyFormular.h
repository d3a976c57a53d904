#pragma once

#include <QString>

class TLesniCelek;

// What the main window hands the book and area-table selection forms before
// it shows them, and what it does after they close.

/// A selection form of a book or an area table, as the main window uses it.
class TVyberovyFormular
{
public:
    virtual ~TVyberovyFormular() = default;
    /// The font of the printed book or area table (the SVOL form keeps its own
    /// and ignores it).
    virtual void NastavFontKnihy(const QString &font) = 0;
    /// Whether the form ends the print job of the print program's printer
    /// after each command.
    virtual void NastavUkoncovatTisk(bool ukoncovat) = 0;
    virtual void NastavCelek(TLesniCelek &celek) = 0;
    /// Shows the form modally; returns when it is closed.
    virtual void ZobrazModalne() = 0;
};

/// Hands the form the main window's choices and the unit, shows it modally
/// and, after it closes, ends a job the application's printer still has
/// open. The print program's own printer keeps its job: later prints add
/// their pages to it until a command ends it.
void SpustVyberovyFormular(TVyberovyFormular &formular, const QString &fontKnihy, bool ukoncovatTisk,
                           TLesniCelek &celek);
