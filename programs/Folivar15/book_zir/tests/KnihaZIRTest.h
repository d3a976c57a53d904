#pragma once

#include "programs/Folivar15/book_zir/hkCanvOR.h"
#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <memory>

// A small unit laid out on a recording printer (landscape A4 at 600 dpi, the
// test fonts): compartment 12 of unit 412 with sub-compartment A and its
// stands, each with one stand group of 1.25 ha.

namespace platform::canvas {
class RecordingDevice;
}

class KnihaZIRTest : public ::testing::Test
{
protected:
    KnihaZIRTest();
    ~KnihaZIRTest() override;

    /// Stand `por` of sub-compartment A, made with its stand group on first use.
    TPorost &Porost(const QString &por);
    /// The first stand group of the stand.
    [[nodiscard]] static TPorostniSkupina &Skupina(TPorost &porost);
    /// A new storey of the group, of 1 ha.
    static TEtaz &Etaz(TPorostniSkupina &skupina, const QString &etaz);
    /// A new species line of the storey.
    static TDrevina &Drevina(TEtaz &etaz, const QString &zkratka, int zastoupeni);
    /// A new damage entry of the species.
    static void Poskozeni(TDrevina &drevina, int druh, int procento);
    /// A new afforestation entry of the storey.
    static TZalesneni &Zalesneni(TEtaz &etaz, const QString &drevina, int procento, double plocha);
    /// The options of a printed book with both records pages after each
    /// book page, so that every stand takes three pages.
    [[nodiscard]] TVolbyTiskuZIR TiskoveVolby() const;

    /// The options of a book page alone, without records pages.
    [[nodiscard]] TVolbyTiskuZIR KnizniVolby() const;
    /// Lays the stand out from page 1 in a job of its own, keeping the page
    /// state (mStav) and the page counter (mP) after it; the log of page 1.
    QStringList KnizniStrana(TPorost &porost, const TVolbyTiskuZIR &volby);

    /// Prints the stands one per page from page `prvni` in one job; P after.
    qint32 Tiskni(const QStringList &porosty, const TVolbyTiskuZIR &volby, qint32 prvni = 1);
    /// The sheets of the last job: "B" book page, "Z" DAZ records, "O" records
    /// by municipalities, "T" title page, each followed by its side ("L", "R");
    /// "-" a blank sheet; a trailing blank sheet is left out.
    [[nodiscard]] QStringList Listy() const;
    [[nodiscard]] const platform::canvas::RecordingDevice &Stranky() const;

    platform::ui::ScopedInteraction mInteraction;
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> mTiskarny;
    TLHC mLhc;
    TOddeleni *mOddeleni = nullptr;
    TDilec *mDilec = nullptr;
    TStavStranky mStav;
    qint32 mP = 0;
};

/// The position of the first text line of the log with exactly that text;
/// (-1, -1) without one.
[[nodiscard]] QPoint PolohaTextu(const QStringList &log, const QString &text);
/// The last line beginning with `zacatek` (a font, a brush) before the first
/// text line with that text.
[[nodiscard]] QString PosledniPred(const QStringList &log, const QString &zacatek, const QString &text);
/// The texts of the log written at the text top y from x1 on and before x2.
[[nodiscard]] QStringList TextyVBunce(const QStringList &log, int x1, int x2, int y);

/// An upright text of a page log with the box its font gives it.
struct TRamecekTextu
{
    QString text;
    QRect box;
};
/// The upright texts of a page log recorded at 600 dpi, each measured in
/// the font the log sets before it.
[[nodiscard]] QList<TRamecekTextu> RamecekyTextu(const QStringList &log);
/// The lines of a page log, polylines cut into their segments.
[[nodiscard]] QList<QLine> Cary(const QStringList &log);

/// Compares the log with the golden file of that name in tests/golden;
/// with SUITE_WRITE_GOLDEN set in the environment the file is written instead.
void PorovnejSeZlatym(const QString &log, const QString &soubor);
