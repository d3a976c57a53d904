/*
 * Fills SorPor, SorZap and SorSest with made-up stands whose values follow from their point and
 * species numbers, so tests can work out the expected cells by hand. The tables must exist before
 * the call, and keys start from 1 on each call, so a second call on the same database would repeat
 * them. SorVys is not written, so these stands have no measured stems.
 */
#pragma once

#include "programs/Sorbel/databaze/SorData.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <vector>

namespace sorbel_testy {

/// A stand written straight into the tables: its points, each with a count
/// of every species, and a result row per species.
struct TPorostTestu
{
    int Odd;
    // The order sets the species position, from 1, and the species code 0, 10, 20 and so on. An
    // empty list gives a stand with neither notebook nor result rows.
    std::vector<const char *> Dreviny;
    int Bodu;
};

/// The stands in one commit, keys from 1 in order.
inline void ZapisPorosty(platform::data::Database &db, const std::vector<TPorostTestu> &porosty)
{
    using namespace sorbel;
    auto por = db.openTable(SorPor);
    auto zap = db.openTable(SorZap);
    auto sest = db.openTable(SorSest);
    platform::data::CommitGroup zapis({por.get(), zap.get(), sest.get()});
    int klic = 0;
    for (const TPorostTestu &p : porosty) {
        ++klic;
        por->append();
        por->setValue(u"KLIC", klic);
        por->setValue(u"USED", true);
        por->setValue(u"LHC_KOD", 105);
        por->setValue(u"LHC_NAZ", QStringLiteral("Lesy obce"));
        por->setValue(u"ODD", p.Odd);
        por->setValue(u"DIL", QStringLiteral("A"));
        por->setValue(u"POR", QStringLiteral("1"));
        por->setValue(u"PLOCHA", 2.0);
        por->post();
        for (int b = 1; b <= p.Bodu; ++b)
            for (std::size_t i = 0; i < p.Dreviny.size(); ++i) {
                zap->append();
                zap->setValue(u"KLIC", klic);
                zap->setValue(u"STANOVISKO", b);
                // The slope grows with the point: 5 at point 1, 10 at point 2.
                zap->setValue(u"SVAH", 5.0 * b);
                zap->setValue(u"OPRAVNY_KOEF", 1.0);
                zap->setValue(u"DR_ZKR", QString::fromLatin1(p.Dreviny[i]));
                zap->setValue(u"POR_V_ZAP", static_cast<int>(i) + 1);
                // The count is the point number plus the species index from 0, so the third
                // species at point 2 has 2 + 2 = 4.
                zap->setValue(u"ZAUJATO", static_cast<double>(b + i));
                zap->post();
            }
        for (std::size_t i = 0; i < p.Dreviny.size(); ++i) {
            sest->append();
            sest->setValue(u"KLIC", klic);
            sest->setValue(u"PLOCHA", 2.0);
            sest->setValue(u"DR_ZKR", QString::fromLatin1(p.Dreviny[i]));
            sest->setValue(u"DR_KOD", static_cast<int>(10 * i));
            sest->setValue(u"POR_V_ZAP", static_cast<int>(i) + 1);
            // G/ha and Z/ha rise by one per species, 10.25, 11.25, 12.25, so values put under the
            // wrong species would show.
            sest->setValue(u"GHA", 10.25 + static_cast<double>(i));
            sest->setValue(u"ZHA", 300.5 + static_cast<double>(i));
            sest->setValue(u"TLOUSTKA", 31.0);
            sest->setValue(u"VYSKA", 24.0);
            sest->setValue(u"JVT", 12.125);
            sest->post();
        }
    }
    zapis.commit();
}

} // namespace sorbel_testy
