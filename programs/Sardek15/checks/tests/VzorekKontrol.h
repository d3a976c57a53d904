#pragma once

#include "platform/ui/ScopedInteraction.h"

#include <QString>
#include <QTemporaryDir>

// The sample unit written afresh into a temporary suite folder, which the
// settings, suite and drive paths point at, with a scripted interaction
// service: what the checks program's runs are tested on.
class TVzorekKontrol
{
public:
    TVzorekKontrol();

    [[nodiscard]] QString Sada() const { return mSlozka.filePath(QStringLiteral("sada")); }
    /// The data folder of the unit.
    [[nodiscard]] QString Data() const;
    [[nodiscard]] QString Vqv() const { return mSlozka.filePath(QStringLiteral("sada/vqv.ini")); }

    platform::ui::ScopedInteraction mUi;

private:
    QTemporaryDir mSlozka;
};
