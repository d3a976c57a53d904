#pragma once

#include "programs/Quarnex15/pipelines/NacteniGIS.h"

#include <QString>

#include <functional>
#include <span>

class TOddeleni;
class TRamecPrevodu;
struct TKontextOprav;
struct TKrokUprav;
struct TVolbyUprav;

/// How a step's correction is called: the correction itself unless a
/// caller (a test recording the order) says otherwise.
using TVolaniKroku = std::function<void(const TKrokUprav &, TOddeleni &, TKontextOprav &)>;

/// The steps whose option is on, in the order given, each after its
/// progress text + the compartment's number; `PoKroku` after every step,
/// ticked or not.
void ProvedKroky(TOddeleni &Oddeleni, std::span<const TKrokUprav> Kroky, const TVolbyUprav &Volby,
                 TKontextOprav &Kontext, const std::function<void(const QString &)> &Ukaz,
                 const TVolaniKroku &Volej = {},
                 const std::function<void(const TKrokUprav &, TOddeleni &)> &PoKroku = {});

/// The batch corrections of the checklist over a whole stand database: the
/// source under DataNacist into the target under DATA of vqv.ini (through a
/// new folder and `Zaloha` when both are one), each compartment with the
/// ticked steps. A compartment left without sub-compartments is not
/// written. Option 33 without "2001ku3q852.DB" is told once and switched
/// off. What the corrections could not do is told after the walk.
void SpustUpravy(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha, const TVolaniKroku &Volej = {});

/// The same run with the GIS areas of P0110.dbf loaded into each
/// compartment before its corrections (NacteniPlochP0110), in the order of
/// PoradiUpravSPlochami; after the step of option 15 the compartment's stock
/// differences go to `Protokol` as one line. Every compartment is written.
void NacteniPlochAUpravy(TRamecPrevodu &Ramec, const std::function<void(const QString &)> &Protokol,
                         const TOtazkaZalohy &Zaloha, const TVolaniKroku &Volej = {});
