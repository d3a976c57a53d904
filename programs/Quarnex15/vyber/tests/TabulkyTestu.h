#pragma once

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the tests of the selections share: a user's table written by our
// dBase writer, and the sample's data copied into a target folder that
// vqv.ini's DATA names.

/// A dBase table at `Soubor` (a Paradox one for a name ending in ".db"), with
/// text columns of 60 characters, except those
/// named in `Cisla`, which are numbers with three decimals.
void ZapisTabulku(const QString &Soubor, const QStringList &Sloupce, const QList<QStringList> &Radky,
                  const QStringList &Cisla = {});

/// The sample's data copied to the folder "cil" beside them, named by DATA;
/// the emptying question answered "Ano". The folder.
QString PripravCil(TSadaPrevodu &Sada);

/// Every message, warning and error shown, in order.
[[nodiscard]] QStringList Zpravy(const TSadaPrevodu &Sada);
