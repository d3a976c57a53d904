#pragma once

#include <QString>
#include <QTemporaryDir>

class TOvr98;

/// A copy of the committed sample unit (testdata/sample) in a folder of its
/// own, to write into; the chooser's places point at it, so that the stand
/// database module opens its data folder as a program does.
class TKopieVzorku
{
public:
    TKopieVzorku();
    /// A copy of another suite folder (a generated unit), set up the same way.
    explicit TKopieVzorku(const QString &Zdroj);

    /// The suite folder of the copy.
    [[nodiscard]] QString Sada() const { return mKoren.path(); }
    /// Its data folder (zuv/data/zdroj).
    [[nodiscard]] QString Data() const;

private:
    QTemporaryDir mKoren;
};

/// Makes every load of the compartment numbered `Cislo` from the module fail
/// with the error `Duvod` when its first storey is read; the storey hook
/// does its own work first.
void ZkazNacteniOddeleni(TOvr98 &Ovr, const QString &Cislo, const char *Duvod);
