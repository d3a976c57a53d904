#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The subsidy workbooks of the government decree on forest-environmental
// payments: the storeys in regeneration age in protected areas (Zachov_HS)
// and the young stands whose MZD share exceeds their minimum, band by band
// (MZD_Lesoenvi1 to 4) and all bands in one (MZD_LesoenviVse). Each listed
// stand group gets the cadastral parcels it lies on from the GIS overlay.

namespace platform::ui {
class Progress;
}

/// The parcels of the overlay table P0333.DBF by stand group: read once,
/// looked up per group.
class TParcelySkupin
{
public:
    /// No table: every group without parcels.
    TParcelySkupin() = default;
    /// Reads the table; throws its error.
    explicit TParcelySkupin(const QString &cesta);
    /// "PARCIS/PARPOD" of each distinct parcel of the group (its designation
    /// matched without blanks), ordered by PARCIS, then PARPOD.
    [[nodiscard]] QStringList Parcely(qint32 odd, const QString &dil, const QString &por, const QString &psk) const;

private:
    QHash<QString, QStringList> mParcely;
};

/// Writes the six workbooks from the templates of `slozkaSablon` into
/// "vypocty" of `slozkaDat`, each walking the compartments of `zdroj`
/// afresh and judging ages `roky` years ahead. A workbook that fails is
/// named in a message and the next one is made; false when any failed.
bool NarizeniVladyDoXLS(const TZdrojOddeleni &zdroj, qint32 roky, const TParcelySkupin &parcely,
                        const QString &slozkaSablon, const QString &slozkaDat, platform::ui::Progress *prubeh);
