#pragma once

#include "forest/model/lesodd/FOraZIR.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <memory>

namespace platform::data {
class RemoteDatabase;
class RemoteSelect;
} // namespace platform::data

/// The state-forest code lists of a unit loaded from that database: the
/// names of forest managers (C_054), owners (C_MAJ), organisation levels
/// (C_ORG_UR) and cadastral areas (C_KU). Each answer is kept per table and
/// key for the object's life (the unit's), so a grid of many stands asks the
/// database once per code. Database errors are not caught: they reach the
/// property that asked.
class TCiselnikyZIR final : public TFOraZIR
{
public:
    /// The database must outlive the object.
    explicit TCiselnikyZIR(platform::data::RemoteDatabase &Databaze);
    ~TCiselnikyZIR() override;

    /// The unit's identifier in the code lists (LhcIdZIR); empty at first,
    /// when the three look-ups filtered on it find nothing.
    [[nodiscard]] const QString &LhcIdZIR() const { return mLhcIdZIR; }
    void SetLhcIdZIR(const QString &Hodnota) { mLhcIdZIR = Hodnota; }

    [[nodiscard]] QString JmenoOLH(const QString &Kod) override;
    [[nodiscard]] QString NazevMajitele(const QString &MAJ_KOD, const QString &MAJ_DRUH) override;
    [[nodiscard]] QString PopisOrgUrovne(const QString &Uroven, const QString &Kod) override;
    [[nodiscard]] QString PopisKatastru(const QString &Klic) override;

private:
    /// The `Vysledek` column of the first row of `Tabulka` whose `Sloupce`
    /// equal `Hodnoty`; "-" + `Kod` + "-" without one.
    QString Hledej(const QString &Tabulka, const QStringList &Sloupce, const QVariantList &Hodnoty,
                   const QString &Vysledek, const QString &Kod);
    /// The three look-ups of the unit's own lists: the dashed code while
    /// LhcIdZIR names no unit.
    QString HledejVJednotce(const QString &Tabulka, const QStringList &Sloupce, QVariantList Hodnoty,
                            const QString &Vysledek, const QString &Kod);

    platform::data::RemoteDatabase &mDatabaze;
    QString mLhcIdZIR;
    std::map<QString, std::unique_ptr<platform::data::RemoteSelect>> mVybery;
    QHash<QString, QString> mOdpovedi;
};
