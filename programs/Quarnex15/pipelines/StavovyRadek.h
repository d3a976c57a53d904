#pragma once

#include "platform/ui/Interaction.h"

#include <QString>

#include <functional>

/// The status line of the conversion window as the progress report of a
/// run: every text goes to the line at once, and the window's events run
/// through the interaction service, which paces them (a run gives several
/// texts per compartment). Stopping is asked for with Zastav and seen by
/// the run through cancelRequested.
class TStavovyRadek final : public platform::ui::Progress
{
public:
    using TZobraz = std::function<void(const QString &)>;

    /// `Zobraz` puts a text into the line; without `ZpracovatUdalosti` no
    /// window event runs (a headless run, the benchmarks' null sink).
    explicit TStavovyRadek(TZobraz Zobraz, bool ZpracovatUdalosti = true);

    void setMaximum(int) override {}
    void setValue(int) override;
    void setText(const QString &text) override;
    [[nodiscard]] bool cancelRequested() const override { return mZastavit; }

    /// The last text shown.
    [[nodiscard]] const QString &Text() const { return mText; }
    /// The run is to stop at its next compartment.
    void Zastav() { mZastavit = true; }
    /// A new run starts unstopped.
    void Obnov() { mZastavit = false; }

private:
    void ZpracujUdalosti() const;

    TZobraz mZobraz;
    QString mText;
    bool mZpracovatUdalosti;
    bool mZastavit = false;
};
