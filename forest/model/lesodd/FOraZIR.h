#pragma once

#include <QString>

// The state-forest Oracle code lists as the element classes see them. The
// connection itself belongs to the legacy-database subsystem; the code-list
// container only refers to it, and names are taken from it while it is set.

class TFOraZIR
{
public:
    virtual ~TFOraZIR() = default;

    /// The forest manager's name; "-" + code + "-" when no row matches.
    [[nodiscard]] virtual QString JmenoOLH(const QString &Kod) = 0;
    /// The owner's name by code and kind; "-" + code + "-" when no row matches.
    [[nodiscard]] virtual QString NazevMajitele(const QString &MAJ_KOD, const QString &MAJ_DRUH) = 0;
    /// The description of organisation level "1" or "2"; "-" + code + "-" when no row matches.
    [[nodiscard]] virtual QString PopisOrgUrovne(const QString &Uroven, const QString &Kod) = 0;
    /// The cadastre's description; "-" + key + "-" when no row matches.
    [[nodiscard]] virtual QString PopisKatastru(const QString &Klic) = 0;
};
