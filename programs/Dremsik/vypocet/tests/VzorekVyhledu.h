#pragma once

#include "programs/Dremsik/vypocet/UKoef.h"

#include "platform/ui/ScopedInteraction.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

// The sample unit written afresh into a temporary suite folder, which the
// settings, suite and drive paths point at, with a scripted interaction
// service, and a growth table of the outlook's layout for all four groups
// on every site.
class TVzorekVyhledu
{
public:
    TVzorekVyhledu();
    ~TVzorekVyhledu();

    [[nodiscard]] QString Sada() const { return mSlozka.filePath(QStringLiteral("sada")); }
    /// The data folder of the unit.
    [[nodiscard]] QString Data() const;
    [[nodiscard]] QString Ciselnik() const;

    /// The rows of the growth table: every group, the sites 12 to 38 and the
    /// base ages 10 to 120, followed in steps of 10 years.
    [[nodiscard]] static QList<TRadekRustTab> RadkyRustu();
    /// The suite's RustTab.DB replaced by those rows.
    void ZapisRustTab() const;

    /// Made first: it starts the session state afresh.
    platform::ui::ScopedInteraction mUi;

private:
    QTemporaryDir mSlozka;
};
