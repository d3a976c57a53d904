#pragma once

#include "platform/data/FieldDef.h"

#include <QString>
#include <QVariantList>

#include <optional>

// The work table of the stands proposed for recognition: one row per species
// line of phenotype class A or B, which the printed list, the RTF list and the
// editing grid read and the user corrects.

class TDrevina;
class TLHC;
struct TMistoEtaze;

/// The file name of the work table in the work folder.
inline const QString SouborTGENKL = QStringLiteral("TGENKL.DB");

/// The fields of the work table, in their order.
[[nodiscard]] const platform::data::FieldDefs &PoleTGENKL();

/// The row of a species line in the fields' order, or nothing when its
/// phenotype class (in either letter case) is neither A nor B.
[[nodiscard]] std::optional<QVariantList> RadekDreviny(TLHC &lhc, const TMistoEtaze &misto, TDrevina &drevina);

/// The name part of a code list text "code - name": what follows its first
/// "-" (the whole text without one).
[[nodiscard]] QString NazevZaPomlckou(const QString &text);
/// The vegetation zone a forest type begins with: its first character as a
/// digit, 0 for an empty type or one that begins with anything else.
[[nodiscard]] qint32 LvsZLesnihoTypu(const QString &lt);
/// Whether the felling of the species stays within the storey's felling
/// percentage of its stock; an exact equality stays within.
[[nodiscard]] bool TezbaDlePodilu(double tezba, double procento, double zasoba);
