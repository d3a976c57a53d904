#pragma once

#include "bench/CteniPorostu.h"
#include "bench/VelkyCelek.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"

#include <functional>

namespace lesodd_bench {

/// The large synthetic unit, generated once per process.
inline TVelkyCelek &VelkyCelek()
{
    static TVelkyCelek celek;
    return celek;
}

/// The processor seconds of one walk over the large unit with `Krok` on
/// each compartment, each loaded once.
inline double PruchodVelkymCelkem(const std::function<void(TOddeleni &)> &Krok)
{
    const double c0 = CasProcesoru();
    TLesniCelek celek;
    celek.UrciZdroj(false, VelkyCelek().Data(), true, true);
    celek.ObnovSeznamANactiPrvniOddeleni();
    for (;;) {
        Krok(*celek.LHC().AktualniOddeleni());
        if (celek.JeKonecOddeleni())
            break;
        celek.NactiDalsiOddeleni(false);
    }
    return CasProcesoru() - c0;
}

} // namespace lesodd_bench
