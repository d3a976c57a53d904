#pragma once

#include "programs/Folivar15/areatables/E_leslhc.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// A unit built in code for the area tables, with code lists of owners,
// cadastral areas and districts, laid out on a recording printer (landscape
// A4 at 600 dpi, the test fonts).

/// One plot of a stand: 'S' stand group, 'B' non-forest land, 'J' other
/// land, 'O' land outside PUPFL.
struct TPozemekVzoru
{
    char druh;
    const char *oznaceni;
    double plocha;
    qint32 ku;
    qint32 urad = 5;
    const char *vyuziti = "";
    qint32 potVlast = 11;
};

class PlochyTest : public ::testing::Test
{
protected:
    PlochyTest();
    ~PlochyTest() override;

    /// A compartment of the unit's compartments (a set of its own: the unit's
    /// set holds one at a time).
    TOddeleni &Oddeleni(int odd);
    /// A stand of the compartment's sub-compartment `dil` (made on first
    /// use) with its plots, owner 1 "Obec Lhota" unless given.
    TPorost &Porost(TOddeleni &oddeleni, const QString &dil, const QString &por,
                    std::initializer_list<TPozemekVzoru> pozemky, const QString &majitel = QStringLiteral("1"));
    /// Messages shown so far.
    [[nodiscard]] QStringList Zpravy() const;
    [[nodiscard]] TZdrojOddeleni Celek() { return OddeleniMnoziny(mOddeleni); }

    platform::ui::ScopedInteraction mInteraction;
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> mTiskarny;
    TLHC mLhc;
    TTestovaciCiselnik mCiselnik{mLhc};
    TOddeleniMN mOddeleni;
};

/// Compares the text with the golden file of that name in tests/golden; with
/// SUITE_WRITE_GOLDEN set in the environment the file is written instead.
void PorovnejSeZlatym(const QByteArray &text, const QString &soubor);
