#pragma once

#include "programs/Quarnex15/pipelines/ZalohaZdroje.h"

#include <QString>

#include <functional>

class TLesniCelek;
class TOddeleni;
class TOvr98;
class TRamecPrevodu;

/// What a pipeline from one stand database into another does of its own.
struct TPrevodMezi98
{
    /// After the source is attached to the unit (header and code lists
    /// read): what else the pipeline reads from it.
    std::function<void(TLesniCelek &, TOvr98 &Zdroj)> NactiZdroj;
    /// The chosen target folder, before it is emptied: may refuse it by
    /// throwing.
    std::function<void(const QString &Slozka)> OverCil;
    /// The target's own upgrades, after it was emptied and brought up to date.
    std::function<void(TOvr98 &Cil)> UpravCil;
    /// The work on each compartment before it is saved.
    std::function<void(TOddeleni &)> Krok;
    /// Whether the compartment, after Krok, is written (without it, each is).
    std::function<bool(TOddeleni &)> Ulozit;
    /// The same folder as source and target converts through a new folder
    /// beside it and asks DotazNaZalohu at the end (without it, the same
    /// folder is refused).
    std::function<TVolbaZalohy(const TDotazNaZalohu &)> DotazNaZalohu;
    /// The progress texts before each compartment's number when it is
    /// loaded and before it is saved (empty: none).
    QString Nacteno = QStringLiteral("Z zorvanu 98 načteno oddělení ");
    QString Ukladam = QStringLiteral("Ukládám oddělení ");
};

/// The source asked for under DataNacist, the target under DATA of
/// vqv.ini; the target checked against the source before anything else,
/// then emptied after a question ("Ne" ends the run) and written whole or
/// not at all; each source compartment from the first row on, with the
/// pipeline's work, into the target. The compartment-loading flag of the
/// unit is handed to every load and save. vqv.ini keeps what the choosers
/// wrote. Throws EPrevodZastaven when the folders are equal (without
/// DotazNaZalohu) or the user cancelled. A conversion through a new folder
/// that fails leaves the source as it was and names the new folder with
/// its partial data.
void PrevodMezi98(TRamecPrevodu &Ramec, const TPrevodMezi98 &Prevod);
