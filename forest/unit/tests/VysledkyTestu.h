#pragma once

#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <QList>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

// The fixture of the summary-set tests: the sample unit, a scripted
// interaction service and a folder "vypocty" for the result tables.

class TVysledkovaMnozina;
namespace platform::ui {
class Progress;
}

/// A result table as written: tabledump's field line, the number of key
/// fields and the records in file order (numbers as qint64 or double).
struct TZapsanaTabulka
{
    QString Pole;
    int KlicovaPole = 0;
    QList<QVariantList> Radky;
};

class VysledkyTest : public ::testing::Test
{
protected:
    VysledkyTest();
    ~VysledkyTest() override;

    /// Turns the set's flag on and hands it the compartment.
    static void Zpracuj(TVysledkovaMnozina &mnozina, TOddeleni &oddeleni,
                        platform::ui::Progress *prubeh = nullptr);
    /// Writes the set into the table `soubor` and reads the table back.
    TZapsanaTabulka Uloz(TVysledkovaMnozina &mnozina, const QString &soubor);
    [[nodiscard]] TZapsanaTabulka Precti(const QString &soubor) const;
    [[nodiscard]] QString Cesta(const QString &soubor) const;
    /// The plain messages shown so far.
    [[nodiscard]] QStringList Zpravy() const;

    platform::ui::ScopedInteraction mInteraction;
    TVzorovyCelek mCelek;
    QTemporaryDir mSlozka;
    platform::data::Database mVypocty;
};

/// Compares written records with expected ones: texts and whole numbers
/// exactly, real numbers to 1e-9.
void OcekavaneRadky(const QList<QVariantList> &zapsane, const QList<QVariantList> &ocekavane);

/// The rows of a target-set table in key order: the 28 built-in sets with
/// area 0, each of `zmeny` (code as written, area) in place of the built-in
/// row of its number or added to them.
[[nodiscard]] QList<QVariantList> RadkyCilovychHS(const QList<QVariantList> &zmeny);
