/*
 * Builds the two coefficient tables that the tests load through TFSorKoef, from a short list of
 * rows. Species are numbered by the first appearance of their abbreviation, and that number links
 * each coefficient row to its species. Rows are written in list order, which matters because the
 * lookup is tested to take the first row that fits.
 */
#pragma once

#include "programs/Sorbel/core/SorKoef.h"
#include "forest/mensuration/Ladeni.h"
#include "platform/data/Database.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Table.h"

#include <QString>

#include <vector>

namespace sorbel_testy {

/// A coefficient row of one species for the tables written in a test.
struct TRadekKoef
{
    const char *Zkratka;
    // Taken from the first row of a species; in later rows with the same Zkratka it is ignored.
    int Nkod;
    // The four bounds go into Integer columns, so give whole numbers; A, B and C go into Float
    // columns.
    double MinVek, MaxVek, MinD, MaxD, A, B, C;
};

/// Writes Sor_drev and Sor_Koef into `db`'s folder: a species per distinct
/// abbreviation (its coefficient species numbered in order, its name the
/// calipering program's), then the rows.
inline void ZapisKoeficienty(platform::data::Database &db, const std::vector<TRadekKoef> &radky)
{
    using platform::data::FieldType;
    using sorbel::SorDrev;
    using sorbel::SorKoefTab;
    const platform::data::FieldDefs poleDrev{{QStringLiteral("CKOD"), FieldType::String, 3, 0},
                                             {QStringLiteral("NKOD"), FieldType::Integer, 2, 0},
                                             {QStringLiteral("POPIS_CS"), FieldType::String, 40, 0},
                                             {QStringLiteral("CKOD_SOR"), FieldType::String, 3, 0},
                                             {QStringLiteral("NKOD_SOR"), FieldType::Integer, 2, 0}};
    platform::data::FieldDefs poleKoef;
    for (const char *p : {"NKOD_SOR", "MIN_VEK", "MAX_VEK", "MIN_D", "MAX_D"})
        poleKoef.append({QString::fromLatin1(p), FieldType::Integer, 2, 0});
    for (const char *p : {"A", "B", "C"})
        poleKoef.append({QString::fromLatin1(p), FieldType::Float, 0, 0});
    auto drev = db.createTable(SorDrev, poleDrev);
    auto koef = db.createTable(SorKoefTab, poleKoef);
    QStringList zkratky;
    for (const TRadekKoef &r : radky) {
        const QString zkratka = QString::fromLatin1(r.Zkratka);
        if (!zkratky.contains(zkratka)) {
            zkratky << zkratka;
            drev->append();
            drev->setValue(u"CKOD", zkratka);
            drev->setValue(u"NKOD", r.Nkod);
            const QString jmeno = DrevJmCs(zkratka);
            // When DrevJmCs gives no name, the abbreviation in lower case fills the column.
            drev->setValue(u"POPIS_CS", jmeno.isEmpty() ? zkratka.toLower() : jmeno);
            drev->setValue(u"CKOD_SOR", zkratka);
            // The abbreviation was added just above, so the size is its number counted from 1, the
            // same that indexOf + 1 finds below. Rows SM, SM, BK get 1, 1, 2.
            drev->setValue(u"NKOD_SOR", zkratky.size());
            drev->post();
        }
        koef->append();
        koef->setValue(u"NKOD_SOR", zkratky.indexOf(zkratka) + 1);
        koef->setValue(u"MIN_VEK", r.MinVek);
        koef->setValue(u"MAX_VEK", r.MaxVek);
        koef->setValue(u"MIN_D", r.MinD);
        koef->setValue(u"MAX_D", r.MaxD);
        koef->setValue(u"A", r.A);
        koef->setValue(u"B", r.B);
        koef->setValue(u"C", r.C);
        koef->post();
    }
}

} // namespace sorbel_testy
