#pragma once

#include "platform/data/FieldDef.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

class TSeznPlo;
class TSeznamyDrevin;
class THSDrevPrIntVek;
struct TRadekProbirek;

namespace platform::data {
class Database;
}

// The work tables of the computation, each written whole in place of the
// previous one, or not at all: the shared writer, the forest offices and
// regions of the work folder and the two diagnostic tables.

/// A field of a work table: text of that length, 32-bit integer, 16-bit
/// integer, real.
[[nodiscard]] platform::data::FieldDef PoleText(const char *jmeno, int delka);
[[nodiscard]] platform::data::FieldDef PoleCele(const char *jmeno);
[[nodiscard]] platform::data::FieldDef PoleKratke(const char *jmeno);
[[nodiscard]] platform::data::FieldDef PoleRealne(const char *jmeno);

/// Writes the rows, their values in the fields' order, as the table of that
/// name, keyed on its first `poliKlice` fields (a row whose key an earlier
/// row has is left out and handed to `vynechany`). A text is cut to its
/// field's width; an invalid QVariant leaves the field empty (null).
void ZapisRadky(platform::data::Database &databaze, const QString &tabulka, const platform::data::FieldDefs &pole,
                const QList<QVariantList> &radky, int poliKlice = 0,
                const std::function<void(qsizetype)> &vynechany = {});

/// Writes every row of a keyed list, in the order of its first `poliKlice`
/// fields and in the given order among equal keys; the table keeps its
/// primary index only when no two rows share a key, since a key violation
/// would lose a row and an index over repeated keys would not be valid.
void ZapisRadkyPodleKlice(platform::data::Database &databaze, const QString &tabulka,
                          const platform::data::FieldDefs &pole, QList<QVariantList> radky, int poliKlice);

/// TabOkresy.DB or TabOblasti.DB: code and trimmed name of every entry, in
/// list order.
void ZapisSeznamPloch(platform::data::Database &databaze, const QString &tabulka, const TSeznPlo &seznam);

/// PRUMZAKM.DB: the deductive means of the average stocking store.
void ZapisPrumZakm(platform::data::Database &databaze, const QString &kodLHC, THSDrevPrIntVek &prumery,
                   const TSeznamyDrevin &drevin);

/// PROBPROC.DB: the thinning estimates of the second phase's species lines.
void ZapisProbirky(platform::data::Database &databaze, const QString &kodLHC,
                   const std::vector<TRadekProbirek> &radky);
