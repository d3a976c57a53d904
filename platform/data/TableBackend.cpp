#include "platform/data/TableBackend.h"

#include "platform/ui/Interaction.h"

namespace platform::data {

int TableBackend::compareText(QStringView a, QStringView b) const
{
    return a.compare(b);
}

QString TableBackend::readOnlyReason() const
{
    return QStringLiteral("the table is open for reading only");
}

void TableBackend::updateRows(const QList<std::pair<int, QVariantList>> &rows)
{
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
    for (; mShownWarnings < warnings.size(); ++mShownWarnings)
        ui::interaction().warning(warnings[mShownWarnings]);
}

} // namespace platform::data
