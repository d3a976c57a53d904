// The status line of a run: the window's line may skip texts a run gives
// faster than it is painted, never the run's last one; a line without the
// window's events, and any text outside a run, gets every text.

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/unit/celek/E_lesCel.h"
#include "platform/ui/ScopedInteraction.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QStringList Texty(int Pocet)
{
    QStringList texty;
    for (int i = 1; i <= Pocet; ++i)
        texty.append(QStringLiteral("Oddělení %1 uloženo").arg(i));
    return texty;
}

TEST(StavovyRadek, ARunsLastTextReachesTheLineHoweverTheRunEnds)
{
    const platform::ui::ScopedInteraction ui;
    const QStringList texty = Texty(500);
    struct TPripad
    {
        const char *Nazev;
        bool Udalosti;
        bool Chyba;
    };
    for (const TPripad p : {TPripad{"a window's line", true, false}, TPripad{"a window's line, the run failing", true, true},
                            TPripad{"a line without the window's events", false, false}}) {
        SCOPED_TRACE(p.Nazev);
        QStringList ukazane;
        TStavovyRadek radek([&](const QString &text) { ukazane.append(text); }, p.Udalosti);
        TLesniCelek celek;
        TRamecPrevodu ramec(celek, radek);
        const auto beh = [&] {
            for (const QString &text : texty)
                ramec.Ukaz(text);
            if (p.Chyba)
                throw std::runtime_error("stopped");
        };
        if (p.Chyba) {
            EXPECT_THROW(ramec.Spust(beh), std::runtime_error);
        } else {
            EXPECT_TRUE(ramec.Spust(beh));
        }
        ASSERT_FALSE(ukazane.isEmpty());
        EXPECT_EQ(ukazane.last(), texty.last());
        EXPECT_EQ(radek.Text(), texty.last());
        // What the line took is the run's texts in their order.
        qsizetype od = 0;
        for (const QString &text : std::as_const(ukazane)) {
            od = texty.indexOf(text, od);
            ASSERT_GE(od, 0) << text.toStdString();
        }
        if (!p.Udalosti) {
            EXPECT_EQ(ukazane, texty);
        }
        // After the run, a text goes to the line at once.
        ramec.Ukaz(QStringLiteral("Hotovo"));
        EXPECT_EQ(ukazane.last(), QStringLiteral("Hotovo"));
    }
}

} // namespace
