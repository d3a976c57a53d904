#pragma once

#include "TabulkyGIS.h"

#include "platform/ui/ScopedInteraction.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>

class TOddeleni;

// The sample unit written afresh into a temporary suite folder, which the
// settings, suite and drive paths point at, with a scripted interaction
// service: what the checks program's runs are tested on. Its GIS tables,
// mapped from the sample as written, lie in the folder "gis" of the suite,
// which vqv.ini names.
class TVzorekKontrol
{
public:
    /// The sample as it ships, or with `uprava` made to each compartment
    /// before it is written.
    explicit TVzorekKontrol(const std::function<void(TOddeleni &)> &uprava = {});

    [[nodiscard]] QString Sada() const { return mSlozka.filePath(QStringLiteral("sada")); }
    /// The data folder of the unit.
    [[nodiscard]] QString Data() const;
    [[nodiscard]] QString Vqv() const { return mSlozka.filePath(QStringLiteral("sada/vqv.ini")); }
    [[nodiscard]] QString SlozkaGIS() const { return mSlozka.filePath(QStringLiteral("sada/gis")); }

    /// The GIS tables of the sample; Zapis(SlozkaGIS()) puts changed ones in place.
    TTabulkyGISCelku GIS;

    platform::ui::ScopedInteraction mUi;

private:
    QTemporaryDir mSlozka;
};
