#pragma once

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class TEtaz;

// What the conversion tests run on: the sample unit written afresh into a
// suite folder that vqv.ini and the chooser's places name, a scripted
// interaction service, the unit and the frame over a status line that
// keeps its texts.

/// The comparison of a compartment with its copy in another store: every
/// stored property but `Vlastnosti`, every set but `Mnoziny`, without the
/// marks of the rows (each store gives its own).
[[nodiscard]] TPorovnaniStromu PorovnaniBez(const QStringList &Vlastnosti, const QStringList &Mnoziny = {});

/// The compartments of a stand database in table order, its header into
/// `Hlavicka` when given.
[[nodiscard]] std::vector<std::unique_ptr<TOddeleni>> Oddeleni98(const QString &Slozka, bool BezBarev = true,
                                                                 TLHC *Hlavicka = nullptr);

/// Every storey of a stand database as a unit of its own reads it back
/// (with its code lists, which the storeys' rules follow), in table order;
/// the number of compartments read.
int ProjdiEtaze98(const QString &Slozka, const std::function<void(TEtaz &)> &Etaz);

/// The compartments of older stand tables, in table order.
[[nodiscard]] std::vector<std::unique_ptr<TOddeleni>> Oddeleni97(const QString &Slozka);

/// Every file under a folder (its path below the folder) with the hash of its bytes.
[[nodiscard]] QHash<QString, QByteArray> OtiskSlozky(const QString &Slozka);
/// The stand tables of a folder, each with the SHA-1 of its bytes, sorted.
[[nodiscard]] QStringList OtiskTabulek(const QString &Slozka);

/// A mapping file P0110NAC.INI that keys the rows by compartment,
/// sub-compartment, stand and group and sums the column `Zdroj` into each
/// group's area.
[[nodiscard]] QString MapaSkupinP0110(const char *Zdroj);

class TSadaPrevodu
{
public:
    TSadaPrevodu();

    [[nodiscard]] QString Sada() const { return mKoren.filePath(QStringLiteral("sada")); }
    /// The data folder of the sample (vqv.ini's DATA).
    [[nodiscard]] QString Data() const;
    /// Another suite folder with the older tables and no compartment, made
    /// on first use; its data folder.
    [[nodiscard]] QString Data97();
    /// A key of vqv.ini [DATABASE].
    void NastavVqv(const QString &Klic, const QString &Hodnota) const;
    /// The IDC database as an empty SQLite file of the suite folder, which
    /// the IDC form finds through vqv.ini; its path.
    [[nodiscard]] QString DatabazeIDC() const;

    platform::ui::ScopedInteraction mUi;
    QStringList mTexty;
    TStavovyRadek mRadek{[this](const QString &text) { mTexty.append(text); }, false};
    TLesniCelek mCelek;
    TRamecPrevodu mRamec{mCelek, mRadek};

private:
    QTemporaryDir mKoren;
    QString mData97;
};
