#pragma once

#include "platform/data/FieldDef.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

namespace platform::data {
class Table;
}

// Small code-list tables for the tests, written in code.

/// A text field of width 20 ("S:") or a whole-number field ("I:") by name.
[[nodiscard]] platform::data::FieldDefs Pole(const QStringList &popisy);

/// Writes a Paradox table into `folder`, keyed on its first `keyFields` fields.
void ZapisParadox(const QString &folder, const QString &file, const platform::data::FieldDefs &fields,
                  const QList<QVariantList> &rows, int keyFields = 1);

/// An in-memory table with those rows, keyed on its first `keyFields` fields.
[[nodiscard]] std::unique_ptr<platform::data::Table> PametovaTabulka(const platform::data::FieldDefs &fields,
                                                                   const QList<QVariantList> &rows, int keyFields);
