#pragma once

#include "forest/database/vyhlaska/ProbirkyDleVyhlasky.h"

#include <QString>

class TCiselNexor;
class TOvr98;

namespace platform::data {
class Table;
}

/// What the thinning-percentage dialog does with the management-set folder's
/// Probir.DB, without a window: the table opened (or made when its file is
/// missing), the decree contents written in place of it, and at the close
/// the two thinning options and the table taken over by the running program.
class TProbirky
{
public:
    /// Opens the module's table. A missing file is created empty; a table
    /// that exists but cannot be opened is never replaced: the engine's
    /// message is told and Tabulka() stays nullptr. `Zamceno` (the code
    /// lists are locked) refuses edits and the decree contents.
    TProbirky(TOvr98 &Modul, TCiselNexor &Ciselniky, QString DezIni, bool Zamceno);

    /// The open table, or nullptr.
    [[nodiscard]] platform::data::Table *Tabulka() const;
    [[nodiscard]] bool Zamceno() const { return mZamceno; }

    /// Replaces the table by a decree content once the user agreed; the
    /// previous content stays whole when the write fails (told). The module's
    /// cursor is made anew: Tabulka() afterwards is the one to show. Answers
    /// whether the table was replaced.
    bool Generuj(TObsahProbirDleVyhlasky Obsah);

    /// The dialog closes: a row being edited is stored, the options are set
    /// for the running program and written into DEZ.INI [ObecneParametry],
    /// and the code lists read the table again, so the next thinning
    /// proposal uses what the dialog left.
    void Zavri(bool ZTabulky, bool SetritPrimesi);

private:
    TOvr98 &mModul;
    TCiselNexor &mCiselniky;
    QString mDezIni;
    bool mZamceno;
};
