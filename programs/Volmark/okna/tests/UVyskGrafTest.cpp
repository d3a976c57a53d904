#include "programs/Volmark/okna/UVyskGraf.h"

#include "programs/Volmark/core/Texty.h"
#include "programs/Volmark/core/UModVGr.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>

#include <functional>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;

TManual225 Zaznam(std::vector<TVyskaStromu> vysky, double tloustka)
{
    TManual225 r;
    r.TLOUSTKA = tloustka;
    r.VYSKA = 11;
    r.Vysky = std::move(vysky);
    return r;
}

/// Heights on a Michajlov curve, in dm.
std::vector<TVyskaStromu> VyskyNaKrivce()
{
    std::vector<TVyskaStromu> vysky;
    for (const double d : {12.0, 24.0, 40.0, 55.0})
        vysky.push_back({d, static_cast<double>(VyskaMichajlov(TVector{40, -15}, d)) * 10});
    return vysky;
}

QXYSeries *Serie(const TFVyskGraf &okno, const QString &jmeno)
{
    for (QAbstractSeries *s : okno.Graf()->series())
        if (s->name() == jmeno)
            return static_cast<QXYSeries *>(s);
    return nullptr;
}

/// Runs the chart modally; `zatimco` sees it shown, then the button closes it.
bool Spust(TFVyskGraf &okno, TManual225 &zaznam, double tloustka, const QString &tlacitko,
           const std::function<void()> &zatimco = {})
{
    QTimer::singleShot(0, &okno, [&] {
        if (zatimco)
            zatimco();
        for (QPushButton *b : okno.findChildren<QPushButton *>())
            if (b->text() == tlacitko)
                b->click();
    });
    return okno.ZobrazGrafikon(zaznam, tloustka);
}

/// Whether the picture holds pixels of the fitted line's green.
bool MaZelenou(const QImage &obraz)
{
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (c.green() > 90 && c.red() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

TEST(UVyskGraf, ShowsTheFittedCurveAndTheMeanTreeAndStoresTheMeanHeightOnOk)
{
    platform::ui::ScopedInteraction ui;
    TFVyskGraf okno;
    TManual225 r = Zaznam(VyskyNaKrivce(), 25);
    bool zelena = false;
    const bool ok = Spust(okno, r, 30, QStringLiteral("OK"), [&] {
        platform::ui::tests::saveWindowShot(okno, QStringLiteral("UVyskGraf.Michajlov"));
        zelena = MaZelenou(okno.grab().toImage());
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(zelena) << "the fitted curve is drawn";
    const double h = static_cast<double>(VyskaMichajlov(TVector{40, -15}, 30));
    EXPECT_NEAR(r.VYSKA, h, 1e-9);
    EXPECT_EQ(r.TLOUSTKA, 30) << "the record takes the working mean diameter";
    EXPECT_EQ(okno.Model()->text(), QStringLiteral("Michajlov"));
    EXPECT_FALSE(okno.Model()->isHidden());
    EXPECT_EQ(okno.EditTloustka()->text(), QStringLiteral("      30"));
    EXPECT_EQ(okno.EditVyska()->text(), G84(h));
    EXPECT_EQ(Serie(okno, QStringLiteral("změřené"))->count(), 4);
    EXPECT_EQ(Serie(okno, QStringLiteral("vyrovnané"))->count(), 51);
    const QXYSeries *stredni = Serie(okno, QStringLiteral("střední kmen"));
    ASSERT_EQ(stredni->count(), 1);
    EXPECT_NEAR(stredni->at(0).y(), h, 1e-9);
    EXPECT_TRUE(okno.Graf()->legend()->markers(const_cast<QXYSeries *>(stredni)).front()->isVisible());
    ASSERT_EQ(okno.Mrizka()->rowCount(), 4);
    EXPECT_EQ(okno.Mrizka()->item(3, 0)->text(), QStringLiteral("4"));
    EXPECT_EQ(okno.Mrizka()->item(3, 1)->text(), QStringLiteral("55"));
    EXPECT_EQ(ui->texts({Kind::Message}), QStringList());
}

TEST(UVyskGraf, TwoPairsDrawAStraightLineWithoutAModelOverAtLeastFiftyCentimetres)
{
    platform::ui::ScopedInteraction ui;
    TFVyskGraf okno;
    TManual225 r = Zaznam({{20, 180}, {30, 220}}, 25);
    ASSERT_TRUE(Spust(okno, r, 0, QStringLiteral("OK")));
    EXPECT_NEAR(r.VYSKA, 20, 1e-9);
    EXPECT_TRUE(okno.Model()->isHidden());
    const QXYSeries *primka = Serie(okno, QStringLiteral("vyrovnané"));
    ASSERT_EQ(primka->count(), 51);
    EXPECT_NEAR(primka->at(50).x(), 50, 1e-9);
    EXPECT_NEAR(primka->at(50).y(), 30, 1e-9);
    EXPECT_EQ(static_cast<QValueAxis *>(okno.Graf()->axes(Qt::Horizontal).front())->max(), 50);
}

TEST(UVyskGraf, OnePairGivesItsHeightWithoutALine)
{
    platform::ui::ScopedInteraction ui;
    TFVyskGraf okno;
    TManual225 r = Zaznam({{60, 285}}, 25);
    ASSERT_TRUE(Spust(okno, r, 0, QStringLiteral("OK")));
    EXPECT_EQ(r.VYSKA, 28.5);
    EXPECT_EQ(Serie(okno, QStringLiteral("vyrovnané"))->count(), 0);
    EXPECT_EQ(Serie(okno, QStringLiteral("střední kmen"))->count(), 1);
    EXPECT_NEAR(static_cast<QValueAxis *>(okno.Graf()->axes(Qt::Horizontal).front())->max(), 72, 1e-9);
}

TEST(UVyskGraf, WithoutACurveTheHeightsMeanStandsInAfterTheMessageAndCloseKeepsTheRecord)
{
    platform::ui::ScopedInteraction ui;
    TFVyskGraf okno;
    // Heights measured without diameters, and no mean diameter to put them at.
    TManual225 r = Zaznam({{0, 200}, {0, 240}, {0, 220}}, 0);
    EXPECT_FALSE(Spust(okno, r, 0, QStringLiteral("Zavřít")));
    EXPECT_EQ(ui->texts({Kind::Message}), QStringList{ChybiTloustky});
    EXPECT_EQ(okno.EditVyska()->text(), G84(22));
    EXPECT_EQ(Serie(okno, QStringLiteral("střední kmen"))->count(), 0);
    EXPECT_FALSE(okno.Graf()->legend()->markers(Serie(okno, QStringLiteral("střední kmen"))).front()->isVisible());
    EXPECT_EQ(r.VYSKA, 11) << "closing takes nothing over";
}

TEST(UVyskGraf, WithoutHeightsNothingIsShown)
{
    platform::ui::ScopedInteraction ui;
    TFVyskGraf okno;
    TManual225 r = Zaznam({}, 25);
    EXPECT_FALSE(okno.ZobrazGrafikon(r, 30));
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(r.VYSKA, 11);
}

} // namespace
