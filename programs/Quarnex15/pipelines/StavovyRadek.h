#pragma once

#include "platform/ui/Interaction.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

/// The status line of the conversion window as the progress report of a
/// run, and the window's events run through the interaction service, which
/// paces them. A run gives several texts per compartment and the line lays
/// each out again, costing more than the work: during a run (ZacniBeh to
/// DokonciBeh) a window's line takes a text only every 40 ms, as often as
/// it is painted, and the run's last text when it ends; outside a run, and
/// without the window's events, every text goes to the line at once.
/// Stopping is asked for with Zastav and seen by the run through
/// cancelRequested.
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
    /// A run starts: a window's line takes its texts at the window's pace.
    void ZacniBeh() { mBeh = true; }
    /// The run ended: its last text goes to the line.
    void DokonciBeh();

private:
    void ZpracujUdalosti() const;
    void Zobraz();

    TZobraz mZobraz;
    QString mText;
    bool mZpracovatUdalosti;
    bool mZastavit = false;
    bool mBeh = false;
    /// A text of the run not yet in the line.
    bool mCeka = false;
    QElapsedTimer mZobrazeno;
};
