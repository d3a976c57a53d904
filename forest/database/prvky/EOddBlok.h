#pragma once

#include "forest/model/obec/ELesObec.h"

// The links of stand groups to the blocks of the GIS map: for each group the
// folder of its map block and the folder of the block's stored element files.
// The forest unit builds the set from the map folder and keeps it in
// "\OddSkBlMap.NEX".

/// One stand group and its map block.
class TOddDilPorSkABlokMapy : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TOddDilPorSkABlokMapy)
public:
    TOddDilPorSkABlokMapy() = default;

private:
    qint32 mSOdd = 0;
    QString mSDil, mSPor, mSPsk, mSDirMarviku, mSDirNexu;
};

/// The links of a unit (prefix "OddSkBlMap").
class TOddDilPorSkABlokMapyMN : public TLesniMnozina
{
    NEXOR_CLASS(TOddDilPorSkABlokMapyMN)
public:
    TOddDilPorSkABlokMapyMN();
};
