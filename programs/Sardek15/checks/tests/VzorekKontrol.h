#pragma once

#include "platform/ui/ScopedInteraction.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>

class TOddeleni;

// The sample unit written afresh into a temporary suite folder, which the
// settings, suite and drive paths point at, with a scripted interaction
// service: what the checks program's runs are tested on.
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

    platform::ui::ScopedInteraction mUi;

private:
    QTemporaryDir mSlozka;
};
