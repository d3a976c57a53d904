#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace platform::canvas {
class BandReport;
}
namespace platform::data {
class Database;
}

namespace sorbel {

// The printed stand results of the relascope program: the rows of SorSest
// joined to their stand, the page each stand starts on (a stand never split
// between two pages) and the banded layout with or without the stand's
// comment.

/// The report's fields, in the order of its rows' values.
[[nodiscard]] const QStringList &PoleSestavy();

/// The rows of the used stands with keys from `od` to `po`, in the order
/// of the designation, the key and the species code.
[[nodiscard]] QList<QVariantList> RadkySestavy(platform::data::Database &db, int od, int po);

/// Pages every used stand over the layout and stores each stand's page in
/// its SorSest rows (STRANKA), in one commit.
void StrankujPorosty(platform::data::Database &db, const platform::canvas::BandReport &sestava);

/// The layout (A4 portrait, millimetres): "Sorbel.pts", or "Sorbelkom.pts"
/// with the comment under each stand.
[[nodiscard]] platform::canvas::BandReport SestavaSorbelu(bool sKomentarem);

/// "Tisková sestava" of one stand, with the pages stored; "Tisk" of all
/// stands, paged first. Both show the print preview.
void TiskPorostu(platform::data::Database &db, int klic, bool sKomentarem);
void TiskVsech(platform::data::Database &db, bool sKomentarem);

} // namespace sorbel
