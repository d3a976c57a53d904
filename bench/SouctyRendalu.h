#pragma once

#include "bench/VelkyCelek.h"

#include "programs/Rendal13/vypocet/StavVypoctu.h"
#include "programs/Rendal13/vypocet/Vypocet.h"

#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"

// The sums of a whole run of the output-tables computation over a unit:
// both phases over every compartment, gathered once for the benchmarks of
// the writers.

inline TStavVypoctu SoucetCelku(const lesodd_bench::TVelkyCelek &velky, const QString &ciselniky)
{
    TStavVypoctu stav;
    platform::data::Database ciselnik(QStringLiteral("ciselnik"), ciselniky);
    stav.Drevin.emplace(NactiCiselnikDrevin(ciselnik), false, false);
    stav.UdajeLHC = {900000, QStringLiteral("Syntetický celek"), QStringLiteral("2021-2030")};
    TLesniCelek celek;
    celek.UrciZdroj(false, velky.Data(), true, true);
    celek.PripojZdroj();
    TPruchodLesnimCelkem pruchod(celek);
    for (const TKrokVypoctu &krok : {TKrokVypoctu(KrokPrvniFaze), TKrokVypoctu(KrokDruheFaze)}) {
        pruchod.PripravCteniOddeleni();
        if (pruchod.PocetOddeleni() < 1)
            continue;
        for (;;) {
            krok(stav, pruchod.Oddeleni(), true);
            if (pruchod.KonecOddeleni())
                break;
            pruchod.NactiDalsiOddeleni();
        }
        stav.PrumerneZakmeneni.SpoctiPrumery();
    }
    return stav;
}
