#pragma once

#include "programs/Quarnex15/pipelines/NacteniGIS.h"

#include <QString>

class TRamecPrevodu;

/// What the dialog "Úprava podle podmímek" / "Nahrazení části textu" asks.
struct TPodminenaUprava
{
    QString Podminka;
    QString Vlastnost;
    QString Hodnota;
    QString Nahrazovany;
    QString CimNahradit;
};

/// Why the edit cannot run (empty: it can). One rule for the dialog and the
/// run: a text to replace of blanks only counts as none; a replacement
/// goes alone; a fill needs condition, property and value; and a run with
/// nothing to do is refused.
[[nodiscard]] QString ProcNelzeUpravit(const TPodminenaUprava &Uprava);

/// Over a whole stand database, the source under DataNacist into the target
/// under DATA of vqv.ini (through a new folder and `Zaloha` when both are
/// one): the text replaced in every stand and stand-group text, or else the
/// property set where the condition holds. A faulty condition ends the run
/// before anything is written. Throws EPrevodZastaven with the reason of
/// ProcNelzeUpravit.
void UpravyPodlePodminky(TRamecPrevodu &Ramec, const TPodminenaUprava &Uprava, const TOtazkaZalohy &Zaloha);
