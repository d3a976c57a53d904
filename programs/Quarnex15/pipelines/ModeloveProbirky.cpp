/*
 * Runs PrevodMezi98 with the model's thinning as the step done on each compartment before it is
 * saved.
 */
#include "programs/Quarnex15/pipelines/ModeloveProbirky.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"

#include "programs/Quarnex15/opravy/OpravyProbirek.h"

void DoplneniModelovychProbirek(TRamecPrevodu &Ramec)
{
    TPrevodMezi98 prevod;
    prevod.Krok = &DoplnModeloveProbirky;
    PrevodMezi98(Ramec, prevod);
}
