#pragma once

#include "programs/Quarnex15/pipelines/ZalohaZdroje.h"

#include <functional>
#include <memory>

class TOddeleni;

class TRamecPrevodu;

/// Where the user decides which folder keeps which data after a run whose
/// target was its source (the run went through a new folder).
using TOtazkaZalohy = std::function<TVolbaZalohy(const TDotazNaZalohu &)>;

/// The areas of every compartment of a stand database from the GIS area
/// table P0110.dbf by the mapping file P0110NAC.INI of the suite's folder,
/// written into the target (DATA of vqv.ini). The mapping file is read and
/// checked against the table's columns before a compartment is written; a
/// faulty one ends the run with nothing written. The table is read once
/// and its search window shown only until a table is found. A compartment
/// the table lacks is written unchanged and named.
void NacteniPlochP0110(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha);
/// The fellings of every compartment from P0135.dbf by P0135NAC.INI, the
/// same way, applied to the stand groups' felling values. Whether felling
/// volumes of ways 4, 5 and 6 are computed is asked anew in every run.
void NacteniTezebP0135(TRamecPrevodu &Ramec, const TOtazkaZalohy &Zaloha);

/// The area loading of NacteniPlochP0110 one compartment at a time, for a
/// run that does more with each: the mapping file is read and checked when
/// it is made (EPrevodZastaven when faulty), and each compartment gets its
/// areas the same way.
class TNacitaniPloch
{
public:
    TNacitaniPloch();
    ~TNacitaniPloch();
    TNacitaniPloch(const TNacitaniPloch &) = delete;
    TNacitaniPloch &operator=(const TNacitaniPloch &) = delete;

    void Oddeleni(TOddeleni &Oddeleni);

private:
    struct TStav;
    std::unique_ptr<TStav> mStav;
};
