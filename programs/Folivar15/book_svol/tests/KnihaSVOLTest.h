#pragma once

#include "programs/Folivar15/book_svol/UvybsvolStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QLine>
#include <QStringList>

#include <memory>

// Stands of compartment 12, sub-compartment A, made in memory and laid out
// on a recording printer (portrait A4 at 600 dpi, the test fonts) with the
// printing extents, both page sides.

namespace platform::canvas {
class RecordingDevice;
}

/// A text of a page log where it was written.
struct TText
{
    int x;
    int y;
    QString text;
};

[[nodiscard]] QList<TText> Texty(const QStringList &log);
/// A line of a page log with the width and style of its pen ("1 solid").
struct TCara
{
    QLine cara;
    QString pero;
};
[[nodiscard]] QList<TCara> Cary(const QStringList &log);
/// The first text of the log with exactly that text (or that text between
/// blanks, as designations are stored); y −1 without one.
[[nodiscard]] TText Text(const QStringList &log, const QString &text, bool mezerami = false);

/// The sheets of a job: "T" title, "L" left page, "R" right page, "-" a
/// blank sheet; the trailing blank sheet of the job left out.
[[nodiscard]] QString ListyKnihy(const platform::canvas::RecordingDevice &stranky);

class KnihaSVOLTest : public ::testing::Test
{
protected:
    KnihaSVOLTest();
    ~KnihaSVOLTest() override;

    /// A new stand of sub-compartment A without stand groups.
    TPorost &Porost(const QString &por);
    /// A new stand group of 2.5 ha.
    static TPorostniSkupina &Skupina(TPorost &porost, const QString &psk);
    /// A new storey with that many species lines (SM, BO, then X2, X3, …).
    static TEtaz &Etaz(TPorostniSkupina &skupina, const QString &etaz, int dreviny = 0);
    static TDrevina &Drevina(TEtaz &etaz, const QString &zkratka);
    static TZalesneni &Zalesneni(TEtaz &etaz, const QString &drevina, double plocha);

    /// The stands in one job on the printer; the run after them.
    TBehTiskuSVOL Tiskni(const QList<TPorost *> &porosty, qint32 P = 1);
    [[nodiscard]] const platform::canvas::RecordingDevice &Stranky() const;
    /// The sheets of the last job.
    [[nodiscard]] QString Listy() const { return ListyKnihy(Stranky()); }
    /// The grid of a page of the current options.
    [[nodiscard]] TMrizkaSVOL Mrizka(TPorost &porost) const;

    platform::ui::ScopedInteraction mInteraction;
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> mTiskarny;
    TLHC mLhc;
    TOddeleni *mOddeleni = nullptr;
    TDilec *mDilec = nullptr;
    TVolbyTiskuSVOL mVolby;
};
