#pragma once

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/data/FieldDef.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace platform::canvas {
class RecordingDevice;
class TSestCanvas;
} // namespace platform::canvas

// The work folder of a computed unit with the recording printers, for the
// tests of the canvas reports.
class SestavyTestu : public testing::Test
{
protected:
    SestavyTestu();
    ~SestavyTestu() override;

    /// Writes a work table.
    void Tabulka(const QString &jmeno, const platform::data::FieldDefs &pole, const QList<QVariantList> &radky);
    /// The computed unit's name and validity of table 6 and the recapitulation.
    void ZapisPlatnost(const QString &od, const QString &do_);
    /// The texts of every page of the report, as the preview draws them.
    static QList<QStringList> TextyStranek(platform::canvas::TSestCanvas &sestava);
    /// The pages of the report printed from `od` to `po`, as the job recorded them.
    const platform::canvas::RecordingDevice &Vytiskni(platform::canvas::TSestCanvas &sestava, int od, int po);

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    RendalContext mKontext;
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> mTiskarny;
};
