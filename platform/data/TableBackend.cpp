/*
 * Default behaviour for a table backend, built on the basic calls value(), append() and update().
 * Typed reads convert the generic value, a batch update runs row by row, and the optional
 * abilities answer false, an empty key or do nothing. Warnings go to the user through
 * ui::interaction().
 */
#include "platform/data/TableBackend.h"

#include "platform/data/EditRow.h"
#include "platform/data/TypedReads.h"
#include "platform/ui/Interaction.h"

namespace platform::data {

int TableBackend::appendRow(const EditRow &row)
{
    return append(row.values());
}

bool TableBackend::fitToStored(int, EditRow &) const
{
    return false;
}

bool TableBackend::writesNothingUnchanged(int) const
{
    return false;
}

int TableBackend::compareText(QStringView a, QStringView b) const
{
    // Compares by UTF-16 code unit, so case counts and "Z" sorts before "a".
    return a.compare(b);
}

qint64 TableBackend::integerValue(int slot, int field) const
{
    return integerOf(fields()[field], value(slot, field));
}

double TableBackend::floatValue(int slot, int field) const
{
    return floatOf(fields()[field], value(slot, field));
}

QString TableBackend::textValue(int slot, int field) const
{
    return textOf(value(slot, field));
}

bool TableBackend::storedRecord(int, StoredRecord &) const
{
    return false;
}

QString TableBackend::readOnlyReason() const
{
    return QStringLiteral("the table is open for reading only");
}

void TableBackend::updateRows(const QList<std::pair<int, QVariantList>> &rows)
{
    // Not atomic here: when update() throws, the later rows are not tried and the earlier calls
    // have already run.
    for (const auto &[slot, values] : rows)
        update(slot, values);
}

void TableBackend::setDeferredCommit(bool) {}

QString TableBackend::jointCommitKey() const
{
    return {};
}

void TableBackend::commitDeferred(const QList<TableBackend *> &) {}

void TableBackend::abandonDeferred() {}

void TableBackend::showWarnings(const QStringList &warnings) const
{
    // The count outlives the call, so a list that grew from two to three entries shows only the
    // third; entries must be appended, never reordered.
    for (; mShownWarnings < warnings.size(); ++mShownWarnings)
        ui::interaction().warning(warnings[mShownWarnings]);
}

void TableBackend::showWarning(const QString &warning) const
{
    ui::interaction().warning(warning);
}

} // namespace platform::data
