#include "programs/Quarnex15/pipelines/CelkovePruchody.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"

#include "programs/Quarnex15/opravy/OpravyHospodareni.h"
#include "programs/Quarnex15/opravy/OpravyProbirek.h"
#include "programs/Quarnex15/opravy/OpravyZasob.h"

namespace {

void Pruchod(TRamecPrevodu &Ramec, void (*Krok)(TOddeleni &))
{
    TPrevodMezi98 prevod;
    prevod.Krok = Krok;
    PrevodMezi98(Ramec, prevod);
}

} // namespace

void DoplneniModelovychProbirek(TRamecPrevodu &Ramec)
{
    Pruchod(Ramec, &DoplnModeloveProbirky);
}

void DoplneniProcentaMZD(TRamecPrevodu &Ramec)
{
    Pruchod(Ramec, &DoplnMZDKdeChybi);
}

void Postarseni(TRamecPrevodu &Ramec)
{
    Pruchod(Ramec, &PosunVekO10Let);
}

void NacteniDalsichLT(TRamecPrevodu &Ramec)
{
    Pruchod(Ramec, nullptr);
}
