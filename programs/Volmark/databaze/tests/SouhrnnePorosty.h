#pragma once

// Stands stored with their summary, for the tests of the printed stand
// report.

#include "forest/mensuration/Ladeni.h"
#include "programs/Volmark/core/Zapisnik.h"
#include "programs/Volmark/databaze/UVybPor.h"
#include "platform/data/Database.h"

#include <gtest/gtest.h>

namespace volmark_testy {

/// A species of 100 m³ with its share and, on `plocha` ha, its real area.
inline TManual225 DrevinaSouhrnu(const char *zkratka, double zastoupeni, double plocha = 2, bool vypocteno = true)
{
    TManual225 r;
    r.DR_ZKR = QString::fromLatin1(zkratka);
    r.VYPOCTENO = vypocteno;
    r.DR_KOD = DrevKod(r.DR_ZKR);
    r.JEHL = DrevJehlicnan(r.DR_ZKR);
    r.DR_ZAST = zastoupeni;
    r.DR_PLO = plocha * zastoupeni / 100;
    r.DR_ZAS_CEL = 100;
    r.TlStupne.resize(1);
    return r;
}

/// Stores the species as a notebook under the designation text; its key.
inline int UlozPorost(platform::data::Database &db, const QString &oznaceni, const std::vector<TManual225> &dreviny,
                      bool souhrn, const QString &koment = {})
{
    TZapisnik z;
    z.Oznaceni = RozlozOznaceni(oznaceni);
    z.Manualy.Souhrn = souhrn;
    z.Manualy.KOMENT = koment;
    z.Manualy.PLOCHA = 2;
    for (const TManual225 &r : dreviny)
        z.Manualy.Pridej(r);
    EXPECT_TRUE(UlozZapisnik(db, z));
    return z.KlicZaznamu;
}

} // namespace volmark_testy
