#pragma once

#include "programs/Quarnex15/opravy/TabulkaOprav.h"

// The correction tables list each correction under one signature; these
// adapt the corrections that take less than the run's context.
namespace adaptery_oprav {

template <void (*F)(TOddeleni &)> void Jen(TOddeleni &o, TKontextOprav &)
{
    F(o);
}
template <void (*F)(TOddeleni &, THlaseniOprav *)> void SHlasenim(TOddeleni &o, TKontextOprav &k)
{
    F(o, &k.Hlaseni);
}
template <void (*F)(TOddeleni &, bool), bool B> void SPriznakem(TOddeleni &o, TKontextOprav &)
{
    F(o, B);
}

} // namespace adaptery_oprav
