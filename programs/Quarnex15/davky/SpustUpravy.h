#pragma once

#include "programs/Quarnex15/pipelines/NacteniGIS.h"

#include <QString>

#include <functional>

class TOddeleni;
class TRamecPrevodu;
struct TKontextOprav;
struct TKrokUprav;
struct TVolbyUprav;

/// How a step's correction is called: the correction itself unless a
/// caller (a test recording the order) says otherwise.
using TVolaniKroku = std::function<void(const TKrokUprav &, TOddeleni &, TKontextOprav &)>;

/// The steps of the table whose option is on, in its order, each after its
/// progress text + the compartment's number.
void ProvedKroky(TOddeleni &Oddeleni, const TVolbyUprav &Volby, TKontextOprav &Kontext,
                 const std::function<void(const QString &)> &Ukaz, const TVolaniKroku &Volej = {});

/// The batch corrections of the checklist over a whole stand database: the
/// source under DataNacist into the target under DATA of vqv.ini (through a
/// new folder and `Zaloha` when both are one), each compartment with the
/// ticked steps. A compartment left without sub-compartments is not
/// written. Option 33 without "2001ku3q852.DB" is told once and switched
/// off. What the corrections could not do is told after the walk.
void SpustUpravy(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha, const TVolaniKroku &Volej = {});
