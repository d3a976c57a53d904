#pragma once

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "tools/lhcgen/StandardSady.h"

#include <gtest/gtest.h>

#include <QMap>

/// Every compartment of a whole walk, as the columns of the data-standard
/// files see it, by its number.
inline QMap<qint32, QStringList> PopisyOddeleni(TLesniCelek &Celek)
{
    QMap<qint32, QStringList> oddeleni;
    Celek.ObnovSeznamANactiPrvniOddeleni();
    for (int krok = 0; krok < 100; ++krok) {
        if (TOddeleni *aktualni = Celek.LHC().AktualniOddeleni())
            oddeleni.insert(aktualni->ODD(), lhcgen::PopisPodleStandardu(*aktualni));
        if (Celek.JeKonecOddeleni())
            return oddeleni;
        Celek.NactiDalsiOddeleni(false);
    }
    ADD_FAILURE() << "the walk does not end";
    return oddeleni;
}
