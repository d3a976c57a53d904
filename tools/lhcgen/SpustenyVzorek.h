#pragma once

#include "platform/ui/ScopedInteraction.h"

#include <QString>
#include <QTemporaryDir>

// The sample unit written afresh into a temporary suite folder, which the
// program's settings, suite and drive paths point at, with a scripted
// interaction service; what the programs' tests start on.
class TSpustenyVzorek
{
public:
    TSpustenyVzorek();

    [[nodiscard]] QString Sada() const { return mSlozka.filePath(QStringLiteral("sada")); }
    /// The data folder of the unit.
    [[nodiscard]] QString Data() const;
    [[nodiscard]] QString Vqv() const;
    /// The bytes of vqv.ini.
    [[nodiscard]] QByteArray ObsahVqv() const;

    platform::ui::ScopedInteraction mUi;

private:
    QTemporaryDir mSlozka;
};
