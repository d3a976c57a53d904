#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <map>
#include <memory>

class TLHC;
class TOddeleni;

namespace platform::data {
class RemoteDatabase;
class RemoteSelect;
class Table;
} // namespace platform::data

/// The element tree read from the state-forest tables T_LHC ... T_JP: the
/// unit header and whole compartments. Every level selects its rows by the
/// keys of the elements above it, the values bound; each selection is
/// prepared once for the object's life (a run). Database errors reach the
/// caller.
class TCteniZIR
{
public:
    /// The database must outlive the object.
    explicit TCteniZIR(platform::data::RemoteDatabase &Databaze);
    ~TCteniZIR();

    /// LHC_KOD, LHC_KOD_ID and LHC_NAZ of the T_LHC row of that code and
    /// identifier (NactiLHCzZIR); without one, 0, 0 and an empty name.
    void NactiLHCzZIR(TLHC &LHC, qint32 LHC_KOD, qint32 LHC_ID);
    /// The compartment of the current row of a T_ODD selection with
    /// everything below it (NactiOddeleniZLCR); the caller owns it.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniZLCR(const platform::data::Table &Oddeleni);
    /// The compartment of that number (NajdiANactiOddeleniZIR); nil when
    /// T_ODD has no row of it.
    [[nodiscard]] std::unique_ptr<TOddeleni> NajdiANactiOddeleniZIR(qint32 LHC_ID, qint32 ODD);

private:
    class TCteniOddeleni;
    /// The rows of a table whose key columns equal the values.
    [[nodiscard]] std::unique_ptr<platform::data::Table> Vyber(const QString &Tabulka, const QStringList &Klice,
                                                               const QVariantList &Hodnoty);

    platform::data::RemoteDatabase &mDatabaze;
    std::map<QString, std::unique_ptr<platform::data::RemoteSelect>> mVybery;
};
