/*
 * Finds the columns two tables do not share by running a one-sided check twice with the tables
 * swapped; a run reports what its second table lacks and posts one row to the difference table for
 * each such column.
 */
#include "forest/database/ovr98/PorovnejStrukturuTabulek.h"

#include "platform/data/Table.h"

#include <QFileInfo>

namespace {

using platform::data::Table;

/// One difference row for each column of `Ma` that `Chybi` lacks.
void ZapisChybejici(const Table &Ma, const Table &Chybi, Table &Rozdily)
{
    const QString nazev = QFileInfo(Chybi.path()).fileName();
    for (const platform::data::FieldDef &pole : Ma.fields()) {
        if (Chybi.hasField(pole.name))
            continue;
        Rozdily.append();
        Rozdily.setValue(u"Poznamka", QStringLiteral("V tabulce %1 chybí pole %2").arg(nazev, pole.name));
        Rozdily.post();
    }
}

} // namespace

void PorovnejStrukturuTabulek(const Table &A, const Table &B, Table &Rozdily)
{
    ZapisChybejici(A, B, Rozdily);
    ZapisChybejici(B, A, Rozdily);
}
