#pragma once

#include "platform/ui/ScopedInteraction.h"

#include <QHash>
#include <QString>
#include <QTemporaryDir>

// The sample unit written afresh into a temporary suite folder, which the
// settings, suite and drive paths point at, with a scripted interaction
// service; the sample's species lines have no phenotype class until a test
// gives them one.
class TVzorekLofarinu
{
public:
    TVzorekLofarinu();
    ~TVzorekLofarinu();

    [[nodiscard]] QString Sada() const { return mSlozka.filePath(QStringLiteral("sada")); }
    /// The data folder of the unit.
    [[nodiscard]] QString Data() const;
    /// Sets the phenotype class of the species lines named
    /// "compartment/sub-compartment/stand/group/storey species"
    /// ("1/a/1/1a/1 BK"); each must exist.
    void NastavTridy(const QHash<QString, QString> &tridy) const;

    platform::ui::ScopedInteraction mUi;

private:
    QTemporaryDir mSlozka;
};
