#include "programs/Quarnex15/pipelines/CelkovePruchody.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"

#include "programs/Quarnex15/opravy/OpravyHospodareni.h"
#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/opravy/OpravyProbirek.h"
#include "programs/Quarnex15/opravy/OpravyZasob.h"

#include <functional>

namespace {

void Pruchod(TRamecPrevodu &Ramec, std::function<void(TOddeleni &)> Krok)
{
    TPrevodMezi98 prevod;
    prevod.Krok = std::move(Krok);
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
    Pruchod(Ramec, {});
}

void NacteniTextuPorostu(TRamecPrevodu &Ramec, const platform::data::Table &TbHoltek)
{
    Pruchod(Ramec, [&TbHoltek](TOddeleni &Oddeleni) { NactiTextyPorostuZTabulky(Oddeleni, TbHoltek); });
}
