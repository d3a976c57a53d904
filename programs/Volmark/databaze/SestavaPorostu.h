#pragma once

#include "platform/canvas/StrankovaniSestavy.h"

#include <QStringList>
#include <QVariant>

namespace platform::data {
class Database;
}

// The rows of the printed stand report: the stored summary of every species
// of the computed and summarised stands, with the stand's designation and
// description, and the page each stand is printed on, a stand never split
// between two pages.

/// The report's fields, in the order of its rows' values.
[[nodiscard]] const QStringList &PoleSestavy();

/// The rows of the stands whose keys lie from `od` to `po` (both included)
/// that are used, computed and summarised, in designation order, each
/// species in the order of its code, with the page (STRANKA) that the
/// paging of every computed stand gives it; that page is also stored in
/// the summary rows of every computed stand, asked for or not.
[[nodiscard]] QList<QVariantList> RadkySestavy(platform::data::Database &db, int od, int po,
                                               const platform::canvas::TRozmerySestavy &rozmery);
